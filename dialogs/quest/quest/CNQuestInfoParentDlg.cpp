/*
 * Runs a window whose two tabs switch between child pages, and the page that lists quest NPCs by
 * category. Create builds the controls and both pages hidden, then SelectTab shows one of them and
 * keeps the tab colours and subtitle in step. Clicks arrive through ForwardEvent at each dialog's
 * OnEvent, while message box answers that reach the window are passed on to the going page. On the
 * NPC page SelectCategory fills the list, sizes it to its rows and opens it beneath the chosen
 * button, pushing the later buttons down. That works from the button positions and the scroll bar
 * offset that Build records before the first selection.
 */
#include "dialogs/quest/quest/CNQuestInfoParentDlg.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSystemNPCManager.h"
#include "dialogs/quest/quest/CNQuestInfoGoingQuestDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CScrollBar.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_Parent.ddf";
constexpr char kEntry[] = "dialog_questinfo";
constexpr char kAllLayout[] = "NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_AllQuest.ddf";
constexpr char kAllEntry[] = "dialog_allquest";
constexpr UI32 kCurrentTab = InterfaceRGB(50, 60, 85);
constexpr UI32 kOtherTab = InterfaceRGB(140, 150, 180);
constexpr SI16 kBold = 700;
constexpr SI16 kNormal = 400;
constexpr SI16 kNpcColumnWidth = 80;
constexpr UI32 kCentred = 5;
// Added once to the height of the rows together, not to each row.
constexpr SI16 kListMargin = 15;
constexpr SI16 kButtonGap = 4;

const std::vector<sControlRow>& Rows() {
    static const std::vector<sControlRow> rows{
        {"editbox", "editbox_subtitle", CNQuestInfoParentDlg::ID_SUBTITLE},
        {"button", "button_goingquest", CNQuestInfoParentDlg::ID_GOING_TAB},
        {"button", "button_allquest", CNQuestInfoParentDlg::ID_ALL_TAB},
        {"button", "button_ok", CNQuestInfoParentDlg::ID_OK},
    };
    return rows;
}

const std::vector<sControlRow>& AllRows() {
    static const std::vector<sControlRow> rows{
        {"button", "button_beginner", CNQuestInfoAllQuestDlg::ID_BEGINNER},
        {"button", "button_manufacture", CNQuestInfoAllQuestDlg::ID_MANUFACTURE},
        {"button", "button_world", CNQuestInfoAllQuestDlg::ID_WORLD},
        {"listbox", "listbox_list", CNQuestInfoAllQuestDlg::ID_LIST},
    };
    return rows;
}

// The current tab is bold in the darker colour, the other normal in the lighter one. A button
// missing from the layout is passed over.
void MarkTab(CButton* button, bool current) {
    if (!button) return;
    button->m_uiTextColor = current ? kCurrentTab : kOtherTab;
    button->m_siFontWeight = current ? kBold : kNormal;
    button->Refresh();
}

}  // namespace

// ---- the all-quests page ----

CNQuestInfoAllQuestDlg::CNQuestInfoAllQuestDlg() = default;
CNQuestInfoAllQuestDlg::~CNQuestInfoAllQuestDlg() { m_clControls.Clear(); }

