/*
 * Uploads a recorded scene into two buffers and draws it range by range, changing only the OpenGL
 * state that differs from the range before. A pass binds the target, sets viewport, projection and
 * lights, clears, and then draws the scene under the camera matrix. A smoothed frame runs that
 * same pass eight times into textures and draws their average into the target. Since current_
 * describes the state only within one scene, the first range of each scene sets everything anew,
 * and the state is put back at the end.
 */
#include "view3d/gl/scene_renderer.h"

#include "view3d/gl/gl_api.h"

#include <algorithm>
#include <cstddef>

namespace zwp::view3d::gl
{

namespace
{

// The state of the view that no frame changes: depth test, smooth shading, both sides
// lit, the viewer's own position for highlights, and normals kept at unit length.
void setFixedState()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glShadeModel(GL_SMOOTH);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glEnable(GL_NORMALIZE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Invisible texels of a cut-out picture (the trees) leave the depth buffer alone.
    glAlphaFunc(GL_GREATER, 0.0f);
}

void material(GLenum name, const Rgba &c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(GL_FRONT_AND_BACK, name, v);
}

// Covers only what glMaterial sets; applyState compares lighting, blending, texture and tracking
// itself.
bool sameMaterial(const RenderState &a, const RenderState &b)
{
    return a.ambient == b.ambient && a.diffuse == b.diffuse && a.specular == b.specular && a.emission == b.emission &&
           a.shininess == b.shininess;
}

} // namespace

SceneRenderer::SceneRenderer() { setFixedState(); }

SceneRenderer::~SceneRenderer()
{
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    releasePassBuffers();
}

// The buffer names are made once and refilled on later calls. Vertices go up as recorded, while
// the indices come from the draw list, so the ranges in draws_ fit only the indices uploaded with
// them. The flat sheets are rebuilt from the same geometry to stay in step.
void SceneRenderer::upload(const RecordedGeometry &g)
{
    DrawList list = drawList(g);
    if (!vertexBuffer_)
        glGenBuffers(1, &vertexBuffer_);
    if (!indexBuffer_)
        glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Vertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    draws_ = std::move(list.draws);
    flatSheets_ = FlatSheets(g);
}

void SceneRenderer::beginFrame(const FrameSetup &f, int width, int height)
{
    // Set again for each pass, so that a pass does not depend on how these settings were left.
    setFixedState();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    // 800 x 600 gives an aspect of 1.33; a height of 0 counts as 1 to avoid dividing by zero.
    glLoadMatrixd(f.projection(static_cast<double>(width) / std::max(height, 1)).m.data());
    // The lights are given with no camera applied, so they stay fixed to the eye.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int i = 0; i < 2; ++i) {
        const Light &l = f.lights[static_cast<size_t>(i)];
        const GLenum light = GL_LIGHT0 + static_cast<GLenum>(i);
        const GLfloat ambient[4] = {l.ambient.r, l.ambient.g, l.ambient.b, l.ambient.a};
        const GLfloat diffuse[4] = {l.diffuse.r, l.diffuse.g, l.diffuse.b, l.diffuse.a};
        const GLfloat specular[4] = {l.specular.r, l.specular.g, l.specular.b, l.specular.a};
        glLightfv(light, GL_AMBIENT, ambient);
        glLightfv(light, GL_DIFFUSE, diffuse);
        glLightfv(light, GL_SPECULAR, specular);
        glLightfv(light, GL_POSITION, l.position.data());
        glEnable(light);
    }
    glEnable(GL_LIGHTING);
    glClearColor(f.clearColour.r, f.clearColour.g, f.clearColour.b, f.clearColour.a);
}

