#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "src/games/tickrush/germ_info.h"

namespace ZeltorKorvo::Tickrush {

// The stain a germ leaves; it fades out over half a second and then goes away.
class Splat : public engine::Component {
public:
    engine::Ref<engine::ui::Image> splatSprite;
    float timeToExplode = 0.5f;

    void Start() override;
    void ConfigureSettings(GermType type);
    // The sprite name of a kind's splat.
    static const char* SpriteName(GermType type);

private:
    engine::Routine FadeAndDestroy();
};

}  // namespace ZeltorKorvo::Tickrush
