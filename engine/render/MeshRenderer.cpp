#include "engine/render/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type)
{
    type.field("shape", &MeshRenderer::shape_)
        .field("color", &MeshRenderer::color_)
        .field("vertices", &MeshRenderer::vertices_)
        .field("texture", &MeshRenderer::texturePath_)
        .field("textureOffset", &MeshRenderer::textureOffset_)
        .field("textureScale", &MeshRenderer::textureScale_)
        .afterLoad(&MeshRenderer::trimAfterLoad);
}

void MeshRenderer::setVertices(std::vector<Vector3> vertices)
{
    vertices_ = std::move(vertices);
    trimAfterLoad();
}

bool MeshRenderer::visible() const
{
    return isActiveAndEnabled() && !destroyRequested();
}

void MeshRenderer::trimAfterLoad()
{
    const std::size_t whole = vertices_.size() - vertices_.size() % 3;
    if (whole != vertices_.size()) {
        Log::warning("mesh of " + std::to_string(vertices_.size()) +
                         " vertices is not a list of triangles; the last " +
                         std::to_string(vertices_.size() - whole) + " are dropped",
                     object().logName());
        vertices_.resize(whole);
    }
}

} // namespace engine
