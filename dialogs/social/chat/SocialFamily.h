#pragma once
// The social family: the main chat window (195), the emoticon picker (265), the party dialog (30) and
// the party invitation dialog (31).
#include "client/dialogtable/DialogTable.h"

void RegisterSocialDialogClasses(cltDialogClasses& classes);
