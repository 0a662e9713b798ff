// The graphics bank window and the picture panel of the create game window, by clicks
// against the stand-in service: a bank picture becomes the game's cover, fitted to a
// 250 diagonal, and is saved with it; the strip grows eight pictures at a time; offline
// the bank offers the app's own pictures.
#include "src/authoring/graphics_bank_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/texture2d.h"
#include "engine/net/reachability.h"
#include "engine/ui/rect_transform.h"
#include "service/database.h"
#include "src/authoring/create_game_window.h"
#include "src/authoring/create_question_window.h"
#include "src/authoring/graphics_bank_image.h"
#include "src/authoring/graphics_bank_samples.h"
#include "src/data/persistence.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/web/web_api.h"
#include "tests/src/authoring/offline_switch.h"
#include "tests/src/core/menu_road.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::Panels::CreateGameWindow;
using ZeltorKorvo::Panels::CreateQuestionWindow;
using ZeltorKorvo::Panels::GraphicsBankSamples;
using ZeltorKorvo::Panels::GraphicsBankWindow;
using ZeltorKorvo::Panels::ProfilePictureImporterPanel;

class GraphicsBankRoad : public ::testing::Test, public zeltor_test::MenuRoad {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Boot("");
    }
    void TearDown() override { engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable); }

    static CreateGameWindow* Header() { return Db().CreateGameWindow->GetComponent<CreateGameWindow>(); }
    static GraphicsBankWindow* Bank() { return Db().GraphicsBank->GetComponent<GraphicsBankWindow>(); }

    void OpenHeader() {
        ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
        ASSERT_NO_FATAL_FAILURE(OpenGameList());
        ASSERT_TRUE(ui->Click("Canvas/GameListWindow/TopBar/CreateGameButton"));
        ASSERT_TRUE(WaitFor([] { return !Header()->gradeIDs.empty(); }));
    }

    static engine::Vector2 PictureSize() {
        return engine::ui::RectTransform::Cast(Header()->targetImage->transform())->sizeDelta();
    }
};

TEST_F(GraphicsBankRoad, ABankPictureBecomesTheCoverAndIsSavedWithTheGame) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    EXPECT_TRUE(Header()->profilePictureImporter->graphicsBankButton->IsInteractable());
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/PicturePanel/PictureButtons/GraphicsBankButton"));
    ASSERT_TRUE(Current(Db().GraphicsBank));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && !Bank()->tiles.empty(); }));
    // Nine pictures: eight first, the rest on the next step.
    EXPECT_EQ(Bank()->totalGraphicsCount, 9);
    EXPECT_EQ(Bank()->tiles.size(), 8u);
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/NextButton"));
    EXPECT_EQ(Bank()->tiles.size(), 9u);
    EXPECT_FALSE(Bank()->nextButton->IsInteractable());
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[0]->Picture() != nullptr; }));
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/Strip/Content/Tile"));
    EXPECT_EQ(Bank()->markedTile, 0);
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/DoneButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_NE(Header()->targetImage->sprite(), Header()->defaultPicture);
    const engine::Vector2 size = PictureSize();
    EXPECT_NEAR(std::hypot(size.x, size.y), 250.0f, 0.5f);

    ASSERT_TRUE(ui->Type("Canvas/CreateGameWindow/GameTitle", "Pets"));
    ASSERT_TRUE(ui->Type("Canvas/CreateGameWindow/Description", "Our pets"));
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/AddQuestionsButton"));
    ASSERT_TRUE(ZeltorLib::CoCreation().gameData.has_value());
    EXPECT_EQ(ZeltorLib::CoCreation().gameData->base64Icon.rfind("base64", 0), 0u);
    auto* questions = Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    h->StepFrames(2);
    ASSERT_FALSE(questions->questionItems.empty());
    questions->questionItems[0]->textField->SetText("Says woof?");
    for (const auto& a : questions->questionItems[0]->answerItems) a->SetText(a->isCorrect ? "Dog" : "Cat");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    std::string image;
    zeltor_test::WithServiceStore(server, [&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
        image = store.QueryText("SELECT image FROM resources WHERE title = ?", std::string("Pets")).value_or("");
    });
    EXPECT_FALSE(image.empty());
}

TEST_F(GraphicsBankRoad, BackWithoutAChoiceKeepsThePicture) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/PicturePanel/PictureButtons/GraphicsBankButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && !Bank()->tiles.empty(); }));
    // Done with nothing marked hands nothing over.
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/DoneButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_EQ(Header()->targetImage->sprite(), Header()->defaultPicture);
    EXPECT_EQ(Header()->GetBase64Texture(), "");
}

