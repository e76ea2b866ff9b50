/*
 * Offers one button for each row of a fixed ticket table and acts on the row whose control id was
 * clicked. Create builds the buttons, OnEvent finds the row, and Choose counts the row's item on
 * the player's character. The count decides between a notice and a message box that carries the
 * row's message number, with this dialog handed over as its receiver.
 */
#include "dialogs/entry/notices/CNSelectTicketDlg.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NSelectTicket.ddf";
constexpr const char* kDialogEntry = "dialog_SELECT_NOLIMITWARP";
constexpr SI32 kTitleText = 3189;
constexpr SI32 kMissingText = 3188;
constexpr SI32 kConfirmText = 3190;

}  // namespace

// The row order is also the button order, so GetButton(1) is the control with id 1162, which
// stands for item 14180 and message number 1.
const CNSelectTicketDlg::sTicket CNSelectTicketDlg::kTicketTable[kTickets] = {
    {"button_TICKET_900", 1161, 14190, 0}, {"button_TICKET_420", 1162, 14180, 1}, {"button_TICKET_210", 1163, 14170, 2},
    {"button_TICKET_30", 1164, 14165, 3},  {"button_TICKET_90", 1165, 14168, 4},
};

CNSelectTicketDlg::CNSelectTicketDlg() = default;

CNSelectTicketDlg::~CNSelectTicketDlg() {
    for (auto& button : m_pButtons) button.reset();
}

void CNSelectTicketDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNSelectTicketDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNSelectTicketDlg::Create() {
    // The early return after DeleteDialog keeps a closing request from building the dialog again.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 240, 220);
    for (SI32 i = 0; i < kTickets; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        factory.CreateController(m_pButtons[i].get(), kTicketTable[i].id, kTicketTable[i].name, 0);
        m_pButtons[i]->SetBorder(true);
    }
}

void CNSelectTicketDlg::RetMsgBox(bool, SI16, UI8*, SI16) {}

void CNSelectTicketDlg::Choose(const sTicket& ticket) const {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    cltItemManager* items = MainManager<cltItemManager>(client);
    const char* itemName = items ? items->GetName(ticket.itemUnique) : nullptr;
    if (!itemName) itemName = "";
    const cltPersonInfo* person = entrynotices::OwnPerson(client);
    // Without a character the count is 0, so that case ends in the notice as well.
    const SI32 carried = person ? person->clCharItem.GetItemNum(ticket.itemUnique) : 0;
    if (carried <= 0) {
        char text[512];
        // The template takes the item name twice; a failed format leaves an empty text instead of
        // an unset buffer.
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kMissingText), {itemName, itemName})) text[0] = '\0';
        if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
            notify->ShowText(GetTxtFromMgr(kTitleText), text);
        return;
    }
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kConfirmText), {itemName})) text[0] = '\0';
    sMsgBox box{};
    box.Set(const_cast<CNSelectTicketDlg*>(this), GetTxtFromMgr(kTitleText), text, 1, ticket.msgNumber);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNSelectTicketDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Ids in the table are distinct, so at most one row matches; other controls do nothing.
    for (const sTicket& ticket : kTicketTable)
        if (ticket.id == controlId) Choose(ticket);
}
