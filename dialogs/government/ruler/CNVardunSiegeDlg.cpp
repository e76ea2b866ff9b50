/*
 * Shows village scores and pending sieges on two pages of one dialog and lets a village chief
 * declare war. CNVardunSiegeDlg owns both pages and switches between them by showing one and
 * hiding the other. The rank page asks the server for scores and fills itself when the answer
 * reaches SetVillageRank, while the list page reads the declarations from the shared
 * cltVillageManager whenever it is refreshed. Both get their row order from siege::SortVillages.
 * DeclareWar checks that same manager before it sends a request.
 */
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/SystemTime.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NVardunDlg/";

std::string Layout(const char* file) { return std::string(kFolder) + file; }

// The own village rank type 1: the chief of the village's city hall.
bool IsVillageChief() {
    const cltPersonInfo* person = OwnPerson();
    return person && person->clCharRank.uiRankType == 1;
}

// Sends through the player's own character; without one the message is dropped silently.
void SendOwn(UI16 type, const void* body, UI32 size) {
    if (cltCharCommon* own = OwnChar()) {
        cltMsg msg(type, size, body);
        own->SendNetMsg(msg);
    }
}

// A missing manager counts as a missing village, so sorting without one gives an empty result
// instead of a null access.
bool Exists(const cltVillageManager* villages, SI32 v) { return villages && villages->GetVillage(v) != nullptr; }

// Tries the caller's factory first and falls back to BuildPage if loading the layout or creating
// the child dialog fails. The factory is passed by reference because the caller goes on to make
// the page's controls with it. Pages carry the index of the siege dialog, having none of their
// own.
void FillPage(CDialogBase* page, const char* file, const char* entry, DialogCallback callback,
              CDialogController* parent, CInterfaceFactory& f) {
    const std::string layout = Layout(file);
    if (!(f.LoadFile(layout.c_str()) && f.CreateChildDialog(page, CNVardunSiegeDlg::kIndex, entry, callback, parent)))
        BuildPage(page, layout.c_str(), entry, CNVardunSiegeDlg::kIndex, callback, parent);
}

}  // namespace

namespace siege {

// Works on village numbers and leaves key untouched. If villages 4, 7 and 9 exist with keys 50, 80
// and 80, position 4 first takes village 7, then position 7 takes village 9, giving 7, 9, 4 and a
// count of 3.
SI32 SortVillages(const SI64 (&key)[kVillages], SI32 (&order)[kVillages]) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    for (SI32 i = 0; i < kVillages; ++i) order[i] = i;
    for (SI32 j = 0; j < kVillages - 1; ++j) {
        if (!Exists(villages, order[j])) continue;
        for (SI32 i = j + 1; i < kVillages; ++i)
            if (Exists(villages, order[i]) && key[order[i]] > key[order[j]]) std::swap(order[i], order[j]);
    }
    SI32 count = 0;
    // Packs the existing villages to the front in place; count never passes i, so no unread entry
    // is overwritten. Entries from count onward are leftovers and must not be read.
    for (SI32 i = 0; i < kVillages; ++i)
        if (Exists(villages, order[i])) order[count++] = order[i];
    return count;
}

}  // namespace siege

// ---- the dialog ----

CNVardunSiegeDlg::CNVardunSiegeDlg() = default;

// The pages were created with this dialog as parent, so they go first, while its own controls
// still exist.
CNVardunSiegeDlg::~CNVardunSiegeDlg() {
    m_pList.reset();
    m_pRank.reset();
    m_controls.Clear();
}

void CNVardunSiegeDlg::Callback(CDialogController* dialog, SI32, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVardunSiegeDlg*>(dialog)) self->OnEvent(controlId);
}

void CNVardunSiegeDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    BuildTop(this, factory, Layout("DLG_VardunSiege.ddf").c_str(), "dialog_vardunSiege", kIndex, &Callback);
    m_controls.Make<CButton>(factory, this, ID_RANK, "button_villagerank");
    m_controls.Make<CButton>(factory, this, ID_LIST, "button_siegelist");
    // Both pages are built at once and live as long as the dialog, so switching only changes
    // visibility and keeps the scores already received. The rank page is the one shown first.
    m_pRank = std::make_unique<CNVardunSiegeRankDlg>();
    m_pRank->Create(this);
    m_pRank->Show(true);
    m_pList = std::make_unique<CNVardunSiegeListDlg>();
    m_pList->Create(this);
    m_pList->Show(false);
    Show(true);
}

void CNVardunSiegeDlg::OnEvent(SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); break;
        case ID_RANK:
            if (m_pRank) m_pRank->Show(true);
            if (m_pList) m_pList->Show(false);
            break;
        case ID_LIST:
            if (m_pRank) m_pRank->Show(false);
            if (m_pList) {
                m_pList->Show(true);
                // Rebuilt at each switch, since declarations and the server's clock may have moved
                // on since the page was last filled.
                m_pList->Refresh();
            }
            break;
        default: break;
    }
}

