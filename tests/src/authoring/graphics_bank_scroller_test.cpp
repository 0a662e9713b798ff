// The screen UI's graphics bank grid as the picker builds it, over a bank of local picture
// files: only the rows in view plus one have tiles, each in the cell of its entry; a slow
// movement of the grid is stopped at once; and the chosen picture stays the chosen one
// while its tile is used for other entries.
#include "src/authoring/screens/graphics_bank_scroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/net/player_hooks.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/authoring/screens/graphics_bank_element.h"
#include "src/authoring/graphics_bank_item.h"
#include "src/authoring/picture_importer.h"
#include "src/authoring/picture_importers_builder.h"
#include "src/data/i_graphics_bank_service.h"
#include "src/data/picture_importer_data.h"
#include "src/ui/ui_layout.h"

namespace {

using ZeltorKorvo::UI::UiLayout;
using ZeltorKorvoGames::UI::Screens::GraphicsBankElement;
using ZeltorKorvoGames::UI::Screens::GraphicsBankOBJData;
using ZeltorKorvoGames::UI::Screens::GraphicsBankScroller;
using ZeltorKorvoGames::UI::Screens::PictureImportersBuilder;

// A bank that answers at once with its pictures, in one category.
class InstantBank : public IGraphicsBankService {
public:
    void GetGraphicsBankCategories(engine::Ref<engine::ui::Dropdown>,
                                   std::function<void(std::shared_ptr<std::vector<int>>)> categoriesCallback) override {
        if (categoriesCallback) categoriesCallback(std::make_shared<std::vector<int>>(std::vector<int>{1}));
    }
    void SearchGraphicsBank(const std::string&, const std::string&,
                            std::function<void(std::shared_ptr<std::vector<PictureImporterData>>)> successCallback) override {
        if (successCallback) successCallback(std::make_shared<std::vector<PictureImporterData>>(pictures));
    }
    std::vector<PictureImporterData> pictures;
};

// The grid's geometry as the builder makes it.
constexpr int kColumns = 3;
constexpr float kPitch = 160.0f;
constexpr float kPadding = 10.0f;
constexpr float kViewHeight = 576.0f;
// Rows that fit in the view, plus one.
const int kShownTiles = (static_cast<int>(std::ceil(kViewHeight / kPitch)) + 1) * kColumns;

class GraphicsBankGrid : public ::testing::Test {
protected:
    void SetUp() override {
        engine::net::AttachToRun();
        bank = std::make_shared<InstantBank>();
        h.LoadScene("BankGrid", [this](engine::Scene&) {
            engine::Transform* canvas = UiLayout::SceneCanvas(UiLayout::kWidth, UiLayout::kHeight);
            picker = PictureImportersBuilder::Build(canvas, bank).picker;
            picker->graphicsService = bank;
        });
        ASSERT_NE(picker, nullptr);
        grid = picker->scrollerController.Get();
        ASSERT_NE(grid, nullptr);
        scroll = picker->scrollrect.Get();
        ASSERT_NE(scroll, nullptr);
    }

    // `count` pictures, each a 30 x 30 file of its own colour (red = its number) in the
    // data folder (the only one file addresses are read from); without
    // `files` their addresses name no file, so no picture ever comes.
    void Stock(int count, bool files = true) {
        for (int i = 0; i < count; ++i) {
            const std::string path = h.dataPath() + "/picture" + std::to_string(i) + ".png";
            PictureImporterData record;
            record.id = i + 1;
            record.name = "picture" + std::to_string(i);
            record.image = "file://" + path;
            bank->pictures.push_back(record);
            if (!files) continue;
            auto texture = engine::media::Texture2D::Create(30, 30);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) texture->SetPixel32(x, y, engine::Color32(static_cast<std::uint8_t>(i), 90, 200, 255));
            }
            const std::vector<std::uint8_t> png = texture->EncodeToPNG();
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                        static_cast<std::streamsize>(png.size()));
        }
    }

    // Opens the picker on the stocked bank: its first page of twenty.
    void Open(int count, bool files = true) {
        Stock(count, files);
        picker->OpenPicker(nullptr, {});
        h.StepFrame();
        ASSERT_EQ(picker->elementList.size(), std::min<std::size_t>(20u, bank->pictures.size()));
    }

    // Opens the picker and lists all `count` pictures in the grid at once.
    void ListAll(int count) {
        ASSERT_NO_FATAL_FAILURE(Open(count));
        grid->Initialize(Entries(bank->pictures), true);
        h.StepFrame();
    }

    static std::vector<GraphicsBankOBJData> Entries(const std::vector<PictureImporterData>& pictures) {
        std::vector<GraphicsBankOBJData> out;
        for (const PictureImporterData& p : pictures) out.push_back({p.image, [] {}});
        return out;
    }

    // Scrolls the grid to `position` (0 top, 1 bottom) and lets it lay out.
    void ScrollTo(float position) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f - position);
        h.StepFrame();
        h.StepFrame();
    }

    bool AllShownLoaded() const {
        for (const auto& element : grid->ActiveElements) {
            if (!element || !PictureHasCome(element->item())) return false;
        }
        return true;
    }

    static bool PictureHasCome(const graphicsBankItem* tile) {
        return tile != nullptr && tile->image->sprite() && tile->image->sprite() != tile->defaultSprite;
    }

    // The red of a tile's picture: the number of the picture it shows.
    static int PictureNumber(const std::shared_ptr<engine::media::Sprite>& sprite) {
        if (!sprite || !sprite->texture()) return -1;
        return sprite->texture()->GetPixel32(0, 0).r;
    }

    graphicsBankItem* TileShowing(const std::string& url) const {
        for (const auto& element : grid->ActiveElements) {
            if (element && element->item()->data.imageURL == url) return element->item();
        }
        return nullptr;
    }

    static int ElementObjects() {
        // The template waits hidden beside the content and is no tile of the grid.
        return static_cast<int>(engine::Object::FindObjectsOfType<GraphicsBankElement>(true).size()) - 1;
    }

    engine::testing::Harness h;
    std::shared_ptr<InstantBank> bank;
    PictureImporter* picker = nullptr;
    GraphicsBankScroller* grid = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
};

