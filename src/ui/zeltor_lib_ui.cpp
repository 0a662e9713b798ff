/*
 * Guards access to the scene's loading widget by the hub's state and registers the clearing of the
 * window UI's statics at the player's end.
 */
#include "src/ui/zeltor_lib_ui.h"

#include "engine/core/run_hooks.h"
#include "src/core/zeltor_lib.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo {

UI::LoadingWidget* ZeltorLibUI::LoadingWidget() {
    return ZeltorLib::IsUp() ? loadingWidget.Get() : nullptr;
}

void ZeltorLibUI::ClearAtEnd() {
    // Just the address serves as the key; the value is never read.
    static const int key = 0;
    const auto clear = [] {
        WindowManager = nullptr;
        Popups = nullptr;
        loadingWidget = engine::Ref<UI::LoadingWidget>();
    };
    if (!engine::RunHooks::Once(&key, [clear](engine::RunHooks&) { engine::RunHooks::AtEnd(clear); })) {
        engine::RunHooks::AtEnd(clear);
    }
}

}  // namespace ZeltorKorvo
