/*
 * Builds the screen UI's menu scene in one pass: canvas and screen manager first, then the groups
 * of screens, then the links between them. The ServicesOf helpers collect what the builders are
 * given from the registry and the hub. The link functions find screens by type in the manager's
 * screenDataList, so each must run after the builder that lists its screens, and a link whose
 * screen is missing is skipped. Groups reach each other through hooks set here. Objects made later
 * lie over earlier ones, so the order of calls in Build also decides what covers what.
 */
#include "src/app/new_start_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/accounts/app_accounts.h"
#include "src/accounts/school_choice_builder.h"
#include "src/accounts/screens/account_screens_builder.h"
#include "src/accounts/screens/account_services.h"
#include "src/accounts/screens/create_user.h"
#include "src/accounts/screens/edit_user_profile.h"
#include "src/accounts/screens/profile_drawer_builder.h"
#include "src/accounts/screens/user_profile_drawer.h"
#include "src/accounts/select_school_popup.h"
#include "src/accounts/string_validator.h"
#include "src/app/popup_hub_builder.h"
#include "src/authoring/picture_importer.h"
#include "src/authoring/screens/create_resource_screen.h"
#include "src/authoring/screens/create_resource_screen_builder.h"
#include "src/classroom/screens/assign_resource_popup.h"
#include "src/classroom/screens/classroom_details.h"
#include "src/classroom/screens/classroom_popups.h"
#include "src/classroom/screens/classroom_routes.h"
#include "src/classroom/screens/classroom_screens_builder.h"
#include "src/classroom/screens/classroom_services.h"
#include "src/classroom/screens/create_classroom.h"
#include "src/classroom/screens/create_student_screen_presenter.h"
#include "src/classroom/screens/per_student_assignmet_detail.h"
#include "src/classroom/screens/teacher_dashboard.h"
#include "src/core/app.h"
#include "src/core/zeltor_lib.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/games/shell/screens/game_selection_screen_builder.h"
#include "src/resources/screens/resource_detail_screen.h"
#include "src/resources/screens/resource_list_screen.h"
#include "src/resources/screens/resource_screen_services.h"
#include "src/resources/screens/resource_screens_builder.h"
#include "src/resources/screens/search_panel_builder.h"
#include "src/resources/screens/submit_for_approval_popup.h"
#include "src/ui/app_screens.h"
#include "src/ui/screen_manager.h"
#include "src/ui/ui_layout.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::UI {

