// The desktop player: parses the app's flags, then the engine's, reads the app's web
// settings, and runs the app from its first scene ("Boot", or a developer scene chosen by
// --scene) in a window (or headless).
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/log_setup.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/player.h"
#include "engine/host/sdl/sdl_desktop_host.h"
#include "engine/host/sdl/sdl_launch_options.h"
#include "src/app/boot_scene.h"
#include "src/data/web_settings.h"
#include "src/devtools/api_tester_scene.h"
#include "src/devtools/create_words_test_scene.h"
#include "src/devtools/force_login_scene.h"
#include "src/devtools/json_parsing_sample_scene.h"
#include "src/devtools/pooled_scroll_test_scene.h"
#include "src/app/start_scene.h"

namespace {

constexpr const char* kEnvironments = "production|test|staging|custom";
constexpr const char* kUiGenerations = "screens|windows";

// The app's own flags, taken out of argv before the engine parses its own, and the app's
// keys of the settings file ("env", "base_url", "link", "ui"). Flags win over the file.
struct AppFlags {
    std::string scene = ZeltorKorvo::BootScene::kName;
    std::string env;      // --env: production|test|staging|custom (empty: the settings')
    std::string baseUrl;  // --base-url: the service address for the custom environment
    std::string link;     // --link: a deep link to open once started
    std::string ui;       // --ui: screens|windows (empty: the screen UI)
    // Developer settings by ApplyFlag name ("dev-username", ...), in the order given.
    std::vector<std::pair<std::string, std::string>> settings;
    // --verbose: the whole log on the terminal.
    bool verbose = false;
};

constexpr const char* kAppUsage =
    "App options:\n"
    "  --env ENV             web environment: production|test|staging|custom\n"
    "  --base-url URL        service address for --env custom\n"
    "  --link URL            a deep link to open once started\n"
    "  --ui GEN              menu generation: screens (default) or windows (the first one)\n"
    "  --scene NAME          first scene: Boot (default), ForceLogin, CreateWordsTest, ApiTester,\n"
    "                        JsonParsingSample, PooledScrollTest\n"
    "  --username NAME       account of the developer scenes (default: dev_tools of the settings file)\n"
    "  --password TEXT       its password (or ZELTOR_DEV_PASSWORD; flags show in the process list)\n"
    "  --resource ID         resource that ForceLogin opens (default: dev_tools resource_id)\n"
    "The settings file may also hold env, base_url, link and ui; flags win.\n"
    "  --verbose             the whole log on the terminal (or ZELTOR_LOG=debug); by default\n"
    "                        only warnings and errors, and the whole log goes to zeltor.log\n"
    "                        in the data folder\n";

bool IsFirstScene(const std::string& name) {
    return name == ZeltorKorvo::BootScene::kName || name == ZeltorKorvo::DevTools::ForceLoginScene::kName ||
           name == ZeltorKorvo::DevTools::CreateWordsTestScene::kName || name == ZeltorKorvo::DevTools::ApiTesterScene::kName ||
           name == ZeltorKorvo::DevTools::JsonParsingSampleScene::kName ||
           name == ZeltorKorvo::DevTools::PooledScrollTestScene::kName;
}

// Removes the app's flags from `args`; false with `error` on a flag without its value or
// an unknown scene.
bool TakeAppFlags(std::vector<std::string>& args, AppFlags& flags, std::string& error) {
    const std::pair<const char*, const char*> settingFlags[] = {
        {"--username", "dev-username"}, {"--password", "dev-password"}, {"--resource", "dev-resource"}};
    const std::pair<const char*, std::string AppFlags::*> textFlags[] = {
        {"--env", &AppFlags::env}, {"--base-url", &AppFlags::baseUrl}, {"--link", &AppFlags::link},
        {"--ui", &AppFlags::ui}};
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i > 0 && a == "--verbose") {
            flags.verbose = true;
            continue;
        }
        const char* setting = nullptr;
        for (const auto& [flag, name] : settingFlags) {
            if (a == flag) setting = name;
        }
        std::string AppFlags::*text = nullptr;
        for (const auto& [flag, field] : textFlags) {
            if (a == flag) text = field;
        }
        if (i == 0 || (a != "--scene" && setting == nullptr && text == nullptr)) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (setting != nullptr) {
            flags.settings.emplace_back(setting, value);
        } else if (text != nullptr) {
            flags.*text = value;
        } else if (!IsFirstScene(value)) {
            error = "--scene must be Boot, ForceLogin, CreateWordsTest or ApiTester, not \"" + value + "\"";
            return false;
        } else {
            flags.scene = value;
        }
    }
    args = std::move(rest);
    return true;
}