// The positions taken here must be those of the untouched layout, so they are read before
// SelectCategory first moves anything.
void CNQuestInfoAllQuestDlg::Build(CDialogController* parent) {
    CInterfaceFactory factory;
    questdialogs::CreateChildFromLayout(this, factory, kAllLayout, kIndex, kAllEntry,
                                        &questdialogs::ForwardEvent<CNQuestInfoAllQuestDlg>, parent, 0, 40, 400, 460);
    m_clControls.Build(this, factory, AllRows());
    CListBox* list = Control<CListBox>(ID_LIST);
    // The two text columns share what the NPC column leaves: a list 380 wide gives (380 - 80) / 2
    // = 150 each. A list narrower than 80 gives 0 rather than a negative width.
    const SI16 rest = static_cast<SI16>(std::max(0, list->m_siWidth - kNpcColumnWidth) / 2);
    list->SetColumn(0, kNpcColumnWidth, GetTxtFromMgr(6087));
    list->SetColumn(1, rest, GetTxtFromMgr(647));
    list->SetColumn(2, rest, GetTxtFromMgr(1611));
    list->m_uiTextFormat = kCentred;
    // FitList places the bar by absolute x, so its distance from the list is kept to put it back
    // beside the list.
    if (const CScrollBar* bar = list->GetScrollBar()) m_siBarOffset = static_cast<SI16>(bar->m_siX - list->m_siX);
    // SelectCategory adds its shift to these values rather than to the current y, so repeated
    // selections don't push the buttons further down each time.
    for (SI16 i = 0; i < 3; ++i)
        if (const CButton* b = Control<CButton>(static_cast<SI16>(ID_BEGINNER + i))) m_siButtonY[i] = b->m_siY;
    SelectCategory(ID_BEGINNER);
}

// Takes 0 to 2 for the three buttons, while the manager is asked for 1 to 3. The list is cleared
// first, so it ends up empty when the manager has nothing to give.
void CNQuestInfoAllQuestDlg::FillNPCList(SI32 category) {
    CListBox* list = Control<CListBox>(ID_LIST);
    cltCommonLogic* c = ClientLogic();
    if (!list) return;
    list->Clear();
    const cltSystemNPCManager* npcs = c ? MainManager<cltSystemNPCManager>() : nullptr;
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>() : nullptr;
    // Zeroed so that entries left unfilled have kind 0 and are skipped by the loop below.
    sSystemNPCInfo records[MAX_SYSTEM_NPC_NUMBER] = {};
    if (npcs && kinds && npcs->GetListByCategory(category + 1, records, MAX_SYSTEM_NPC_NUMBER))
        for (const sSystemNPCInfo& r : records) {
            if (r.siKind <= 0) continue;
            const char* name = kinds->GetName(r.siKind);
            const char* place = questdialogs::TextIfAny(r.siPlaceText);
            const char* function = questdialogs::TextIfAny(r.siFunctionText);
            // An NPC is listed only when its name, place and function can all be shown; there are
            // no half-filled rows.
            if (!name || !name[0] || !place || !function) continue;
            sListBoxItem row;
            row.SetText(0, name);
            row.SetText(1, place);
            row.SetText(2, function);
            list->AddItem(&row);
        }
    list->Refresh();
}

// Works like an accordion. With the second button chosen and a list 175 high, the first two
// buttons keep their layout y, the list goes right under the second, and the third moves down by
// 175 + 4 = 179. Ids outside the three buttons change nothing.
void CNQuestInfoAllQuestDlg::SelectCategory(SI16 id) {
    const SI32 selected = id - ID_BEGINNER;
    CListBox* list = Control<CListBox>(ID_LIST);
    if (selected < 0 || selected > 2 || !list) return;
    FillNPCList(selected);
    // fitted first, so the buttons below make room for the list as it now is
    FitList();
    SI16 offset = 0;
    for (SI16 i = 0; i < 3; ++i) {
        CButton* b = Control<CButton>(static_cast<SI16>(ID_BEGINNER + i));
        if (!b) continue;
        b->SetPos(b->m_siX, static_cast<SI16>(m_siButtonY[i] + offset));
        b->m_siImageFrame = i == selected ? kSelectedFrame : 0;
        b->Refresh();
        // Buttons before the selected one get offset 0; the shift is set only after the selected
        // button is placed, so it reaches just those that follow.
        if (i != selected) continue;
        list->SetPos(list->m_siX, static_cast<SI16>(b->m_siY + b->m_siHeight));
        offset = static_cast<SI16>(list->m_siHeight + kButtonGap);
    }
    // The first fit put the scroll bar at the list's old y; this one brings it to where the list
    // has moved.
    FitList();
}

