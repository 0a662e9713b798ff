#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/authoring/screens/graphics_bank_obj_data.h"
#include "src/authoring/screens/graphics_bank_scroller.h"
#include "src/data/i_graphics_bank_service.h"
#include "src/data/picture_importer_data.h"
#include "src/ui/picture_picker.h"

class graphicsBankItem;

// The screen UI's graphics bank: a full-screen picker with a category dropdown, a keyword
// field and a grid listed twenty pictures at a time. Select puts the chosen tile's picture
// into the target image (or hands it to the opener) and closes.
class PictureImporter : public engine::Component, public ZeltorKorvo::UI::PicturePicker {
public:
    static constexpr int kPageSize = 20;
    // How far the grid is pulled past its end before letting go loads the next page.
    static constexpr float kPullForMore = 200.0f;
    static constexpr const char* kLoadingTitle = "Loading Graphics...";
    // The category the picker opens on.
    static constexpr const char* kFirstCategory = "1";
    // Below this speed (canvas units per second) a moving grid is stopped at once.
    static constexpr float kBrakeSpeed = 150.0f;

    static inline engine::Ref<PictureImporter> Instance;

    engine::Ref<engine::GameObject> pickerBody;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Image> currentSelectedImage;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Dropdown> categoryDropdown;
    engine::Ref<engine::ui::InputField> serachTextBox;
    engine::Ref<engine::ui::Image> receptor;
    std::function<void()> backaction;
    // Set by the builder: the registry's graphics bank service (none without a registry).
    std::shared_ptr<IGraphicsBankService> graphicsService;
    engine::Ref<engine::ui::ScrollRect> scrollrect;
    engine::Ref<engine::ui::Text> reloadText;
    // Says so when a search finds no picture.
    engine::Ref<engine::ui::Text> emptyText;
    engine::Ref<ZeltorKorvoGames::UI::Screens::GraphicsBankScroller> scrollerController;
    std::vector<int> categoriesID;
    std::vector<PictureImporterData> graphicsListBackup;
    // The last scroll speed at which the grid was stopped.
    float debugY = 0.0f;
    std::vector<ZeltorKorvoGames::UI::Screens::GraphicsBankOBJData> elementList;

    // Registers the picker as the single instance.
    void InitSingleton();
    // Starts braking the grid's slow movement.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Shows the picker for `target`, lists category "1" and fetches the categories.
    void OpenPicker(engine::ui::Image* target, std::function<void()> backsAction);
    // Opens the picker with nothing to fill; select hands the picture to `onPicked`.
    void Pick(std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked, engine::GameObject* returnTo) override;
    // Searches the typed keyword in the category the dropdown shows (all categories when
    // there is no id for it).
    void Search();
    void OnImageClicked();
    void SetPicture();
    void Close();
    bool isOpen() const;

private:
    void FirstPage(const std::vector<PictureImporterData>& results);
    // Stops the grid when it moves slower than kBrakeSpeed.
    void Brake();
    // Puts the selection frame over a tile's picture.
    void PlaceFrame(graphicsBankItem* tile);
    void HideFrame();
    // Whether the chosen tile still shows the chosen entry (tiles are bound again while
    // the grid scrolls).
    bool ChoiceShown() const;
    // Keeps the frame on the chosen entry while tiles are bound again: it goes when the
    // entry scrolls out and comes back with it.
    void FollowChoice();
    void ForgetChoice();
    // The picture to hand over: the chosen tile's, or the one it showed before it left the view.
    std::shared_ptr<engine::media::Sprite> ChosenPicture() const;
    // Whether the tile shows its own picture rather than its place-holder.
    static bool Loaded(const graphicsBankItem* tile);
    void NextImages();
    void SearchFor(const std::string& keyword, const std::string& categoryId);
    void ShowLoading() const;
    void HideLoading() const;

    std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked_;
    // The chosen entry's address, its tile while that shows it, and its picture as last seen.
    std::string chosenURL_;
    engine::Ref<graphicsBankItem> chosenTile_;
    std::shared_ptr<engine::media::Sprite> chosenSprite_;
    engine::Signal<engine::Vector2>::Token brake_{};
    bool braking_ = false;
    // Replies to an earlier opening's or search's request are dropped.
    int search_ = 0;
    // A search has shown the loading popup and its reply has not come.
    bool waiting_ = false;
};
