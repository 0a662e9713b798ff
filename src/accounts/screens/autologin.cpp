/*
 * Chooses the first screen by comparing the stored role text exactly, so an unknown or differently
 * cased role leads to the start screen.
 */
#include "src/accounts/screens/autologin.h"

#include <memory>
#include <string>

#include "engine/core/log.h"

void Autologin::Start() {
    if (view == nullptr || persistance == nullptr) return;
    const std::shared_ptr<SessionData> session = persistance->LoadSessionData();
    // A missing session gives an empty role, which falls through to the last branch.
    const std::string role = session ? session->userType : std::string();
    engine::Log::Info("Session role: " + (role.empty() ? std::string("none") : role));
    if (role == "teacher") {
        view->ShowTeacherScreen();
    } else if (role == "student") {
        view->ShowStudentScreen();
    } else if (role == "parent") {
        view->ShowParentScreen();
    } else {
        view->ShowStartScreen();
    }
}
