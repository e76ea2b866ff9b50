/*
 * Runs a points shop window whose two pages share one frame, with one page visible at a time.
 * Building the window asks the server for the points and for page 1 of the list; the answers come
 * back through SetPoints and SetList. The window keeps the points, and the merchant page reads
 * them when a row is picked to decide whether the buy button works. A purchase goes from Select to
 * AskBuy and its yes/no question, then through the window's RetMsgBox to the merchant page's,
 * which sends the request. The pages need the window's pointer, so they are created after its
 * frame.
 */
#include "dialogs/trade/merchants/CNRPBaseDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/QuestGoing.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/TextCanvas.h"

using namespace npcdialogs;

namespace {

constexpr const char* kBaseLayout = "NInterface/Data/NRPMerchant/DLG_RPBase.ddf";
constexpr const char* kListLayout = "NInterface/Data/NRPMerchant/DLG_RPList.ddf";
constexpr const char* kMerchantLayout = "NInterface/Data/NRPMerchant/DLG_RPMerchant.ddf";
constexpr UI32 kCentred = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE;
// Tags the purchase question: AskBuy hands it to the message box, and both RetMsgBox methods
// compare the answer's number with it.
constexpr SI16 kBuyQuestion = 0;
// Offset of the item picture from the merchant page's corner. DrawAfter adds the window's and the
// page's positions: with the window at x 100 and the page at 10, the picture is drawn at 373.
constexpr SI16 kItemX = 263;
constexpr SI16 kItemY = 170;

// Null without a client or a table. The index is passed on as it comes, so callers keep it within
// 0 to kRPGoods - 1.
const cltRecommandProduct* Goods(SI32 index) {
    cltCommonLogic* client = ClientLogic();
    const cltRecommandProductInfo* table = client ? MainManager<cltRecommandProductInfo>(client) : nullptr;
    return table ? table->GetProduct(index) : nullptr;
}

// The goods' item: the item information's default item with the table's count, held to 0..10,000.
bool GoodsItem(const cltRecommandProduct& goods, cltItem* out) {
    cltItemManager* items = MainManager<cltItemManager>();
    // siValue[0] is the item's unique number. When no information exists for it, out is left
    // untouched and false is returned.
    const cltItemInfo* info = items ? items->GetItemInfo(goods.siValue[0]) : nullptr;
    if (!info) return false;
    *out = info->clItem;
    // The clamp has to come before the narrowing cast: a count of 40,000 does not fit SI16 and
    // would turn negative, whereas clamped it becomes 10,000. A count of -5 becomes 0.
    out->siItemNum = static_cast<SI16>(std::clamp(goods.siValue[1], 0, CNRPMerchantDlg::kMaxCount));
    return true;
}

}  // namespace

// ---- The list page ----

CNRPListDlg::CNRPListDlg() = default;
CNRPListDlg::~CNRPListDlg() = default;

void CNRPListDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The callback receives a base pointer; a dialog of another class gives null here and its
    // event is dropped.
    if (auto* self = dynamic_cast<CNRPListDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNRPListDlg::Create(CNRPBaseDlg* window) {
    // A second call does nothing. A call without a window leaves the flag unset, so a later call
    // with one can still build the page.
    if (m_bCreated || !window) return;
    m_bCreated = true;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, kListLayout, "dialog_RPList", kDialogId, window, &Callback, 320, 220);
    m_pList = std::make_unique<CListBox>(this);
    m_pPrevious = std::make_unique<CButton>(this);
    m_pNext = std::make_unique<CButton>(this);
    m_pPage = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pList.get(), ID_LIST, "listbox_NONAME1", 0);
    factory.CreateController(m_pPrevious.get(), ID_PREVIOUS, "button_pre", 0);
    factory.CreateController(m_pNext.get(), ID_NEXT, "button_next", 0);
    factory.CreateController(m_pPage.get(), ID_PAGE, "statictext_noname3", 0);
    m_pList->SetColumn(0, 225, GetTxtFromMgr(3413));
    m_pList->SetColumn(1, 75, GetTxtFromMgr(4008));
    m_pList->SetHeightByRows(kRows, true);
    m_pList->Refresh();
    // Set before AskPage, which sends m_siPage as the page wanted. The rows stay empty until the
    // answer reaches SetList.
    m_siPage = 1;
    m_pPage->SetText("1", kCentred);
    AskPage();
    if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_RPPOINT>();
}

void CNRPListDlg::AskPage() { if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_RPLIST>(m_siPage); }

