#include "src/ui/loading_widget.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/localization_manger.h"

namespace ZeltorKorvo::UI {

engine::Ref<LoadingWidget>& LoadingWidget::Live() {
    static engine::Ref<LoadingWidget> live;
    return live;
}

LoadingWidget* LoadingWidget::Instance() { return Live().Get(); }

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
    if (Dimmer) Dimmer->SetColor(engine::Color(0.0f, 0.0f, 0.0f, exitGame ? 1.0f : 0.5f));
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void LoadingWidget::Hide() {
    if (message) message->SetText(kIdleText);
    gameObject()->SetActive(false);
}

void LoadingWidget::SetMessage(const std::string& text) {
    if (message) message->SetText(text);
}

}  // namespace ZeltorKorvo::UI
