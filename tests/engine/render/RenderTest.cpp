/*
 * Loads small scenes and checks what the render system would draw from them: the active camera,
 * visible meshes, lights and scene-wide settings. Each runtime test loads a numbered scene and
 * steps one frame, then finds objects by name and compares them with the render system's answers.
 * Scene 0 holds ordinary data, scene 1 out-of-range values and scene 2 faulty render settings. The
 * mesh geometry tests at the end need no runtime and check generated vertices directly.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Camera;
using engine::Light;
using engine::MeshRenderer;
using engine::RenderSystem;

// A fresh runtime over tests/fixtures/render.
class RenderTest : public enginetest::RuntimeTest {
protected:
    RenderTest() : RuntimeTest("render") {}

    // Loads the scene and steps one frame.
    void start(int scene)
    {
        RuntimeTest::start(scene);
        // A fatal failure in the base call returns only from that call, so it is tested here to
        // avoid stepping a scene that did not load.
        if (!HasFatalFailure()) {
            frames(1);
        }
    }
    RenderSystem& render() { return runtime().service<RenderSystem>(); }
};

TEST_F(RenderTest, ComponentsHoldTheAuthoredData)
{
    start(0);
    const Camera& camera = component<Camera>("Main camera");
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 70.0f);
    EXPECT_FLOAT_EQ(camera.nearClip(), 0.1f);
    EXPECT_FLOAT_EQ(camera.farClip(), 50.0f);
    EXPECT_FLOAT_EQ(camera.depth(), -1.0f);
    EXPECT_EQ(camera.clearColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(camera.mainCamera());

    const Light& sun = component<Light>("Sun");
    EXPECT_EQ(sun.lightType(), engine::LightType::Directional);
    EXPECT_EQ(sun.color(), (engine::Color{1.0f, 0.9f, 0.8f, 1.0f}));
    EXPECT_FLOAT_EQ(sun.intensity(), 1.2f);
    const Light& lamp = component<Light>("Lamp");
    EXPECT_EQ(lamp.lightType(), engine::LightType::Point);
    EXPECT_FLOAT_EQ(lamp.range(), 6.0f);

    const MeshRenderer& crate = component<MeshRenderer>("Crate");
    EXPECT_EQ(crate.shape(), engine::MeshShape::Box);
    EXPECT_EQ(crate.color(), (engine::Color{0.6f, 0.4f, 0.2f, 1.0f}));
    const MeshRenderer& lid = component<MeshRenderer>("Lid");
    EXPECT_EQ(lid.shape(), engine::MeshShape::Plane);
    EXPECT_EQ(lid.texturePath(), "sprites/lid.png");
    EXPECT_EQ(lid.textureOffset(), (engine::Vector2{0.0f, 0.25f}));
    EXPECT_EQ(lid.textureScale(), (engine::Vector2{2.0f, 1.0f}));
    EXPECT_EQ(crate.textureScale(), (engine::Vector2{1.0f, 1.0f}));
}

TEST_F(RenderTest, ATriangleListKeepsWholeTrianglesOnlyAndSaysSo)
{
    start(0);
    const MeshRenderer& ramp = component<MeshRenderer>("Ramp");
    // Four vertices were authored; one triangle uses three and the leftover one is dropped. The
    // size must be certain before the third vertex is read.
    ASSERT_EQ(ramp.vertices().size(), 3u);
    EXPECT_EQ(ramp.vertices()[2], (engine::Vector3{1, 1, 0}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "mesh of 4 vertices is not a list of triangles"));
}

TEST_F(RenderTest, OutOfRangeValuesAreClampedAtLoad)
{
    start(1);
    const Camera& camera = component<Camera>("Odd camera");
    // A perspective view needs an angle below 180 degrees, since the tangent of half the angle has
    // no finite value there.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    // The near distance must stay above zero and the far one beyond it, or the projection would
    // divide by zero.
    EXPECT_GT(camera.nearClip(), 0.0f);
    EXPECT_GT(camera.farClip(), camera.nearClip());
    const Light& light = component<Light>("Negative light");
    // Negative intensity and range become zero, so such a light adds nothing instead of darkening
    // the scene.
    EXPECT_FLOAT_EQ(light.intensity(), 0.0f);
    EXPECT_FLOAT_EQ(light.range(), 0.0f);
}

TEST_F(RenderTest, TheMainCameraWinsOverDepthAndDepthDecidesAmongTheRest)
{
    start(0);
    EXPECT_EQ(render().activeCamera().get(), &component<Camera>("Main camera"));

    // Disabling the component takes the main camera out of the choice, which leaves depth to
    // decide.
    component<Camera>("Main camera").setEnabled(false);
    EXPECT_EQ(render().activeCamera().get(), &component<Camera>("Far camera"));

    // Here the whole object is switched off, not just its camera component. With no candidate left
    // the result is empty, so callers must allow for having no camera.
    object("Far camera").setActive(false);
    EXPECT_FALSE(render().activeCamera());
}

TEST_F(RenderTest, OnlyVisibleMeshesAreDrawnWithTheirParentsPose)
{
    start(0);
    std::vector<std::string> names;
    // Starts as the identity, so if the lid were missing from the draws its centre would stay at
    // the origin and the position checks would fail.
    glm::mat4 lid{1.0f};
    for (const engine::MeshDraw& draw : render().meshes()) {
        names.push_back(draw.renderer->object().name());
        if (draw.renderer->object().name() == "Lid") {
            lid = draw.model;
        }
    }
    // Comparing the full list also fixes the draw order and shows that no hidden mesh slipped in.
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Lid", "Ramp"}));
    // The lid sits half a unit above the crate's centre in the crate's scaled
    // space: one unit up in the world.
    const glm::vec4 centre = lid * glm::vec4(0, 0, 0, 1);
    // Transforming the point (0, 0, 0, 1) leaves just the matrix's translation, which is the lid's
    // position in the world.
    EXPECT_FLOAT_EQ(centre.x, 1.0f);
    EXPECT_FLOAT_EQ(centre.y, 1.0f);
    EXPECT_FLOAT_EQ(centre.z, 2.0f);
    // The matrix used for drawing and the transform's own position must agree exactly.
    EXPECT_EQ(centre, glm::vec4(object("Lid").transform().position(), 1.0f));
}

TEST_F(RenderTest, TheBrightestDirectionalLightAndEveryPointLightAreUsed)
{
    start(0);
    const engine::SceneLights lights = render().lights();
    EXPECT_EQ(lights.directional.get(), &component<Light>("Sun"));
    // Checked fatally so that the first element is known to exist before it is read.
    ASSERT_EQ(lights.points.size(), 1u);
    EXPECT_EQ(lights.points[0].get(), &component<Light>("Lamp"));
}

TEST_F(RenderTest, TheCameraLooksAlongItsForwardAxis)
{
    start(0);
    Camera& camera = component<Camera>("Main camera");
    camera.transform().setEulerAngles({0, 90, 0}); // facing +X
    // The view matrix is applied first, moving world points into camera space, and the projection
    // second. Swapping the factors would give wrong positions.
    const glm::mat4 viewProjection = camera.projectionMatrix(16.0f / 9.0f) * camera.viewMatrix();
    const auto clip = [&](engine::Vector3 point) {
        const glm::vec4 p = viewProjection * glm::vec4(point, 1.0f);
        // Dividing by w turns clip coordinates into normalised ones, where the middle of the
        // screen is x = 0, y = 0 and the far plane is at z = 1.
        return glm::vec3(p) / p.w;
    };
    const engine::Vector3 eye = camera.transform().position();
    // Ten units straight ahead must land in the middle of the screen, and in front of the far
    // plane, which is 50 units away.
    const glm::vec3 ahead = clip(eye + engine::Vector3{10, 0, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4);
    EXPECT_LT(ahead.z, 1.0f);
    // The world's right of a camera facing +X is -Z; it shows on the right.
    EXPECT_GT(clip(eye + engine::Vector3{10, 0, -1}).x, 0.0f);
    // One unit higher in the world must appear in the upper half, which shows that the image is
    // not upside down.
    EXPECT_GT(clip(eye + engine::Vector3{10, 1, 0}).y, 0.0f);
}

TEST_F(RenderTest, RenderSettingsComeFromTheSceneAndRunTimeChangesLastUntilTheNextLoad)
{
    start(0);
    const engine::RenderSettings& settings = render().settings();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(settings.fogStart, 1.0f);
    EXPECT_FLOAT_EQ(settings.fogEnd, 8.0f);
    EXPECT_EQ(settings.ambientColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));

    // The accessor returns a reference, so this changes the live settings. The frame that follows
    // shows they are not read from the scene again each frame.
    render().settings().fogEnd = 20.0f;
    frames(1);
    EXPECT_FLOAT_EQ(render().settings().fogEnd, 20.0f);

    world().loadScene(1);
    // The new scene's settings are read after this frame has run.
    frames(1);
    EXPECT_FALSE(render().settings().fog);
    // The load replaces the settings as a whole: neither the 20 set at run time nor the 8 from the
    // first scene remains.
    EXPECT_FLOAT_EQ(render().settings().fogEnd, engine::RenderSettings{}.fogEnd);
}

TEST_F(RenderTest, FaultyRenderSettingsWarnAndKeepTheDefaults)
{
    start(2);
    const engine::RenderSettings& settings = render().settings();
    // A freshly made object supplies the expected values, so these comparisons follow any change
    // to the defaults.
    const engine::RenderSettings defaults;
    EXPECT_EQ(settings.fog, defaults.fog);
    EXPECT_EQ(settings.fogColor, defaults.fogColor);
    EXPECT_EQ(settings.fogEnd, defaults.fogEnd);
    EXPECT_FALSE(settings.skybox);
    EXPECT_EQ(settings.ambientColor, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // Each faulty key must be named in a warning of its own, so one bad value does not hide the
    // others.
    for (const char* key : {"fog", "fogColor", "fogEnd", "skybox", "sunShafts"}) {
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "render setting \"" + std::string(key) + "\""))
            << key;
    }
    for (const engine::LogEntry& entry : log_.entries()) {
        if (entry.message.starts_with("render setting")) {
            // The log entry's context names the scene file, so the author can find the faulty
            // setting.
            EXPECT_EQ(entry.context, "scenes/faulty.json") << entry.message;
        }
    }
}

} // namespace

namespace {

struct ShapeCase {
    engine::MeshShape shape;
    // Half the size along each axis, with the shape centred on the origin. The plane is thus 10 by
    // 10 with no height, and the capsule is 2 high and 1 wide.
    engine::Vector3 halfExtent;
};

TEST(MeshGeometryTest, PrimitivesHaveTheirSizeAndUnitNormals)
{
    const ShapeCase cases[] = {
        {engine::MeshShape::Box, {0.5f, 0.5f, 0.5f}},
        {engine::MeshShape::Plane, {5.0f, 0.0f, 5.0f}},
        {engine::MeshShape::Sphere, {0.5f, 0.5f, 0.5f}},
        {engine::MeshShape::Capsule, {0.5f, 1.0f, 0.5f}},
    };
    for (const ShapeCase& test : cases) {
        const std::vector<engine::MeshVertex> mesh = engine::MeshGeometry::primitive(test.shape);
        ASSERT_FALSE(mesh.empty());
        EXPECT_EQ(mesh.size() % 3, 0u);
        // The limits start far outside the shapes and the wrong way round, so the first vertex
        // replaces both.
        engine::Vector3 low{1e9f}, high{-1e9f};
        for (const engine::MeshVertex& v : mesh) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis], test.halfExtent[axis], 1e-4f) << static_cast<int>(test.shape);
            EXPECT_NEAR(low[axis], -test.halfExtent[axis], 1e-4f) << static_cast<int>(test.shape);
        }
    }
    // Six faces of two triangles with three vertices each make 36; corners are repeated, not
    // shared through an index.
    EXPECT_EQ(engine::MeshGeometry::primitive(engine::MeshShape::Box).size(), 36u);
}

TEST(MeshGeometryTest, AuthoredTrianglesFaceTheSideTheyAreClockwiseFrom)
{
    // Seen from -Z (X right, Y up) this runs up, then right: clockwise.
    const auto mesh =
        engine::MeshGeometry::flatShaded({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // The second triangle has all its corners at one point, yet it is kept, so the vertex count
    // matches the input.
    ASSERT_EQ(mesh.size(), 6u);
    // The edges from the first corner are (0, 1, 0) and (1, 0, 0). Their cross product is (0, 0,
    // -1), which points towards the viewer at -Z.
    EXPECT_EQ(mesh[0].normal, (engine::Vector3{0, 0, -1}));
    // A triangle without area has a zero cross product that cannot be normalised, so its normal
    // falls back to up.
    EXPECT_EQ(mesh[3].normal, engine::math::up);
}

} // namespace
