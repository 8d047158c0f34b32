/*
 * Keeps one OpenGL texture for each scene texture in use, created on first bind and uploaded again
 * when its revision changes. The names belong to the current source and context, so changing the
 * source drops them all, and release needs that context current.
 */
#include "view3d/gl/gl_textures.h"

#include "view3d/gl/gl_api.h"

namespace zwp::view3d::gl
{

GlTextures::~GlTextures() { release(); }

void GlTextures::release()
{
    for (unsigned &name : names_)
        if (name) {
            glDeleteTextures(1, &name);
            name = 0;
        }
    uploaded_.fill(0);
}

void GlTextures::setSource(const SceneTextures *textures)
{
    if (textures == source_)
        return;
    release();
    source_ = textures;
}

bool GlTextures::bind(TextureId id, bool linearFilter)
{
    const Texture *t = source_ ? source_->find(id) : nullptr;
    // Texturing is switched off here too, so a missing picture does not leave the previous one
    // applied.
    if (!t || t->empty()) {
        unbind();
        return false;
    }
    const size_t k = static_cast<size_t>(id) - static_cast<size_t>(TextureId::Concrete);
    if (!names_[k])
        glGenTextures(1, &names_[k]);
    glBindTexture(GL_TEXTURE_2D, names_[k]);
    // Storing the revision plus one keeps 0 free for "not uploaded": revision 0 is recorded as 1.
    if (uploaded_[k] != t->revision() + 1) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->rgba().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0); // no mipmaps
        uploaded_[k] = t->revision() + 1;
    }
    auto wrap = [](Wrap w) { return w == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; };
    // Wrapping and filters are set at every bind because linearFilter may differ between calls for
    // the same texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(t->wrapS()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(t->wrapT()));
    const bool smoothMin = linearFilter || t->smoothMinification();
    const bool smoothMag = linearFilter || t->smoothMagnification();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smoothMin ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothMag ? GL_LINEAR : GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    return true;
}

void GlTextures::unbind() { glDisable(GL_TEXTURE_2D); }

} // namespace zwp::view3d::gl
