#include "tests/screens/classroom_screens_support.h"

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/media/image_codec.h"
#include "engine/net/player_hooks.h"
#include "engine/net/request_pump.h"
#include "engine/ui/text.h"
#include "src/app/boot_scene.h"
#include "src/app/start_scene.h"
#include "src/core/localization_manger.h"
#include "src/data/classroom_records.h"
#include "src/ui/screen_manager.h"
#include "tests/src/core/app_test_support.h"

namespace classroomscreens {

using zeltor_screens::ScreenPlayer;

ZeltorKorvo::Models::KidData Kid(const std::string& first, int level, int id) {
    ZeltorKorvo::Models::KidData kid;
    kid.firstname = first;
    kid.lastname = "Okafor";
    kid.student_levels.student = level;
    kid.id = id;
    return kid;
}

// A picture file of a framed coloured square, as the screens load one by address.
std::string WritePicture(const std::string& folder, const std::string& name, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b) {
    constexpr int kSide = 32;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The frame is three pixels wide on each side: with a side of 32, x = 29 is frame
            // because 29 >= 32 - 3, while x = 28 takes the given colour.
            const bool frame = x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3;
            // Rows are packed without padding, four bytes a pixel: x = 1, y = 2 starts at byte (2
            // * 32 + 1) * 4 = 260.
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
            p[0] = frame ? 20 : r;
            p[1] = frame ? 20 : g;
            p[2] = frame ? 20 : b;
            p[3] = 255;
        }
    }
    const auto png = engine::media::ImageCodec::EncodePng(rgba, kSide, kSide);
    const std::string path = folder + "/" + name;
    // The stream is a temporary, so it is flushed and closed when this statement ends, before the
    // address is handed out. The folder must exist already, since opening a stream creates no
    // folders.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                               static_cast<std::streamsize>(png.size()));
    return "file://" + path;
}

// A short quiet tone as a WAV file.
std::string WriteSound(const std::string& folder, const std::string& name) {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kSamples = 800;
    std::vector<std::uint8_t> bytes;
    // Shifts put the lowest byte first, as WAV needs, whatever the byte order of the host: 8000
    // (0x1F40) becomes 40 1F 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts what follows this field: 36 bytes of headers plus 800 * 2 bytes of
    // samples give 1636.
    u32(36 + kSamples * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is uncompressed PCM, and the next value is the channel count. The byte rate, the
    // frame size of 2 and the 16 bits below must agree with them.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(kSamples * 2);
    // The sign flips every 10 samples, so a wave takes 20 and the tone is 8000 / 20 = 400 Hz,
    // lasting 0.1 second. The cast keeps the two's complement bits of -2000.
    for (std::uint32_t i = 0; i < kSamples; ++i) u16(static_cast<std::uint16_t>((i / 10) % 2 == 0 ? 2000 : -2000));
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return "file://" + path;
}

std::string ClassroomScreensScreen::Media() {
    const std::string folder = engine::Application::persistentDataPath() + "/pictures";
    // An existing folder is left as it is, so a test can call this for each file it writes.
    std::filesystem::create_directories(folder);
    return folder;
}

// A fatal failure here makes GoogleTest skip the test body, so the tests use manager without
// checking it.
void ClassroomScreensScreen::SetUp() {
    // Pictures and sounds are read from files of this test's data folder.
    engine::net::AttachToRun();
    engine::net::RequestPump::Current().settings.localFileRoot = engine::Application::persistentDataPath();
    ZeltorKorvo::BootScene::RegisterScenes(zeltor_test::OfflineSettings(), ZeltorKorvo::UI::NewStartScene::kName);
    ASSERT_TRUE(screen.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
    ASSERT_TRUE(screen.RunUntil([] { return engine::SceneManager::activeSceneName() == "NewStart"; }));
    manager = engine::Object::FindObjectOfType<ScreenManager>();
    ASSERT_NE(manager, nullptr);
    // The manager may be found before it has a current screen, and Reveal needs that screen to
    // hide it.
    ASSERT_TRUE(screen.RunUntil([this] { return manager->GetCurrentScreen() != nullptr; }));
    LocalizationManger::instance()->ChangeLanguage(GetParam());
    screen.StepFrames(2);
}

// Switches the objects' active flags directly. The name must be one the manager knows, because the
// screen it returns is used unchecked.
engine::GameObject* ClassroomScreensScreen::Reveal(const std::string& name) {
    if (ZeltorScreen* current = manager->GetCurrentScreen()) current->gameObject()->SetActive(false);
    engine::GameObject* root = manager->GetScreenByName(name)->gameObject();
    root->SetActive(true);
    screen.StepFrames(10);
    return root;
}

// An unknown path records a failure but does not stop the test, and gives null; a caller that goes
// straight on to GetComponent must name a path that exists.
engine::GameObject* ClassroomScreensScreen::Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? t->gameObject() : nullptr;
}

void ClassroomScreensScreen::ExpectReadable(engine::GameObject* root, const std::string& shot,
                                            const std::vector<std::string>& controls) {
    ASSERT_EQ(engine::Screen::width(), 540);
    ASSERT_EQ(engine::Screen::height(), 960);
    ASSERT_TRUE(screen.Capture("classroom_" + shot + "_" + GetParam() + ".png"));
    std::vector<engine::GameObject*> list;
    for (const std::string& path : controls) {
        engine::GameObject* control = Child(root, path);
        // Child has already recorded the failure, so the remaining controls are still checked.
        if (control == nullptr) continue;
        SCOPED_TRACE(path);
        EXPECT_TRUE(control->activeInHierarchy());
        EXPECT_TRUE(ScreenPlayer::InsideScreen(ScreenPlayer::ScreenRect(control)));
        list.push_back(control);
    }
    ScreenPlayer::ExpectLaidOut(list);
    ScreenPlayer::Legibility rules;
    rules.minInk = 10;
    rules.minPixels = 18.0f;
    rules.checkBehind = false;
    int shown = 0;
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text().empty() || !text->isActiveAndEnabled()) continue;
        ++shown;
        SCOPED_TRACE(text->gameObject()->name + " \"" + text->text() + "\"");
        screen.ExpectLegible(text, rules);
    }
    // Keeps the loop from passing with hardly any text on screen: nine controls ask for at least 9
    // / 2 = 4 shown texts, three controls for one.
    EXPECT_GE(shown, static_cast<int>(controls.size()) / 2);
    screen.ExpectTidy(root);
}

}  // namespace classroomscreens