TEST_F(GraphicsBankRoad, OfflineTheButtonIsOffAndTheBankShowsTheAppsOwnPictures) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(zeltor_test::GoOfflineOnceAnswered(*this));
    Header()->profilePictureImporter->Initialize();
    EXPECT_FALSE(Header()->profilePictureImporter->graphicsBankButton->IsInteractable());
    // Opened anyway (as the question picture popup may), it offers the drawn samples.
    Header()->profilePictureImporter->OnGraphicsBankButtonClicked();
    ASSERT_TRUE(Current(Db().GraphicsBank));
    h->StepFrames(2);
    ASSERT_EQ(Bank()->tiles.size(), 6u);
    for (const auto& tile : Bank()->tiles) {
        ASSERT_NE(tile->Picture(), nullptr) << tile->graphicsBankData.name;
        EXPECT_EQ(tile->Picture()->texture()->Width(), 96);
    }
    Bank()->Mark(2);
    Bank()->Done();
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_EQ(Header()->targetImage->sprite()->name, "house");
}

// Only tiles within two tile widths of the window's edges hold a picture view; scrolled
// away, a tile gives its view back to the pool, which lends it to a tile coming in, and
// the picture it showed is freed.
TEST_F(GraphicsBankRoad, ViewsAreLentToTheTilesInViewAndAPictureScrolledAwayIsFreed) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/PicturePanel/PictureButtons/GraphicsBankButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Bank()->tiles.size() == 8u; }));
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[0]->Picture() != nullptr; }));
    auto lentTo = [] {
        std::vector<std::size_t> lent;
        for (std::size_t i = 0; i < Bank()->tiles.size(); ++i) {
            if (Bank()->tiles[i]->graphicsBankImage) lent.push_back(i);
        }
        return lent;
    };
    // 540 wide, tiles 150 wide every 162: the sixth starts at 822, inside 540 + 300; the
    // seventh at 984 is not.
    EXPECT_EQ(lentTo(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Bank()->graphicsImagePool->Made(), 6);
    std::weak_ptr<const engine::media::Texture2D> firstPicture = Bank()->tiles[0]->Picture()->texture();
    ASSERT_FALSE(firstPicture.expired());

    // To the strip's end: the content moves 768 to the left.
    Bank()->scrollView->SetHorizontalNormalizedPosition(1.0f);
    h->StepFrames(3);
    EXPECT_EQ(lentTo(), (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    // The three views given back served the two tiles coming in: none was made.
    EXPECT_EQ(Bank()->graphicsImagePool->Made(), 6);
    EXPECT_EQ(Bank()->graphicsImagePool->reusables.size(), 1u);
    EXPECT_EQ(Bank()->tiles.size(), 8u) << "the end of the strip is not past it";
    EXPECT_TRUE(firstPicture.expired()) << "a view given back lets its picture go";
    ASSERT_TRUE(Bank()->graphicsImagePool->reusables[0]);
    const ZeltorKorvo::GraphicsBankImage& idle = *Bank()->graphicsImagePool->reusables[0];
    EXPECT_EQ(idle.coverImage->sprite(), nullptr);
    EXPECT_TRUE(idle.placeholderImage->gameObject()->activeSelf());
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[7]->Picture() != nullptr; }));
    EXPECT_EQ(Bank()->tiles[7]->graphicsBankImage->graphicsData.image, Bank()->currentGraphics.Graphics[7].image);

    // Back at the start the first tile borrows a view again and downloads its picture anew.
    Bank()->scrollView->SetHorizontalNormalizedPosition(0.0f);
    h->StepFrames(3);
    EXPECT_EQ(lentTo(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Bank()->graphicsImagePool->Made(), 6);
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[0]->Picture() != nullptr; }));
    EXPECT_EQ(Bank()->tiles[0]->Picture()->name, Bank()->currentGraphics.Graphics[0].name);
}

// A marked picture scrolled out of view is still the one Done hands over.
TEST_F(GraphicsBankRoad, AMarkedPictureScrolledAwayIsStillHandedOver) {
    ASSERT_NO_FATAL_FAILURE(OpenHeader());
    ASSERT_TRUE(ui->Click("Canvas/CreateGameWindow/PicturePanel/PictureButtons/GraphicsBankButton"));
    ASSERT_TRUE(WaitFor([] { return !Active(Db().LoadingWidget) && Bank()->tiles.size() == 8u; }));
    ASSERT_TRUE(WaitFor([] { return Bank()->tiles[1]->Picture() != nullptr; }));
    ui->ClickAt(ui->CenterOf(Bank()->tiles[1]->gameObject()));
    EXPECT_EQ(Bank()->markedTile, 1);
    EXPECT_TRUE(Bank()->tiles[1]->graphicsBankImage->frame->gameObject()->activeSelf());
    const std::string name = Bank()->currentGraphics.Graphics[1].name;
    Bank()->scrollView->SetHorizontalNormalizedPosition(1.0f);
    h->StepFrames(3);
    ASSERT_FALSE(Bank()->tiles[1]->graphicsBankImage);
    // The views lent to the tiles coming in show no mark.
    for (const auto& tile : Bank()->tiles) {
        if (tile->graphicsBankImage) {
            EXPECT_FALSE(tile->graphicsBankImage->frame->gameObject()->activeSelf());
        }
    }
    ASSERT_TRUE(ui->Click("Canvas/GraphicsBankWindow/DoneButton"));
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    ASSERT_NE(Header()->targetImage->sprite(), Header()->defaultPicture);
    EXPECT_EQ(Header()->targetImage->sprite()->name, name);
}

