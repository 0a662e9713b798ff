/*
 * Fills one card from either a spark report item or one entry of a resource report, and hands its
 * students on when it is tapped. Both ways of filling turn the report into the same kind of
 * per-student records, switch on the matching body and write the completion count. The tap passes
 * those records with the picture, title and description to the owning list, so a card must be
 * filled and given its owner before a tap can open anything.
 */
#include "src/classroom/teacher_manager_card.h"

#include <algorithm>
#include <memory>

#include "engine/media/texture2d.h"
#include "engine/media/sprite.h"
#include "src/classroom/kid_item.h"
#include "src/classroom/teacher_spark_list_controller.h"
#include "src/core/ui_database.h"
#include "src/data/shown_date.h"
#include "src/games/shell/game_selection_window.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// An entry whose resource id is 0 gives no student row, yet its title, date and message still
// count for the card. The last non-empty value wins: titles "A", "" and "B" leave "B" on the card.
void TeacherManagerCard::Initialize(const ZeltorKorvo::Models::SimplifiedSparkDataItem& item) {
    isSparkCard = true;
    CardID = gameObject()->GetInstanceID();
    if (SparkImage) SparkImage->SetSprite(ZeltorKorvo::UI::GameSelectionWindow::LogoOf(uiDatabase, item.gameType.id));
    singleSparkCardUserData.clear();
    for (const auto& entry : item.data) {
        if (entry.resource.id == 0) continue;
        AssignmentSparkUserData row;
        row.Avatar = entry.user_obj.new_avatar;
        row.userID = entry.user;
        row.userName = entry.user_obj.firstname;
        row.userName2 = entry.user_obj.username;
        row.userNote = entry.resource.title;
        row.userScore = entry.resource.score;
        row.resourceID = entry.resource.id;
        row.resourceStatus = entry.resource.status_obj.id;
        singleSparkCardUserData.push_back(row);
    }
    for (const auto& entry : item.data) {
        if (!entry.assignment_title.empty()) SetText(sparkTitle, entry.assignment_title);
        if (!entry.assignment_date.empty()) SetText(descSpark, ShownDate::Of(entry.assignment_date));
        if (!entry.message.empty()) sparkDescription = entry.message;
    }
    if (resourceBody) resourceBody->SetActive(false);
    if (sparkBody) sparkBody->SetActive(true);
    SetText(completeText, std::to_string(item.completeCount) + " / " + std::to_string(item.totalCount));
}

// The index refers to report.resourcesList. When it is out of range, or the entry there is empty,
// only isSparkCard has changed and the card keeps its earlier content.
void TeacherManagerCard::InitializeResource(const ZeltorKorvo::Models::SimplifiedResourceData& report, int index,
                                            int classID) {
    isSparkCard = false;
    if (index < 0 || index >= static_cast<int>(report.resourcesList.size())) return;
    const auto& entry = report.resourcesList[static_cast<std::size_t>(index)];
    if (!entry) return;
    const auto& resource = entry->resourceData;
    CardID = resource.id;
    // The picture routine starts only on a card that is active in the hierarchy, so the list has
    // to activate the card before filling it.
    if (!resource.type_image.empty() && gameObject()->activeInHierarchy()) {
        const std::string base = webAPI != nullptr ? webAPI->baseUrl : std::string();
        StartRoutine(LoadSprite(KidItem::PictureUrl(resource.type_image, base)));
    }
    singleSparkCardUserData.clear();
    for (const auto& student : entry->students) {
        AssignmentSparkUserData row;
        row.Avatar = student.studentData.avatar;
        row.userID = student.studentData.id;
        row.userName = !student.studentData.firstname.empty() ? student.studentData.firstname : student.studentData.first_name;
        row.userName2 = student.studentData.username;
        row.classID = classID;
        // A negative score from the report is raised to 0.
        row.userScore = std::max(report.GetScore(student.studentData.id, resource.id), 0);
        row.resourceID = resource.id;
        row.isCompleted = report.GetIsCompleted(student.studentData.id, resource.id);
        singleSparkCardUserData.push_back(row);
    }
    if (!resource.title.empty()) SetText(resourceTitle, resource.title);
    if (!resource.description.empty()) sparkDescription = resource.description;
    if (resourceBody) resourceBody->SetActive(true);
    if (sparkBody) sparkBody->SetActive(false);
    // The total is the report's whole student list, not the rows of this entry: 3 completed of 12
    // listed students reads "3 / 12".
    SetText(completeText, std::to_string(entry->completedCount) + " / " + std::to_string(report.studentsList.size()));
}

// The address is taken by value because the routine outlives the call that starts it. The callback
// stores the texture in a local of the suspended routine; if none arrives, the current picture
// stays.
engine::Routine TeacherManagerCard::LoadSprite(std::string imageURL) {
    std::shared_ptr<engine::media::Texture2D> texture;
    co_await ZeltorKorvo::WebUtils::GetTextureFromURL(imageURL, [&texture](std::shared_ptr<engine::media::Texture2D> t) {
        texture = std::move(t);
    });
    if (texture && ResourceImage) ResourceImage->SetSprite(engine::media::Sprite::FromTexture(texture));
}

void TeacherManagerCard::OnClick() {
    TeacherSparkListController* list = owner.Get();
    if (list == nullptr) return;
    list->ShowDetails(singleSparkCardUserData, isSparkCard ? SparkImage.Get() : ResourceImage.Get(),
                      isSparkCard ? (sparkTitle ? sparkTitle->text() : "") : (resourceTitle ? resourceTitle->text() : ""),
                      sparkDescription);
}
