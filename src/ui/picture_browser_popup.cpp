/*
 * Builds a picture browser on its own canvas once and then shows and hides that canvas for each
 * pick. Open stores the callback and lists a folder; ShowFolder fills files_, and ShowPage maps
 * one page of it onto a fixed set of tiles. A tile click either lists a subfolder or loads the
 * picture and ends the pick through Finish. Clicks carry only a tile number, so files_ and page_
 * must match what the tiles show.
 */
#include "src/ui/picture_browser_popup.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/media/sprite.h"
#include "src/core/localized_text.h"
#include "src/ui/dialog_keys.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

namespace {

using engine::Color;
using engine::ui::TextAnchor;

constexpr float kBar = 80.0f;
constexpr float kTileW = 150.0f;
constexpr float kTileH = 130.0f;
constexpr float kNameH = 28.0f;
constexpr float kGapX = 15.0f;
// 130 for the thumbnail area, 28 for the name and 8 of gap make rows 166 apart.
constexpr float kRowStep = kTileH + kNameH + 8.0f;
constexpr float kGridTop = 140.0f;
const Color kBarColour{0.08f, 0.2f, 0.42f, 1.0f};
const Color kInk{0.1f, 0.1f, 0.14f, 1.0f};

engine::ui::Button* Glyph(const std::string& name, engine::Transform* parent, float x, float y, const std::string& glyph) {
    return UiLayout::GlyphButton(name, parent, x, y, glyph);
}

}  // namespace

PictureBrowserPopup* PictureBrowserPopup::Get() {
    // The reference tests false once the popup has been destroyed, for example with its scene, and
    // a new one is built then.
    if (instance) return instance.Get();
    auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("PictureBrowserCanvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = engine::Vector2(UiLayout::kWidth, UiLayout::kHeight);
    // Halfway between scaling by the screen's width and by its height.
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = 900;  // above every window and popup of the menus
    auto* rt = UiLayout::Fill("PictureBrowserPopup", canvasObject->transform());
    auto* popup = rt->gameObject()->AddComponent<PictureBrowserPopup>();
    UiLayout::Panel("Background", rt, Color(0.96f, 0.97f, 0.99f, 1.0f));

    auto* bar = UiLayout::Place("TopBar", rt, 0.0f, 0.0f, UiLayout::kWidth, kBar);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBarColour);
    auto* title = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                    "picture_browser_title", 30, TextAnchor::MiddleCenter, Color::White());
    title->gameObject()->AddComponent<LocalizedText>()->key = "picture_browser_title";
    popup->closeButton = Glyph("CloseButton", bar, UiLayout::kWidth - 72.0f, 8.0f, "\xC3\x97");
    popup->upButton = Glyph("UpButton", bar, 8.0f, 8.0f, "<");
    // Escape closes it before anything below.
    DialogKeys::Ensure(rt->gameObject());

    popup->folderText = UiLayout::Label("Folder", rt, 92.0f, 40.0f, "", 20, TextAnchor::MiddleCenter, kInk);
    popup->emptyText =
        UiLayout::Label("Empty", rt, 300.0f, 80.0f, "picture_browser_empty", 24, TextAnchor::MiddleCenter, kInk);
    popup->emptyText->gameObject()->SetActive(false);

    // Tiles are made once and reused by every page. Tile 7 falls in column 1, row 2, so x = 15 +
    // 165 + 7.5 = 187.5 and y = 140 + 2 * 166 = 472.
    for (int i = 0; i < kPageSize; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const float x = kGapX + static_cast<float>(column) * (kTileW + kGapX) + 7.5f;
        const float y = kGridTop + static_cast<float>(row) * kRowStep;
        auto* tileRect = UiLayout::Place("Tile" + std::to_string(i), rt, x, y, kTileW, kTileH + kNameH);
        auto* face = tileRect->gameObject()->AddComponent<engine::ui::Image>();
        face->SetColor(Color::White());
        auto* button = tileRect->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = face;
        auto* thumbRect = UiLayout::Place("Thumbnail", tileRect, 4.0f, 4.0f, kTileW - 8.0f, kTileH - 8.0f);
        auto* thumb = thumbRect->gameObject()->AddComponent<engine::ui::Image>();
        // The thumbnail covers most of the tile, so it lets clicks through to the tile's button.
        thumb->raycastTarget = false;
        thumb->preserveAspect = true;
        auto* name = UiLayout::AddText(UiLayout::Place("Name", tileRect, 4.0f, kTileH, kTileW - 8.0f, kNameH), "", 16,
                                       TextAnchor::MiddleCenter, kInk);
        // The three lists grow together: index i is the same tile in each, which ShowPage relies
        // on.
        popup->tiles.emplace_back(button);
        popup->thumbnails.emplace_back(thumb);
        popup->tileNames.emplace_back(name);
        // The listener holds a Ref and not the bare pointer, so a click after the popup's death
        // does nothing.
        engine::Ref<PictureBrowserPopup> self(popup);
        button->onClick.AddListener([self, i] {
            if (self) self->OnTileClicked(i);
        });
    }

    auto* bottom = UiLayout::Place("BottomBar", rt, 0.0f, UiLayout::kHeight - kBar, UiLayout::kWidth, kBar);
    bottom->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBarColour);
    popup->previousButton = Glyph("PreviousButton", bottom, 40.0f, 8.0f, "<");
    popup->nextButton = Glyph("NextButton", bottom, UiLayout::kWidth - 104.0f, 8.0f, ">");
    popup->pageText = UiLayout::AddText(UiLayout::Place("Page", bottom, 120.0f, 8.0f, UiLayout::kWidth - 240.0f, 64.0f),
                                        "", 24, TextAnchor::MiddleCenter, Color::White());
    engine::Ref<PictureBrowserPopup> self(popup);
    popup->closeButton->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    popup->upButton->onClick.AddListener([self] {
        if (self) self->OnUp();
    });
    popup->previousButton->onClick.AddListener([self] {
        // No range check is needed here or for the next page, because ShowPage clamps the number.
        if (self) self->ShowPage(self->page() - 1);
    });
    popup->nextButton->onClick.AddListener([self] {
        if (self) self->ShowPage(self->page() + 1);
    });
    // Stored before the canvas is hidden; later calls return this popup, still hidden until Open.
    instance = popup;
    canvasObject->SetActive(false);
    return popup;
}

