#pragma once

namespace engine {
class Transform;
}

class ClassRoomList;
struct ClassroomWindowServices;

// Builds the window UI's class-room popup over a 540x960 canvas, hidden: the class picker
// and the forms that create a student or a class room, each a layer over the card.
class ClassRoomListBuilder {
public:
    // The popup is made with `services`.
    static ClassRoomList* Build(engine::Transform* canvas, const ClassroomWindowServices& services);
};
