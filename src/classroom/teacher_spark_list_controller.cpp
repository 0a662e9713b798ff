/*
 * Runs the follow-up of a class: it loads the teacher's classes, fills the list with the chosen
 * class's sparks or resources, and opens a card's students in the details panel. A change of class
 * or tab clears the cards and asks the service again. Sparks first refresh the status cache and
 * then request their report, while resources request theirs directly. Replies come later, so a
 * fill remembers fillGeneration and its report is dropped when that number has moved on.
 */
#include "src/classroom/teacher_spark_list_controller.h"

#include <string>

#include "engine/core/object.h"
#include "engine/net/web_request.h"
#include "src/classroom/post_resource_score.h"
#include "src/classroom/resource_info_controller.h"
#include "src/classroom/resource_list_user_object.h"
#include "src/classroom/teacher_manager_card.h"
#include "src/core/app_settings.h"
#include "src/core/localization_manger.h"
#include "src/data/post_data.h"
#include "src/data/user.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

using ZeltorKorvo::ZeltorLibUI;

namespace {

constexpr int kReportType = 5;
const engine::Color kEvenRow{0.9f, 0.9f, 0.9f, 1.0f};

void ShowLoading() {
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Show("", false);
}

void HideLoading() {
    if (ZeltorKorvo::UI::LoadingWidget* loading = ZeltorLibUI::LoadingWidget()) loading->Hide();
}

// The index walk relies on Destroy leaving the child attached until the loop is done. Detaching
// afterwards empties the parent at once, so new cards are not mixed with old ones and Cards() does
// not return those being destroyed.
void DestroyChildren(engine::Transform* parent) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
    parent->DetachChildren();
}

}  // namespace

// Gives the text key of a status. A number outside 1 to 6 gives an empty key.
std::string TeacherSparkListController::StatusKey(int status) {
    switch (status) {
        case 1: return "draft";
        case 2: return "under_review";
        case 3: return "game_approved";
        case 4: return "public";
        case 5: return "rejected";
        case 6: return "admin_review";
        default: return "";
    }
}

// A status of 1 or 2 whose resource is missing from the cache is shown as 1, draft. So status 2
// reads as under review only while its id is cached, and status 5 stays 5 either way.
int TeacherSparkListController::ShownStatus(const AssignmentSparkUserData& record) {
    // Under review only when the service lists it for this teacher's review.
    if (record.resourceStatus <= 2 && statusCacheList.count(record.resourceID) == 0) return 1;
    return record.resourceStatus;
}

void TeacherSparkListController::Initialize() {
    Popup::Initialize();
    // What the last signed-in teacher had under review is not this one's.
    const int owner = user != nullptr ? user->ID() : 0;
    if (statusCacheOwner != owner) {
        statusCacheList.clear();
        statusCacheOwner = owner;
    }
    // The popup can be opened again after it was closed on a student's details, so it is put back
    // to the list view first.
    CloseDetails();
    if (webService == nullptr) return;
    ShowLoading();
    // The popup may be gone when the reply arrives. The callback therefore holds a Ref and asks it
    // again instead of keeping a plain pointer.
    engine::Ref<TeacherSparkListController> self(this);
    webService->GetClasses([self](const ZeltorKorvo::Models::ClassListData& classes) {
        if (TeacherSparkListController* list = self.Get()) list->AddDropdownClasses(classes);
    });
}

// Keeps classIDs in the same order as the dropdown's options, so that an option's index finds its
// class. The earlier selection survives a reload if it still fits: index 4 with three classes
// falls back to 0.
void TeacherSparkListController::AddDropdownClasses(const ZeltorKorvo::Models::ClassListData& classes) {
    HideLoading();
    classIDs.clear();
    std::vector<std::string> names;
    for (const auto& room : classes.classes) {
        classIDs.push_back(room.id);
        names.push_back(room.name);
    }
    if (classesDropdown) {
        classesDropdown->ClearOptions();
        classesDropdown->AddOptions(names);
    }
    if (selectedClassIndex < 0 || selectedClassIndex >= static_cast<int>(classIDs.size())) selectedClassIndex = 0;
    if (classesDropdown) {
        // Set without notifying, since OnClassDropdownChanges would otherwise start a fill of its
        // own beside the one below.
        classesDropdown->SetValueWithoutNotify(selectedClassIndex);
        classesDropdown->RefreshShownValue();
    }
    if (isSpark) {
        FillWithSparks(true);
    } else {
        FillWithResources(true);
    }
}

void TeacherSparkListController::OnClassDropdownChanges(int index) {
    selectedClassIndex = index;
    if (isSpark) {
        FillWithSparks(true);
    } else {
        FillWithResources(true);
    }
}

