/*
 * Turns JSON text into a flat, index-addressed node array and walks it. Read lets simdjson parse
 * the text, then TextTreeBuilder copies the resulting DOM depth first into nodes_ and strings_, so
 * the tree stays valid when the thread's parser is reused. A node is named by its index, with the
 * root at 0, and Next jumps over a whole subtree by its stored size. MatchMembers and ToJson
 * depend on that layout, so code that adds nodes must keep the sizes exact.
 */
#include "engine/json/text_tree.h"

#include <simdjson.h>

#include <utility>

namespace engine::json {

// Fills a TextTree's private arrays as its friend. It holds the tree by reference and keeps no
// state of its own, so each Add appends at the current end of nodes_.
class TextTreeBuilder {
public:
    explicit TextTreeBuilder(TextTree& tree) : tree_(tree) {}

    // False for a value the tree cannot hold.
    bool Add(simdjson::dom::element value) {
        // The slot is taken before the children are added, so a parent precedes its subtree. The
        // values go into a local node because recursive calls grow nodes_ and may move its
        // storage, which would leave a reference into it dangling.
        const std::size_t at = tree_.nodes_.size();
        tree_.nodes_.emplace_back();
        TextTree::Node node;
        switch (value.type()) {
            case simdjson::dom::element_type::NULL_VALUE:
                node.kind = TextTree::Kind::Null;
                break;
            case simdjson::dom::element_type::BOOL:
                node.kind = bool(value) ? TextTree::Kind::True : TextTree::Kind::False;
                break;
            case simdjson::dom::element_type::INT64:
                node.kind = TextTree::Kind::Int;
                node.integer = int64_t(value);
                break;
            // simdjson reports this type just for integers above the signed 64-bit maximum;
            // smaller ones arrive as INT64.
            case simdjson::dom::element_type::UINT64:
                node.kind = TextTree::Kind::Uint;
                node.unsignedInteger = uint64_t(value);
                break;
            case simdjson::dom::element_type::DOUBLE:
                node.kind = TextTree::Kind::Double;
                node.real = double(value);
                break;
            case simdjson::dom::element_type::STRING:
                node.kind = TextTree::Kind::String;
                AddString(node, std::string_view(value));
                break;
            case simdjson::dom::element_type::ARRAY: {
                node.kind = TextTree::Kind::Array;
                for (simdjson::dom::element element : simdjson::dom::array(value)) {
                    // A failure leaves the tree half built, with this slot still a default node.
                    // Read then drops the whole tree.
                    if (!Add(element)) {
                        return false;
                    }
                    ++node.count;
                }
                break;
            }
            case simdjson::dom::element_type::OBJECT: {
                node.kind = TextTree::Kind::Object;
                for (simdjson::dom::key_value_pair member : simdjson::dom::object(value)) {
                    // A key node keeps the default size of 1, so its value is found at key + 1.
                    TextTree::Node key;
                    key.kind = TextTree::Kind::String;
                    AddString(key, member.key);
                    tree_.nodes_.push_back(key);
                    if (!Add(member.value)) {
                        return false;
                    }
                    ++node.count;
                }
                break;
            }
        }
        // Everything appended since `at` belongs to this subtree. For {"a":[1,2]} the array has
        // count 2 and size 3, and the object has count 1 and size 5: itself, the key, the array
        // and two numbers.
        const std::size_t size = tree_.nodes_.size() - at;
        // kAbsent marks a missing node in MatchMembers, so sizes stay below it, which also makes
        // the cast lossless.
        if (size >= TextTree::kAbsent) {
            return false;
        }
        node.size = static_cast<std::uint32_t>(size);
        tree_.nodes_[at] = node;
        return true;
    }

private:
    // Records an offset rather than a view, since a later append may move the buffer. The offset
    // shares a union with the numbers, so it is meaningful just for String nodes.
    void AddString(TextTree::Node& node, std::string_view text) {
        node.offset = tree_.strings_.size();
        node.count = static_cast<std::uint32_t>(text.size());
        tree_.strings_.append(text);
    }

