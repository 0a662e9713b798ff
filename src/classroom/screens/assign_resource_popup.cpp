/*
 * Gathers a class, its students, a date and a message, checks them and sends the assignment,
 * either for an existing resource or for a spark, as isAssignSparkPopup decides. Opening starts
 * from the stored class; for a teacher the fetched class list then replaces it. The entries of
 * classIDs follow those of the class dropdown, so an index from one is valid in the other. After a
 * successful send, OnAssigned closes the popup and hands the class over to the assigned resources
 * screen.
 */
#include "src/classroom/screens/assign_resource_popup.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/net/web_request.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/screens/assigned_resources_screen.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/selectable_student_item.h"
#include "src/data/i_manage_classes_service.h"
#include "src/core/zeltor_analytics.h"
#include "src/data/error_info.h"
#include "src/data/i_persistance.h"
#include "src/ui/popups.h"
#include "src/data/game_type_converter.h"
#include "src/data/screen_user.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/widgets/date_picker_popup.h"
#include "src/ui/zeltor_screen.h"
#include "src/web/assign_requests.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"
#include "src/games/shell/widgets/games_icons_asset.h"

namespace ZeltorKorvoGames::UI::Popups {

namespace {

using Screens::GameID;
using Screens::GameTypeConverter;

}  // namespace

// Replies that captured the bare this pointer test a weak copy of alive_; dropping it before the
// members are destroyed makes them give up.
AssignResourcePopup::~AssignResourcePopup() { alive_.reset(); }

// The order here is the order of the games dropdown. FillGames writes it and OnAssignButtonPressed
// reads it back, so both must go through this one list.
const std::vector<GameID>& AssignResourcePopup::SparkGames() {
    static const std::vector<GameID> games = {GameID::Kartlane, GameID::Gulpfin,    GameID::peekaroo,
                                              GameID::noosle,   GameID::burstly,    GameID::wobbler,
                                              GameID::quizmore, GameID::letterhive, GameID::scribblet};
    return games;
}

// An empty result means the game cannot be given as a spark; OnAssignButtonPressed then refuses
// instead of sending.
std::optional<AssignmentGame> AssignResourcePopup::GetAssignmentGameIDFromGameId(GameID game) {
    switch (GameTypeConverter::GetGameIDs(game)) {
        case APIGameIDs::kartlane: return AssignmentGame::Kartlane;
        case APIGameIDs::gulpfin: return AssignmentGame::Gulpfin;
        case APIGameIDs::peekaroo: return AssignmentGame::Peekaroo;
        case APIGameIDs::noosle: return AssignmentGame::Noosle;
        case APIGameIDs::quizmore: return AssignmentGame::Quizmore;
        case APIGameIDs::burstly: return AssignmentGame::Burstly;
        case APIGameIDs::wobbler: return AssignmentGame::Wobbler;
        case APIGameIDs::letterhive: return AssignmentGame::Letterhive;
        case APIGameIDs::dashlo: return AssignmentGame::Dashlo;
        case APIGameIDs::scriblet: return AssignmentGame::Scriblet;
        // The timed arithmetic shooter has no assignment type of its own.
        default: break;
    }
    return std::nullopt;
}

void AssignResourcePopup::OpenAssignPopup() {
    ClassroomPopups::ScreenVisit("assign_popup");
    // An opening during the exit animation keeps the popup up.
    CancelInvoke(&AssignResourcePopup::SwitchOff);
    // A missing animator or state only skips the animation; the rest of the opening goes on.
    if (auto* anim = animator.Get(); anim != nullptr && anim->HasState(kShownState)) anim->Play(kShownState, 0);
    IPersistance* persistance = services_.persistance.get();
    currentClassID_ = persistance != nullptr ? persistance->GetSelectedClass() : 0;
    const std::string className = persistance != nullptr ? persistance->GetSelectedClassName() : std::string();
    std::shared_ptr<ClassInfo> held = persistance != nullptr ? persistance->GetClassInfo() : nullptr;
    // Both lists start again at each opening, so they always match the entries shown.
    classIDs = {currentClassID_};
    allClassInfo.clear();
    if (held) allClassInfo.push_back(*held);
    if (auto* dropdown = classDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(std::vector<std::string>{className});
        // The value is set without notifying, so filling the dropdown does not pass for a choice
        // made by the user.
        dropdown->SetValueWithoutNotify(0);
        dropdown->SetInteractable(false);
    }
    if (auto* group = titleGroup.Get()) group->SetActive(isAssignSparkPopup);
    if (isAssignSparkPopup) {
        FillGames();
        if (auto* t = title.Get()) t->SetText(ClassroomPopups::Text("assign_spark_heading"));
    }
    // The date starts at tomorrow on each opening, replacing one picked earlier.
    assignmentDate = engine::text::DateTime::Now().AddDays(1);
    ShowDate();
    // An empty list clears the rows of the previous opening and puts the count at 0, so old
    // students cannot be picked while the classes are loading.
    RefreshStudentslList({});
    gameObject()->SetActive(true);
    const std::string role = persistance != nullptr ? persistance->GetUserType() : std::string();
    if (role == ::Core::UserType::Teacher && services_.classroomService) {
        ClassroomPopups::ShowSpinner(ClassroomPopups::Text("classroom_loading"));
        std::weak_ptr<bool> live = alive_;
        // The callbacks can run long after this method has returned, so live is tested before
        // anything of the popup is touched.
        services_.classroomService->GetClassesList(
            [this, live](const std::vector<ClassInfo>& classes) {
                if (live.expired()) return;
                FillClasses(classes);
                // Has to come after FillClasses, which may move currentClassID_ to another class;
                // the rows are looked up by that id.
                RefreshStudentslList(classes);
                ClassroomPopups::HideSpinner();
            },
            [live](const ErrorInfo& error) {
                if (live.expired()) return;
                ClassroomPopups::HideSpinner();
                // An error with its told flag set gets no second message here.
                if (!error.told) ClassroomPopups::Message(ClassroomPopups::Text("error_title"), error.error);
            });
    } else if (role == ::Core::UserType::Parent && held) {
        // A parent gets no request: the rows come from the stored class alone, and only if its id
        // is the selected one.
        RefreshStudentslList({*held});
    }
    if (auto* dropdown = gamesDropdown.Get()) {
        dropdown->SetInteractable(isAssignSparkPopup);
        // A spark opens on entry 1, the first game of SparkGames, and not on the "choose a game"
        // prompt at entry 0.
        if (isAssignSparkPopup) dropdown->SetValueWithoutNotify(1);
    }
    if (!ClassroomPopups::IsOnline()) {
        engine::Ref<AssignResourcePopup> self(this);
        // The class request above may have put the spinner up, and it must not cover the question.
        ClassroomPopups::HideSpinner();
        ClassroomPopups::Ask(ClassroomPopups::Text("no_internet_title"), ClassroomPopups::Text("go_to_all_games"), ClassroomPopups::Text("yes"),
                             ClassroomPopups::Text("no"),
                             [self] {
                                 if (auto* popup = self.Get()) popup->Close();
                                 ClassroomPopups::ChangeTo(ScreenName::ResourceListScreen);
                             },
                             [self] {
                                 if (auto* popup = self.Get()) popup->Close();
                             });
    }
}

// Rebuilds classIDs, allClassInfo and the dropdown from one list, in one order. With ids 4, 9 and
// 12 and class 9 current, chosen becomes 1.
void AssignResourcePopup::FillClasses(const std::vector<ClassInfo>& classes) {
    std::vector<std::string> names;
    classIDs.clear();
    allClassInfo = classes;
    int chosen = -1;
    for (const ClassInfo& info : classes) {
        if (info.classID == currentClassID_) chosen = static_cast<int>(classIDs.size());
        classIDs.push_back(info.classID);
        names.push_back(info.className);
    }
    auto* dropdown = classDropdown.Get();
    if (dropdown == nullptr) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetInteractable(!classes.empty());
    // The current class is not in the list, so the first one takes its place. currentClassID_
    // moves along, or the dropdown would show one class and the rows belong to another. An empty
    // list leaves the id as it was.
    if (chosen < 0 && !classIDs.empty()) {
        chosen = 0;
        currentClassID_ = classIDs.front();
    }
    dropdown->SetValueWithoutNotify(chosen < 0 ? 0 : chosen);
}

void AssignResourcePopup::FillGames() {
    auto* dropdown = gamesDropdown.Get();
    if (dropdown == nullptr) return;
    using Option = engine::ui::Dropdown::OptionData;
    // The prompt takes entry 0 and shifts the games by one: entry 1 is SparkGames()[0].
    std::vector<std::shared_ptr<Option>> entries = {std::make_shared<Option>(ClassroomPopups::Text("choose_game"))};
    for (GameID game : SparkGames()) {
        entries.push_back(std::make_shared<Option>(GameTypeConverter::GetGameNameByGameID(game),
                                                   gameIcons ? gameIcons->GetSprite(game) : nullptr));
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(entries);
}

void AssignResourcePopup::ShowDate() {
    if (auto* t = dateText.Get()) t->SetText(assignmentDate.ToShortDateString());
}

// Takes negative days too and sets no limit; a date in the past is turned down only when the
// assignment is sent.
void AssignResourcePopup::ShiftDate(int days) {
    assignmentDate = assignmentDate.AddDays(days);
    ShowDate();
}

void AssignResourcePopup::SetResource(const Core::Resource& resource) {
    IPersistance* persistance = services_.persistance.get();
    // Without storage the class chosen before is kept.
    currentClassID_ = persistance != nullptr ? persistance->GetSelectedClass() : currentClassID_;
    resourceID = resource.id;
    gameID = resource.gameID;
    if (auto* t = title.Get()) t->SetText(ClassroomPopups::Text("assigning_for") + resource.title);
    if (auto* dropdown = gamesDropdown.Get()) {
        dropdown->ClearOptions();
        // The dropdown holds just this resource's game and is locked, since the game comes with
        // the resource. OnAssignButtonPressed therefore leaves gameID alone in this mode.
        dropdown->AddOptions(std::vector<std::string>{GameTypeConverter::GetGameNameByGameID(gameID)});
        dropdown->SetValueWithoutNotify(0);
        dropdown->SetInteractable(false);
    }
}

void AssignResourcePopup::OpenForResource(const Core::Resource& resource) {
    // Must be cleared before OpenAssignPopup, which reads it to decide on the title group, the
    // list of games and whether the games dropdown can be changed.
    isAssignSparkPopup = false;
    OpenAssignPopup();
    SetResource(resource);
}

// Replaces the rows with the students of the current class. If no entry has that id, or the list
// is empty, the popup is left without rows and the count at 0.
void AssignResourcePopup::RefreshStudentslList(const std::vector<ClassInfo>& classes) {
    // Points into the caller's list, so it must not be kept beyond this call.
    const std::vector<ZeltorKorvo::Models::KidData>* students = nullptr;
    for (const ClassInfo& info : classes) {
        if (info.classID == currentClassID_) students = &info.students;
    }
    auto* parent = studentsListParent.Get();
    if (parent != nullptr) {
        // Going from the last child to the first keeps the remaining indexes valid, whether a
        // destroyed row leaves the parent at once or later.
        for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
        if (students != nullptr && studentRowPrefab) {
            int index = 0;
            for (const auto& kid : *students) {
                if (SelectableStudentItem* row = studentRowPrefab(parent)) {
                    // The number makes the row names differ: the first gets 0, the next 1.
                    row->gameObject()->name += std::to_string(index++);
                    row->SetUp(AssignedKidData::FromKid(kid));
                    row->gameObject()->SetActive(true);
                }
            }
        }
    }
    UpdateSelectedStudentsCount();
}

// Works from the classes already held, without a new request. The rows are built afresh, so the
// selection made in the previous class is not carried over.
void AssignResourcePopup::OnClaseChanged(int classIndex) {
    if (classIndex < 0 || static_cast<std::size_t>(classIndex) >= classIDs.size()) return;
    currentClassID_ = classIDs[static_cast<std::size_t>(classIndex)];
    RefreshStudentslList(allClassInfo);
}

void AssignResourcePopup::UpdateSelectedStudentsCount() {
    int count = 0;
    if (auto* parent = studentsListParent.Get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* row = parent->GetChild(i)->gameObject()->GetComponent<SelectableStudentItem>();
            // Rows that RefreshStudentslList has just destroyed can still be children here;
            // without the destroyPending test they would be counted along with the new ones.
            if (row != nullptr && !row->gameObject()->destroyPending() && row->IsSelected()) ++count;
        }
    }
    if (auto* t = selectedStudentsCount.Get()) t->SetText(std::to_string(count) + " " + ClassroomPopups::Text("students"));
}

void AssignResourcePopup::SelectALlStudents(bool all) {
    if (auto* parent = studentsListParent.Get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (auto* row = parent->GetChild(i)->gameObject()->GetComponent<SelectableStudentItem>()) {
                if (all) row->Select();
                else row->DesSelect();
            }
        }
    }
    // Counted once after the loop, when the rows have their final state.
    UpdateSelectedStudentsCount();
}

