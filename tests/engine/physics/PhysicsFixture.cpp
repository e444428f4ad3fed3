/*
 * Makes the objects that physics tests act on and records the callbacks they receive. The helpers
 * create an object in the test's world, place it and give it a collider, and ContactLog components
 * add lines to one journal held in a function-local static. That journal outlives a test, so SetUp
 * empties it before the next one.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/TypeBuilder.h"

namespace physicstest {

std::vector<std::string>& ContactLog::journal()
{
    static std::vector<std::string> lines;
    return lines;
}

void ContactLog::note(const std::string& what, engine::Collider& other)
{
    const std::string line = object().name() + ": " + what + " " + other.object().name();
    journal().push_back(line);
    // The line is already in the journal here, so a reaction that disables or destroys an object
    // does not lose it.
    if (react) {
        react(line);
    }
}

void ContactLog::onCollisionEnter(const engine::Collision& collision)
{
    // Later enters leave the stored collision alone.
    if (!firstEnter) {
        firstEnter = collision;
    }
    note("collision enter", *collision.collider);
}

void ContactLog::onCollisionStay(const engine::Collision& collision)
{
    note("collision stay", *collision.collider);
}

void ContactLog::onCollisionExit(const engine::Collision& collision)
{
    note("collision exit", *collision.collider);
}

void MaskHolder::describe(engine::TypeBuilder<MaskHolder>& type)
{
    type.field("mask", &MaskHolder::mask);
}

void PhysicsTest::SetUp()
{
    ContactLog::journal().clear();
    // The frames of steps() are as long as this fixed step, so one frame runs one step.
    runtime().time().setFixedStep(kStep);
}

engine::Object& PhysicsTest::box(const std::string& name, const engine::Vector3& position,
                                 const engine::Vector3& size, const engine::Vector3& eulerDegrees)
{
    engine::Object& made = *world().createObject(name);
    made.transform().setPosition(position);
    made.transform().setEulerAngles(eulerDegrees);
    made.addComponent<engine::BoxCollider>()->setSize(size);
    return made;
}

engine::Object& PhysicsTest::trigger(const std::string& name, const engine::Vector3& position,
                                     const engine::Vector3& size)
{
    engine::Object& made = box(name, position, size);
    made.getComponent<engine::BoxCollider>()->setTrigger(true);
    return made;
}

engine::Object& PhysicsTest::ball(const std::string& name, const engine::Vector3& position, float radius,
                                  float mass)
{
    engine::Object& made = *world().createObject(name);
    made.transform().setPosition(position);
    made.addComponent<engine::SphereCollider>()->setRadius(radius);
    // The Rigidbody is what makes the ball dynamic; box() adds none.
    made.addComponent<engine::Rigidbody>()->setMass(mass);
    return made;
}

engine::CharacterController& PhysicsTest::mover(const engine::Vector3& feet)
{
    engine::Object& made = *world().createObject("Mover");
    // Feet at y = 0 put the transform at y = 1, half the mover's height of 2.
    made.transform().setPosition(feet + engine::Vector3{0.0f, 1.0f, 0.0f});
    return *made.addComponent<engine::CharacterController>();
}

ContactLog& PhysicsTest::logOn(engine::Object& object)
{
    return *object.addComponent<ContactLog>();
}

std::vector<std::string> PhysicsTest::linesOf(const std::string& prefix) const
{
    std::vector<std::string> matching;
    for (const std::string& line : ContactLog::journal()) {
        // A search that may start only at index 0 is a prefix test: "Zone:" takes "Zone: ..." but
        // not "ZoneA: ...".
        if (line.rfind(prefix, 0) == 0) {
            matching.push_back(line);
        }
    }
    return matching;
}

} // namespace physicstest
