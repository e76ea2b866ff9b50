/*
 * Runs the item mall window: product pages, balance, a try-on preview and the start of buying or
 * presenting. Tabs, list buttons and page buttons set category, list code and page and call
 * SendList; ShowPage puts a page of products into m_clProduct and on the slots. TryOn dresses the
 * preview from a slot and records the product in the list box and in m_clTryList, whose rows must
 * stay in step. Buying and presenting pass the limit and balance checks, then open a child window
 * and, for a product group, request its variants. Create must come first, as it makes the
 * controls.
 */
#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/ChargePages.h"
#include "dialogs/mall/itemmall/MallDialog.h"
#include "dialogs/mall/itemmall/PresentWindows.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI16 kWideX = 104, kWideY = 73, kNarrowX = 80, kNarrowY = 40;
constexpr SI16 kNarrowWidth = 800, kNarrowHeight = 600;
constexpr UI32 kRightSingleLine = 34;
constexpr UI32 kPriceColour = 0x3C3C3C;
constexpr SI32 kWalk = 7, kRide = 17;
constexpr SI32 kFirstWeekDays = 7;
constexpr SI32 kFreeLevel = 30;
constexpr SI32 kLastKindUnique = 29999;
constexpr SI32 kNoticeKind = 24;
constexpr SI32 kPresentAreas =
    ConstServiceArea_Korea | ConstServiceArea_China | ConstServiceArea_Japan | ConstServiceArea_USA;
// Preview slots of the worn kinds and the horse's mark.
constexpr SI32 kMantleSlot = 9, kHatSlot = 11, kDressSlot = 12, kHorseMark = 100;
constexpr SI32 kChildWindows[] = {DLG_BUYWINDOW, DLG_PRESENTWINDOW, DLG_NEWITEMMALLINFO, DLG_PRESENTINFOWINDOW};

// Sub tabs shown per main tab and the frame of each one's first sub tab.
constexpr SI32 kSubTabsShown[CNNewItemMallDlg::kMainTabs] = {5, 4, 2, 4, 3};
// Each sub tab owns two neighbouring frames, lit and then unlit. The second sub tab of main tab 3
// starts at 20 + 2 = 22, so it shows 22 when chosen and 23 otherwise.
constexpr SI32 kSubTabBase[CNNewItemMallDlg::kMainTabs] = {0, 8, 20, 24, 32};
// Frames 0 to 7 hold the first four sub tabs of main tab 1 and 8 already belongs to main tab 2, so
// the fifth sub tab has its pair apart, at 38 and 39.
constexpr SI32 kFifthSubTabFrame = 38;

// The key (slot sum) of each try-on state.
constexpr SI32 kStateKey[] = {kHatSlot, kDressSlot, kMantleSlot, kHorseMark, kHatSlot + kDressSlot,
                              kHatSlot + kDressSlot + kMantleSlot};

// Finds the state whose slot sum equals key. The six sums are 11, 12, 9, 100, 23 and 32; a hat
// with a mantle gives 20, which matches none, so the answer is -1 and the product is not tried on.
SI32 StateOfKey(SI32 key) {
    for (SI32 s = 0; s < 6; ++s)
        if (kStateKey[s] == key) return s;
    return -1;
}

// The events the window answers: the image statics' left button going down, the buttons' click.
bool IsImageStatic(SI32 id) {
    // The last range covers frames, product pictures and name pictures in one go, which needs
    // their ids to follow each other in that order.
    return (id >= CNNewItemMallDlg::ID_MAIN1 && id < CNNewItemMallDlg::ID_MAIN1 + 5) ||
           (id >= CNNewItemMallDlg::ID_SUB1 && id < CNNewItemMallDlg::ID_SUB1 + 5) ||
           (id >= CNNewItemMallDlg::ID_FRAME1 && id < CNNewItemMallDlg::ID_NAME1 + 6);
}

std::string Commas(SI64 value) {
    char out[64] = {};
    FormatNumberWithCommas(value, out, sizeof out);
    return out;
}

// Only the text is lowered, so tag must be given in small letters. The cast to unsigned char
// matters for bytes above 127, which std::tolower must not receive as negative values.
bool StartsWithNoCase(const char* at, const char* tag) {
    for (; *tag; ++at, ++tag)
        if (!*at || std::tolower(static_cast<unsigned char>(*at)) != *tag) return false;
    return true;
}

}  // namespace

const std::vector<CNNewItemMallDlg::sControlRow>& CNNewItemMallDlg::ControlRows() {
    static const std::vector<sControlRow> rows = [] {
        std::vector<sControlRow> r;
        auto add = [&r](SI32 id, const char* kind, std::string name) {
            r.push_back({static_cast<SI16>(id), kind, std::move(name)});
        };
        auto series = [&add](SI32 first, const char* kind, const char* prefix, SI32 count) {
            for (SI32 i = 0; i < count; ++i) add(first + i, kind, prefix + std::to_string(i + 1));
        };
        add(ID_FORWARD, "button", "button_forward");
        add(ID_EXIT, "button", "button_exit");
        series(ID_MAIN1, "imagestatic", "imagestatic_main", 5);
        add(ID_NEWITEM, "button", "button_newitem");
        add(ID_POPULAR, "button", "button_popularitem");
        add(ID_SPECIAL, "button", "button_specialitem");
        series(ID_SUB1, "imagestatic", "imagestatic_subject", 5);
        series(ID_BUY1, "button", "button_buy", 6);
        series(ID_PRESENT1, "button", "button_present", 6);
        add(ID_RESET, "button", "button_reset");
        add(ID_QCOIN, "button", "button_qcoin");
        add(ID_PREV, "button", "button_prev");
        add(ID_NEXT, "button", "button_next");
        // Buy and remove buttons alternate in the layout names: row 0 has NONAME1 and NONAME2, row
        // 1 has NONAME3 and NONAME4.
        for (SI32 k = 0; k < kShownRows; ++k) add(ID_ROWBUY1 + k, "button", "button_NONAME" + std::to_string(2 * k + 1));
        for (SI32 k = 0; k < kShownRows; ++k)
            add(ID_ROWREMOVE1 + k, "button", "button_NONAME" + std::to_string(2 * k + 2));
        add(ID_TURN_NEXT, "button", "button_NONAME9");
        add(ID_TURN_BACK, "button", "button_NONAME10");
        series(ID_FRAME1, "imagestatic", "imagestatic_NONAME", kSlots);
        series(ID_SHOWITEM1, "imagestatic", "imagestatic_showitem", kSlots);
        series(ID_NAME1, "imagestatic", "imagestatic_name", kSlots);
        series(ID_PRICE1, "statictext", "statictext_NONAME", kSlots);
        add(ID_CURPAGE, "statictext", "statictext_currentpage");
        add(ID_MAXPAGE, "statictext", "statictext_maxpage");
        add(ID_QCOINTEXT, "statictext", "statictext_qcoin");
        add(ID_EVENTMONEY, "statictext", "statictext_eventmoney");
        add(ID_TRYLIST, "listbox", "listbox_NONAME1");
        series(ID_SILVER1, "statictext", "statictext_SilverCoin", kSlots);
        add(ID_GETITEM, "button", "button_getitem");
        add(ID_CURPAGE1, "statictext", "statictext_currentpage1");
        add(ID_MAXPAGE1, "statictext", "statictext_maxpage1");
        return r;
    }();
    return rows;
}