// The app's keys of the settings file under the flags given; false with `error` when a
// value is not one the app knows.
bool ResolveAppFlags(const std::string& settingsFile, AppFlags& flags, std::string& error) {
    if (!settingsFile.empty()) {
        std::ifstream in(settingsFile);
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        auto text = [&](const char* key, std::string& field) {
            if (!field.empty() || !j.is_object()) return;
            auto it = j.find(key);
            if (it != j.end() && it->is_string()) field = it->get<std::string>();
        };
        text("env", flags.env);
        text("base_url", flags.baseUrl);
        text("link", flags.link);
        text("ui", flags.ui);
    }
    if (!flags.env.empty() && !ZeltorKorvo::ParseUrlEnum(flags.env)) {
        error = std::string("--env must be one of ") + kEnvironments + ", not \"" + flags.env + "\"";
        return false;
    }
    if (!flags.ui.empty() && flags.ui != "windows" && flags.ui != "screens") {
        error = std::string("--ui must be one of ") + kUiGenerations + ", not \"" + flags.ui + "\"";
        return false;
    }
    if (ZeltorKorvo::ParseUrlEnum(flags.env) == ZeltorKorvo::UrlEnum::CustomServer && flags.baseUrl.empty()) {
        error = "--env custom needs --base-url URL";
        return false;
    }
    return true;
}

// The app's defaults file, then the environment, then the flags.
std::optional<ZeltorKorvo::WebSettings> LoadWebSettings(const AppFlags& flags) {
    std::string error;
    auto settings = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
    if (!settings) {
        std::fprintf(stderr, "zeltor: %s\n", error.c_str());
        return std::nullopt;
    }
    if (!settings->ApplyEnvironment(&error)) std::fprintf(stderr, "zeltor: %s\n", error.c_str());
    std::vector<std::pair<std::string, std::string>> applied;
    if (!flags.env.empty()) applied.emplace_back("web-env", flags.env);
    if (!flags.baseUrl.empty()) applied.emplace_back("base-url", flags.baseUrl);
    applied.insert(applied.end(), flags.settings.begin(), flags.settings.end());
    for (const auto& [name, value] : applied) {
        if (!settings->ApplyFlag(name, value, &error)) {
            std::fprintf(stderr, "zeltor: %s\n", error.c_str());
            return std::nullopt;
        }
    }
    return settings;
}

// Warnings and errors on the terminal, everything in the data folder's log file; the
// whole log on the terminal too when asked.
void SetUpLog(bool verbose, const std::string& dataDir) {
    const char* level = std::getenv("ZELTOR_LOG");
    const std::string folder = dataDir.empty() ? engine::Application::ResolveDataPath("") : dataDir;
    if (engine::LogSetup::Apply(verbose, level != nullptr ? level : "", folder, "zeltor.log").empty()) {
        std::fprintf(stderr, "zeltor: cannot write the log file in %s\n", folder.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    AppFlags appFlags;
    if (!TakeAppFlags(args, appFlags, error)) {
        std::fprintf(stderr, "zeltor: %s\n%s", error.c_str(), kAppUsage);
        return 64;
    }
    auto options = engine::host::LaunchOptions::Parse(args, engine::Application::ResolveDataPath(""), error);
    if (!options) {
        std::fprintf(stderr, "zeltor: %s\n%s%s", error.c_str(), engine::host::LaunchOptions::Usage().c_str(),
                     kAppUsage);
        return 64;
    }
    if (options->help) {
        std::fputs(engine::host::LaunchOptions::Usage().c_str(), stdout);
        std::fputs(kAppUsage, stdout);
        return 0;
    }
    if (!ResolveAppFlags(options->settingsFile, appFlags, error)) {
        std::fprintf(stderr, "zeltor: %s\n%s", error.c_str(), kAppUsage);
        return 64;
    }
    // Held for the player's life: a second player on the same folder would share its
    // session, its stored games and its log.
    engine::host::DataFolderLock folderLock;
    const std::string dataFolder =
        options->dataDir.empty() ? engine::Application::ResolveDataPath("") : options->dataDir;
    if (!folderLock.Acquire(dataFolder, &error)) {
        std::fprintf(stderr, "zeltor: %s\n", error.c_str());
        return 75;
    }
    SetUpLog(appFlags.verbose, options->dataDir);
    options->link = appFlags.link;
    auto settings = LoadWebSettings(appFlags);
    if (!settings) return 64;
    return engine::host::SdlDesktopHost::Run(*options, [&] {
        std::string started = "zeltor: web service at " + settings->SelectedUrl();
        if (!options->settingsFile.empty()) started += ", settings from " + options->settingsFile;
        if (!appFlags.link.empty()) started += ", link " + appFlags.link;
        // The screen UI unless --ui windows (or "ui" in zeltor.json) asks for the window UI.
        const bool screens = appFlags.ui != "windows";
        const std::string menuScene =
            screens ? ZeltorKorvo::UI::NewStartScene::kName : ZeltorKorvo::UI::StartScene::kName;
        started += screens ? ", screen UI" : ", window UI";
        if (appFlags.scene != ZeltorKorvo::BootScene::kName) {
            // The account stays out of the log; the resource id is no secret.
            started += ", scene " + appFlags.scene;
            if (appFlags.scene == ZeltorKorvo::DevTools::ForceLoginScene::kName) {
                started += " (resource " + std::to_string(settings->devResourceID) + ")";
            }
        }
        engine::Log::Info(started);
        ZeltorKorvo::BootScene::RegisterScenes(*settings, menuScene);
        ZeltorKorvo::BootScene::RegisterDeveloperScenes(*settings);
        auto* player = engine::Player::Current();
        return player && player->LoadSceneNow(appFlags.scene);
    });
}
