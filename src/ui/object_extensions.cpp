#include "src/ui/object_extensions.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo {

void ObjectExtensions::DestroyChildren(engine::Transform* transform) {
    if (transform == nullptr) return;
    for (int i = transform->childCount() - 1; i >= 0; --i) engine::Object::Destroy(transform->GetChild(i)->gameObject());
}

}  // namespace ZeltorKorvo