// Tells the user why nothing was sent. The callers cast the result to void so that they can refuse
// and return in one statement.
bool AssignResourcePopup::Refuse(const std::string& message) {
    ClassroomPopups::Message(ClassroomPopups::Text("error_title_exclaimed"), message);
    return false;
}

// Reads all the inputs first, then checks them one after another, so only the first problem is
// told. A refusal leaves the texts, the date and the selected students in place to be corrected.
void AssignResourcePopup::OnAssignButtonPressed() {
    // The class and the game are whatever the dropdowns show now.
    const int classIndex = classDropdown ? classDropdown->value() : 0;
    if (classIndex >= 0 && static_cast<std::size_t>(classIndex) < classIDs.size()) {
        currentClassID_ = classIDs[static_cast<std::size_t>(classIndex)];
    }
    std::optional<AssignmentGame> sparkType;
    if (isAssignSparkPopup) {
        const int gameIndex = gamesDropdown ? gamesDropdown->value() : 0;
        const auto& games = SparkGames();
        // Undoes the shift made by the prompt: with nine games, index 1 gives games[0] and index 9
        // gives games[8], hence the <= against the size. Index 0, or a missing dropdown, gives
        // noGame and is refused below.
        gameID = gameIndex >= 1 && static_cast<std::size_t>(gameIndex) <= games.size()
                     ? games[static_cast<std::size_t>(gameIndex - 1)]
                     : GameID::noGame;
    }
    const std::string message = assignmentMessage ? assignmentMessage->text() : std::string();
    std::string kids;
    if (auto* parent = studentsListParent.Get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* row = parent->GetChild(i)->gameObject()->GetComponent<SelectableStudentItem>();
            if (row == nullptr || row->gameObject()->destroyPending() || !row->IsSelected()) continue;
            // The comma goes before each id but the first, so 12 and 15 become "12,15". An empty
            // string thus means that no student is selected, which the check below relies on.
            if (!kids.empty()) kids += ",";
            kids += std::to_string(row->GetKidID());
        }
    }
    const std::string sparkTitle = titleField ? titleField->text() : std::string();
    if (message.empty()) return (void)Refuse(ClassroomPopups::Text("assign_no_message"));
    if (isAssignSparkPopup && sparkTitle.empty()) return (void)Refuse(ClassroomPopups::Text("assign_no_title"));
    // The minimum value stands for a date that was never set, and gets its own message ahead of
    // the check for a past date.
    if (!(assignmentDate > engine::text::DateTime::MinValue())) return (void)Refuse(ClassroomPopups::Text("assign_date_unset"));
    if (kids.empty()) return (void)Refuse(ClassroomPopups::Text("assign_no_student"));
    if (isAssignSparkPopup && gameID == GameID::noGame) return (void)Refuse(ClassroomPopups::Text("assign_no_game"));
    if (engine::text::DateTime::CompareDates(assignmentDate, engine::text::DateTime::Now()) < 0) {
        return (void)Refuse(ClassroomPopups::Text("assign_date_past"));
    }
    if (isAssignSparkPopup) {
        // The spark branch at the end dereferences sparkType without a test; that holds only
        // because an empty one returns here.
        sparkType = GetAssignmentGameIDFromGameId(gameID);
        if (!sparkType) return (void)Refuse(ClassroomPopups::Text("spark_game_unavailable"));
    }
    std::weak_ptr<bool> live = alive_;
    engine::Ref<AssignResourcePopup> self(this);
    if (!isAssignSparkPopup) {
        ZeltorKorvo::Web::WebService* service = services_.service;
        if (service == nullptr) return;
        ZeltorKorvo::Web::AssignData data;
        data.resourceID = resourceID;
        data.kidsIDs = kids;
        data.message = message;
        data.date = assignmentDate;
        data.classID = currentClassID_;
        // classIndex is captured at the press, so OnAssigned works with the class chosen then,
        // even if the dropdown has moved by the time the reply comes.
        service->AssignResource(
            data,
            [self, classIndex] {
                if (auto* popup = self.Get()) popup->OnAssigned(false, classIndex);
            },
            [](engine::net::WebRequest& www) {
                // The case is recognized by the literal text of the reply, so this string must
                // match the service's wording exactly.
                if (www.Text().find("Duplicate Assignment") != std::string::npos) {
                    ClassroomPopups::Message(ClassroomPopups::Text("message_title_plain"), ClassroomPopups::Text("resource_already_assigned"));
                }
            });
        return;
    }
    ZeltorKorvo::Web::WebAPI* api = services_.webAPI.Get();
    if (api == nullptr) return;
    engine::Log::Info("assigned");
    ZeltorKorvo::Web::AssignSparkData data;
    data.assignmentGameID = static_cast<std::int32_t>(*sparkType);
    data.message = message;
    data.title = sparkTitle;
    data.dueDate = assignmentDate;
    data.classID = currentClassID_;
    api->AssignSpark(data, [self, classIndex] {
        if (auto* popup = self.Get()) popup->OnAssigned(true, classIndex);
    });
}

