/*
 * Turns the canvas draw list into shapes, textures and text for the world pass and the screen
 * batch. Collect must run first: it rebuilds the list and works out what opaque images hide. The
 * paint methods then only read that result, world images going to one target and screen items to
 * the other. Both place an image by transforming its local box into a centre and two half-edge
 * vectors.
 */
#include "engine/platform/sdl/gles2/CanvasPainter.h"

#include "engine/platform/sdl/gles2/SpritePainter.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>

namespace Engine {

namespace {

// The box an image covers, in its element's own space.
struct Box {
    glm::vec2 centre;
    glm::vec2 half;
};

// The image may draw in a smaller or shifted part of its rectangle, so the centre and half size
// come from DrawRect, not item.rect. Without a RectTransform the pivot falls back to the middle.
Box ImageBox(const Image& image, const CanvasDrawList::Item& item) {
    const RectTransform* rect = image.GetRectTransform();
    const Rect drawn = image.DrawRect(item.rect, rect != nullptr ? rect->Pivot() : glm::vec2(0.5f));
    return {drawn.Center(), drawn.size * 0.5f};
}

const SpriteShape& ShapeOf(const Image& image, SpriteLibrary& sprites) {
    const auto& sprite = image.GetSprite();
    if (!sprite)
        return sprites.Find(SpriteLibrary::RECT);
    return sprites.Find(sprite->proceduralId.empty() ? std::string_view(SpriteLibrary::RECT)
                                                     : std::string_view(sprite->proceduralId));
}

// Any type other than Filled returns the default mask, which keeps the whole picture whatever fill
// amount the image holds.
FillMask FillOf(const Image& image) {
    FillMask mask;
    if (image.GetType() != Image::Type::Filled)
        return mask;
    mask.amount = image.FillAmount();
    if (image.GetFillMethod() == Image::FillMethod::Horizontal) {
        mask.kind = QuadStyle::Fill::Horizontal;
        mask.fromRight = image.FillOrigin() == static_cast<int>(Image::OriginHorizontal::Right);
        return mask;
    }
    mask.kind = QuadStyle::Fill::Radial360;
    mask.clockwise = image.FillClockwise();
    // Origins in the order bottom, right, top, left; the mask measures clockwise from the top.
    static constexpr float START_DEGREES[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    const int origin = image.FillOrigin();
    // An origin outside 0 to 3 starts at the top instead of reading past the table.
    mask.startDegrees = origin >= 0 && origin < 4 ? START_DEGREES[origin] : 0.0f;
    return mask;
}

Color Tinted(const Graphic& graphic, const CanvasDrawList::Item& item) {
    Color c = graphic.GetColor();
    // Group alpha multiplies the graphic's own: 0.8 in a group at 0.5 draws at 0.4. The opacity
    // tests use this product too, so a fading group stops hiding what lies below it.
    c.w *= item.groupAlpha;
    return c;
}

// Where the text's box sits inside its rectangle: the pivot of both, by alignment.
glm::vec2 AlignmentPivot(TextAnchor anchor) {
    // The anchor's number is read as row times 3 plus column, rows from the top. Value 5 gives
    // column 2 and row 1, so the pivot is (1, 0.5): right edge, middle height.
    const int i = static_cast<int>(anchor);
    static constexpr float X[3] = {0.0f, 0.5f, 1.0f};
    static constexpr float Y[3] = {1.0f, 0.5f, 0.0f};
    return {X[i % 3], Y[i / 3]};
}

// Light text gets a soft drop shadow so it reads on the bright sea.
bool IsLight(const Color& c) {
    // Weighted brightness, ignoring alpha: white gives 1.0 and counts as light, a grey of 0.5 does
    // not.
    return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z > 0.6f;
}

} // namespace

void CanvasPainter::Collect(glm::vec2 screenSize, SpriteLibrary& sprites) {
    drawList.Build();
    firstPainted = 0;
    covered = false;
    const std::vector<CanvasDrawList::Item>& items = drawList.Items();
    // Searching from the end finds the topmost covering image first, and everything before it can
    // be left out.
    for (size_t i = items.size(); i-- > 0;) {
        if (CoversScreen(items[i], screenSize, sprites)) {
            firstPainted = i;
            covered = true;
            break;
        }
    }
    // Each box's flat inside leaves out what a later opaque image paints anyway.
    laterCover.resize(items.size());
    Area best;
    for (size_t i = items.size(); i-- > firstPainted;) {
        // Stored before the item's own inside is considered, so an image is never cut by itself,
        // only by later ones. Entries below firstPainted are not refreshed; PaintScreen starts at
        // firstPainted and does not read them.
        laterCover[i] = best;
        const Area inside = OpaqueInside(items[i], sprites);
        if (inside.Size() > best.Size())
            best = inside;
    }
}

float CanvasPainter::Area::Size() const {
    const glm::vec2 extent = max - min;
    // An inverted box must give 0: two negative extents would otherwise multiply to a positive
    // size and win the comparisons.
    return extent.x > 0.0f && extent.y > 0.0f ? extent.x * extent.y : 0.0f;
}

// Returning an empty area is the cautious answer: it hides nothing. An area that is too large
// would leave holes in the images below.
CanvasPainter::Area CanvasPainter::OpaqueInside(const CanvasDrawList::Item& item, SpriteLibrary& sprites) {
    if (item.worldSpace)
        return {};
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (image == nullptr || Tinted(*image, item).w < 1.0f)
        return {};
    // PaintScreen draws nothing for a render texture that has no target yet, so such an image
    // can't be counted on to cover anything.
    if (const auto& sprite = image->GetSprite(); sprite && sprite->renderTexture)
        return {};
    if (image->GetType() == Image::Type::Filled && image->FillAmount() < 1.0f)
        return {};
    const Box box = ImageBox(*image, item);
    const glm::vec2 centre(item.world * glm::vec4(box.centre, 0.0f, 1.0f));
    // With w = 0 the translation drops out, leaving half-edge vectors that carry only the item's
    // rotation and scale.
    const glm::vec2 right(item.world * glm::vec4(box.half.x, 0.0f, 0.0f, 0.0f));
    const glm::vec2 up(item.world * glm::vec4(0.0f, box.half.y, 0.0f, 0.0f));
    // A tilted image is given up, as an upright area can't describe it; a quarter turn is rejected
    // too.
    if (right.y != 0.0f || up.x != 0.0f)
        return {};
    // A mirrored item has a negative scale, so the extents are made positive before use.
    const glm::vec2 half = glm::abs(glm::vec2(right.x, up.y));
    // As the sprite painter sizes them: radii and softness scale with the box's shorter side.
    const float side = 2.0f * std::min(half.x, half.y);
    Area best;
    for (const ShapePrimitive& piece : ShapeOf(*image, sprites).pieces) {
        // Only a solid, opaque, unrotated box filling the whole picture counts; other pieces are
        // skipped, not fatal, since a later piece may still qualify.
        if (piece.form != QuadStyle::Form::Box || piece.centre != glm::vec2(0.0f) ||
            piece.size != glm::vec2(1.0f) || piece.angle != 0.0f || piece.ringThickness != 0.0f ||
            piece.color.w < 1.0f)
            continue;
        // The rounded corners take a bite out of each corner only: the larger of the two bars between
        // them is painted whole.
        const float soft = std::max(piece.softness * side, 1.0f) + 1.0f;
        // For a 200 by 100 box with no softness and a corner radius of 0.1, side is 100, soft is 2
        // and corner is 12. The insets leave 196 by 76 or 176 by 96, and the second, larger bar is
        // kept. The radius is capped at half the shorter side.
        const float corner = std::min(piece.cornerRadius * side, std::min(half.x, half.y)) + soft;
        for (const glm::vec2 inset : {glm::vec2(soft, corner), glm::vec2(corner, soft)}) {
            const Area inside{centre - half + inset, centre + half - inset};
            if (inside.Size() > best.Size())
                best = inside;
        }
    }
    return best;
}

// Stricter than OpaqueInside: here a rounded corner or soft edge rules a piece out, because even a
// few uncovered pixels would show that the items below were skipped.
bool CanvasPainter::CoversScreen(const CanvasDrawList::Item& item, glm::vec2 screenSize,
                                 SpriteLibrary& sprites) const {
    if (item.worldSpace)
        return false;
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (image == nullptr || Tinted(*image, item).w < 1.0f)
        return false;
    if (image->GetType() == Image::Type::Filled && image->FillAmount() < 1.0f)
        return false;
    const Box box = ImageBox(*image, item);
    const glm::vec2 centre(item.world * glm::vec4(box.centre, 0.0f, 1.0f));
    const glm::vec2 right(item.world * glm::vec4(box.half.x, 0.0f, 0.0f, 0.0f));
    const glm::vec2 up(item.world * glm::vec4(0.0f, box.half.y, 0.0f, 0.0f));
    // Only an upright rectangle is checked: its corners then bound it.
    if (right.y != 0.0f || up.x != 0.0f)
        return false;
    const glm::vec2 half = glm::abs(glm::vec2(right.x, up.y));
    // The screen runs from (0, 0) to screenSize, and the image may overhang it. On a 540 by 960
    // screen, a box from (-10, 0) to (550, 960) covers, while one starting at x = 1 does not.
    if (glm::any(glm::greaterThan(centre - half, glm::vec2(0.0f))) ||
        glm::any(glm::lessThan(centre + half, screenSize)))
        return false;
    // One piece filling the picture's box, square-cornered, hard-edged and opaque, hides what lies below.
    for (const ShapePrimitive& piece : ShapeOf(*image, sprites).pieces) {
        if (piece.form == QuadStyle::Form::Box && piece.centre == glm::vec2(0.0f) &&
            piece.size == glm::vec2(1.0f) && piece.angle == 0.0f && piece.cornerRadius == 0.0f &&
            piece.ringThickness == 0.0f && piece.softness == 0.0f && piece.color.w >= 1.0f)
            return true;
    }
    return false;
}

int CanvasPainter::PaintWorld(WorldShapePass& pass, SpriteLibrary& sprites) const {
    int painted = 0;
    // Walks the whole list, not from firstPainted, which concerns screen items only. A caller can
    // ask HidesWorld first to skip this pass.
    for (const CanvasDrawList::Item& item : drawList.Items()) {
        if (!item.worldSpace)
            continue;
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image == nullptr)
            continue;
        const Box box = ImageBox(*image, item);
        // Unlike the screen path, depth is kept, so the shape lies in the world as its canvas
        // does. The result counts the images handed to the pass.
        const glm::vec3 centre(item.world * glm::vec4(box.centre, 0.0f, 1.0f));
        const glm::vec3 right(item.world * glm::vec4(box.half.x, 0.0f, 0.0f, 0.0f));
        const glm::vec3 up(item.world * glm::vec4(0.0f, box.half.y, 0.0f, 0.0f));
        SpritePainter::Paint(pass, ShapeOf(*image, sprites), centre, right, up, Tinted(*image, item),
                             FillOf(*image));
        ++painted;
    }
    return painted;
}

void CanvasPainter::PaintScreen(ScreenBatch& batch, SpriteLibrary& sprites,
                                const GlRenderTargetCache& targets, int& images, int& texts) const {
    const std::vector<CanvasDrawList::Item>& items = drawList.Items();
    // Index order is draw order, so later items blend over earlier ones. Starting here drops what
    // the covering image hides.
    for (size_t i = firstPainted; i < items.size(); ++i) {
        const CanvasDrawList::Item& item = items[i];
        if (item.worldSpace)
            continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            const Box box = ImageBox(*image, item);
            const glm::vec2 centre(item.world * glm::vec4(box.centre, 0.0f, 1.0f));
            const glm::vec2 right(item.world * glm::vec4(box.half.x, 0.0f, 0.0f, 0.0f));
            const glm::vec2 up(item.world * glm::vec4(0.0f, box.half.y, 0.0f, 0.0f));
            if (const auto& sprite = image->GetSprite(); sprite && sprite->renderTexture) {
                // The image is counted even when its target doesn't exist yet and nothing is
                // drawn. The continue keeps the procedural shape from being painted instead.
                if (const GlRenderTarget* target = targets.Find(sprite->renderTexture.get()))
                    batch.DrawTexture(centre, right, up, target->Texture(), Tinted(*image, item));
                ++images;
                continue;
            }
            // The cover applies to this one image. It must be reset after the paint, or the next
            // texture, text or shape would be drawn with a cover meant for another item.
            batch.SetCovered(laterCover[i].min, laterCover[i].max);
            SpritePainter::Paint(batch, ShapeOf(*image, sprites), centre, right, up, Tinted(*image, item),
                                 FillOf(*image));
            batch.SetCovered(glm::vec2(0.0f), glm::vec2(0.0f));
            ++images;
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (text->GetText().empty())
                continue;
            const glm::vec2 pivot = AlignmentPivot(text->Alignment());
            // The same pivot picks the point in the rectangle and the point of the text's box
            // placed there. For a right, middle anchor, the text's right edge meets the
            // rectangle's right edge.
            const glm::vec2 anchor = item.rect.min + item.rect.size * pivot;
            // The length of the first column is the canvas's scale along x; text uses it for both
            // axes, so it isn't stretched.
            const float scale = glm::length(glm::vec3(item.world[0]));
            TextStyle style;
            style.size = text->FontSize() * scale;
            style.color = Tinted(*text, item);
            style.pivot = pivot;
            if (IsLight(style.color)) {
                // The offset grows with the text: at size 50 the shadow falls 3 pixels below. Its
                // alpha follows the text's, so both fade together.
                style.shadowOffset = {0.0f, -0.06f * style.size};
                style.shadowColor = {0.0f, 0.08f, 0.14f, 0.45f * style.color.w};
            }
            batch.DrawText(text->GetText(), glm::vec2(item.world * glm::vec4(anchor, 0.0f, 1.0f)), style);
            ++texts;
        }
    }
}

} // namespace Engine