// Brings the context from current_ to `s`. With `first`, current_ is not relied on, because it may
// stem from an earlier scene.
void SceneRenderer::applyState(const RenderState &s, bool first)
{
    const RenderState &c = current_;
    if (first || s.lighting != c.lighting)
        s.lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
    // While colours were tracked they overwrote the material; it is set again then.
    if (first || !sameMaterial(s, c) || s.tracking != c.tracking || c.tracking != ColourTracking::Off) {
        // Tracking must be off while the material is set: a tracked property takes the current
        // colour and ignores glMaterial.
        glDisable(GL_COLOR_MATERIAL);
        material(GL_AMBIENT, s.ambient);
        material(GL_DIFFUSE, s.diffuse);
        material(GL_SPECULAR, s.specular);
        material(GL_EMISSION, s.emission);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, s.shininess);
        if (s.tracking != ColourTracking::Off) {
            // The tracked property is chosen before tracking is enabled, since enabling it copies
            // the current colour into the material at once.
            glColorMaterial(GL_FRONT_AND_BACK,
                            s.tracking == ColourTracking::Diffuse ? GL_DIFFUSE : GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
    }
    if (s.tracking != ColourTracking::Off) {
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        // Drawing with a colour array leaves the current colour undefined, so the array is
        // switched off and the colour given explicitly each time. Tracking is already off here, so
        // this call cannot change the material.
        glDisableClientState(GL_COLOR_ARRAY);
        // Unlit parts (the sky and the trees) show their material's colour.
        glColor4f(s.diffuse.r, s.diffuse.g, s.diffuse.b, s.diffuse.a);
    }
    if (first || s.blending != c.blending)
        s.blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // The filter counts as part of the binding: the same texture with another filter is bound
    // again.
    if (first || s.texture != c.texture || s.linearFilter != c.linearFilter) {
        const bool bound = s.texture != TextureId::None && textures_.bind(s.texture, s.linearFilter);
        if (!bound)
            textures_.unbind();
    }
    // A texel of alpha 0 is dropped entirely, while one of alpha 0.5 passes the test and is
    // blended.
    const bool cutOut = s.blending && s.texture != TextureId::None;
    cutOut ? glEnable(GL_ALPHA_TEST) : glDisable(GL_ALPHA_TEST);
    current_ = s;
}

// Undoes what applyState may have switched on, so that the next clear and pass, or the averaging
// quad, do not inherit the last range's state.
void SceneRenderer::resetState()
{
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    textures_.unbind();
    glEnable(GL_LIGHTING);
}

// Expects the target to be bound and cleared and beginFrame to have run. An empty scene therefore
// still shows the clear colour.
void SceneRenderer::drawScene(const FrameSetup &f, Vec3 offset)
{
    Mat4 modelView = f.view;
    modelView.translate(offset.x, offset.y, offset.z);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelView.m.data());
    if (draws_.empty())
        return;
    // The frame keeps the alpha of its clear colour: blended parts mix colours only.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    const bool flat = ribsShadedFlat();
    if (flat) { // first: the sheets hide most of what follows
        // The matrix moves the world by `offset`; the shading works in unmoved scene coordinates,
        // so there the eye moves the other way. With the eye at x = 10 and an offset of 1, it
        // stands at x = 9.
        flatSheets_.shade(modelView, f.camera.eye - offset, f.lights);
        // Lighting and texturing go off for the flat sheets; the first range below sets both
        // again.
        glDisable(GL_LIGHTING);
        textures_.unbind();
        flatDraw_.draw(flatSheets_);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // With a buffer bound, these pointer arguments are byte offsets into it.
    const auto at = [](size_t offsetInVertex) { return reinterpret_cast<const void *>(offsetInVertex); };
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, at(offsetof(Vertex, position)));
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, stride, at(offsetof(Vertex, normal)));
    // Only the pointer is set here; applyState enables the colour array for the ranges that track
    // colours.
    glColorPointer(4, GL_FLOAT, stride, at(offsetof(Vertex, colour)));
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, stride, at(offsetof(Vertex, texCoord)));

    bool first = true;
    for (const DrawRange &d : draws_) {
        // These sheets have been drawn flat above. Skipping leaves `first` as it is, so the first
        // range really drawn still sets the full state.
        if (flat && d.ribbedSheets && shadedFlat(d.state))
            continue;
        applyState(d.state, first);
        first = false;
        // The list counts indices, OpenGL wants bytes: firstIndex 30 starts at byte 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                       at(d.firstIndex * sizeof(uint32_t)));
    }

    resetState();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // glClear obeys this mask as well, so alpha must be writable again before the next frame is
    // cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::renderFrame(const FrameSetup &f, const FrameTarget &target, FrameKind kind)
{
    if (kind == FrameKind::Smoothed) {
        renderSmoothed(f, target);
        return;
    }
    renderPass(f, target, {});
}

void SceneRenderer::renderPass(const FrameSetup &f, const FrameTarget &target, Vec3 offset)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    beginFrame(f, target.width, target.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScene(f, offset);
}

void SceneRenderer::renderSmoothed(const FrameSetup &f, const FrameTarget &target)
{
    if (!average_.ready()) {
        renderPass(f, target, {}); // no shading language to average with: a plain frame
        return;
    }
    const int w = target.width, h = target.height;
    ensurePassBuffers(w, h);
    const std::array<Vec3, 8> &jitter = smoothingJitter();
    // Each turn attaches another colour texture to the same framebuffer. renderPass clears colour
    // and depth, so the shared depth buffer holds nothing of the pass before.
    for (size_t k = 0; k < jitter.size(); ++k) {
        glBindFramebuffer(GL_FRAMEBUFFER, passes_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, passes_.colours[k], 0);
        renderPass(f, {passes_.framebuffer, w, h}, jitter[k]);
    }
    // The passes left their own framebuffer bound, so the target is bound again for the average.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, w, h);
    glDisable(GL_LIGHTING);
    // The target's depth buffer has not been cleared for this frame and must not hide parts of the
    // quad.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    average_.draw(passes_.colours);
    // Brings back the depth test switched off above.
    setFixedState();
    glEnable(GL_LIGHTING);
}

// Keeps the buffers while the size stays the same and rebuilds them all when it changes. The depth
// buffer is attached here once; the colour textures are attached pass by pass.
void SceneRenderer::ensurePassBuffers(int width, int height)
{
    PassBuffers &b = passes_;
    if (b.framebuffer && b.width == width && b.height == height)
        return;
    releasePassBuffers();
    b.width = width;
    b.height = height;
    glGenTextures(static_cast<GLsizei>(b.colours.size()), b.colours.data());
    for (unsigned colour : b.colours) {
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The pictures have the target's size, so each pixel reads exactly one texel. The default
        // minification filter would ask for mipmaps, which these textures lack.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glGenRenderbuffers(1, &b.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

// Also fine when nothing was made yet. The eight textures are generated in one call, so the first
// name tells for all of them.
void SceneRenderer::releasePassBuffers()
{
    PassBuffers &b = passes_;
    if (b.framebuffer)
        glDeleteFramebuffers(1, &b.framebuffer);
    if (b.colours[0])
        glDeleteTextures(static_cast<GLsizei>(b.colours.size()), b.colours.data());
    if (b.depth)
        glDeleteRenderbuffers(1, &b.depth);
    // Zeroed names make ensurePassBuffers build anew and keep a second release from deleting
    // anything.
    b = {};
}

} // namespace zwp::view3d::gl
