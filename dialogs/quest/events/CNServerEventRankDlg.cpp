/*
 * Shows one of three rankings in a single list box, all filled from one stored record, m_clInfo.
 * SetRankInfo replaces the whole record and redraws, while SetRankList overwrites a byte range and
 * leaves the list as it is until the next fill. Each redraw goes through SetColumns, FillList and
 * SelectTab with the same tab number, so titles, rows and the marked button agree. Changing tabs
 * sends no request, it only reads the record again. SetExpanded switches between the list and a
 * single button without touching the tab.
 */
#include "dialogs/quest/events/CNServerEventRankDlg.h"

#include <cstring>
#include <string>

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

namespace {

constexpr UI32 kGrey = InterfaceRGB(120, 120, 120), kBlack = InterfaceRGB(0, 0, 0);
constexpr SI16 kX = 390, kExpandedY = 95, kShrunkY = 48, kWidth = 355, kHeight = 192, kShrunkSize = 38;

// The entry's name up to its end or its field's.
template <size_t N>
std::string Name(const char (&field)[N]) {
    // strnlen stops at the array's end, so a name that fills its field without a terminating zero
    // is still read within bounds.
    return std::string(field, strnlen(field, N));
}

}  // namespace

CNServerEventRankDlg::CNServerEventRankDlg() = default;
CNServerEventRankDlg::~CNServerEventRankDlg() { m_clControls.Clear(); }

// Builds the panel once, a second call returns at once. It ends shrunk, with the daily tab
// prepared in the hidden list.
void CNServerEventRankDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NServerEvent/NServerEventRank.ddf", kIndex,
                                   "dialog_server_event_rank", &questdialogs::ForwardEvent<CNServerEventRankDlg>, kX,
                                   kExpandedY, kWidth, kHeight);
    m_clControls.Build(this, factory,
                       {{"button", "button_server_rank", ID_SERVER},
                        {"button", "button_server_daily_rank", ID_DAILY},
                        {"button", "button_personal_rank", ID_PERSONAL},
                        {"button", "button_big", ID_BIG},
                        {"button", "button_small", ID_SMALL},
                        {"listbox", "listbox_rank", ID_LIST}});
    if (CListBox* list = List()) {
        list->SetBorder(true);
        list->SetBackground(true);
    }
    SetExpanded(false);
    // The daily tab is drawn here but m_siTab stays TAB_NONE. SetRankInfo takes that value as "no
    // tab chosen yet" and settles on the daily tab.
    SetColumns(TAB_DAILY);
    FillList(TAB_DAILY);
    SelectTab(TAB_DAILY);
}

CListBox* CNServerEventRankDlg::List() const { return m_clControls.Get<CListBox>(ID_LIST); }

void CNServerEventRankDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        // Control 0 closes the dialog, and nothing of the object is used after the call.
        case 0: DeleteDialog(); break;
        case ID_SERVER: ShowTab(TAB_SERVER); break;
        case ID_DAILY: ShowTab(TAB_DAILY); break;
        case ID_PERSONAL: ShowTab(TAB_PERSONAL); break;
        case ID_BIG: SetExpanded(true); break;
        case ID_SMALL: SetExpanded(false); break;
        default: break;
    }
}

// The tab is remembered so that a later SetRankInfo refreshes the list the player is looking at
// instead of going back to the daily one.
void CNServerEventRankDlg::ShowTab(SI32 tab) {
    SetColumns(tab);
    FillList(tab);
    SelectTab(tab);
    m_siTab = tab;
}

void CNServerEventRankDlg::SetRankInfo(const cltServerEventRankInfo& info) {
    // The record must be stored before FillList, which reads its rows from m_clInfo.
    m_clInfo = info;
    if (m_siTab == TAB_NONE) m_siTab = TAB_DAILY;
    SetColumns(m_siTab);
    FillList(m_siTab);
    SelectTab(m_siTab);
}

void CNServerEventRankDlg::SetRankList(UI32 offset, const UI8* list, UI32 size) {
    // The offset is tested first, so the unsigned subtraction after it cannot wrap. Comparing size
    // with the room left also avoids the overflow that offset + size could have.
    if (!list || offset > sizeof m_clInfo || size > sizeof m_clInfo - offset) return;
    // Copies raw bytes over the record, so the list's layout in the message must match the
    // record's layout at that offset.
    std::memcpy(reinterpret_cast<UI8*>(&m_clInfo) + offset, list, size);
}

