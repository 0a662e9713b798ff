/*
 * Switches two lists of scene objects on waking, skipping dead references; an object in both lists
 * ends inactive.
 */
#include "src/ui/object_enabler.h"

void ObjectEnabler::Awake() {
    for (auto& go : objectsToEnable) {
        if (go) go->SetActive(true);
    }
    for (auto& go : objectsToDisable) {
        if (go) go->SetActive(false);
    }
}