// Runs after the service accepted the assignment. gameID and resourceID go to the analytics as
// they stand at this moment.
void AssignResourcePopup::OnAssigned(bool spark, int classIndex) {
    if (spark) ZeltorAnalytics::Instance().AssignSpark(UI::Screens::ToString(gameID));
    else ZeltorAnalytics::Instance().AssignResource(UI::Screens::ToString(gameID), resourceID);
    Close();
    // Every overlay of the menu goes with it (the detail it was opened from among them);
    // the message below comes after, so that it is not hidden with them.
    if (auto* hub = Popups::instance.Get()) hub->CloseAllPopups();
    ScreenManager* manager = ClassroomPopups::Screens();
    auto* assigned = manager != nullptr ? manager->GetScreen<Screens::AssignedResourcesScreen>() : nullptr;
    if (assigned != nullptr) {
        // The new assignment is fetched whatever the screen holds.
        assigned->needReload = true;
        std::shared_ptr<ClassInfo> shown;
        IPersistance* persistance = services_.persistance.get();
        // An index that no longer fits classIDs falls back to the current class.
        const int classId =
            classIndex >= 0 && static_cast<std::size_t>(classIndex) < classIDs.size() ? classIDs[static_cast<std::size_t>(classIndex)] : currentClassID_;
        for (const ClassInfo& info : allClassInfo) {
            if (info.classID == classId) shown = std::make_shared<ClassInfo>(info);
        }
        // The class was not among those held, so the stored one is used. If there is none either,
        // shown stays null: nothing is saved and the screen gets no class.
        if (!shown && persistance != nullptr && persistance->GetClassInfo()) {
            shown = std::make_shared<ClassInfo>(*persistance->GetClassInfo());
        }
        if (shown && persistance != nullptr) persistance->SaveClassData(*shown);
        assigned->classData = shown;
        if (spark) {
            assigned->SetSparkScreen();
            // The provider has to match the mode set just before it, and both must be in place
            // before ChangeTo brings the screen up.
            assigned->resourceProviderService = services_.sparkDownloader;
        } else {
            assigned->SetResourceScreen();
            assigned->resourceProviderService = services_.resourceDownloader;
        }
        manager->ChangeTo(assigned);
    }
    // The confirmation stays up over the next screen until it is dismissed.
    ClassroomPopups::Message(ClassroomPopups::Text("message_title_plain"), ClassroomPopups::Text("assignment_made"));
}