void CNServerEventRankDlg::SetExpanded(bool expanded) {
    cltCommonLogic* c = ClientLogic();
    // Without a client the overall ranking counts as available. Where it is not, only its button
    // is hidden, and the daily tab used at the start is still there.
    const bool overall = !(c && c->IsWhereServiceArea(kNoOverallAreas));
    m_clControls.Show(ID_BIG, !expanded);
    m_clControls.Show(ID_SMALL, expanded);
    m_clControls.Show(ID_SERVER, expanded && overall);
    m_clControls.Show(ID_DAILY, expanded);
    m_clControls.Show(ID_PERSONAL, expanded);
    m_clControls.Show(ID_LIST, expanded);
    if (expanded) SetRect(kX, kExpandedY, kWidth, kHeight);
    else SetRect(kX, kShrunkY, kShrunkSize, kShrunkSize);
}

// Only restyles the three buttons, leaving the list and m_siTab alone. A value other than
// TAB_SERVER or TAB_PERSONAL, TAB_NONE included, marks the daily button.
void CNServerEventRankDlg::SelectTab(SI32 tab) {
    const SI16 chosen = tab == TAB_SERVER ? ID_SERVER : tab == TAB_PERSONAL ? ID_PERSONAL : ID_DAILY;
    for (SI16 id : {ID_SERVER, ID_DAILY, ID_PERSONAL})
        if (CButton* b = Control<CButton>(id)) {
            b->m_siFontWeight = id == chosen ? 700 : 400;
            b->m_uiTextColor = id == chosen ? kBlack : kGrey;
            b->Refresh();
        }
}

// Both sets of widths add up to 340, which fits the panel's 355: 35 + 90 + 75 + 140 and 35 + 80 +
// 125 + 100. The score, under title 1586, is in the last column for players but in the third for
// servers, and FillList must pass its values in that same order.
void CNServerEventRankDlg::SetColumns(SI32 tab) {
    CListBox* list = List();
    if (!list) return;
    if (tab == TAB_PERSONAL) {
        list->SetColumn(0, 35, GetTxtFromMgr(5398));
        list->SetColumn(1, 90, GetTxtFromMgr(1556));
        list->SetColumn(2, 75, GetTxtFromMgr(1506));
        list->SetColumn(3, 140, GetTxtFromMgr(1586));
    } else {
        list->SetColumn(0, 35, GetTxtFromMgr(5398));
        list->SetColumn(1, 80, GetTxtFromMgr(8547));
        list->SetColumn(2, 125, GetTxtFromMgr(1586));
        list->SetColumn(3, 100, GetTxtFromMgr(8548));
    }
}

void CNServerEventRankDlg::FillList(SI32 tab) {
    CListBox* list = List();
    if (!list) return;
    list->Clear();
    // Entries without a name are left out, but the place comes from the entry's index. If entries
    // 0 and 2 have names and 1 has none, the rows show places 1 and 3.
    auto add = [list](SI32 place, const std::string& name, SI64 second, SI64 third) {
        if (name.empty()) return;
        sListBoxItem row;
        row.SetText(0, std::to_string(place).c_str());
        row.SetText(1, name.c_str());
        row.SetText(2, std::to_string(second).c_str());
        row.SetText(3, std::to_string(third).c_str());
        list->AddItem(&row);
    };
    if (tab == TAB_PERSONAL) {
        for (SI32 i = 0; i < SERVEREVENT_PERSONAL_ENTRIES; ++i) {
            const sServerEventPersonalEntry* e = m_clInfo.GetPersonalRank(i);
            // For players the value comes before the score. The server branch below passes the
            // score first, to match its columns.
            add(i + 1, Name(e->szName), e->siValue, e->siScore);
        }
    } else {
        // The overall and the daily ranking share entry type and length, so one loop serves both
        // and only the source differs. Tabs other than TAB_SERVER read the daily list here.
        for (SI32 i = 0; i < SERVEREVENT_SERVER_ENTRIES; ++i) {
            const sServerEventServerEntry* e = tab == TAB_SERVER ? m_clInfo.GetServerRank(i) : m_clInfo.GetDailyRank(i);
            add(i + 1, Name(e->szName), e->uiScore, e->siValue);
        }
    }
    list->Refresh();
}
