// The OpenGL entry points of the renderer, called directly: the vendor-neutral library
// dispatches them to whichever context is current (the panel's or an offscreen one).
// Include only in .cpp files, never next to Qt's OpenGL headers.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
