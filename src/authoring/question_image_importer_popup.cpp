/*
 * Shows a question row's picture in a popup and passes a replacement back to the row. Open adds
 * the popup, fills it through SetImage and then connects the panel's callbacks in Initialize. A
 * picture arrives in two ways: Update asks the row each frame while waitingForPicture_ is set, and
 * onPictureShown brings one from the graphics bank. Both reach the row through Settable, which
 * gives null once its owner is gone.
 */
#include "src/authoring/question_image_importer_popup.h"

#include <array>

#include "engine/core/game_object.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Panels {

void QuestionImageImporterPopup::Initialize() {
    Popup::Initialize();
    if (!panel) return;
    panel->Initialize();
    engine::Ref<QuestionImageImporterPopup> self(this);
    // The callbacks are assigned, not added, so opening the popup again replaces them instead of
    // stacking them.
    panel->onBankOpened = [self] {
        if (self) self->gameObject()->SetActive(false);
    };
    panel->onPictureShown = [self](std::shared_ptr<engine::media::Sprite> sprite) {
        QuestionImageImporterPopup* p = self.Get();
        if (p == nullptr) return;
        p->gameObject()->SetActive(true);
        p->transform()->SetAsLastSibling();
        if (p->panel && p->panel->targetImage) p->panel->targetImage->gameObject()->SetActive(true);
        if (p->spinner) p->spinner->SetActive(false);
        // A chosen picture ends the wait for the earlier one, so Update stops asking.
        p->waitingForPicture_ = false;
        if (IImageSettable* item = p->Settable()) item->OnImageAdded(std::move(sprite));
        p->KeepOnScreen();
    };
}

void QuestionImageImporterPopup::AddEventListeners() {
    if (!exitImporterButton) return;
    engine::Ref<QuestionImageImporterPopup> self(this);
    // Cleared first, so a repeated call leaves one listener.
    exitImporterButton->onClick.RemoveAllListeners();
    exitImporterButton->onClick.AddListener([self] {
        if (self) self->OnExit();
    });
}

void QuestionImageImporterPopup::Open(IImageSettable* settable, engine::Component* owner,
                                      engine::GameObject* positionReference) {
    if (ZeltorLibUI::Popups == nullptr) return;
    ZeltorLibUI::Popups->AddPopup(gameObject());
    SetImage(settable, owner, positionReference);
    Initialize();
}

void QuestionImageImporterPopup::SetImage(IImageSettable* settable, engine::Component* owner,
                                          engine::GameObject* positionReference) {
    imageSettable = settable;
    // The raw pointer cannot tell that the row is gone; the owner's Ref can.
    settableOwner = owner;
    std::shared_ptr<engine::media::Sprite> sprite = settable != nullptr ? settable->GetSprite() : nullptr;
    const bool hasImage = settable != nullptr && settable->HasImage();
    if (popupOnlyObject && positionReference != nullptr) {
        const engine::Vector3 at = positionReference->transform()->position();
        const engine::Vector3 body = popupOnlyObject->position();
        // Only the height follows the position reference; x stays.
        popupOnlyObject->SetPosition(engine::Vector3(body.x, at.y, 0.0f));
    }
    if (panel && panel->targetImage) {
        panel->targetImage->SetSprite(sprite);
        if (sprite) panel->SetImageSize(*sprite);
        panel->targetImage->gameObject()->SetActive(hasImage || sprite != nullptr);
    }
    // A row that says it has an image but has no sprite yet is still loading.
    waitingForPicture_ = hasImage && !sprite;
    if (spinner) spinner->SetActive(waitingForPicture_);
    KeepOnScreen();
}

void QuestionImageImporterPopup::Update() {
    if (!waitingForPicture_) return;
    IImageSettable* item = Settable();
    if (item == nullptr) return;
    std::shared_ptr<engine::media::Sprite> sprite = item->GetSprite();
    if (!sprite) return;
    waitingForPicture_ = false;
    if (spinner) spinner->SetActive(false);
    if (panel && panel->targetImage) {
        panel->targetImage->SetSprite(sprite);
        panel->SetImageSize(*sprite);
    }
}

void QuestionImageImporterPopup::KeepOnScreen() {
    auto* screen = engine::ui::RectTransform::Cast(transform());
    if (!popupOnlyObject || screen == nullptr) return;
    std::array<engine::Vector3, 4> area{};
    std::array<engine::Vector3, 4> body{};
    screen->GetWorldCorners(area);
    popupOnlyObject->GetWorldCorners(body);
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const float bottom = area[0].y;
    const float top = area[1].y;
    engine::Vector3 p = popupOnlyObject->position();
    // With the screen's bottom at 0 and the body's at -30, the body moves up 30. One edge is
    // corrected per call, the bottom first.
    if (body[0].y < bottom) {
        p.y += bottom - body[0].y;
    } else if (body[1].y > top) {
        p.y -= body[1].y - top;
    }
    popupOnlyObject->SetPosition(p);
}

// The popup manager takes the popup away when there is one; otherwise it is only hidden.
void QuestionImageImporterPopup::OnExit() {
    waitingForPicture_ = false;
    if (ZeltorLibUI::Popups != nullptr) {
        ZeltorLibUI::Popups->RemovePopup(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace ZeltorKorvo::Panels
