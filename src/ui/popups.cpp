/*
 * Brings the main scene's overlays to their starting state and hides them together on request.
 * Awake and CloseAllPopups share HideMenuOverlays and add what differs: the image picker and big
 * image at start, the approval popup on closing.
 */
#include "src/ui/popups.h"

#include "engine/core/game_object.h"
#include "src/ui/big_image.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvoGames::UI::Popups {

namespace {

void Hide(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

template <typename T>
engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
    // An empty reference gives null, which Hide accepts, so a scene may leave overlays out.
    T* c = component.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

}  // namespace

void Popups::Awake() {
    instance = this;
    // The components are initialised here by direct call, before their objects are hidden below.
    if (auto* loading = loadingPopup.Get()) loading->InitSingleton();
    if (auto* box = simplePopup.Get()) box->InitSingleton();
    if (auto* viewer = bigImage.Get()) viewer->InitSinglethon();
    HideMenuOverlays();
    Hide(popUpImagePickerWidget.Get());
    Hide(ObjectOf(bigImage));
}

void Popups::CloseAllPopups() {
    HideMenuOverlays();
    Hide(reviseApprovePopup.Get());
}

void Popups::HideMenuOverlays() {
    Hide(userProfileDrawer.Get());
    Hide(resourceDetail.Get());
    Hide(ObjectOf(loadingPopup));
    Hide(pictureImporter.Get());
    Hide(ObjectOf(simplePopup));
    Hide(selectSchoolPopup.Get());
    Hide(searchPanel.Get());
}

}  // namespace ZeltorKorvoGames::UI::Popups
