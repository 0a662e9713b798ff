#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/assignment_spark_user_data.h"
#include "src/data/classroom_records.h"
#include "src/data/resource.h"
#include "src/ui/popup.h"

class PostResourceScore;
class ResourceInfoController;
class TeacherManagerCard;
namespace ZeltorKorvo {
class User;
}
namespace ZeltorKorvo::Web {
class AppSettings;
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

// The teacher's follow-up of one class: its spark assignments or its assigned resources as
// cards, chosen by a class dropdown and two tabs; a card opens the list of its students.
class TeacherSparkListController : public ZeltorKorvo::Popup {
public:
    // The resources the service lists for the teacher's review, by id; rebuilt before each
    // spark fill and emptied when another user signs in.
    static inline std::map<int, ZeltorKorvo::Models::Resource> statusCacheList;
    static inline int statusCacheOwner = 0;

    // --- Set in the scene ---
    engine::Ref<TeacherManagerCard> teacherResourcePrefab;
    engine::Ref<engine::ui::Dropdown> classesDropdown;
    engine::Ref<engine::Transform> resourceList;
    engine::Ref<engine::GameObject> sparkListWindows;
    engine::Ref<engine::ui::Text> emptyText;
    // The student list: its panel, row container, row template and header.
    engine::Ref<engine::GameObject> detailsPanel;
    engine::Ref<engine::Transform> detailsContainer;
    engine::Ref<engine::GameObject> detailsRowTemplate;
    engine::Ref<engine::ui::Image> detailsImage;
    engine::Ref<engine::ui::Text> detailsTitle, detailsDescription;
    // A row's score box and the resource details panel it opens.
    engine::Ref<PostResourceScore> postScorePopup;
    engine::Ref<ResourceInfoController> resourceInfoController;

    // --- Set by the builder (empty without the hub: the list then loads nothing) ---
    // The teacher's classes.
    ZeltorKorvo::Web::WebService* webService = nullptr;
    // The reports of the class and the resources under review.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    // Whose review list is kept.
    ZeltorKorvo::User* user = nullptr;
    // The app's game, whose resources under review are listed.
    ZeltorKorvo::Web::AppSettings* appSettings = nullptr;

    // --- State ---
    int selectedClassIndex = 0;
    bool isSpark = true;
    std::vector<int> classIDs;
    bool FillingCards = false;
    // Grows with every fill and tab change; a reply of an older fill is dropped.
    int fillGeneration = 0;

    void Initialize() override;
    void OnClassDropdownChanges(int index);
    void FillWithSparks(bool isTrue);
    void FillWithResources(bool isTrue);
    // The student list of a card.
    void ShowDetails(const std::vector<AssignmentSparkUserData>& userList, const engine::ui::Image* avatar,
                     const std::string& title, const std::string& description);
    void CloseDetails();
    void Close();

    std::vector<TeacherManagerCard*> Cards() const;
    // The localization key of a resource status (1 draft ... 6 admin review); "" for others.
    static std::string StatusKey(int status);
    // The status a spark row shows: 2 or less is a draft unless the service lists the
    // resource for review.
    static int ShownStatus(const AssignmentSparkUserData& record);
    // The shown rows of the student list.
    std::vector<engine::GameObject*> DetailRows() const;

private:
    void AddDropdownClasses(const ZeltorKorvo::Models::ClassListData& classes);
    void RefreshStatusCache(std::function<void()> callback);
    void FillCards();
    void FillCardsResources();
    void ClearCards();
    void EndFill();
    // False (with a message in the list) when the teacher has no class to show.
    bool HasClass();
};