// Empties the inputs and the selection at once, but leaves the object active for kCloseSeconds so
// that the exit animation can be seen.
void AssignResourcePopup::Close() {
    if (auto* input = titleField.Get()) input->SetText("");
    if (auto* input = assignmentMessage.Get()) input->SetText("");
    SelectALlStudents(false);
    UpdateSelectedStudentsCount();
    if (auto* picker = datePicker.Get()) picker->gameObject()->SetActive(false);
    if (auto* anim = animator.Get(); anim != nullptr && anim->HasState(ZeltorScreen::kExitState)) {
        anim->Play(ZeltorScreen::kExitState, 0);
    }
    // A second Close during the wait restarts it instead of leaving two calls pending.
    CancelInvoke(&AssignResourcePopup::SwitchOff);
    Invoke(&AssignResourcePopup::SwitchOff, kCloseSeconds);
}

// Kept as a method of its own because Invoke and CancelInvoke name the delayed call by it;
// OpenAssignPopup uses that to stop a pending close.
void AssignResourcePopup::SwitchOff() { gameObject()->SetActive(false); }

void AssignResourcePopup::DatePicker() {
    auto* picker = datePicker.Get();
    if (picker == nullptr) return;
    // The picker starts from the date shown in the popup, which the arrows of ShiftDate may have
    // moved since the last pick.
    picker->SetDateTime(assignmentDate);
    engine::Ref<AssignResourcePopup> self(this);
    engine::Ref<Widgets::DatePickerPopup> shown(picker);
    // The label follows the chosen date, so what is shown is what is sent.
    picker->OnDateSelected = [self, shown](const engine::text::DateTime& date) {
        auto* popup = self.Get();
        if (popup == nullptr) return;
        popup->assignmentDate = date;
        popup->ShowDate();
        // The picker is reached through a Ref of its own, as it may be gone when the date arrives
        // even though the popup is still there.
        if (auto* p = shown.Get()) p->gameObject()->SetActive(false);
    };
    picker->gameObject()->SetActive(true);
    picker->transform()->SetAsLastSibling();
}

}  // namespace ZeltorKorvoGames::UI::Popups
