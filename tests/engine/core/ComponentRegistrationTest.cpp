/*
 * Checks that registering a component class makes it findable by name and by C++ type, with the
 * fields, methods and callbacks it has, and that mistakes are reported by name. One test fills a
 * registry of its own with Lamp, and the other parses a scene whose type was never registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"

namespace enginetest {
namespace {

using ::testing::HasSubstr;

// Overrides update() and no other callback, so the callback mask checked below must be exactly
// kCallsUpdate.
class Lamp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Lamp>& type)
    {
        type.field("brightness", &Lamp::brightness).method("SwitchOn", &Lamp::SwitchOn);
    }
    void update() override {}
    void SwitchOn() { on = true; }

    float brightness = 0.0f;
    bool on = false;
};

TEST(ComponentRegistration, RegistersTheTypeUnderItsNameWithWhatItDescribes)
{
    // A local registry keeps Lamp out of the global one, which the test confirms further down.
    engine::ComponentRegistry registry;
    engine::registerComponent<Lamp>(registry, "Lamp");

    const engine::ComponentType* lamp = registry.find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(registry.find(typeid(Lamp)), lamp);
    EXPECT_NE(lamp->findField("brightness"), nullptr);
    EXPECT_NE(lamp->findMethod("SwitchOn"), nullptr);
    EXPECT_EQ(lamp->callbacks, engine::kCallsUpdate);
    EXPECT_NE(dynamic_cast<Lamp*>(lamp->create().get()), nullptr);
    EXPECT_EQ(engine::ComponentRegistry::global().find("Lamp"), nullptr) << "only the given registry";

    // If nothing is thrown, ADD_FAILURE marks the test as failed; without it, an accepted
    // duplicate would go unnoticed.
    try {
        engine::registerComponent<Lamp>(registry, "Lamp");
        ADD_FAILURE() << "a second registration of one name was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("component type 'Lamp' is registered twice"));
    }
}

// A scene naming a type that no registration list registered fails as it is
// read, naming the file, the object and the type.
TEST(ComponentRegistration, ASceneNamingAnUnregisteredTypeNamesTheFileObjectAndType)
{
    // "Lamp" is an object's name here and has nothing to do with the class above. The path in the
    // message joins the object names from the root object down, without the scene's own name
    // "Street".
    const engine::Json scene = engine::Json::parse(R"({
        "name": "Street",
        "objects": [{"name": "Corner", "children": [{"name": "Lamp", "components": [{"type": "Unregistered"}]}]}]
    })");
    try {
        engine::Template::parse(scene, "scenes/street.json", engine::LayerTable{});
        ADD_FAILURE() << "an unknown component type was accepted";
    } catch (const engine::SceneError& error) {
        EXPECT_THAT(
            error.what(),
            HasSubstr("scenes/street.json: object 'Corner/Lamp': unknown component type 'Unregistered'"));
    }
}

} // namespace
} // namespace enginetest
