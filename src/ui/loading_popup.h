#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ILocalization;
namespace engine {
class GameObject;
}
namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Text;
}

// The screen UI's counted loading spinner. Every request that shows it closes it once
// when it ends; the close that finds the count at 1 or 0 hides it. Each show also arms a
// 20 s (game time) deadline that catches a caller that never closes: the spinner closes
// one level and the message box reports the error. A close disarms the oldest deadline,
// and a deadline that falls while a web request is still running waits for it to end,
// so a slow request that succeeds never shows an error first.
class LoadingPopup : public engine::Component {
public:
    // The registered instance; empty once its object is gone.
    static inline engine::Ref<LoadingPopup> instance;

    engine::Ref<engine::GameObject> Popup;
    engine::Ref<engine::ui::Text> popupTitle;
    engine::Ref<engine::anim::Animator> animator;
    int loadingCounts = 0;
    // The registry's texts, for the error of a deadline; given by the scene builder.
    // Without them the error says its key.
    std::shared_ptr<ILocalization> localization;

    void InitSingleton() { instance = this; }
    void Start() override;

    // An empty title keeps the previous one.
    void ShowLoadingPopup(const std::string& title);
    void CloseLoadingPopup();
    void disablePopup();
    void AutoClosePopupWithError();
    // Takes the spinner down at once with every level and deadline, for waits whose
    // requests ended without a reply (the user is told so): true when it was showing.
    // Resume shows it again with the same levels and title, for a second try.
    bool Release();
    void Resume();
    // Deadlines still armed.
    std::size_t PendingDeadlines() const { return deadlines_.size(); }

    static constexpr float kAutoErrorSeconds = 20.0f;
    static constexpr float kCloseSeconds = 0.3f;
    // How often a deadline that fell during a running request looks again.
    static constexpr float kRecheckSeconds = 0.5f;

private:
    void CheckDeadlines();

    std::deque<float> deadlines_;
    int releasedCounts_ = 0;
    std::string releasedTitle_;
};
