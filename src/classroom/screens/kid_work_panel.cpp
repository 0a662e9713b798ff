/*
 * Lists one child's games that wait for a parent's approval. Open clears the panel and requests
 * the games to review, then keeps those of the chosen child and passes them to ShowList, which
 * builds a clickable row for each. A click goes to OpenResource, which hands the game to the
 * per-student screen and closes the panel. Replies are matched by a request number, so one from an
 * earlier opening or a closed panel is dropped, while its spinner is still released.
 */
#include "src/classroom/screens/kid_work_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/net/web_request.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_screen_name.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/core/resource_converter.h"
#include "src/data/game_type_converter.h"
#include "src/data/post_data.h"
#include "src/data/resource.h"
#include "src/ui/screen_manager.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

// A missing row, child or text component is passed over, so a row prefab without one of the texts
// still works.
void SetText(engine::Transform* row, const char* child, const std::string& value) {
    engine::Transform* t = row != nullptr ? row->Find(child) : nullptr;
    auto* text = t != nullptr ? t->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    if (text != nullptr) text->SetText(value);
}

// The name the game lists show.
std::string GameName(GameID id) {
    for (const auto& game : GameTypeConverter::GetListOfGames()) {
        if (game.id == id) return game.gameName;
    }
    // Reached when no listed game has this id; the converter's own name is used then.
    return GameTypeConverter::GetGameNameByGameID(id);
}

}  // namespace

KidWorkPanel::~KidWorkPanel() {
    // Expires the weak copies in pending callbacks. They still release their own spinner but touch
    // nothing of the panel.
    alive_.reset();
    ClassroomPopups::Release(spinner_);
}

void KidWorkPanel::Open(int studentID, const std::string& name) {
    studentID_ = studentID;
    gameObject()->SetActive(true);
    if (auto* t = title.Get()) t->SetText(name + ": " + ClassroomPopups::Text("kid_waiting_approval"));
    ClearRows();
    shown_.clear();
    if (auto* empty = emptyText.Get()) empty->SetActive(false);
    ZeltorKorvo::Web::WebAPI* api = services_.webAPI.Get();
    if (api == nullptr) return;
    // Each request remembers its number. Opened for one child as request 1 and then for another as
    // request 2, the first reply finds request_ at 2 and is dropped, so it cannot fill the second
    // child's list.
    const int request = ++request_;
    ClassroomPopups::Release(spinner_);
    // The callbacks hold their own token, since spinner_ may belong to a newer request, or be gone
    // with the panel, by the time they run.
    std::shared_ptr<bool> token = spinner_ = ClassroomPopups::ShowOwnedSpinner(ClassroomPopups::Text("classroom_loading"));
    // Every game: the child's work waits whatever game the parent last chose.
    ZeltorKorvo::Web::PostData filter;
    filter.AddField("game", "");
    std::weak_ptr<bool> live = alive_;
    api->GetGamesToReview(
        filter,
        [this, live, request, token, studentID](const ZeltorKorvo::Models::ResourceList& list) {
            // Released ahead of the check below; otherwise a dropped reply would leave its spinner
            // up.
            ClassroomPopups::Release(token);
            if (live.expired() || request != request_) return;
            std::vector<Core::Resource> mine;
            for (const auto& record : list.Resources) {
                // The reply is not limited to one child, so the records of other users are left
                // out here.
                if (static_cast<int>(record.user) == studentID) mine.push_back(ResourceConverter::ConvertToNewResource(record));
            }
            ShowList(std::move(mine));
        },
        [this, live, request, token](engine::net::WebRequest&) {
            ClassroomPopups::Release(token);
            if (live.expired() || request != request_) return;
            ClassroomPopups::Message(ClassroomPopups::Text("error"), ClassroomPopups::Text("kids_fail_load"));
        });
}

void KidWorkPanel::ShowList(std::vector<Core::Resource> list) {
    ClearRows();
    // Stored before the rows are built, because each row refers to its game by position in this
    // list.
    shown_ = std::move(list);
    if (auto* empty = emptyText.Get()) empty->SetActive(shown_.empty());
    auto* parent = listParent.Get();
    if (parent == nullptr || !rowPrefab) return;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::ui::Button* row = rowPrefab(parent);
        if (row == nullptr) continue;
        row->gameObject()->name += std::to_string(i);
        SetText(row->transform(), "Title", shown_[i].title);
        SetText(row->transform(), "Game", GameName(shown_[i].gameID));
        // A Ref instead of a bare this: a click after the panel is destroyed finds null and does
        // nothing.
        engine::Ref<KidWorkPanel> self(this);
        row->onClick.AddListener([self, i] {
            if (auto* panel = self.Get()) panel->OpenResource(i);
        });
        row->gameObject()->SetActive(true);
    }
}

void KidWorkPanel::OpenResource(std::size_t index) {
    // Open empties the list, so a row from before may carry an index that no longer exists.
    if (index >= shown_.size()) return;
    ScreenManager* manager = ClassroomPopups::Screens();
    auto* detail = manager != nullptr ? manager->GetScreen<::UI::Screens::PerStudentAssignmetDetail>() : nullptr;
    if (detail == nullptr) return;
    // Just the id, game and status are handed over; the remaining fields keep their defaults.
    Core::Resource handed;
    handed.id = shown_[index].id;
    handed.gameID = shown_[index].gameID;
    handed.status = shown_[index].status;
    detail->resource = handed;
    // Set before the change of screen, so that leaving the per-student screen leads back to the
    // class details.
    detail->backTo = ClassroomScreenName::ClassroomDetails;
    Close();
    manager->ChangeTo(detail);
}

void KidWorkPanel::ClearRows() {
    auto* parent = listParent.Get();
    if (parent == nullptr) return;
    // Goes from the last child to the first, so removing one does not shift those still to come.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

void KidWorkPanel::Close() {
    // Makes a request still under way stale, so its reply neither fills the closed panel nor shows
    // an error over another screen.
    ++request_;
    ClassroomPopups::Release(spinner_);
    gameObject()->SetActive(false);
}

}  // namespace ZeltorKorvoGames::UI::Screens
