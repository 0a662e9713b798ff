#pragma once

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/hierarchy_kept.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/contact_phase.h"
#include "engine/physics/for_each_handler.h"
#include "engine/physics/led_pairs.h"
#include "engine/physics/layer_mask.h"

namespace engine::physics {

class PhysicsWorld;

// The dimension-free part of the physics: registration, integration, pushing solid
// overlaps apart, contact tracking and report delivery. Traits names the collider,
// body, shape and record types of one dimension and how to handle them (see
// simulation2d.h and simulation3d.h).
template <class Traits>
class Simulation {
public:
    using ColliderT = typename Traits::Collider;
    using BodyT = typename Traits::Body;
    using ShapeT = typename Traits::Shape;
    using VecT = typename Traits::Vec;
    using CollisionT = typename Traits::Collision;

    // Solid colliders this close count as touching, so a body resting on the ground
    // stays in contact from step to step.
    static constexpr float kContactOffset = 0.01f;
    // Pushing passes per step.
    static constexpr int kResolveIterations = 4;

    Simulation() { matrix_.fill(~0u); }

    void AddCollider(ColliderT* c) {
        if (!c || registered_.count(c)) return;
        registered_.insert(c);
        colliders_.push_back(c);
        ++membership_;
    }

    // Ends the collider's contacts now: their Exit is delivered before this returns.
    void RemoveCollider(ColliderT* c) {
        if (!registered_.erase(c)) return;
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
        ++membership_;
        std::vector<Contact> ended = TakeContactsOf(c);
        for (const Contact& contact : ended) DeliverPair(contact, ContactPhase::Exit);
    }

    // The collider is being freed without having been switched off: drop it and its
    // contacts without reports.
    void DropCollider(ColliderT* c) {
        if (!registered_.erase(c)) return;
        colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
        ++membership_;
        TakeContactsOf(c);
    }