// ---- the rank page ----

CNVardunSiegeRankDlg::~CNVardunSiegeRankDlg() { m_controls.Clear(); }

void CNVardunSiegeRankDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVardunSiegeRankDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNVardunSiegeRankDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    FillPage(this, "DLG_VardunSiegeRank.ddf", "dialog_vardunsiegerank", &Callback, parent, f);
    auto* list = m_controls.Make<CListBox>(f, this, ID_LISTBOX, "listbox_villagerank");
    m_controls.Make<CButton>(f, this, ID_SIEGE, "button_siege");
    // The scores arrive later through SetVillageRank; until then the list stays empty.
    const sMsgVillageRankingRequest request{kRankKind};
    SendOwn(GAMEMSG_REQUEST_SIEGE_INFO, &request, sizeof request);
    list->SetColumn(0, 270, "");
    list->m_uiTextFormat = 0;
    list->Clear();
    list->Refresh();
    // The siege button is disabled in the China service area whatever the rank, and elsewhere for
    // players who are not a village chief.
    if (InServiceArea(ConstServiceArea_China) || !IsVillageChief())
        if (CControllerObj* button = m_controls.Get(ID_SIEGE)) button->Enable(false);
}

void CNVardunSiegeRankDlg::SetVillageRank(const UI8* body, UI32 size) {
    auto* list = m_controls.Get<CListBox>(ID_LISTBOX);
    if (!list) return;
    list->Clear();
    // Cleared together with the list so that no row keeps a village from an earlier answer.
    std::memset(m_siRowVillage, 0, sizeof m_siRowVillage);
    // Starts at 0, which differs from kRankKind, so a body too short to hold a kind is rejected
    // below.
    SI16 kind = 0;
    if (body && size >= sizeof kind) std::memcpy(&kind, body, sizeof kind);
    // The table takes 100 scores of 4 bytes, 400 bytes after kVillageRankingValues; testing this
    // first keeps the reads in the loop inside the body.
    if (!body || kind != kRankKind || size < kVillageRankingValues + 4 * siege::kVillages) {
        list->Refresh();
        return;
    }
    SI64 key[siege::kVillages];
    for (SI32 v = 0; v < siege::kVillages; ++v) {
        SI32 score = 0;
        std::memcpy(&score, body + kVillageRankingValues + 4 * v, sizeof score);
        // Widened to 64 bits because SortVillages shares its key type with the list page.
        key[v] = score;
    }
    SI32 order[siege::kVillages];
    const SI32 count = siege::SortVillages(key, order);
    cltVillageManager* villages = MainManager<cltVillageManager>();
    for (SI32 n = 0; n < count; ++n) {
        const SI32 v = order[n];
        char score[64];
        FormatNumberWithCommas(key[v], score, sizeof score);
        const char* name = villages ? villages->GetName(v) : nullptr;
        char text[64];
        FormatText(text, sizeof text, 5997, {n + 1, name ? name : "", static_cast<const char*>(score)});
        sListBoxItem item;
        item.SetTextAndValue(0, text, v);
        // Ties the row to its village for DeclareWar: the text shows rank n + 1, but the selected
        // row counts from 0.
        if (list->AddItem(&item) >= 0) m_siRowVillage[n] = v;
    }
    list->Refresh();
}

void CNVardunSiegeRankDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        // the page is owned by its dialog: closing it closes the dialog
        if (CDialogController* parent = GetParent()) parent->DeleteDialog();
        return;
    }
    // The chief's rank is tested again at the click, as it may have changed since Create set the
    // button.
    if (controlId == ID_SIEGE && event == EVENT_BUTTON_CLICKED && IsVillageChief()) DeclareWar();
}

// Refuses when either village already takes part in a declared war, as attacker or as target. With
// own village 5 and selected village 8, an entry siDeclareWar[3] = 8 means village 3 has already
// declared on 8, so notice 6473 appears and nothing is sent.
void CNVardunSiegeRankDlg::DeclareWar() {
    auto* list = m_controls.Get<CListBox>(ID_LISTBOX);
    SI16 row = -1, column = -1;
    if (list) list->GetSelectedIndex(&row, &column);
    if (row < 0 || row >= siege::kVillages) return;
    const SI32 target = m_siRowVillage[row];
    const cltPersonInfo* person = OwnPerson();
    const SI32 own = person ? person->clBI.siHomeVillage : 0;
    cltVillageManager* villages = MainManager<cltVillageManager>();
    if (!villages) return;
    // Gives the village that v has declared war on, or 0 for none; an index outside the table also
    // reads as 0.
    auto declared = [villages](SI32 v) {
        return v >= 0 && v < siege::kVillages ? villages->siDeclareWar[v] : 0;
    };
    bool refused = false;
    for (SI32 v = 0; v < siege::kVillages; ++v) {
        if (own != 0 && declared(v) == own) {
            Notice(6475, 6474);
            refused = true;
        }
        if (declared(v) == target) {
            Notice(6475, 6473);
            refused = true;
        }
    }
    // The loop looked for wars declared against the two villages; this test and the next look at
    // wars they declared themselves.
    if (own != 0 && declared(own) != 0) {
        Notice(6475, 6474);
        refused = true;
    }
    if (declared(target) != 0) {
        Notice(6475, 6473);
        return;
    }
    if (refused) return;
    const sMsgDeclareWarRequest request{target};
    SendOwn(GAMEMSG_REQUEST_DECLAREWAR, &request, sizeof request);
}

