/*
 * Checks transform arithmetic and parent links on objects made in a headless world. The placement
 * tests set values on one side, world or local, and read the other; the parenting tests also look
 * at the links from both ends. Vectors are compared with a small tolerance.
 */
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPlacementThroughParents) {
    TestSupport::HeadlessWorld t;
    auto& parent = t.Create("Parent");
    auto& child = t.Create("Child", &parent);
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetRotation(Engine::Math::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // The local offset (0,0,1) is scaled by 2 to (0,0,2), turned 90 degrees about Y to (2,0,0),
    // then moved by (1,0,0).
    ExpectNear(child.GetTransform().Position(), {3, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
    child.GetTransform().SetPosition({1, 0, 4});
    // Backwards: (1,0,4) less the parent's position is (0,0,4), turned back to (-4,0,0) and
    // halved.
    ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    TestSupport::HeadlessWorld t;
    auto& parent = t.Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld);
        auto& object = t.Create("Object");
        object.GetTransform().SetPosition({1, 2, 3});
        object.GetTransform().SetParent(&parent.GetTransform(), keepWorld);
        // Without keepWorld the local (1,2,3) is kept, and the parent at x = 5 shifts it to 6.
        ExpectNear(object.GetTransform().Position(), keepWorld ? glm::vec3(1, 2, 3) : glm::vec3(6, 2, 3));
        EXPECT_EQ(object.GetTransform().Parent(), &parent.GetTransform());
        object.GetTransform().SetParent(nullptr, true);
        EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    }
}

TEST(TransformTest, LookAtTurnsForwardTowardTheTarget) {
    TestSupport::HeadlessWorld t;
    auto& object = t.Create("Eye");
    object.GetTransform().SetPosition({0, 0, 0});
    object.GetTransform().LookAt(glm::vec3(-3, 0, 0));
    ExpectNear(object.GetTransform().Forward(), {-1, 0, 0});
    ExpectNear(object.GetTransform().Up(), {0, 1, 0});
}

TEST(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    TestSupport::HeadlessWorld t;
    auto& a = t.Create("A");
    auto& b = t.Create("B", &a);
    // B already hangs under A, so the call must leave both links as they were.
    a.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
}

} // namespace
