#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::media {

// Assets of one kind by path ("Scriblet/Letters/A"): paths are '/'-separated, without
// a leading or trailing '/', and the folder of a path is everything before its last '/'.
// Lookups by folder give assets in path order.
template <class T>
class AssetShelf {
public:
    // Tidies a path or folder: backslashes become '/', repeated, leading and trailing
    // '/' go.
    static std::string Normalize(std::string_view path) {
        std::string out;
        for (char c : path) {
            if (c == '\\') c = '/';
            if (c == '/' && (out.empty() || out.back() == '/')) continue;
            out.push_back(c);
        }
        while (!out.empty() && out.back() == '/') out.pop_back();
        return out;
    }
    static std::string FolderOf(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }

    // Adding a path again replaces its asset. An empty path is refused (false).
    bool Add(std::string_view path, T asset) {
        std::string key = Normalize(path);
        if (key.empty()) return false;
        items_[std::move(key)] = std::move(asset);
        return true;
    }
    bool Remove(std::string_view path) { return items_.erase(Normalize(path)) > 0; }
    void Clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

    bool Has(std::string_view path) const { return items_.count(Normalize(path)) > 0; }
    // The asset at path; a default T (null for pointers) when there is none.
    T Get(std::string_view path) const {
        auto it = items_.find(Normalize(path));
        return it == items_.end() ? T() : it->second;
    }

    // The paths directly in folder ("" is the top), or also in its subfolders.
    std::vector<std::string> PathsIn(std::string_view folder, bool withSubfolders = false) const {
        const std::string f = Normalize(folder);
        const std::string prefix = f.empty() ? std::string() : f + "/";
        std::vector<std::string> out;
        for (auto it = items_.lower_bound(prefix); it != items_.end(); ++it) {
            const std::string& path = it->first;
            if (path.compare(0, prefix.size(), prefix) != 0) break;
            if (withSubfolders || path.find('/', prefix.size()) == std::string::npos) out.push_back(path);
        }
        return out;
    }
    // Every asset of folder, in path order ("every sprite of folder X").
    std::vector<T> AllIn(std::string_view folder, bool withSubfolders = false) const {
        std::vector<T> out;
        for (const std::string& path : PathsIn(folder, withSubfolders)) out.push_back(items_.at(path));
        return out;
    }
    // The asset named name in folder, else the folder's first one, else a default T.
    T NamedOrFirst(std::string_view folder, std::string_view name) const {
        const std::string f = Normalize(folder);
        auto it = items_.find(Normalize(f.empty() ? std::string(name) : f + "/" + std::string(name)));
        if (it != items_.end()) return it->second;
        const std::vector<std::string> paths = PathsIn(f);
        return paths.empty() ? T() : items_.at(paths.front());
    }

private:
    std::map<std::string, T> items_;
};

}  // namespace engine::media