namespace {

// What the accounts screens are made with: the registry's entries (none without a
// registry) and the first hub's services, which outlast every menu scene.
ZeltorKorvoGames::UI::Screens::AccountServices AccountServicesOf(App* registry, ScreenManager& manager) {
    // The registry's part and the hub's part are filled independently, so a scene built with just
    // one of them still gets that half. Whatever is skipped keeps the struct's default.
    ZeltorKorvoGames::UI::Screens::AccountServices services;
    if (registry != nullptr) {
        services.persistance = registry->persistance;
        services.authService = registry->authService;
        services.localization = registry->localization;
        services.networkService = registry->networkService;
        services.userService = registry->userService;
        services.autologin = registry->Part<AppAccounts>().autologin;
        services.registry = registry;
    }
    if (ZeltorLib::IsUp()) {
        services.user = &ZeltorLib::User();
        services.service = &ZeltorLib::Service();
        services.events = &ZeltorLib::Events();
        services.webAPI = engine::Ref<Web::WebAPI>(&ZeltorLib::WebAPI());
    }
    // Set on every path, because the manager is passed by reference and does not depend on the
    // registry or the hub.
    services.screens = engine::Ref<ScreenManager>(&manager);
    return services;
}

// What the resource screens are made with: the registry's entries (none without a
// registry) and the first hub's user record.
ZeltorKorvoGames::UI::Screens::ResourceScreenServices ResourceServicesOf(App* registry, ScreenManager& manager) {
    ZeltorKorvoGames::UI::Screens::ResourceScreenServices services;
    if (registry != nullptr) {
        services.localization = registry->localization;
        services.persistance = registry->persistance;
        services.networkService = registry->networkService;
        services.resourceService = registry->resourceService;
        services.resourcesService = registry->resourcesService;
        services.approvalService = registry->approvalServiice;
        services.assignmentService = registry->assignmentService;
        services.screenHistoryManager = registry->Part<AppScreens>().screenHistoryManager;
    }
    services.screens = engine::Ref<ScreenManager>(&manager);
    // These two come from the hub even when the registry is present, so they have their own guard:
    // a registry without a running hub gives services without a user record or completions.
    if (ZeltorLib::IsUp()) {
        services.user = &ZeltorLib::User();
        services.completions = &ZeltorLib::Completions();
    }
    return services;
}

// What the class-room screens are made with: the registry's entries (none without a
// registry) and the first hub's services, which outlast every menu scene.
ZeltorKorvoGames::UI::Screens::ClassroomServices ClassroomServicesOf(App* registry, ScreenManager& manager) {
    ZeltorKorvoGames::UI::Screens::ClassroomServices services;
    if (registry != nullptr) {
        services.persistance = registry->persistance;
        services.localization = registry->localization;
        services.networkService = registry->networkService;
        services.classroomService = registry->classroomService;
        services.studentService = registry->studentService;
        services.resourceService = registry->resourceService;
        services.resourcesService = registry->resourcesService;
        services.approvalService = registry->approvalServiice;
        // The two downloaders are filled from the registry's adapter entries, not from entries
        // with the same names as the fields.
        services.sparkDownloader = registry->sparkDownloaderAdapter;
        services.resourceDownloader = registry->resourceDownloaderAdapter;
        services.audioService = registry->audioService;
        services.screenHistoryManager = registry->Part<AppScreens>().screenHistoryManager;
        services.registry = registry;
    }
    services.screens = engine::Ref<ScreenManager>(&manager);
    if (ZeltorLib::IsUp()) {
        services.service = &ZeltorLib::Service();
        services.webAPI = engine::Ref<Web::WebAPI>(&ZeltorLib::WebAPI());
    }
    services.store = &ZeltorLib::Store();
    return services;
}

// The class-room screens reach the resource list and the name rule through these hooks.
void WireClassroomRoutes() {
    using namespace ZeltorKorvoGames::UI::Screens;
    // The hooks are static and capture nothing, so they hold no object of this scene and building
    // the scene again simply replaces them. They receive a plain ZeltorScreen; the cast leaves a
    // screen of another type untouched.
    ClassroomRoutes::prepareAssignmentList = [](ZeltorScreen& list, bool fromDashboard) {
        if (auto* resources = dynamic_cast<ResourceListScreen*>(&list)) resources->EnableAssignmentMode(true, fromDashboard);
    };
    // Starts from a fresh SearchFilter, so nothing of an earlier search survives: with game 7, for
    // instance, the list is narrowed to the player's own assignments of game 7 and every other
    // criterion is at its default.
    ClassroomRoutes::prepareParentList = [](ZeltorScreen& list, GameID game) {
        auto* resources = dynamic_cast<ResourceListScreen*>(&list);
        if (resources == nullptr) return;
        resources->EnableAssignmentMode(true, false);
        SearchFilter filter;
        filter.setSearchBy(SearchFilterBy::searchMyAssignments);
        filter.gameID = game;
        resources->SetSearchFilter(filter);
    };
    // A validator is made for each call, so no state passes from one checked name to the next.
    CreateStudentScreenPresenter::nameRule = [](const std::string& name) { return StringValidator().ValidateName(name); };
}

// The screen UI's class-room creation asks the school choice popup.
void LinkScreenSchoolChoice(ScreenManager& manager) {
    // Every listed CreateClassroom gets the hooks, not just the first one found. The list must
    // already hold the class-room screens when this runs.
    for (const auto& entry : manager.screenDataList) {
        auto* create = dynamic_cast<ZeltorKorvoGames::UI::Screens::CreateClassroom*>(entry.screen.Get());
        if (create == nullptr) continue;
        create->isUserInSchool = [] { return SelectSchoolPopup::IsUserInSchool(ZeltorLib::Store()); };
        // The popup is looked up at the moment of the call, so the hook captures nothing; with no
        // popup present the call does nothing.
        create->openSchoolChoice = [] {
            if (auto* popup = SelectSchoolPopup::instance.Get()) popup->OpenPanel();
        };
    }
}

// The resource detail's assign button opens the class-room assign popup on its resource.
void LinkAssignPopup(ScreenManager& manager) {
    using namespace ZeltorKorvoGames::UI::Screens;
    ClassroomDetails* details = nullptr;
    ResourceListScreen* list = nullptr;
    // The screens are registered when the scene starts; at build time they are listed.
    for (const auto& entry : manager.screenDataList) {
        if (auto* found = dynamic_cast<ClassroomDetails*>(entry.screen.Get())) details = found;
        if (auto* found = dynamic_cast<ResourceListScreen*>(entry.screen.Get())) list = found;
    }
    // The detail screen is reached through the list that owns the link to it, not by searching the
    // manager's list.
    ResourceDetailScreen* detail = list != nullptr ? list->resourceDetailScreen.Get() : nullptr;
    // All links below are made or none: without the details screen, the resource detail or the
    // assign popup, the detail's three members keep the values they had.
    if (details == nullptr || detail == nullptr || !details->assignPopup) return;
    // The hook keeps a Ref and asks it again on each call, so it does not rely on the popup still
    // being there when the button is pressed.
    engine::Ref<ZeltorKorvoGames::UI::Popups::AssignResourcePopup> popup = details->assignPopup;
    detail->openAssignPopup = [popup](const ZeltorKorvoGames::Core::Resource& resource) {
        if (auto* assign = popup.Get()) assign->OpenForResource(resource);
    };
    detail->confirmationPopup = ClassroomPopups::confirmation;
    // A student's own game opens on the review screen; its Back returns to the list.
    detail->openReview = [](const ZeltorKorvoGames::Core::Resource& resource) {
        // The manager and the review screen are looked up on each call rather than captured; if
        // either is missing, the player stays on the current screen.
        ScreenManager* screens = ClassroomPopups::Screens();
        auto* review = screens != nullptr ? screens->GetScreen<::UI::Screens::PerStudentAssignmetDetail>() : nullptr;
        if (review == nullptr) return;
        // Only the id, the game and the status are handed over; all other fields stay at their
        // defaults. A resource with id 12 and a title arrives with id 12 and no title, so the
        // review screen must not count on more than these three.
        ZeltorKorvoGames::Core::Resource handed;
        handed.id = resource.id;
        handed.gameID = resource.gameID;
        handed.status = resource.status;
        review->resource = handed;
        // Both the resource and the way back are set before ChangeTo, so the review screen has
        // them when it opens.
        review->backTo = ScreenName::ResourceListScreen;
        screens->ChangeTo(review);
    };
}

using engine::GameObject;
using engine::Ref;
using engine::Transform;

}  // namespace

