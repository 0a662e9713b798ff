/*
 * Switches between windows and recolours the background they share. The window changes end in
 * Show, which records the history, activates the object and initializes its Window component. The
 * background methods work on the gradient and icon found by SetBackgroundObject, so they change no
 * colours until it has been called.
 */
#include "src/ui/window_manager.h"

#include "engine/core/log.h"
#include "src/data/persistence.h"
#include "src/core/ui_database.h"
#include "src/ui/window.h"

namespace ZeltorKorvo::UI {

namespace {

engine::ui::Image* SecondChildImage(engine::Transform* t) {
    // The icon is expected at child index 1, so fewer than two children means there is none.
    if (t == nullptr || t->childCount() < 2) return nullptr;
    return t->GetChild(1)->gameObject()->GetComponent<engine::ui::Image>();
}

Gradient* GradientOf(engine::Transform* t) {
    return t == nullptr ? nullptr : t->gameObject()->GetComponentInChildren<Gradient>(true);
}

// Switching the effect off and on rebuilds the graphic's mesh with the new colours.
void Redraw(Gradient* gradient) {
    gradient->SetEnabled(false);
    gradient->SetEnabled(true);
}

}  // namespace

WindowManager::WindowManager(Persistence* p) : persistence(p) {}

// The old window is hidden first, so passing the current one switches it off and on again and
// reruns its Initialize.
void WindowManager::ChangeTo(engine::GameObject* newWindow) {
    if (currentWindow) currentWindow->SetActive(false);
    Show(newWindow);
}

void WindowManager::ChangeToCreateQuestionWindow() {
    if (currentWindow) currentWindow->SetActive(false);
    UIDatabase* db = sceneDatabase ? sceneDatabase() : nullptr;
    // A missing database or window reaches Show as null, which logs the error.
    Show(db != nullptr ? db->CreateQuestionWindow.Get() : nullptr);
}

// History is one step deep and Back itself records it: after A then B, Back shows A, and a second
// Back shows B.
void WindowManager::Back() {
    if (!previousWindow) {
        engine::Log::Warning("WindowManager.Back: no window was shown before this one");
        return;
    }
    ChangeTo(previousWindow.Get());
}

void WindowManager::Show(engine::GameObject* newWindow) {
    // Showing the current window again keeps previousWindow, or Back would lead to the same
    // window.
    if (currentWindow.Get() != newWindow) previousWindow = currentWindow;
    currentWindow = newWindow;
    if (newWindow == nullptr) {
        engine::Log::Error("new window can't be null");
        return;
    }
    newWindow->SetActive(true);
    auto* window = newWindow->GetComponent<Panels::Window>();
    if (window == nullptr) {
        engine::Log::Error("The window " + newWindow->name + " doesn't have a Window script");
        return;
    }
    window->SetWindowManager(this);
    // Must run before Initialize, which already reads assetDatabase and audioManager.
    if (setProperties_) setProperties_(*window);
    window->Initialize();
}

void WindowManager::SetBackgroundObject(engine::Transform* backgroundTransform) {
    windowBackground = backgroundTransform;
    windowbackgroundGradient = GradientOf(backgroundTransform);
    tiledIconImage = SecondChildImage(backgroundTransform);
}

void WindowManager::LoadBackgroundColor() {
    if (persistence == nullptr) return;
    const Background& stored = persistence->background;
    const engine::Color icon = stored.iconColor;
    // An icon colour with all four parts zero counts as nothing saved and leaves the gradient
    // alone too. Opaque black (0, 0, 0, 1) is still applied.
    if (icon.r == 0.0f && icon.g == 0.0f && icon.b == 0.0f && icon.a == 0.0f) return;
    if (windowbackgroundGradient) {
        windowbackgroundGradient->StartColor = engine::Color32(stored.gradientStartColor);
        windowbackgroundGradient->EndColor = engine::Color32(stored.gradientEndColor);
        Redraw(windowbackgroundGradient.Get());
    }
    if (tiledIconImage) tiledIconImage->SetColor(icon);
}

// Copies the sample's colours rather than adopting its objects. A sample lacking a gradient or an
// icon leaves that part of the window background as it was.
void WindowManager::ChangeWindowsBackground(engine::Transform* background) {
    if (Gradient* sample = GradientOf(background); sample != nullptr && windowbackgroundGradient) {
        windowbackgroundGradient->StartColor = sample->StartColor;
        windowbackgroundGradient->EndColor = sample->EndColor;
    }
    auto* sampleImage = SecondChildImage(background);
    if (sampleImage != nullptr && tiledIconImage) tiledIconImage->SetColor(sampleImage->color());
    if (windowbackgroundGradient) Redraw(windowbackgroundGradient.Get());
}

// The argument is ignored: what gets saved is the colours now on the window background. Without an
// icon image nothing is saved; without a gradient its two colours are saved as zeros.
void WindowManager::SaveWindowBackgroundFavoriteColor(engine::Transform*) {
    if (persistence == nullptr || !tiledIconImage) return;
    const engine::Color none{0.0f, 0.0f, 0.0f, 0.0f};
    const engine::Color start = windowbackgroundGradient ? engine::Color(windowbackgroundGradient->StartColor) : none;
    const engine::Color end = windowbackgroundGradient ? engine::Color(windowbackgroundGradient->EndColor) : none;
    persistence->SaveWindowBackgroundFavoriteColor(tiledIconImage->color(), start, end);
}

}  // namespace ZeltorKorvo::UI
