#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/assignment_records.h"
#include "src/ui/i_spark_card.h"

class EventManager;
namespace engine::media {
class Texture2D;
}
namespace engine::media {
class Sprite;
}
namespace ZeltorKorvo {
class AudioManager;
class PopupManager;
namespace Panels {
class CoCreationService;
}
namespace UI {
struct UIDatabase;
}
namespace Web {
class WebAPI;
class WebService;
}  // namespace Web
}  // namespace ZeltorKorvo

namespace ZeltorKorvo {

// A student's card of one spark assignment (a task to make a game of one type): title,
// assigner, message, due date, the game type's cover and the assigner's picture, and the
// actions. Making the game works on the assignment; playing, assigning, reviewing and
// deleting work on the resource the student made for it, and are offered only once there
// is one.
class AssingSparkCard : public engine::Component, public ISparkCard {
public:
    // --- Set by the card template ---
    engine::Ref<engine::ui::Text> title, user, fromAssignerText, content, dueDateText;
    engine::Ref<engine::ui::Image> coverImage, avatarImage;
    engine::Ref<engine::GameObject> spinner, playImage;
    engine::Ref<engine::ui::Button> createSparkButton, playButton, assignButton, reviewButton, deleteButton;

    // --- Set by the card template's builder (empty without the hub) ---
    Web::WebService* webService = nullptr;
    // The service's address and whether the app is offline.
    Web::WebAPI* webAPI = nullptr;
    EventManager* eventManager = nullptr;
    AudioManager* audioManager = nullptr;
    // Told which spark assignment the game made from this card completes.
    Panels::CoCreationService* coCreation = nullptr;
    // The scene's windows: the create-game window, the assignment wizard, the game picker.
    UI::UIDatabase* uiDatabase = nullptr;

    // --- Run-time state ---
    Models::AssigmentResult resource;
    bool isImageLoaded = false;
    SearchFilter* filter = nullptr;
    Web::ResourceService* resourceService = nullptr;
    PopupManager* popupManager = nullptr;
    std::shared_ptr<const engine::media::Texture2D> coverTexture, avatarTexture;
    std::function<void(int)> reviewOpener;

    void Awake() override;

    // --- ISparkCard ---
    void SetCardData(const Models::AssigmentResult& assignment) override { resource = assignment; }
    void SetResourceCard(Web::ResourceService* service) override { resourceService = service; }
    void SetSearchFilter(SearchFilter* searchFilter) override;
    void SetReviewOpener(std::function<void(int)> opener) override { reviewOpener = std::move(opener); }
    bool IsImageLoaded() override { return isImageLoaded; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    void DisposeTexture() override;
    void ReloadTexture() override;

    void Initialize();
    // The resource the student made for this assignment; 0 while there is none.
    int StudentResourceId() const;

    // --- The template's buttons ---
    void OnCreateSpark();
    void OnPlay();
    void OnAssign();
    void OnReviewButtonSelected();
    void OnDelete();

private:
    enum class Target { Cover, Avatar };
    void TakePopupManager();
    std::string BaseUrl() const;
    bool Offline() const;
    void LoadCoverImage(const std::string& url);
    void LoadAvatarImage(const std::string& url);
    engine::Routine LoadPicture(std::string url, Target target);
    void Notify(const std::string& key);
};

}  // namespace ZeltorKorvo
