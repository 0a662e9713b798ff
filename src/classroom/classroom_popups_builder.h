#pragma once

#include "engine/core/transform.h"
#include "src/classroom/classroom_window_services.h"
#include "src/core/ui_database.h"

class AssignPopup;
class ClassRoomList;

// Builds the window UI's class-room popups over a 540x960 canvas and enters them in the
// window database: the assignment wizard (with its due-date picker) and the class-room
// popup, which the wizard's "create new" button opens; and the spark card template.
// Every popup, card and row is made with the hub's services and `db`.
class ClassroomPopupsBuilder {
public:
    static void Build(engine::Transform* canvas, ZeltorKorvo::UI::UIDatabase& db);
    static AssignPopup* BuildAssignPopup(engine::Transform* canvas, const ClassroomWindowServices& services);
    static ClassRoomList* BuildClassRoomList(engine::Transform* canvas, const ClassroomWindowServices& services);
    // The spark assignment card of the resource list, the size of its other cards;
    // built inactive under an inactive holder.
    static engine::GameObject* BuildSparkCardTemplate(engine::Transform* canvas, const ClassroomWindowServices& services);
    // The teacher's follow-up of a class: cards of its sparks or resources, and a card's students.
    static engine::GameObject* BuildTeacherSparkList(engine::Transform* canvas, const ClassroomWindowServices& services);
};
