#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/data/SecretStore.h"
#include "engine/platform/CloudEmulatorAnswers.h"
#include "engine/platform/CloudEmulatorSettings.h"
#include "engine/platform/ICloudAuthSdk.h"

namespace engine {

// The local cloud emulator's authentication. An install's anonymous user is
// made at its first sign-in: a random user id and a random credential. The
// credential stays in protected storage (the secret store), never in a log
// line; the emulator's own accounts file ("accounts.json" of its folder)
// keeps only the credential's SHA-256 with the user id, so the next run
// signs in as the same user. The outcome and delay come from the settings.
class SimulatedCloudAuth final : public ICloudAuthSdk {
public:
    static constexpr const char* kAccountsFile = "accounts.json";
    static constexpr const char* kCredentialSecret = "cloudAnonymousCredential";

    SimulatedCloudAuth(std::filesystem::path folder, std::filesystem::path secretsFile,
                       std::shared_ptr<CloudEmulatorSettings> settings,
                       std::shared_ptr<CloudEmulatorAnswers> answers);

    Task<std::string> signInAnonymously() override;
    std::optional<std::string> currentUserId() const override;
    void signOut() override;

    std::filesystem::path accountsFile() const { return folder_ / kAccountsFile; }

private:
    std::string signInNow(CloudEmulatorSettings::SignInOutcome outcome, const std::string& error,
                          const std::vector<std::string>& innerErrors);
    // The install's user, made first when it has none (`made` says so).
    std::string anonymousUser(bool& made);

    std::filesystem::path folder_;
    SecretStore secrets_;
    std::shared_ptr<CloudEmulatorSettings> settings_;
    std::shared_ptr<CloudEmulatorAnswers> answers_;
    mutable std::mutex mutex_;
    std::optional<std::string> user_;
};

} // namespace engine
