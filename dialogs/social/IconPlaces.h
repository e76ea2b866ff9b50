#pragma once
// The four icon places at the right edge of the screen (1..4; 0 none) that the party dialog, the
// letter dialog, the help button and the whisper windows (one shared place) minimise into.
#include "NLib/NDataTypes.h"

class cltCommonLogic;

enum class eIconHolder { Party, Letter, HelpButton, Whisper };

// The place the holder takes now; 0 when it takes none or is not built.
SI16 IconPlaceOf(cltCommonLogic* client, eIconHolder holder);
// The first place no other holder takes (the help button counts only under its country switch);
// 0 when all four are taken.
SI16 FirstFreeIconPlace(cltCommonLogic* client, eIconHolder self);
