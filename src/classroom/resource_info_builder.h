#pragma once

namespace engine {
class Transform;
}

class ImageInspectorPopup;
class ResourceInfoController;
struct ClassroomWindowServices;

// Builds the teacher's view of one student's resource in the window UI: picture, title,
// the questions with their answers, sound and picture, and play, approve and reject.
class ResourceInfoBuilder {
public:
    // Over the whole of `card`, hidden; the question template goes under `templates`. The
    // panel and its questions are made with `services`.
    static ResourceInfoController* Build(engine::Transform* card, engine::Transform* templates,
                                         const ClassroomWindowServices& services);
    // The question pictures' viewer under `root`, sized for the portrait menu.
    static ImageInspectorPopup* BuildPictureViewer(engine::Transform* root);
};
