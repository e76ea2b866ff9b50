#pragma once
// The quest family: the NPC quest dialog, the old quest dialog and the quest viewer.
#include "client/dialogtable/DialogTable.h"

void RegisterQuestDialogClasses(cltDialogClasses& classes);