void NewStartScene::Build(engine::Scene&) {
    Transform* root = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);
    GameObject* managerObject = GameObject::Create("ScreenManager");
    // The object is switched off while the component is added, so that the manager wakes only at
    // SetActive(true), with its registry already in place. Setting the registry after that would
    // be too late for anything read on waking.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<ScreenManager>();
    manager->registry = App::reference != nullptr ? &App::reference->Part<AppScreens>() : nullptr;
    managerObject->SetActive(true);
    manager->openDefaultAtOnce = true;
    ZeltorKorvoGames::UI::Screens::AccountRoutes routes;
    // The account screens hand back the dashboard as a plain ZeltorScreen; the cast to
    // TeacherDashboard is kept here, and another kind of screen is ignored.
    routes.reloadTeacherDashboard = [](ZeltorScreen& dashboard) {
        if (auto* teacher = dynamic_cast<ZeltorKorvoGames::UI::Screens::TeacherDashboard*>(&dashboard)) {
            teacher->ForceReload(true);
        }
    };
    ZeltorKorvoGames::UI::Screens::AccountScreensBuilder::Build(root, *manager, AccountServicesOf(App::reference, *manager),
                                                                routes);
    // The picker is kept because the profile widget is placed inside it. The drawer search
    // includes inactive objects and finds only what has been built so far, so the account screens
    // come first; without a drawer the widget is left out.
    auto* picker = ZeltorKorvoGames::UI::Screens::GameSelectionScreenBuilder::Build(root, *manager, App::reference);
    // The way to the profile and to logging out, on the screen a student always comes back to.
    if (auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true)) {
        ::UI::Widgets::ProfileDrawerBuilder::BuildWidget(picker->transform(), 20.0f, 744.0f, 300.0f, drawer);
    }
    // One set of services is shared by the resource screens and the search panel, so both work on
    // the same entries.
    const auto resourceServices = ResourceServicesOf(App::reference, *manager);
    ZeltorKorvoGames::UI::Screens::ResourceScreensBuilder::Build(root, *manager, resourceServices);
    ZeltorKorvoGames::UI::Screens::SearchPanelBuilder::Build(root, resourceServices);
    // Needs the resource screens listed already, since the editor is linked to the resource list
    // and its detail screen.
    LinkResourceEditor(root, *manager);
    SchoolChoiceBuilder::BuildPopup(root);
    // Last: the class-room builder lifts the shared overlays (menus, spinner, question and,
    // on top, the message box) above every screen built before it.
    ZeltorKorvoGames::UI::Screens::ClassroomScreensBuilder::Build(root, *manager,
                                                              ClassroomServicesOf(App::reference, *manager));
    if (auto* drawer = engine::Object::FindObjectOfType<::UI::Widgets::UserProfileDrawer>(true)) {
        ::UI::Widgets::ProfileDrawerBuilder::BuildClassroomWidgets(*manager, drawer);
    }
    // From here on all screens are listed. The picture links need the account screens, and the
    // assign link needs both the resource and the class-room screens, so none of these calls can
    // move above the builders.
    LinkPictureBank(*manager);
    WireClassroomRoutes();
    LinkScreenSchoolChoice(*manager);
    LinkAssignPopup(*manager);
    PopupHubBuilder::Build(root, *manager);
    // Over everything, the menu's blue: what the scene's first frame shows, until the screen
    // manager opens the start screen.
    auto* splash = UiLayout::Panel("Splash", root, engine::Color(22.0f / 255.0f, 52.0f / 255.0f, 112.0f / 255.0f, 1.0f));
    // The splash is the last child added to the canvas, after the popup hub's viewer, so nothing
    // built here is drawn over it. The manager gets it as its cover.
    manager->cover = splash->gameObject();
}

