/*
 * Compiles two shader sources and links them into a program, with 0 standing for failure at each
 * step. The caller owns the program and deletes it.
 */
#include "view3d/gl/shader_program.h"

#include "view3d/gl/gl_api.h"

namespace zwp::view3d::gl
{

namespace
{

// Returns a shader the caller must delete, or 0 once the failed one has been deleted.
unsigned compiled(GLenum kind, const char *source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    glDeleteShader(shader);
    return 0;
}

} // namespace

unsigned linkedProgram(const char *vertexSource, const char *fragmentSource)
{
    const unsigned vertex = compiled(GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = compiled(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    // If either stage failed, linking is skipped and the result stays 0.
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Reached on every path; OpenGL ignores the name 0, so a stage that failed needs no test.
    glDeleteShader(vertex); // kept alive by the program while it is attached
    glDeleteShader(fragment);
    return program;
}

} // namespace zwp::view3d::gl
