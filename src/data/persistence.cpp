/*
 * Maps typed settings onto text and integer entries of the engine's preferences, and keeps the
 * token pair, language and background in memory beside them. The constructor fills that memory
 * from the stored entries; later the save methods update both sides, while SetLanguage changes
 * memory only. Token getters read the preferences each time, not the in-memory pair. Colours pass
 * through EncodeColor and DecodeColor, and the on/off settings share GetSwitch and SetSwitch.
 */
#include "src/data/persistence.h"

#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/text/number_format.h"
#include "src/data/persistence_keys.h"
#include "src/data/user.h"

namespace ZeltorKorvo {

namespace {

namespace Keys = PersistenceKeys;

engine::Prefs& Prefs() { return engine::Prefs::Current(); }

std::string K(std::string_view key) { return std::string(key); }

}  // namespace

Persistence::Persistence() {
    background = LoadBackground();
    // The access token decides whether a pair exists: without it loginData_ stays empty even if a
    // refresh token is stored, while a missing refresh token merely becomes "".
    if (const auto access = AccessToken()) {
        Models::LoginData data;
        data.access_token = *access;
        data.refresh_token = RefreshToken().value_or("");
        data.token_type = "Bearer";
        loginData_ = data;
    }
    LoadLanguage();
    Prefs().SetString(K(Keys::kPreviousScene), "");
}

// An empty stored code counts as none. The "en" fallback stays in memory and is not written back.
void Persistence::LoadLanguage() {
    const std::string stored = Prefs().GetString(K(Keys::kLanguage), "");
    language_ = stored.empty() ? "en" : stored;
}

void Persistence::SetLanguage(const std::string& code) { language_ = code; }

void Persistence::SaveLanguage(const std::string& code) {
    SetLanguage(code);
    Prefs().SetString(K(Keys::kLanguage), language_);
}

// An empty token reads as absent, so HasCredentials is false for a key that is missing and for one
// holding "".
std::optional<std::string> Persistence::AccessToken() const {
    std::string token = Prefs().GetString(K(Keys::kAccessToken), "");
    if (token.empty()) return std::nullopt;
    return token;
}

std::optional<std::string> Persistence::RefreshToken() const {
    std::string token = Prefs().GetString(K(Keys::kRefreshToken), "");
    if (token.empty()) return std::nullopt;
    return token;
}

// The whole record stays in memory, but only its two tokens are stored; after a restart the
// constructor sets the token type again.
void Persistence::SaveLoginCredentials(const Models::LoginData& data) {
    loginData_ = data;
    SaveLoginCredentials();
}

void Persistence::SaveLoginCredentials() {
    // Without a pair in memory the stored tokens are left as they are, not overwritten with empty
    // ones.
    if (!loginData_) return;
    Prefs().SetString(K(Keys::kAccessToken), loginData_->access_token);
    Prefs().SetString(K(Keys::kRefreshToken), loginData_->refresh_token);
}

void Persistence::DeleteLoginCredentials() {
    Prefs().DeleteKey(K(Keys::kAccessToken));
    Prefs().DeleteKey(K(Keys::kRefreshToken));
    // The pair in memory must go too, or a later SaveLoginCredentials() would write the deleted
    // tokens back.
    loginData_.reset();
    Prefs().SetString(K(Keys::kPreviousScene), "");
}

void Persistence::DeleteData() { Prefs().Flush(); }

std::string Persistence::PreviousScene() const { return Prefs().GetString(K(Keys::kPreviousScene), ""); }
void Persistence::SetPreviousScene(const std::string& scene) { Prefs().SetString(K(Keys::kPreviousScene), scene); }
std::string Persistence::StartScene() const { return Prefs().GetString(K(Keys::kStartScene), ""); }
void Persistence::SetStartScene(const std::string& scene) { Prefs().SetString(K(Keys::kStartScene), scene); }

void Persistence::SaveSchoolID(int schoolId) { Prefs().SetInt(K(Keys::kSchoolID), schoolId); }

// 0 stands for no school. With nothing stored and a user whose school is 42, the call stores and
// returns 42, and later calls no longer need the user. A stored id wins over the user's, and a 0
// from the user is not stored, so the next call asks again.
int Persistence::GetSchoolID() {
    const int stored = Prefs().GetInt(K(Keys::kSchoolID), 0);
    if (stored != 0) return stored;
    const int fromUser = currentUser != nullptr ? currentUser->SchoolID() : 0;
    if (fromUser != 0) SaveSchoolID(fromUser);
    return fromUser;
}

void Persistence::SetResourceID(int resourceId) { Prefs().SetInt(K(Keys::kResourceID), resourceId); }
int Persistence::GetResourceID() const { return Prefs().GetInt(K(Keys::kResourceID), 0); }

void Persistence::SetLoadResourceAsOffline(bool offline) { Prefs().SetInt(K(Keys::kIsOffline), offline ? 1 : 0); }
bool Persistence::GetLoadResourceAsOffline() const { return Prefs().GetInt(K(Keys::kIsOffline), 0) == 1; }

// Id and name are written together from one value so that the two load methods describe the same
// game.
void Persistence::SaveSelectedGame(APIGameIDs game) {
    Prefs().SetInt(K(Keys::kSelectedGameID), static_cast<int>(game));
    Prefs().SetString(K(Keys::kSelectedGameName), ToString(game));
}

int Persistence::LoadSelectedGameID() const { return Prefs().GetInt(K(Keys::kSelectedGameID), 0); }
std::string Persistence::LoadSelectedName() const { return Prefs().GetString(K(Keys::kSelectedGameName), ""); }

// Updates the public background as well as the stored colours, so readers need no reload. All
// three parameters have the same type, and the icon colour comes first, unlike in Background;
// swapped arguments would still compile.
void Persistence::SaveWindowBackgroundFavoriteColor(const engine::Color& iconColor, const engine::Color& gradientStart,
                                                    const engine::Color& gradientEnd) {
    background.iconColor = iconColor;
    background.gradientStartColor = gradientStart;
    background.gradientEndColor = gradientEnd;
    SaveColor(K(Keys::kIconColor), iconColor);
    SaveColor(K(Keys::kGradientStartColor), gradientStart);
    SaveColor(K(Keys::kGradientEndColor), gradientEnd);
}

// Returns a fresh value and leaves the background member alone; the constructor does the
// assigning.
Background Persistence::LoadBackground() const {
    Background loaded;
    loaded.iconColor = LoadColor(K(Keys::kIconColor));
    loaded.gradientStartColor = LoadColor(K(Keys::kGradientStartColor));
    loaded.gradientEndColor = LoadColor(K(Keys::kGradientEndColor));
    return loaded;
}

// The comma separates the parts, so the numbers themselves must not contain one, or DecodeColor
// would split them into extra pieces.
std::string Persistence::EncodeColor(const engine::Color& color) {
    using engine::text::NumberFormat;
    return NumberFormat::FormatFloat(color.r) + "," + NumberFormat::FormatFloat(color.g) + "," +
           NumberFormat::FormatFloat(color.b) + "," + NumberFormat::FormatFloat(color.a);
}

// Splits at every comma, then converts up to four pieces. "1,0.5" gives the pieces "1" and "0.5"
// and so the colour (1, 0.5, 0, 0): missing parts, alpha included, keep their 0.
engine::Color Persistence::DecodeColor(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // The last piece has no comma after it, so it is added before the loop ends; even an empty
        // text yields one piece.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 4 && i < pieces.size(); ++i) {
        parts[i] = engine::text::NumberFormat::ParseFloat(pieces[i]).value_or(0.0f);
    }
    return engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

void Persistence::SaveColor(const std::string& key, const engine::Color& color) {
    Prefs().SetString(key, EncodeColor(color));
}

// A colour that was never stored reads as fully transparent black, the same as Background's
// defaults.
engine::Color Persistence::LoadColor(const std::string& key) const {
    const std::string text = Prefs().GetString(key, "");
    if (text.empty()) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return DecodeColor(text);
}

// A switch that was never stored counts as on; once stored, only 1 means on.
bool Persistence::GetSwitch(const std::string& key) const {
    return !Prefs().HasKey(key) || Prefs().GetInt(key, 1) == 1;
}

void Persistence::SetSwitch(const std::string& key, bool on) { Prefs().SetInt(key, on ? 1 : 0); }

// The volume settings are on/off switches, not levels, and each pair must use the same key for
// reading and writing.
bool Persistence::GetMusicVolume() const { return GetSwitch(K(Keys::kMusicVolume)); }
void Persistence::SetMusicVolume(bool on) { SetSwitch(K(Keys::kMusicVolume), on); }
bool Persistence::GetSFXVolume() const { return GetSwitch(K(Keys::kSfxVolume)); }
void Persistence::SetSFXVolume(bool on) { SetSwitch(K(Keys::kSfxVolume), on); }
bool Persistence::GetInstructionVolume() const { return GetSwitch(K(Keys::kInstructionVolume)); }
void Persistence::SetInstructionVolume(bool on) { SetSwitch(K(Keys::kInstructionVolume), on); }
bool Persistence::GetVibrationMode() const { return GetSwitch(K(Keys::kVibrationOn)); }
void Persistence::SetVibrationMode(bool on) { SetSwitch(K(Keys::kVibrationOn), on); }

}  // namespace ZeltorKorvo
