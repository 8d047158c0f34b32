// The scene's textures as texture objects of the current context: each image goes up
// once (again only when it changed); binding applies the wrap and filter choices.
#pragma once

#include "view3d/geometry_sink.h"
#include "view3d/scene_textures.h"

#include <array>
#include <cstdint>

namespace zwp::view3d::gl
{

class GlTextures
{
  public:
    GlTextures() = default;
    GlTextures(const GlTextures &) = delete;
    GlTextures &operator=(const GlTextures &) = delete;
    ~GlTextures(); // the context must be current

    // Not owned; null draws every part untextured.
    void setSource(const SceneTextures *textures);
    const SceneTextures *source() const { return source_; }

    // Binds the texture of `id` and enables texturing; smooth minification and
    // magnification with `linearFilter`, else the texture's own choice. False (and
    // texturing off) when the set has no such texture.
    bool bind(TextureId id, bool linearFilter);
    void unbind();

  private:
    void release();

    const SceneTextures *source_ = nullptr;
    std::array<unsigned, kSceneTextureCount> names_{};
    std::array<uint32_t, kSceneTextureCount> uploaded_{}; // revision + 1 of what went up
};

} // namespace zwp::view3d::gl
