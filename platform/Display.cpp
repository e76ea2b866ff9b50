/*
 * Keeps two process-wide atomic flags; the lost flag is set but never cleared here, so a true
 * answer is final.
 */
#include "platform/Display.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> g_displayLost{false};
std::atomic<bool> g_loopRuns{false};

}  // namespace

bool IsDisplayLost() { return g_displayLost.load(); }
void MarkDisplayLost() { g_displayLost.store(true); }

void SetDisplayLossQuitsLoop(bool loopRuns) { g_loopRuns.store(loopRuns); }
bool DisplayLossQuitsLoop() { return g_loopRuns.load(); }

}  // namespace platform
