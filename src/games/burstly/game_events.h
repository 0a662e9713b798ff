#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "src/data/classroom_records.h"

namespace ZeltorKorvo::Burstly {

// The balloon game's own event bus, apart from the game scenes' shared one. Each On<Name>
// list lives for the run; <Name>(...) raises it synchronously in subscription order and
// does nothing without handlers. Nothing in the app raises or listens to these yet.
class GameEvents {
public:
    GameEvents() = delete;

    static inline engine::Event<bool> OnShowSpinner;
    static void ShowSpinner(bool value);
    static inline engine::Event<std::uint32_t, std::string, std::string> OnLOAssigned;
    static void LOAssigned(std::uint32_t value, std::string date, std::string msg);
    // Raised by the overload of LOAssigned without arguments.
    static inline engine::Event<> OnLOCreated;
    static void LOAssigned();
    static inline engine::Event<> OnReadingBenchmarkChanged;
    static void ReadingBenchmarkChanged();
    static inline engine::Event<> OnKidAdded;
    static void KidAdded();
    static inline engine::Event<> OnKidEdited;
    static void KidEdited();
    static inline engine::Event<> OnKidCanceled;
    static void KidCanceled();
    static inline engine::Event<> OnKidDeleted;
    static void KidDeleted();
    static inline engine::Event<Models::ClassData> OnClassSelected;
    static void ClassSelected(Models::ClassData cd);
    static inline engine::Event<> OnScrollpickerClosed;
    static void ScrollpickerClosed();
    static inline engine::Event<std::string> OnAvatarUrlUpdated;
    static void AvatarUrlUpdated(std::string url);
    static inline engine::Event<> OnClassAdded;
    static void ClassAdded();
    static inline engine::Event<bool> OnSoundChanged;
    static void SoundChanged(bool soundEnabled);
    static inline engine::Event<> OnReflectionSubmitted;
    static void ReflectionSubmitted();

    // Empties every list when the current player shuts down.
    static void ClearOnPlayerShutdown();
    static void RemoveAllHandlers();
};

}  // namespace ZeltorKorvo::Burstly
