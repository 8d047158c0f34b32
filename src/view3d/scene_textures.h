// The ten textures of the scene (slab, grass, five sky panels, three trees), made once
// from their pictures. A picture that is missing or unreadable stops the making and
// marks the set as failed; the 3D settings then keep the texture options off.
#pragma once

#include "view3d/geometry_sink.h"
#include "view3d/texture.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace zwp::view3d
{

// Gives the picture of a name, or nothing when it cannot be had.
using PictureSource = std::function<std::optional<RgbaImage>(std::string_view name)>;

inline constexpr int kSceneTextureCount = 10;

struct SceneTextures {
    std::array<Texture, kSceneTextureCount> textures; // in the order of TextureId, from Concrete
    int made = 0;                                     // textures completed before a failure
    bool failed = false;

    // The texture of an id, or null for TextureId::None and for one that was not made.
    const Texture *find(TextureId id) const;
};

// The pictures, in the order they are read: colour pictures of the slab, the grass and
// the five skies, then each tree's colour and mask.
inline constexpr std::string_view kConcretePicture = "newconcr", kGrassPicture = "newgrass";
inline constexpr std::array<std::string_view, 5> kSkyPictures{"psky1", "psky2", "psky3", "psky4", "psky5"};
inline constexpr std::array<std::string_view, 3> kTreePictures{"fa1", "fa2", "fa3"};
inline constexpr std::array<std::string_view, 3> kTreeMasks{"fa1a", "fa2a", "fa3a"};

SceneTextures createSceneTextures(const PictureSource &pictures);

} // namespace zwp::view3d
