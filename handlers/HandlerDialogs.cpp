#include "handlers/HandlerDialogs.h"

#include "client/cltClient.h"
#include "common/records/cltItem.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"

void ShowRareNotice(cltClient* client, const cltItem* item, const char* name, const char* title, const char* text,
                    SI32 horseType, SI32 kind, SI32 style) {
    if (auto* notice = client->OpenDialogAs<CNRareItemDlg>(CNRareItemDlg::kIndex))
        notice->ShowNotice(item ? &item->siUnique : nullptr, name, title, text, horseType, kind, style);
}

void ShowRareItem(cltClient* client, const cltItem& item, const char* name, const char* title, const char* text) {
    if (auto* notice = client->OpenDialogAs<CNRareItemDlg>(CNRareItemDlg::kIndex))
        notice->ShowItem(&item.siUnique, name, title, text);
}
