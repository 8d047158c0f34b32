// Ttextform: the hidden window that holds the textures of the 3D view, made from the
// built-in pictures when it is created. When a picture cannot be had, the set is marked
// as failed and the 3D settings keep the texture options off.
#pragma once

#include "view3d/scene_textures.h"

#include <QWidget>

namespace zwp::ui
{

class Ttextform : public QWidget
{
    Q_OBJECT
  public:
    explicit Ttextform(QWidget *parent = nullptr);
    // The pictures from `pictures` instead of the built-in ones.
    Ttextform(const view3d::PictureSource &pictures, QWidget *parent = nullptr);

    const view3d::SceneTextures &textures() const { return textures_; }
    bool failed() const { return textures_.failed; }

  private:
    view3d::SceneTextures textures_;
};

} // namespace zwp::ui
