#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

// A linked OpenGL shader program; needs the window's context to be current
// for its whole life. A compile or link failure throws with the driver's log
// and the program's name.
class GlProgram {
public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const;
    // Uniforms by name; a name the program does not use is ignored.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, const Vector2& value) const;
    void set(const char* uniform, const Vector3& value) const;
    void set(const char* uniform, const Color& value) const;
    void set(const char* uniform, const glm::mat4& value) const;

private:
    unsigned int compile(unsigned int kind, const char* source) const;
    int location(const char* uniform) const;

    std::string name_;
    unsigned int program_ = 0;
};

} // namespace engine
