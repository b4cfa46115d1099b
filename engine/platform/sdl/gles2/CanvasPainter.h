#pragma once

#include "engine/platform/sdl/gles2/GlRenderTargetCache.h"
#include "engine/platform/sdl/gles2/ScreenBatch.h"
#include "engine/platform/sdl/gles2/SpriteLibrary.h"
#include "engine/platform/sdl/gles2/WorldShapePass.h"
#include "engine/ui/CanvasDrawList.h"

#include <vector>

namespace Engine {

class Image;
class Text;

/// Draws the interface canvases from their draw list: images of world-space canvases (a swimmer's
/// countdown ring) in the world, then screen-space images and text on top, each in draw order, with
/// colour, fill and group alpha. Images show their sprite's procedural picture from the library; a
/// sprite without one is drawn as its plain rectangle, and one naming a render texture shows the texture's
/// target (nothing before a camera has drawn into it). Text on world-space canvases is not drawn.
class CanvasPainter {
public:
    /// Lays out the canvases and collects their graphics; call after the frame's updates, then paint. A
    /// screen image that covers a screen of this many pixels with an opaque rectangle (a loading screen)
    /// hides everything drawn before it, which is then left out; a box's flat inside leaves out what a
    /// later opaque image paints over it.
    void Collect(glm::vec2 screenSize, SpriteLibrary& sprites);
    /// True when an opaque screen image covers the whole screen, so nothing of the world shows.
    bool HidesWorld() const { return covered; }
    /// The collected images of world-space canvases, into the world pass (not flushed).
    int PaintWorld(WorldShapePass& pass, SpriteLibrary& sprites) const;
    /// The collected screen-space images and text, into the batch (between its Begin and End).
    void PaintScreen(ScreenBatch& batch, SpriteLibrary& sprites, const GlRenderTargetCache& targets,
                     int& images, int& texts) const;

private:
    /// Screen pixels, by their min and max corners; empty unless max exceeds min on both axes.
    struct Area {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        float Size() const;
    };
    /// The largest box an upright, opaque screen image surely paints in whole coverage: clear of its
    /// soft edge by a pixel, and of its rounded corners along one axis.
    static Area OpaqueInside(const CanvasDrawList::Item& item, SpriteLibrary& sprites);
    bool CoversScreen(const CanvasDrawList::Item& item, glm::vec2 screenSize, SpriteLibrary& sprites) const;

    CanvasDrawList drawList;
    /// The first screen item painted: the last that covers the screen, else 0.
    size_t firstPainted = 0;
    bool covered = false;
    /// For each painted item, the largest opaque box a later screen image paints over it.
    std::vector<Area> laterCover;
};

} // namespace Engine
