#pragma once
// The social family: the main chat window (195), the emoticon picker (265), the party dialog (30),
// the party invitation dialog (31) and the friend dialogs (36, 266, 267, 268).
// The masters dialog (43), the pupil window (29) and the teacher window (28); the ballot (54), the
// vote count (328), the personal info (108) and the low-level list (247).
#include "client/dialogtable/DialogTable.h"

void RegisterSocialDialogClasses(cltDialogClasses& classes);