CNNewItemMallDlg::CNNewItemMallDlg() {
    for (sItemMallProduct& p : m_clProduct) p.Init();
}

CNNewItemMallDlg::~CNNewItemMallDlg() {
    for (auto& c : m_pControl) c.reset();
}

void CNNewItemMallDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNewItemMallDlg*>(dialog)) self->OnEvent(event, controlId);
}

CControllerObj* CNNewItemMallDlg::GetControl(SI16 id) const {
    // Ids outside the range would index past m_pControl. Inside it the entry is still null before
    // MakeControls has run, so callers have to expect null.
    if (id < kFirstId || id > kLastId) return nullptr;
    return m_pControl[id - kFirstId].get();
}

cltPersonInfo* CNNewItemMallDlg::Person() const { return MallPerson(); }

SI32 CNNewItemMallDlg::PlayerKind() const {
    const cltPersonInfo* p = Person();
    // 0 stands for no player data; UpdatePreview and DrawFront make sure it is not taken for a
    // named kind.
    return p ? p->clBI.GetKind() : 0;
}

SI32 CNNewItemMallDlg::PlayerLevel() const {
    const cltPersonInfo* p = Person();
    return p ? p->clIP.clCommon.siLevel : 0;
}

void CNNewItemMallDlg::ShowIds(SI16 first, SI32 count, bool show) {
    for (SI32 i = 0; i < count; ++i)
        if (CControllerObj* c = GetControl(static_cast<SI16>(first + i))) c->Show(show);
}

void CNNewItemMallDlg::SetFrame(SI16 id, SI32 frame) {
    if (CControllerObj* c = GetControl(id)) {
        c->m_siImageFrame = static_cast<SI16>(frame);
        c->Refresh();
    }
}

void CNNewItemMallDlg::NotifyText(const char* title, const char* text) { MallNotifyText(title, text); }

void CNNewItemMallDlg::Notify(SI32 title, SI32 text) { MallNotify(title, text); }

// ---- creation ----

void CNNewItemMallDlg::MakeControls(CInterfaceFactory& factory) {
    for (const sControlRow& row : ControlRows()) {
        CControllerObj* control = nullptr;
        const std::string kind = row.kind;
        if (kind == "button") control = new CButton(this);
        else if (kind == "imagestatic") control = new CImageStatic(this);
        else if (kind == "listbox") control = new CListBox(this);
        else control = new CStaticText(this);
        // The dialog owns the control from here on. The index is not checked, so each row's id
        // must lie between kFirstId and kLastId.
        m_pControl[row.id - kFirstId].reset(control);
        factory.CreateController(control, row.id, row.name.c_str(), 0);
    }
}

