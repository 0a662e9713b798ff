#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}
class LoadingPopup;
class SimplePopup;
class BigImage;

namespace ZeltorKorvoGames::UI::Popups {

class ConfirmationPopup;

// The overlays of the screen UI's main scene. When it wakes it registers the single
// instances and hides the overlays the scene starts without. The overlays that other
// features own are referred to by their objects; those features register them.
class Popups : public engine::Component {
public:
    // The registered instance; empty once its object is gone.
    static inline engine::Ref<Popups> instance;

    engine::Ref<engine::GameObject> userProfileDrawer;
    engine::Ref<engine::GameObject> resourceDetail;
    engine::Ref<LoadingPopup> loadingPopup;
    engine::Ref<engine::GameObject> pictureImporter;
    engine::Ref<SimplePopup> simplePopup;
    engine::Ref<engine::GameObject> selectSchoolPopup;
    engine::Ref<engine::GameObject> searchPanel;
    engine::Ref<engine::GameObject> popUpImagePickerWidget;
    engine::Ref<engine::GameObject> reviseApprovePopup;
    engine::Ref<ConfirmationPopup> confirmationPopup;
    engine::Ref<BigImage> bigImage;

    void Awake() override;
    // Hides the drawer, the detail, the spinner (its count kept), the picture picker, the
    // message box, the school choice, the search and the approval popup.
    void CloseAllPopups();

private:
    // The overlays that both the wake-up and CloseAllPopups hide, in their order.
    void HideMenuOverlays();
};

}  // namespace ZeltorKorvoGames::UI::Popups
