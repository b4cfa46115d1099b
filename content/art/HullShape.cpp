#include "content/art/HullShape.h"

#include <algorithm>
#include <array>

namespace Velora::Tidewatch::Content {

namespace {

// The chine, where the topsides meet the bottom, sits on the waterline and a little inboard.
constexpr float CHINE_Y = 0.0f;
constexpr float CHINE_INSET = 0.8f;

// The starboard corners of a section from the deck edge down to the keel.
std::array<glm::vec3, 4> Section(const HullShape::Station& s) {
    const float stripeY = s.deck - HullShape::STRIPE_DEPTH;
    return {glm::vec3(s.halfWidth, s.deck, s.z), glm::vec3(s.halfWidth, stripeY, s.z),
            glm::vec3(s.halfWidth * CHINE_INSET, CHINE_Y, s.z),
            glm::vec3(0.0f, std::min(s.keel, CHINE_Y), s.z)};
}

glm::vec3 Mirror(const glm::vec3& p) {
    return {-p.x, p.y, p.z};
}

// One length of a rail between two stations on one side; it narrows to nothing at a pointed bow.
void AddRail(FlatMeshBuilder& builder, const HullShape::Station& a, const HullShape::Station& b, float side,
             const Engine::Color& color) {
    // Sunk a little into the deck so no seam shows where the deck bends between stations.
    constexpr float SINK = 0.005f;
    auto corner = [side](const HullShape::Station& s, float inset, float lift) {
        return glm::vec3(side * std::max(s.halfWidth - inset, 0.0f), s.deck - SINK + lift, s.z);
    };
    const float w = HullShape::RAIL_WIDTH;
    const float h = HullShape::RAIL_HEIGHT + SINK;
    const std::array<glm::vec3, 4> bottom{corner(a, 0.0f, 0.0f), corner(b, 0.0f, 0.0f), corner(b, w, 0.0f),
                                          corner(a, w, 0.0f)};
    const std::array<glm::vec3, 4> top{corner(a, 0.0f, h), corner(b, 0.0f, h), corner(b, w, h),
                                       corner(a, w, h)};
    builder.AddHexahedron(bottom, top, color);
}

} // namespace

void HullShape::Add(FlatMeshBuilder& builder, std::span<const Station> stations, const Colours& colours) {
    if (stations.size() < 2)
        return;
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const auto a = Section(stations[i]);
        const auto b = Section(stations[i + 1]);
        const Engine::Color& stripe = i % 2 == 0 ? colours.stripe : colours.stripeAlternate;
        for (const float side : {1.0f, -1.0f}) {
            auto at = [side](const std::array<glm::vec3, 4>& s, size_t k) {
                return side > 0.0f ? s[k] : Mirror(s[k]);
            };
            const glm::vec3 outward(side, 0.0f, 0.0f);
            builder.AddQuadFacing(outward, at(a, 0), at(b, 0), at(b, 1), at(a, 1), stripe);
            builder.AddQuadFacing(outward, at(a, 1), at(b, 1), at(b, 2), at(a, 2), colours.topside);
            builder.AddQuadFacing(glm::vec3(side, -1.0f, 0.0f), at(a, 2), at(b, 2), at(b, 3), at(a, 3),
                                  colours.bottom);
        }
        builder.AddQuadFacing(glm::vec3(0.0f, 1.0f, 0.0f), a[0], b[0], Mirror(b[0]), Mirror(a[0]),
                              colours.deck);
        AddRail(builder, stations[i], stations[i + 1], 1.0f, stripe);
        AddRail(builder, stations[i], stations[i + 1], -1.0f, stripe);
    }
    const auto stern = Section(stations.front());
    const glm::vec3 aft(0.0f, 0.0f, -1.0f);
    builder.AddQuadFacing(aft, stern[0], Mirror(stern[0]), Mirror(stern[1]), stern[1], colours.stripe);
    builder.AddQuadFacing(aft, stern[1], Mirror(stern[1]), Mirror(stern[2]), stern[2], colours.topside);
    builder.AddTriangleFacing(aft, stern[2], Mirror(stern[2]), stern[3], colours.bottom);
    // A bow of zero width closes by itself; its cap's triangles then have no area and are dropped.
    const auto bow = Section(stations.back());
    const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    builder.AddQuadFacing(ahead, bow[0], Mirror(bow[0]), Mirror(bow[1]), bow[1], colours.stripe);
    builder.AddQuadFacing(ahead, bow[1], Mirror(bow[1]), Mirror(bow[2]), bow[2], colours.topside);
    builder.AddTriangleFacing(ahead, bow[2], Mirror(bow[2]), bow[3], colours.bottom);
}

} // namespace Velora::Tidewatch::Content
