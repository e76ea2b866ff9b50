#pragma once
// The dialog calls that handlers of more than one family make.
#include "NLib/NDataTypes.h"

class cltClient;

// The character status window's (92) horse page marked changed and redrawn, when the window exists.
void RefreshHorsePage(cltClient* client);
// The character status window's (92) summon page rebuilt on its next pass, when the window exists.
void RefreshSummonPage(cltClient* client);
// The weapon-skill dialog's (133) result with its six values.
void WeaponSkillResult(cltClient* client, const SI32 (&values)[6]);
// The notice box (192), built when missing, opens the kind.
void OpenNoticeBox(cltClient* client, SI32 kind);
