/*
 * Shows one assignment with a row per student, in a spark layout or a resource layout chosen by
 * isSpark. Opening takes back a record from the screen history if one is there, rebuilds the rows,
 * then sets the texts and headers from the assignment. Spark rows get a callback that writes that
 * record, so a later opening can return to the same assignment. UI references are resolved at each
 * use, and a part that resolves to null is skipped.
 */
#include "src/classroom/screens/assignment_details.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assigned_detail_data.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/post_resource_score_modern.h"
#include "src/classroom/screens/student_item.h"
#include "src/data/i_get_assignment_service.h"
#include "src/data/resource_report.h"
#include "src/ui/screen_history_manager.h"
#include "src/ui/screen_manager.h"
#include "src/data/shown_date.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// Succeeds only if the whole text is one number that fits an int: "42" gives 42, while "", "42a",
// " 42" and an overflowing value all give 0. A caller can't tell a failed parse from a real "0".
int WholeNumber(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() ? value : 0;
}

}  // namespace

void AssignmentDetails::Initialize() { ZeltorScreen::Initialize(); }

void AssignmentDetails::Open() {
    ZeltorScreen::Open();
    ScreenHistoryManager* history = services_.screenHistoryManager.get();
    if (auto record = history != nullptr ? history->GetScreenData<AssignedDetailData>(ScreenName::AssignedResourceDetail)
                                         : nullptr) {
        // Spark rows are the ones wired to OnOpenAssignment, which writes this record, so finding
        // one puts the screen in spark mode.
        isSpark = true;
        assignment = record->assignedData;
        // The record is used once. Left in place, it would replace the assignment set for the next
        // opening with this old one.
        history->SetScreenData(ScreenName::AssignedResourceDetail, nullptr);
    }
    ClassroomPopups::ScreenVisit("assignment_details");
    if (auto* popup = scorePopup.Get()) popup->gameObject()->SetActive(false);
    // Has to follow the restore above, because the rows are built from isSpark and assignment.
    FillStudentsList();
    if (auto* t = description.Get()) t->SetText(assignment.description);
    auto show = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        if (auto* o = object.Get()) o->SetActive(shown);
    };
    if (isSpark) {
        if (auto* t = title.Get()) {
            t->SetText(ClassroomPopups::Text("assigned_spark") + assignment.title);
        }
        show(headerGameName, true);
        show(headerReflection, false);
        if (auto* t = dueDate.Get()) {
            t->SetText(ClassroomPopups::Text("due_date") + ": " + ShownDate::Of(assignment.dueDate));
        }
    } else {
        if (auto* t = title.Get()) {
            t->SetText(ClassroomPopups::Text("assigned_resource:") + " " + assignment.title);
        }
        show(headerGameName, false);
        show(headerReflection, true);
        if (auto* t = dueDate.Get()) t->SetText("");
    }
    if (!ClassroomPopups::IsOnline()) {
        // The answer comes through a callback, so it holds a Ref and checks it instead of keeping
        // a bare pointer to the screen.
        engine::Ref<AssignmentDetails> self(this);
        ClassroomPopups::AskOfflineAtOpening([self] {
            if (auto* screen = self.Get()) screen->Back();
        }, false);
    }
}

void AssignmentDetails::DestroyRows() {
    auto* parent = studentsListParent.Get();
    if (parent == nullptr) return;
    // Counting down keeps the indexes still to visit valid even if a destroyed child leaves its
    // parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

void AssignmentDetails::FillStudentsList() {
    DestroyRows();
    auto* parent = studentsListParent.Get();
    if (parent == nullptr || !studentItemPrefab) return;
    std::shared_ptr<ZeltorKorvo::Models::SimplifiedResourceData> report;
    // Resource scores come from the downloader's report, not from the student records. Without a
    // report the score below becomes -1.
    if (!isSpark && services_.resourceDownloader) {
        report = services_.resourceDownloader->GetResourceData();
    }
    engine::Ref<AssignmentDetails> self(this);
    int index = 0;
    for (const auto& student : assignment.GetUsers()) {
        if (!student) continue;
        // A spark student with no creation time has made nothing yet and gets no row.
        if (isSpark && student->resource.created_at.empty()) continue;
        StudentItem* row = studentItemPrefab(parent);
        if (row == nullptr) continue;
        // The number counts rows made, not students: with a null entry between two students the
        // rows still end in 0 and 1.
        row->gameObject()->name += std::to_string(index++);
        AssignedKidData data = AssignedKidData::FromStudent(*student);
        row->resource = std::make_shared<const ZeltorKorvo::Models::SparkResource>(student->resource);
        if (!isSpark) {
            // The key goes in as a number, "42" as 42, and a key that isn't a whole number asks
            // for 0. A score of 85 is shown as 85, a negative one as 0.
            const int score = report ? report->GetScore(data.studentID, WholeNumber(assignment.resourceKey)) : -1;
            data.studentPercent = score < 0 ? 0 : score;
            data.scoreIsPoints = true;
            // A resource row is never a spark row, whatever the student's own resource.
            data.isSpark = false;
        } else {
            row->onOpenAssignment = [self] {
                if (auto* screen = self.Get()) screen->OnOpenAssignment();
            };
        }
        row->SetUp(data, scorePopup.Get());
        row->gameObject()->SetActive(true);
    }
    // Back hides this list, so each fill has to show it again.
    parent->gameObject()->SetActive(true);
}

// Stores a copy of the assignment, so later changes to the screen's own one don't reach the
// record.
void AssignmentDetails::OnOpenAssignment() {
    if (!services_.screenHistoryManager) return;
    auto record = std::make_shared<AssignedDetailData>();
    record->assignedData = assignment;
    services_.screenHistoryManager->SetScreenData(ScreenName::AssignedResourceDetail, record);
}

void AssignmentDetails::Back() {
    if (auto* parent = studentsListParent.Get()) parent->gameObject()->SetActive(false);
    ClassroomPopups::ChangeTo(ClassroomScreenName::AssignedResources);
}

void AssignmentDetails::ResetScreen() {
    ZeltorScreen::ResetScreen();
    // Clears only what is drawn; assignment and isSpark keep their values, and the next Open draws
    // from them.
    DestroyRows();
    if (auto* t = description.Get()) t->SetText("");
    if (auto* t = dueDate.Get()) t->SetText("");
    if (auto* t = title.Get()) t->SetText("");
}

}  // namespace ZeltorKorvoGames::UI::Screens
