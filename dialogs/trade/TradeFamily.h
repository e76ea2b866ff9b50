#pragma once
// The trade family: NPC trade and merchants, private trade, the making window.
#include "client/dialogtable/DialogTable.h"

void RegisterTradeDialogClasses(cltDialogClasses& classes);
