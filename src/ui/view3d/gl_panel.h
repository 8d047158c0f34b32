// glpanel: the OpenGL panel that fills the main window's middle and hosts the work areas as
// children. While 3D drawing is off it shows its plain colour.
#pragma once

#include <QColor>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

namespace zwp::ui
{

class GlPanel : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
  public:
    explicit GlPanel(QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const { return colour_; }

    // 3D drawing on or off; with it off the panel shows its colour only.
    void setDrawing(bool on);
    bool drawing() const { return drawing_; }
    // Builds the scene again from the model and draws it.
    void rebuildScene();

  signals:
    void resized(int width, int height); // the work areas are laid out again

  protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    QColor colour_;
    bool drawing_ = false;
};

} // namespace zwp::ui
