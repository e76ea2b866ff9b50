/*
 * Runs a tabbed window that owns five pages and lets one of them work at a time. The first Create
 * goes to Build, which makes the frame, the tabs and the pages in that order; later calls toggle
 * between ShowPage and Hide. A tab click arrives in Callback and goes on to SelectPage, which
 * opens one page, closes the rest and restarts the tick counter. The timer then reaches the
 * current page through Action, while a warp answer reaches its page by message number, whichever
 * tab is current.
 */
#include "dialogs/entry/infobook/CNInfoParentDlg.h"

#include <algorithm>

#include "NLib/CountrySwitches.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"
#include "dialogs/entry/infobook/CNInfoPageDlg.h"
#include "dialogs/entry/infobook/CNItemInfoDlg.h"
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"

namespace {

// Place and size of the frame when its layout cannot be used; the tab measures below serve a tab
// that has no layout entry.
constexpr SI16 kBookX = 120;
constexpr SI16 kBookY = 60;
constexpr SI16 kBookWidth = 420;
constexpr SI16 kBookHeight = 500;
constexpr SI16 kTabX = 10;
constexpr SI16 kTabY = 24;
constexpr SI16 kTabWidth = 68;
constexpr SI16 kTabHeight = 20;
constexpr char kLayout[] = "NInterface/Data/NInfoDlg/dlg_Ninfo_parent.ddf";
constexpr char kLayoutWithoutFind[] = "NInterface/Data/NInfoDlg/dlg_Ninfo_parent_J.ddf";
constexpr UI32 kCurrentTabColour = InterfaceRGB(50, 60, 85);
constexpr UI32 kOtherTabColour = InterfaceRGB(140, 150, 180);
constexpr const char* kTabNames[CNInfoParentDlg::kPageCount] = {"button_item", "button_monster", "button_hunt",
                                                                 "button_village", "button_npc"};

// Tab 374 gives slot 2, while 371 and 377 give -1. Callers test the sign before they index
// m_pPages or m_pTabs.
SI32 Slot(SI16 tab) {
    const SI32 slot = tab - CNInfoParentDlg::TAB_ITEM;
    return slot >= 0 && slot < CNInfoParentDlg::kPageCount ? slot : -1;
}

// The page class of a tab; the pages not built yet are plain pages.
std::unique_ptr<CNInfoPageDlg> MakePage(SI16 tab) {
    switch (tab) {
        case CNInfoParentDlg::TAB_ITEM: return std::make_unique<CNItemInfoDlg>();
        case CNInfoParentDlg::TAB_MONSTER: return std::make_unique<CNMonsterInfoDlg>();
        case CNInfoParentDlg::TAB_HUNT: return std::make_unique<CNHuntmapInfoDlg>();
        case CNInfoParentDlg::TAB_VILLAGE: return std::make_unique<CNVillageinfoDlg>();
        case CNInfoParentDlg::TAB_NPC: return std::make_unique<CNResidentsInfoDlg>();
        default: return std::make_unique<CNInfoPageDlg>();
    }
}

}  // namespace

CNInfoParentDlg::CNInfoParentDlg(SI16 index) : m_siIndex(index) {}

CNInfoParentDlg::~CNInfoParentDlg() {
    // the pages and the tabs leave the book before it goes
    for (auto& page : m_pPages) page.reset();
    for (auto& tab : m_pTabs) tab.reset();
}

// The cast answers null for a dialog of another class, and such an event is dropped. Control 0
// closes the book; of the other ids only those with a slot select a page.
void CNInfoParentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    auto* self = dynamic_cast<CNInfoParentDlg*>(dialog);
    if (!self || event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 0) self->Hide();
    else if (Slot(static_cast<SI16>(controlId)) >= 0) self->SelectPage(static_cast<SI16>(controlId));
}

void CNInfoParentDlg::Create() {
    if (!m_bCreated) {
        Build();
        return;
    }
    // the factory's toggle
    if (IsActive()) Hide();
    else ShowPage();
}

void CNInfoParentDlg::Build() {
    const bool find = pclClient && pclClient->IsCountrySwitch(Switch_FindInfo);
    CInterfaceFactory factory;
    // CreateDialog runs only when the file was loaded, so layout is true only when both worked. It
    // also decides whether the tabs below look for a layout entry at all.
    const bool layout = factory.LoadFile(find ? kLayout : kLayoutWithoutFind) &&
                        factory.CreateDialog(this, m_siIndex, "dialog_info", &Callback, true);
    if (!layout)
        CreateDialog(m_siIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, kBookX, kBookY, kBookWidth,
                     kBookHeight, true, true, true, 0);
    for (SI32 i = 0; i < kPageCount; ++i) {
        const SI16 tab = static_cast<SI16>(TAB_ITEM + i);
        m_pTabs[i] = std::make_unique<CButton>(this);
        // Each tab falls back on its own, so a layout that lacks one button still supplies the
        // others. Tabs made in code stand 70 pixels apart: the fourth starts at x 10 + 3 * 70 =
        // 220.
        if (layout && factory.CreateController(m_pTabs[i].get(), tab, kTabNames[i], 0)) continue;
        m_pTabs[i]->Create(tab, kTabNames[i], nullptr, 0, false, 1, static_cast<SI16>(kTabX + i * (kTabWidth + 2)),
                           kTabY, kTabWidth, kTabHeight, kTabWidth, kTabHeight);
    }
    // The frame grows to the furthest right and bottom edges of its pages and never shrinks: if it
    // is 420 wide, a page at x 10 with a width of 430 makes it 440.
    SI16 width = m_siWidth, height = m_siHeight;
    for (SI32 i = 0; i < kPageCount; ++i) {
        m_pPages[i] = MakePage(static_cast<SI16>(TAB_ITEM + i));
        m_pPages[i]->Create(this);
        width = std::max<SI16>(width, static_cast<SI16>(m_pPages[i]->m_siX + m_pPages[i]->m_siWidth));
        height = std::max<SI16>(height, static_cast<SI16>(m_pPages[i]->m_siY + m_pPages[i]->m_siHeight));
    }
    if (width != m_siWidth || height != m_siHeight) SetRect(m_siX, m_siY, width, height);
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    m_bActive = false;
    // The pages must exist by now, since this opens the item page and closes the others. Hiding
    // comes last, so the book ends up hidden whatever the opening showed.
    SelectPage(TAB_ITEM);
    Show(false);
}

