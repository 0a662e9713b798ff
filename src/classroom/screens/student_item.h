#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/classroom/screens/assigned_kid_data.h"
#include "src/data/spark_report.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}
class PostResourceScoreModern;

namespace ZeltorKorvoGames::UI::Screens {

class RemotePicture;

// One student row of the class details and assignment details screens: the first name,
// the score (or level) in percent, the reflection, and for a spark the status of the
// resource the student made with a button that opens the score widget.
class StudentItem : public engine::Component {
public:
    engine::Ref<RemotePicture> studentAvatar;
    engine::Ref<engine::ui::Text> studentName;
    engine::Ref<engine::ui::Text> StudentScorePercent;
    // The button on the percent; only spark rows with a score widget use it.
    engine::Ref<engine::ui::Button> scoreButton;
    engine::Ref<engine::ui::Text> reflectionText;
    // One colour per status 1..6.
    std::vector<engine::Color> resourceStatusColor;
    engine::Ref<engine::GameObject> resourceStatusUI;
    engine::Ref<engine::ui::Image> resourceStatusImage;
    engine::Ref<engine::ui::Text> resourceStatusText;
    // Run before the per-student screen opens.
    std::function<void()> onOpenAssignment;
    // What a row without a resource of its own does when tapped (a parent's child opens
    // the child's work); such a row does nothing without it.
    std::function<void(int studentID, const std::string& name)> onOpenStudent;

    // The student's resource; the row reads it and never writes it.
    std::shared_ptr<const ZeltorKorvo::Models::SparkResource> resource;
    int resourceStatus = 0;
    int userID = 0;
    bool isSpark = false;

    void SetUp(const AssignedKidData& data, PostResourceScoreModern* scorePopup);
    void OnEnable() override;
    // Applies a review list that arrived after the row was shown.
    void Update() override;
    void OpenSparkDetails();
    void OnScoreButton();

    // The status to show for a spark resource: as received above 2; at 2 or less a
    // draft unless the resource waits for the user's review. Until the review list has
    // arrived the received status is shown.
    static int ShownStatus(int received, int resourceId);
    // A game's points as the row shows them ("Points: 12"), in the user's language.
    static std::string ScoreInPoints(int points);
    // The localization key of a status 1..6 ("draft" .. "admin_review"); empty for another.
    static std::string StatusKey(int status);
    int shownStatus() const { return shownStatus_; }

private:
    void RefreshResourceStatus();

    engine::Ref<PostResourceScoreModern> scorePopup_;
    std::string name_;
    int shownStatus_ = 0;
    int seenCacheVersion_ = -1;
};

}  // namespace ZeltorKorvoGames::UI::Screens
