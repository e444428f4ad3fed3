#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

// The grey-box shapes, in the object's local space before its scale: a box
// of 1 x 1 x 1 round the origin, a plane of 10 x 10 on y = 0 facing up, a
// capsule 2 high and 0.5 in radius standing on Y, a sphere 1 across, or the
// authored triangles (three vertices each).
enum class MeshShape { Box, Plane, Capsule, Sphere, Vertices };

template <>
struct EnumNames<MeshShape> {
    static constexpr std::array<std::string_view, 5> names{"Box", "Plane", "Capsule", "Sphere", "Vertices"};
};

// Draws one shape on its object in a flat colour, lit by the scene's
// lights. Headless it only holds the data; the window draws it.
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

    // Drawn this frame: enabled on an object active in the hierarchy.
    bool visible() const;

private:
    void trimAfterLoad();

    MeshShape shape_ = MeshShape::Box;
    Color color_;
    std::vector<Vector3> vertices_;
};

} // namespace engine
