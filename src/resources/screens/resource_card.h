#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "src/data/screen_resource.h"
#include "src/resources/i_resource_card.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/resources/screens/scroll_object_data.h"
#include "src/ui/pooled_scroll_rect_element.h"

namespace engine {
class GameObject;
}
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ZeltorKorvoGames::UI::Widgets {
class GamesIconsAsset;
}

namespace ZeltorKorvoGames::UI::Screens {

// A card of the screen UI's resource list: title, creator, picture (or the game's icon
// for a spark task), a ribbon with the due date for assignments, a tap that opens the
// resource and a play control that starts its game.
class ResourceCard : public ZeltorKorvo::UI::PooledScrollRectElement<ScrollObjectData>, public ZeltorKorvo::IResourceCard {
public:
    explicit ResourceCard(ResourceScreenServices services) : services_(std::move(services)) {}
    const ResourceScreenServices& services() const { return services_; }

    // Between the play control and the game's start.
    static constexpr float kPlayDelaySeconds = 1.0f;
    // The spinner stays over a downloaded picture while it fades in.
    static constexpr float kSpinnerHideSeconds = 0.3f;

    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Image> spinner;
    engine::Ref<engine::ui::Image> ribbon;
    engine::Color assignmentColor{0.55f, 0.25f, 0.75f, 1.0f};
    // Deep enough that the white due date on it reads at better than 4.5:1.
    engine::Color sparkColor{0.7f, 0.3f, 0.0f, 1.0f};
    engine::Ref<engine::ui::Text> resourceTitle;
    engine::Ref<engine::GameObject> plusButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::ui::Text> creatorName;
    // The game icon set: a spark assignment shows its game's icon.
    std::shared_ptr<const Widgets::GamesIconsAsset> icons;

    std::function<void(const Core::Resource&, std::shared_ptr<engine::media::Sprite>)> onSelected;
    std::function<void()> onBeforePlay;
    Core::Resource resource;

    void Setup(int placement, const std::vector<ScrollObjectData>& allData) override;
    void OnReset() override;
    void OnEnable() override;
    void SetResource(const Core::Resource& shown);
    void OnClick();
    // Starts the resource's game; on a spark task it does what a tap does.
    void PlayGame();
    void HideSpinner();

    bool IsImageLoaded() override { return true; }
    engine::GameObject* GetGameObject() override;
    void DisposeTexture() override {}
    void ReloadTexture() override {}

private:
    void LoadImage(const std::string& url);
    // A picture asked for while the card is hidden loads when it is shown.
    std::string pendingImage_;
    void ShowSprite(std::shared_ptr<engine::media::Sprite> sprite);
    void StartGame();

    // The resource the play control was pressed for; the card may show another by the
    // time the game starts.
    Core::Resource playResource_;
    // Counts the pictures asked for, so a late download for an earlier resource is dropped.
    int imageRequest_ = 0;

    ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
