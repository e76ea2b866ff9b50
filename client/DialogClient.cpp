// The client object as client/DialogClient.h hands it out, and the dialog table of a given client.
#include "client/DialogClient.h"

#include "client/cltClient.h"

// The conversion to the base class keeps null as null, so callers test this result like
// ClientObject() itself.
cltCommonLogic* ClientLogic() { return ClientObject(); }

cltClientCore* ClientCore() { return ClientObject(); }

CDialogBase* GetDialog(const cltClient* client, SI32 index) { return client ? client->GetDialog(index) : nullptr; }

// Without a client nothing is built, and GetDialog for that index goes on answering null.
void CreateInterface(cltClient* client, SI16 index, bool keep) {
    if (client) client->CreateInterface(index, keep);
}

void ReportDialogFaceMismatch(const cltClient* client, SI32 index, const std::type_info& face) {
    if (client) client->ReportDialogFaceMismatch(index, face);
}

// This and the two calls below use static members, so they work before a client exists.
UI32 ClientColorByMoney(SI64 amount) { return cltClient::GetColorByMoney(amount); }

bool FameLevelName(SI32 level, char* name, size_t size) { return cltClient::GetFameLevelName(level, name, size); }

SI32 ReadClientLanguage() { return cltClient::ReadLanguage(); }
