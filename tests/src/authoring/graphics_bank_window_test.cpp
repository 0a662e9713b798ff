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
#include "src/authoring/graphics_bank_samples.h"
#include "src/data/persistence.h"
#include "src/storage/co_creation_service.h"
#include "src/storage/local_storage.h"
#include "src/ui/profile_picture_importer_panel.h"
#include "src/web/web_api.h"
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
    ASSERT_TRUE(ZeltorLib::CoCreation->gameData.has_value());
    EXPECT_EQ(ZeltorLib::CoCreation->gameData->base64Icon.rfind("base64", 0), 0u);
    auto* questions = Db().CreateQuestionWindow->GetComponent<CreateQuestionWindow>();
    h->StepFrames(2);
    ASSERT_FALSE(questions->questionItems.empty());
    questions->questionItems[0]->textField->SetText("Says woof?");
    for (const auto& a : questions->questionItems[0]->answerItems) a->SetText(a->isCorrect ? "Dog" : "Cat");
    ASSERT_TRUE(ui->Click("Canvas/CreateQuestionWindow/BottomBar/SaveAndFinishButton"));
    ASSERT_TRUE(WaitFor([] { return Current(Db().GameListWindow) && !Active(Db().LoadingWidget); }));
    std::string image;
    server.api().WithStore([&](zeltor::service::Database& store, zeltor::service::MediaStore&) {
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
    engine::net::Reachability::SetMode(engine::net::ReachabilityMode::NotReachable);
    ASSERT_TRUE(ZeltorLib::WebAPI->CheckIsOffline());
    Header()->profilePictureImporter->Initialize();
    EXPECT_FALSE(Header()->profilePictureImporter->graphicsBankButton->IsInteractable());
    // Opened anyway (as the question picture popup may), it offers the drawn samples.
    Header()->profilePictureImporter->OnGraphicsBankButtonClicked();
    ASSERT_TRUE(Current(Db().GraphicsBank));
    h->StepFrames(2);
    ASSERT_EQ(Bank()->tiles.size(), 6u);
    for (const auto& tile : Bank()->tiles) {
        ASSERT_NE(tile->Picture(), nullptr) << tile->graphicsData.name;
        EXPECT_EQ(tile->Picture()->texture()->Width(), 96);
    }
    Bank()->Mark(2);
    Bank()->Done();
    ASSERT_TRUE(Current(Db().CreateGameWindow));
    EXPECT_EQ(Header()->targetImage->sprite()->name, "house");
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
        ZeltorLib::Persistence->SetLanguage(language);
        std::string name = "<no reply>";
        bool answered = false;
        ZeltorLib::WebAPI->GetGraphicsBankCategories(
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
    ZeltorLib::Persistence->SetLanguage("en");
}

}  // namespace
