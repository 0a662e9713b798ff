#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// Shows "Ver: <app version>" and, for any server but production, the web environment in
// red ("Test", "Staging", "Custom"), once when it starts.
class VersionWidget : public engine::Component {
public:
    engine::Ref<engine::ui::Text> versionText;
    engine::Ref<engine::ui::Text> serverText;
    // The web client whose environment is shown; set by whoever places the widget, else
    // the one on the hub's object, if any.
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;

    void Start() override;
};
