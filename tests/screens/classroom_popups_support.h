#pragma once

// The window UI's class-room popups drawn offscreen, in English and in Spanish, against the
// in-process stand-in service: the fixture their screenshot tests share. Its tests are split
// over the classroom_popups and classroom_review_popups screen tests; the languages are
// instantiated once, in classroom_popups_screen_test.cpp.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "tests/screens/menu_screen_support.h"

class AssignPopup;

namespace classroompopups {

class ClassroomPopupsScreen : public zeltor_screens::MenuScreen, public ::testing::WithParamInterface<const char*> {
protected:
    static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(path); }

    void SignInTeacher() { SignIn("teacher"); }

    // Boots the app against the service in the test's language and signs in the seeded
    // account of `account`'s role; returns once the game picker shows.
    void SignIn(const std::string& account);

    // The assignment wizard for a resource, once its class rooms have loaded.
    AssignPopup* OpenWizard();

    static void ExpectReachable(engine::GameObject* root);

    // Each shown text is legible and stands out from what lies right behind it.
    void ExpectReadable(engine::GameObject* root, int atLeast) const;

    std::string Shot(const std::string& name) const { return name + "_" + GetParam() + ".png"; }
};

}  // namespace classroompopups
