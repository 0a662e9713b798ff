#pragma once

#include "engine/core/component.h"

// Hooks a language menu's controls may be bound to; none of them does anything.
class LanguageSelectorScript : public engine::Component {
public:
    void OnClick() {}
    void OnSelectLanguage(int) {}
    void OnClickOutside() {}
};
