/*
 * Opens an EGL display, makes a desktop OpenGL context current on it without any surface, and
 * gives that context a framebuffer to draw into. The context has to come first: the GL calls of
 * OffscreenTarget act on whatever context is current, when it is built as well as when it is
 * destroyed. While the context is being made, a failing step ends the display again before it
 * throws, because an object whose constructor throws gets no destructor call. Finished pictures
 * leave through read(), which turns them the right way up.
 */
#include "view3d/gl/offscreen.h"

#include "view3d/gl/gl_api.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace zwp::view3d::gl
{

namespace
{

// Mesa's display that needs no window system first, then the default one.
EGLDisplay openDisplay()
{
    // Asked without a display, this lists the client extensions. It may return null, and then only
    // the default display is tried.
    const char *extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr))
                return d;
        }
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr))
        return d;
    return EGL_NO_DISPLAY;
}

} // namespace

OffscreenContext::OffscreenContext()
{
    EGLDisplay d = openDisplay();
    if (d == EGL_NO_DISPLAY)
        throw GlUnavailable("no OpenGL display (EGL) is available");
    display_ = d;
    // EGL starts with OpenGL ES as its current API, so desktop OpenGL has to be chosen before the
    // context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(d);
        throw GlUnavailable("the EGL display offers no desktop OpenGL");
    }
    // No config and no surface: the frame goes into a framebuffer object.
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                 EGL_NONE};
    // A context without a config depends on an extension of the display. Where that is refused,
    // the second try names a config that can render desktop OpenGL.
    EGLContext c = eglCreateContext(d, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (c == EGL_NO_CONTEXT) {
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                           EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        if (eglChooseConfig(d, configAttributes, &config, 1, &count) && count > 0)
            c = eglCreateContext(d, config, EGL_NO_CONTEXT, attributes);
    }
    if (c == EGL_NO_CONTEXT) {
        eglTerminate(d);
        throw GlUnavailable("no OpenGL context can be made");
    }
    context_ = c;
    if (!eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
        eglDestroyContext(d, c);
        eglTerminate(d);
        throw GlUnavailable("the OpenGL context cannot be made current");
    }
}

OffscreenContext::~OffscreenContext()
{
    // Released first, because a context that is still current is only marked for destruction.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

void OffscreenContext::makeCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

std::string OffscreenContext::rendererName() const
{
    const auto *name = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
    return name ? name : "";
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height)
{
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share this one buffer, which is why it is attached at the combined
    // attachment point below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The check applies to the bound framebuffer, so it comes before the binding goes back to 0.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw GlUnavailable("no framebuffer of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels can be made");
}

OffscreenTarget::~OffscreenTarget()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

RgbaImage OffscreenTarget::read() const
{
    RgbaImage bottomUp(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL delivers the bottom row first, hence the separate image that is flipped below.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    RgbaImage image(width_, height_);
    const size_t row = static_cast<size_t>(width_) * 4;
    // With a height of 3, rows 0, 1 and 2 are taken from rows 2, 1 and 0.
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.pixel(0, y), bottomUp.pixel(0, height_ - 1 - y), row);
    // Alpha is the fourth byte of a pixel (bytes 3, 7, 11, …). The frame's own alpha is that of
    // its clear colour, so it is overwritten here.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

} // namespace zwp::view3d::gl
