/*
 * Puts one waiting message over the screen and takes it away again. Build makes the inactive
 * object tree, Awake registers the first live widget for Instance, and Show and Hide switch the
 * object on and off. Nothing is counted: one Hide ends the wait however many Shows came before.
 * Release keeps the text and the dimmer choice so that Resume can go through Show again.
 */
#include "src/ui/loading_widget.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/localization_manger.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

engine::Ref<LoadingWidget>& LoadingWidget::Live() {
    static engine::Ref<LoadingWidget> live;
    return live;
}

LoadingWidget* LoadingWidget::Instance() { return Live().Get(); }

engine::GameObject* LoadingWidget::Build(engine::Transform* canvas, float width, float height) {
    auto* rt = UiLayout::Fill("LoadingWidget", canvas);
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    auto* widget = go->AddComponent<LoadingWidget>();
    widget->Dimmer = UiLayout::Panel("Dimmer", rt, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    // The card is inset by kMargin on both sides and centred in height: a 1080 x 1920 canvas gives
    // a card of 1000 x 80 at x 40, y 920.
    constexpr float kMargin = 40.0f;
    constexpr float kMessageHeight = 80.0f;
    // The message on an opaque card, so nothing of the window below shows through its letters.
    auto* card = UiLayout::Place("Card", rt, kMargin, (height - kMessageHeight) / 2, width - 2 * kMargin, kMessageHeight);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kDark);
    widget->message = UiLayout::AddText(UiLayout::Place("Message", card, 0.0f, 0.0f, width - 2 * kMargin, kMessageHeight),
                                        kIdleText, 32, engine::ui::TextAnchor::MiddleCenter, engine::Color::White());
    return go;
}

void LoadingWidget::Awake() {
    if (Live() && Live().Get() != this) {
        engine::Log::Error("Only one instance of LoadingWidget is allowed");
        return;
    }
    Live() = this;
}

void LoadingWidget::Show(const std::string& text, bool exitGame) {
    std::string shown = text;
    if (shown.empty()) {
        shown = LocalizationManger::Localize("loading");
    }
    if (message) message->SetText(shown);
    exitGame_ = exitGame;
    if (Dimmer) Dimmer->SetColor(engine::Color(0.0f, 0.0f, 0.0f, exitGame ? 1.0f : 0.5f));
    // Windows may have been added to the canvas after this one; as the last sibling it comes after
    // them.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void LoadingWidget::Hide() {
    if (message) message->SetText(kIdleText);
    gameObject()->SetActive(false);
}

bool LoadingWidget::Release() {
    if (!gameObject()->activeSelf()) return false;
    // The text is read before Hide, which sets the label back to kIdleText.
    releasedText_ = message ? message->text() : std::string();
    releasedExitGame_ = exitGame_;
    Hide();
    return true;
}

void LoadingWidget::Resume() { Show(releasedText_, releasedExitGame_); }

void LoadingWidget::SetMessage(const std::string& text) {
    if (message) message->SetText(text);
}

}  // namespace ZeltorKorvo::UI
