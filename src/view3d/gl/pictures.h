// The pictures of the scene's textures, built into the program, and the conversions
// between the renderer's plain images and Qt's.
#pragma once

#include "view3d/scene_textures.h"
#include "view3d/texture.h"

#include <QImage>

#include <optional>
#include <string_view>

namespace zwp::view3d::gl
{

// The built-in picture of a name ("newgrass", "fa1a", …), or nothing.
std::optional<RgbaImage> builtinPicture(std::string_view name);

// The ten textures made from the built-in pictures.
SceneTextures builtinSceneTextures();

RgbaImage rgbaImageOf(const QImage &image);
QImage qImageOf(const RgbaImage &image);

} // namespace zwp::view3d::gl
