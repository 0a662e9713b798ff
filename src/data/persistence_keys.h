/*
 * Gives one spelling to the names under which values such as tokens, scene names, colours and
 * volumes are kept, so that code writing a value and code reading it back agree. The constants are
 * compile-time views of string literals: they own nothing and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace ZeltorKorvo::PersistenceKeys {

inline constexpr std::string_view kAccessToken = "access_token";
inline constexpr std::string_view kRefreshToken = "refresh_token";
inline constexpr std::string_view kLanguage = "language";
// The texts mix styles, as "PreviousScene" here and "schoolID" below; a changed letter or case
// names a different entry.
inline constexpr std::string_view kPreviousScene = "PreviousScene";
inline constexpr std::string_view kStartScene = "StartScene";
inline constexpr std::string_view kSchoolID = "schoolID";
inline constexpr std::string_view kResourceID = "resourceID";
inline constexpr std::string_view kIsOffline = "IsOffline";
inline constexpr std::string_view kSelectedGameID = "selectedGameID";
inline constexpr std::string_view kSelectedGameName = "selectedGameName";
inline constexpr std::string_view kIconColor = "iconColor";
inline constexpr std::string_view kGradientStartColor = "gradientStartColor";
inline constexpr std::string_view kGradientEndColor = "gradientEndColor";
inline constexpr std::string_view kMusicVolume = "musicVolume";
inline constexpr std::string_view kSfxVolume = "sfxVolume";
inline constexpr std::string_view kInstructionVolume = "instructionVolume";
inline constexpr std::string_view kVibrationOn = "vibrationOn";
// Written by the session service: the signed-in user's record.
inline constexpr std::string_view kUserDataJson = "userDataJson";

}  // namespace ZeltorKorvo::PersistenceKeys
