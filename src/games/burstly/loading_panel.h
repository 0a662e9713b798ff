#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Burstly {

// The text of a loading panel made by PopupHandler.
class LoadingPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> message;

    void Init(const std::string& text);
};

}  // namespace ZeltorKorvo::Burstly