void CNQuestInfoAllQuestDlg::FitList() {
    CListBox* list = Control<CListBox>(ID_LIST);
    if (!list) return;
    const SI16 rows = std::min<SI16>(list->GetRowCount(), kMaxShownRows);
    // Ten rows of 16 give 16 * 10 + 15 = 175. Beyond 19 rows the height stops growing and the rest
    // is reached by scrolling; an empty list is 15 high.
    const SI16 height = static_cast<SI16>(list->GetRowHeight() * rows + kListMargin);
    // The qualified call runs the base class version even if the list box has a SetRect of its
    // own.
    list->CControllerObj::SetRect(list->m_siX, list->m_siY, list->m_siWidth, height, list->m_siSurfaceWidth, height);
    if (CScrollBar* bar = list->GetScrollBar())
        bar->SetRect(static_cast<SI16>(list->m_siX + m_siBarOffset), list->m_siY, bar->m_siWidth, height);
    list->Refresh();
}

// The range test relies on the three category ids being consecutive, as does the ID_BEGINNER + i
// arithmetic above.
void CNQuestInfoAllQuestDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_BUTTON_CLICKED && controlId >= ID_BEGINNER && controlId <= ID_WORLD)
        SelectCategory(static_cast<SI16>(controlId));
}

// ---- the window ----

CNQuestInfoParentDlg::CNQuestInfoParentDlg() = default;

// The pages are reset by hand because the unique_ptr members would otherwise be destroyed only
// after this body, when the window's controls have already been cleared.
CNQuestInfoParentDlg::~CNQuestInfoParentDlg() {
    m_bActionTimer = false;
    // the pages leave the window before it goes
    m_pGoing.reset();
    m_pAll.reset();
    m_clControls.Clear();
}

// Both pages must exist before SelectTab, which shows one and hides the other. When the call
// closes an open window it returns at once, so nothing is rebuilt and no condition is reported.
void CNQuestInfoParentDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNQuestInfoParentDlg>, 200, 80, 420, 520);
    m_clControls.Build(this, factory, Rows());
    m_pGoing = std::make_unique<CNQuestInfoGoingQuestDlg>();
    m_pGoing->Build(this);
    m_pGoing->Show(false);
    m_pAll = std::make_unique<CNQuestInfoAllQuestDlg>();
    m_pAll->Build(this);
    m_pAll->Show(false);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    SelectTab(TAB_GOING);
    if (cltCharClient* me = questdialogs::Me(ClientLogic())) me->ReportQuestCondition(kOpenCondition);
}

// Any other value is ignored, so m_siTab only ever holds one of the two tabs.
void CNQuestInfoParentDlg::SelectTab(SI32 tab) {
    if (tab != TAB_GOING && tab != TAB_ALL) return;
    m_siTab = tab;
    CButton* going = Control<CButton>(ID_GOING_TAB);
    CButton* all = Control<CButton>(ID_ALL_TAB);
    MarkTab(going, tab == TAB_GOING);
    MarkTab(all, tab == TAB_ALL);
    if (m_pGoing) m_pGoing->Show(tab == TAB_GOING);
    if (m_pAll) m_pAll->Show(tab == TAB_ALL);
    CButton* current = tab == TAB_GOING ? going : all;
    // The subtitle repeats the caption of the current tab's button, so the layout's text serves
    // both places.
    if (CEditBox* subtitle = Control<CEditBox>(ID_SUBTITLE)) subtitle->SetText(current ? current->GetText() : "");
}

void CNQuestInfoParentDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == CNQuestInfoGoingQuestDlg::MSGBOX_GIVEUP && m_pGoing)
        m_pGoing->RetMsgBox(ok, msgNumber, data, dataLength);
}

void CNQuestInfoParentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_GOING_TAB: SelectTab(TAB_GOING); break;
        case ID_ALL_TAB: SelectTab(TAB_ALL); break;
        // Control id 0 closes the window just as the OK button does.
        case 0:
        case ID_OK: DeleteDialog(); break;
        default: break;
    }
}