void CNNewItemMallDlg::Create() {
    // A second call closes the mall. Otherwise the order matters: the window, then the controls,
    // then their adjustments, then the first requests, which use the category, code and page set
    // just before.
    if (m_bCreated) {
        CloseMall();
        return;
    }
    cltCommonLogic* c = ClientLogic();
    const bool english = c && c->IsWhereServiceArea(ConstServiceArea_English);
    const bool china = c && c->IsWhereServiceArea(ConstServiceArea_China);
    const bool korea = c && c->IsWhereServiceArea(ConstServiceArea_Korea);
    // 2.
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, false);
    // Without the layout a plain window of 640 by 520 is made, which is the narrow screen less its
    // margins on both sides.
    if (!built)
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0,
                                  kNarrowWidth - 2 * kNarrowX, kNarrowHeight - 2 * kNarrowY, true, true, true, 1);
    // Hidden until the checks at the end of this method decide; if they fail, it stays hidden and
    // only a notice appears.
    if (english) Show(false);
    m_bWide = g_clClientSettings.bLargeScreen;
    m_siX = m_bWide ? kWideX : kNarrowX;
    m_siY = m_bWide ? kWideY : kNarrowY;
    if (m_bWide) g_Graphics.LoadSpr(kBackground, &m_sprBack);
    // 3.
    m_pclPreview = std::make_unique<cltHeroImage>(PROGRAMMODE_CLIENT);
    MakeControls(factory);
    if (!china) {
        if (CControllerObj* q = GetControl(ID_QCOIN)) q->SetPos(106, 635);
        ShowIds(ID_GETITEM, 1, false);
    }
    ShowIds(ID_FORWARD, 1, false);
    // Hides buy and remove buttons together, which needs the remove ids to follow the buy ids
    // directly. The try-on list starts empty, so no row needs them yet.
    ShowIds(ID_ROWBUY1, 2 * kShownRows, false);
    ShowIds(ID_MAIN1, kMainTabs, false);
    ShowIds(ID_SUB1, kSubTabs, false);
    for (SI32 i = 0; i < kSlots; ++i) {
        CControllerObj* price = GetControl(static_cast<SI16>(ID_PRICE1 + i));
        price->m_uiTextFormat = kRightSingleLine;
        price->m_siFontWeight = 700;
        price->m_uiTextColor = kPriceColour;
        if (korea) price->MoveBy(15, -3);
        price->Refresh();
    }
    if (korea) {
        GetControl(ID_QCOINTEXT)->MoveBy(0, -3);
        ShowIds(ID_EVENTMONEY, 1, false);
    }
    Get<CListBox>(ID_TRYLIST)->SetColumn(0, 116, "");
    // 4.
    SetTopMost(true);
    // Slot 0 stays empty; the call is made for its UpdatePreview, which gives the figure its first
    // look.
    SetPreviewSlot(0, 0);
    // SendList reads these fields, so they are set first. Category 0 with code N asks for the same
    // list as the new-item button.
    m_siCurPage = 1;
    CopyStringN(m_szListCode, "N", sizeof m_szListCode);
    m_siMainCategory = m_siSubCategory = 0;
    SendList();
    SendBalanceRequest();
    m_bActionTimer = true;
    m_uiActionInterval = 1000;
    m_bCreated = true;
    if (!c) return;
    platform::SYSTEMTIME now = {};
    DialogHost().GetServerTime(&now);
    // 5.
    if (c->IsCountrySwitch(Switch_RolbaneVIPEvent)) {
        platform::SYSTEMTIME from = {}, to = {};
        from.wYear = 2006, from.wMonth = 11, from.wDay = 8;
        to.wYear = 2006, to.wMonth = 11, to.wDay = 30;
        // Compared in whole minutes with both ends included. The end has no hour set, so the
        // period closes at midnight as its last day begins.
        const UI32 minute = cltCommonLogic::SystemTimeToMinutes(now);
        if (minute >= cltCommonLogic::SystemTimeToMinutes(from) && minute <= cltCommonLogic::SystemTimeToMinutes(to))
            if (auto* box = DialogHost().OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(kNoticeKind);
    }
    // 6.
    if (!english) return;
    // With the limit switch on, the window opens at once and EnglishLimitRefused tests each
    // purchase instead. With it off, a player in the first week or below level 30 gets a notice
    // and the window stays hidden.
    if (c->IsCountrySwitch(Switch_GlobalItemMall_Limit)) Show(true);
    else if (WithinFirstWeek()) Notify(5614, 8386);
    else if (PlayerLevel() >= kFreeLevel) Show(true);
    else Notify(5614, 8387);
}

// The child windows go first, so that none of them stays open without the mall behind it.
void CNNewItemMallDlg::CloseMall() {
    if (ClientLogic())
        for (SI32 index : kChildWindows)
            if (CDialogBase* child = DialogHost().GetDialog(index)) DialogHost().DestroyInterface(child);
    DeleteDialog();
}

bool CNNewItemMallDlg::WithinFirstWeek() const {
    cltCommonLogic* c = ClientLogic();
    platform::SYSTEMTIME start = {}, end = {}, now = {};
    // A start time that is missing or cannot be extended by seven days counts as not in the first
    // week, so a failed lookup does not hold the player back here.
    if (!c || !MallHost().GetPersonStartTime(&start) || !AddDaysToTime(&start, kFirstWeekDays, &end)) return false;
    DialogHost().GetServerTime(&now);
    return IsTimeBetween(&now, &start, &end);
}

// ---- requests ----

void CNNewItemMallDlg::SendList() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // The request is built from the member fields alone, so a caller changes category, code and
    // page first and then calls this.
    sNewItemMallListRequest body = {};
    body.siMainCategory = m_siMainCategory;
    body.siSubCategory = m_siSubCategory;
    CopyStringN(body.szListCode, m_szListCode, sizeof body.szListCode);
    body.siPage = m_siCurPage;
    DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST>(body);
}

void CNNewItemMallDlg::SendBalanceRequest() {
    if (ClientLogic()) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_NEWITEMMALL_MYCASH>();
}

void CNNewItemMallDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // asked again on each return to the game window, so that a charge page's purchase shows
    if (!MallHost().IsActive()) {
        // m_bBalanceAsked limits this to one request per return: it is reset while the game is
        // inactive, the first active call asks, and later ones do nothing.
        m_bBalanceAsked = false;
    } else if (!m_bBalanceAsked) {
        SendBalanceRequest();
        m_bBalanceAsked = true;
    }
}

// ---- events ----

void CNNewItemMallDlg::OnEvent(SI32 event, SI32 id) {
    // Image statics answer to the mouse button going down, everything else to a click. Other
    // events end here, so the chain below can go by the id alone.
    if (event != (IsImageStatic(id) ? EVENT_IMAGESTATIC_LBUTTONDOWN : EVENT_BUTTON_CLICKED)) return;
    cltCommonLogic* c = ClientLogic();
    if (id == ID_EXIT) CloseMall();
    else if (id >= ID_MAIN1 && id < ID_MAIN1 + kMainTabs) SelectMainTab(id - ID_MAIN1 + 1);
    else if (id >= ID_SUB1 && id < ID_SUB1 + kSubTabs) SelectSubTab(id - ID_SUB1 + 1);
    else if (id == ID_NEWITEM) ShowList("N");
    else if (id == ID_POPULAR) ShowList("P");
    else if (id == ID_SPECIAL) ShowSpecial();
    else if (id >= ID_BUY1 && id < ID_BUY1 + kSlots) BuyProduct(id - ID_BUY1);
    else if (id >= ID_PRESENT1 && id < ID_PRESENT1 + kSlots) PresentProduct(id - ID_PRESENT1);
    else if (id == ID_RESET) ResetTryOn();
    else if (id == ID_QCOIN && c) OpenChargePage(*c, eChargeWindow::Mall);
    else if (id == ID_PREV) TurnPage(-1);
    else if (id == ID_NEXT) TurnPage(1);
    else if (id >= ID_ROWBUY1 && id < ID_ROWBUY1 + kShownRows) BuyListProduct(id - ID_ROWBUY1);
    else if (id >= ID_ROWREMOVE1 && id < ID_ROWREMOVE1 + kShownRows) RemoveTryRow(id - ID_ROWREMOVE1);
    else if (id == ID_TURN_NEXT) m_siPreviewDir = static_cast<SI16>(m_siPreviewDir == 7 ? 0 : m_siPreviewDir + 1);
    else if (id == ID_TURN_BACK) m_siPreviewDir = static_cast<SI16>(m_siPreviewDir == 0 ? 7 : m_siPreviewDir - 1);
    else if (id >= ID_FRAME1 && id < ID_FRAME1 + 2 * kSlots) {
        m_siClickedSlot = static_cast<SI16>((id - ID_FRAME1) % kSlots);
        TryOn(m_siClickedSlot);
    } else if (id == ID_GETITEM && c && !DialogHost().GetDialog(DLG_ITEMMALLMANAGER1)) {
        DialogHost().CreateInterface(DLG_ITEMMALLMANAGER1, false);
        const sItemMallNumberRequest page = {1};
        DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(page);
    }
}

