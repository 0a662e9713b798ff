/*
 * Publishes the latest registry; destroying an older one leaves it published.
 */
#include "src/core/app.h"

App* App::reference = nullptr;

App::App() { reference = this; }

App::~App() {
    if (reference == this) reference = nullptr;
}
