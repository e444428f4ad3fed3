#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "game/foundation/utils/logger/IBLogger.h"
#include "tests/support/RuntimeTest.h"

namespace datatest {

// Keeps every live-ops line as "TITLE : text" (or the text alone).
class RecordingLogger final : public IBLogger {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Log(const std::string& output, LoggerColor, const engine::Object*) override
    {
        lines.push_back(output);
    }
    void LogWithTitle(const std::string& title, const std::string& output, LoggerColor,
                      const engine::Object*) override
    {
        lines.push_back(title + " : " + output);
    }
    void LogWarning(const std::string& output) override { lines.push_back(output); }
    void LogError(const std::string& output) override { lines.push_back(output); }

    int count(const std::string& line) const;

    std::vector<std::string> lines;
};

// The logger the test installers bind, shared by every runtime of a test.
std::shared_ptr<RecordingLogger>& testLogger();

std::filesystem::path fixtures();

// One run of the application over tests/fixtures/data and a data folder that
// outlives it, so a test can start the same installation again.
class DataTest : public enginetest::RuntimeTest {
protected:
    DataTest() : RuntimeTest("data") {}
    void SetUp() override;

    // A new runtime with the context of one back-end ("json", "binary",
    // "prefs"); the previous one ends first, as a process would.
    engine::Runtime& launch(const std::string& backEnd = "json");
    // launch, start the scene, run one frame (the start phase runs the load).
    engine::Runtime& startProcess(const std::string& backEnd = "json", int scene = 0);
    void endProcess() { endRun(); }
    template <class I>
    std::shared_ptr<I> service()
    {
        return runtime().container().resolve<I>();
    }
    template <class T>
    T& sceneComponent(const std::string& objectName);

    std::filesystem::path file(const std::string& name) const { return dataFolder() / name; }
    // The key kept in the data folder's secret store for the test key name.
    std::string keptKey() const;
};

} // namespace datatest

#include "engine/core/Object.h"
#include "engine/core/World.h"

template <class T>
T& datatest::DataTest::sceneComponent(const std::string& objectName)
{
    engine::Ref<engine::Object> found = world().findObject(objectName, true);
    if (!found || !found->getComponent<T>()) {
        throw std::runtime_error("no component on " + objectName);
    }
    return *found->getComponent<T>();
}
