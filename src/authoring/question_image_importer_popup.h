#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/authoring/image_settable.h"
#include "src/ui/popup.h"
#include "src/ui/profile_picture_importer_panel.h"

namespace ZeltorKorvo::Panels {

// The picture of one question row in a small popup beside the row's picture button, with
// the graphics bank to replace it. The popup hides while the bank is open and comes back
// with the chosen picture, which the row then holds. Its body always stays on screen.
class QuestionImageImporterPopup : public Popup {
public:
    engine::Ref<ProfilePictureImporterPanel> panel;
    engine::Ref<engine::ui::RectTransform> popupOnlyObject;
    engine::Ref<engine::ui::Button> exitImporterButton;
    engine::Ref<engine::GameObject> spinner;
    IImageSettable* imageSettable = nullptr;
    engine::Ref<engine::Component> settableOwner;

    void Initialize() override;
    void AddEventListeners() override;
    void Update() override;
    // Shows the row's picture (a spinner while it is still loading) beside `positionReference`.
    void SetImage(IImageSettable* settable, engine::Component* owner, engine::GameObject* positionReference);
    // Opens this popup for a row's picture, beside `positionReference`.
    void Open(IImageSettable* settable, engine::Component* owner, engine::GameObject* positionReference);
    void OnExit();
    // Moves the body fully onto the 540x960 screen.
    void KeepOnScreen();

private:
    IImageSettable* Settable() const { return settableOwner ? imageSettable : nullptr; }
    bool waitingForPicture_ = false;
};

}  // namespace ZeltorKorvo::Panels