// ---- the list page ----

CNVardunSiegeListDlg::~CNVardunSiegeListDlg() { m_controls.Clear(); }

void CNVardunSiegeListDlg::Callback(CDialogController*, SI32, SI32, CControllerObj*) {}

void CNVardunSiegeListDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    FillPage(this, "DLG_VardunSiegeList.ddf", "dialog_vardunsiegelist", &Callback, parent, f);
    auto* list = m_controls.Make<CListBox>(f, this, ID_LISTBOX, "listbox_siegelist");
    m_controls.Make<CStaticText>(f, this, ID_STATIC, "statictext_NONAME1");
    list->SetColumn(0, 80, GetTxtFromMgr(6476));
    list->SetColumn(1, 80, GetTxtFromMgr(6477));
    list->SetColumn(2, 110, GetTxtFromMgr(6478));
    list->m_uiTextFormat = LISTBOX_FORMAT_MULTILINE;
    Refresh();
}

// Rebuilds the page from the manager's current data, so it can be called at any time after the
// list box exists. Without a manager or client the list is left empty.
void CNVardunSiegeListDlg::Refresh() {
    auto* list = m_controls.Get<CListBox>(ID_LISTBOX);
    cltVillageManager* villages = MainManager<cltVillageManager>();
    cltCommonLogic* client = ClientLogic();
    if (!list) return;
    list->Clear();
    std::memset(m_siRowVillage, 0, sizeof m_siRowVillage);
    if (!villages || !client) {
        list->Refresh();
        return;
    }
    platform::SYSTEMTIME now{};
    // The server's clock decides what is still pending, so a wrong clock on the player's machine
    // does not change the list.
    DialogHost().GetServerTime(&now);
    NDate today;
    today.Set(now.wYear, static_cast<UI8>(now.wMonth), static_cast<UI8>(now.wDay));
    const SI32 todayNumber = today.GetDayNumber();
    // Last hour of the war day at which a siege is still listed. The comparison includes the hour
    // itself, so 21 keeps the row until 21:59 and 1 until 01:59.
    const SI32 hourLimit = InServiceArea(ConstServiceArea_English | ConstServiceArea_Europe) ? 1
                           : InServiceArea(ConstServiceArea_USA)                              ? 18
                                                                                       : 21;
    const bool monthFirst = InServiceArea(ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_Europe);
    SI64 key[siege::kVillages];
    NDate declared[siege::kVillages];
    for (SI32 v = 0; v < siege::kVillages; ++v) {
        const sVillageWarDate& d = villages->clDeclareDate[v];
        declared[v].Set(static_cast<UI16>(d.siYear), d.uiMonth, d.uiDay);
        // The day number as key puts the latest declaration first; a village without a dated
        // declaration gets 0 and is skipped in the row loop.
        key[v] = d.siYear > 0 ? declared[v].GetDayNumber() : 0;
    }
    SI32 order[siege::kVillages];
    const SI32 count = siege::SortVillages(key, order);
    SI16 rows = 0;
    for (SI32 n = 0; n < count; ++n) {
        const SI32 v = order[n];
        const SI32 target = villages->siDeclareWar[v];
        if (villages->clDeclareDate[v].siYear <= 0 || target == 0) continue;
        NDate war = declared[v];
        // The war falls two days after the declaration: declared on 30 April, fought on 2 May.
        // AddDays works on a copy, so declared[v] keeps its date.
        war.AddDays(2);
        const SI32 warNumber = war.GetDayNumber();
        // a war day that has passed is not shown: the server clears the declaration after its war
        if (!(warNumber > todayNumber || (warNumber == todayNumber && now.wHour <= hourLimit))) continue;
        char date[32];
        if (monthFirst)
            std::snprintf(date, sizeof date, "%02d-%02d-%04d", war.uiMonth, war.uiDay, war.uiYear);
        else
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", war.uiYear, war.uiMonth, war.uiDay);
        const char* name = villages->GetName(v);
        const char* targetName = villages->GetName(target);
        sListBoxItem item;
        item.SetTextAndValue(0, name ? name : "", v);
        item.SetText(1, targetName ? targetName : "");
        item.SetText(2, date);
        // Rows have their own counter because skipped villages make n run ahead of the list.
        if (list->AddItem(&item) >= 0 && rows < siege::kVillages) m_siRowVillage[rows++] = v;
    }
    list->Refresh();
}
