/*
 * Draws flat sheets whose ribs exist only in the shading. The vertex stage passes five texture
 * coordinate sets through, and the fragment stage averages the profile's face colours by the share
 * of the pixel each covers. A caller asks ready() first, which builds the program, and then calls
 * draw(), which reads the vertices straight from the sheets' memory.
 */
#include "view3d/gl/flat_sheets_draw.h"

#include "view3d/gl/gl_api.h"
#include "view3d/gl/shader_program.h"

#include <cstddef>

namespace zwp::view3d::gl
{

namespace
{

// Set 0 carries the position across the ribs, the profile's start and the valley and rising
// shares; set 1 the top share; sets 2 to 4 the colours of flat, rising and falling faces. As an
// example of the covering, a face with start 0 and share 0.25 under a pixel from 0.2 to 1.1 gets
// 0.35 - 0.2 = 0.15.
const char *const kVertexShader = R"(#version 110
void main()
{
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_TexCoord[1] = gl_MultiTexCoord1;
    gl_TexCoord[2] = gl_MultiTexCoord2;
    gl_TexCoord[3] = gl_MultiTexCoord3;
    gl_TexCoord[4] = gl_MultiTexCoord4;
}
)";

// The pixel covers [u - w/2, u + w/2] across the ribs (in pitches); each face shows on
// [start + n, start + share + n]. Its part of the pixel is the difference of the
// face's running measure at the two ends.
const char *const kFragmentShader = R"(#version 110
float measure(float x, float start, float share)
{
    float y = x - start;
    return floor(y) * share + min(fract(y), share);
}
float part(float lo, float hi, float start, float share)
{
    return measure(hi, start, share) - measure(lo, start, share);
}
void main()
{
    float u = gl_TexCoord[0].x;
    float w = max(fwidth(u), 1.0e-4);
    float lo = u - 0.5 * w;
    float hi = u + 0.5 * w;
    float valley = gl_TexCoord[0].z;
    float rising = gl_TexCoord[0].w;
    float top = gl_TexCoord[1].x;
    float falling = max(1.0 - valley - rising - top, 0.0);
    float at = gl_TexCoord[0].y;
    float flat = part(lo, hi, at, valley) + part(lo, hi, at + valley + rising, top);
    float up = part(lo, hi, at + valley, rising);
    float down = part(lo, hi, at + valley + rising + top, falling);
    vec4 colour = (flat * gl_TexCoord[2] + up * gl_TexCoord[3] + down * gl_TexCoord[4]) / (flat + up + down);
    gl_FragColor = vec4(colour.rgb, gl_TexCoord[2].a);
}
)";

} // namespace

FlatSheetsDraw::~FlatSheetsDraw()
{
    if (program_)
        glDeleteProgram(program_);
}

bool FlatSheetsDraw::ready()
{
    // One attempt only: after a failed build program_ stays 0 and later calls answer false without
    // compiling again.
    if (!tried_) {
        tried_ = true;
        program_ = linkedProgram(kVertexShader, kFragmentShader);
    }
    return program_ != 0;
}

void FlatSheetsDraw::draw(const FlatSheets &sheets)
{
    if (sheets.empty())
        return;
    const FlatSheetVertex *v = sheets.vertices().data();
    constexpr GLsizei stride = sizeof(FlatSheetVertex);
    glUseProgram(program_);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, v->position);
    const float *sets[5] = {v->across, v->top, v->colours[0], v->colours[1], v->colours[2]};
    // Pointer and enable calls act on the client unit selected last, so each set selects its own
    // first.
    for (GLenum unit = 0; unit < 5; ++unit) {
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(4, GL_FLOAT, stride, sets[unit]);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sheets.indices().size()), GL_UNSIGNED_INT,
                   sheets.indices().data());
    // Testing before the decrement visits units 4 down to 0 without unsigned wrap-around, and
    // leaves unit 0 selected for later texture coordinate calls.
    for (GLenum unit = 5; unit-- > 0;) {
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glUseProgram(0);
}

} // namespace zwp::view3d::gl
