#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo {

class ZeltorLib;

// Hands a scene's windows and popups to the hub on the scene's first frame.
class UIDatabaseLinker : public engine::Component {
public:
    // The last linker that woke.
    static UIDatabaseLinker* Instance();
    // The hub the scene's database goes to, set by the scene's builder; null in a scene
    // opened without the hub, which then only says so.
    ZeltorLib* zeltorLib = nullptr;

    void Awake() override;

private:
    static engine::Ref<UIDatabaseLinker>& Live();
};

// The menu scenes' linker: the whole database is filled by the scene builder.
class StartUIDatabaseLinker : public UIDatabaseLinker {
public:
    std::shared_ptr<UI::UIDatabase> sceneDatabase;

    void Start() override;
};

// The game scenes' linker: only the six entries a game scene has.
class GameUIDatabaseLinker : public UIDatabaseLinker {
public:
    engine::Ref<engine::GameObject> LoadingWidget;
    engine::Ref<engine::GameObject> LeaderboardPopup;
    engine::Ref<engine::GameObject> ReflectionsPopup;
    engine::Ref<engine::GameObject> ImageInspectorPopup;
    engine::Ref<engine::GameObject> GuestPopup;
    engine::Ref<engine::GameObject> FinishAssignmentPopup;
    // A short message with an OK button (where a shared link went, and the like).
    engine::Ref<engine::GameObject> NotificationPopup;
    engine::Ref<engine::GameObject> NoConnectionPopup;

    void Start() override;
};

}  // namespace ZeltorKorvo
