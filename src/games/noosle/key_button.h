#pragma once

#include <string>

#include "engine/core/component.h"

namespace ZeltorKorvo::Noosle {

// A key of the on-screen keyboard; its Button sits on the same object and is bound by the
// scene to OnKeyPress and to the controller's OnKey with `character`.
class KeyButton : public engine::Component {
public:
    // Set in the scene: the key's upper-case character.
    std::string character;

    // A pressed key stays disabled until the controller enables it again.
    void OnKeyPress();
    void SetInteractable(bool flag);
    bool IsInteractable() const;
};

}  // namespace ZeltorKorvo::Noosle
