#include "engine/render/drawable.h"

namespace engine {

// A disabled drawable is seen by nobody; it says so when it is enabled and seen again.
void Drawable::OnDisable() {
    visible_ = false;
    seenThisFrame_ = false;
}

}  // namespace engine
