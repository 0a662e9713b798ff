#include "src/core/localized_text.h"

#include "engine/core/game_object.h"
#include "src/core/event_manager.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"

void LocalizedText::Start() {
    text = gameObject()->GetComponent<engine::ui::Text>();
    UpdateString();
    if (ZeltorKorvo::ZeltorLib::Events != nullptr) {
        ZeltorKorvo::ZeltorLib::Events->OnLanguageChanged.Add(this, &LocalizedText::UpdateString);
        subscribed_ = true;
    }
}

void LocalizedText::OnDestroy() {
    if (subscribed_ && ZeltorKorvo::ZeltorLib::Events != nullptr) {
        ZeltorKorvo::ZeltorLib::Events->OnLanguageChanged.Remove(this, &LocalizedText::UpdateString);
    }
    subscribed_ = false;
}

void LocalizedText::UpdateString() {
    if (!text) return;
    auto* manager = LocalizationManger::instance();
    text->SetText(manager != nullptr ? manager->GetLocalizedString(key) : key);
}