void CNNewItemMallDlg::ClearSlots() {
    // Empties the display and the selection while a new page is on its way. m_clProduct keeps the
    // old products until ShowPage replaces them.
    for (SI32 i = 0; i < kSlots; ++i) {
        SetFrame(static_cast<SI16>(ID_FRAME1 + i), 0);
        if (auto* price = Get<CStaticText>(static_cast<SI16>(ID_PRICE1 + i))) price->SetText("", -1);
        m_bSelected[i] = false;
    }
}

void CNNewItemMallDlg::SelectMainTab(SI32 tab) {
    if (tab < 1 || tab > kMainTabs) return;
    cltCommonLogic* c = ClientLogic();
    const bool china = c && c->IsWhereServiceArea(ConstServiceArea_China);
    m_siMainTab = static_cast<SI16>(tab - 1);
    // Frames come in pairs, the chosen picture first: with tab 3 chosen, tab 3 gets frame 4 and
    // tab 1 gets frame 1.
    for (SI32 i = 1; i <= kMainTabs; ++i) SetFrame(static_cast<SI16>(ID_MAIN1 + i - 1), 2 * (i - 1) + (i == tab ? 0 : 1));
    const SI32 shown = china && tab == kMainTabs ? 0 : kSubTabsShown[tab - 1];
    for (SI32 m = 1; m <= kSubTabs; ++m) {
        const SI16 id = static_cast<SI16>(ID_SUB1 + m - 1);
        ShowIds(id, 1, m <= shown);
        if (m <= shown) {
            const SI32 base = m == 5 ? kFifthSubTabFrame : kSubTabBase[tab - 1] + 2 * (m - 1);
            SetFrame(id, base + (m == 1 ? 0 : 1));
        }
    }
    ClearSlots();
    // The category is ten times the tab, so tab 2 asks for 20 and sub category 21. The fifth tab
    // in the China area uses 60 and 61 instead of 50 and 51, and it has no sub tabs.
    const SI32 main = china && tab == kMainTabs ? 60 : 10 * tab;
    m_siMainCategory = static_cast<SI16>(main);
    m_siSubCategory = static_cast<SI16>(main + 1);
    CopyStringN(m_szListCode, "A", sizeof m_szListCode);
    m_siCurPage = 1;
    SendList();
}

void CNNewItemMallDlg::SelectSubTab(SI32 tab) {
    const SI32 main = m_siMainTab + 1;
    if (tab < 1 || tab > kSubTabsShown[m_siMainTab]) return;
    for (SI32 m = 1; m <= kSubTabsShown[m_siMainTab]; ++m) {
        const SI32 base = m == 5 ? kFifthSubTabFrame : kSubTabBase[main - 1] + 2 * (m - 1);
        SetFrame(static_cast<SI16>(ID_SUB1 + m - 1), base + (m == tab ? 0 : 1));
    }
    ClearSlots();
    // Sub tab 3 under category 20 becomes 23. This relies on m_siMainCategory from the last
    // SelectMainTab.
    m_siSubCategory = static_cast<SI16>(m_siMainCategory + tab);
    CopyStringN(m_szListCode, "A", sizeof m_szListCode);
    m_siCurPage = 1;
    SendList();
}

void CNNewItemMallDlg::ShowList(const char* code) {
    // These lists are asked for with category 0, so both tab rows disappear. In the China area
    // ShowPage brings the silver marks back where a product needs them.
    ShowIds(ID_SILVER1, kSlots, false);
    ShowIds(ID_MAIN1, kMainTabs, false);
    ShowIds(ID_SUB1, kSubTabs, false);
    m_siMainCategory = m_siSubCategory = 0;
    CopyStringN(m_szListCode, code, sizeof m_szListCode);
    m_siCurPage = 1;
    SendList();
}

void CNNewItemMallDlg::ShowSpecial() {
    cltCommonLogic* c = ClientLogic();
    ShowIds(ID_SILVER1, kSlots, false);
    ShowIds(ID_MAIN1, 4, true);
    if (c && c->IsWhereServiceArea(ConstServiceArea_China)) {
        ShowIds(ID_MAIN1 + 4, 1, true);
        SetFrame(ID_MAIN1 + 4, 8);
    }
    SelectMainTab(4);
}

void CNNewItemMallDlg::TurnPage(SI32 step) {
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in
    // order even when the page count is 0.
    m_siCurPage = static_cast<SI16>(std::clamp<SI32>(m_siCurPage + step, 1, std::max<SI32>(1, m_siMaxPage)));
    ClearSlots();
    SendList();
}

// ---- a page of products ----

