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
// (tests/fixtures/<fixture>), with a user data folder of its own that is
// removed afterwards, stepped with binary-exact deltas.
class RuntimeTest : public ::testing::Test {
protected:
    explicit RuntimeTest(std::string fixture);
    ~RuntimeTest() override;

    // Made on first use, so a test can bind services before start-up.
    engine::Runtime& runtime();
    // The random source's seed of the runtime still to be made.
    void useSeed(std::uint64_t seed) { seed_ = seed; }
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex = 0);
    void frames(int count, double delta = 0.25);
    // Steps frames until `done` holds, at most `limit`; the frames stepped.
    template <class Done>
    int framesUntil(Done done, int limit = 400, double delta = 0.25)
    {
        int stepped = 0;
        while (!done() && stepped < limit) {
            runtime().step(delta);
            ++stepped;
        }
        return stepped;
    }
    // Steps whole frames of `delta` for about `duration` seconds.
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
    bool running() const { return runtime_ != nullptr; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::filesystem::path contentFolder() const;

    engine::LogCapture log_;

private:
    std::string fixture_;
    std::filesystem::path dataFolder_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace enginetest
