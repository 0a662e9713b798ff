#pragma once

#include "engine/core/component.h"

namespace ZeltorKorvo::Gulpfin {

// Writes the input hint "Tap Here to Enter Text..." on the label of its object when enabled.
class TextMatchUpPCMobile : public engine::Component {
public:
    static constexpr const char* kHint = "Tap Here to Enter Text...";
    void OnEnable() override;
};

}  // namespace ZeltorKorvo::Gulpfin