void CNNewItemMallDlg::MakeToolTip(const char* explain, char* out, size_t outSize, bool* marked) {
    // Turns the explanation into tip text. A br tag, in either letter case, becomes a carriage
    // return and a space; a c tag only sets marked and is itself copied. Null or empty input gives
    // an empty tip.
    if (marked) *marked = false;
    if (!out || outSize == 0) return;
    out[0] = 0;
    if (!explain) return;
    char source[513] = {};
    CopyStringN(source, explain, sizeof source);
    size_t n = 0;
    // Stops one short of outSize, which leaves room for the closing zero. The second character of
    // a break is tested again for the same reason.
    for (const char* p = source; *p && n + 1 < outSize;) {
        if (StartsWithNoCase(p, "<c>") && marked) *marked = true;
        if (StartsWithNoCase(p, "<br>")) {
            out[n++] = '\r';
            if (n + 1 < outSize) out[n++] = ' ';
            p += 4;
        } else {
            out[n++] = *p++;
        }
    }
    out[n] = 0;
}

void CNNewItemMallDlg::ShowDigits(SI32 number, SI16 plain, SI16 second, bool secondIsTens) {
    // below 10 the plain control shows the number and the second hides; else they share the digits
    if (number < 10) {
        ShowIds(second, 1, false);
        SetFrame(plain, std::max<SI32>(number, 0));
        return;
    }
    ShowIds(second, 1, true);
    // secondIsTens tells which control stands on the left. For 12 it gives second 1 and plain 2
    // when true, plain 1 and second 2 when false.
    SetFrame(secondIsTens ? second : plain, number / 10 % 10);
    SetFrame(secondIsTens ? plain : second, number % 10);
}

void CNNewItemMallDlg::ShowPage(SI32 currentPage, SI32 pageCount, const sItemMallProduct* products) {
    // products must hold kSlots entries, as the loop below reads all of them. Null leaves the
    // shown page as it was.
    if (!products) return;
    cltCommonLogic* c = ClientLogic();
    const bool china = c && c->IsWhereServiceArea(ConstServiceArea_China);
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    // 1.
    for (sItemMallProduct& p : m_clProduct) p.Init();
    m_siCurPage = static_cast<SI16>(currentPage);
    m_siMaxPage = static_cast<SI16>(pageCount);
    // 2.
    auto* prev = Get<CButton>(ID_PREV);
    auto* next = Get<CButton>(ID_NEXT);
    if (m_siMaxPage <= 1) {
        prev->Enable(false);
        next->Enable(false);
    } else {
        next->Enable(m_siCurPage < m_siMaxPage);
        prev->Enable(m_siCurPage > 1);
    }
    for (SI32 i = 0; i < kSlots; ++i) {
        auto* frame = Get<CImageStatic>(static_cast<SI16>(ID_FRAME1 + i));
        auto* image = Get<CImageStatic>(static_cast<SI16>(ID_SHOWITEM1 + i));
        auto* name = Get<CImageStatic>(static_cast<SI16>(ID_NAME1 + i));
        auto* price = Get<CStaticText>(static_cast<SI16>(ID_PRICE1 + i));
        // 3.
        const bool filled = products[i].clItem[0].siUnique > 0;
        // A slot counts as filled by its first item. An empty one keeps the state Init gave
        // m_clProduct above; Buy and PresentProduct test the same item before they open a window.
        if (!filled) {
            frame->SetToolTip(nullptr, 0);
            image->SetToolTip(nullptr, 0);
        } else {
            m_clProduct[i].Set(products[i]);
            char tip[513];
            bool marked = false;
            MakeToolTip(m_clProduct[i].szExplain, tip, sizeof tip, &marked);
            frame->SetToolTip(tip, marked ? 1 : 0);
            image->SetToolTip(tip, marked ? 1 : 0);
        }
        // 4.
        char file[256] = {};
        SI32 f = -1;
        if (filled && items && items->GetItemImage(m_clProduct[i].siImageUnique, file, sizeof file, &f)) {
            SetControlFileName(image, file);
            SetFrame(image->m_siId, f);
        } else {
            SetFrame(image->m_siId, 0);
        }
        if (filled && items && items->GetItemNameImage(m_clProduct[i].siImageUnique, file, sizeof file, &f)) {
            SetControlFileName(name, file);
            SetFrame(name->m_siId, f);
        } else {
            SetFrame(name->m_siId, 0);
        }
        price->SetText(filled ? Commas(m_clProduct[i].siPrice).c_str() : "", -1);
        if (china) ShowIds(static_cast<SI16>(ID_SILVER1 + i), 1, filled && m_clProduct[i].bSilverCoin == 1);
    }
    // 5.
    ShowDigits(m_siMaxPage, ID_MAXPAGE, ID_MAXPAGE1, false);
    // Page 12 of 34 shows 1 in ID_CURPAGE1 and 2 in ID_CURPAGE, but 3 in ID_MAXPAGE and 4 in
    // ID_MAXPAGE1, because the two pairs have tens and units the other way round.
    ShowDigits(m_siCurPage, ID_CURPAGE, ID_CURPAGE1, true);
}

void CNNewItemMallDlg::SetBalance(SI32 balance, SI32 eventMoney) {
    // Kept for BalanceRefused and for the child windows, which get both sums when they open.
    m_siBalance = balance;
    m_siEventMoney = eventMoney;
    if (auto* text = Get<CStaticText>(ID_QCOINTEXT)) text->SetText(Commas(balance).c_str(), -1);
    cltCommonLogic* c = ClientLogic();
    if (c && c->IsWhereServiceArea(ConstServiceArea_China))
        if (auto* text = Get<CStaticText>(ID_EVENTMONEY)) text->SetText(Commas(eventMoney).c_str(), -1);
}

// ---- the preview ----

SI32 CNNewItemMallDlg::HorseOfUnique(SI32 unique) {
    // The place in this table plus one is the horse number, so 5503 gives 2 and the order must not
    // change. Anything else gives 0, which SetHorse takes as no horse.
    static constexpr SI32 kHorses[] = {5600, 5503, 5506, 5510, 5520, 5530, 5540, 5550, 5560, 5570, 5580};
    for (SI32 i = 0; i < static_cast<SI32>(std::size(kHorses)); ++i)
        if (kHorses[i] == unique) return i + 1;
    return 0;
}

bool CNNewItemMallDlg::FitsSex(SI32 unique) const {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    return MallSexRefusal(items, unique, PlayerKind()) == 0;
}