void CNRPListDlg::SetList(const sMsgRPListEntry* entries, SI32 count) {
    // The list control exists only after Create, so entries handed over earlier are dropped.
    if (!m_pList) return;
    m_pList->Clear();
    // The old row number would point at a different entry once the rows are replaced.
    m_siSelectedRow = -1;
    // Null entries leave the list empty, and a count above kRPListEntries is cut to it.
    for (SI32 i = 0; entries && i < std::min<SI32>(count, kRPListEntries); ++i) {
        // One zeroed byte more than the field, so a name that fills the whole field still ends in
        // a terminator.
        char name[sizeof entries[i].szName + 1] = {};
        std::memcpy(name, entries[i].szName, sizeof entries[i].szName);
        // Nameless entries get no row, so a row number can be lower than the entry's index.
        if (!name[0]) continue;
        sListBoxItem row;
        row.SetText(0, name);
        // Values below 1 are shown as 1, so an entry with 0 reads "1".
        row.SetText(1, std::to_string(std::max<SI32>(entries[i].siValue, 1)).c_str());
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

void CNRPListDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        m_pList->GetSelectedIndex(&row, &column);
        m_siSelectedRow = row;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || (controlId != ID_PREVIOUS && controlId != ID_NEXT)) return;
    // the same page is asked again at either end
    if (controlId == ID_PREVIOUS) m_siPage = std::max<SI16>(1, static_cast<SI16>(m_siPage - 1));
    else m_siPage = std::min<SI16>(kLastPage, static_cast<SI16>(m_siPage + 1));
    // The new number is shown at once, before the server has answered. The page stays within 1 to
    // kLastPage: next on page 100 computes 101 and is held to 100.
    m_pPage->SetText(std::to_string(m_siPage).c_str(), kCentred);
    AskPage();
}

// ---- The merchant page ----

CNRPMerchantDlg::CNRPMerchantDlg() = default;
CNRPMerchantDlg::~CNRPMerchantDlg() = default;

void CNRPMerchantDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNRPMerchantDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNRPMerchantDlg::Create(CNRPBaseDlg* window) {
    if (m_bCreated || !window) return;
    m_bCreated = true;
    // Kept for the points, as the owner of the purchase question and for the drawing position. The
    // window owns this page, so the pointer is not deleted here.
    m_pWindow = window;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, kMerchantLayout, "dialog_RPMerchant", kDialogId, window, &Callback, 320,
                             220);
    m_pLabel2 = std::make_unique<CStaticText>(this);
    m_pLabel3 = std::make_unique<CStaticText>(this);
    m_pFrame = std::make_unique<CImageStatic>(this);
    m_pBuy = std::make_unique<CButton>(this);
    m_pList = std::make_unique<CListBox>(this);
    factory.CreateController(m_pLabel2.get(), ID_LABEL2, "statictext_noname2", 0);
    factory.CreateController(m_pLabel3.get(), ID_LABEL3, "statictext_noname3", 0);
    factory.CreateController(m_pFrame.get(), ID_FRAME, "imagestatic_NONAME1", 0);
    factory.CreateController(m_pBuy.get(), ID_BUY, "button_NONAME1", 0);
    factory.CreateController(m_pList.get(), ID_LIST, "listbox_NONAME1", 0);
    m_pList->SetColumn(0, 65, GetTxtFromMgr(6243));
    m_pList->SetColumn(1, 146, GetTxtFromMgr(1928));
    m_siSelected = -1;
    m_siImageFile = m_siImageFrame = -1;
    // Nothing is selected yet; Select is what enables the button, after checking the price.
    m_pBuy->Enable(false);
    FillGoods();
}

