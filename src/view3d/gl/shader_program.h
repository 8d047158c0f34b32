// A shading program built from its vertex and fragment sources.
#pragma once

namespace zwp::view3d::gl
{

// The linked program, or 0 where the context cannot compile or link it.
unsigned linkedProgram(const char *vertexSource, const char *fragmentSource);

} // namespace zwp::view3d::gl