// Does more than answer: it also sets the empty text. With a class it clears and hides the message
// left by an earlier fill; without one it shows that no classes were found. An empty class list
// fails even at index 0.
bool TeacherSparkListController::HasClass() {
    const bool has = selectedClassIndex >= 0 && selectedClassIndex < static_cast<int>(classIDs.size());
    if (emptyText) {
        emptyText->SetText(has ? "" : LocalizationManger::Localize("no_classes_found"));
        emptyText->gameObject()->SetActive(!has);
    }
    return has;
}

// Each fill begins here. Raising the number makes pending replies outdated, and ending the running
// fill resets FillingCards, without which the next fill would return at once.
void TeacherSparkListController::ClearCards() {
    DestroyChildren(resourceList.Get());
    // A fill still awaited belongs to what was shown before.
    ++fillGeneration;
    if (FillingCards) EndFill();
}

void TeacherSparkListController::EndFill() {
    FillingCards = false;
    HideLoading();
}

// Only clears the list when isTrue is false. Otherwise the cards wait for the status cache,
// because ShownStatus depends on it for the sparks' students.
void TeacherSparkListController::FillWithSparks(bool isTrue) {
    isSpark = true;
    ClearCards();
    if (!isTrue) return;
    engine::Ref<TeacherSparkListController> self(this);
    RefreshStatusCache([self] {
        if (TeacherSparkListController* list = self.Get()) list->FillCards();
    });
}

void TeacherSparkListController::FillWithResources(bool isTrue) {
    ClearCards();
    isSpark = false;
    if (isTrue) FillCardsResources();
}

void TeacherSparkListController::RefreshStatusCache(std::function<void()> callback) {
    // Emptied before the request, so until the reply comes ShownStatus gives 1 for any status up
    // to 2. Without a web API it stays that way and the callback is not run.
    statusCacheList.clear();
    if (webAPI == nullptr) return;
    ZeltorKorvo::Web::PostData filter;
    const ZeltorKorvo::Web::AppSettings* settings = appSettings;
    filter.AddField("game", settings != nullptr ? settings->appName : std::string());
    filter.AddField("type", "game");
    filter.AddField("draft", "true");
    // Noted after ClearCards has raised the number, so it stands for the fill now starting.
    const int generation = fillGeneration;
    engine::Ref<TeacherSparkListController> self(this);
    webAPI->GetGamesToReview(
        filter,
        [self, generation, callback = std::move(callback)](const ZeltorKorvo::Models::ResourceList& list) {
            // The cache is reached without the popup, so it does not belong to one instance. It is
            // filled even if the popup has gone or moved on; only the callback depends on the
            // popup and its generation.
            for (const auto& resource : list.Resources) statusCacheList[resource.id] = resource;
            TeacherSparkListController* popup = self.Get();
            if (popup == nullptr || popup->fillGeneration != generation) return;
            callback();
        },
        [](engine::net::WebRequest&) { HideLoading(); });
}

void TeacherSparkListController::FillCards() {
    // FillingCards is tested first, so a call during a running fill does not touch the empty text
    // through HasClass.
    if (FillingCards || !HasClass() || webAPI == nullptr) return;
    FillingCards = true;
    ShowLoading();
    const int generation = fillGeneration;
    engine::Ref<TeacherSparkListController> self(this);
    webAPI->GetTeachersAssignmentsSparks(
        classIDs[static_cast<std::size_t>(selectedClassIndex)], kReportType,
        [self, generation](const ZeltorKorvo::Models::SimplifiedSparkData& report) {
            TeacherSparkListController* list = self.Get();
            // A reply for a class or tab no longer shown fills nothing.
            if (list == nullptr || list->fillGeneration != generation) return;
            for (const auto& [key, item] : report.items) {
                (void)key;
                auto* card = engine::Object::Instantiate(list->teacherResourcePrefab.Get(), list->resourceList.Get());
                // Activated before it is filled, as in the resource list, where the card loads its
                // picture only while active.
                card->gameObject()->SetActive(true);
                card->owner = list;
                card->Initialize(item);
            }
            if (list->emptyText && report.items.size() == 0) {
                list->emptyText->SetText(LocalizationManger::Localize("no_sparks_assigned"));
                list->emptyText->gameObject()->SetActive(true);
            }
            // Reached only by the current generation. An outdated reply must not end the fill,
            // since FillingCards and the loading display may by then belong to a newer one.
            list->EndFill();
        },
        [self, generation](engine::net::WebRequest&) {
            // A failed report ends the fill, so that the next one can run.
            TeacherSparkListController* list = self.Get();
            if (list != nullptr && list->fillGeneration == generation) list->EndFill();
        });
}

