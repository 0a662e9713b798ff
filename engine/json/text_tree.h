#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_text.h"

namespace engine::json {

// A parsed JSON text as one flat array of nodes, for reading records straight from the
// text without building untyped values. A node's subtree is the node and the `size - 1`
// nodes after it; an object's members are a key node (a String) and its value's subtree.
// Strings live in the tree's own buffer.
class TextTree {
public:
    enum class Kind : std::uint8_t { Null, False, True, Int, Uint, Double, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        // Members of an object, elements of an array; the length of a string.
        std::uint32_t count = 0;
        // Nodes in the subtree, this one included.
        std::uint32_t size = 1;
        union {
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double real;
            std::size_t offset;  // of a string in the buffer
        };
        Node() : integer(0) {}
    };

    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    // The tree of a well-formed text within the nesting limit; nullopt for anything the
    // fast reader does not take (malformed text, integers past 64 bits, ...), which the
    // callers then read by Parse for its exact result and error.
    [[nodiscard]] static std::optional<TextTree> Read(std::string_view text);

    // The same tree below an object of one member, {key: the old root}.
    void WrapRoot(std::string_view key);

    const Node& At(std::uint32_t node) const { return nodes_[node]; }
    Kind KindOf(std::uint32_t node) const { return nodes_[node].kind; }
    std::string_view StringAt(std::uint32_t node) const {
        return std::string_view(strings_).substr(nodes_[node].offset, nodes_[node].count);
    }
    std::uint32_t Next(std::uint32_t node) const { return node + nodes_[node].size; }

    // For each of `names`, the value node of the object's last member of that name, or
    // kAbsent; `found` has one slot per name.
    void MatchMembers(std::uint32_t object, std::span<const std::string_view> names, std::uint32_t* found) const;

    // The node as untyped JSON (member order kept).
    Json ToJson(std::uint32_t node) const;

private:
    std::vector<Node> nodes_;
    std::string strings_;
    friend class TextTreeBuilder;
};

}  // namespace engine::json