    TextTree& tree_;
};

std::optional<TextTree> TextTree::Read(std::string_view text) {
    // One parser per thread keeps its buffers between reads.
    thread_local simdjson::dom::parser parser;
    // Bounds the text so that string lengths fit the 32-bit count; unescaping does not make a JSON
    // string longer.
    if (text.size() >= kAbsent / 2) {
        return std::nullopt;
    }
    // allocate is what sets the depth limit. Once this thread's parser has it the step is skipped,
    // and parse enlarges the buffers itself for longer texts.
    if (parser.max_depth() != static_cast<std::size_t>(kMaxNestingDepth)) {
        if (parser.allocate(text.size(), kMaxNestingDepth) != simdjson::SUCCESS) {
            return std::nullopt;
        }
    }
    simdjson::dom::element root;
    // The last argument lets simdjson copy the text into a padded buffer, because it reads past
    // the end and a string_view promises no room there.
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    TextTree tree;
    // Estimates that save reallocations and set no limit: 1000 bytes of text reserve 125 nodes and
    // 500 string bytes.
    tree.nodes_.reserve(text.size() / 8);
    tree.strings_.reserve(text.size() / 2);
    if (!TextTreeBuilder(tree).Add(root)) {
        return std::nullopt;
    }
    return tree;
}

// Puts two nodes in front of the old ones. Sizes are relative and string offsets point into
// strings_, so the old nodes need no change, but the old root moves from index 0 to 2 and indices
// or string views taken earlier no longer hold.
void TextTree::WrapRoot(std::string_view key) {
    Node object;
    object.kind = Kind::Object;
    object.count = 1;
    object.size = static_cast<std::uint32_t>(nodes_.size() + 2);
    Node name;
    name.kind = Kind::String;
    name.offset = strings_.size();
    name.count = static_cast<std::uint32_t>(key.size());
    strings_.append(key);
    std::vector<Node> nodes;
    nodes.reserve(nodes_.size() + 2);
    nodes.push_back(object);
    nodes.push_back(name);
    nodes.insert(nodes.end(), nodes_.begin(), nodes_.end());
    nodes_ = std::move(nodes);
}

// Walks the members once and searches the names as a ring starting at the hint. With names a, b, c
// and members a, c, matching a sets the hint to 1, then b is tried and c matches. `object` must be
// the index of an Object node.
void TextTree::MatchMembers(std::uint32_t object, std::span<const std::string_view> names,
                            std::uint32_t* found) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        found[i] = kAbsent;
    }
    if (names.empty()) {
        return;
    }
    // Members mostly come in the order of the fields: try the one after the last match first.
    std::size_t hint = 0;
    std::uint32_t key = object + 1;
    for (std::uint32_t m = 0; m < nodes_[object].count; ++m) {
        const std::string_view name = StringAt(key);
        const std::uint32_t value = key + 1;
        for (std::size_t tried = 0; tried < names.size(); ++tried) {
            const std::size_t i = (hint + tried) % names.size();
            if (names[i] == name) {
                // A later duplicate overwrites the slot, which makes the last member win. The hint
                // may now equal names.size(); the modulo above wraps it to 0. An unknown member
                // leaves it as it was.
                found[i] = value;
                hint = i + 1;
                break;
            }
        }
        key = Next(value);
    }
}

// Recurses once per nesting level, so the depth limit applied in Read also bounds the stack used
// here.
Json TextTree::ToJson(std::uint32_t node) const {
    const Node& n = nodes_[node];
    switch (n.kind) {
        case Kind::Null:
            return Json(nullptr);
        case Kind::False:
            return Json(false);
        case Kind::True:
            return Json(true);
        case Kind::Int:
            // A non-negative integer reads as unsigned, as Parse gives it.
            return n.integer >= 0 ? Json(static_cast<std::uint64_t>(n.integer)) : Json(n.integer);
        case Kind::Uint:
            return Json(n.unsignedInteger);
        case Kind::Double:
            return Json(n.real);
        case Kind::String:
            return Json(std::string(StringAt(node)));
        case Kind::Array: {
            Json array = Json::array();
            std::uint32_t element = node + 1;
            for (std::uint32_t i = 0; i < n.count; ++i) {
                array.push_back(ToJson(element));
                // Adding 1 would enter a nested array or object; Next lands on the following
                // sibling.
                element = Next(element);
            }
            return array;
        }
        case Kind::Object: {
            Json object = Json::object();
            std::uint32_t key = node + 1;
            for (std::uint32_t i = 0; i < n.count; ++i) {
                // Of duplicate keys the last value wins, at the place of the first.
                object[std::string(StringAt(key))] = ToJson(key + 1);
                key = Next(key + 1);
            }
            return object;
        }
    }
    return Json();
}

}  // namespace engine::json
