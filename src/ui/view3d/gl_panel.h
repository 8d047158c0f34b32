// glpanel: the OpenGL panel that fills the main window's middle and hosts the work areas
// as children. While 3D drawing is off it shows its plain colour; while it is on, every
// repaint draws a frame of the design's 3D view, and the mouse turns the camera (left
// button) or moves it nearer and farther (right button).
#pragma once

#include "view3d/camera.h"
#include "view3d/scene.h"
#include "view3d/smoothing.h"

#include <QColor>
#include <QOpenGLWidget>
#include <QTimer>

#include <memory>

namespace zwp::view3d
{
struct SceneTextures;
namespace gl
{
class SceneRenderer;
}
} // namespace zwp::view3d

namespace zwp::ui
{

class GlPanel : public QOpenGLWidget
{
    Q_OBJECT
  public:
    explicit GlPanel(QWidget *parent = nullptr);
    ~GlPanel() override;

    void setColour(const QColor &colour);
    QColor colour() const { return colour_; }

    // 3D drawing on or off; with it off the panel shows its colour only.
    void setDrawing(bool on);
    bool drawing() const { return drawing_; }

    // The design drawn (not owned; it must outlive the panel or be replaced first).
    void setDesign(const Design *design);
    const Design *design() const { return design_; }
    // The scene's textures (not owned), from the texture holder.
    void setTextures(const view3d::SceneTextures *textures);
    const view3d::SceneTextures *textures() const { return textures_; }
    bool texturesFailed() const;

    // The camera, the 3D settings and the drag of this view.
    view3d::View3dState &view() { return view_; }
    const view3d::View3dState &view() const { return view_; }

    // The design or the 3D settings changed: the scene is recorded again for the next frame.
    void rebuildScene();
    // Draws a frame (RenderFrame): only the camera or the panel changed.
    void renderFrame() { update(); }

    // The smoothing timer (Timer2): its interval is the delay of the 3D settings.
    QTimer timer2;
    // The frame as the panel shows it.
    QImage grabView();
    // Frames drawn so far (each plain or smoothed frame counts once).
    int frameCount() const { return frames_; }
    view3d::FrameKind lastFrameKind() const { return lastKind_; }

  signals:
    void resized(int width, int height); // the work areas are laid out again

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void timer2Timer();
    void releaseRenderer();

    QColor colour_;
    bool drawing_ = false;
    const Design *design_ = nullptr;
    const view3d::SceneTextures *textures_ = nullptr;
    view3d::View3dState view_;
    view3d::SmoothingCycle smoothing_;
    std::unique_ptr<view3d::gl::SceneRenderer> renderer_;
    bool sceneStale_ = true;
    bool recordedSimplified_ = false;
    bool hourglass_ = false;
    int frames_ = 0;
    view3d::FrameKind lastKind_ = view3d::FrameKind::Plain;
};

} // namespace zwp::ui
