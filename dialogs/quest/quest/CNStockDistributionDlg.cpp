/*
 * Shows a village's share offer and turns the amount the player types into a purchase request.
 * Create has to run before Open, which stores the offer's village, limit, price and flag and
 * writes into both edit boxes. Buy works from those stored values, checks the typed amount against
 * the limit and the player's money, and closes the dialog once the request is sent. An amount over
 * either limit brings a notice and leaves the dialog open for another try.
 */
#include "dialogs/quest/quest/CNStockDistributionDlg.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5300StockDistribution.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NStockDistributionDlg/DLG_NStockDistribution.ddf";
constexpr char kEntry[] = "dialog_stock_distribution";
constexpr size_t kExplainSize = 1024;

void Notice(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

}  // namespace

CNStockDistributionDlg::CNStockDistributionDlg() = default;
CNStockDistributionDlg::~CNStockDistributionDlg() = default;

void CNStockDistributionDlg::Create() {
    // Nothing below may run after a toggle, or a dialog on its way out would get a second set of
    // controls.
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNStockDistributionDlg>, 0, sideplace::kTop, 300, 200);
    sideplace::Place(this, sideplace::EntryWidth(factory, kEntry));
    m_pCaption = Bind<CStaticText>(this, factory, ID_CAPTION, "statictext_NONAME1", [](CStaticText& s) {
        s.Create(ID_CAPTION, "", nullptr, 0, false, 0, 10, 25, 280, 18, 280, 18);
    });
    const auto button = [&](SI16 id, const char* name, SI16 x) {
        return Bind<CButton>(this, factory, id, name, [id, x](CButton& b) {
            b.Create(id, "", nullptr, 0, false, 0, x, 170, 80, 20, 80, 20);
        });
    };
    m_pBuy = button(ID_BUY, "button_buy", 60);
    m_pReject = button(ID_REJECT, "button_reject", 160);
    const auto edit = [&](SI16 id, const char* name, SI16 y, SI16 height) {
        return Bind<CEditBox>(this, factory, id, name, [id, y, height](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 280, height, 280, height, true, true, 14, kExplainSize);
        });
    };
    m_pExplain = edit(ID_EXPLAIN, "editbox_explain", 45, 90);
    m_pAmount = edit(ID_AMOUNT, "editbox_num", 140, 20);
    m_pAmount->SetDigitsOnly(true);
}

void CNStockDistributionDlg::Open(SI32 village, SI32 maxAmount, SI64 price, UI8 offerFlag) {
    cltCommonLogic* client = ClientLogic();
    const cltVillageManager* villages = client ? MainManager<cltVillageManager>(client) : nullptr;
    const char* name = villages ? villages->GetName(village) : nullptr;
    // Leaving before any member is written keeps an earlier offer whole when the village has no
    // name.
    if (!name) return;
    m_siVillage = village;
    m_siMaxAmount = maxAmount;
    m_siPrice = price;
    m_bOfferFlag = offerFlag;
    char explain[kExplainSize] = {};
    if (!FormatDataText(explain, sizeof explain, GetTxtFromMgr(2465), {name, price, maxAmount})) explain[0] = '\0';
    m_pExplain->SetText(explain);
    // The field starts at the whole offer, so Buy without typing asks for all of it; a negative
    // limit leaves it empty.
    m_pAmount->SetText(maxAmount >= 0 ? std::to_string(maxAmount).c_str() : "");
    m_bShown = true;
    Show(true);
}

void CNStockDistributionDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_BUY) {
        if (event == EVENT_BUTTON_CLICKED) Buy();
    } else if (controlId == ID_REJECT || controlId == 0) {
        DeleteDialog();
    }
}

void CNStockDistributionDlg::Buy() {
    const SI64 amount = ReadWholeNumber(m_pAmount->GetText());
    // The village stays 0 until Open has stored an offer, so Buy before that sends nothing.
    if (m_siVillage < 1 || amount < 1) return;
    // Compared as 64 bits, before the cast below: narrowing first could wrap a huge number into
    // the allowed range.
    if (amount > m_siMaxAmount) {
        Notice(2462, 2463);
        return;
    }
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    const SI64 money = person ? person->clIP.siMoney : 0;
    SI64 total = 0;
    // A wrapped product could look affordable, so overflow counts as too expensive. At a price of
    // 500 and with 2000 in money, 4 shares total 2000 and pass, while 5 total 2500 and are
    // refused.
    if (__builtin_mul_overflow(m_siPrice, amount, &total) || total > money) {
        Notice(1260, 2464);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sRequest_StockDistribution body{};
    body.siVillage = m_siVillage;
    body.siAmount = static_cast<SI32>(amount);  // at most the largest amount, an SI32
    body.uiOfferFlag = m_bOfferFlag;
    DialogHost().SendRequest<GAMEMSG_REQUEST_BUYSTOCKSALE>(body);
    DeleteDialog();
}
