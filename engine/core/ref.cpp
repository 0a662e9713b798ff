/*
 * Counts the holders of life blocks, the small records through which a Ref reaches its object or
 * learns that it died. The object's own hold and each Ref count in refs, and a block returns to
 * the free list when the count reaches zero. While a CloneContext is current, Refs that are copied
 * or moved report to it, and Apply then turns those aimed at a copied original towards its copy.
 */
#include "engine/core/ref.h"

#include <memory>
#include <vector>

#include "engine/core/clone_context.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
namespace {
struct LifePool {
    std::vector<std::unique_ptr<ObjectLife[]>> chunks;
    std::vector<ObjectLife*> free;
};
// Never destroyed: a Ref held in a static (a singleton's instance handle) is destroyed
// at exit in an order we do not control, and must still find its life block.
LifePool& Pool() {
    static LifePool* pool = new LifePool;
    return *pool;
}
constexpr std::size_t kChunk = 1024;
}  // namespace

ObjectLife* NewLife() {
    LifePool& pool = Pool();
    if (pool.free.empty()) {
        pool.chunks.push_back(std::make_unique<ObjectLife[]>(kChunk));
        ObjectLife* chunk = pool.chunks.back().get();
        pool.free.reserve(pool.free.size() + kChunk);
        // Pushed in reverse, so that pop_back hands out chunk[0] first.
        for (std::size_t i = kChunk; i > 0; --i) pool.free.push_back(&chunk[i - 1]);
    }
    ObjectLife* life = pool.free.back();
    pool.free.pop_back();
    *life = ObjectLife{};
    return life;
}

void FreeLife(ObjectLife* life) { Pool().free.push_back(life); }

CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() {
    // Contexts nest; after Apply this one is no longer current, and the test keeps it from being
    // popped twice.
    if (current_ == this) current_ = previous_;
}

void CloneContext::Apply() {
    if (current_ == this) current_ = previous_;
    for (RefBase* ref : tracked_) {
        Object* target = ref->GetObject();
        if (!target) continue;
        auto it = map_.find(target);
        // Targets outside the copied subtree are not in map_, so Refs to them stay as they are.
        if (it != map_.end()) ref->Reset(it->second->Life());
    }
    tracked_.clear();
}
}  // namespace detail

RefBase::RefBase(const Object* object) {
    if (object) Reset(object->Life());
}

RefBase::RefBase(const RefBase& other) {
    Reset(other.life_);
    if (auto* ctx = detail::CloneContext::Current()) ctx->Track(this);
}

RefBase::RefBase(RefBase&& other) noexcept : life_(other.life_) {
    other.life_ = nullptr;
    if (auto* ctx = detail::CloneContext::Current()) {
        // The context keeps addresses of Refs, so a move has to swap the old address for the new.
        ctx->Untrack(&other);
        ctx->Track(this);
    }
}

RefBase& RefBase::operator=(const RefBase& other) {
    if (this != &other) Reset(other.life_);
    if (auto* ctx = detail::CloneContext::Current()) ctx->Track(this);
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    if (this != &other) {
        Reset(nullptr);
        life_ = other.life_;
        other.life_ = nullptr;
        if (auto* ctx = detail::CloneContext::Current()) {
            ctx->Untrack(&other);
            ctx->Track(this);
        }
    }
    return *this;
}

RefBase::~RefBase() {
    // Apply reads through the tracked addresses, so a dying Ref must leave the list.
    if (auto* ctx = detail::CloneContext::Current()) ctx->Untrack(this);
    Reset(nullptr);
}

void RefBase::Reset(detail::ObjectLife* life) {
    // Counting up first matters when both blocks are the same: refs goes 1, 2, 1 instead of
    // touching 0 and freeing a block still in use.
    if (life) ++life->refs;
    detail::ObjectLife* old = life_;
    life_ = life;
    if (old && --old->refs == 0) detail::FreeLife(old);
}

}  // namespace engine
