/*
 * Keeps a process-wide map from backend names to maker functions and builds renderers from it. One
 * mutex guards the map for registering, lookup and listing, while a maker itself runs outside the
 * lock. CreateRenderer turns an unknown name, or a null renderer from a maker, into an error text
 * in the result.
 */
#include "engine/render/renderer_factory.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/render/null/null_renderer.h"

namespace engine::render {

namespace {
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, RendererMaker, std::less<>>& Registry() {
    static std::map<std::string, RendererMaker, std::less<>> makers = [] {
        std::map<std::string, RendererMaker, std::less<>> m;
        m["null"] = [](const RendererOptions&, std::string&) { return std::make_unique<NullRenderer>(); };
        return m;
    }();
    return makers;
}
}  // namespace

RendererCreation CreateRenderer(std::string_view name, const RendererOptions& options) {
    RendererCreation result;
    RendererMaker maker;
    {
        // The maker is copied out and the lock dropped before anything else happens:
        // RendererBackendNames locks the same non-recursive mutex, and a maker that registers a
        // backend would deadlock under it.
        std::lock_guard lock(RegistryMutex());
        auto it = Registry().find(name);
        if (it != Registry().end()) maker = it->second;
    }
    if (!maker) {
        std::string known;
        for (const auto& n : RendererBackendNames()) {
            if (!known.empty()) known += ", ";
            known += n;
        }
        result.error = "unknown renderer backend \"" + std::string(name) + "\" (known: " + known + ")";
        return result;
    }
    std::string error;
    result.renderer = maker(options, error);
    if (!result.renderer) {
        result.error = "renderer backend \"" + std::string(name) + "\" failed to start" +
                       (error.empty() ? std::string() : ": " + error);
    }
    return result;
}

void RegisterRendererBackend(const std::string& name, RendererMaker maker) {
    std::lock_guard lock(RegistryMutex());
    Registry()[name] = std::move(maker);
}

std::vector<std::string> RendererBackendNames() {
    std::lock_guard lock(RegistryMutex());
    std::vector<std::string> names;
    // The map's key order is what makes the list sorted.
    for (const auto& [n, m] : Registry()) names.push_back(n);
    return names;
}

}  // namespace engine::render
