#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    // Erasing keeps the creation order, which breaks ties in the draw order.
    std::vector<Renderer*>& renderers = Registry();
    renderers.erase(std::find(renderers.begin(), renderers.end(), this));
}

std::span<Renderer* const> Renderer::AllRenderers() {
    return Registry();
}

} // namespace Engine
