#include "dialogs/standins/EntryDialogStandIns.h"

#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "interface/CDialogController.h"

namespace {
constexpr SI16 kNotifyDialog = 16;
}  // namespace

std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client) {
    return std::make_unique<cltEntryDialogStandIns>(client);
}

void cltEntryDialogStandIns::ShowNotifyText(const char* title, const char* text) {
    m_strNotifyTitle = title ? title : "";
    m_strNotifyText = text ? text : "";
    if (auto* notify = m_client.OpenDialogFace<cltNotifyMsgFace>(kNotifyDialog)) notify->ShowText(title, text);
}
