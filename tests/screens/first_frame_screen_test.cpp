// The screen UI's first frames as a person sees them when the app starts: the player's own
// frames, drawn offscreen, from the boot on. Every frame before the start screen is a plain
// splash in the menu's blue, no frame shows a text's key in place of its text, and the start
// screen is drawn within a tenth of a second.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/texture2d.h"
#include "engine/testing/fake_platform.h"
#include "engine/ui/text.h"
#include "src/accounts/screens/account_screen_name.h"
#include "src/app/boot_scene.h"
#include "src/app/start_scene.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/ui/screen_manager.h"
#include "tests/screens/screen_player.h"
#include "tests/src/core/app_test_support.h"

namespace {

using zeltor_screens::ScreenPlayer;

// The splash's colour, the menu's darker blue.
constexpr std::uint8_t kSplash[3] = {22, 52, 112};

// Pixels of the frame that are not the splash's colour.
int OffSplash(const engine::media::Texture2D& frame) {
    const auto bytes = frame.RawData();
    int off = 0;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        off += (bytes[i] != kSplash[0] || bytes[i + 1] != kSplash[1] || bytes[i + 2] != kSplash[2]) ? 1 : 0;
    }
    return off;
}

// The texts shown that read as their key where the string table has a text for it (none
// is seen while the splash covers the screens).
std::string RawKeysShown() {
    std::string raw;
    auto* splash = engine::GameObject::Find("Canvas/Splash");
    if (splash != nullptr && splash->activeInHierarchy()) return raw;
    auto* table = LocalizationManger::instance();
    for (auto* label : engine::Object::FindObjectsOfType<LocalizedText>()) {
        auto* text = label->gameObject()->GetComponent<engine::ui::Text>();
        if (text == nullptr || !label->gameObject()->activeInHierarchy() || text->text() != label->key) continue;
        if (table != nullptr && table->GetLocalizedString(label->key) == label->key) continue;
        raw += (raw.empty() ? "" : ", ") + label->key;
    }
    return raw;
}

bool StartScreenShown() {
    auto* manager = engine::Object::FindObjectOfType<ScreenManager>();
    if (manager == nullptr) return false;
    ZeltorScreen* current = manager->GetCurrentScreen();
    return current != nullptr && current == manager->GetScreenByName(AccountScreenName::Start) &&
           current->gameObject()->activeInHierarchy();
}

class FirstFrameScreen : public ::testing::Test {
protected:
    ScreenPlayer screen{zeltor_screens::Frames::Drawn};
    engine::testing::FakePlatform platform;
};

TEST_F(FirstFrameScreen, TheAppOpensOnASplashOrTheStartScreenAndNeverShowsAKey) {
    ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings(), ZeltorKorvo::UI::NewStartScene::kName);
    screen.ExpectLog(engine::LogLevel::Warning, "/data/Json");
    ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
    // The frame from which the start screen is drawn (the menu's ramp behind its buttons,
    // far from one colour); every frame before it is the plain splash.
    int drawnAt = 0;
    for (int frame = 1; frame <= 30 && drawnAt == 0; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        screen.StepFrame();
        auto drawn = screen.player().renderer().ReadPixels();
        ASSERT_TRUE(drawn);
        const std::string raw = RawKeysShown();
        EXPECT_TRUE(raw.empty()) << "shown as keys: " << raw;
        const int off = OffSplash(*drawn);
        if (off > drawn->Width() * drawn->Height() / 2) {
            drawnAt = frame;
            EXPECT_TRUE(StartScreenShown());
        } else {
            EXPECT_EQ(off, 0) << "a frame before the start screen is the plain splash";
        }
    }
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "NewStart");
    ASSERT_GT(drawnAt, 0) << "the start screen never came";
    // At 60 frames a second, a tenth of a second at most.
    EXPECT_LE(drawnAt, 6) << "the start screen came at frame " << drawnAt;
    if (!::testing::Test::HasFailure()) std::printf("the start screen is drawn from frame %d\n", drawnAt);
}

}  // namespace
