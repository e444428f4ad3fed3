/*
 * Maps each engine texture's address to a GL texture, with a weak reference that tells whether the
 * address still means the same object. bind() finds or makes the entry, binds its GL name and lets
 * upload() bring the pixels up to date. The entry remembers the revision, size and wrap mode last
 * given to GL, so unchanged state costs no upload.
 */
#include "engine/window/GlTextures.h"

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace engine {

GlTextures::~GlTextures()
{
    for (auto& [texture, entry] : entries_) {
        release(entry);
    }
}

bool GlTextures::bind(const std::shared_ptr<const Texture>& texture, bool repeat)
{
    if (!texture || texture->pixels().empty()) {
        return false;
    }
    auto found = entries_.find(texture.get());
    // An entry whose texture died belongs to a texture made since at the
    // same address.
    if (found != entries_.end() && found->second.source.expired()) {
        // The GL name goes back before the erase, as the entry holds the record of it.
        release(found->second);
        entries_.erase(found);
        found = entries_.end();
    }
    if (found == entries_.end()) {
        // Revisions start at 1, so a new entry is uploaded below.
        Entry entry;
        entry.source = texture;
        entry.repeat = repeat;
        glGenTextures(1, &entry.name);
        found = entries_.emplace(texture.get(), entry).first;
    }
    Entry& entry = found->second;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // Must follow glBindTexture: upload() and the wrap calls below act on whatever texture is
    // bound.
    if (entry.revision != texture->revision()) {
        upload(*texture, entry);
    }
    if (entry.repeat != repeat) {
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        entry.repeat = repeat;
    }
    return true;
}

void GlTextures::upload(const Texture& texture, Entry& entry)
{
    const Picture& pixels = texture.pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // At the same size the storage is kept and overwritten in place. A new entry is 0 x 0, so its
    // first upload takes the other branch, which also sets filters and wrap.
    if (entry.width == pixels.width && entry.height == pixels.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
        // GL's default minifying filter expects mipmaps, and none are made here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = entry.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        entry.width = pixels.width;
        entry.height = pixels.height;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    entry.revision = texture.revision();
}

void GlTextures::dropUnused()
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.source.expired()) {
            release(entry->second);
            // erase() returns the next entry, so the loop advances by hand.
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void GlTextures::release(Entry& entry)
{
    if (entry.name != 0) {
        glDeleteTextures(1, &entry.name);
        entry.name = 0;
    }
}

} // namespace engine
