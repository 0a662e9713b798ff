/*
 * Checks that a remembered bounding box is reused only while it still describes its object. The
 * first test drives the store directly, looking up a box by a pose number and a set of floats. The
 * second goes through sprites and texts, asking for bounds before and after each change, so a
 * stale box would show up as an old centre or size.
 */
#include "engine/render/kept_bounds.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/media/texture2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using engine::testing::Harness;

TEST(KeptBounds, AKeptBoxHoldsOnlyForItsPoseAndItsNumbers) {
    render::KeptBounds<2> kept;
    // Zeros are looked up on purpose: an empty store must not mistake its starting values for a
    // kept box.
    EXPECT_EQ(kept.Find(0, {0.0f, 0.0f}), nullptr) << "nothing kept yet";
    kept.Keep(7, {1.0f, 2.0f}, Bounds({1, 2, 3}, {1, 1, 1}));
    // Stops the test on null, because the next line dereferences the result.
    ASSERT_NE(kept.Find(7, {1.0f, 2.0f}), nullptr);
    EXPECT_EQ(kept.Find(7, {1.0f, 2.0f})->center, Vector3(1, 2, 3));
    EXPECT_EQ(kept.Find(8, {1.0f, 2.0f}), nullptr);
    EXPECT_EQ(kept.Find(7, {1.0f, 2.5f}), nullptr);
}

// Sprites and texts keep their box between frames; what changes their place or size in the
// world changes it.
TEST(KeptBounds, SpriteAndTextBoxesFollowTheirPoseAndTheirSize) {
    Harness h;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Picture", parent->transform());
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = media::Sprite::FromTexture(media::Texture2D::Create(100, 50));
    const Vector3 half = sprite->bounds().extents;
    // Extents are half sizes: 100 by 50 pixels make a box of 1 by 0.5 units, hence 0.5 and 0.25.
    // The 200-pixel picture below gives 1.0.
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.y, 0.25f, 1e-5f);
    parent->transform()->SetPosition({3, 0, 0});
    EXPECT_NEAR(sprite->bounds().center.x, 3.0f, 1e-5f) << "the parent moved";
    sprite->sprite = media::Sprite::FromTexture(media::Texture2D::Create(200, 50));
    EXPECT_NEAR(sprite->bounds().extents.x, 1.0f, 1e-5f) << "a wider picture";

    auto* text = GameObject::Create("Label", parent->transform())->AddComponent<TextMesh>();
    text->text = "Hi";
    const float narrow = text->bounds().extents.x;
    EXPECT_GT(narrow, 0.0f);
    EXPECT_NEAR(text->bounds().center.x, 3.0f, 1e-5f);
    text->text = "Hello there";
    EXPECT_GT(text->bounds().extents.x, narrow) << "a longer text";
    text->transform()->SetLocalScale({2, 2, 2});
    EXPECT_GT(text->bounds().extents.x, 2.0f * narrow) << "a larger scale";
}

}  // namespace
}  // namespace engine
