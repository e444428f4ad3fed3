#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// The grey-box shapes, in the object's local space before its scale: a box
// of 1 x 1 x 1 round the origin, a plane of 10 x 10 on y = 0 facing up, a
// capsule 2 high and 0.5 in radius standing on Y, a sphere 1 across, or the
// authored triangles (three vertices each).
enum class MeshShape { Box, Plane, Capsule, Sphere, Vertices };

template <>
struct EnumNames<MeshShape> {
    static constexpr EnumName<MeshShape> names[]{
        {MeshShape::Box, "Box"},       {MeshShape::Plane, "Plane"},       {MeshShape::Capsule, "Capsule"},
        {MeshShape::Sphere, "Sphere"}, {MeshShape::Vertices, "Vertices"},
    };
};

// Draws one shape on its object in a flat colour, or a texture tinted by
// it, lit by the scene's lights. The texture is a picture of the content
// folder (`texture`, a content path) or one set at run time (a video's
// frames), shifted by `textureOffset` and repeated `textureScale` times;
// a missing or broken picture draws the flat colour. Headless it only
// holds the data; the window draws it.
class MeshRenderer : public Component {
public:
    static void describe(TypeBuilder<MeshRenderer>& type);

    MeshShape shape() const { return shape_; }
    void setShape(MeshShape shape) { shape_ = shape; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    // For MeshShape::Vertices: a triangle list, clockwise seen from the
    // front. A count that is not a multiple of three drops the rest.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> vertices);

    // Material texture
    // The authored picture's content path ("" for none).
    const std::string& texturePath() const { return texturePath_; }
    void setTexturePath(std::string path) { texturePath_ = std::move(path); }
    // A texture set at run time; it wins over the authored picture. Null
    // gives the authored picture back.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    const Vector2& textureOffset() const { return textureOffset_; }
    void setTextureOffset(const Vector2& offset) { textureOffset_ = offset; }
    const Vector2& textureScale() const { return textureScale_; }
    void setTextureScale(const Vector2& scale) { textureScale_ = scale; }

    // Drawn this frame: enabled on an object active in the hierarchy.
    bool visible() const;

private:
    void trimAfterLoad();

    MeshShape shape_ = MeshShape::Box;
    Color color_;
    std::vector<Vector3> vertices_;
    std::string texturePath_;
    std::shared_ptr<const Texture> texture_;
    Vector2 textureOffset_{0.0f, 0.0f};
    Vector2 textureScale_{1.0f, 1.0f};
};

} // namespace engine
