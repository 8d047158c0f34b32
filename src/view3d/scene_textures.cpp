/*
 * Loads the scene's pictures into consecutive texture slots and looks them up by id. The count of
 * finished textures is both the next slot to fill and the limit for lookups, so the loading order
 * must match TextureId.
 */
#include "view3d/scene_textures.h"

namespace zwp::view3d
{

const Texture *SceneTextures::find(TextureId id) const
{
    const int index = static_cast<int>(id) - static_cast<int>(TextureId::Concrete);
    if (id == TextureId::None || index < 0 || index >= made)
        return nullptr;
    return &textures[static_cast<size_t>(index)];
}

SceneTextures createSceneTextures(const PictureSource &pictures)
{
    SceneTextures set;
    auto colour = [&](std::string_view name) {
        const std::optional<RgbaImage> picture = pictures(name);
        if (!picture || picture->empty())
            return false;
        set.textures[static_cast<size_t>(set.made)].loadColour(*picture);
        return true;
    };
    auto alpha = [&](std::string_view name) {
        const std::optional<RgbaImage> mask = pictures(name);
        if (!mask || mask->empty())
            return false;
        // Goes into the slot that already holds the tree's colour, because the count advances only
        // once both have loaded. If the mask is missing, find gives null for that tree.
        set.textures[static_cast<size_t>(set.made)].loadAlpha(*mask);
        return true;
    };
    auto made = [&](bool ok) {
        if (ok)
            ++set.made;
        else
            set.failed = true;
        return ok;
    };

    // Stopping at the third sky, for example, leaves four textures usable.
    for (std::string_view name : {kConcretePicture, kGrassPicture})
        if (!made(colour(name)))
            return set;
    for (std::string_view name : kSkyPictures)
        if (!made(colour(name)))
            return set;
    for (size_t i = 0; i < kTreePictures.size(); ++i)
        if (!made(colour(kTreePictures[i]) && alpha(kTreeMasks[i])))
            return set;
    return set;
}

} // namespace zwp::view3d
