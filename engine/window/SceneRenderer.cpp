/*
 * Draws one frame of the scene with a single shader program. draw() clears, sets the uniforms
 * shared by the frame (camera, ambient, fog, lights), then goes through the meshes, setting the
 * matrices, colour and texture of each before drawing its geometry. Built-in shapes are uploaded
 * once in the constructor, while authored vertices go through one shared mesh on each draw. The
 * OpenGL context must be current throughout.
 */
#include "engine/window/SceneRenderer.h"

#include <algorithm>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/window/GlTextures.h"

namespace engine {

namespace {

// Normals have a matrix of their own so that they stay at right angles to the surface under uneven
// scaling.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 normalMatrix;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texel;
void main()
{
    texel = uv;
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(mat3(normalMatrix) * normal);
    gl_Position = viewProjection * world;
}
)";

// kMaxPointLights must equal the constant in SceneRenderer, as draw() fills up to that many slots.
// A point light fades with the square of the range left: at range 10, a surface 5 away gets 0.5 *
// 0.5 = 0.25. Fog is linear: from 10 to 50, a point at 30 keeps (50 - 30) / 40, half its colour.
// The 0.0001 bounds keep the divisors above zero.
const char* const kFragmentShader = R"(#version 330 core
const int kMaxPointLights = 8;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texel;
uniform vec4 baseColor;
uniform int textured;
uniform sampler2D picture;
uniform vec2 textureOffset;
uniform vec2 textureScale;
uniform vec3 eye;
uniform vec3 ambient;
uniform vec3 sunDirection; // towards the light
uniform vec3 sunColor;     // colour times intensity; black when there is none
uniform int pointCount;
uniform vec3 pointPosition[kMaxPointLights];
uniform vec3 pointColor[kMaxPointLights];
uniform float pointRange[kMaxPointLights];
uniform int fogOn;
uniform float fogStart;
uniform float fogEnd;
uniform vec3 fogColor;
out vec4 fragment;
void main()
{
    vec3 n = normalize(worldNormal);
    // Two-sided, whatever the winding: the normal faces the eye, so a plane
    // seen from below is lit from below.
    if (dot(n, eye - worldPosition) < 0.0) {
        n = -n;
    }
    vec3 light = ambient + sunColor * max(dot(n, sunDirection), 0.0);
    for (int i = 0; i < pointCount; ++i) {
        vec3 toLight = pointPosition[i] - worldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / max(pointRange[i], 0.0001), 0.0, 1.0);
        light += pointColor[i] * fade * fade * max(dot(n, toLight / max(distance, 0.0001)), 0.0);
    }
    vec4 surface = baseColor;
    if (textured != 0) {
        // Texture coordinates count up from the bottom; the picture's first
        // row is its top.
        vec2 at = texel * textureScale + textureOffset;
        surface *= texture(picture, vec2(at.x, 1.0 - at.y));
    }
    vec3 color = surface.rgb * light;
    if (fogOn != 0) {
        float distance = length(worldPosition - eye);
        float visible = clamp((fogEnd - distance) / max(fogEnd - fogStart, 0.0001), 0.0, 1.0);
        color = mix(fogColor, color, visible);
    }
    fragment = vec4(color, surface.a);
}
)";

// Drops the alpha; lights pass their intensity as the scale.
Vector3 rgb(const Color& color, float scale = 1.0f)
{
    return Vector3{color.r, color.g, color.b} * scale;
}

} // namespace

SceneRenderer::SceneRenderer(GlTextures& textures, TextureLibrary& library)
    : textures_(textures), library_(library), program_("scene", kVertexShader, kFragmentShader)
{
    // The slot is the enum's own value, and draw() indexes the same way. MeshShape::Vertices has
    // no slot, as its geometry comes from the mesh renderer.
    for (MeshShape shape : {MeshShape::Box, MeshShape::Plane, MeshShape::Capsule, MeshShape::Sphere}) {
        primitives_[static_cast<std::size_t>(shape)] =
            std::make_unique<GlMesh>(MeshGeometry::primitive(shape));
    }
}

