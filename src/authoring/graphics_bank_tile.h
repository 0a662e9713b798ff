#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/data/catalogue_records.h"

namespace ZeltorKorvo::Panels {

// One picture of the graphics bank's strip: a place-holder until the picture arrives, and
// a frame that shows when it is the one chosen.
class GraphicsBankTile : public engine::Component {
public:
    engine::Ref<engine::ui::Image> coverImage;
    engine::Ref<engine::ui::Image> placeholderImage;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Button> button;
    Models::GraphicsBankData graphicsData;

    // Loads the record's picture: from the service online, from the offline bank folder
    // offline.
    void SetGraphicData(const Models::GraphicsBankData& record, bool offline);
    void SetMarked(bool marked);
    std::shared_ptr<engine::media::Sprite> Picture() const;

private:
    void Show(std::shared_ptr<engine::media::Sprite> sprite);
};

}  // namespace ZeltorKorvo::Panels