void CNNewItemMallDlg::UpdatePreview() {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    auto code = [items](SI32 unique, const char* fallback) -> const char* {
        // Falls back for an empty slot, a unique out of range, an unknown item or an empty code.
        // Hat and dress then use KOR01, while the mantle gets no code.
        if (unique <= 0 || unique > kLastKindUnique || !items || !items->GetItemInfo(unique)) return fallback;
        const char* hero = items->GetItemHeroCode(unique);
        return hero && *hero ? hero : fallback;
    };
    CopyStringN(m_szHelmetCode, code(m_clPreviewItem[kHatSlot].siUnique, "KOR01"), kCodeSize);
    CopyStringN(m_szArmourCode, code(m_clPreviewItem[kDressSlot].siUnique, "KOR01"), kCodeSize);
    CopyStringN(m_szWeaponCode, "KOR01", kCodeSize);
    CopyStringN(m_szMantleCode, code(m_clPreviewItem[kMantleSlot].siUnique, ""), kCodeSize);
    SI32 kind = PlayerKind();
    // This kind is drawn with the figure of kind 1. The test against 0 keeps missing player data
    // from matching a name lookup that yields 0.
    if (c && kind == c->GetUniqueFromHash("KIND_VARDUNMASTER") && kind != 0) kind = 1;
    m_siPreviewAction = static_cast<SI16>(m_bRiding ? kRide : kWalk);
    if (!m_pclPreview) return;
    m_pclPreview->SetParts(kind, m_szHelmetCode, m_szArmourCode, m_szWeaponCode, m_szMantleCode,
                           m_bRiding ? m_szHorseCode : nullptr);
    m_clPreviewFrame.siDelay = m_pclPreview->GetActionDelay(m_siPreviewAction, kind);
    m_clPreviewFrame.siFrameCount = m_pclPreview->GetActionFrameNum(m_siPreviewAction);
}

void CNNewItemMallDlg::SetPreviewSlot(SI32 slot, SI32 unique) {
    if (slot >= 0 && slot < kPreviewItems) m_clPreviewItem[slot].siUnique = static_cast<SI16>(unique);
    UpdatePreview();
}

void CNNewItemMallDlg::SetPreviewSlots(const SI32 (&slots)[3], const SI32 (&uniques)[3]) {
    // Slot 0 marks an unused entry; callers with fewer than three parts fill up with it.
    for (SI32 i = 0; i < 3; ++i)
        if (slots[i] > 0 && slots[i] < kPreviewItems) m_clPreviewItem[slots[i]].siUnique = static_cast<SI16>(uniques[i]);
    UpdatePreview();
}

void CNNewItemMallDlg::SetHorse(SI32 horse) {
    cltCommonLogic* c = ClientLogic();
    const cltHorseManager* horses = c ? MainManager<cltHorseManager>(c) : nullptr;
    const cltHorseTypeInfo* info = horse != 0 && horses ? horses->GetHorseTypeInfo(horse) : nullptr;
    // The code is empty for 0 or an unknown horse number. m_bRiding follows the number alone and
    // must be set before UpdatePreview, which picks action and horse by it.
    CopyStringN(m_szHorseCode, info ? info->szCode : "", kCodeSize);
    m_bRiding = horse != 0;
    UpdatePreview();
}

void CNNewItemMallDlg::DrawBack(SI16 x, SI16 y) {
    if (m_bWide && m_sprBack.IsLoaded()) g_Graphics.PutSpr(&m_sprBack, x + m_siX + 80, y + m_siY + 40, 0, false);
}

void CNNewItemMallDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    const SI32 mode = c ? DialogHost().GetScreenMode() : 0;
    if (mode != 2 && mode != 4) return;
    sPreviewFrame& f = m_clPreviewFrame;
    // With a siFrameDelay of 25 each picture lasts twice as many calls: a siDelay of 4 becomes 8.
    const SI32 delay = c->siFrameDelay == 25 ? 2 * f.siDelay : f.siDelay;
    if (++f.siTick >= delay) {
        f.siTick = 0;
        // Wraps to the first picture at the end. The test keeps the modulo from dividing by zero
        // when there is no frame count.
        f.siFrame = f.siFrameCount > 0 ? (f.siFrame + 1) % f.siFrameCount : 0;
    }
    const SI32 offset = m_siPreviewDir >= 2 && m_siPreviewDir <= 4 ? -5 : m_siPreviewDir == 7 ? 3 : 0;
    const SI32 kind = PlayerKind();
    const bool tall = kind == 3 || (kind != 0 && kind == c->GetUniqueFromHash("KIND_HERO1"));
    // With x at 0 and direction 0 this gives 104 + 107 = 211 on the wide screen and 80 + 107 - 25
    // = 162 on the narrow one.
    const SI32 px = x + m_siX + offset + 107 - (m_bWide ? 0 : 25);
    const SI32 py = y + m_siY + (tall ? 135 : 125) + (m_bWide ? 30 : 0);
    if (m_pclPreview)
        m_pclPreview->DrawPreview(m_siPreviewAction, static_cast<SI8>(m_siPreviewDir), static_cast<SI16>(f.siFrame),
                                  static_cast<SI16>(px), static_cast<SI16>(py));
}

// ---- trying on ----

SI32 CNNewItemMallDlg::RowOfKey(SI32 key) const {
    const auto* list = Get<CListBox>(ID_TRYLIST);
    if (!list) return -1;
    for (SI16 r = 0; r < list->GetRowCount(); ++r)
        if (list->GetItemData(r, 0) == key) return r;
    return -1;
}

void CNNewItemMallDlg::EmptySlotsOfKey(SI32 key) {
    // Touches the preview only; list row, m_clTryList and m_bWorn are the caller's task. The horse
    // is not one of the clothing slots and is taken off through SetHorse.
    switch (key) {
        case kMantleSlot:
        case kHatSlot:
        case kDressSlot:
            SetPreviewSlot(key, 0);
            break;
        case kHatSlot + kDressSlot:
            SetPreviewSlots({kHatSlot, kDressSlot, 0}, {0, 0, 0});
            break;
        case kHatSlot + kDressSlot + kMantleSlot:
            SetPreviewSlots({kHatSlot, kDressSlot, kMantleSlot}, {0, 0, 0});
            break;
        case kHorseMark:
            SetHorse(0);
            break;
        default:
            break;
    }
}

