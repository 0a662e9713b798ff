#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/classroom/assignment_spark_user_data.h"

class TeacherSparkListController;
namespace ZeltorKorvo::UI {
struct UIDatabase;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

// One student of the teacher's student list: avatar, first name, what they made or said,
// score and, for a spark, the status of the student's game, with the actions on it.
class ResourceListUserObject : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::ui::Image> Avatar;
    engine::Ref<engine::ui::Text> userName, Description, ScoreText;
    // The badge; its child "Text" carries the label.
    engine::Ref<engine::ui::Image> resourceStatusUI;
    engine::Ref<engine::GameObject> hamburgerButton;
    // One per status 1..6.
    std::vector<engine::Color> resourceStatusColor;
    engine::Ref<engine::ui::Button> scoreButton, openButton, approveButton, rejectButton;

    // --- Set by the row template's builder (empty without the hub) ---
    // Status changes sent straight from the row.
    ZeltorKorvo::Web::WebService* webService = nullptr;
    // The reflections and the base address of the pictures.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    // The scene's windows, with the approval popup.
    ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;

    // --- State ---
    engine::Ref<TeacherSparkListController> owner;
    int classID = 0;
    int resourceID = 0;
    std::string avatarURL;
    bool isCompleted = false;
    int resourceStatus = 0;
    std::shared_ptr<engine::media::Sprite> PlaceholderSPrite;
    // Shared with the score box, which writes the posted score into it.
    std::shared_ptr<AssignmentSparkUserData> userData;

    void Init(const AssignmentSparkUserData& userdata);
    void OnEnable() override;
    // The details panel's status-change callback.
    void RefreshStatus(int newStatus);
    bool IsSparkRow() const { return resourceID != 0 && classID == 0; }
    // A game's points as the row shows them ("Points: 12"), in the user's language.
    static std::string ScoreInPoints(int points);

    void OpenResourceContent();
    // The approval popup with approve only, or reject only; the row shows the new status
    // once the service took it.
    void AproveResource();
    void ReviewResource();
    // Straight to the service, without the popup.
    void callbackAproveResource();
    void callbackRejectResource();
    void EditResource();
    // The score box for this row.
    void OpenScore();

    // The text sent with a direct rejection.
    static constexpr const char* kRejectMessage = "Please look at your game again and send it once more.";

private:
    void RefreshResourceStatus();
    void RefreshAssignList();
    static bool IsDraft(int resourceID);
    void RequestReflections();
    void OpenApproval(int mode, int status);
    void SendStatus(bool approve);
    // Approve and reject are shown for a student's game under review only.
    void RefreshActions();
    engine::Routine LoadSprite2(std::string imageURL);
};
