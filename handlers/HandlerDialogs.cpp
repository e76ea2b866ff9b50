#include "handlers/HandlerDialogs.h"

#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"

void RefreshHorsePage(cltClient* client) {
    if (auto* status = client->GetDialogAs<CNCharStatusDlg>(DLG_CHARSTATUS)) status->RefreshHorsePage();
}

void RefreshSummonPage(cltClient* client) {
    if (auto* status = client->GetDialogAs<CNCharStatusDlg>(DLG_CHARSTATUS)) status->RefreshSummonPage();
}

void WeaponSkillResult(cltClient*, const SI32 (&)[6]) { NotBuilt("CNHongGilDongDlg::OnResult"); }

void OpenNoticeBox(cltClient* client, SI32 kind) {
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->Open(kind);
}
