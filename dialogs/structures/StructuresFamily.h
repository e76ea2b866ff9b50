#pragma once
// The village structure family's rows of the dialog table.
#include "client/dialogtable/DialogTable.h"

void RegisterStructureDialogClasses(cltDialogClasses& classes);
