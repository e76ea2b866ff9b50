#pragma once
// The one-line files of the game folder read before anything else: GameMode.dat (program mode,
// screen mode, full-screen flag, a fourth number, run mode), FullScreen.txt, ServiceArea.txt and
// Version.dat. GameMode.dat and Version.dat are plain text or containers (told apart by their first
// three bytes) and are written as containers; FullScreen.txt and ServiceArea.txt are plain text.
// Reports go through ReportError, which shows nothing before the main object exists.
#include <cstddef>

#include "NLib/NDataTypes.h"

inline constexpr char kGameModeFile[] = "GameMode.dat";
inline constexpr char kFullScreenFile[] = "FullScreen.txt";
inline constexpr char kServiceAreaFile[] = "ServiceArea.txt";
inline constexpr char kVersionFile[] = "Version.dat";
inline constexpr char kServerIPFile[] = "ServerIP.dat";
constexpr size_t kServerIPWordMax = 127;

// Reads up to `max` decimal integers separated by blanks, in the manner of "%d %d ...": each may
// have a sign, a value beyond 32 bits saturates, and the scan stops at the first text that is not a
// number. Returns how many were read.
int ScanBlankSeparatedInts(const char* text, SI32* out, int max);

// Positions of GameMode.dat after the last number read keep their defaults: 2, 1, 0, 0, 4. False,
// with the outputs untouched, when the file cannot be read (" No <GameMode.dat> file" is reported).
bool ReadGameMode(SI32& programMode, SI32& screenMode, SI32& fullScreen, SI32& fourth, SI32& runMode);
// Refuses (false, nothing written) a program mode outside 1 to 3 or a screen mode outside 0 to 2.
// Writes "<mode> <screen> <1 when the choice is exactly 1, else 0> 0 <run mode>" as a container.
bool WriteGameMode(SI32 programMode, SI32 screenMode, SI32 fullScreenChoice, SI32 runMode);

// False, flag untouched, when FullScreen.txt cannot be opened; otherwise the number read, 0 when the
// line holds none.
bool ReadFullScreen(SI32& flag);
// False for a negative flag or when the file cannot be written; writes "1" for exactly 1, else "0",
// without a line end.
bool WriteFullScreen(SI32 flag);

// The edition's bit for its exact, case-sensitive word ("SERVICEAREA_KOREA" 1 ... "SERVICEAREA_EUROPE"
// 128); 0 for any other word.
UI32 ServiceAreaFromName(const char* word);
// Reads the first word of ServiceArea.txt. A missing file is reported and leaves the area untouched;
// an unknown word gives 0 and is reported ("vc38fj", "fd3:<word>"); both answer false. On success the
// client settings take the interface switch and its copy as on, and both full-screen copies from the
// current full-screen flag.
bool ReadServiceArea(UI32& area, SI32 fullScreenFlag);

// The installed version; 0 when Version.dat is missing or holds no number.
SI32 ReadVersion();
// False for a version below 1; otherwise writes "<version>" as a container.
bool WriteVersion(SI32 version);

// A developer server name by kind: 0 the test server, 1 "jpn1", 2 "jpn2"; any other kind gives the
// word for none and is reported. The text is cut to the buffer.
void GetTestServerName(SI32 kind, char* text, size_t size);

// The first word of ServerIP.dat (plain or a container), cut to kServerIPWordMax characters and to
// the buffer: the front server's or the patch server's address. False when the file cannot be read.
bool ReadServerIPWord(char* word, size_t size);