void CNNewItemMallDlg::RemoveRowOfKey(SI32 key) {
    const SI32 row = RowOfKey(key);
    if (row < 0) return;
    // Slots, list row, product and worn flag go together. The same row number serves the list box
    // and m_clTryList, so leaving one out would shift the products against the rows.
    EmptySlotsOfKey(key);
    Get<CListBox>(ID_TRYLIST)->RemoveItem(static_cast<SI16>(row));
    if (row < static_cast<SI32>(m_clTryList.size())) m_clTryList.erase(m_clTryList.begin() + row);
    if (const SI32 state = StateOfKey(key); state >= 0) m_bWorn[state] = false;
}

void CNNewItemMallDlg::AddRow(SI32 key, const sItemMallProduct& product) {
    sListBoxItem row;
    row.SetTextAndValue(0, product.szName, key);
    // The product is stored only if the list box took the row, which keeps both the same length.
    if (Get<CListBox>(ID_TRYLIST)->AddItem(&row) >= 0) m_clTryList.push_back(product);
}

void CNNewItemMallDlg::ShowRowButtons() {
    const SI32 rows = static_cast<SI32>(m_clTryList.size());
    for (SI32 k = 0; k < kShownRows; ++k) {
        ShowIds(static_cast<SI16>(ID_ROWBUY1 + k), 1, k < rows);
        ShowIds(static_cast<SI16>(ID_ROWREMOVE1 + k), 1, k < rows);
    }
}

void CNNewItemMallDlg::TryOn(SI32 slot) {
    if (slot < 0 || slot >= kSlots) return;
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    // 1.
    for (SI32 i = 0; i < kSlots; ++i)
        if (i != slot) m_bSelected[i] = false;
    // Only one slot stays selected, and a second click on it takes the product off again.
    m_bSelected[slot] = !m_bSelected[slot];
    // 2.
    const sItemMallProduct& product = m_clProduct[slot];
    SI32 uniques[3], types[3];
    bool fits = true;
    for (SI32 i = 0; i < 3; ++i) {
        uniques[i] = product.clItem[i].siUnique;
        types[i] = uniques[i] != 0 && items ? items->GetItemType(uniques[i]) : 0;
        // One unfitting item rules out the whole product: its slots all become 0, the sum 0 has no
        // state and nothing is put on. The frame still changes below.
        if (uniques[i] != 0 && !FitsSex(uniques[i])) fits = false;
    }
    SI32 slots[3] = {};
    for (SI32 i = 0; i < 3; ++i) {
        const SI32 t = fits ? types[i] : 0;
        slots[i] = t == ITEMTYPE_HAT ? kHatSlot : t == ITEMTYPE_DRESS ? kDressSlot : t == ITEMTYPE_MANTLE ? kMantleSlot : 0;
        // A horse counts only as the first item, and it then decides the state alone.
        if (i == 0 && t == ITEMTYPE_ANIMAL) slots[i] = kHorseMark;
    }
    // 3.
    SI32 state = -1;
    if (slots[0] == kHorseMark) state = TRY_HORSE;
    else state = StateOfKey(slots[0] + slots[1] + slots[2]);
    if (state == TRY_HORSE && slots[0] != kHorseMark) state = -1;
    // Hat, dress and mantle give 11 + 12 + 9 = 32, the full set. A product whose sum has no state
    // skips this whole block.
    if (state >= 0) {
        const SI32 key = kStateKey[state];
        if (m_bSelected[slot]) {
            // 4.
            const SI32 existing = m_bWorn[state] ? RowOfKey(key) : -1;
            if (existing >= 0) {
                sListBoxItem row;
                row.SetTextAndValue(0, product.szName, key);
                Get<CListBox>(ID_TRYLIST)->ReplaceItemByData(&row, static_cast<SI16>(key));
                if (existing < static_cast<SI32>(m_clTryList.size())) m_clTryList[existing] = product;
            } else {
                // Indexed by state: the rows whose clothes share a slot with the new product. If a
                // hat (11) and a dress (12) are on and a product with both is tried, the two rows
                // go and one row with key 23 comes.
                static const std::vector<SI32> kCovers[] = {
                    {kStateKey[TRY_HATDRESS], kStateKey[TRY_FULLSET]},
                    {kStateKey[TRY_HATDRESS], kStateKey[TRY_FULLSET]},
                    {kStateKey[TRY_FULLSET]},
                    {},
                    {kHatSlot, kDressSlot, kStateKey[TRY_FULLSET]},
                    {kHatSlot, kDressSlot, kMantleSlot, kStateKey[TRY_HATDRESS]},
                };
                for (SI32 covered : kCovers[state]) RemoveRowOfKey(covered);
                AddRow(key, product);
            }
            // Has to follow the removals, since RemoveRowOfKey empties the slots of the covered
            // rows and would strip the new clothes again.
            if (state == TRY_HORSE) SetHorse(HorseOfUnique(uniques[0]));
            else SetPreviewSlots(slots, uniques);
            ShowRowButtons();
            m_bWorn[state] = true;
        } else {
            // 5.
            RemoveRowOfKey(key);
            ShowRowButtons();
        }
    }
    // 6.
    for (SI32 i = 0; i < kSlots; ++i) SetFrame(static_cast<SI16>(ID_FRAME1 + i), m_bSelected[i] ? 1 : 0);
}

void CNNewItemMallDlg::RemoveTryRow(SI32 row) {
    auto* list = Get<CListBox>(ID_TRYLIST);
    if (!list || row < 0 || row >= list->GetRowCount()) return;
    // The key is read before RemoveItem, because afterwards this row number belongs to the next
    // row or to none.
    EmptySlotsOfKey(list->GetItemData(static_cast<SI16>(row), 0));
    std::fill(std::begin(m_bSelected), std::end(m_bSelected), false);
    std::fill(std::begin(m_bWorn), std::end(m_bWorn), false);
    list->RemoveItem(static_cast<SI16>(row));
    if (row < static_cast<SI32>(m_clTryList.size())) m_clTryList.erase(m_clTryList.begin() + row);
    ShowRowButtons();
}

