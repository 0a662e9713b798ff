#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/classroom/assignment_spark_user_data.h"
#include "src/data/resource_report.h"
#include "src/data/spark_report.h"

class TeacherSparkListController;
namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

// One card of the teacher's spark list: a spark assignment of the class (game logo, title,
// date, completion) or a resource assigned to it (picture, title, completion). A tap
// opens its students.
class TeacherManagerCard : public engine::Component {
public:
    engine::Ref<engine::GameObject> sparkBody, resourceBody;
    engine::Ref<engine::ui::Image> SparkImage, ResourceImage;
    engine::Ref<engine::ui::Text> sparkTitle, descSpark, resourceTitle, completeText;
    // The list that made the card; its student list opens on a tap.
    engine::Ref<TeacherSparkListController> owner;
    // The service whose base address the pictures are below; set by the card template's
    // builder (empty without the hub).
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;
    // The scene's windows, whose game picker has the games' logos.
    const ZeltorKorvo::UI::UIDatabase* uiDatabase = nullptr;

    int CardID = 0;
    bool isSparkCard = false;
    std::string sparkDescription;
    std::vector<AssignmentSparkUserData> singleSparkCardUserData;

    void Initialize(const ZeltorKorvo::Models::SimplifiedSparkDataItem& dataAssignment);
    void InitializeResource(const ZeltorKorvo::Models::SimplifiedResourceData& resourceData, int index, int classID);
    // The card's tap: its students in the list's student panel.
    void OnClick();

private:
    engine::Routine LoadSprite(std::string imageURL);
};
