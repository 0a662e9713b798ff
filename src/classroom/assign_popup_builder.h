#pragma once

namespace engine {
class Transform;
}

class AssignPopup;
struct ClassroomWindowServices;

// Builds the window UI's assignment wizard over a 540x960 canvas, hidden: its date,
// recipients and message tabs, and the due-date picker it opens over itself; the wizard
// and its student rows are made with `services`.
class AssignPopupBuilder {
public:
    static AssignPopup* Build(engine::Transform* canvas, const ClassroomWindowServices& services);
};
