#pragma once

#include <functional>
#include <memory>

namespace engine {
class Transform;
}
namespace engine::media {
class Sprite;
}

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class CallOutBubble;
class IGraphicsBankService;
class PictureImporter;

namespace ZeltorKorvoGames::UI::Screens {

class GraphicsBankElement;

// Puts together the screen UI editor's picture choice: the call-out bubble with its picture
// widget (camera, gallery, graphics bank) and the graphics bank picker it opens.
class PictureImportersBuilder {
public:
    struct Built {
        CallOutBubble* bubble = nullptr;
        PictureImporter* picker = nullptr;
    };
    // Both are made hidden under `canvas` and registered as the single instances; the
    // picker lists the pictures of `graphicsService` (none without one).
    static Built Build(engine::Transform* canvas, std::shared_ptr<IGraphicsBankService> graphicsService);
    // One tile of the bank's grid, under `content`.
    static GraphicsBankElement* MakeTile(engine::Transform* content);
    // The action of a picture in the editor: opens the bubble beside the tapped picture,
    // and `chosen` gets the picture it closes with.
    static void OpenBubble(engine::ui::Image* shown, engine::ui::RectTransform* tapped,
                           std::shared_ptr<engine::media::Sprite> none, std::function<void(std::shared_ptr<engine::media::Sprite>)> chosen);
};

}  // namespace ZeltorKorvoGames::UI::Screens
