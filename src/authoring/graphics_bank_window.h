#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/media/sprite.h"
#include "src/authoring/graphics_image_container.h"
#include "src/authoring/graphics_image_pool.h"
#include "src/data/catalogue_records.h"
#include "src/ui/picture_picker.h"
#include "src/ui/window.h"

namespace ZeltorKorvo {
class AudioManager;
}
namespace ZeltorKorvo::Web {
class WebAPI;
class WebService;
}  // namespace ZeltorKorvo::Web

namespace ZeltorKorvo::Panels {

// The service's bank of pictures: a keyword, a category and a strip of pictures made
// eight at a time as the user reaches its end. Done hands the marked picture to the
// opener and goes back. Offline it offers pictures drawn by the app.
class GraphicsBankWindow : public Window, public UI::PicturePicker {
public:
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> doneButton;
    engine::Ref<engine::ui::Button> searchButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::InputField> searchText;
    engine::Ref<engine::ui::Dropdown> categoryDropdown;
    engine::Ref<engine::ui::RectTransform> listContainer;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    bool isSearching = false;
    engine::Ref<engine::GameObject> previousWindow;
    std::function<void(std::shared_ptr<engine::media::Sprite>)> onAssignPicture;
    std::shared_ptr<engine::media::Sprite> currentSprite;
    std::vector<int> categoryIDs;
    Models::GraphicsBankListData currentGraphics;
    int totalGraphicsCount = 0;
    int loadedGraphics = 0;
    int numGraphicsToLoad = 8;
    // --- Set by the builder from the hub; empty for a window made without it ---
    Web::WebService* webService = nullptr;
    // Whether the app is offline; without it the window offers the app's own pictures.
    Web::WebAPI* webAPI = nullptr;
    // Handed to the picture pool for the mark's click.
    AudioManager* audioManager = nullptr;
    std::unique_ptr<GraphicsImagePool> graphicsImagePool;
    std::vector<engine::Ref<GraphicsImageContainer>> tiles;
    // The index in `tiles` of the marked picture, or -1.
    int markedTile = -1;
    // Make an empty tile and a picture view under the given parent (set by the builder).
    std::function<GraphicsImageContainer*(engine::Transform* parent)> graphicContainerPrefab;
    GraphicsImagePool::Factory graphicPrefab;

    void Initialize() override;
    void AddEventListeners() override;
    void Update() override;
    void Pick(std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked, engine::GameObject* returnTo) override;

    void Back();
    void Done();
    void Search();
    void SearchGraphicsBankCategory(int index);
    void NextPage();
    void Mark(int index);
    void ContainerBecameVisible(GraphicsImageContainer* tile);
    void ContainerBecameInvisible(GraphicsImageContainer* tile);

private:
    void GetGraphics(const Models::GraphicsBankListData& list);
    void LoadCards();
    bool Offline() const;
    int IndexOf(const GraphicsImageContainer* tile) const;
    // The marked picture, kept while its tile is out of view and its view lent elsewhere.
    std::shared_ptr<engine::media::Sprite> markedSprite_;
};

}  // namespace ZeltorKorvo::Panels
