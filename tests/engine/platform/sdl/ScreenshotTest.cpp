#include "engine/platform/sdl/gles2/Screenshot.h"

#include <gtest/gtest.h>

namespace {

// One byte per row in the first channel tells the rows apart.
std::vector<uint8_t> Rows(glm::ivec2 size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size.x * size.y * 4), 0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            rgba[static_cast<size_t>((y * size.x + x) * 4)] = static_cast<uint8_t>(y);
    return rgba;
}

TEST(Screenshot, FlipRowsReversesRowOrderForAnyHeight) {
    for (glm::ivec2 size : {glm::ivec2(3, 1), glm::ivec2(3, 2), glm::ivec2(2, 5), glm::ivec2(1, 8)}) {
        auto rgba = Rows(size);
        Engine::Screenshot::FlipRows(rgba, size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                EXPECT_EQ(rgba[static_cast<size_t>((y * size.x + x) * 4)], size.y - 1 - y);
    }
}

} // namespace
