#pragma once
// The government family's rows of the dialog table.
#include "client/dialogtable/DialogTable.h"

void RegisterGovernmentDialogClasses(cltDialogClasses& classes);
