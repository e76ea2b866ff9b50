/*
 * Gives message handlers one-line calls into dialogs, so that they need neither the dialog classes
 * nor a null check of their own. Each call looks up a window by its index as a given class and
 * does nothing when it gets none. Calls that refresh a window's content use GetDialogAs and leave
 * a missing window alone, while calls that bring something new to the player mostly use
 * OpenDialogAs, which builds the window first.
 */
#include "handlers/HandlerDialogs.h"

#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "common/records/cltItem.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "dialogs/menus/notices/CNErrorPrintDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "dialogs/quest/skill/CNHongGilDongDlg.h"

void RefreshHorsePage(cltClient* client) {
    if (auto* status = client->GetDialogAs<CNCharStatusDlg>(DLG_CHARSTATUS)) status->RefreshHorsePage();
}

void RefreshSummonPage(cltClient* client) {
    if (auto* status = client->GetDialogAs<CNCharStatusDlg>(DLG_CHARSTATUS)) status->RefreshSummonPage();
}

void RefreshInventory(cltClient* client) {
    if (auto* inventory = client->GetDialogAs<CNNewInventoryDlg>(DLG_NEWINVENTORY0)) inventory->Refresh();
}

void WeaponSkillResult(cltClient* client, const SI32 (&values)[6]) {
    if (auto* master = client->GetDialogAs<CNHongGilDongDlg>(DLG_HONGGILDONG)) master->OnResult(values);
}

CNRareItemDlg* OpenRareNotice(cltClient* client) { return client->OpenDialogAs<CNRareItemDlg>(CNRareItemDlg::kIndex); }

void ShowRareNotice(cltClient* client, const cltItem* item, const char* name, const char* title, const char* text,
                    SI32 horseType, SI32 kind, SI32 style) {
    // The notice takes the address of the item's unique, so a null item is tested first and passed
    // on as null; forming a member's address through a null pointer would be undefined.
    if (auto* notice = OpenRareNotice(client))
        notice->ShowNotice(item ? &item->siUnique : nullptr, name, title, text, horseType, kind, style);
}

void ShowRareItem(cltClient* client, const cltItem& item, const char* name, const char* title, const char* text) {
    if (auto* notice = OpenRareNotice(client))
        notice->ShowItem(&item.siUnique, name, title, text);
}

void AddLetter(cltClient* client, SI16 index, const char* text, SI32 titleText) {
    if (auto* letters = client->OpenDialogAs<CNLetterDlg>(index)) letters->AddLetter(text, titleText);
}

void OpenNoticeBox(cltClient* client, SI32 kind) {
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->Open(kind);
}

void ShowNotify(cltClient* client, const char* title, const char* text, bool build) {
    // Both branches give the same pointer type, so the single null check below serves a failed
    // build as well as a window that was not there with build false.
    auto* notify = build ? client->OpenDialogAs<CNNotifyMsgDlg>(DLG_NOTIFYMSG)
                         : client->GetDialogAs<CNNotifyMsgDlg>(DLG_NOTIFYMSG);
    if (notify) notify->ShowText(title, text);
}

void ShowPrint(cltClient* client, SI16 index, const char* title, const char* text) {
    if (auto* window = client->OpenDialogAs<CErrorPrintWindow>(index)) {
        window->SetTitleText(title);
        window->SetText(text);
    }
}

void RefreshElixirNPC(cltClient* client) {
    if (auto* npc = client->GetDialogAs<CNElixirNPCDlg>(CNElixirNPCDlg::kIndex)) npc->RefreshInventory();
}