TEST_F(GraphicsBankGrid, ALongListShowsOnlyTheRowsInViewPlusOneEachInTheCellOfItsEntry) {
    ASSERT_NO_FATAL_FAILURE(ListAll(60));
    const std::vector<GraphicsBankOBJData> entries = Entries(bank->pictures);
    EXPECT_EQ(grid->constraintCount(), kColumns);
    EXPECT_FLOAT_EQ(grid->ElementSize, kPitch);
    auto* content = scroll->content.Get();
    // Twenty rows, one spacing less, the padding at both ends.
    EXPECT_FLOAT_EQ(content->rect().height, 20 * kPitch - (kPitch - 150.0f) + 2 * kPadding);
    for (float position : {0.0f, 0.3f, 0.55f, 0.8f, 1.0f, 0.1f}) {
        SCOPED_TRACE(position);
        ScrollTo(position);
        const int culled = grid->LastElementsCulledAbove;
        ASSERT_EQ(static_cast<int>(grid->ActiveElements.size()), kShownTiles);
        EXPECT_EQ(grid->activeSpaceElements(), culled);
        for (int i = 0; i < kShownTiles; ++i) {
            const int entry = culled + i;
            GraphicsBankElement* element = grid->ActiveElements[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->Data().imageURL, entries[static_cast<std::size_t>(entry)].imageURL) << "tile " << i;
            // The grid puts the tile in the entry's own cell.
            const auto* rt = engine::ui::RectTransform::Cast(element->transform());
            const engine::Rect cell = rt->rect();
            const float top = -(rt->anchoredPosition().y + cell.height * (1.0f - rt->pivot().y));
            EXPECT_NEAR(top, kPadding + static_cast<float>(entry / kColumns) * kPitch, 0.5f) << "entry " << entry;
        }
        // Every entry whose cell reaches into the view has its tile.
        const float viewTop = content->anchoredPosition().y;
        for (int entry = 0; entry < 60; ++entry) {
            const float cellTop = kPadding + static_cast<float>(entry / kColumns) * kPitch;
            const bool inView = cellTop < viewTop + kViewHeight && cellTop + 150.0f > viewTop;
            if (!inView) continue;
            EXPECT_GE(entry, culled);
            EXPECT_LT(entry, culled + kShownTiles);
        }
    }
    // However far it went, no tile was made beyond those the grid shows at once.
    EXPECT_LE(ElementObjects(), kShownTiles);
}

TEST_F(GraphicsBankGrid, TilesThatComeBackIntoViewShowTheirEntrysPictureAgain) {
    ASSERT_NO_FATAL_FAILURE(Open(20));
    ASSERT_TRUE(h.RunUntil([this] { return AllShownLoaded(); }));
    ScrollTo(1.0f);
    ASSERT_TRUE(h.RunUntil([this] { return AllShownLoaded(); }));
    ScrollTo(0.0f);
    ASSERT_TRUE(h.RunUntil([this] { return AllShownLoaded(); }));
    for (std::size_t i = 0; i < grid->ActiveElements.size(); ++i) {
        EXPECT_EQ(PictureNumber(grid->ActiveElements[i]->item()->image->sprite()), static_cast<int>(i)) << "tile " << i;
    }
}

