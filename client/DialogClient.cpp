// The dialogs' calls of client/DialogClient.h, each through the client object when there is one.
#include "client/DialogClient.h"

#include "client/cltClient.h"

cltCommonLogic* ClientLogic() { return ClientObject(); }

CDialogBase* GetDialog(SI32 index) {
    const cltClient* client = ClientObject();
    return client ? client->GetDialog(index) : nullptr;
}

void CreateInterface(SI16 index, bool keep) {
    if (cltClient* client = ClientObject()) client->CreateInterface(index, keep);
}

void DestroyInterface(CDialogController* dialog) {
    if (cltClient* client = ClientObject()) client->DestroyInterface(dialog);
}

void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length) {
    if (cltClient* client = ClientObject()) client->PushMsgBox(box, data, length);
}

void ReportDialogFaceMismatch(SI32 index, const std::type_info& face) {
    if (const cltClient* client = ClientObject()) client->ReportDialogFaceMismatch(index, face);
}
