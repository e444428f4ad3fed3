#pragma once

#include <vector>

#include "engine/render/MeshGeometry.h"

namespace engine {

// A triangle list of position, normal and texture coordinates on the GPU
// (attributes 0, 1 and 2).
class GlMesh {
public:
    GlMesh();
    explicit GlMesh(const std::vector<MeshVertex>& vertices);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Replaces the vertices (for meshes that change from frame to frame).
    void upload(const std::vector<MeshVertex>& vertices);
    void draw() const;

private:
    unsigned int vertexArray_ = 0;
    unsigned int buffer_ = 0;
    int count_ = 0;
};

} // namespace engine
