/*
 * Runs the market window: a frame that owns a sell page and a buy page and shows one of them at a
 * time. Create builds the frame, then both pages as its children, and asks the server for the
 * player's own order. Button clicks switch pages or close the window. Answers to the pages' yes/no
 * questions arrive at this frame, which passes them on by message number, and Refresh hands new
 * fee data and orders to the buy page.
 */
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"

#include <type_traits>

#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"
#include "dialogs/trade/worldmarket/CNTradeSellDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NTradeServerDlg/DLG_TradeBase.ddf";
constexpr const char* kDialogEntry = "dialog_tradebase";
constexpr const char* kPortraitFile = "Interface/Portrait/PortraitIcon1.SPR";
constexpr SI16 kPortraitFrame = 1;
constexpr SI16 kFrameAlpha = 15;
constexpr UI32 kFadeInMs = 150;

}  // namespace

CNTradeBaseDlg::CNTradeBaseDlg() = default;

CNTradeBaseDlg::~CNTradeBaseDlg() {
    // the pages and the controls leave the window before it goes
    m_pBuy.reset();
    m_pSell.reset();
    m_pOutline.reset();
    m_pCloseButton2.reset();
    m_pBuyButton.reset();
    m_pSellButton.reset();
    m_pExplain.reset();
    m_pPortrait.reset();
}

void CNTradeBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNTradeBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNTradeBaseDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    npcdialogs::BuildFrame(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 560, 600);
    auto make = [&factory, this](auto& holder, SI16 id, const char* name) {
        holder = std::make_unique<typename std::remove_reference_t<decltype(holder)>::element_type>(this);
        factory.CreateController(holder.get(), id, name, 0);
    };
    make(m_pPortrait, ID_PORTRAIT, "imagestatic_NONAME1");
    make(m_pExplain, ID_EXPLAIN, "editbox_NONAME1");
    make(m_pSellButton, ID_SELL_PAGE, "button_NONAME1");
    make(m_pBuyButton, ID_BUY_PAGE, "button_NONAME2");
    make(m_pCloseButton2, ID_CLOSE, "button_NONAME3");
    make(m_pOutline, ID_OUTLINE, "outline_NONAME1");
    SetControlFileName(m_pPortrait.get(), kPortraitFile);
    m_pPortrait->m_siImageFrame = kPortraitFrame;
    m_pExplain->SetText(GetTxtFromMgr(6186));

    // The pages need the finished frame as their parent. The buy page ends its Create hidden, so
    // ShowPage has to follow once both exist.
    m_pSell = std::make_unique<CNTradeSellDlg>();
    m_pSell->Create(this);
    m_pBuy = std::make_unique<CNTradeBuyDlg>();
    m_pBuy->Create(this);
    ShowPage(true);

    m_bActionTimer = true;
    SetTitle(GetTxtFromMgr(6187), kDialogTitleColor, 13, 0, 0);
    // The market record is emptied before the request goes out, so nothing from an earlier opening
    // stands in it while the answer is awaited.
    if (cltPersonInfo* person = npcdialogs::Person()) person->clWorldMarket = cltWorldMarketInfo{};
    const sTradeServerValueMsg ask{0};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TRADESERVER_MYORDER>(ask);
    m_siDrawMode = 1;
    m_siAlphaLevel = kFrameAlpha;
    m_uiFadeInTime = kFadeInMs;
}

// The buy page's timer runs only while that page is visible. A cool-down that runs out on the
// hidden page is therefore lifted at its first Action after the page is shown again.
void CNTradeBaseDlg::ShowPage(bool sell) {
    if (m_pSell) m_pSell->Show(sell);
    if (m_pBuy) {
        m_pBuy->Show(!sell);
        m_pBuy->m_bActionTimer = !sell;
    }
}

void CNTradeBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Control id 0 has closed the window above whatever the event was; from here on nothing but
    // button clicks counts.
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_SELL_PAGE: ShowPage(true); break;
        case ID_BUY_PAGE: ShowPage(false); break;
        case ID_CLOSE: DeleteDialog(); break;
        default: break;
    }
}

void CNTradeBaseDlg::Action() {
    // the toolkit runs each page's Action after this one; the pages act only while shown
}

// The message number alone tells which page asked, so the numbers must stay distinct across both
// pages.
void CNTradeBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == MSG_SELL || msgNumber == MSG_CANCEL) {
        if (m_pSell) m_pSell->RetMsgBox(ok, msgNumber, data, dataLength);
    } else if (msgNumber == MSG_BUY) {
        if (m_pBuy) m_pBuy->RetMsgBox(ok, msgNumber, data, dataLength);
    }
}

void CNTradeBaseDlg::Refresh(const sTradeBuyFeeData* fee) {
    if (!m_pBuy) return;
    // The fee data has to be set before the list is rebuilt, because RefreshList works out a
    // column and two price boxes from it. With null the earlier fee data stays in use.
    if (fee) m_pBuy->SetFeeData(*fee);
    m_pBuy->RefreshList();
}
