#pragma once

// The screen UI booted on its menu scene against the stand-in service, with the helpers the
// class-room screens' end-to-end tests share: signing in by clicks, landing on a screen,
// the rows of a list, the message box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/app/start_scene.h"
#include "src/classroom/screens/classroom_screen_cache.h"
#include "src/core/app.h"
#include "src/ui/loading_popup.h"
#include "src/ui/screen_manager.h"
#include "src/ui/simple_popup.h"
#include "tests/src/core/served_app.h"

namespace zeltor_test {

class ClassroomScreensRoad : public ::testing::Test, public ServedApp {
protected:
    void SetUp() override {
        // The screens' cache lives for the process; each road starts without one.
        ClassroomScreenCache::Clear();
        ASSERT_TRUE(BootServed(h, server, ZeltorKorvo::UI::NewStartScene::kName));
        ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "NewStart"; }, 100));
        manager = engine::Object::FindObjectOfType<ScreenManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(WaitFor([this] { return Shows(AccountScreenName::Start); }, 100));
    }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

    bool Shows(const std::string& name) const {
        ZeltorScreen* current = manager->GetCurrentScreen();
        return current != nullptr && current == manager->GetScreenByName(name) && current->gameObject()->activeSelf();
    }

    bool Lands(const std::string& name) {
        return WaitFor([&] { return Shows(name); }, 2000);
    }

    // Signs in by clicks on the start and login screens.
    void SignIn(const std::string& role) {
        const auto& account = server.config().seedAccounts.at(role);
        ASSERT_TRUE(Ui().Click("Canvas/StartScreen/LoginButton"));
        ASSERT_TRUE(Lands(AccountScreenName::Login));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Username", account.username));
        ASSERT_TRUE(Ui().Type("Canvas/LoginScreen/Password", account.password));
        ASSERT_TRUE(Ui().Click("Canvas/LoginScreen/LoginButton"));
    }

    // The texts of the live rows under a list's content, by a child's name.
    static std::vector<std::string> RowTexts(const std::string& contentPath, const std::string& child) {
        std::vector<std::string> texts;
        engine::GameObject* content = Find(contentPath);
        if (content == nullptr) return texts;
        engine::Transform* t = content->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* row = t->GetChild(i)->gameObject();
            if (row->destroyPending() || !row->activeSelf()) continue;
            engine::Transform* label = row->transform()->Find(child);
            auto* text = label != nullptr ? label->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
            texts.push_back(text != nullptr ? text->text() : std::string());
        }
        return texts;
    }

    static bool MessageShows(const std::string& body) {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeInHierarchy() && popup->PopupBody->text() == body;
    }

    static std::string MessageBody() {
        SimplePopup* popup = SimplePopup::instance.Get();
        return popup != nullptr && popup->Popup->activeInHierarchy() ? popup->PopupBody->text() : std::string();
    }

    static bool SpinnerHidden() {
        LoadingPopup* spinner = LoadingPopup::instance.Get();
        return spinner == nullptr || !spinner->Popup->activeSelf();
    }

    void Dismiss() {
        ASSERT_TRUE(Ui().Click("Canvas/SimplePopup/Panel/Card/OkButton"));
        Settle(30);
        ASSERT_FALSE(SimplePopup::instance->Popup->activeSelf()) << SimplePopup::instance->PopupBody->text();
    }

    template <class T>
    T* Screen() const {
        return manager->GetScreen<T>();
    }

    ScreenManager* manager = nullptr;
};

}  // namespace zeltor_test
