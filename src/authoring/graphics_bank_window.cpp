/*
 * Lets the user search the picture bank, mark one picture in a horizontal strip and hand its
 * sprite to the caller of Pick. A search's result, from the service or the offline samples, goes
 * to GetGraphics, which empties the strip and has LoadCards lay out the first batch; Update and
 * the next button add more. Tiles stay for all pictures laid out, while the views that hold the
 * images are lent from a pool as tiles come into view and given back as they leave. The tile list,
 * the mark and the loaded count share one index.
 */
#include "src/authoring/graphics_bank_window.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/authoring/graphics_bank_image.h"
#include "src/authoring/graphics_bank_samples.h"
#include "src/core/localization_manger.h"
#include "src/ui/loading_widget.h"
#include "src/ui/popup_manager.h"
#include "src/ui/window_manager.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"
#include "src/web/web_service.h"

namespace ZeltorKorvo::Panels {

namespace {

constexpr float kTile = 150.0f;
constexpr float kTileGap = 12.0f;

void ShowLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Show(LocalizationManger::Localize("loading_images"), false);
}

void HideLoading() {
    if (auto* widget = ZeltorLibUI::LoadingWidget()) widget->Hide();
}

}  // namespace

bool GraphicsBankWindow::Offline() const { return webAPI == nullptr || webAPI->isOffline; }

// The callback and the return window are kept until the next Pick; Done uses the first and Back
// the second.
void GraphicsBankWindow::Pick(std::function<void(std::shared_ptr<engine::media::Sprite>)> onPicked,
                              engine::GameObject* returnTo) {
    onAssignPicture = std::move(onPicked);
    previousWindow = returnTo;
    if (windowManager == nullptr) windowManager = ZeltorLibUI::WindowManager;
    if (windowManager != nullptr) windowManager->ChangeTo(gameObject());
}

void GraphicsBankWindow::Initialize() {
    Window::Initialize();
    if (webAPI != nullptr) (void)webAPI->CheckIsOffline();
    if (!Offline()) {
        if (webService != nullptr) {
            engine::Ref<GraphicsBankWindow> self(this);
            webService->GetGraphicsBankCategories([self](const Models::GraphicsBankCategoryListData& reply) {
                GraphicsBankWindow* w = self.Get();
                if (w == nullptr || !w->categoryDropdown) return;
                // The entry for all categories goes first and has no id, so option i stands for
                // categoryIDs[i - 1].
                std::vector<std::string> options = {LocalizationManger::Localize("all_grade_bar")};
                w->categoryIDs.clear();
                for (const auto& category : reply.CategoryList) {
                    options.push_back(category.name);
                    w->categoryIDs.push_back(category.id);
                }
                w->categoryDropdown->ClearOptions();
                w->categoryDropdown->AddOptions(options);
                // Set without notice, as the dropdown's listener would otherwise start a category
                // search just because the options were filled in.
                w->categoryDropdown->SetValueWithoutNotify(0);
                w->categoryDropdown->RefreshShownValue();
            });
        }
    }
    // The pool is made before Search: offline the samples are laid out within that call, and a
    // tile that comes into view without a pool gets no view.
    engine::Ref<GraphicsBankWindow> self(this);
    graphicsImagePool = std::make_unique<GraphicsImagePool>(
        graphicPrefab, listContainer ? listContainer.Get() : transform(), [self](GraphicsBankImage* view) {
            GraphicsBankWindow* w = self.Get();
            if (w == nullptr) return;
            // Views move from tile to tile, so the tapped view's index is looked up at the tap and
            // not fixed when the view is made.
            for (std::size_t i = 0; i < w->tiles.size(); ++i) {
                if (w->tiles[i] && w->tiles[i]->graphicsBankImage.Get() == view) w->Mark(static_cast<int>(i));
            }
        });
    graphicsImagePool->audioManager = audioManager;
    graphicsImagePool->webAPI = webAPI;
    Search();
}

int GraphicsBankWindow::IndexOf(const GraphicsImageContainer* tile) const {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].Get() == tile) return static_cast<int>(i);
    }
    return -1;
}

void GraphicsBankWindow::ContainerBecameVisible(GraphicsImageContainer* tile) {
    // A tile that already has a view keeps it, so a repeated notice doesn't take a second one from
    // the pool.
    if (tile == nullptr || !graphicsImagePool || tile->graphicsBankImage) return;
    GraphicsBankImage* view = graphicsImagePool->AcquireGrahpicsBankImage();
    if (view == nullptr) return;
    view->transform()->SetParent(tile->transform(), false);
    tile->graphicsBankImage = view;
    // The second test is needed because -1 means both an unlisted tile and no mark; without it
    // such a tile would get the frame.
    view->SetMarked(IndexOf(tile) == markedTile && markedTile >= 0);
    view->SetGraphicData(tile->graphicsBankData);
}

