#pragma once
// The mall family: the new item mall window, its buy, present and result windows, the storage and
// its button, the give-status dialog and the period list.
#include "client/dialogtable/DialogTable.h"

void RegisterMallDialogClasses(cltDialogClasses& classes);
