/*
 * Keeps one loading panel alive while a count of open waits is above zero, and opens an error
 * window on request. Each StartLoading needs a matching StopLoading. Other code reaches the
 * component through Instance(), which Awake and OnDestroy keep up to date.
 */
#include "src/games/burstly/popup_handler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ZeltorKorvo::Burstly {

namespace {

engine::Ref<PopupHandler>& Live() {
    static engine::Ref<PopupHandler> live;
    return live;
}

}  // namespace

PopupHandler* PopupHandler::Instance() { return Live().Get(); }

void PopupHandler::Awake() { Live() = engine::Ref<PopupHandler>(this); }

void PopupHandler::OnDestroy() {
    // Clears the reference only if it still points here: when A wakes, then B, destroying A leaves
    // B as the instance.
    if (Live().Get() == this) Live() = {};
}

void PopupHandler::StartLoading(const std::string& message) {
    // Counted before the prefab check, so a start that fails to build a panel still pairs with its
    // StopLoading.
    ++loadingCounter_;
    if (!loadingPanelObjectInstance_) {
        if (!loadingPanelPrefab) {
            engine::Log::Error("PopupHandler.StartLoading: no loadingPanelPrefab; set it in the scene");
            return;
        }
        loadingPanelObjectInstance_ = engine::Ref<LoadingPanel>(loadingPanelPrefab(transform()));
    }
    // A nested start replaces the text on the existing panel; stopping it does not bring the
    // earlier text back.
    if (loadingPanelObjectInstance_) loadingPanelObjectInstance_->Init(message);
}

void PopupHandler::StopLoading() {
    const int was = loadingCounter_;
    if (loadingCounter_ > 0) --loadingCounter_;
    // Tests the count from before the decrement. After two starts, the first stop sees 2 and keeps
    // the panel, and the second sees 1 and removes it.
    if (was <= 1 && loadingPanelObjectInstance_) {
        engine::Object::Destroy(loadingPanelObjectInstance_->gameObject());
        loadingPanelObjectInstance_ = {};
    }
}

void PopupHandler::DisplayError(ErrorType errorType, const std::string& message) {
    errorMessage_ = message;
    // The four cases end in the same window; a type without a case here would only store the
    // message.
    switch (errorType) {
        case ErrorType::Authentication: Authentication(); break;
        case ErrorType::GameList: GameList(); break;
        case ErrorType::Resource: Resource(); break;
        case ErrorType::ResourceList: ResourceList(); break;
    }
}

void PopupHandler::Authentication() { ShowFatalError(); }
void PopupHandler::GameList() { ShowFatalError(); }
void PopupHandler::Resource() { ShowFatalError(); }
void PopupHandler::ResourceList() { ShowFatalError(); }

void PopupHandler::ShowFatalError() {
    if (!errorWindowPrefab) {
        engine::Log::Error("PopupHandler.DisplayError: no errorWindowPrefab; set it in the scene");
        return;
    }
    if (ErrorWindow* window = errorWindowPrefab(transform())) window->Init(errorMessage_, true);
}

}  // namespace ZeltorKorvo::Burstly
