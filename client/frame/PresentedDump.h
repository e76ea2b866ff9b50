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

// The picture a developer asks for with SIGUSR1 while VARDUN_STEP_PICTURES names a folder: the
// presented area of the last frame, written there as step-1.png, step-2.png and on, one a request.
inline constexpr char kStepPicturesVariable[] = "VARDUN_STEP_PICTURES";
void WriteStepPicture(const cltClient& client, const CSurface16& backBuffer);

// The developer trace's account of the screen (VARDUN_TRACE): whenever the shown dialogs change, one
// line a shown top-level dialog, "[trace] dialog INDEX CLASS standin=0|1 outside=N first=ID
// at=X,Y,W,H", N counting its shown controls that do not lie whole inside the window, ID the first
// of them (or -1), each followed by its title, "[trace] title INDEX TITLE", then, for its shown
// controls and those of its shown pages (child dialogs), the cells of the item views, "[trace] cell
// INDEX ID slot S count N at X Y name NAME" (X Y the window point of the cell's middle, -1 -1 while it
// is scrolled away), and the words the other controls show, "[trace] text INDEX ID at X Y W H WORDS"
// (X Y the window point of the control's top left, W H its size; line ends as blanks, a list box's
// rows apart by '|' and its columns by tabs, a password box's never); then "[trace] dialogs end". The
// cells' and the words' changes count as changes.
void TraceShownDialogs(const cltClient& client);