void TeacherSparkListController::FillCardsResources() {
    if (FillingCards || !HasClass() || webAPI == nullptr) return;
    FillingCards = true;
    ShowLoading();
    // The class id is copied now because the selection may change before the reply; the cards need
    // the class the report was requested for.
    const int classroom = classIDs[static_cast<std::size_t>(selectedClassIndex)];
    const int generation = fillGeneration;
    engine::Ref<TeacherSparkListController> self(this);
    webAPI->GetTeachersAssignmentsResource(
        classroom, kReportType,
        [self, generation, classroom](const ZeltorKorvo::Models::SimplifiedResourceData& report) {
            TeacherSparkListController* list = self.Get();
            if (list == nullptr || list->fillGeneration != generation) return;
            for (std::size_t i = 0; i < report.resourcesList.size(); ++i) {
                // Empty entries get no card. The position i is still counted over the full list,
                // because InitializeResource looks the entry up again by it.
                if (!report.resourcesList[i]) continue;
                auto* card = engine::Object::Instantiate(list->teacherResourcePrefab.Get(), list->resourceList.Get());
                card->gameObject()->SetActive(true);
                card->owner = list;
                card->InitializeResource(report, static_cast<int>(i), classroom);
            }
            if (list->emptyText && report.resourcesList.empty()) {
                list->emptyText->SetText(LocalizationManger::Localize("no_resources_assigned"));
                list->emptyText->gameObject()->SetActive(true);
            }
            list->EndFill();
        },
        [self, generation](engine::net::WebRequest&) {
            TeacherSparkListController* list = self.Get();
            if (list != nullptr && list->fillGeneration == generation) list->EndFill();
        });
}

std::vector<TeacherManagerCard*> TeacherSparkListController::Cards() const {
    std::vector<TeacherManagerCard*> cards;
    if (!resourceList) return cards;
    for (int i = 0; i < resourceList->childCount(); ++i) {
        if (auto* card = resourceList->GetChild(i)->gameObject()->GetComponent<TeacherManagerCard>()) cards.push_back(card);
    }
    return cards;
}

// Replaces the rows of the card opened before. The list is hidden but kept, so going back shows
// the same cards without a new request. If the row template or the container is missing, the panel
// opens without rows.
void TeacherSparkListController::ShowDetails(const std::vector<AssignmentSparkUserData>& userList,
                                             const engine::ui::Image* avatar, const std::string& title,
                                             const std::string& description) {
    DestroyChildren(detailsContainer.Get());
    if (detailsImage) detailsImage->SetSprite(avatar != nullptr ? avatar->sprite() : nullptr);
    if (detailsTitle) detailsTitle->SetText(title);
    if (detailsDescription) detailsDescription->SetText(description);
    for (std::size_t i = 0; i < userList.size() && detailsRowTemplate && detailsContainer; ++i) {
        engine::GameObject* row = engine::Object::Instantiate(detailsRowTemplate.Get(), detailsContainer.Get());
        auto* student = row->GetComponent<ResourceListUserObject>();
        if (student != nullptr) {
            // The row gets its owner before Init, so the list is already known while the record is
            // being filled in.
            student->owner = engine::Ref<TeacherSparkListController>(this);
            student->Init(userList[i]);
        }
        // Rows 0, 2, 4 and so on turn grey, and those between keep the template's white.
        if (i % 2 == 0) {
            if (auto* background = row->GetComponent<engine::ui::Image>()) background->SetColor(kEvenRow);
        }
        // Filled before it is shown, so that its avatar loads with the filled address.
        row->SetActive(true);
    }
    if (detailsPanel) detailsPanel->SetActive(true);
    if (sparkListWindows) sparkListWindows->SetActive(false);
}

std::vector<engine::GameObject*> TeacherSparkListController::DetailRows() const {
    std::vector<engine::GameObject*> rows;
    if (!detailsContainer) return rows;
    for (int i = 0; i < detailsContainer->childCount(); ++i) rows.push_back(detailsContainer->GetChild(i)->gameObject());
    return rows;
}

// Closes the resource details and the score box along with the panel, so neither stays open over
// the list. The rows are kept until ShowDetails replaces them.
void TeacherSparkListController::CloseDetails() {
    if (resourceInfoController) resourceInfoController->Close();
    if (postScorePopup) postScorePopup->Close();
    if (detailsPanel) detailsPanel->SetActive(false);
    if (sparkListWindows) sparkListWindows->SetActive(true);
}

// With a popup manager the window is taken out through it, so that the manager's own record stays
// right; without one it is just hidden.
void TeacherSparkListController::Close() {
    if (ZeltorLibUI::Popups != nullptr) {
        ZeltorLibUI::Popups->RemovePopup(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}
