/*
 * Runs the small window that asks the server to reset a summon's stats. A press on the reset
 * button takes the choice from the summon page, so that page has to be open. While the event runs
 * the request goes out at once; otherwise the character must hold the reset item and confirm a box
 * first. The box carries the character's unique and the summon's id, and RetMsgBox sends the
 * request from those values.
 */
#include "dialogs/entry/charstatus/CNSummonResetDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "NLib/NTextMgr.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NChangeGreetingDlg/DLG_NCharStatus_NSummonReset.ddf";
constexpr const char* kDialogEntry = "dialog_summonreset";
constexpr SI32 kResetItem = 24030;
constexpr SI16 kResetBox = 28;

// Travels with the box, so the answer applies to the summon chosen at the press, even if the
// page's choice has changed since.
struct sResetBoxData {
    SI32 siCharUnique;
    SI32 siSummonID;
};

void SendReset(SI32 charUnique, SI32 summonId) {
    sMsgSummonId body{};
    body.siCharUnique = static_cast<SI16>(charUnique);
    body.siSummonID = summonId;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONABILITYINIT>(body);
}

}  // namespace

CNSummonResetDlg::CNSummonResetDlg() = default;

// Releases the controls in the reverse of their creation order, while the dialog they were
// constructed with still exists.
CNSummonResetDlg::~CNSummonResetDlg() {
    m_pReset.reset();
    m_pCaption.reset();
    m_pInfo.reset();
}

void CNSummonResetDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNSummonResetDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNSummonResetDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 240, 260);
    m_pInfo = std::make_unique<CEditBox>(this);
    m_pCaption = std::make_unique<CStaticText>(this);
    m_pReset = std::make_unique<CButton>(this);
    factory.CreateController(m_pInfo.get(), ID_INFO, "editbox_summoninfo", 0);
    factory.CreateController(m_pCaption.get(), ID_CAPTION, "statictext_NONAME1", 0);
    factory.CreateController(m_pReset.get(), ID_RESET, "button_summonreset", 0);
}

// Before Create has made the box this does nothing; a null text empties the box.
void CNSummonResetDlg::SetInfoText(const char* text) {
    if (m_pInfo) m_pInfo->SetText(text ? text : "");
}

void CNSummonResetDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control id 0 closes the window whatever the event is, while the reset button reacts to event
    // 0 alone.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_RESET && event == 0) RequestReset();
}

void CNSummonResetDlg::RequestReset() {
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = charstatus::OwnChar();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    if (!me || !chars || !chars->IsLiveCharId(me->GetId()) || !me->GetPersonInfo()) return;
    auto* window = dynamic_cast<CNCharStatusDlg*>(DialogHost().GetDialog(DLG_CHARSTATUS));
    CNCharStatusSummonDlg* page = window ? window->GetSummonPage() : nullptr;
    // The choice is kept by the page, so without a created page there is no summon to reset.
    if (!page || !page->m_bCreated) return;
    char text[12] = {};
    SI32 slot = -1;
    // The text is not used further; the slot is what leads to the summon's record.
    if (!page->GetSelectedSummon(text, sizeof text, &slot)) return;
    cltPersonInfo& person = *me->GetPersonInfo();
    const sSummon* r = person.clSummonInfo.GetSummon(slot);
    if (!r) return;
    // The kind, status and life are the server's to judge here.
    if (charstatus::EventRuns("char_ability_init")) {
        SendReset(me->GetCharUnique(), r->siSummonID);
    } else if (person.clCharItem.GetItemNum(kResetItem) <= 0) {
        // With an item count of 0 the press ends in this notice and nothing is sent.
        charstatus::Notice(605, 608);
    } else {
        // Must keep the layout RetMsgBox copies out: two SI32, 8 bytes. A shorter answer is
        // dropped there.
        const sResetBoxData data{me->GetCharUnique(), r->siSummonID};
        charstatus::Confirm(this, 605, GetTxtFromMgr(2840), 1, kResetBox, &data, sizeof data);
    }
}

void CNSummonResetDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // Both values must have come back.
    if (!ok || msgNumber != kResetBox || !data || dataLength < static_cast<SI16>(sizeof(sResetBoxData))) return;
    sResetBoxData box{};
    // The answer arrives as plain bytes, so it is copied into the struct rather than read through
    // a cast that would rely on its alignment.
    std::memcpy(&box, data, sizeof box);
    SendReset(static_cast<SI16>(box.siCharUnique), box.siSummonID);
}
