#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_source.h"
#include "src/data/resource.h"

namespace ZeltorKorvo::Peekaroo {

// Switches between the start, game and end panels, holds the played resource and plays
// its sound. Turns the screen to landscape when it wakes.
class UIController : public engine::Component {
public:
    Models::Resource resourceInfo;
    engine::Ref<engine::media::AudioSource> serverSoundAudioSource;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> GamePanel;
    engine::Ref<engine::GameObject> EndPanel;

    void Awake() override;

    // Hides the three panels, then shows `panel`.
    void ShowPanel(const engine::Ref<engine::GameObject>& panel);
    void ShowGame() { ShowPanel(GamePanel); }
    void ShowEnd() { ShowPanel(EndPanel); }
    void HideAllPanels();

    // The first resource only: keeps it and plays its sound.
    void SetResource(const Models::Resource& resource);
    // Plays the clip the media cache holds for `url`; an uncached address plays nothing.
    void PlaySoundFromURL(const std::string& url);
    bool hasResource() const { return hasResource_; }

private:
    bool hasResource_ = false;
};

}  // namespace ZeltorKorvo::Peekaroo
