#pragma once
// Stand-ins for the dialogs that the mouse picking and the clicks on the world open or talk to, until
// their own classes exist: each implements its face with the neutral answer and does the least its
// callers rely on. Every other index the clicks open is a plain stand-in.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/standins/DialogStandIns.h"
#include "interface/CDialogController.h"

// Registers the stand-ins, and a plain stand-in for every other index the world input opens.
void RegisterWorldDialogClasses(cltStandInClasses& classes);
