#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Sizes an element asks of a layout: a negative value means no preference.
class LayoutElement : public Component {
public:
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }

private:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

} // namespace Engine
