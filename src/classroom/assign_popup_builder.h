#pragma once

namespace engine {
class Transform;
}

class AssignPopup;

// Builds the window UI's assignment wizard over a 540x960 canvas, hidden: its date,
// recipients and message tabs, and the due-date picker it opens over itself.
class AssignPopupBuilder {
public:
    static AssignPopup* Build(engine::Transform* canvas);
};
