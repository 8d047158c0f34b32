/*
 * Shows the 3D scene in an OpenGL widget. Setters and mouse handlers change the state and queue an
 * update where one is needed; paintGL then records the design into geometry if the last recording
 * no longer fits, and draws a frame for the current camera. With smoothing, a frame can leave
 * timer2 running, whose timeout queues another paint. The renderer belongs to the GL context:
 * initializeGL makes it, and releaseRenderer must drop it while that context still exists.
 */
#include "ui/view3d/gl_panel.h"

#include "view3d/gl/scene_renderer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QResizeEvent>

#include <cmath>

namespace zwp::ui
{

namespace
{

view3d::MouseButton buttonOf(Qt::MouseButton b)
{
    return b == Qt::LeftButton    ? view3d::MouseButton::Left
           : b == Qt::RightButton ? view3d::MouseButton::Right
                                  : view3d::MouseButton::Other;
}

} // namespace

GlPanel::GlPanel(QWidget *parent) : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("glpanel"));
    // The fixed-function pipeline: a compatibility profile with depth and stencil.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    // The format has to be set before the widget is first shown, as the context is created from it
    // then.
    setFormat(format);

    timer2.setSingleShot(true);
    timer2.setInterval(view3d::smoothingIntervalMs(view_.settings));
    connect(&timer2, &QTimer::timeout, this, &GlPanel::timer2Timer);
}

GlPanel::~GlPanel()
{
    releaseRenderer();
    // The base class destroys the context after this destructor: its signal must not
    // reach a panel that is gone.
    if (QOpenGLContext *c = context())
        disconnect(c, nullptr, this, nullptr);
}

void GlPanel::releaseRenderer()
{
    // Reached from the destructor and from the context's aboutToBeDestroyed signal; whichever
    // comes second finds nothing to release.
    if (!renderer_)
        return;
    // GL objects can be freed only with their context current, and outside the GL callbacks that
    // is not a given.
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void GlPanel::setColour(const QColor &colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    if (!drawing_)
        update();
}

void GlPanel::setDrawing(bool on)
{
    drawing_ = on;
    if (!on)
        timer2.stop();
    update();
}

void GlPanel::setDesign(const Design *design)
{
    design_ = design;
    rebuildScene();
}

void GlPanel::setTextures(const view3d::SceneTextures *textures)
{
    textures_ = textures;
    if (renderer_)
        renderer_->setTextures(textures);
    rebuildScene();
}

bool GlPanel::texturesFailed() const { return textures_ && textures_->failed; }

void GlPanel::rebuildScene()
{
    sceneStale_ = true;
    update();
}

void GlPanel::initializeGL()
{
    // A new context (the first, or after the panel moved to another window).
    renderer_ = std::make_unique<view3d::gl::SceneRenderer>();
    renderer_->setTextures(textures_);
    sceneStale_ = true;
    // initializeGL runs again for a new context, so the signal is connected to each one; the
    // unique connection prevents a double one on the same context.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GlPanel::releaseRenderer, Qt::UniqueConnection);
}

void GlPanel::paintGL()
{
    if (!drawing_ || !design_ || !renderer_) {
        QOpenGLFunctions *f = context()->functions();
        f->glClearColor(colour_.redF(), colour_.greenF(), colour_.blueF(), 1.0f);
        f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The recording follows the design and the settings, never the camera alone.
        if (sceneStale_ || recordedSimplified_ != view_.dragSimplified) {
            // The start and the end of a simplified drag each change dragSimplified and so cause
            // one new recording; camera moves in between reuse the uploaded geometry.
            renderer_->upload(view3d::RecordScene(*design_, view_).geometry);
            sceneStale_ = false;
            recordedSimplified_ = view_.dragSimplified;
        }
        lastKind_ = smoothing_.beginFrame(view3d::isOn(view_.settings.smoothing));
        // The framebuffer is measured in device pixels, the widget in logical ones: a width of 401
        // at a ratio of 1.5 is 601.5, rounded to 602.
        const double ratio = devicePixelRatioF();
        const view3d::gl::FrameTarget target{defaultFramebufferObject(), static_cast<int>(std::lround(width() * ratio)),
                                             static_cast<int>(std::lround(height() * ratio))};
        renderer_->renderFrame(view3d::frameSetup(*design_, view_), target, lastKind_);
        ++frames_;
        if (smoothing_.timerRunning()) {
            timer2.setInterval(view3d::smoothingIntervalMs(view_.settings));
            // Starting a running timer begins its wait again, so the delay counts from the latest
            // such frame.
            timer2.start();
        } else if (lastKind_ == view3d::FrameKind::Plain) {
            timer2.stop();
        }
    }
    // Stands after both branches, so the cursor is given back even if drawing was switched off
    // between the timeout and this paint.
    if (hourglass_) {
        hourglass_ = false;
        QApplication::restoreOverrideCursor();
    }
}

void GlPanel::timer2Timer()
{
    timer2.stop();
    smoothing_.timerFired();
    if (!drawing_)
        return;
    // The eight passes take a moment: the hourglass shows until the frame is drawn.
    if (!hourglass_) {
        // The flag keeps a single override on Qt's cursor stack, matching the single restore in
        // paintGL.
        hourglass_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    update();
}

QImage GlPanel::grabView() { return grabFramebuffer(); }

void GlPanel::resizeEvent(QResizeEvent *event)
{
    QOpenGLWidget::resizeEvent(event);
    emit resized(event->size().width(), event->size().height());
}

void GlPanel::mousePressEvent(QMouseEvent *event)
{
    if (!drawing_)
        return;
    const QPoint p = event->position().toPoint();
    view3d::mouseDown(view_, buttonOf(event->button()), p.x(), p.y());
}

void GlPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (view3d::mouseMove(view_, p.x(), p.y()))
        update();
}

void GlPanel::mouseReleaseEvent(QMouseEvent *)
{
    if (view3d::mouseUp(view_))
        update();
}

} // namespace zwp::ui
