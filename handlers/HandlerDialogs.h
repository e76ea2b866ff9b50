#pragma once
// The dialog calls that handlers of more than one family make.
#include "NLib/NDataTypes.h"
#include "client/cltClient.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"

class cltItem;

// The character status window's (92) horse page marked changed and redrawn, when the window exists.
void RefreshHorsePage(cltClient* client);
// The character status window's (92) summon page rebuilt on its next pass, when the window exists.
void RefreshSummonPage(cltClient* client);
// The main inventory window (197), when it exists, builds its cells and explanations again.
void RefreshInventory(cltClient* client);
// The weapon-skill master's (133) result with its six values, when the master is open.
void WeaponSkillResult(cltClient* client, const SI32 (&values)[6]);
// The rare-item notice (46), built when missing; null when the row holds another class.
class CNRareItemDlg;
CNRareItemDlg* OpenRareNotice(cltClient* client);
// The rare-item notice (46), built when missing: a notice with the item (null for none), the person's
// name, a title and a text; the horse type and the kind give the picture when there is no item, the
// style its help button.
void ShowRareNotice(cltClient* client, const cltItem* item, const char* name, const char* title, const char* text,
                    SI32 horseType, SI32 kind, SI32 style);
// The rare-item notice (46), built when missing: an item found or given, with its picture.
void ShowRareItem(cltClient* client, const cltItem& item, const char* name, const char* title, const char* text);
// The page of an information book (227, 231) at its tab, as the page's class; null when the book is
// not built or the tab holds another page.
template <class Page>
Page* BookPage(cltClient* client, SI16 book, SI16 tab) {
    const auto* parent = client->GetDialogAs<CNInfoParentDlg>(book);
    return parent ? dynamic_cast<Page*>(parent->GetPage(tab)) : nullptr;
}
// A letter window (97 or 160), built when missing, adds a letter with its title text (0 for none).
void AddLetter(cltClient* client, SI16 index, const char* text, SI32 titleText);
// The notice box (192), built when missing, opens the kind.
void OpenNoticeBox(cltClient* client, SI32 kind);
// The notice window (16) shows a title and a text; built when missing, or only when it exists for
// build false.
void ShowNotify(cltClient* client, const char* title, const char* text, bool build = true);
// One of the two print windows (150, 151), built when missing, with a title and a text.
void ShowPrint(cltClient* client, SI16 index, const char* title, const char* text);
// The elixir NPC's (381) own-item list shown again after an inventory change, when the NPC is open.
void RefreshElixirNPC(cltClient* client);
