/*
 * Keeps one vertex buffer and a vertex array describing its layout. The constructor fixes the
 * layout once, upload swaps the contents and draw uses both, all with the OpenGL context current.
 */
#include "engine/window/GlMesh.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

GlMesh::GlMesh()
{
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // The buffer must be bound before the glVertexAttribPointer calls, as each of them records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
}

GlMesh::GlMesh(const std::vector<MeshVertex>& vertices) : GlMesh()
{
    upload(vertices);
}

GlMesh::~GlMesh()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::upload(const std::vector<MeshVertex>& vertices)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Allocates the storage anew under the same buffer name, so the size may change while the
    // vertex array stays valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_DYNAMIC_DRAW);
    count_ = static_cast<int>(vertices.size());
}

void GlMesh::draw() const
{
    if (count_ == 0) {
        return;
    }
    glBindVertexArray(vertexArray_);
    // Takes three vertices per triangle without indices: 6 vertices draw 2 triangles.
    glDrawArrays(GL_TRIANGLES, 0, count_);
    glBindVertexArray(0);
}

} // namespace engine
