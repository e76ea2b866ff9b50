/*
 * Fetches a list of low-level players, shows it sorted and starts a whisper to the chosen one.
 * Create and the update button send the request; SetList stores the answer and raises m_bRefresh,
 * and the next Action sorts the entries and rebuilds the rows. The entries themselves never move:
 * m_siOrder maps a list row to its entry, and Talk goes through that map to find the person.
 */
#include "dialogs/social/people/CNLowLevelDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg7600Country.h"
#include "dialogs/social/people/PeopleCommon.h"
#include "interface/CButton.h"
#include "interface/CListBox.h"
#include "interface/ListRows.h"

using people::Control;

namespace {

constexpr const char* kLayout = "NInterface/Data/NLowLevelDlg/DLG_NLowLevel.ddf";
constexpr const char* kEntry = "dialog_LowLevel";
constexpr UI32 kActionMs = 1000;
constexpr SI32 kRowSelected = 24;
// The own character's quest condition of talking to a low-level player.
constexpr SI32 QUEST_TALKLOWLEVEL = 166;

enum : SI32 { TEXT_NAME_COLUMN = 3299, TEXT_LEVEL_COLUMN = 3300 };

}  // namespace

// With every row at -1, GetOrder reports no entry until the first sort has run.
CNLowLevelDlg::CNLowLevelDlg() {
    for (SI32& o : m_siOrder) o = -1;
}

CNLowLevelDlg::~CNLowLevelDlg() {
    m_pList.reset();
    m_pClose.reset();
    m_pTalk.reset();
    m_pUpdate.reset();
}

// A static function has no object of its own, so the dialog passed in is cast back; one of another
// class is ignored.
void CNLowLevelDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNLowLevelDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNLowLevelDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    if (!people::BuildFromLayout(this, factory, kLayout, kEntry, kIndex, &Callback))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 150, 300, 300, true, true,
                     true, 0);
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_LowLevel_List", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 25, 280, 230, 280, 230, false, false, true, true, 18, false, 0);
    });
    // Only id, name and x differ between the buttons; the fixed numbers in the inner lambda put
    // them in one row at y 265.
    auto button = [&factory, this](SI16 id, const char* name, SI16 x) {
        return Control<CButton>(this, factory, id, name,
                                [id, x](CButton& c) { c.Create(id, nullptr, nullptr, 0, false, 1, x, 265, 60, 20, 60, 20); });
    };
    m_pClose = button(ID_CLOSE, "button_LowLevel_Close", 220);
    m_pTalk = button(ID_TALK, "button_Talk", 10);
    m_pUpdate = button(ID_UPDATE, "button_Update", 80);
    m_pList->SetColumn(0, 188, GetTxtFromMgr(TEXT_NAME_COLUMN));
    m_pList->SetColumn(1, 88, GetTxtFromMgr(TEXT_LEVEL_COLUMN));
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    ResetEntries();
    // Added to the position the dialog already has, so this must stay after the frame is built.
    m_siX = static_cast<SI16>(m_siX + kShiftX);
    Request();
}

void CNLowLevelDlg::ResetEntries() {
    for (sPersonIdName2& e : m_Entries) e.Init();
}

// Sends the own character's unique number, or 0 while there is no own character. Without client
// logic nothing is sent.
void CNLowLevelDlg::Request() {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = people::Me(c);
    const SI16 unique = static_cast<SI16>(me ? me->GetCharUnique() : 0);
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_LOWLEVELLIST>(unique);
}

void CNLowLevelDlg::SetList(const UI8* entries, UI32 size) {
    ResetEntries();
    // Only whole records count and at most kEntries are taken: with 48-byte records, 100 bytes
    // give 2 entries. A null block gives none, so the list ends up empty.
    const UI32 n = entries ? std::min<UI32>(size / sizeof(sPersonIdName2), kEntries) : 0;
    for (UI32 i = 0; i < n; ++i) {
        sPersonIdName2 e;
        // The record is copied out bytewise because a position inside a raw byte block need not be
        // aligned for the struct.
        std::memcpy(static_cast<void*>(&e), entries + i * sizeof e, sizeof e);
        m_Entries[i].Copy(&e);
        m_Entries[i].clPerson.szName[sizeof m_Entries[i].clPerson.szName - 1] = 0;  // the server's bytes may run on
    }
    m_bRefresh = true;
}