void CNNewItemMallDlg::ResetTryOn() {
    if (auto* list = Get<CListBox>(ID_TRYLIST)) list->Clear();
    m_clTryList.clear();
    ShowRowButtons();
    std::fill(std::begin(m_bWorn), std::end(m_bWorn), false);
    std::fill(std::begin(m_bSelected), std::end(m_bSelected), false);
    for (SI32 i = 0; i < kSlots; ++i) SetFrame(static_cast<SI16>(ID_FRAME1 + i), 0);
    for (cltItem& item : m_clPreviewItem) item.Init();
    SetPreviewSlot(0, 0);
    SetHorse(0);
}

// ---- buying and presenting ----


bool CNNewItemMallDlg::EnglishLimitRefused(const sItemMallProduct& product) {
    // True means refused, with the notice already shown, so the caller simply stops. The limit
    // applies only to the English area with the switch on.
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsWhereServiceArea(ConstServiceArea_English) || !c->IsCountrySwitch(Switch_GlobalItemMall_Limit))
        return false;
    if (WithinFirstWeek()) {
        Notify(5614, 8891);
        return true;
    }
    const SI32 need = product.GetNeedLevel();
    const SI32 level = PlayerLevel();
    SI32 shown = 0;
    // The product's own level comes first. At level 20, a product for 40 names 40 and a product
    // for 10 names 30, the general minimum; from level 30 on only the product's level counts.
    if (level < need) shown = need;
    else if (level < kFreeLevel) shown = kFreeLevel;
    else return false;
    char text[512] = {};
    const std::string number = std::to_string(shown);
    const char* format = GetTxtFromMgr(8889);
    FillTextTemplate(text, sizeof text, format ? format : "", "level", number.c_str());
    NotifyText(GetTxtFromMgr(5614), text);
    return true;
}

bool CNNewItemMallDlg::BalanceRefused(const sItemMallProduct& product) {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsWhereServiceArea(ConstServiceArea_China)) return false;
    // Products marked as silver coin are paid from event money, others from the balance. The price
    // of one unit is compared, and an exact match is enough.
    const SI32 balance = product.bSilverCoin == 1 ? m_siEventMoney : m_siBalance;
    if (balance >= product.siPrice) return false;
    Notify(4314, 7548);
    return true;
}

void CNNewItemMallDlg::Buy(const sItemMallProduct& product, bool pageSlot) {
    cltCommonLogic* c = ClientLogic();
    if (!c || EnglishLimitRefused(product)) return;
    // Buy and present windows exclude each other; PresentProduct closes the buy window in turn.
    if (CDialogBase* present = DialogHost().GetDialog(DLG_PRESENTWINDOW)) DialogHost().DestroyInterface(present);
    if (BalanceRefused(product)) return;
    if (product.clItem[0].siUnique <= 0) {
        if (pageSlot) Notify(0, 6077);
        return;
    }
    if (DialogHost().GetDialog(DLG_BUYWINDOW)) return;
    auto* buy = DialogHost().OpenDialogAs<CNBuyWindowDlg>(DLG_BUYWINDOW);
    // A group key below 2 means a product on its own, whose data is complete. Otherwise only the
    // header can be filled now and the variants are requested.
    if (product.siGroupKey < 2) {
        if (buy) {
            buy->SetProduct(product);
            buy->SetBalance(m_siBalance, m_siEventMoney, product.bSilverCoin == 1);
        }
        return;
    }
    if (buy) {
        buy->SetHeader(product.szExplain, product.szName, product.siImageUnique);
        buy->SetBalance(m_siBalance, m_siEventMoney, product.bSilverCoin == 1);
    }
    const sNewItemMallGroupRequest group = {product.siGroupKey};
    DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO>(group);
}

void CNNewItemMallDlg::BuyProduct(SI32 slot) {
    if (slot >= 0 && slot < kSlots) Buy(m_clProduct[slot], true);
}

void CNNewItemMallDlg::BuyListProduct(SI32 row) {
    if (row < 0 || row >= static_cast<SI32>(m_clTryList.size())) return;
    // A copy, so that a change to m_clTryList cannot leave Buy with a dangling reference.
    const sItemMallProduct product = m_clTryList[row];
    Buy(product, false);
}

void CNNewItemMallDlg::PresentProduct(SI32 slot) {
    cltCommonLogic* c = ClientLogic();
    if (!c || slot < 0 || slot >= kSlots) return;
    const sItemMallProduct& product = m_clProduct[slot];
    if (EnglishLimitRefused(product)) return;
    if (!c->IsWhereServiceArea(kPresentAreas)) {
        Notify(0, 6063);
        return;
    }
    if (BalanceRefused(product)) return;
    // Silver coin products can be bought but not given.
    if (product.bSilverCoin == 1) {
        Notify(6071, 10055);
        return;
    }
    if (CDialogBase* buy = DialogHost().GetDialog(DLG_BUYWINDOW)) DialogHost().DestroyInterface(buy);
    if (product.clItem[0].siUnique <= 0 || DialogHost().GetDialog(DLG_PRESENTWINDOW)) return;
    auto* present = DialogHost().OpenDialogAs<CNPresentWindowDlg>(DLG_PRESENTWINDOW);
    if (product.siGroupKey < 2) {
        if (present) present->SetProduct(product, m_siBalance, m_siEventMoney);
        return;
    }
    // The name comes before the explanation here, the reverse of CNBuyWindowDlg::SetHeader; both
    // are plain strings there, so a swap would go unnoticed by the compiler.
    if (present) present->SetHeader(product.szName, product.szExplain, product.siImageUnique, m_siBalance, m_siEventMoney);
    const sNewItemMallGroupRequest group = {product.siGroupKey};
    DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO>(group);
}