TEST(GraphicsBankSamplesTest, TheBankFileKeepsToItsFolder) {
    // Without an offline store there is no folder to build a path in.
    EXPECT_FALSE(GraphicsBankSamples::BankFile("http://host/media/cat.png").has_value());
}

TEST_F(GraphicsBankRoad, BankFilesAreNamedByTheAddressesFileNameOnly) {
    const struct {
        const char* address;
        const char* file;  // "" when refused
    } cases[] = {
        {"http://host/media/cat.png?size=2#x", "cat.png"},
        {"http://host/media/a%20b.png", "a b.png"},
        {"http://host/media/..", ""},
        {"http://host/media/%2E%2E", ""},
        {"http://host/media/x%2Fy.png", ""},
        {"http://host/media/", ""},
    };
    for (const auto& c : cases) {
        const auto file = GraphicsBankSamples::BankFile(c.address);
        if (std::string(c.file).empty()) {
            EXPECT_FALSE(file.has_value()) << c.address;
        } else {
            ASSERT_TRUE(file.has_value()) << c.address;
            EXPECT_EQ(*file, Storage::LocalStorage::ImagesPath() + "/bank/" + c.file);
        }
    }
}

TEST_F(GraphicsBankRoad, APictureIsFittedToADiagonalOf250) {
    engine::GameObject* go =
        engine::GameObject::Create<engine::ui::RectTransform>("Panel", engine::GameObject::Find("Canvas")->transform());
    auto* panel = go->AddComponent<ProfilePictureImporterPanel>();
    engine::GameObject* pic = engine::GameObject::Create<engine::ui::RectTransform>("Picture", go->transform());
    panel->targetImage = pic->AddComponent<engine::ui::Image>();
    const struct {
        int w, h;
        float ew, eh;
    } cases[] = {{1000, 500, 223.6f, 111.8f}, {500, 1000, 111.8f, 223.6f}, {64, 64, 176.8f, 176.8f}};
    for (const auto& c : cases) {
        auto sprite = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(c.w, c.h));
        panel->OnImageCallback(sprite);
        const engine::Vector2 size = engine::ui::RectTransform::Cast(pic->transform())->sizeDelta();
        EXPECT_NEAR(size.x, c.ew, 0.1f) << c.w << "x" << c.h;
        EXPECT_NEAR(size.y, c.eh, 0.1f) << c.w << "x" << c.h;
        EXPECT_EQ(panel->targetImage->sprite(), sprite);
    }
    // SetPicture keeps the size; the default picture is never handed out.
    auto wide = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(400, 100));
    panel->SetPicture(wide);
    EXPECT_NEAR(engine::ui::RectTransform::Cast(pic->transform())->sizeDelta().x, 176.8f, 0.1f);
    EXPECT_TRUE(panel->GetBase64Texture().has_value());
    panel->defaultSprite = wide;
    EXPECT_FALSE(panel->GetBase64Texture().has_value());
    engine::Object::Destroy(go);
}

TEST_F(GraphicsBankRoad, TheLanguageOfTheCategoryRequestIsSentAsOneValue) {
    ASSERT_NO_FATAL_FAILURE(SignIn("teacher"));
    auto firstName = [this](const std::string& language) {
        ZeltorLib::Store().SetLanguage(language);
        std::string name = "<no reply>";
        bool answered = false;
        ZeltorLib::WebAPI().GetGraphicsBankCategories(
            [&](const ZeltorKorvo::Models::GraphicsBankCategoryListData& reply) {
                name = reply.CategoryList.empty() ? "<empty>" : reply.CategoryList[0].name;
                answered = true;
            },
            [&](engine::net::WebRequest&) { answered = true; });
        EXPECT_TRUE(WaitFor([&] { return answered; }));
        return name;
    };
    EXPECT_EQ(firstName("es"), "Animales");
    // A code with "&" and "=" stays one value: no parameter of its own slips in, so the
    // service does not read it as Spanish.
    EXPECT_EQ(firstName("xx&lang=es"), "Animals");
    ZeltorLib::Store().SetLanguage("en");
}

}  // namespace
