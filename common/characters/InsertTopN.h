#pragma once
// A ranking kept in two parallel arrays of n entries, highest score first.
#include "NLib/NDataTypes.h"

// Offers (id, score): a score below the threshold is refused (false). Otherwise the entry goes before
// the first entry whose score is lower (equal scores keep the older entry in front), the entries
// behind shift down and the last falls off; the threshold becomes the score in the last place and the
// answer is true. When no entry is lower nothing changes (false). Callers start with zeroed arrays and
// a threshold of 0.
bool InsertTopN(SI32* ids, SI32* scores, SI32& threshold, SI32 id, SI32 score, SI32 n);
