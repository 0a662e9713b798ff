#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"

class ILocalization;

// The screen UI's language choice: option 0 English, option 1 Spanish.
class LanguageWidget : public engine::Component {
public:
    engine::Ref<engine::ui::Dropdown> dropdown;
    // Set by the builder; without one the widget shows and changes nothing.
    std::shared_ptr<ILocalization> localization;

    // Shows the current language ("en" option 0, "es" option 1; others leave it).
    void OnEnable() override;
    // Listens to the dropdown from now on.
    void Start() override;
    // 0 English, 1 Spanish; other values change nothing.
    void ChangeLanguage(int language);
};
