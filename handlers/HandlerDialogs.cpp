#include "handlers/HandlerDialogs.h"

#include "client/cltClient.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"

void OpenNoticeBox(cltClient* client, SI32 kind) {
    if (auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->Open(kind);
}
