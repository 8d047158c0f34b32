#include "ui/view3d/gl_panel.h"

#include <QResizeEvent>

namespace zwp::ui
{

GlPanel::GlPanel(QWidget *parent) : QOpenGLWidget(parent) { setObjectName(QStringLiteral("glpanel")); }

void GlPanel::setColour(const QColor &colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void GlPanel::setDrawing(bool on)
{
    drawing_ = on;
    update();
}

void GlPanel::rebuildScene() { update(); }

void GlPanel::initializeGL() { initializeOpenGLFunctions(); }

void GlPanel::paintGL()
{
    glClearColor(colour_.redF(), colour_.greenF(), colour_.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlPanel::resizeEvent(QResizeEvent *event)
{
    QOpenGLWidget::resizeEvent(event);
    emit resized(event->size().width(), event->size().height());
}

} // namespace zwp::ui
