#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace ZeltorKorvo::Kartlane {

// A header image in the player's kart colour. The colour is shared by every header of the
// run: choosing a colour stores it, and each header takes it before its first frame and
// whenever it is switched on; the one in view is repainted by its owner. The stored
// colour goes back to its default when the run ends.
class HeaderColor : public engine::Component {
public:
    static const engine::Color kDefaultColor;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Stores the colour only; headers already shown keep theirs until repainted.
    static void UpdatePlayerColor(const engine::Color& color);
    static engine::Color PlayerColor();
    // Paints this header with the stored colour.
    void UpdateColor();

private:
    engine::Ref<engine::ui::Image> thisImg_;
};

}  // namespace ZeltorKorvo::Kartlane
