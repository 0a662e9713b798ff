#pragma once

namespace engine {
class GameObject;
}

namespace ZeltorKorvo::UI {

// Removes the runtime click listeners of every active button beneath `root` and the
// runtime value listeners of every active toggle beneath it; listeners bound by the
// scene builder stay.
void RemoveRuntimeControlListeners(engine::GameObject* root);

}  // namespace ZeltorKorvo::UI
