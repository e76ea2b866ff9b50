#pragma once
// A check for the real program: when the variable VARDUN_DUMP_PRESENTED names a file, the first
// frame presented in the character select (game state 8) is written there once, as a binary PPM of
// the presented area (8 bits a channel, expanded from the back buffer's 5-6-5 pixels).
#include <vector>

#include "NLib/NDataTypes.h"

class cltClient;
class CSurface16;

inline constexpr char kPresentedDumpVariable[] = "VARDUN_DUMP_PRESENTED";
// A check for the real program: when the variable VARDUN_FRAME_LOG names a file, each showing of the
// main window and every present after the first showing are written there, a line each:
// "shown MS PASS STATE" or "present MS PASS STATE" (the platform clock's milliseconds, the main
// loop's pass and the game state).
inline constexpr char kFrameLogVariable[] = "VARDUN_FRAME_LOG";

// The main window was just shown.
void LogWindowShown(const cltClient& client);
// A frame was just presented in the main window.
void LogFramePresented(const cltClient& client);

void DumpPresentedOnce(const cltClient& client, const CSurface16& backBuffer, SI32 width, SI32 height);
// The PPM bytes of width x height pixels from (x, y) of the surface; empty when the area does not lie
// on it.
std::vector<UI8> MakePresentedPpm(const CSurface16& surface, SI32 x, SI32 y, SI32 width, SI32 height);
