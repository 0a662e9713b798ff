#pragma once

#include "engine/core/ref.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo {

// The save service of the resource editor. The app core only hands it the current
// scene's loading widget; the editor's save operations belong to the authoring code.
class CoCreationService {
public:
    engine::Ref<UI::LoadingWidget> loadingWidget;

    void SetLoadingWidget(UI::LoadingWidget* widget) { loadingWidget = widget; }
};

}  // namespace ZeltorKorvo
