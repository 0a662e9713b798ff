#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "src/authoring/screens/graphics_bank_obj_data.h"

namespace engine::media {
class Texture2D;
}

// One tile of the screen UI's graphics bank grid: the default picture and a spinner until
// its picture has come, then the picture at a third of each side.
class graphicsBankItem : public engine::Component {
public:
    std::string imageURL;
    std::shared_ptr<engine::media::Sprite> defaultSprite;
    engine::Ref<engine::GameObject> loadingSpinner;
    engine::Ref<engine::ui::Image> image;
    ZeltorKorvoGames::UI::Screens::GraphicsBankOBJData data;
    engine::Ref<engine::ui::Button> button;

    // Shows the entry and starts its download; a tap then selects this tile and runs the
    // entry's action.
    void Setup(const ZeltorKorvoGames::UI::Screens::GraphicsBankOBJData& itemData);
    // Downloads the tile's picture again.
    void loadGraphics();
    // A copy of `source` scaled to the given size with nearest filtering; null without a
    // source or for a size below 1.
    static std::shared_ptr<engine::media::Texture2D> Resize(const engine::media::Texture2D* source, int newWidth,
                                                            int newHeight);

private:
    engine::Routine LoadFromWeb(std::string url);
    void OnClick();
};
