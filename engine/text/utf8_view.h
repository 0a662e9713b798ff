#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/text/utf8.h"

namespace engine::text {

// The code points of UTF-8 text for range-for loops, read as Utf8::Next reads them
// (an invalid byte is one U+FFFD). The text must outlive the view.
class Utf8View {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const char32_t*;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t offset) : text_(text), offset_(offset) { Read(); }
        char32_t operator*() const { return current_; }
        // Byte offset of the current code point.
        std::size_t offset() const { return offset_; }
        Iterator& operator++() {
            offset_ = next_;
            Read();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

    private:
        void Read() {
            next_ = offset_;
            if (!Utf8::Next(text_, next_, current_)) {
                current_ = 0;
            }
        }
        std::string_view text_;
        std::size_t offset_ = 0;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };

    explicit Utf8View(std::string_view text) : text_(text) {}
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

}  // namespace engine::text
