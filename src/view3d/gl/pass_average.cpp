/*
 * Averages eight textures with a small shading program that samples them all at the same point and
 * draws one quad over the viewport. ready() has to return true before draw(), since it builds the
 * program that draw() uses.
 */
#include "view3d/gl/pass_average.h"

#include "view3d/gl/gl_api.h"
#include "view3d/gl/shader_program.h"

#include <cstddef>

namespace zwp::view3d::gl
{

namespace
{

// The corners are given in clip space already, so no matrix of the context affects the quad.
const char *const kVertexShader = R"(#version 110
varying vec2 at;
void main()
{
    at = gl_MultiTexCoord0.xy;
    gl_Position = gl_Vertex;
}
)";

const char *const kFragmentShader = R"(#version 110
uniform sampler2D p0, p1, p2, p3, p4, p5, p6, p7;
varying vec2 at;
void main()
{
    vec4 sum = texture2D(p0, at) + texture2D(p1, at) + texture2D(p2, at) + texture2D(p3, at) +
               texture2D(p4, at) + texture2D(p5, at) + texture2D(p6, at) + texture2D(p7, at);
    gl_FragColor = sum * 0.125;
}
)";

unsigned linked()
{
    const unsigned program = linkedProgram(kVertexShader, kFragmentShader);
    if (!program)
        return 0;
    glUseProgram(program);
    const char *names[] = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"};
    // Sampler p0 reads texture unit 0, p1 unit 1 and so on, matching the units draw() binds.
    // Uniforms keep their values in the program, so once is enough.
    for (GLint unit = 0; unit < 8; ++unit)
        glUniform1i(glGetUniformLocation(program, names[unit]), unit);
    glUseProgram(0);
    return program;
}

} // namespace

PassAverage::~PassAverage()
{
    if (program_)
        glDeleteProgram(program_);
}

bool PassAverage::ready()
{
    // A failed build is remembered too, so it is not repeated for every frame.
    if (!tried_) {
        tried_ = true;
        program_ = linked();
    }
    return program_ != 0;
}

void PassAverage::draw(const std::array<unsigned, 8> &passes)
{
    glUseProgram(program_);
    // Counts down from 7 so that unit 0 is the active one at the end, where code that binds a
    // single texture expects it.
    for (size_t k = passes.size(); k-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(k));
        glBindTexture(GL_TEXTURE_2D, passes[k]);
    }
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    for (size_t k = passes.size(); k-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(k));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glUseProgram(0);
}

} // namespace zwp::view3d::gl
