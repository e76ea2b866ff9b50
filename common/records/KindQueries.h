#pragma once
// Queries over the kinds that are no member of the kind set: the level estimate, the portrait files
// and the preference log's state. The set's own queries are declared with it (cltKindInfoSet.h).
#include "NLib/NDataTypes.h"

class cltKindInfo;

constexpr SI32 MAX_SUMMON_TEXT_LENGTH = 0x7FFF;  // the low 15 bits of the summon text's flags
constexpr UI32 SUMMON_TEXT_NO_ATTRIBUTES = 0x8000;

// Entries of the global image table for the portraits.
constexpr SI32 GIMG_PORTRAIT = 263;
constexpr SI32 GIMG_PORTRAIT02 = 264;

// trunc((√(48 × (dex − 7)) + √(14 × (vit − 6))) × 0.5) of the kind's basic ability, at least 1 (also
// when a root would be of a negative number); 0 for a null record.
SI32 GetKindLevelEstimate(const cltKindInfo* info);

// The portrait file and frame of a portrait number (1 on): 256 frames per file. False, with an empty
// path and frame 0, for a number below 1; a number beyond the third file gives an empty path.
bool GetPortraitIcon(SI32 number, char* path, SI32 size, SI32* frame);

// The preference log's first-call flag and remembered day start again, as at program start.
void ResetPreferenceLogState();
