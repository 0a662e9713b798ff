#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/i_per_student_assignmet_detail_view.h"
#include "src/classroom/screens/per_student_assignmet_detail_presenter.h"
#include "src/data/screen_user.h"
#include "src/ui/zeltor_screen.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}
namespace ZeltorKorvoGames::UI::Popups {
class ReviseApprovePopup;
}
namespace ZeltorKorvoGames::UI::Screens {
class RemotePicture;
class RemoteSound;
}

namespace UI::Screens {

class QuestionCardView;

// One resource a student made for a spark: title, description and each question with its
// answers. A teacher or parent plays it and approves it or sends it back; a student sees a
// send-to-revision button instead.
class PerStudentAssignmetDetail : public ZeltorScreen, public IPerStudentAssignmetDetailView {
public:
    explicit PerStudentAssignmetDetail(ZeltorKorvoGames::UI::Screens::ClassroomServices services)
        : services_(std::move(services)) {}
    const ZeltorKorvoGames::UI::Screens::ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::Text> resourceTitle;
    engine::Ref<engine::ui::Text> resourceDescription;
    // The resource's picture, and its sound with the button that plays it.
    engine::Ref<ZeltorKorvoGames::UI::Screens::RemotePicture> resourceIcon;
    engine::Ref<ZeltorKorvoGames::UI::Screens::RemoteSound> resourceAudio;
    engine::Ref<engine::Transform> questionCardParent;
    std::function<QuestionCardView*(engine::Transform* parent)> questionCardPrefab;
    // Handed over by the student row: only the id and the status are filled.
    ZeltorKorvoGames::Core::Resource resource;
    engine::Ref<engine::ui::Button> aproveButton;
    engine::Ref<engine::ui::Button> reviseButton;
    engine::Ref<engine::ui::Button> sendToRevisionButton;
    // "Status: " and the resource's status word.
    engine::Ref<engine::ui::Text> statusText;
    Core::User user;
    // The screen Back returns to: the one that handed the resource over.
    std::string backTo = ClassroomScreenName::AssignmentDetails;
    engine::Ref<ZeltorKorvoGames::UI::Popups::ReviseApprovePopup> submitForAprobalPopUp;

    ~PerStudentAssignmetDetail() override;
    void Initialize() override;
    void Open() override;
    void ResetScreen() override;
    // Leaving closes the spinner of the resource still loading.
    void Close() override;

    void ShowResourceInfo(const ZeltorKorvoGames::Core::Resource& shown) override;
    void ShowQuestions(const ZeltorKorvoGames::Core::Resource&) override {}
    void SetReviewStatus(std::uint32_t status) override;

    void OnPlay();
    void OnApprove();
    void OnRevise();
    void OnPlayDescriptionAudio();
    // The student's own resource, sent back, goes to review again.
    void OnSendToRevision();
    void Back();

    PerStudentAssignmetDetailPresenter& presenter() { return presenter_; }

private:
    void ClearScreen();
    std::shared_ptr<bool> spinner_;

    PerStudentAssignmetDetailPresenter presenter_;

    ZeltorKorvoGames::UI::Screens::ClassroomServices services_;
};

}  // namespace UI::Screens
