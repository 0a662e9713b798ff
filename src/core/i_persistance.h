#pragma once

#include <string>

// The screen UI's persisted settings. Only the operations the app core calls are declared
// here; the persistence adapter adds the rest of its contract when it lands.
class IPersistance {
public:
    virtual ~IPersistance() = default;
    // The language code stored under "SavedLang"; "en" when none.
    virtual std::string GetSavedLanguage() = 0;
    // Stores the language code under "SavedLang".
    virtual void SaveCurrentLanguage(const std::string& code) = 0;
    // The signed-in user's group ("teacher", "parent", "student"); "" without a user.
    virtual std::string GetUserType() = 0;
};
