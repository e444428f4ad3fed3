/*
 * Signs an install in under one lasting anonymous user. signInAnonymously copies the scripted
 * outcome and queues signInNow, which throws for a cancelled or failed outcome and otherwise asks
 * anonymousUser for the id. That lookup joins two stores: the credential in the secret store, and
 * the accounts file that maps its SHA-256 to the id. The current user is set last, so a sign-in
 * that throws leaves an earlier one in place.
 */
#include "engine/platform/SimulatedCloudAuth.h"

#include <system_error>

#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"
#include "engine/data/Json.h"
#include "engine/platform/CloudSignInError.h"
#include "engine/tasks/OperationCancelled.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kCredentialBytes = 32;

// A missing file means no accounts yet. One that holds something other than an object throws,
// which keeps anonymousUser from writing a new account over it.
Json readAccounts(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return Json::object();
    }
    Json accounts = readJsonFile(file);
    if (!accounts.is_object()) {
        throw JsonFileError(file, "is not a JSON object of accounts");
    }
    return accounts;
}

} // namespace

SimulatedCloudAuth::SimulatedCloudAuth(std::filesystem::path folder, std::filesystem::path secretsFile,
                                       std::shared_ptr<CloudEmulatorSettings> settings,
                                       std::shared_ptr<CloudEmulatorAnswers> answers)
    : folder_(std::move(folder)), secrets_(std::move(secretsFile)), settings_(std::move(settings)),
      answers_(std::move(answers))
{
}

Task<std::string> SimulatedCloudAuth::signInAnonymously()
{
    Log::info("cloud emulator: anonymous sign-in");
    // The outcome the settings give now, so a later change of the settings
    // cannot reach a worker part-way.
    const CloudEmulatorSettings::SignInOutcome outcome = settings_->signInOutcome;
    std::string error = settings_->signInError;
    std::vector<std::string> innerErrors = settings_->signInInnerErrors;
    return answers_->after<std::string>(settings_->signInDelay, [this, outcome, error, innerErrors] {
        return signInNow(outcome, error, innerErrors);
    });
}

std::optional<std::string> SimulatedCloudAuth::currentUserId() const
{
    const std::lock_guard lock(mutex_);
    return user_;
}

void SimulatedCloudAuth::signOut()
{
    Log::info("cloud emulator: sign-out");
    const std::lock_guard lock(mutex_);
    // Only the user in memory is forgotten. The credential and the accounts entry stay, so the
    // next sign-in finds the same id.
    user_.reset();
}

std::string SimulatedCloudAuth::signInNow(CloudEmulatorSettings::SignInOutcome outcome,
                                          const std::string& error,
                                          const std::vector<std::string>& innerErrors)
{
    switch (outcome) {
    case CloudEmulatorSettings::SignInOutcome::Cancelled:
        Log::info("cloud emulator: anonymous sign-in cancelled");
        throw OperationCancelled("anonymous sign-in cancelled");
    case CloudEmulatorSettings::SignInOutcome::Fails:
        Log::info("cloud emulator: anonymous sign-in failed");
        throw CloudSignInError(error, innerErrors);
    case CloudEmulatorSettings::SignInOutcome::Succeeds:
        break;
    }
    std::string user;
    bool made = false;
    // A fault in either store reaches the caller as the same error type as a scripted failure,
    // with the accounts file and the cause as its inner error.
    try {
        user = anonymousUser(made);
    } catch (const std::exception& fault) {
        throw CloudSignInError("The anonymous account could not be kept.",
                               {accountsFile().string() + ": " + fault.what()});
    }
    // The id is random per install: left out, so that runs alike log alike.
    Log::info(made ? "cloud emulator: signed in as a new anonymous user"
                   : "cloud emulator: signed in as the install's anonymous user");
    // Locked only after the file work, so currentUserId() does not wait for the disk.
    const std::lock_guard lock(mutex_);
    user_ = user;
    return user;
}

std::string SimulatedCloudAuth::anonymousUser(bool& made)
{
    Json accounts = readAccounts(accountsFile());
    // Both halves must be there: a credential whose hash has no entry, or an entry that is not a
    // string, falls through to a new user.
    if (const std::optional<std::string> credential = secrets_.get(kCredentialSecret)) {
        const auto known = accounts.find(Sha256::hex(*credential));
        if (known != accounts.end() && known->is_string()) {
            return known->get<std::string>();
        }
    }
    made = true;
    const std::string credential = Base64::encode(SecureRandom::bytes(kCredentialBytes));
    // An MD5 digest is 32 hex digits, of which the id keeps the first 28.
    std::string user = Md5::hex(SecureRandom::bytes(16)).substr(0, 28);
    accounts[Sha256::hex(credential)] = user;
    std::filesystem::create_directories(folder_);
    writeJsonFileAtomic(accountsFile(), accounts);
    // Stored after the accounts file. If writing that file throws, the secret store still holds
    // what it held before; if this call throws, the new entry is left without a credential and a
    // later sign-in makes another user.
    secrets_.set(kCredentialSecret, credential);
    return user;
}

} // namespace engine
