#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Gulpfin {

// Mirrors another label: every frame its own label shows the text of `scoreText`.
class FeedFinalScore : public engine::Component {
public:
    engine::Ref<engine::ui::Text> scoreText;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> thisText_;
};

}  // namespace ZeltorKorvo::Gulpfin