void PictureBrowserPopup::Open(OnResult onResult, const std::string& folder) {
    // Overwriting the stored callback is what silences an earlier opening that is still waiting.
    onResult_ = std::move(onResult);
    // The parent is the canvas object, the one that OnClose and Finish hide; the popup's own
    // object is activated too in case it was switched off by itself.
    transform()->parent()->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    ShowFolder(folder.empty() ? engine::platform::PictureFolder::Locate() : folder);
}

void PictureBrowserPopup::ShowFolder(const std::string& folder) {
    using engine::platform::PictureFolder;
    folder_ = folder;
    files_ = PictureFolder::Subfolders(folder_);
    const std::vector<engine::platform::PictureFile> pictures = PictureFolder::List(folder_);
    // Subfolders stay in front because the pictures are appended, and paging then runs over both
    // as one list.
    files_.insert(files_.end(), pictures.begin(), pictures.end());
    if (folderText) {
        // The last part of the path is empty for a root or a path ending in a separator; the full
        // path is shown then.
        const std::string shown = std::filesystem::path(folder_).filename().string();
        folderText->SetText(shown.empty() ? folder_ : shown);
    }
    if (emptyText) emptyText->gameObject()->SetActive(files_.empty());
    // An empty parent means there is no folder above to go to.
    if (upButton) upButton->SetInteractable(!PictureFolder::Parent(folder_).empty());
    ShowPage(0);
}

void PictureBrowserPopup::OnUp() {
    // Checked again here, since this can be called without the button; the local copy also
    // outlives the change of folder_.
    const std::string parent = engine::platform::PictureFolder::Parent(folder_);
    if (!parent.empty()) ShowFolder(parent);
}

