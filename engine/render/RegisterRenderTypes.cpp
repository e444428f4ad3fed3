#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void registerRenderTypes(ComponentRegistry& components)
{
    registerComponent<Camera>(components, "Camera");
    registerComponent<Light>(components, "Light");
    registerComponent<MeshRenderer>(components, "MeshRenderer");
}

} // namespace engine
