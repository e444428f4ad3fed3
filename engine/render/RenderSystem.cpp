#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

template <class T>
bool drawn(const Ref<T>& component)
{
    return component && component->isActiveAndEnabled() && !component->destroyRequested();
}

} // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime)
{
    reload();
    // The world, and so the event, goes before the services do: the handler
    // never outlives this service.
    runtime_.world().sceneLoaded.subscribe([this](const SceneHandle&) { reload(); });
}

Ref<Camera> RenderSystem::activeCamera() const
{
    Ref<Camera> best;
    for (const Ref<Camera>& camera : runtime_.world().findObjectsOfType<Camera>()) {
        if (!drawn(camera)) {
            continue;
        }
        if (!best || (camera->mainCamera() && !best->mainCamera()) ||
            (camera->mainCamera() == best->mainCamera() && camera->depth() > best->depth())) {
            best = camera;
        }
    }
    return best;
}

std::vector<MeshDraw> RenderSystem::meshes() const
{
    std::vector<MeshDraw> draws;
    for (const Ref<MeshRenderer>& renderer : runtime_.world().findObjectsOfType<MeshRenderer>()) {
        if (drawn(renderer)) {
            draws.push_back({renderer, worldMatrix(renderer->transform())});
        }
    }
    return draws;
}

SceneLights RenderSystem::lights() const
{
    SceneLights found;
    for (const Ref<Light>& light : runtime_.world().findObjectsOfType<Light>()) {
        if (!drawn(light)) {
            continue;
        }
        if (light->lightType() == LightType::Point) {
            found.points.push_back(light);
        } else if (!found.directional || light->intensity() > found.directional->intensity()) {
            found.directional = light;
        }
    }
    return found;
}

glm::mat4 RenderSystem::worldMatrix(const Transform& transform)
{
    glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.localPosition()) *
                      glm::mat4_cast(transform.localRotation()) *
                      glm::scale(glm::mat4(1.0f), transform.localScale());
    if (const Transform* parent = transform.parent()) {
        return worldMatrix(*parent) * local;
    }
    return local;
}

void RenderSystem::reload()
{
    const SceneHandle& scene = runtime_.world().activeScene();
    settings_ =
        RenderSettings::read(runtime_.world().renderSettings(), scene.path.empty() ? scene.name : scene.path);
}

} // namespace engine