// Selection sort over indices: each pass picks the highest level not yet taken. Levels {5, 9, -1,
// 9} followed by -1 values give the order 1, 3, 0, then -1 for the remaining rows. A level of 0
// still counts; only negative ones are left out.
void CNLowLevelDlg::SortByLevel(const SI32 (&levels)[kEntries]) {
    bool taken[kEntries] = {};
    for (SI32& o : m_siOrder) o = -1;
    for (SI32 row = 0; row < kEntries; ++row) {
        SI32 best = -1;
        for (SI32 i = 0; i < kEntries; ++i)
            if (!taken[i] && levels[i] > -1 && (best < 0 || levels[i] > levels[best])) best = i;
        if (best < 0) return;
        taken[best] = true;
        m_siOrder[row] = best;
    }
}

void CNLowLevelDlg::Action() {
    if (!m_bRefresh) return;
    m_bRefresh = false;
    SI32 levels[kEntries];
    // Entries without a positive person id get -1, which keeps them out of the order.
    for (SI32 i = 0; i < kEntries; ++i)
        levels[i] = m_Entries[i].clPerson.GetPersonID() > 0 ? m_Entries[i].siValue : -1;
    SortByLevel(levels);
    if (!m_pList) return;
    m_pList->Clear();
    for (SI32 row = 0; row < kEntries; ++row) {
        const SI32 i = m_siOrder[row];
        // The order has no gaps before its first -1 and holds only entries with a positive id, so
        // list row n is the entry m_siOrder[n]. Talk depends on this match; skipping a further
        // entry here would shift the rows.
        if (i < 0 || m_Entries[i].clPerson.GetPersonID() <= 0) continue;
        sListBoxItem item;
        char text[32];
        std::snprintf(text, sizeof text, "%s", m_Entries[i].clPerson.GetName());
        item.SetText(0, text);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(m_Entries[i].siValue));
        item.SetText(1, text);
        m_pList->AddItem(&item);
    }
    m_pList->Refresh();
}

const char* CNLowLevelDlg::FindName(SI32 personId) const {
    // Action treats ids of 0 or less as unused entries, so such an id must not match one.
    if (personId <= 0) return nullptr;
    for (const sPersonIdName2& e : m_Entries)
        if (e.clPerson.GetPersonID() == personId) return e.clPerson.GetName();
    return nullptr;
}

void CNLowLevelDlg::Talk() {
    // The initial selection of -1 comes back from GetOrder as -1, so nothing happens before a row
    // has been chosen.
    const SI32 i = GetOrder(m_siSelectedRow);
    cltCommonLogic* c = ClientLogic();
    if (i < 0 || !c) return;
    const SI32 person = m_Entries[i].clPerson.GetPersonID();
    if (person <= 0) return;
    SocialHost().SendWhisperRequest(person, nullptr);
    // Reported as soon as the whisper request is sent, without waiting for an answer.
    if (cltCharClient* me = people::Me(c)) me->ReportQuestCondition(QUEST_TALKLOWLEVEL);
}

void CNLowLevelDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
        case ID_CLOSE: DeleteDialog(); return;
        case ID_LIST:
            if (event == kRowSelected && m_pList) {
                SI16 row = -1, column = -1;
                m_pList->GetSelectedIndex(&row, &column);
                // A selection event without a valid row keeps the earlier choice.
                if (row >= 0) m_siSelectedRow = row;
            }
            return;
        case ID_TALK:
            if (event == 0) Talk();
            return;
        case ID_UPDATE:
            if (event != 0) return;
            // The rows on screen stay until the answer arrives, since only SetList raises
            // m_bRefresh.
            ResetEntries();
            Request();
            return;
        default: return;
    }
}
