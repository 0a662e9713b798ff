#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace engine::detail {

// Identifies a member function by the bytes of its pointer, so handlers and delayed
// calls can be found again by (target, member function). Two pointers to the same
// virtual function give the same key.
struct MemberKey {
    std::array<unsigned char, 16> bytes{};
    bool set = false;

    template <class M>
    static MemberKey Of(M member) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= 16, "member function pointer larger than expected");
        MemberKey key;
        std::memcpy(key.bytes.data(), &member, sizeof(M));
        key.set = true;
        return key;
    }

    bool operator==(const MemberKey& o) const { return set == o.set && bytes == o.bytes; }
    bool operator!=(const MemberKey& o) const { return !(*this == o); }
};

}  // namespace engine::detail
