#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/run_hooks.h"

namespace ZeltorKorvo::UI {

// Values that the games make in code (painted pictures, synthesised sounds, parsed
// templates), kept by key for the rest of the current run, so that a scene built again,
// or a value used many times, is made once. A kept value is shared: what it points to
// must not be changed after it was made. Outside a run nothing is kept. Emptied when the
// run ends. One store per value type; keys start with the feature's name where several
// features keep values of one type.
template <class T>
class RunKept {
public:
    using Maker = std::function<T()>;

    // The value kept under `key` in this run; `make` makes it when there is none yet.
    static T Get(const std::string& key, const Maker& make) {
        if (engine::RunHooks::Current() == nullptr) return make();
        auto& live = Live();
        if (!live) {
            live = std::make_unique<Kept>();
            engine::RunHooks::AtEnd([] { Live().reset(); });
        }
        auto found = live->find(key);
        if (found != live->end()) return found->second;
        T value = make();
        live->emplace(key, value);
        return value;
    }

private:
    using Kept = std::map<std::string, T, std::less<>>;

    static std::unique_ptr<Kept>& Live() {
        static std::unique_ptr<Kept> live;
        return live;
    }
};

}  // namespace ZeltorKorvo::UI
