/*
 * Turns a picture's pieces into styled quads, on the screen or in the world. Both Paint overloads
 * run one template, which splits the box into unit axes and half lengths, places each piece, and
 * passes it to a callback that adds it to the batch or the pass. Pieces go out in list order,
 * which is the painting order. World boxes take one pixel scale, measured at the box's centre, for
 * all their pieces.
 */
#include "engine/platform/sdl/gles2/SpritePainter.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Places every piece in the box and hands it to draw with its style; pixelsPerUnit turns the box's units
// into pixels for soft edges.
template <class Vec, class Draw>
void PaintPieces(const SpriteShape& shape, Vec centre, Vec halfRight, Vec halfUp, Color tint,
                 const FillMask& fill, float pixelsPerUnit, Draw&& draw) {
    const float width = glm::length(halfRight);
    const float height = glm::length(halfUp);
    // The negated comparisons also reject NaN lengths, and they keep the divisions below from
    // dividing by zero.
    if (!(width > 0.0f) || !(height > 0.0f) || tint.w <= 0.0f)
        return;
    const Vec right = halfRight / width;
    const Vec up = halfUp / height;
    // Both lengths are halves, so half lengths of 100 and 25 give a side of 50.
    const float side = 2.0f * std::min(width, height);
    for (const ShapePrimitive& piece : shape.pieces) {
        const float turn = glm::radians(piece.angle);
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        // Turning the unit axes before scaling keeps the piece a rectangle when the box is not
        // square; turning halfRight and halfUp themselves would shear it.
        const Vec pieceRight = (right * c + up * s) * (piece.size.x * width);
        const Vec pieceUp = (up * c - right * s) * (piece.size.y * height);
        const Vec pieceCentre =
            centre + halfRight * (2.0f * piece.centre.x) + halfUp * (2.0f * piece.centre.y);
        QuadStyle style;
        style.color = tint * piece.color;
        style.form = piece.form;
        style.formParameter = piece.formParameter;
        style.cornerRadius = piece.cornerRadius * side;
        style.ringThickness = piece.ringThickness * side;
        // A crisp piece still gets a one-pixel fade; a softness of 0.5 on a side of 40 pixels
        // fades over 20.
        style.feather = std::max(piece.softness * side * pixelsPerUnit, 1.0f);
        if (piece.takesFill)
            fill.ApplyTo(style);
        draw(pieceCentre, pieceRight, pieceUp, style);
    }
}

} // namespace

void SpritePainter::Paint(ScreenBatch& batch, const SpriteShape& shape, glm::vec2 centre, glm::vec2 halfRight,
                          glm::vec2 halfUp, Color tint, const FillMask& fill) {
    PaintPieces(shape, centre, halfRight, halfUp, tint, fill, 1.0f,
                [&](glm::vec2 c, glm::vec2 r, glm::vec2 u, const QuadStyle& style) {
                    batch.DrawQuad(c, r, u, style);
                });
}

void SpritePainter::Paint(WorldShapePass& pass, const SpriteShape& shape, glm::vec3 centre,
                          glm::vec3 halfRight, glm::vec3 halfUp, Color tint, const FillMask& fill) {
    PaintPieces(
        shape, centre, halfRight, halfUp, tint, fill, pass.PixelsPerUnit(centre),
        [&](glm::vec3 c, glm::vec3 r, glm::vec3 u, const QuadStyle& style) { pass.AddQuad(c, r, u, style); });
}

} // namespace Engine
