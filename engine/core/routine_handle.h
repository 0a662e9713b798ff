#pragma once

#include <cstdint>

namespace engine {

// Names one started routine, for StopRoutine. Stays valid (and harmless) after the
// routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool valid() const { return id_ != 0; }
    std::uint64_t id() const { return id_; }
    bool operator==(const RoutineHandle& o) const { return id_ == o.id_; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
