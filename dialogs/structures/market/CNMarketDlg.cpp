/*
 * Builds the market's structure window and routes its events between the tab pages and the
 * separate buy window. Create adds the pages; afterwards they are reached through GetSellPage and
 * GetBuyPage, which give null when the page is absent or of another type. The market manager from
 * ClientMarket holds the state shared with the pages and the buy window, above all the selected
 * item, which Action reads when it asks for the orders again. Answers to the sell page's questions
 * arrive here first and are handed on.
 */
#include "dialogs/structures/market/CNMarketDlg.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg1400Market.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMarketManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/market/CNMarketPages.h"
#include "dialogs/structures/market/CNMarketUserBuySubDlg.h"
#include "interface/CButton.h"

namespace {
constexpr SI32 kExplainText = 1667;
constexpr SI32 kPremiumText = 10167;
constexpr SI32 kPlainText = 10168;
constexpr SI32 kBuyTab = 1;
}  // namespace

cltMarketManager* ClientMarket() { return MainManager<cltMarketManager>(); }

CNMarketChiefDlg::CNMarketChiefDlg() : CNBankChiefDlg(GAMEMSG_REQUEST_SETMARKETFEE) {}

void CNMarketDlg::Create() {
    if (!CNStrBaseDlg::Create(kIndex, ClientMarket(), kPortraitFrame)) return;
    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    // A tab style applies to the tabs added after it, so each SetTabStyle call has to stay ahead
    // of the tabs it is meant for.
    SetTabStyle(1, 1);
    AddUserTab(0, text(3389), kTabWidth, new CNMarketUserSellDlg(), CNMarketUserSellDlg::kLayoutFile,
               CNMarketUserSellDlg::kDialogName);
    AddUserTab(1, text(2207), kTabWidth, new CNMarketUserBuyDlg(), CNMarketUserBuyDlg::kLayoutFile,
               CNMarketUserBuyDlg::kDialogName);
    AddUserTab(2, text(3455), kTabWidth, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    SetTabStyle(2, 1);
    AddChiefTab(0, text(3442), kTabWidth, new CNMarketChiefDlg(), CNMarketChiefDlg::kLayoutFile,
                CNMarketChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), kTabWidth, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), kTabWidth, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    // the resign tab alone on a second row
    SetTabStyle(2, 2);
    AddChiefTab(3, text(3445), kTabWidth, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNMarketDlg::ShowDefaultExplain() {
    const cltPersonInfo* person = strpages::OwnPerson();
    const bool premium = person && person->uiMarketPremium;
    std::string text = GetTxtFromMgr(kExplainText);
    text += GetTxtFromMgr(premium ? kPremiumText : kPlainText);
    // The cut comes after the two texts are joined, so a long first text shortens the second one;
    // at most 255 bytes are passed on.
    if (text.size() > 255) text.resize(255);
    SetExplainText(text.c_str());
}

CNMarketUserSellDlg* CNMarketDlg::GetSellPage() const { return dynamic_cast<CNMarketUserSellDlg*>(GetPage(0, 0)); }

CNMarketUserBuyDlg* CNMarketDlg::GetBuyPage() const { return dynamic_cast<CNMarketUserBuyDlg*>(GetPage(kBuyTab, 0)); }

void CNMarketDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != CNMarketUserSellDlg::MSG_FEE && msgNumber != CNMarketUserSellDlg::MSG_BANK) return;
    if (CNMarketUserSellDlg* sell = GetSellPage()) sell->RetMsgBox(ok, msgNumber, data, dataLength);
}

CNMarketUserBuySubDlg* CNMarketDlg::OpenBuyWindow() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return nullptr;
    auto* buy = DialogHost().OpenDialogAs<CNMarketUserBuySubDlg>(CNMarketUserBuySubDlg::kIndex);
    const auto* market = DialogHost().GetDialogAs<CNMarketDlg>(kIndex);
    if (!buy || !market) return buy;
    // With the market at x 100 and 400 wide, right is 500 and the buy window starts there. At x
    // 420 right is 820, which is not below 800, so the buy window starts at 420 less its own
    // width.
    const SI32 right = market->m_siX + market->m_siWidth;
    buy->m_siX = ToSI16(right < kScreenRight ? right : market->m_siX - buy->m_siWidth);
    buy->m_siY = market->m_siY;
    return buy;
}

void CNMarketDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) {
    if (event == EVENT_BUTTON_CLICKED && (controlId == 0 || controlId == ID_CLOSE)) {
        if (ClientLogic())
            if (CDialogBase* buy = DialogHost().GetDialog(CNMarketUserBuySubDlg::kIndex)) buy->DeleteDialog();
        DeleteDialog();
        return;
    }
    // Returning here keeps the click from CNStrBaseDlg, so the base class does not treat it as an
    // ordinary change of tab.
    if (GetChiefRowShown() == 0 && controlId == ID_USER_TAB + kBuyTab && event == EVENT_BUTTON_CLICKED) {
        OpenBuyWindow();
        return;
    }
    CNStrBaseDlg::NotifyEvent(event, controlId, control);
}

void CNMarketDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    const cltMarketManager* market = ClientMarket();
    // The && order matters: the mark is taken only when a client and a market manager are there to
    // act on it. With no item selected the number is below 1 and RequestOrderList sends nothing.
    if (client && market && DialogHost().TakeDialogDirty(kIndex))
        if (CNMarketUserBuyDlg* buy = GetBuyPage()) buy->RequestOrderList(market->siSelectedItem);
    CNStrBaseDlg::Action();
}
