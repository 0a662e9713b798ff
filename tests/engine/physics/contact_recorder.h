/*
 * Turns physics callbacks into plain strings that a test can compare. The 2D and 3D handlers alike
 * pass a label and the other side's name to Note, which fills the list that Take hands out and
 * empties. Both dimensions produce the same text, so an entry does not tell which one it came
 * from.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision_handler.h"
#include "engine/physics/collision_handler2d.h"
#include "engine/physics/trigger_handler.h"
#include "engine/physics/trigger_handler2d.h"

namespace engine::physics::test {

// Notes every contact report its object receives as "<Kind><Phase>:<other object>",
// and whether it came inside a fixed step.
class ContactRecorder : public Component,
                        public TriggerHandler2D,
                        public CollisionHandler2D,
                        public TriggerHandler,
                        public CollisionHandler {
public:
    std::vector<std::string> events;
    // When set, every event is also noted here (it outlives the recorder).
    std::vector<std::string>* journal = nullptr;
    // Runs over the recorder's whole life; Take does not reset it.
    int outsideFixedStep = 0;

    // The events so far, and forget them.
    std::vector<std::string> Take() {
        // Swapping with an empty local moves the list out whole and leaves events empty, so the
        // next Take returns just what came later.
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other->name()); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.gameObject->name); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.gameObject->name); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.gameObject->name); }
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other->name()); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other->name()); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other->name()); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.gameObject->name); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject->name); }

private:
    // The fixed step flag is read while the report is being delivered, so reports given straight
    // from a call such as SetActive outside a step are counted. The journal is a plain pointer and
    // must stay valid as long as reports can arrive.
    void Note(const std::string& what, const std::string& other) {
        events.push_back(what + ":" + other);
        if (journal) journal->push_back(what + ":" + other);
        if (!Time::inFixedTimeStep()) ++outsideFixedStep;
    }
};

}  // namespace engine::physics::test
