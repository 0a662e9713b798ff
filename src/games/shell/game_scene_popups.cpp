#include "src/games/shell/game_scene_popups.h"

#include "engine/core/game_object.h"

namespace ZeltorKorvo {

GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas) {
    auto* linkerObject = engine::GameObject::Create("GameUIDatabaseLinker", canvas);
    return linkerObject->AddComponent<GameUIDatabaseLinker>();
}

}  // namespace ZeltorKorvo
