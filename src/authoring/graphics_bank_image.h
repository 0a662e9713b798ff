#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/data/catalogue_records.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace ZeltorKorvo {

// One picture view of the graphics bank's strip, lent by the pool to the tile in view: a
// place-holder and a spinner until its picture has come, and a frame when it is marked.
// Hiding it frees the picture it held.
class GraphicsBankImage : public engine::Component {
public:
    engine::Ref<engine::ui::Image> coverImage;
    engine::Ref<engine::ui::Image> placeholderImage;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Button> toggle;
    Models::GraphicsBankData graphicsData;
    // Set by the pool that makes the view. Tells whether the app is offline (it counts as
    // offline without one): then the picture is read from the bank folder of the offline images.
    Web::WebAPI* webAPI = nullptr;

    // Keeps the record and loads its picture into the cover.
    void SetGraphicData(const Models::GraphicsBankData& record);
    // Stops an earlier load first. Offline the address is read from the bank folder of
    // the offline images, by its file name.
    void LoadImage(const std::string& url, engine::ui::Image* image);
    // Shows the place-holder and lets go of the picture and of a load under way.
    void HideGraphicsImage();
    void ShowGraphicsImage();
    void DisposeWWW();
    void SetMarked(bool marked);
    // The picture shown, or null while there is none.
    std::shared_ptr<engine::media::Sprite> Picture() const;

private:
    bool Offline() const;
    void Show(std::shared_ptr<engine::media::Sprite> sprite, engine::ui::Image* image);
    engine::RoutineHandle loadSpriteCoroutine;
};

}  // namespace ZeltorKorvo
