#pragma once
// The mall family: the new item mall window.
#include "client/dialogtable/DialogTable.h"

void RegisterMallDialogClasses(cltDialogClasses& classes);
