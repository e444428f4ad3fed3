#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace enginetest {

// A test over a fresh runtime on one fixture content folder
// (tests/fixtures/<fixture>), or another content folder, with a user data
// folder of its own that is removed afterwards, stepped in frames of a
// binary-exact length (0.25 s unless the fixture chooses another with
// useFrame).
class RuntimeTest : public ::testing::Test {
protected:
    explicit RuntimeTest(std::string fixture);
    // Over `contentFolder` (the shipped content, say); `name` names the data folder.
    RuntimeTest(std::string name, std::filesystem::path contentFolder);
    ~RuntimeTest() override;
    // Ends the run before the fixture's own members go.
    void TearDown() override { endRun(); }

    // Made on first use, so a test can bind services before start-up.
    engine::Runtime& runtime();
    // The random source's seed of the runtime still to be made.
    void useSeed(std::uint64_t seed) { seed_ = seed; }
    // The context file, under the content folder, of the runtime still to be made.
    void useContext(std::string file) { contextFile_ = std::move(file); }
    // The length of the frames that frames, seconds and framesUntil step.
    void useFrame(double delta) { frame_ = delta; }
    double frame() const { return frame_; }
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex = 0);
    void frames(int count) { frames(count, frame_); }
    void frames(int count, double delta);
    // Steps frames until `done` holds, at most `limit`; the frames stepped.
    template <class Done>
    int framesUntil(Done done, int limit = 400)
    {
        return framesUntil(done, limit, frame_);
    }
    template <class Done>
    int framesUntil(Done done, int limit, double delta)
    {
        int stepped = 0;
        while (!done() && stepped < limit) {
            runtime().step(delta);
            ++stepped;
        }
        return stepped;
    }
    // Steps whole frames for about `duration` seconds.
    void seconds(double duration) { seconds(duration, frame_); }
    void seconds(double duration, double delta);
    // An object of the loaded scenes by name, inactive ones included.
    engine::Object& object(const std::string& name);
    // The component of that type on the named object; throws when it has none.
    template <class T>
    T& component(const std::string& name)
    {
        engine::Ref<T> found = object(name).template getComponent<T>();
        if (!found) {
            throw std::runtime_error("object " + name + " has no such component");
        }
        return *found;
    }
    // Ends the run before the test does, as quitting the game would.
    void endRun() { runtime_.reset(); }
    // Ends this run and makes the next over the same data folder, as the
    // next process would.
    engine::Runtime& restart();
    bool running() const { return runtime_ != nullptr; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& contentFolder() const { return contentFolder_; }

    // Called with each runtime as it is made, before anything uses it: where
    // a fixture binds the services and doubles its tests need.
    virtual void prepareRuntime(engine::Runtime& /*made*/) {}

    engine::LogCapture log_;

private:
    std::string fixture_;
    std::filesystem::path contentFolder_;
    std::filesystem::path dataFolder_;
    std::uint64_t seed_ = 0;
    std::string contextFile_;
    double frame_ = 0.25;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace enginetest
