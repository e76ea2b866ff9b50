#include "NLib/NTrace.h"

#include <cstdlib>

bool TraceOn() {
    // read once: the environment does not change while a program runs
    static const bool on = std::getenv("VARDUN_TRACE") != nullptr;
    return on;
}