void NewStartScene::LinkResourceEditor(Transform* root, ScreenManager& manager) {
    using namespace ZeltorKorvoGames::UI::Screens;
    // The editor is built even when no resource list is listed; only its hooks are then left
    // unset.
    auto* editor = CreateResourceScreenBuilder::Build(root, manager, App::reference);
    ResourceListScreen* list = nullptr;
    for (const auto& entry : manager.screenDataList) {
        if (auto* found = dynamic_cast<ResourceListScreen*>(entry.screen.Get())) list = found;
    }
    if (list == nullptr) return;
    // The list is captured as a Ref, so applying a filter after the list is gone does nothing.
    Ref<ResourceListScreen> target(list);
    editor->applyListFilter = [target](const SearchFilter& filter) {
        if (auto* screen = target.Get()) screen->ApplyFilter(filter);
    };
    ResourceDetailScreen* detail = list->resourceDetailScreen.Get();
    if (detail == nullptr) return;
    // Copied from the detail screen now, so the popup must already be attached there. A popup set
    // later would not reach this hook.
    Ref<ZeltorKorvoGames::UI::Popups::SubmitForApprovalPopup> submit = detail->submitForApprovalPopup;
    editor->submitForApproval = [submit](int id) {
        if (auto* popup = submit.Get()) popup->OpenWithResourceId(id);
    };
}

void NewStartScene::LinkPictureBank(ScreenManager& manager) {
    using namespace ZeltorKorvoGames::UI::Screens;
    // Without a picture importer no chooser is changed. The bank must therefore exist before this
    // runs.
    PictureImporter* bank = PictureImporter::Instance.Get();
    if (bank == nullptr) return;
    for (const auto& entry : manager.screenDataList) {
        // The screen and its picture widget are tested together, so a screen built without a
        // chooser is passed over and the loop goes on to the next.
        if (auto* signUp = dynamic_cast<CreateUser*>(entry.screen.Get()); signUp != nullptr && signUp->imageWidget) {
            signUp->imageWidget->bankPicker = bank->gameObject();
        }
        if (auto* profile = dynamic_cast<EditUserProfile*>(entry.screen.Get()); profile != nullptr && profile->imageSelecter) {
            profile->imageSelecter->bankPicker = bank->gameObject();
        }
    }
}

}  // namespace ZeltorKorvo::UI