// Rebuilds the rows from the goods table. Each row shows the price from siValue[3], then the
// item's name with its count from siValue[1].
void CNRPMerchantDlg::FillGoods() {
    m_pList->Clear();
    cltItemManager* items = MainManager<cltItemManager>();
    for (SI32 i = 0; i < kRPGoods; ++i) {
        const cltRecommandProduct* goods = Goods(i);
        // Gaps in the table get no row, so row and goods index can differ: if goods 0 is empty and
        // goods 1 is not, row 0 stands for goods 1. This is why the index is stored in the row.
        if (!goods || goods->siValue[0] <= 0) continue;
        const char* name = items ? items->GetName(goods->siValue[0]) : nullptr;
        char price[128] = {}, third[128] = {}, text[256] = {};
        FormatText(price, sizeof price, 6335, {goods->siValue[3]});
        std::snprintf(text, sizeof text, "%s (%d)", name ? name : "", static_cast<int>(goods->siValue[1]));
        // Only a positive siValue[2] adds the extra text 6336 behind the name and count.
        if (goods->siValue[2] > 0) {
            FormatText(third, sizeof third, 6336, {goods->siValue[2]});
            // strncat writes a terminator after the characters it copies, hence the - 1: with 200
            // characters already in the 256-byte buffer, at most 55 more are appended.
            std::strncat(text, third, sizeof text - std::strlen(text) - 1);
        }
        sListBoxItem row;
        row.SetText(0, price);
        row.SetText(1, text);
        row.siData[0] = i;  // the goods index of the row
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

void CNRPMerchantDlg::Select() {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    // Translates the row into the goods index stored by FillGoods; without a selected row it
    // becomes -1.
    m_siSelected = row >= 0 ? m_pList->GetItemData(row, 0) : -1;
    // Cleared before the lookups, so that a choice without goods or without an image does not keep
    // showing the previous item's picture.
    m_siImageFile = m_siImageFrame = -1;
    const cltRecommandProduct* goods = m_siSelected >= 0 && m_siSelected < kRPGoods ? Goods(m_siSelected) : nullptr;
    if (!goods) return;
    cltItemManager* items = MainManager<cltItemManager>();
    SI32 file = -1, frame = -1;
    if (items && items->GetItemGImgNum(goods->siValue[0], file, frame)) {
        m_siImageFile = file;
        m_siImageFrame = frame;
    }
    // equal points cannot buy: the price must stay below them
    const SI32 price = goods->siValue[3];
    // With a price of 50, 50 points leave the button disabled and 51 enable it. A price of 0
    // disables it whatever the points. The points are those held at the moment of selection.
    m_pBuy->Enable(price != 0 && price < m_pWindow->GetPoints());
}

// Asks for confirmation and sends nothing itself; the request goes out from RetMsgBox after a yes.
void CNRPMerchantDlg::AskBuy() {
    const cltRecommandProduct* goods = m_siSelected >= 0 && m_siSelected < kRPGoods ? Goods(m_siSelected) : nullptr;
    // the question carries the request body itself
    sMsgRPBuy purchase{m_siSelected, {}};
    // GoodsItem fills the item inside the request body. Without goods or item information no
    // question is asked.
    if (!goods || !GoodsItem(*goods, &purchase.clItem)) return;
    cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(goods->siValue[0]) : nullptr;
    char text[512] = {};
    FormatText(text, sizeof text, 6332, {goods->siValue[3], name ? name : ""});
    // The window is given as the question's owner, so the answer arrives at
    // CNRPBaseDlg::RetMsgBox, which forwards it here. The purchase travels as plain bytes with its
    // size.
    AskYesNo(m_pWindow, GetTxtFromMgr(5951), text, kBuyQuestion, &purchase, sizeof purchase);
}

void CNRPMerchantDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) Select();
    else if (controlId == ID_BUY && event == EVENT_BUTTON_CLICKED) AskBuy();
}

void CNRPMerchantDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A no, another question's number, missing data or fewer bytes than a whole sMsgRPBuy ends the
    // purchase without a request.
    if (!ok || msgNumber != kBuyQuestion || !data || dataLength < static_cast<SI16>(sizeof(sMsgRPBuy))) return;
    sMsgRPBuy buy;
    // Copied into a real object because the data is a byte pointer with no promise of alignment
    // for sMsgRPBuy.
    std::memcpy(static_cast<void*>(&buy), data, sizeof buy);
    // The index comes back out of the byte buffer, so its range is tested again before it is sent.
    if (buy.siIndex < 0 || buy.siIndex >= kRPGoods) return;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_RPBUY>(buy);
}

// Called from the window's DrawAfter. The surface and position arguments are unused: the place is
// computed from the stored positions of window and page.
void CNRPMerchantDlg::DrawAfter(CSurface16*, SI16, SI16) {
    if (!IsShown() || m_siImageFile < 0 || m_siImageFrame < 0 || !m_pWindow) return;
    cltCommonLogic* client = ClientLogic();
    CSprFile* spr = client ? client->GetGlobalSpr(m_siImageFile) : nullptr;
    // The sprite may be missing, without a client for instance; then no picture is drawn.
    if (spr)
        g_Graphics.PutSpr(spr, m_pWindow->m_siX + m_siX + kItemX, m_pWindow->m_siY + m_siY + kItemY, m_siImageFrame,
                          false);
}

// ---- The window ----

CNRPBaseDlg::CNRPBaseDlg() = default;

