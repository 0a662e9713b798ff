#pragma once

namespace engine {
class Transform;
}

namespace ZeltorKorvo {

class PanelSelectSchool;
class SelectSchoolPopup;

// Builds the school choices of both menus: a keyword field with its search button, the
// list of found schools (one toggle row each), Select and Close.
class SchoolChoiceBuilder {
public:
    // The screen UI's popup over the whole canvas, hidden and already registered as the
    // popup's instance.
    static SelectSchoolPopup* BuildPopup(engine::Transform* canvas);
    // The window UI's panel, a layer of `width` x `height` at the top-left of `parent`
    // (the card that holds the class-room form). The panel's object stays active; its
    // search layer is hidden until the panel opens it.
    static PanelSelectSchool* BuildPanel(engine::Transform* parent, float width, float height);
};

}  // namespace ZeltorKorvo
