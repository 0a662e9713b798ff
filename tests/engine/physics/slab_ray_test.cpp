#include "engine/physics/slab_ray.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::physics {
namespace {

// A box of half size 1 x 2 (x 3) around the origin.
TEST(SlabRay, EntersThroughTheNearFaceOrMisses) {
    struct Case {
        std::vector<float> origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        int axis;
        float sign;
    };
    const std::vector<Case> cases = {
        {{-5, 0}, {1, 0}, 100, true, 4, 0, -1},          // from the left, through x = -1
        {{0, 7}, {0, -1}, 100, true, 5, 1, 1},           // from above, through y = +2
        {{-5, 0}, {1, 0}, 3.5f, false, 0, -1, 0},        // stops short
        {{-5, 5}, {1, 0}, 100, false, 0, -1, 0},         // passes above
        {{-5, 0}, {-1, 0}, 100, false, 0, -1, 0},        // points away
        {{0, 0}, {1, 0}, 100, true, 0, -1, 0},           // starts inside: no entry face
        {{-3, -5}, {1, 1}, 100, true, 3, 1, -1},         // diagonal: y = -2 is reached last
        {{0, 0, -9}, {0, 0, 1}, 100, true, 6, 2, -1},    // 3D: through z = -3
        {{2, 0, -9}, {0, 0, 1}, 100, false, 0, -1, 0},   // 3D: parallel, outside in x
    };
    const std::vector<float> half2 = {1, 2};
    const std::vector<float> half3 = {1, 2, 3};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto entry = SlabRay(c.origin, c.direction, c.origin.size() == 2 ? half2 : half3, c.maxDistance);
        ASSERT_EQ(entry.has_value(), c.hits) << "case " << i;
        if (!entry) continue;
        EXPECT_FLOAT_EQ(entry->distance, c.distance) << "case " << i;
        EXPECT_EQ(entry->axis, c.axis) << "case " << i;
        EXPECT_EQ(entry->sign, c.sign) << "case " << i;
    }
}

}  // namespace
}  // namespace engine::physics
