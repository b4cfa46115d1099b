/*
 * Matches render textures to their GPU targets with a linear search. Get may create or replace a
 * target, while Find just looks one up and can return null for a live texture.
 */
#include "engine/platform/sdl/gles2/GlRenderTargetCache.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Engine {

const GlRenderTarget* GlRenderTargetCache::Get(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->size.x <= 0 || texture->size.y <= 0)
        return nullptr;
    // The address alone is not enough, since a new texture may reuse that of a destroyed one.
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& e) { return e.key == texture.get() && !e.texture.expired(); });
    if (entry == entries.end()) {
        // Erasing and appending both invalidate iterators, so entry is taken afresh afterwards.
        DropExpired();
        entries.push_back({texture.get(), texture, nullptr});
        entry = entries.end() - 1;
    }
    if (!entry->target || entry->target->Size() != texture->size)
        entry->target = std::make_unique<GlRenderTarget>(texture->size, texture->depthBits > 0);
    // A refused target stays stored, so the driver is not asked again until the size changes.
    return entry->target->IsComplete() ? entry->target.get() : nullptr;
}

const GlRenderTarget* GlRenderTargetCache::Find(const RenderTexture* texture) const {
    for (const Entry& e : entries)
        if (e.key == texture && !e.texture.expired() && e.target && e.target->IsComplete())
            return e.target.get();
    return nullptr;
}

void GlRenderTargetCache::DropExpired() {
    std::erase_if(entries, [](const Entry& e) { return e.texture.expired(); });
}

} // namespace Engine
