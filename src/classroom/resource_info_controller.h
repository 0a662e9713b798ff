#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"

class EventManager;
class ImageInspectorPopup;
class QuestionObject;
namespace ZeltorKorvo::UI {
struct UIDatabase;
}
namespace ZeltorKorvo::Web {
class ResourceService;
class WebService;
}  // namespace ZeltorKorvo::Web

// The teacher's look at one student resource: its title, picture and questions with their
// answers, and play, approve and reject. One per teacher spark list, reused by every row.
class ResourceInfoController : public engine::Component {
public:
    using StatusChangeCallback = std::function<void(int)>;

    // The picture viewer of the question rows; follows the last Init.
    static inline engine::Ref<ImageInspectorPopup> pictureViewer;

    // --- Set in the scene ---
    engine::Ref<QuestionObject> questionItem;
    engine::Ref<engine::Transform> questionsParent;
    engine::Ref<engine::ui::Text> Title, Description;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> playButton, rejectButton, approveButton;
    engine::Ref<ImageInspectorPopup> pictureViewerReference;

    // --- Set by the builder (empty without the hub: nothing loads or plays) ---
    ZeltorKorvo::Web::WebService* webService = nullptr;
    // Told, with the resource service, which resource the play button opens.
    EventManager* eventManager = nullptr;
    ZeltorKorvo::Web::ResourceService* resourceService = nullptr;
    // The scene's windows, with the approval popup.
    ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;

    // --- State ---
    int currentResourceID = 0;
    ZeltorKorvo::Models::Resource resource;
    StatusChangeCallback OnResourceStatuschange;
    int newresourceStatus = 0;
    engine::Signal<> AproveEvent;

    // Shows the panel's resource once it arrives; approve and reject are offered only for
    // a resource under review (status 2).
    void Init(int resourceID, int resourceStatus, StatusChangeCallback callback);
    void OnPlay();
    void ApproveResource();
    void RejectResource();
    // Reloads the shown resource with approve and reject off.
    void OpenResourceContent();
    // Runs once the approval popup's change was accepted.
    void Approvecallback();
    void RefreshUsersResources(int newStatus);
    // Hides the panel (its back button).
    void Close();

    std::vector<QuestionObject*> Questions() const;

private:
    void OpenApproval(int mode, int status);
    void Show(const ZeltorKorvo::Models::Resource& reply, int resourceStatus);
    engine::Routine LoadIcon(std::string address);
    // Grows with each Init; the reply of an older one is dropped.
    int generation_ = 0;
};
