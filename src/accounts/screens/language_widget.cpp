/*
 * Keeps a dropdown and the app's language in step, with entry 0 for English and 1 for Spanish.
 */
#include "src/accounts/screens/language_widget.h"

#include "engine/core/log.h"
#include "src/core/i_localization.h"

// Sets the entry without notifying, so showing the current language does not set it again. Any
// other code leaves the dropdown unchanged.
void LanguageWidget::OnEnable() {
    if (!localization || !dropdown) return;
    const std::string code = localization->GetLanguage();
    if (code == "es") dropdown->SetValueWithoutNotify(1);
    if (code == "en") dropdown->SetValueWithoutNotify(0);
}

void LanguageWidget::Start() {
    if (auto* list = dropdown.Get()) list->onValueChanged.AddListener(this, &LanguageWidget::ChangeLanguage);
}

void LanguageWidget::ChangeLanguage(int language) {
    if (!localization) return;
    if (language == 0) {
        engine::Log::Info("Change to English");
        localization->SetLanguage("en");
    } else if (language == 1) {
        engine::Log::Info("Change to spanish");
        localization->SetLanguage("es");
    }
}
