#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/ICloudAuthSdk.h"
#include "engine/platform/ICloudCrashSdk.h"
#include "engine/tasks/CompletionSource.h"

// Test doubles of the cloud SDK's parts, each keeping what it was told.
namespace cloudtest {

class RecordingCrash : public engine::ICloudCrashSdk {
public:
    void setCollectionEnabled(bool enabled) override { calls.push_back(enabled ? "collect" : "stop"); }
    void setUncaughtExceptionsFatal(bool fatal) override { calls.push_back(fatal ? "fatal" : "not fatal"); }

    std::vector<std::string> calls;
};

// A sign-in that answers when the test says: with a user, with a failure, or never.
class ScriptedAuth : public engine::ICloudAuthSdk {
public:
    engine::Task<std::string> signInAnonymously() override
    {
        ++signIns;
        return pending.task();
    }
    std::optional<std::string> currentUserId() const override { return user; }
    void signOut() override { ++signOuts; }

    engine::CompletionSource<std::string> pending;
    std::optional<std::string> user;
    int signIns = 0;
    int signOuts = 0;
};

} // namespace cloudtest
