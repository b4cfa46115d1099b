#include "content/templates/CountdownRingColour.h"

#include "engine/ui/Image.h"

namespace Velora::Tidewatch::Content {

void CountdownRingColour::LateUpdate() {
    Engine::Image* image = fill.Get();
    if (image == nullptr)
        return;
    image->SetColor(gradient.Evaluate(image->FillAmount()));
}

} // namespace Velora::Tidewatch::Content
