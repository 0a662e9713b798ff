/*
 * Gathers the menu scene's overlays into one Popups component. Most are searched for by type in
 * the scene, two come from their static instances, and two are read from listed screens, so this
 * runs after the builders that make them. An overlay that was not built leaves its entry empty
 * instead of stopping the build.
 */
#include "src/app/popup_hub_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/accounts/select_school_popup.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/authoring/call_out_bubble.h"
#include "src/authoring/picture_importer.h"
#include "src/classroom/screens/revise_approve_popup.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/search_panel.h"
#include "src/ui/big_image.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popups.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"

namespace ZeltorKorvo::UI {

namespace {

// Turns a missing component into an empty Ref, so the searches below need no check of their own.
template <class T>
engine::Ref<engine::GameObject> ObjectOf(T* component) {
    return engine::Ref<engine::GameObject>(component != nullptr ? component->gameObject() : nullptr);
}

// Passes true to search inactive objects too; overlays are usually hidden, and a plain search
// would miss them.
template <class T>
T* Find() {
    return engine::Object::FindObjectOfType<T>(true);
}

}  // namespace

void PopupHubBuilder::Build(engine::Transform* canvas, ScreenManager& manager) {
    using namespace ZeltorKorvoGames::UI;
    BigImage* viewer = BigImage::Build(canvas);
    auto* hub = engine::GameObject::Create("Popups")->AddComponent<Popups::Popups>();
    hub->userProfileDrawer = ObjectOf(Find<::UI::Widgets::UserProfileDrawer>());
    hub->loadingPopup = LoadingPopup::instance;
    hub->simplePopup = SimplePopup::instance;
    hub->pictureImporter = ObjectOf(Find<PictureImporter>());
    hub->popUpImagePickerWidget = ObjectOf(Find<CallOutBubble>());
    hub->selectSchoolPopup = ObjectOf(Find<SelectSchoolPopup>());
    hub->reviseApprovePopup = ObjectOf(Find<Popups::ReviseApprovePopup>());
    hub->searchPanel = ObjectOf(Find<Screens::SearchPanel>());
    hub->bigImage = viewer;
    // These two belong to particular screens, so they are read from the screens' own links. If a
    // type is listed twice, the later one wins.
    for (const auto& entry : manager.screenDataList) {
        if (auto* list = dynamic_cast<Screens::ResourceListScreen*>(entry.screen.Get())) {
            hub->resourceDetail = ObjectOf(list->resourceDetailScreen.Get());
        }
        if (auto* picker = dynamic_cast<Screens::GameSelectionScreen*>(entry.screen.Get())) {
            hub->confirmationPopup = picker->comfirmPopup;
        }
    }
}

}  // namespace ZeltorKorvo::UI