void GraphicsBankWindow::ContainerBecameInvisible(GraphicsImageContainer* tile) {
    if (tile == nullptr || !tile->graphicsBankImage) return;
    GraphicsBankImage* view = tile->graphicsBankImage.Get();
    // The view is emptied before it goes back, so the next tile to borrow it starts without the
    // old picture, frame or running download.
    view->HideGraphicsImage();
    view->SetMarked(false);
    if (graphicsImagePool) graphicsImagePool->ReleaseGraphicsBankImage(view);
    tile->graphicsBankImage = nullptr;
}

void GraphicsBankWindow::AddEventListeners() {
    engine::Ref<GraphicsBankWindow> self(this);
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (GraphicsBankWindow::*action)()) {
        // Earlier listeners go first, so calling this method again does not make one tap act
        // twice.
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (GraphicsBankWindow* w = self.Get()) (w->*action)();
        });
    };
    bind(backButton, &GraphicsBankWindow::Back);
    bind(doneButton, &GraphicsBankWindow::Done);
    bind(searchButton, &GraphicsBankWindow::Search);
    bind(nextButton, &GraphicsBankWindow::NextPage);
    if (categoryDropdown) {
        categoryDropdown->onValueChanged.RemoveAllListeners();
        categoryDropdown->onValueChanged.AddListener([self](int index) {
            if (GraphicsBankWindow* w = self.Get()) w->SearchGraphicsBankCategory(index);
        });
    }
}

void GraphicsBankWindow::Update() {
    if (!scrollView || loadedGraphics <= 0 || loadedGraphics >= totalGraphicsCount) return;
    // The position passes 1 only when the strip is pulled beyond its right end; resting exactly at
    // the end loads nothing.
    if (scrollView->horizontalNormalizedPosition() > 1.0f) LoadCards();
}

void GraphicsBankWindow::Search() {
    ShowLoading();
    // A text search covers all categories, so the dropdown goes back to the first option, without
    // notice so that no category search follows.
    if (categoryDropdown) categoryDropdown->SetValueWithoutNotify(0);
    if (Offline()) {
        GetGraphics(GraphicsBankSamples::EnsureSamples());
        return;
    }
    if (webService == nullptr) {
        HideLoading();
        return;
    }
    // Holds off category searches until the reply has been laid out; GetGraphics or LoadCards
    // clears it.
    isSearching = true;
    engine::Ref<GraphicsBankWindow> self(this);
    webService->SearchGraphicsBank(searchText ? searchText->text() : std::string(), "",
                                   [self](const Models::GraphicsBankListData& list) {
                                       if (self) self->GetGraphics(list);
                                   });
}

void GraphicsBankWindow::SearchGraphicsBankCategory(int index) {
    if (isSearching || Offline() || webService == nullptr) return;
    std::string category;
    if (index >= 1) {
        // Option 1 is categoryIDs[0]; an index past the list is ignored.
        const auto i = static_cast<std::size_t>(index - 1);
        if (i >= categoryIDs.size()) return;
        category = std::to_string(categoryIDs[i]);
        // The request below sends no text, so the box is emptied to match what will be listed.
        if (searchText) searchText->SetText("");
    } else if (searchText && !searchText->text().empty()) {
        // The first option lists everything only when the box is empty; with text in it, the text
        // search's result stays.
        return;
    }
    ShowLoading();
    isSearching = true;
    engine::Ref<GraphicsBankWindow> self(this);
    webService->SearchGraphicsBank("", category, [self](const Models::GraphicsBankListData& list) {
        if (self) self->GetGraphics(list);
    });
}

