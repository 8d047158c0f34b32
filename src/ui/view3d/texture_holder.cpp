#include "ui/view3d/texture_holder.h"

#include "view3d/gl/pictures.h"

namespace zwp::ui
{

Ttextform::Ttextform(QWidget *parent) : Ttextform(view3d::gl::builtinPicture, parent) {}

Ttextform::Ttextform(const view3d::PictureSource &pictures, QWidget *parent)
    : QWidget(parent), textures_(view3d::createSceneTextures(pictures))
{
    setObjectName(QStringLiteral("textform"));
}

} // namespace zwp::ui
