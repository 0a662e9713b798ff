/*
 * Lays out the reflections popup in code and connects it to its services and handlers. The card is
 * measured from both ends: header and list start from the top, buttons and input are placed up
 * from the bottom, and the list takes the height left between them. BuildRow makes the hidden row
 * that the popup later copies for each reflection. Positions inside the card are offsets from its
 * top left corner, with y growing downwards.
 */
#include "src/games/shell/reflections_popup_builder.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "src/ui/popup_layout.h"
#include "src/games/shell/reflection_item.h"
#include "src/games/shell/reflections_popup.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Panels {

namespace {

using engine::Color;
using engine::ui::TextAnchor;
using UI::PopupLayout;
using UI::UiLayout;

constexpr float kMargin = 20.0f;
constexpr float kPad = 20.0f;
constexpr float kHeaderHeight = 52.0f;
constexpr float kInputHeight = 72.0f;
constexpr float kButtonHeight = 64.0f;
constexpr float kGap = 12.0f;
constexpr float kRowHeight = 96.0f;
constexpr float kPicture = 64.0f;

// The row template: picture (with its spinner) on the left, "<user> says:" and the comment.
engine::GameObject* BuildRow(engine::Transform* parent, float width) {
    // The children use fixed offsets within kRowHeight: the message ends at 40 + 50 = 90 of 96, so
    // a taller text box needs a taller row.
    auto* row = UiLayout::Place("ReflectionItem", parent, 0.0f, 0.0f, width, kRowHeight);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* item = row->gameObject()->AddComponent<UI::ReflectionItem>();
    auto* picture = UiLayout::Place("Picture", row, 12.0f, 16.0f, kPicture, kPicture);
    auto* image = picture->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    item->image = image;
    // Half the picture's size and moved in by a quarter, which centres it: the picture spans 12 to
    // 76 across, the spinner 28 to 60.
    auto* spinner = UiLayout::Place("Spinner", row, 12.0f + kPicture / 4, 16.0f + kPicture / 4, kPicture / 2,
                                    kPicture / 2);
    auto* spin = spinner->gameObject()->AddComponent<engine::ui::Image>();
    spin->SetColor(PopupLayout::kSecondary);
    spin->raycastTarget = false;
    spinner->gameObject()->SetActive(false);
    item->spinner = spinner->gameObject();
    // The text starts at 12 + 64 + 12 = 88. A row 708 wide leaves 708 - 88 - 12 = 608 for it.
    const float textX = 12.0f + kPicture + 12.0f;
    const float textW = width - textX - 12.0f;
    item->titleText = PopupLayout::Label("Title", row, textX, 8.0f, textW, 30.0f, "", 22, TextAnchor::MiddleLeft);
    item->messageText = PopupLayout::Label("Message", row, textX, 40.0f, textW, 50.0f, "", 20, TextAnchor::UpperLeft);
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

}  // namespace

engine::GameObject* ReflectionsPopupBuilder::Build(engine::Transform* canvas, float width, float height) {
    return Build(canvas, width, height, Games::GameServices::FromHub());
}

engine::GameObject* ReflectionsPopupBuilder::Build(engine::Transform* canvas, float width, float height,
                                                   const Games::GameServices& services) {
    engine::GameObject* go = PopupLayout::Overlay("ReflectionsPopup", canvas);
    auto* popup = go->AddComponent<ReflectionsPopup>();
    // The service pointers are read once, here, while sceneDatabase is a function that the popup
    // calls when a guest submits.
    popup->webService = services.service;
    popup->resourceService = services.resourceService;
    popup->user = services.user;
    popup->sceneDatabase = services.sceneDatabase;
    // The card stops growing at 760. A canvas 960 wide gives min(920, 760) = 760, placed at x =
    // 100; one 540 wide gives 500 at x = 20.
    const float cardW = std::min(width - 2 * kMargin, 760.0f);
    const float cardH = height - 2 * kMargin;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, kMargin, cardW, cardH);
    const float innerW = cardW - 2 * kPad;
    popup->headerText =
        PopupLayout::Label("Header", card, kPad, 14.0f, innerW, kHeaderHeight, "", 28, TextAnchor::MiddleCenter);
    // With a canvas height of 540 the card is 500 high: buttons at 416, input at 332, list from 74
    // with a height of 332 - 12 - 74 = 246. At 960 the list grows to 666 and the other parts keep
    // their heights.
    const float buttonsY = cardH - kPad - kButtonHeight;
    const float inputY = buttonsY - kGap - kInputHeight;
    const float listY = 14.0f + kHeaderHeight + 8.0f;
    const float listH = inputY - kGap - listY;
    auto* content = PopupLayout::ScrollList("List", card, kPad, listY, innerW, listH, 6.0f);
    popup->content = content;
    // Rows are stretched to the content's width less its padding.
    popup->reflectionItemPrefab = BuildRow(card, innerW - 12.0f);
    popup->reflectionText =
        PopupLayout::MakeInput("ReflectionInput", card, kPad, inputY, innerW, kInputHeight, "reflections_input", false);
    // Two equal buttons with a gap of 16. For an inner width of 720 each is 352 wide, and the
    // submit button runs from 388 to 740, which leaves kPad at the right edge.
    const float buttonW = (innerW - 16.0f) / 2;
    popup->cancelButton = PopupLayout::MakeButton("CancelButton", card, kPad, buttonsY, buttonW, kButtonHeight,
                                                  "cancel", PopupLayout::kNeutral, PopupLayout::kDark);
    popup->submitButton = PopupLayout::MakeButton("SubmitButton", card, kPad + buttonW + 16.0f, buttonsY, buttonW,
                                                  kButtonHeight, "reflections_submit", PopupLayout::kPrimary);
    engine::Ref<ReflectionsPopup> self(popup);
    // Second half of the click path: AddEventListeners makes the buttons raise these signals, and
    // these bindings run the handlers.
    popup->onSubmitButtonClick.AddPersistentListener(self, &ReflectionsPopup::OnSubmitButtonClicked);
    popup->onCancelButtonClick.AddPersistentListener(self, &ReflectionsPopup::OnCancelButtonClicked);
    return go;
}

}  // namespace ZeltorKorvo::Panels
