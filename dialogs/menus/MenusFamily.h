#pragma once
// The menus family: the inventory windows and the item count input.
#include "client/dialogtable/DialogTable.h"

void RegisterMenusDialogClasses(cltDialogClasses& classes);