TEST_F(GraphicsBankGrid, ASlowMovementStopsAtOnceAndAFastOneGlidesUntilItIsSlow) {
    ASSERT_NO_FATAL_FAILURE(ListAll(60));
    struct Case {
        float speed;
        bool glides;
    };
    for (const Case c : {Case{100.0f, false}, Case{-100.0f, false}, Case{149.0f, false}, Case{1000.0f, true},
                         Case{-1000.0f, true}}) {
        SCOPED_TRACE(c.speed);
        ScrollTo(0.5f);
        auto* content = scroll->content.Get();
        picker->debugY = -1.0f;
        scroll->SetVelocity(engine::Vector2(0.0f, c.speed));
        h.StepFrame();
        const float afterOne = content->anchoredPosition().y;
        if (!c.glides) {
            EXPECT_EQ(scroll->velocity(), engine::Vector2::Zero());
            EXPECT_GT(picker->debugY, 0.0f);
            EXPECT_LT(picker->debugY, 150.0f);
            h.StepFrames(10);
            EXPECT_FLOAT_EQ(content->anchoredPosition().y, afterOne) << "a stopped grid stays where it stopped";
            continue;
        }
        EXPECT_FLOAT_EQ(picker->debugY, -1.0f);
        h.StepSeconds(0.3f);
        EXPECT_NE(scroll->velocity(), engine::Vector2::Zero()) << "a fast grid is still moving";
        EXPECT_GT(std::fabs(content->anchoredPosition().y - afterOne), 100.0f);
        ASSERT_TRUE(h.RunUntil([this] { return scroll->velocity() == engine::Vector2::Zero(); }, 240));
        // It went on until it fell below the braking speed, and stopped there.
        EXPECT_GT(picker->debugY, 100.0f);
        EXPECT_LT(picker->debugY, 150.0f);
    }
}

TEST_F(GraphicsBankGrid, ASlowDragStopsWhereItIsLetGoAndAFlickGlidesOn) {
    ASSERT_NO_FATAL_FAILURE(ListAll(60));
    engine::testing::UiDriver ui(h);
    auto* content = scroll->content.Get();
    struct Case {
        float pixels;
        int frames;
        bool glides;
    };
    for (const Case c : {Case{30.0f, 60, false}, Case{-30.0f, 60, false}, Case{300.0f, 5, true}, Case{-300.0f, 5, true}}) {
        SCOPED_TRACE(c.pixels);
        ScrollTo(0.5f);
        ASSERT_TRUE(ui.DragObject("Canvas/PictureImporter/Body/Grid", engine::Vector2(0.0f, c.pixels), c.frames));
        const float released = content->anchoredPosition().y;
        h.StepFrames(30);
        const float after = std::fabs(content->anchoredPosition().y - released);
        if (c.glides) {
            EXPECT_GT(after, 50.0f);
        } else {
            EXPECT_LT(after, 1.0f);
            EXPECT_EQ(scroll->velocity(), engine::Vector2::Zero());
        }
    }
}

TEST_F(GraphicsBankGrid, TheChosenPictureStaysChosenWhileItsTileShowsOtherEntries) {
    Stock(20);
    std::shared_ptr<engine::media::Sprite> handed;
    picker->Pick([&handed](std::shared_ptr<engine::media::Sprite> sprite) { handed = std::move(sprite); }, nullptr);
    ASSERT_EQ(picker->elementList.size(), 20u);
    ASSERT_TRUE(h.RunUntil([this] { return AllShownLoaded(); }));
    const std::string first = bank->pictures[0].image;
    graphicsBankItem* tile = TileShowing(first);
    ASSERT_NE(tile, nullptr);
    tile->button->onClick.Invoke();
    ASSERT_TRUE(picker->selectButton->interactable());
    ASSERT_TRUE(picker->frame->gameObject()->activeInHierarchy());

    // The first row leaves the view: its tile shows other entries, and the frame is not
    // over any of them.
    ScrollTo(1.0f);
    ASSERT_EQ(TileShowing(first), nullptr);
    h.StepFrame();
    EXPECT_FALSE(picker->frame->gameObject()->activeInHierarchy());
    EXPECT_TRUE(picker->selectButton->interactable());
    // Back at the top the frame is over the chosen entry again.
    ScrollTo(0.0f);
    h.StepFrame();
    graphicsBankItem* again = TileShowing(first);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(picker->frame->gameObject()->activeInHierarchy());
    EXPECT_EQ(picker->frame->transform()->parent(), again->image->transform());

    // Chosen off screen, select still hands over the chosen picture.
    ScrollTo(1.0f);
    h.StepFrame();
    picker->SetPicture();
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(PictureNumber(handed), 0);
}

TEST_F(GraphicsBankGrid, AChoiceWhosePictureHadNotComeIsDroppedWhenItsTileLeaves) {
    ASSERT_NO_FATAL_FAILURE(Open(20, false));
    // Tapped before any picture came.
    graphicsBankItem* tile = TileShowing(bank->pictures[0].image);
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(PictureHasCome(tile));
    tile->button->onClick.Invoke();
    ASSERT_TRUE(picker->selectButton->interactable());
    ScrollTo(1.0f);
    h.StepFrame();
    EXPECT_FALSE(picker->selectButton->interactable());
    EXPECT_FALSE(picker->frame->gameObject()->activeInHierarchy());
    // Select then does nothing: the picker stays.
    picker->SetPicture();
    EXPECT_TRUE(picker->isOpen());
}

}  // namespace
