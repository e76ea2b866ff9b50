#pragma once
// The dialog calls that handlers of more than one family make.
#include "NLib/NDataTypes.h"

class cltClient;
class cltItem;

// The character status window's (92) horse page marked changed and redrawn, when the window exists.
void RefreshHorsePage(cltClient* client);
// The character status window's (92) summon page rebuilt on its next pass, when the window exists.
void RefreshSummonPage(cltClient* client);
// The weapon-skill master's (133) result with its six values, when the master is open.
void WeaponSkillResult(cltClient* client, const SI32 (&values)[6]);
// The rare-item notice (46), built when missing: a notice with the item (null for none), the person's
// name, a title and a text; the horse type and the kind give the picture when there is no item, the
// style its help button.
void ShowRareNotice(cltClient* client, const cltItem* item, const char* name, const char* title, const char* text,
                    SI32 horseType, SI32 kind, SI32 style);
// The rare-item notice (46), built when missing: an item found or given, with its picture.
void ShowRareItem(cltClient* client, const cltItem& item, const char* name, const char* title, const char* text);
// The notice box (192), built when missing, opens the kind.
void OpenNoticeBox(cltClient* client, SI32 kind);
