#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/RuntimeTest.h"

namespace physicstest {

// Writes every physics callback of its object as "Object: trigger enter
// Other", in one journal for all objects, and keeps the last collision.
class ContactLog : public engine::Component {
public:
    static std::vector<std::string>& journal();

    void onTriggerEnter(engine::Collider& other) override { note("trigger enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("trigger stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("trigger exit", other); }
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

    // Runs after a line is written, with the line, so a test can act inside
    // a callback.
    std::function<void(const std::string&)> react;
    std::optional<engine::Collision> firstEnter;

private:
    void note(const std::string& what, engine::Collider& other);
};

// Holds an authored layer mask.
class MaskHolder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MaskHolder>& type);
    engine::LayerMask mask;
};

// A runtime over tests/fixtures/physics whose frames are one fixed step of
// 1/64 s each.
class PhysicsTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kStep = 1.0 / 64.0;

    PhysicsTest() : RuntimeTest("physics") {}
    void SetUp() override;

    engine::Physics& physics() { return runtime().service<engine::Physics>(); }
    void steps(int count) { frames(count, kStep); }

    // A static box, its centre at `position`.
    engine::Object& box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                        const engine::Vector3& eulerDegrees = engine::Vector3{0.0f});
    engine::Object& trigger(const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& size);
    // A dynamic ball.
    engine::Object& ball(const std::string& name, const engine::Vector3& position, float radius = 0.5f,
                         float mass = 1.0f);
    // A mover 2 high with radius 0.5 whose feet are at `feet`.
    engine::CharacterController& mover(const engine::Vector3& feet);
    ContactLog& logOn(engine::Object& object);
    std::vector<std::string> lines() const { return ContactLog::journal(); }
    std::vector<std::string> linesOf(const std::string& prefix) const;
};

} // namespace physicstest
