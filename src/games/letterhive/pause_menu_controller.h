#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Letterhive {

// The card that opens on every new word with the word written out and its picture, so
// that a child who reads can play without sound; its resume button closes it and runs
// OnResumeCallback.
class PauseMenuController : public engine::Component {
public:
    std::function<void()> OnResumeCallback;
    // The card's panel, which slides in from above.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> imagePanel;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> word;

    // With a sprite: shows it in the picture panel; without: hides the panel.
    void SetImage(std::shared_ptr<engine::media::Sprite> sprite);
    // The word to spell, written as its letter bees carry it.
    void SetWord(const std::string& text);
    // Activates the card and slides the panel in from y = 810 after 0.03 s, in 1 s.
    void Show();
    void OnResume();
};

}  // namespace ZeltorKorvo::Letterhive
