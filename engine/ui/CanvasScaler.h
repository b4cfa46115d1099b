#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

/// Scales a root screen-space canvas with the screen: content is authored at the reference resolution,
/// and the scale matches the screen's width, its height, or a blend of the two. The blend is taken on a
/// logarithmic scale, so that doubling one side and halving the other cancel out at a match of 0.5.
class CanvasScaler : public Component {
public:
    /// How the scale follows the screen: a blend of width and height, or the reference resolution kept
    /// whole inside the screen (Expand: the smaller of the two ratios), or covering it (Shrink: the larger).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value);
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value);
    /// 0 matches the width, 1 the height; values outside are clamped.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);

    /// Screen pixels per canvas unit on a screen of this size. A screen or reference resolution without
    /// area gives 1, so a minimised window never divides by zero.
    float ScaleFactorFor(glm::vec2 screenSize) const;
    /// The scale factor on the platform's screen.
    float ScaleFactor() const;

private:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
};

} // namespace Engine
