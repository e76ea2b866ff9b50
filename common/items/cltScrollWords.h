#pragma once
// The words of the scroll file; exact, case-sensitive comparisons, 0 for any other word.
#include "NLib/NDataTypes.h"

// SCROLL_FUNCTION_ words -> the option kind a scroll applies (1..28; 20 is not produced).
SI32 GetScrollFunctionCode(const char* word);
// Target-class words -> bits of the item types' equipment word, or a mode of the scroll check
// (1 repair, 32,768 and 65,536 the two upgrade-skill modes).
SI32 GetScrollTargetMask(const char* word);
