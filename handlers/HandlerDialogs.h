#pragma once
// The dialog calls that several handler families make alike.
#include "NLib/NDataTypes.h"

class cltClient;

// The notice box (192), built when missing, opens the kind.
void OpenNoticeBox(cltClient* client, SI32 kind);
