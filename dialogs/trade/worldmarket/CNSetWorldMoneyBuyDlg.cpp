/*
 * Shows an offer of world money, takes the amount the player types and sends a purchase request
 * for it. Create builds the hidden window and its controls; Open then stores the offered amount
 * and unit price, fills the texts and shows the window. Events reach OnEvent through the static
 * Callback, and the buy button leads to Buy. Buy measures the typed amount against the values Open
 * stored and against the player's money, so Open must have run before a purchase can pass.
 */
#include "dialogs/trade/worldmarket/CNSetWorldMoneyBuyDlg.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "dialogs/base/side/SidePlacement.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NSetWorldMoneyBuy/DLG_NSetWorldMoneyBuy.ddf";
constexpr const char* kDialogEntry = "dialog_worldmoney_distribution";
constexpr size_t kExplainSize = 1024;

// Null when the character manager or the player's own character does not exist yet, so callers
// must test the result.
cltPersonInfo* Person() {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* me = chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

void Notice(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

}  // namespace

CNSetWorldMoneyBuyDlg::CNSetWorldMoneyBuyDlg() = default;

CNSetWorldMoneyBuyDlg::~CNSetWorldMoneyBuyDlg() {
    m_pAmount.reset();
    m_pExplain.reset();
    m_pReject.reset();
    m_pBuy.reset();
    m_pLabel.reset();
}

void CNSetWorldMoneyBuyDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNSetWorldMoneyBuyDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNSetWorldMoneyBuyDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    const bool loaded = factory.LoadFile(kLayout);
    const SI32 width = sideplace::EntryWidth(factory, kDialogEntry);
    // If the layout fails to load, lacks the entry or cannot be built, a plain 300 by 200 window
    // takes its place. The controls below are created in both cases, so later code can rely on the
    // holders being filled.
    const bool built = loaded && factory.FindEntry(kDialogEntry) >= 0 &&
                       factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, false);
    if (!built)
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 300, 200,
                                  true, true, true, 1);
    // The control class is deduced from the holder's own type, so one helper serves labels,
    // buttons and edit boxes alike.
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(this);
        factory.CreateController(holder.get(), id, name, 0);
    };
    make(m_pLabel, ID_LABEL, "statictext_NONAME1");
    make(m_pBuy, ID_BUY, "button_buy");
    make(m_pReject, ID_REJECT, "button_reject");
    make(m_pExplain, ID_EXPLAIN, "editbox_explain");
    make(m_pAmount, ID_AMOUNT, "editbox_num");
    m_pAmount->SetDigitsOnly(true);
    // against the play area's right edge, as the other side dialogs: the large screen's edge would
    // leave it past the small screen's
    m_siX = static_cast<SI16>(sideplace::RightEdge() - width);
    m_siY = sideplace::kTop;
    Show(false);
}

// Does nothing before Create. The stored amount becomes the upper limit in Buy and the stored unit
// price is the one sent back to the server.
void CNSetWorldMoneyBuyDlg::Open(SI64 amount, SI64 unitPrice, SI32 value1, SI32 value2) {
    if (!m_bCreated) return;
    m_siAmount = amount;
    m_siUnitPrice = unitPrice;
    char explain[kExplainSize] = {};
    FormatDataText(explain, sizeof explain, GetTxtFromMgr(6150), {unitPrice, value1, value2});
    if (m_pExplain) m_pExplain->SetText(explain);
    char number[32] = {};
    // A negative amount leaves the buffer empty, so the box shows no number.
    if (amount >= 0) std::snprintf(number, sizeof number, "%" PRId64, static_cast<int64_t>(amount));
    if (m_pAmount) m_pAmount->SetText(number);
    m_bShown = true;
    Show(true);
}

void CNSetWorldMoneyBuyDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_BUY && event == 0) {
        Buy();
    } else if (controlId == ID_REJECT || controlId == 0) {
        DeleteDialog();
    }
}

void CNSetWorldMoneyBuyDlg::Buy() {
    const SI64 amount = ReadWholeNumber(m_pAmount ? m_pAmount->GetText() : nullptr);
    // Zero or less ends quietly and leaves the window open for another try.
    if (amount <= 0) return;
    if (amount > m_siAmount) {
        Notice(2462, 2463);
        return;
    }
    const cltPersonInfo* person = Person();
    // Without a person record the money counts as 0, so any positive total is refused below.
    const SI64 money = person ? person->clIP.siMoney : 0;
    SI64 total = 0;
    // The overflow test comes first because a wrapped total could look affordable. A price of
    // 3,000,000,000 times 4,000,000,000 gives 12 * 10^18, above the 64-bit limit of about 9.22 *
    // 10^18, and gets the same notice as too little money.
    if (__builtin_mul_overflow(m_siUnitPrice, amount, &total) || money < total) {
        Notice(1260, 2464);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sWorldMoneyBuyMsg body{};
    body.siAmount = amount;
    body.siPrice = m_siUnitPrice;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_WORLDMONEY_BUY>(body);
    client->SendMsg(msg);
    DeleteDialog();
}
