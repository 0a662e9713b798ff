#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZeltorKorvo::Models {

// A map from text keys that keeps the order in which keys were first stored, as the
// service's JSON objects do. Storing a key again replaces its value in place.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    T& operator[](const std::string& key) {
        if (T* found = Find(key)) return *found;
        entries_.emplace_back(key, T{});
        return entries_.back().second;
    }
    void Set(const std::string& key, T value) { (*this)[key] = std::move(value); }
    T* Find(const std::string& key) {
        for (auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const T* Find(const std::string& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace ZeltorKorvo::Models
