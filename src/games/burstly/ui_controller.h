#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/games/burstly/ui_element.h"
#include "src/games/shell/game_services.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/storage/assets_data.h"

namespace ZeltorKorvo::Burstly {

// The balloon game's screens: the intro with the resource's title, description, question
// count and picture; the play screen with its description panel and question counter.
class UIController : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> quantity;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> score;
    engine::Ref<engine::media::AudioSource> serverSoundAudioSource;
    engine::Ref<UIElement> introUI;
    engine::Ref<UIElement> gameUI;
    engine::Ref<engine::GameObject> descriptionPanel;
    engine::Ref<InspectableImage> inspectableImage;

    // Fetches the resource's instruction picture and sound; the completion may run on a
    // later frame. Empty: the intro goes without them.
    std::function<void(const Models::Resource&, std::function<void(const Web::AssetsData&)>)>
        downloadResourceInstructionsAssets;
    // The app's services (the sound switches, the player, the deep links, the scene's
    // popups), set by the scene builder.
    Games::GameServices services;

    // Fills the intro from the resource; onComplete runs once its picture and sound are in.
    void InitUI(const Models::Resource& resource, std::function<void()> onComplete);
    void ShowDescription();
    void HideInstructions();
    // Plays the clip on serverSoundAudioSource while the instruction switch is on.
    void PlaySound(std::shared_ptr<engine::media::AudioClip> clip);
    // The same with the clip of an address already in the sound cache.
    void PlaySoundFromURL(const std::string& url);
    // Hides the play screen; a guest is told what signing in would keep.
    void EndGame(const std::string& finalScore);
    void ShowPopupGuest();
    void ShareResource();

    const std::shared_ptr<engine::media::AudioClip>& resourceSound() const { return resourceSound_; }

private:
    std::shared_ptr<engine::media::AudioClip> resourceSound_;
    Models::Resource resourceInfo_;
};

}  // namespace ZeltorKorvo::Burstly
