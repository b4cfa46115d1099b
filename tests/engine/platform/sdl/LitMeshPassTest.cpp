/*
 * Checks the matrix that LitMeshPass uses to carry normals from a model into the world. Normals
 * must stay perpendicular to their surface under turning, uneven scaling and mirroring, and a
 * model squashed flat must not yield infinities or NaN.
 */
#include "engine/platform/sdl/gles2/LitMeshPass.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

struct NormalCase {
    const char* name;
    glm::mat4 model;
    glm::vec3 normal;
    glm::vec3 expected;
};

TEST(LitMeshPassTest, NormalMatrixTurnsNormalsLikeTheInverseTranspose) {
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), 0.5f * 3.14159265f, glm::vec3(0.0f, 1.0f, 0.0f));
    // Normals scale by the inverse of each axis. Stretching x by 4 turns (1, 1, 0) into (0.25, 1,
    // 0) before normalizing, and a mirrored axis flips the sign.
    const NormalCase cases[] = {
        {"identity", glm::mat4(1.0f), {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {"moved",
         glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, -2.0f, 3.0f)),
         {1.0f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f}},
        {"quarter turn about y", turned, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        // Stretched along x, a 45 degree slope flattens, so its normal leans toward y.
        {"stretched", glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 1.0f, 1.0f)),
         glm::normalize(glm::vec3(1.0f, 1.0f, 0.0f)), glm::normalize(glm::vec3(0.25f, 1.0f, 0.0f))},
        {"mirrored in x",
         glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)),
         {1.0f, 0.0f, 0.0f},
         {-1.0f, 0.0f, 0.0f}},
        {"mirrored and shrunk",
         glm::scale(glm::mat4(1.0f), glm::vec3(0.5f, -0.5f, 0.5f)),
         {0.0f, 1.0f, 0.0f},
         {0.0f, -1.0f, 0.0f}},
    };
    for (const NormalCase& c : cases) {
        // Normalized because just the direction is compared; the matrix may change a normal's
        // length.
        const glm::vec3 turnedNormal = glm::normalize(Engine::LitMeshPass::NormalMatrix(c.model) * c.normal);
        EXPECT_NEAR(turnedNormal.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(turnedNormal.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(turnedNormal.z, c.expected.z, 1e-5f) << c.name;
    }
}

TEST(LitMeshPassTest, NormalMatrixOfAFlattenedMeshStaysFinite) {
    // A zero scale makes the determinant zero, so a plain inverse would divide by zero.
    const glm::mat3 normals =
        Engine::LitMeshPass::NormalMatrix(glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.0f, 1.0f)));
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(std::isfinite(normals[column][row])) << column << ", " << row;
    // Flattened onto the ground, what faced up still faces up.
    const glm::vec3 up = normals * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(up.y, 0.0f);
}

} // namespace
