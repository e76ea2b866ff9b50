#pragma once
// The social family: the main chat window (195) and the emoticon picker (265).
#include "client/dialogtable/DialogTable.h"

void RegisterSocialDialogClasses(cltDialogClasses& classes);
