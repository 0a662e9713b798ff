#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/resources/i_resource_card.h"

class EventManager;
namespace Storage {
class LocalStorage;
}
namespace engine::media {
class Texture2D;
}
namespace engine::media {
class Sprite;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
class WindowManager;
}  // namespace ZeltorKorvo::UI
namespace ZeltorKorvo::Web {
class DeepLinkManager;
class WebAPI;
class WebService;
class ResourceService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo {

class AudioManager;
class Persistence;
class PopupManager;
class User;
struct ResourceWindowServices;
struct SearchFilter;

// One card of the home window's resource list: cover, creator, counts, the assignment
// details, and the actions the user's role, the list's tab, the resource's publication
// status and its local copy allow. The list calls SetCardData, SetResourceCard and
// SetSearchFilter in this order right after making the card; the last one fills it.
// Its services are the list's (SetServices), handed over before SetSearchFilter.
class ResourceCard : public engine::Component, public IResourceCard {
public:
    // --- Set by the card template ---
    engine::Ref<engine::ui::Text> views, reflections, hiFives;
    engine::Ref<engine::ui::Text> title, user, content;
    engine::Ref<engine::ui::Image> coverImage, avatarImage, hiFiveImage;
    engine::Ref<engine::ui::Button> assignButton;
    // Shown, not clickable, while the resource is assigned.
    engine::Ref<engine::ui::Button> assignToDoButton;
    // Always hidden by the card.
    engine::Ref<engine::ui::Button> assignCompleteButton;
    engine::Ref<engine::ui::Button> hiFiveButton, playButton, editResourceButton, shareButton, uploadButton,
        downloadButton, deleteButton;
    std::shared_ptr<engine::media::Sprite> highFiveTrue, highFiveFalse;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::GameObject> playImage;
    engine::Ref<engine::GameObject> publicActionsGroup;
    engine::Ref<engine::GameObject> privateActionsGroup;
    engine::Ref<engine::GameObject> approvalActionsGroup;
    engine::Ref<engine::GameObject> contextButton;
    engine::Ref<engine::GameObject> assignButtonGroup;
    engine::Ref<engine::GameObject> hi5Group, reflectionGroup;
    engine::Ref<engine::GameObject> assignmentDetails;
    engine::Ref<engine::ui::Text> fromAssignerText, dueDateText, messageText;
    // Shown on the cover until a picture arrives (and kept when none does).
    std::shared_ptr<engine::media::Sprite> defaultCover;

    // --- Run-time state ---
    // The record as it came with the list reply; the card edits it in place.
    Models::Resource resource;
    EventManager* eventManager = nullptr;
    bool isImageLoaded = false;
    Web::WebService* webService = nullptr;
    // The search bar's live record, owned by the search controller of the home window
    // (which outlives the cards under it); read at the time of each click.
    SearchFilter* filter = nullptr;
    Web::ResourceService* resourceService = nullptr;
    PopupManager* popupManager = nullptr;
    std::shared_ptr<UI::UIDatabase> uiDatabase;
    std::shared_ptr<const engine::media::Texture2D> coverTexture, avatarTexture;
    // The hub's record of the signed-in user; without one the card offers no owner's or
    // guest's actions.
    User* signedInUser = nullptr;
    AudioManager* audioManager = nullptr;
    Web::DeepLinkManager* deepLink = nullptr;
    engine::Ref<Storage::LocalStorage> localStorage;
    engine::Ref<Web::WebAPI> webAPI;
    Persistence* store = nullptr;
    UI::WindowManager* windowManager = nullptr;

    // Takes webService, resourceService, popupManager, eventManager, uiDatabase and the
    // members above from `services` (the list's).
    void SetServices(const ResourceWindowServices& services);
    void SetCardData(const Models::Resource& data);
    void SetResourceCard(Web::ResourceService* service);
    void SetSearchFilter(SearchFilter* searchFilter);
    void Initialize();
    void SetAssignState();
    void SetHighFiveImage();

    // --- The template's buttons ---
    void OnPlay();
    void OnHi5();
    void OnReflection();
    void OnShare();
    void OnAssign();
    void OnEdit();
    void OnDelete();
    void DeleteLocalResource();
    void DownloadResource();
    void UploadResource();
    void OnSubmitForApproval();
    void OnReviewButtonSelected();
    void OnContextMenu();

    // --- IResourceCard ---
    bool IsImageLoaded() override { return isImageLoaded; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    void DisposeTexture() override;
    void ReloadTexture() override;

    // Assigning to oneself: the card shows the assigned state at once, the date as
    // year-month-day.
    void OnAssignedToMyself(const std::string& message, const engine::text::DateTime& date);

private:
    // Adds the approval popup in mode 0 for this resource; `announce` sets the completion
    // that tells the app a review was made.
    void OpenApprovalPopup(bool announce);
    enum class Target { Cover, Avatar };
    void LoadCoverImage(const std::string& url);
    void LoadAvatarImage(const std::string& url);
    engine::Routine LoadPicture(std::string url, Target target);
    engine::Routine Upload();
    void ShowPicture(Target target, std::shared_ptr<engine::media::Sprite> sprite);
    void WriteCounts();
    // A notification with the localized text of a key.
    void Notify(const std::string& key);
};

}  // namespace ZeltorKorvo