void SceneRenderer::draw(const RenderSystem& scene, int width, int height)
{
    glViewport(0, 0, width, height);
    const Ref<Camera> camera = scene.activeCamera();
    const Color clear = camera ? camera->clearColor() : Color{0, 0, 0, 1};
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Comes after the clear, so that a frame without a camera does not show the last picture. The
    // height check also keeps the aspect ratio from dividing by zero.
    if (!camera || width <= 0 || height <= 0) {
        return;
    }

    glEnable(GL_DEPTH_TEST);
    // Back faces are drawn as well; the fragment shader turns their normals to the eye.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Nothing is sorted here, so how see-through meshes mix depends on the order of
    // scene.meshes().
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    program_.use();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    program_.set("viewProjection", camera->projectionMatrix(aspect) * camera->viewMatrix());
    program_.set("eye", camera->transform().position());

    const RenderSettings& settings = scene.settings();
    program_.set("ambient", rgb(settings.ambientColor));
    program_.set("fogOn", settings.fog ? 1 : 0);
    program_.set("fogStart", settings.fogStart);
    program_.set("fogEnd", settings.fogEnd);
    program_.set("fogColor", rgb(settings.fogColor));

    const SceneLights lights = scene.lights();
    if (lights.directional) {
        // Negated because the shader wants the direction towards the light.
        program_.set("sunDirection", -lights.directional->transform().forward());
        program_.set("sunColor", rgb(lights.directional->color(), lights.directional->intensity()));
    } else {
        // Uniforms keep their values between frames, so a sun that is gone has to be overwritten.
        // With a black colour the direction has no effect.
        program_.set("sunDirection", math::up);
        program_.set("sunColor", Vector3{0.0f});
    }
    // Lights beyond the limit are left out, in the order scene.lights() gives. Slots past
    // pointCount may hold old values, which the shader's loop does not reach.
    const int points = std::min(static_cast<int>(lights.points.size()), kMaxPointLights);
    program_.set("pointCount", points);
    for (int i = 0; i < points; ++i) {
        const Light& light = *lights.points[static_cast<std::size_t>(i)];
        const std::string index = "[" + std::to_string(i) + "]";
        program_.set(("pointPosition" + index).c_str(), light.transform().position());
        program_.set(("pointColor" + index).c_str(), rgb(light.color(), light.intensity()));
        program_.set(("pointRange" + index).c_str(), light.range());
    }

    for (const MeshDraw& mesh : scene.meshes()) {
        program_.set("model", mesh.model);
        // For a model scaled by 2 along x, the inverse transpose scales normals by 0.5 along x,
        // which keeps them perpendicular; the shader normalises the length.
        program_.set("normalMatrix", glm::inverseTranspose(mesh.model));
        program_.set("baseColor", mesh.renderer->color());
        useTexture(*mesh.renderer);
        if (mesh.renderer->shape() == MeshShape::Vertices) {
            // authored_ is shared by the meshes with their own vertices, so each upload must be
            // drawn before the next replaces it.
            authored_.upload(MeshGeometry::flatShaded(mesh.renderer->vertices()));
            authored_.draw();
        } else {
            primitives_[static_cast<std::size_t>(mesh.renderer->shape())]->draw();
        }
    }
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::useTexture(const MeshRenderer& renderer)
{
    // A texture set directly wins over the path, which is looked up when there is none.
    std::shared_ptr<const Texture> texture = renderer.texture();
    if (!texture && !renderer.texturePath().empty()) {
        texture = library_.picture(renderer.texturePath());
    }
    // Repeating lets a textureScale of 2 show the picture twice across coordinates from 0 to 1.
    // Without a usable texture bind() returns false and the mesh shows its plain colour.
    const bool textured = textures_.bind(texture, true);
    program_.set("textured", textured ? 1 : 0);
    program_.set("picture", 0);
    program_.set("textureOffset", renderer.textureOffset());
    program_.set("textureScale", renderer.textureScale());
}

} // namespace engine
