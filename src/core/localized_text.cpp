/*
 * Fills a label with its key's translation at start, then again whenever the language changes.
 */
#include "src/core/localized_text.h"

#include "engine/core/game_object.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"

void LocalizedText::Start() {
    text = gameObject()->GetComponent<engine::ui::Text>();
    UpdateString();
    // Remembered so that OnDestroy removes the handler from the same event manager.
    subscribed_ = LocalizationManger::LanguageEvents();
    if (subscribed_ != nullptr) subscribed_->OnLanguageChanged.Add(this, &LocalizedText::UpdateString);
}

void LocalizedText::OnDestroy() {
    // Compares before dereferencing, since the remembered event manager may have been replaced
    // meanwhile.
    if (subscribed_ != nullptr && subscribed_ == LocalizationManger::LanguageEvents()) {
        subscribed_->OnLanguageChanged.Remove(this, &LocalizedText::UpdateString);
    }
    subscribed_ = nullptr;
}

void LocalizedText::UpdateString() {
    if (!text) return;
    auto* manager = LocalizationManger::instance();
    text->SetText(manager != nullptr ? manager->GetLocalizedString(key) : key);
}
