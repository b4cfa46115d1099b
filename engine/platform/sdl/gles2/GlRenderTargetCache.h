#pragma once

#include "engine/platform/sdl/gles2/GlRenderTarget.h"

#include <memory>
#include <vector>

namespace Engine {

struct RenderTexture;

/// The GPU targets of the live render textures: made when a camera first draws into one, remade when
/// its size changes, and freed once the texture itself is gone.
class GlRenderTargetCache {
public:
    /// The target of a texture, made now if needed; null when the driver refuses it.
    const GlRenderTarget* Get(const std::shared_ptr<RenderTexture>& texture);
    /// The target a texture already has, or null.
    const GlRenderTarget* Find(const RenderTexture* texture) const;
    /// Frees the targets whose textures are gone.
    void DropExpired();
    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        const RenderTexture* key;
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<GlRenderTarget> target;
    };
    std::vector<Entry> entries;
};

} // namespace Engine
