#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::UI {

// The windows and popups of one scene, filled by its scene builder and handed to the
// hub by the scene's linker. Entries point into that scene and die with it.
struct UIDatabase {
    engine::Ref<engine::Transform> windowBackground;
    engine::Ref<engine::GameObject> Start;
    engine::Ref<engine::GameObject> Login;
    engine::Ref<engine::GameObject> ForgotPassword;
    engine::Ref<engine::GameObject> SettingsWindow;
    engine::Ref<engine::GameObject> RoleRegistrationWindow;
    engine::Ref<engine::GameObject> RegistrationWindow;
    engine::Ref<engine::GameObject> ProfilePictureImporterPanel;
    engine::Ref<engine::GameObject> GameListWindow;
    engine::Ref<engine::GameObject> GameSelectionWindow;
    engine::Ref<engine::GameObject> ResourceList;
    engine::Ref<engine::GameObject> SearchPanel;
    engine::Ref<engine::GameObject> CreateGameWindow;
    engine::Ref<engine::GameObject> CreateQuestionWindow;
    engine::Ref<engine::GameObject> EditProfileWindow;
    engine::Ref<engine::GameObject> ManageClassesPanel;
    engine::Ref<engine::GameObject> UserProfileWindow;
    engine::Ref<engine::GameObject> DashboardWindow;
    engine::Ref<engine::GameObject> CreationWindows;
    engine::Ref<engine::GameObject> completeAssignmentPopup;
    engine::Ref<engine::GameObject> Card;
    engine::Ref<engine::GameObject> ErrorPopup;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> NotificationPopup;
    engine::Ref<engine::GameObject> AssignPopup;
    engine::Ref<engine::GameObject> ConfirmationPopup;
    // "No connection", with try again and close.
    engine::Ref<engine::GameObject> NoConnectionPopup;
    engine::Ref<engine::GameObject> LaunchGamePopup;
    engine::Ref<engine::GameObject> GameLoadingPopup;
    engine::Ref<engine::GameObject> QuestionImageImporterPopup;
    engine::Ref<engine::GameObject> LoadingWidget;
    engine::Ref<engine::GameObject> GraphicsBank;
    engine::Ref<engine::GameObject> ReflectionPopup;
    engine::Ref<engine::GameObject> LeaderboardPopup;
    engine::Ref<engine::GameObject> SubmitForApprovalPopup;
    engine::Ref<engine::GameObject> ApprovalPopup;
    engine::Ref<engine::GameObject> ImageInspectorPopup;
    engine::Ref<engine::GameObject> GuestPopup;
    engine::Ref<engine::GameObject> teacherSparkList;
    // Kept inactive: each spark assignment card of the resource list is a copy of it.
    engine::Ref<engine::GameObject> SparkCard;
};

}  // namespace ZeltorKorvo::UI
