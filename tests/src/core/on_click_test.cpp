/*
 * Clicks a UI image that carries an OnClick component and checks when its event is raised and how
 * that relates to the object's sound. Each test builds its own scene, adds a listener to
 * onClickEvent, steps a frame and then drives the pointer through the scene's UI driver.
 */
#include "src/core/on_click.h"

#include <gtest/gtest.h>

#include "engine/math/rect.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using engine::Rect;
using ZeltorKorvo::UI::OnClick;

TEST(OnClick, RaisesItsEventThenPlaysTheObjectsSound) {
    // Without an audio source the click must still raise the event.
    for (bool withSound : {false, true}) {
        SCOPED_TRACE(withSound);
        engine::ui::test::UiScene s;
        auto* image = s.AddImage("Day", Rect(100.0f, 100.0f, 100.0f, 100.0f));
        image->gameObject()->AddComponent<engine::ui::Button>();
        engine::media::AudioSource* source = nullptr;
        if (withSound) {
            source = image->gameObject()->AddComponent<engine::media::AudioSource>();
            source->SetClip(engine::media::AudioClip::Create("click", 44100, 1, 44100));
        }
        auto* relay = image->gameObject()->AddComponent<OnClick>();
        int raised = 0;
        // Starts true so that the later check holds only if the listener ran and found the sound
        // not yet playing.
        bool playingWhenRaised = true;
        relay->onClickEvent.AddListener([&] {
            ++raised;
            playingWhenRaised = source != nullptr && source->isPlaying();
        });
        s.harness.StepFrame();
        ASSERT_TRUE(s.ui.Click("Canvas/Day"));
        EXPECT_EQ(raised, 1);
        // The event comes first, the sound after it.
        EXPECT_FALSE(playingWhenRaised);
        if (source != nullptr) {
            EXPECT_TRUE(source->isPlaying());
        }
    }
}

TEST(OnClick, APressThatEndsElsewhereIsNoClick) {
    engine::ui::test::UiScene s;
    auto* image = s.AddImage("Day", Rect(100.0f, 100.0f, 100.0f, 100.0f));
    auto* relay = image->gameObject()->AddComponent<OnClick>();
    int raised = 0;
    relay->onClickEvent.AddListener([&raised] { ++raised; });
    s.harness.StepFrame();
    s.ui.PointerDown(s.ui.CenterOf(image->gameObject()));
    // The press lands on the image but the release falls well outside its 100 by 100 rectangle, so
    // the press alone must not raise the event.
    s.ui.PointerUp(engine::Vector2(400.0f, 800.0f));
    EXPECT_EQ(raised, 0);
}

}  // namespace