void GraphicsBankWindow::GetGraphics(const Models::GraphicsBankListData& list) {
    currentGraphics = list;
    loadedGraphics = 0;
    // The mark is an index into the tiles removed below, so it must go with them, as must the
    // sprite kept for it.
    markedTile = -1;
    markedSprite_.reset();
    tiles.clear();
    if (listContainer) {
        // The children are copied to a list first, as destroying them during the walk could change
        // the collection being walked.
        std::vector<engine::GameObject*> old;
        for (auto* child : listContainer->children()) old.push_back(child->gameObject());
        for (auto* o : old) {
            o->SetActive(false);
            engine::Object::Destroy(o);
        }
        if (graphicsImagePool) graphicsImagePool->ClearPool();
        // The width starts again from 0 and LoadCards sets it from the number of tiles; the height
        // is kept.
        listContainer->SetSizeDelta(engine::Vector2(0.0f, listContainer->sizeDelta().y));
    }
    if (scrollView) scrollView->SetNormalizedPosition(engine::Vector2(0.0f, 0.0f));
    totalGraphicsCount = static_cast<int>(list.Graphics.size());
    if (totalGraphicsCount == 0) {
        HideLoading();
        isSearching = false;
        if (popupManager != nullptr) popupManager->ShowNotificationMessage(LocalizationManger::Localize("no_images_found"));
        return;
    }
    LoadCards();
}

void GraphicsBankWindow::LoadCards() {
    // The last batch may be short: with 25 pictures and batches of 10, the third takes 5.
    const int n = std::min(totalGraphicsCount - loadedGraphics, numGraphicsToLoad);
    auto* window = engine::ui::RectTransform::Cast(transform());
    engine::Ref<GraphicsBankWindow> self(this);
    for (int k = 0; k < n && graphicContainerPrefab && listContainer; ++k) {
        // The loaded count is also the next free index. It rises only once the tile is in the
        // list, so tiles[i] shows Graphics[i] even if making a tile fails and the loop breaks off.
        const int index = loadedGraphics;
        GraphicsImageContainer* tile = graphicContainerPrefab(listContainer.Get());
        if (tile == nullptr) break;
        if (auto* rt = engine::ui::RectTransform::Cast(tile->transform())) {
            // Tiles stand 162 apart: index 2 is at 12 + 2 * 162 = 336.
            rt->SetAnchoredPosition(engine::Vector2(kTileGap + static_cast<float>(index) * (kTile + kTileGap), -kTileGap));
        }
        tile->gameObject()->SetActive(true);
        tile->OnBecomeVisible = [self](GraphicsImageContainer* t) {
            if (self) self->ContainerBecameVisible(t);
        };
        tile->OnBecomeInvisible = [self](GraphicsImageContainer* t) {
            if (self) self->ContainerBecameInvisible(t);
        };
        tile->graphicsBankData = currentGraphics.Graphics[static_cast<std::size_t>(index)];
        tile->graphicsBankWindow = window;
        tiles.emplace_back(tile);
        ++loadedGraphics;
    }
    if (listContainer) {
        // Ten tiles make the strip 12 + 10 * 162 = 1632 wide, which leaves a gap after the last
        // one too.
        listContainer->SetSizeDelta(engine::Vector2(kTileGap + static_cast<float>(loadedGraphics) * (kTile + kTileGap),
                                                    listContainer->sizeDelta().y));
    }
    if (nextButton) nextButton->SetInteractable(loadedGraphics < totalGraphicsCount);
    HideLoading();
    isSearching = false;
}

void GraphicsBankWindow::NextPage() {
    if (loadedGraphics > 0 && loadedGraphics < totalGraphicsCount) LoadCards();
}

void GraphicsBankWindow::Mark(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return;
    markedTile = index;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each view is set, which takes the frame off the tile marked before. A tile out of view
        // has no view to set; it gets its frame in ContainerBecameVisible.
        if (tiles[i] && tiles[i]->graphicsBankImage) tiles[i]->graphicsBankImage->SetMarked(static_cast<int>(i) == index);
    }
    // Kept because the view drops its sprite when the tile scrolls away; it is null if the picture
    // hasn't come yet.
    markedSprite_ = tiles[static_cast<std::size_t>(index)] ? tiles[static_cast<std::size_t>(index)]->Picture() : nullptr;
}

void GraphicsBankWindow::Done() {
    currentSprite.reset();
    if (markedTile >= 0 && static_cast<std::size_t>(markedTile) < tiles.size() && tiles[static_cast<std::size_t>(markedTile)]) {
        // The tile's own view when it is in view (its picture may have come after the
        // mark), else the picture kept at the mark.
        currentSprite = tiles[static_cast<std::size_t>(markedTile)]->Picture();
        if (!currentSprite) currentSprite = markedSprite_;
    }
    // Without a mark, or when its picture never came, the callback is not run, but the window
    // still closes through Back.
    if (currentSprite && onAssignPicture) onAssignPicture(currentSprite);
    Back();
}

void GraphicsBankWindow::Back() {
    if (windowManager != nullptr && previousWindow) windowManager->ChangeTo(previousWindow.Get());
}

}  // namespace ZeltorKorvo::Panels