    // The collider is gone for good: forget the pairs it was ignoring.
    void ForgetCollider(const ColliderT* c) {
        int id = c->GetInstanceID();
        for (auto it = ignored_.begin(); it != ignored_.end();) {
            if (it->first == id || it->second == id) {
                it = ignored_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void AddBody(BodyT* b) {
        if (!b || std::find(bodies_.begin(), bodies_.end(), b) != bodies_.end()) return;
        bodies_.push_back(b);
        bodyByObject_.emplace(b->gameObject(), b);
        ++membership_;
    }
    void RemoveBody(BodyT* b) {
        auto it = std::find(bodies_.begin(), bodies_.end(), b);
        if (it == bodies_.end()) return;
        bodies_.erase(it);
        ++membership_;
        for (auto m = bodyByObject_.begin(); m != bodyByObject_.end(); ++m) {
            if (m->second == b) {
                bodyByObject_.erase(m);
                break;
            }
        }
        // Another enabled body on the same object takes over.
        for (BodyT* other : bodies_) {
            if (other->gameObject() == b->gameObject()) bodyByObject_.emplace(other->gameObject(), other);
        }
    }

    bool IsRegistered(const ColliderT* c) const { return registered_.count(const_cast<ColliderT*>(c)) != 0; }
    // Registered, and its attached body (if any) is simulating.
    bool Participates(const ColliderT* c) const {
        if (!IsRegistered(c)) return false;
        BodyT* body = BodyOf(c);
        return !body || Traits::Simulated(*body);
    }
    // Participating colliders in the order they were switched on.
    std::vector<ColliderT*> Participants() const {
        std::vector<ColliderT*> out;
        for (ColliderT* c : colliders_) {
            if (Participates(c)) out.push_back(c);
        }
        return out;
    }
    int contactCount() const { return static_cast<int>(contacts_.size()); }

    void SetIgnoreCollision(const ColliderT* a, const ColliderT* b, bool ignore) {
        Key key = KeyOf(a, b);
        if (ignore) {
            ignored_.insert(key);
        } else {
            ignored_.erase(key);
        }
    }
    bool IsIgnoringCollision(const ColliderT* a, const ColliderT* b) const { return ignored_.count(KeyOf(a, b)) != 0; }

    void SetLayerCollision(int a, int b, bool collide) {
        if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
        if (collide) {
            matrix_[a] |= 1u << b;
            matrix_[b] |= 1u << a;
        } else {
            matrix_[a] &= ~(1u << b);
            matrix_[b] &= ~(1u << a);
        }
    }
    bool LayersCollide(int a, int b) const {
        if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
        return ((matrix_[a] >> b) & 1u) != 0;
    }

    void Step(float dt, const PhysicsWorld& world) {
        // A body never moves more than half its own thickness between two pushes, so it
        // cannot pass through what it lands on.
        int substeps = Substeps(dt, world);
        std::vector<Item> items;
        for (int i = 0; i < substeps; ++i) {
            Integrate(dt / static_cast<float>(substeps), world);
            items = Gather();
            Resolve(items);
        }
        NoteSizes(items);
        std::map<Key, Contact> current = Detect(items);

        struct Report {
            Key key;
            Contact contact;
            ContactPhase phase;
        };
        std::vector<Report> reports;
        for (const auto& [key, old] : contacts_) {
            auto it = current.find(key);
            if (it == current.end() || it->second.trigger != old.trigger) {
                reports.push_back({key, old, ContactPhase::Exit});
            }
        }
        for (const auto& [key, now] : current) {
            auto it = contacts_.find(key);
            bool stays = it != contacts_.end() && it->second.trigger == now.trigger;
            reports.push_back({key, now, stays ? ContactPhase::Stay : ContactPhase::Enter});
        }
        contacts_ = std::move(current);
        for (const Report& r : reports) {
            if (r.phase == ContactPhase::Exit) {
                if (!Usable(r.contact.a, r.contact.refA) || !Usable(r.contact.b, r.contact.refB)) continue;
            } else if (!contacts_.count(r.key)) {
                // A handler switched one of the two off earlier in this step; its Exit went out then.
                continue;
            }
            DeliverPair(r.contact, r.phase);
        }
    }

private:
    using Key = std::pair<int, int>;

    struct Item {
        ColliderT* collider = nullptr;
        GameObject* object = nullptr;
        BodyT* body = nullptr;  // attached and simulating
        ShapeT shape;
        typename Traits::Box box;
        bool trigger = false;
        bool dynamic = false;
        int layer = 0;
    };

    // a has the smaller instance id; normal pushes a out of b. The pointers are valid
    // while the contact is held: a collider leaves every contact when it is switched
    // off, before it can be freed.
    struct Contact {
        ColliderT* a = nullptr;
        ColliderT* b = nullptr;
        Ref<ColliderT> refA;
        Ref<ColliderT> refB;
        bool trigger = false;
        VecT normal;
        VecT point;
    };

    bool Usable(ColliderT* c, const Ref<ColliderT>& ref) const { return registered_.count(c) != 0 || ref.alive(); }

    std::vector<Contact> TakeContactsOf(const ColliderT* c) {
        std::vector<Contact> ended;
        for (auto it = contacts_.begin(); it != contacts_.end();) {
            if (it->second.a == c || it->second.b == c) {
                ended.push_back(it->second);
                it = contacts_.erase(it);
            } else {
                ++it;
            }
        }
        return ended;
    }

    // The enabled body on the collider's object or its nearest ancestor with one.
    BodyT* BodyOf(const ColliderT* c) const {
        if (bodyByObject_.empty()) return nullptr;
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            auto it = bodyByObject_.find(t->gameObject());
            if (it != bodyByObject_.end()) return it->second;
        }
        return nullptr;
    }

    static Key KeyOf(const ColliderT* a, const ColliderT* b) {
        int x = a->GetInstanceID();
        int y = b->GetInstanceID();
        return x < y ? Key{x, y} : Key{y, x};
    }

    static constexpr int kMaxSubsteps = 8;

    // Uses the body sizes seen by the previous step (a body's first step moves whole).
    int Substeps(float dt, const PhysicsWorld& world) const {
        int substeps = 1;
        for (BodyT* body : bodies_) {
            auto it = thinnest_.find(body);
            if (it == thinnest_.end() || !body->isSimulating() || !Traits::IsMovable(*body)) continue;
            VecT v = body->velocity;
            if (Traits::IsDynamic(*body)) v = v + Traits::Gravity(*body, world) * dt;
            float move = std::sqrt(Traits::Dot(v, v)) * dt;
            float allowed = 0.5f * it->second;
            if (!(allowed > 1e-4f) || !(move > allowed)) continue;
            substeps = std::max(substeps, static_cast<int>(std::min(std::ceil(move / allowed), 1.0f * kMaxSubsteps)));
        }
        return substeps;
    }

    // Notes half the thinnest side of each moving body's solid colliders.
    void NoteSizes(const std::vector<Item>& items) {
        thinnest_.clear();
        for (const Item& item : items) {
            if (item.trigger || !item.body || !Traits::IsMovable(*item.body)) continue;
            float half = Traits::SmallestHalfSize(item.box);
            auto [it, added] = thinnest_.emplace(item.body, half);
            if (!added) it->second = std::min(it->second, half);
        }
    }

    void Integrate(float dt, const PhysicsWorld& world) {
        std::vector<BodyT*> bodies = bodies_;
        for (BodyT* body : bodies) {
            if (!body->isSimulating() || !Traits::IsMovable(*body)) continue;
            if (Traits::IsDynamic(*body)) {
                VecT v = body->velocity + Traits::Gravity(*body, world) * dt;
                float drag = body->drag;
                if (drag > 0.0f) v = v / (1.0f + drag * dt);
                body->velocity = v;
            }
            Traits::Translate(*body, body->velocity * dt);
        }
    }

    // The body of each collider, in the order of colliders_: looked up again only once
    // the colliders, the bodies or the hierarchy have changed.
    const std::vector<BodyT*>& BodiesOfColliders() const {
        return bodiesOfColliders_.Get([this] {
            std::vector<BodyT*> bodies;
            bodies.reserve(colliders_.size());
            for (ColliderT* c : colliders_) bodies.push_back(BodyOf(c));
            return bodies;
        }, membership_);
    }

    std::vector<Item> Gather() const {
        std::vector<Item> items;
        items.reserve(colliders_.size());
        const std::vector<BodyT*>& bodies = BodiesOfColliders();
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            ColliderT* c = colliders_[i];
            BodyT* body = bodies[i];
            if (body && !Traits::Simulated(*body)) continue;
            Item item;
            item.collider = c;
            item.object = c->gameObject();
            item.body = body;
            item.shape = c->WorldShape();
            item.box = Traits::BoundsOf(item.shape);
            item.trigger = c->isTrigger;
            item.dynamic = body && Traits::IsDynamic(*body);
            item.layer = item.object->layer;
            items.push_back(std::move(item));
        }
        return items;
    }

    bool MayMeet(const Item& x, const Item& y) const {
        if (x.object == y.object) return false;
        if (x.body && x.body == y.body) return false;
        if (!LayersCollide(x.layer, y.layer)) return false;
        return ignored_.count(KeyOf(x.collider, y.collider)) == 0;
    }

    void Refresh(std::vector<Item>& items, const BodyT* body) const {
        for (Item& item : items) {
            if (item.body != body) continue;
            item.shape = item.collider->WorldShape();
            item.box = Traits::BoundsOf(item.shape);
        }
    }

    static void StopInto(BodyT& body, const VecT& normal) {
        float into = Traits::Dot(body.velocity, normal);
        if (into < 0.0f) body.velocity = body.velocity - normal * into;
    }

    void Resolve(std::vector<Item>& items) const {
        const auto moves = [](const Item& item) { return item.dynamic; };
        const auto solid = [](const Item& item) { return !item.trigger; };
        for (int pass = 0; pass < kResolveIterations; ++pass) {
            bool moved = false;
            ForEachLedPair(items, moves, solid, [&](std::size_t i, std::size_t j) {
                Item& x = items[i];
                Item& y = items[j];
                if (!Traits::BoxesOverlap(x.box, y.box, 0.0f) || !MayMeet(x, y)) return;
                auto pen = Traits::Penetrate(x.shape, y.shape);
                if (pen.depth <= 0.0f) return;
                float wx = 1.0f;
                float wy = 1.0f;
                if (x.dynamic && y.dynamic) {
                    float mx = std::max(x.body->mass, 1e-6f);
                    float my = std::max(y.body->mass, 1e-6f);
                    wx = my / (mx + my);
                    wy = mx / (mx + my);
                }
                if (x.dynamic) {
                    Traits::Translate(*x.body, pen.normal * (pen.depth * wx));
                    StopInto(*x.body, pen.normal);
                    Refresh(items, x.body);
                }
                if (y.dynamic) {
                    Traits::Translate(*y.body, pen.normal * (-pen.depth * wy));
                    StopInto(*y.body, -pen.normal);
                    Refresh(items, y.body);
                }
                moved = true;
            });
            if (!moved) break;
        }
    }

    std::map<Key, Contact> Detect(const std::vector<Item>& items) const {
        std::map<Key, Contact> found;
        // A contact needs a trigger or a dynamic body on one side.
        const auto meets = [](const Item& item) { return item.trigger || item.dynamic; };
        const auto any = [](const Item&) { return true; };
        ForEachLedPair(items, meets, any, [&](std::size_t i, std::size_t j) {
            const Item& x = items[i];
            const Item& y = items[j];
            bool trigger = x.trigger || y.trigger;
            if (!Traits::BoxesOverlap(x.box, y.box, trigger ? 0.0f : kContactOffset)) return;
            if (!MayMeet(x, y)) return;
            auto pen = Traits::Penetrate(x.shape, y.shape);
            if (trigger ? pen.depth <= 0.0f : pen.depth < -kContactOffset) return;
            bool xFirst = x.collider->GetInstanceID() < y.collider->GetInstanceID();
            Contact contact;
            contact.a = xFirst ? x.collider : y.collider;
            contact.b = xFirst ? y.collider : x.collider;
            contact.refA = contact.a;
            contact.refB = contact.b;
            contact.trigger = trigger;
            contact.normal = xFirst ? pen.normal : -pen.normal;
            contact.point = pen.point;
            found.emplace(KeyOf(x.collider, y.collider), std::move(contact));
        });
        return found;
    }

    void DeliverPair(const Contact& contact, ContactPhase phase) const {
        ContactDelivery<Traits>::Pair(contact.a, contact.b, contact.normal, contact.point, contact.trigger, phase);
    }

    std::vector<ColliderT*> colliders_;
    std::unordered_set<ColliderT*> registered_;
    std::vector<BodyT*> bodies_;
    std::unordered_map<const GameObject*, BodyT*> bodyByObject_;
    // Keys are only compared, never followed: a body may be gone by the next step.
    std::unordered_map<const BodyT*, float> thinnest_;
    std::map<Key, Contact> contacts_;
    std::set<Key> ignored_;
    std::array<std::uint32_t, LayerMask::kLayerCount> matrix_{};
    // Counts each change of colliders_ and bodies_.
    std::uint64_t membership_ = 0;
    mutable HierarchyKept<std::vector<BodyT*>> bodiesOfColliders_;
};

}  // namespace engine::physics
