#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"
#include "src/data/screen_user.h"
#include "src/resources/screens/resource_screen_services.h"

namespace engine {
class GameObject;
}
namespace engine::anim {
class Animator;
}
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class ReflectionsPopup;
namespace ZeltorKorvoGames::UI::Popups {
class ConfirmationPopup;
class SubmitForApprovalPopup;
}

namespace ZeltorKorvoGames::UI::Widgets {
class GameIconWidget;
}

namespace ZeltorKorvoGames::UI::Screens {

// The overlay of the resource list that shows one resource in full and carries every
// action on it. Which controls it offers follows the list's category, the resource's
// approval and creation status and the user's role.
class ResourceDetailScreen : public engine::Component {
public:
    explicit ResourceDetailScreen(ResourceScreenServices services) : services_(std::move(services)) {}
    const ResourceScreenServices& services() const { return services_; }

    // Approval states of a resource.
    enum class ResourceStatus { Draft = 1, UnderReview = 2, Approved = 3, Public = 4, Rejected = 5, AdminUnderReview = 6 };
    static constexpr float kHideSeconds = 0.33f;
    // The animator's states: in full view, and going away on close (over kHideSeconds).
    static constexpr const char* kShownState = "Shown";
    static constexpr const char* kOutroState = "Outro";

    engine::Ref<engine::anim::Animator> animator;

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::GameObject> ribbon;
    engine::Ref<engine::ui::Text> dueDateText;
    engine::Ref<Widgets::GameIconWidget> gameIcon;
    engine::Ref<engine::ui::Text> gameText;
    engine::Ref<engine::ui::Text> authorText;
    // The author's picture: defaultSprite until the avatar has arrived.
    engine::Ref<engine::ui::Image> authorIcon;
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::ui::Text> viewsText;
    engine::Ref<engine::ui::Text> hi5Text;
    engine::Ref<engine::ui::Text> reflectionsText;
    engine::Ref<engine::ui::Image> hi5Image;
    engine::Color hi5NormalColor = engine::Color::White();
    engine::Color hi5HighlightColor{0.3f, 0.55f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> shareGroup;
    engine::Ref<engine::GameObject> assignGroup;
    engine::Ref<engine::ui::Button> assignButton;
    engine::Ref<engine::ui::Button> todoButton;
    engine::Ref<engine::GameObject> completedMark;
    engine::Ref<engine::GameObject> editButton;
    engine::Ref<engine::GameObject> approvalButton;
    engine::Ref<engine::GameObject> deleteButton;
    // A student's own game sent for review: opens its review, where a game that came
    // back goes to review again.
    engine::Ref<engine::GameObject> reviewButton;
    engine::Ref<engine::GameObject> moreButton;
    engine::Ref<engine::GameObject> moreMenu;
    engine::Ref<engine::ui::Button> downloadButton;
    engine::Ref<engine::ui::Button> uploadButton;
    engine::Ref<ReflectionsPopup> reflectionsPopup;
    engine::Ref<Popups::SubmitForApprovalPopup> submitForApprovalPopup;
    // The menu's yes/no question: a student's assign asks it first.
    engine::Ref<Popups::ConfirmationPopup> confirmationPopup;

    Core::Resource resource;
    ::Core::User user;
    SearchFilter searchFilter;

    std::function<void()> onClose;
    std::function<void()> onRefresh;
    std::function<void()> onDownloadComplete;
    std::function<void()> onUploadComplete;
    // Opens the class-room assign popup on the resource, for a teacher or a parent to
    // pick the students; set by the menu scene that builds both.
    std::function<void(const Core::Resource&)> openAssignPopup;
    // Opens the review screen of the student's own resource; set by the same scene.
    std::function<void(const Core::Resource&)> openReview;

    // Hidden by another hand (the popup hub puts every overlay away) it counts as closed:
    // the list shows its cards again and no return reopens it.
    void OnDisable() override;
    void Open();
    void SetResource(const Core::Resource& shown);
    void SetImageSprite(std::shared_ptr<engine::media::Sprite> sprite);
    void SetFilter(const SearchFilter& filter) { searchFilter = filter; }
    void Close();
    void OnClose() { Close(); }

    void OnPlay();
    void OnShare();
    void OnHi5();
    void OnDelete();
    void OnDownload();
    void OnUpload();
    void OnToggleMore();
    void OnEdit();
    void OnReflect();
    void OnSubmitForApproval();
    void OnOpenReview();
    void OnAssign();
    // The resource becomes the student's own assignment, in no class room.
    void AssignToMyself();

private:
    void SetAssignButtonState();
    void ShowAuthorPicture(const std::string& address);
    // Deletes the resource once the user said yes.
    void DeleteConfirmed();
    void RefreshCounts();
    void Deactivate();
    void ShowError(const std::string& message);
    void ShowMessage(const std::string& message);

    // Counts the author pictures asked for: only the last one asked is shown.
    int authorRequest_ = 0;

    ResourceScreenServices services_;
};

}  // namespace ZeltorKorvoGames::UI::Screens