CNRPBaseDlg::~CNRPBaseDlg() {
    // the pages leave the window's child slots before the window goes
    m_pListPage.reset();
    m_pMerchantPage.reset();
}

void CNRPBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNRPBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNRPBaseDlg::Create() {
    // Creating a window that is already built closes it instead, so the same call works as a
    // toggle.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kBaseLayout, "dialog_RPbase", kIndex, &Callback, 340, 300);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pLabel = std::make_unique<CStaticText>(this);
    m_pExplain = std::make_unique<CEditBox>(this);
    m_pPoints = std::make_unique<CEditBox>(this);
    m_pShowList = std::make_unique<CButton>(this);
    m_pShowMerchant = std::make_unique<CButton>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_NONAME1", 0);
    factory.CreateController(m_pLabel.get(), ID_LABEL, "statictext_NONAME2", 0);
    factory.CreateController(m_pExplain.get(), ID_EXPLAIN, "editbox_NONAME1", 0);
    factory.CreateController(m_pPoints.get(), ID_POINTS, "editbox_NONAME2", 0);
    factory.CreateController(m_pShowList.get(), ID_LIST, "button_List", 0);
    factory.CreateController(m_pShowMerchant.get(), ID_MERCHANT, "button_Merchant", 0);
    m_pExplain->SetText(GetTxtFromMgr(6241));
    if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_RPPOINT>();
    m_pListPage = std::make_unique<CNRPListDlg>();
    // Builds the page and sends its first list request, using this window as parent.
    m_pListPage->Create(this);
    m_pMerchantPage = std::make_unique<CNRPMerchantDlg>();
    m_pMerchantPage->Create(this);
    // Both pages exist from the start and are only shown or hidden afterwards; the list page is
    // the one seen first.
    m_pMerchantPage->Show(false);
    m_pListPage->Show(true);
    // Portrait frames count from 0 and kind numbers from 1 here: kind 12 would select frame 11.
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber("KIND_RECOMMENDER") - 1);
    ReportVisit();
}

// Tells the server that the player has visited this merchant, if a running quest asks for it.
void CNRPBaseDlg::ReportVisit() {
    cltCommonLogic* client = ClientLogic();
    cltQuestManager* quests = client ? MainManager<cltQuestManager>(client) : nullptr;
    cltQuestGoing going;
    const SI32 kind = KindNumber("KIND_RECOMMENDER");
    // IsQuestGoing fills going, so siPara1 may only be read after it has returned true; the order
    // of the tests ensures that. A visit quest for another kind sends no report.
    if (!quests || !quests->IsQuestGoing(kPlayerCharId, kVisitCondition, &going) || going.siPara1 != kind) return;
    const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                   static_cast<SI16>(kVisitCondition), static_cast<SI16>(going.siPara1),
                                   static_cast<SI16>(going.siPara2)};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
}

void CNRPBaseDlg::SetPoints(SI32 points) {
    // Stored even when the text box does not exist yet, because the merchant page compares prices
    // with this value.
    m_siPoints = points;
    if (!m_pPoints) return;
    char text[32];
    std::snprintf(text, sizeof text, " %d ", static_cast<int>(points));
    m_pPoints->SetText(text);
}

void CNRPBaseDlg::SetList(const sMsgRPListEntry* entries, SI32 count) {
    if (m_pListPage) m_pListPage->SetList(entries, count);
}

void CNRPBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control 0 stands for the dialog itself and closes the window.
    if (controlId == 0) {
        DeleteDialog();
    } else if (event == EVENT_BUTTON_CLICKED && controlId == ID_LIST && m_pListPage && !m_pListPage->IsShown()) {
        // Reached only while the list page is hidden, so a click on the button of the page already
        // shown changes nothing. Switching pages sends no request, and the rows stay as they were.
        m_pMerchantPage->Show(false);
        m_pListPage->Show(true);
    } else if (event == EVENT_BUTTON_CLICKED && controlId == ID_MERCHANT && m_pMerchantPage &&
               !m_pMerchantPage->IsShown()) {
        m_pListPage->Show(false);
        m_pMerchantPage->Show(true);
    }
}

void CNRPBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The question is owned by the window but understood by the merchant page, so the answer is
    // passed on unchanged.
    if (msgNumber == kBuyQuestion && m_pMerchantPage) m_pMerchantPage->RetMsgBox(ok, msgNumber, data, dataLength);
}

void CNRPBaseDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    // The base draws first, so the item picture lands on top of what it draws.
    CDialogBase::DrawAfter(surface, x, y);
    if (m_pMerchantPage) m_pMerchantPage->DrawAfter(surface, x, y);
}
