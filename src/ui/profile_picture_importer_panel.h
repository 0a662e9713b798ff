#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/data/i_image_importer.h"

namespace ZeltorKorvo::UI {
struct UIDatabase;
}
namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo::Panels {

// A picture with the buttons that replace it: the chosen picture is fitted so that its
// diagonal is 250 units and handed out as a "base64" PNG value. Camera and gallery always
// work (a fresh importer at each initialization, so an earlier picture keeps its texture);
// the graphics bank button works only online.
class ProfilePictureImporterPanel : public engine::Component {
public:
    // --- Given by the scene builder ---
    // Says whether the service, and so its graphics bank, can be reached.
    Web::WebAPI* webAPI = nullptr;
    // The scene's window database, which holds the graphics bank.
    UI::UIDatabase* uiDatabase = nullptr;
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::ui::Image> targetImage;
    engine::Ref<engine::GameObject> imageButtonsGroup;
    engine::Ref<engine::ui::Button> cameraButton;
    engine::Ref<engine::ui::Button> galleryButton;
    engine::Ref<engine::ui::Button> graphicsBankButton;
    std::shared_ptr<IImageImporter> imageImporter;
    engine::Vector2 maxImageSize{250.0f, 250.0f};
    // Off: a new picture is shown in the target's own frame (as SetPicture), not fitted.
    bool fitPicture = true;
    // Told when the graphics bank opens for this panel, and of each picture shown.
    std::function<void()> onBankOpened;
    std::function<void(std::shared_ptr<engine::media::Sprite>)> onPictureShown;

    virtual void Initialize();
    void OnCameraButtonClicked();
    void OnGalleryButtonClicked();
    virtual void OnGraphicsBankButtonClicked();
    virtual void OnImageCallback(std::shared_ptr<engine::media::Sprite> sprite);
    void OnGraphicsBankDone(std::shared_ptr<engine::media::Sprite> sprite) { OnImageCallback(std::move(sprite)); }
    // Sizes the target image to the picture's shape with a diagonal of 250 units.
    void SetImageSize(const engine::media::Sprite& sprite);
    // Shows the sprite at the target image's current size.
    void SetPicture(std::shared_ptr<engine::media::Sprite> sprite);
    // Nothing while the default picture (or none) shows.
    std::optional<std::string> GetBase64Texture() const;
    bool ShowsDefault() const;
    void EnableButtons(bool isActive);
    void ResetImage();
};

}  // namespace ZeltorKorvo::Panels
