/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * both stages through compile, links them and throws with the driver's log if a step fails.
 * Afterwards use must come before set, because glUniform calls write to the program in use.
 */
#include "engine/window/GlProgram.h"

#include <stdexcept>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null. At least one zeroed char is kept, so an empty
    // log still yields a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name))
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here and goes away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log is read before the program is deleted, and the deletion is done here because a
        // constructor that throws does not run the destructor.
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader program " + name_ + " does not link: " + log);
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(program_);
}

void GlProgram::use() const
{
    glUseProgram(program_);
}

void GlProgram::set(const char* uniform, int value) const
{
    glUniform1i(location(uniform), value);
}

void GlProgram::set(const char* uniform, float value) const
{
    glUniform1f(location(uniform), value);
}

void GlProgram::set(const char* uniform, const Vector2& value) const
{
    glUniform2f(location(uniform), value.x, value.y);
}

void GlProgram::set(const char* uniform, const Vector3& value) const
{
    glUniform3f(location(uniform), value.x, value.y, value.z);
}

void GlProgram::set(const char* uniform, const Color& value) const
{
    glUniform4f(location(uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::set(const char* uniform, const glm::mat4& value) const
{
    // GL_FALSE means no transposing: glm already stores matrices column by column, as OpenGL
    // expects.
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

GLuint GlProgram::compile(GLenum kind, const char* source) const
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader program " + name_ + ": the " +
                                 (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

int GlProgram::location(const char* uniform) const
{
    // Gives -1 for a name that is not an active uniform, including one the linker dropped as
    // unused; glUniform calls silently ignore that location.
    return glGetUniformLocation(program_, uniform);
}

} // namespace engine
