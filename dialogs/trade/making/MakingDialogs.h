#pragma once
// The making window (203) and the enchant-other window (206) in the trade family's rows.
#include "client/dialogtable/DialogTable.h"

void RegisterMakingDialogClasses(cltDialogClasses& classes);
