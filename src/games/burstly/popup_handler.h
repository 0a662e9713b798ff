#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/games/burstly/error_type.h"
#include "src/games/burstly/error_window.h"
#include "src/games/burstly/loading_panel.h"

namespace ZeltorKorvo::Burstly {

// Shows one loading panel for any number of nested waits, and error windows.
class PopupHandler : public engine::Component {
public:
    // Set in the scene: each builds its panel under the given parent.
    std::function<LoadingPanel*(engine::Transform*)> loadingPanelPrefab;
    std::function<ErrorWindow*(engine::Transform*)> errorWindowPrefab;

    // The handler that woke last and is still alive.
    static PopupHandler* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Counts one more wait and shows the panel with `message`.
    void StartLoading(const std::string& message);
    // Counts one wait less (never below 0); the last one removes the panel.
    void StopLoading();
    // Keeps the message and opens a fatal error window with it.
    void DisplayError(ErrorType errorType, const std::string& message);
    void Authentication();
    void GameList();
    void Resource();
    void ResourceList();

    int loadingCounter() const { return loadingCounter_; }
    LoadingPanel* loadingPanel() const { return loadingPanelObjectInstance_.Get(); }
    const std::string& errorMessage() const { return errorMessage_; }

private:
    void ShowFatalError();

    std::string errorMessage_;
    engine::Ref<LoadingPanel> loadingPanelObjectInstance_;
    int loadingCounter_ = 0;
};

}  // namespace ZeltorKorvo::Burstly
