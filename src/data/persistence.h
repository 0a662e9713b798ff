#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "src/data/api_game_ids.h"
#include "src/data/resource.h"
#include "src/data/user_data.h"

namespace ZeltorKorvo {

class User;

// The three window-background colours.
struct Background {
    engine::Color gradientStartColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color gradientEndColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color iconColor{0.0f, 0.0f, 0.0f, 0.0f};
};

// The small settings that survive a restart, kept in the engine's preferences
// (engine::Prefs::Current()), plus the session's in-memory state. Every operation runs
// at once; only DeleteData writes the preferences file.
class Persistence {
public:
    // Loads the background, rebuilds the token pair from the stored tokens (type
    // "Bearer"), loads the language and stores "" under "PreviousScene".
    Persistence();

    // The hub's current user, read by GetSchoolID; set by whoever owns both.
    const User* currentUser = nullptr;
    // The resource being played.
    Models::Resource resource;
    Background background;

    const std::string& Language() const { return language_; }
    void LoadLanguage();
    void SetLanguage(const std::string& code);
    void SaveLanguage(const std::string& code);

    // The stored tokens; nullopt when absent or empty.
    std::optional<std::string> AccessToken() const;
    std::optional<std::string> RefreshToken() const;
    bool HasCredentials() const { return AccessToken().has_value(); }
    const std::optional<Models::LoginData>& LoginData() const { return loginData_; }
    void SaveLoginCredentials(const Models::LoginData& data);
    void SaveLoginCredentials();
    // Deletes both tokens, drops the in-memory pair, stores "" under "PreviousScene".
    void DeleteLoginCredentials();
    // Writes every pending change to storage; deletes nothing.
    void DeleteData();

    std::string PreviousScene() const;
    void SetPreviousScene(const std::string& scene);
    std::string StartScene() const;
    void SetStartScene(const std::string& scene);

    void SaveSchoolID(int schoolId);
    // The stored school, else the current user's first school (stored when not 0).
    int GetSchoolID();
    void SetResourceID(int resourceId);
    int GetResourceID() const;
    void SetLoadResourceAsOffline(bool offline);
    bool GetLoadResourceAsOffline() const;
    void SaveSelectedGame(APIGameIDs game);
    int LoadSelectedGameID() const;
    std::string LoadSelectedName() const;

    void SaveWindowBackgroundFavoriteColor(const engine::Color& iconColor, const engine::Color& gradientStart,
                                           const engine::Color& gradientEnd);
    Background LoadBackground() const;

    bool GetMusicVolume() const;
    void SetMusicVolume(bool on);
    bool GetSFXVolume() const;
    void SetSFXVolume(bool on);
    bool GetInstructionVolume() const;
    void SetInstructionVolume(bool on);
    bool GetVibrationMode() const;
    void SetVibrationMode(bool on);

    // "r,g,b,a" with a decimal point; reading takes the first four pieces, a missing or
    // unreadable piece reads as 0.
    static std::string EncodeColor(const engine::Color& color);
    static engine::Color DecodeColor(const std::string& text);

private:
    void SaveColor(const std::string& key, const engine::Color& color);
    engine::Color LoadColor(const std::string& key) const;
    bool GetSwitch(const std::string& key) const;
    void SetSwitch(const std::string& key, bool on);

    std::optional<Models::LoginData> loginData_;
    std::string language_ = "en";
};

}  // namespace ZeltorKorvo
