#pragma once
// The make shop window (236), the shop search (110), the manufacture and beginner weapon NPC windows
// (269, 270) and the make-item trial (273) in the trade family's rows.
#include "client/dialogtable/DialogTable.h"

void RegisterMakeShopDialogClasses(cltDialogClasses& classes);
