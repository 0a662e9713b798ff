/*
 * Fills a student row and keeps a spark's status badge in step with the shared screen cache. SetUp
 * copies the data and hides the badge; RefreshResourceStatus works out the status and draws it,
 * called from SetUp, OnEnable or Update. Update compares the cache's version with the last one
 * seen, so a later review list reaches rows already on screen. Taps lead to the score popup, the
 * student callback or the detail screen.
 */
#include "src/classroom/screens/student_item.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/remote_picture.h"
#include "src/ui/screen_manager.h"
#include "src/ui/text_ellipsis.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// Indexed by status minus one, so the order matters: status 1 gives "draft", 3 gives
// "game_approved" and 6 gives "admin_review".
constexpr std::array<const char*, 6> kStatusKeys = {"draft",  "under_review", "game_approved",
                                                     "public", "rejected",     "admin_review"};

}  // namespace

std::string StudentItem::StatusKey(int status) {
    if (status < 1 || status > 6) return "";
    return kStatusKeys[static_cast<std::size_t>(status - 1)];
}

// With the review list present, a received 2 stays 2 if the resource is in it and becomes 1 if
// not; a received 5 is returned before the cache is looked at.
int StudentItem::ShownStatus(int received, int resourceId) {
    if (received > 2) return received;
    const auto& cache = ClassroomScreenCache::Get();
    if (!cache.hasStatusCache) return received;
    return cache.statusCacheList.count(resourceId) != 0 ? received : 1;
}

std::string StudentItem::ScoreInPoints(int points) {
    std::string text = ClassroomPopups::Text("score_points");
    const std::size_t at = text.find("{0}");
    // A translation without the placeholder gives the bare number, so the points are still shown.
    if (at == std::string::npos) return std::to_string(points);
    return text.replace(at, 3, std::to_string(points));
}

void StudentItem::SetUp(const AssignedKidData& data, PostResourceScoreModern* scorePopup) {
    userID = data.studentID;
    name_ = data.studentName;
    isSpark = data.isSpark;
    resourceStatus = data.resourceStatus;
    scorePopup_ = scorePopup;
    if (auto* reflection = reflectionText.Get()) {
        if (isSpark) {
            reflection->gameObject()->SetActive(false);
        } else {
            // A missing reflection is said in red.
            // A reflection longer than its line ends in an ellipsis.
            ZeltorKorvo::UI::TextEllipsis::Fit(reflection, data.studentReflection ? *data.studentReflection
                                                                                  : ClassroomPopups::Text("no_reflection"));
            // The colour depends on whether a reflection exists, not on its text: an empty one
            // that is present still gets the grey.
            reflection->SetColor(data.studentReflection ? engine::Color(0.3f, 0.3f, 0.36f, 1.0f)
                                                        : engine::Color(0.72f, 0.12f, 0.12f, 1.0f));
        }
    }
    if (auto* name = studentName.Get()) name->SetText(data.studentName);
    if (auto* picture = studentAvatar.Get()) picture->Show(data.avatar);
    if (auto* percent = StudentScorePercent.Get()) {
        if (data.scoreIsPoints) {
            // Negative points are shown as 0, and the percent branch below likewise turns anything
            // at or under zero into "0%".
            percent->SetText(ScoreInPoints(std::max(data.studentPercent, 0)));
        } else {
            percent->SetText(data.studentPercent <= 0 ? "0%" : std::to_string(data.studentPercent) + "%");
        }
    }
    if (auto* button = scoreButton.Get()) button->SetInteractable(isSpark && scorePopup != nullptr);
    if (auto* badge = resourceStatusUI.Get()) badge->SetActive(false);
    // Marks the status as not yet drawn. While resource is unset the refresh returns before
    // storing a version, so Update keeps trying and picks the resource up once it is assigned.
    seenCacheVersion_ = -1;
    // An inactive row is left to OnEnable, which does the same refresh when the row is shown.
    if (gameObject()->activeInHierarchy()) RefreshResourceStatus();
}

void StudentItem::OnEnable() { RefreshResourceStatus(); }

void StudentItem::Update() {
    if (isSpark && resource && ClassroomScreenCache::Get().statusVersion != seenCacheVersion_) {
        RefreshResourceStatus();
    }
}

void StudentItem::RefreshResourceStatus() {
    if (!isSpark || !resource) return;
    // Stored before the badge check; otherwise a row without a badge would refresh again on each
    // Update.
    seenCacheVersion_ = ClassroomScreenCache::Get().statusVersion;
    shownStatus_ = ShownStatus(resourceStatus, resource->id);
    auto* badge = resourceStatusUI.Get();
    if (badge == nullptr) return;
    badge->SetActive(true);
    // An unknown status keeps the badge visible but clears its text, and returns before the index
    // below could fall outside the range.
    if (shownStatus_ < 1 || shownStatus_ > 6) {
        if (auto* text = resourceStatusText.Get()) text->SetText("");
        return;
    }
    const auto index = static_cast<std::size_t>(shownStatus_ - 1);
    if (auto* text = resourceStatusText.Get()) text->SetText(ClassroomPopups::Text(StatusKey(shownStatus_)));
    // The colour list is filled from outside and may hold fewer than six entries; a status beyond
    // its end keeps the image's present colour.
    if (auto* image = resourceStatusImage.Get(); image != nullptr && index < resourceStatusColor.size()) {
        image->SetColor(resourceStatusColor[index]);
    }
}

void StudentItem::OnScoreButton() {
    auto* popup = scorePopup_.Get();
    if (!isSpark || popup == nullptr || !resource) return;
    popup->Init(resource->id, isSpark, StudentScorePercent);
    popup->gameObject()->SetActive(true);
}

void StudentItem::OpenSparkDetails() {
    if (!isSpark) {
        if (onOpenStudent) onOpenStudent(userID, name_);
        return;
    }
    if (!resource) return;
    // Runs before the detail screen is looked up, so the callback fires even when there is no such
    // screen to open.
    if (onOpenAssignment) onOpenAssignment();
    ScreenManager* manager = ClassroomPopups::Screens();
    auto* detail = manager != nullptr ? manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>() : nullptr;
    if (detail == nullptr) return;
    Core::Resource handed;
    handed.id = resource->id;
    // shownStatus_ is 0 until a first refresh; the status is then worked out here by the same rule
    // the badge uses.
    handed.status = static_cast<std::uint32_t>(shownStatus_ > 0 ? shownStatus_ : ShownStatus(resourceStatus, resource->id));
    detail->resource = handed;
    detail->backTo = ClassroomScreenName::AssignmentDetails;
    manager->ChangeTo(detail);
}

}  // namespace ZeltorKorvoGames::UI::Screens