CNInfoPageDlg* CNInfoParentDlg::GetPage(SI16 tab) const {
    const SI32 slot = Slot(tab);
    return slot >= 0 ? m_pPages[slot].get() : nullptr;
}

CButton* CNInfoParentDlg::GetTab(SI16 tab) const {
    const SI32 slot = Slot(tab);
    return slot >= 0 ? m_pTabs[slot].get() : nullptr;
}

void CNInfoParentDlg::Action() {
    // a closed book's pages show nothing: no item is looked at, so no quest of looking is reported
    if (!IsShown()) return;
    // After a selection the page sees tick 0, then 1 to 30; the counter then stands at 31 and goes
    // back to 1, so 0 marks only the first step after SelectPage.
    if (m_siTick > kTickCycle) m_siTick = 1;
    if (CNInfoPageDlg* page = GetCurrentPage()) page->Action();
    ++m_siTick;
}

void CNInfoParentDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The answer follows its message number and not the current tab, because the tab may have
    // changed while the box was open. A number without a page is dropped.
    SI16 tab = 0;
    switch (msgNumber) {
        case MSG_HUNT_WARP: tab = TAB_HUNT; break;
        case MSG_VILLAGE_WARP: tab = TAB_VILLAGE; break;
        case MSG_NPC_WARP: tab = TAB_NPC; break;
        default: return;
    }
    if (CNInfoPageDlg* page = GetPage(tab)) page->RetMsgBox(ok, msgNumber, data, dataLength);
}

void CNInfoParentDlg::ShowPage() {
    m_bActive = true;
    // shown first: the pages run only in a shown book
    Show(true);
    CNInfoPageDlg* page = GetCurrentPage();
    if (!page) return;
    if (m_siCurrentTab == TAB_NPC) {
        page->Action();
        return;
    }
    if (!page->m_bCreated) return;
    // OpenPage comes before the visibility test because it shows a hidden item page again and
    // marks its lists for rebuilding, so the Action after it reads current data.
    if (m_siCurrentTab == TAB_ITEM) page->OpenPage();
    if (page->IsShown()) page->Action();
}

void CNInfoParentDlg::Hide() {
    auto* client = ClientObject();
    // Only the first book passes the index test, so the nested Hide goes one level deep and stops
    // there.
    if (m_siIndex == kMainIndex && client)
        if (auto* second = dynamic_cast<CNInfoParentDlg*>(DialogHost().GetDialog(kSecondIndex))) second->Hide();
    m_bActive = false;
    Show(false);
}

// Selecting the tab does not show the book: a hidden one needs ShowPage as well.
void CNInfoParentDlg::ShowVillages() {
    SelectPage(TAB_VILLAGE);
    if (auto* villages = dynamic_cast<CNVillageinfoDlg*>(GetPage(TAB_VILLAGE))) villages->ShowVillageList();
}

// Must run after m_siCurrentTab has changed, since that field alone decides which tab gets the
// current style.
void CNInfoParentDlg::StyleTabs() {
    for (SI32 i = 0; i < kPageCount; ++i) {
        CButton* tab = m_pTabs[i].get();
        if (!tab) continue;
        const bool current = TAB_ITEM + i == m_siCurrentTab;
        tab->m_siFontWeight = current ? kCurrentTabWeight : kOtherTabWeight;
        tab->m_uiTextColor = current ? kCurrentTabColour : kOtherTabColour;
        tab->Refresh();
    }
}

void CNInfoParentDlg::SelectPage(SI16 tab) {
    // An id without a slot is refused before anything changes, so m_siCurrentTab stays one of the
    // five tabs.
    if (Slot(tab) < 0) return;
    m_siTick = 0;
    m_siCurrentTab = tab;
    for (SI32 i = 0; i < kPageCount; ++i) {
        if (!m_pPages[i]) continue;
        if (TAB_ITEM + i == tab) m_pPages[i]->OpenPage();
        else m_pPages[i]->ClosePage();
    }
    StyleTabs();
}

void CNInfoParentDlg::OpenPageByName(SI16 tab, const char* name) {
    CNInfoPageDlg* page = GetPage(tab);
    if (!page) return;
    // ShowPage still runs the page that was current before; the switch follows, and the name comes
    // last because it is selected in the opened page. A null or empty name opens the tab alone.
    ShowPage();
    SelectPage(tab);
    if (name && name[0]) page->SelectByName(name);
}