void PictureBrowserPopup::ShowPage(int page) {
    // Rounds up: 25 entries give (25 + 11) / 12 = 3 pages, and an empty folder still counts as one
    // page, which keeps the clamp's range valid.
    const int pages = std::max(1, static_cast<int>((files_.size() + kPageSize - 1) / kPageSize));
    page_ = std::clamp(page, 0, pages - 1);
    for (int i = 0; i < kPageSize; ++i) {
        // On page_ 2, tile 3 shows entry 2 * 12 + 3 = 27; tiles past the end of the list are
        // hidden.
        const std::size_t index = static_cast<std::size_t>(page_ * kPageSize + i);
        const bool used = index < files_.size();
        if (!tiles[static_cast<std::size_t>(i)]) continue;
        tiles[static_cast<std::size_t>(i)]->gameObject()->SetActive(used);
        if (!used) continue;
        const engine::platform::PictureFile& file = files_[index];
        if (file.folder) {
            if (auto& thumb = thumbnails[static_cast<std::size_t>(i)]) {
                // Clears the picture left by the page shown before, so only the folder colour
                // remains.
                thumb->SetSprite(nullptr);
                thumb->SetColor(kFolderColour);
            }
            if (auto& name = tileNames[static_cast<std::size_t>(i)]) name->SetText(file.name + "/");
            continue;
        }
        std::shared_ptr<engine::media::Texture2D> picture = engine::platform::PictureFolder::Load(file.path);
        std::shared_ptr<engine::media::Sprite> sprite;
        if (picture) {
            // Only the reduced copy goes into the sprite, so the tile does not hold on to the
            // full-size picture, which is loaded again when clicked.
            sprite = engine::media::Sprite::FromTexture(engine::platform::PictureFolder::Thumbnail(*picture, kThumbnailSide));
            sprite->name = file.name;
        }
        if (auto& thumb = thumbnails[static_cast<std::size_t>(i)]) {
            thumb->SetSprite(sprite);
            // White leaves the picture's own colours as they are; an unreadable file gets a plain
            // grey tile and stays clickable.
            thumb->SetColor(sprite ? Color::White() : Color(0.8f, 0.8f, 0.84f, 1.0f));
        }
        if (auto& name = tileNames[static_cast<std::size_t>(i)]) name->SetText(file.name);
    }
    // page_ counts from 0, the label from 1.
    if (pageText) pageText->SetText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
    if (previousButton) previousButton->SetInteractable(page_ > 0);
    if (nextButton) nextButton->SetInteractable(page_ + 1 < pages);
}

void PictureBrowserPopup::OnTileClicked(int index) {
    const std::size_t at = static_cast<std::size_t>(page_ * kPageSize + index);
    // Stops a negative index, and a tile number beyond the last entry of a partly filled page.
    if (index < 0 || at >= files_.size()) return;
    if (files_[at].folder) {
        const std::string inner = files_[at].path;  // the listing it lives in is replaced
        ShowFolder(inner);
        return;
    }
    std::string error;
    engine::platform::ImagePickResult result;
    // Loaded before the popup closes; a null texture still goes through Finish, so the caller
    // hears of the failure.
    result.texture = engine::platform::PictureFolder::Load(files_[at].path, &error);
    result.success = result.texture != nullptr;
    if (!result.success) engine::Log::Warning("Picture browser: " + error);
    Finish(std::move(result));
}

void PictureBrowserPopup::OnClose() {
    // Dropping the callback makes this a silent cancel and releases whatever the callback had
    // captured.
    onResult_ = nullptr;
    transform()->parent()->gameObject()->SetActive(false);
}

// Looks at the whole hierarchy, because closing deactivates the canvas above and not this object.
bool PictureBrowserPopup::isOpen() const { return gameObject()->activeInHierarchy(); }

void PictureBrowserPopup::Finish(engine::platform::ImagePickResult result) {
    // The callback is taken out and the canvas hidden before the report, so a callback that calls
    // Open again keeps its new request and its visible popup.
    OnResult report = std::move(onResult_);
    onResult_ = nullptr;
    transform()->parent()->gameObject()->SetActive(false);
    if (report) report(result);
}

}  // namespace ZeltorKorvo::UI
