/*
 * Evaluates colour and alpha from two separate key lists, each with its own times, and joins the
 * results. SetKeys clamps and sorts the keys once, so that Evaluate can use a binary search on
 * them.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Value of a sorted key list at t; value(key) and time(key) read a key.
template <class Key, class Value, class GetValue>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, GetValue value) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().time)
        return value(keys.front());
    if (t >= keys.back().time)
        return value(keys.back());
    // The returns above leave a key on each side of t, and b.time is greater than a.time, so the
    // division below is never by zero.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // A fixed key covers the stretch that ends at its own time: with keys at 0 and 0.5, t = 0.2
    // gives the one at 0.5.
    if (mode == Gradient::Mode::Fixed)
        return t == a.time ? value(a) : value(b);
    const float s = (t - a.time) / (b.time - a.time);
    return value(a) + (value(b) - value(a)) * s;
}

template <class Key> std::vector<Key> Sorted(std::span<const Key> source) {
    std::vector<Key> keys(source.begin(), source.end());
    for (Key& k : keys)
        k.time = Math::Clamp01(k.time);
    // Stable, so keys sharing a time keep the order they were given in, which decides the side of
    // a hard edge each colour is on.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

} // namespace

Gradient::Gradient(const Color& start, const Color& end)
    : colorKeys{{start, 0.0f}, {end, 1.0f}}, alphaKeys{{start.w, 0.0f}, {end.w, 1.0f}} {}

void Gradient::SetKeys(std::span<const ColorKey> colors, std::span<const AlphaKey> alphas) {
    colorKeys = Sorted(colors);
    alphaKeys = Sorted(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = std::isnan(t) ? 0.0f : Math::Clamp01(t);
    // The w of a colour key is not used. Without keys the colour is white and the alpha 1.
    const glm::vec3 rgb =
        Sample(colorKeys, t, mode, glm::vec3(1.0f), [](const ColorKey& k) { return glm::vec3(k.color); });
    const float a = Sample(alphaKeys, t, mode, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return Color(rgb, a);
}

} // namespace Engine
