#pragma once
// The quest family: the NPC quest dialog, the old quest dialog, the quest viewer and the skill windows.
#include "client/dialogtable/DialogTable.h"

void RegisterQuestDialogClasses(cltDialogClasses& classes);
