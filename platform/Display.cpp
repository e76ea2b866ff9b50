#include "platform/Display.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_displayLost{false};

}  // namespace

bool IsDisplayLost() { return g_displayLost.load(); }
void MarkDisplayLost() { g_displayLost.store(true); }

}  // namespace platform
