/*
 * Checks the colours a gradient component writes into the mesh of an image. Ramp sets up the image
 * and reads the result back from the mesh vertices, so the tests see what would be drawn and not
 * just the component's fields. Tests that change those fields switch the component off and on
 * again before reading, so that the mesh is built with the new values.
 */
#include "src/ui/gradient.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Color32;
using ZeltorKorvo::Gradient;
using ZeltorKorvo::GradientType;

// A 100x200 image with a gradient, under a canvas.
struct Ramp {
    // The harness is a member, so it is in place before the constructor body creates the first
    // object.
    engine::testing::Harness h;
    engine::ui::Image* image = nullptr;
    Gradient* gradient = nullptr;

    Ramp() {
        auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Ramp", canvas->transform());
        engine::ui::RectTransform::Cast(go->transform())->SetSizeDelta(engine::Vector2(100.0f, 200.0f));
        image = go->AddComponent<engine::ui::Image>();
        gradient = go->AddComponent<Gradient>();
    }
    // The colour of the mesh vertices at the given edge.
    Color32 At(bool vertical, bool high) {
        const auto& vertices = image->mesh().vertices();
        // The start value lies beyond any coordinate used here, so the first vertex always
        // replaces it. The comparison is strict, so among vertices on the same edge the first one
        // met gives the colour.
        float best = high ? -1e9f : 1e9f;
        Color32 colour;
        for (const auto& v : vertices) {
            const float along = vertical ? v.position.y : v.position.x;
            if (high ? along > best : along < best) {
                best = along;
                colour = v.color;
            }
        }
        return colour;
    }
};

TEST(Gradient, DefaultVerticalRampIsWhiteAtTheTopAndBlackAtTheBottom) {
    Ramp r;
    EXPECT_EQ(r.At(true, true), Color32(255, 255, 255, 255));
    EXPECT_EQ(r.At(true, false), Color32(0, 0, 0, 255));
}

TEST(Gradient, HorizontalRampRunsFromEndAtTheLeftToStartAtTheRight) {
    Ramp r;
    r.gradient->gradientType = GradientType::Horizontal;
    r.gradient->StartColor = Color32(200, 0, 0, 255);
    r.gradient->EndColor = Color32(0, 0, 100, 255);
    r.gradient->SetEnabled(false);
    r.gradient->SetEnabled(true);
    // The high end of x is the right edge, which takes the start colour, just as the top does in a
    // vertical ramp.
    EXPECT_EQ(r.At(false, true), Color32(200, 0, 0, 255));
    EXPECT_EQ(r.At(false, false), Color32(0, 0, 100, 255));
}

TEST(Gradient, OffsetKeepsTheFarEdgeShortOfTheStartColour) {
    Ramp r;
    // The top becomes 255 * 0.5 = 127.5, stored as 127 in each colour channel. The bottom stays
    // exactly at the end colour, so the offset does not carry the ramp beyond it.
    r.gradient->Offset = 0.5f;
    r.gradient->SetEnabled(false);
    r.gradient->SetEnabled(true);
    // t at the top is 1 - 0.5: half way from black to white, truncated.
    EXPECT_EQ(r.At(true, true), Color32(127, 127, 127, 255));
    EXPECT_EQ(r.At(true, false), Color32(0, 0, 0, 255));
}

TEST(Gradient, SwitchedOffTheImageKeepsItsOwnColour) {
    Ramp r;
    // Green occurs in neither end of the default ramp, so any colour left over from the gradient
    // would show at one of the edges.
    r.image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    r.gradient->SetEnabled(false);
    EXPECT_EQ(r.At(true, true), Color32(0, 255, 0, 255));
    EXPECT_EQ(r.At(true, false), Color32(0, 255, 0, 255));
}

}  // namespace
