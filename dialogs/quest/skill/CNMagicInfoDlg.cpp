/*
 * Builds the magic book window, lists the magics of one weapon tab, works out the figures of the
 * selected one and asks the server to make a magic current. The tab and row last chosen are the
 * shared state: SelectedRecord turns them into a record, which the set button, the detail list and
 * the choice itself all start from. Hot keys bypass the shown tab and go by the player's attack
 * type, yet end in the same SelectMagic. Create must run first, since the list and button pointers
 * are null until then.
 */
#include "dialogs/quest/skill/CNMagicInfoDlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/SkillTotals.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NMagicInfoDlg/DLG_NMagicInfo.ddf";
constexpr char kEntry[] = "dialog_NMagicInfo";
constexpr char kIconFile[] = "Interface/MagicMgrDlg/MagicIcon.SPR";
constexpr char kCoolTimeFile[] = "Interface/MagicMgrDlg/MagicCoolTime.SPR";
constexpr UI32 kNoticeColor = InterfaceRGB(225, 225, 225);
constexpr SI32 kTypeDrain = 11, kTypeRate = 20;
// Upper limits in percent for the damage row of the two special magic types; RefreshDetail cuts
// both ends of the range to them.
constexpr SI32 kDrainCap = 30, kRateCap = 80;
constexpr size_t kValueSize = 1024, kMessageSize = 128;

// Looked up again on each use and may be null, so callers test it before reading the character.
cltCharClient* Me() { return questdialogs::Me(ClientLogic()); }

// The player's total level of a skill, with his equipment.
SI32 TotalLevel(SI32 skill) {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    if (!person || skill <= 0) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem,
                              c ? MainManager<cltCharManager>(c) : nullptr, PLAYER_CHAR_ID);
}

// A failed format yields an empty string, so a detail row then shows a blank value instead of
// half-written text.
std::string Fmt(SI32 text, std::initializer_list<cltDataTextArg> args) {
    char out[kValueSize];
    return FormatDataText(out, sizeof out, GetTxtFromMgr(text), args) ? out : "";
}

std::string Range(SI32 a, SI32 b) {
    char out[kValueSize];
    std::snprintf(out, sizeof out, "%d - %d", a, b);
    return out;
}

// The doubled signs print one percent sign each: 5 and 10 give "5%-10%".
std::string Percent(SI32 a, SI32 b) {
    char out[kValueSize];
    std::snprintf(out, sizeof out, "%d%%-%d%%", a, b);
    return out;
}

std::unique_ptr<CControllerObj> Make(CNMagicInfoDlg* dialog, CInterfaceFactory& factory, const char* kind,
                                     const char* name, SI16 id, SI16 y) {
    return questdialogs::MakeControl(dialog, factory, {kind, name, id}, y);
}

}  // namespace

CNMagicInfoDlg::CNMagicInfoDlg() {
    g_Graphics.LoadSpr(kIconFile, &m_clMagicIconSpr);
    g_Graphics.LoadSpr(kCoolTimeFile, &m_clCoolTimeSpr);
}

// Clearing the controls leaves the raw list and button pointers dangling, so nothing after this
// line may use them. The sprites are freed only if their load succeeded.
CNMagicInfoDlg::~CNMagicInfoDlg() {
    m_controls.clear();
    for (CSprFile* spr : {&m_clMagicIconSpr, &m_clCoolTimeSpr})
        if (spr->IsLoaded()) g_Graphics.FreeSpr(spr);
}

// Several attack types share one tab, for example 5, 6, 52 and 66 all give tab 3. A result of -1
// means the player's weapon has no magics here: the set button stays disabled and hot keys find
// nothing.
SI32 CNMagicInfoDlg::TabOfAttackType(SI32 attackType) {
    switch (attackType) {
        case 2: return 0;
        case 3: return 1;
        case 4: return 2;
        case 5: case 6: case 52: case 66: return 3;
        case 7: case 53: case 67: return 4;
        case 8: case 54: case 68: return 5;
        default: return -1;
    }
}

void CNMagicInfoDlg::Create() {
    // A repeated call changes nothing, so the controls are created once and the pointers taken
    // below stay valid.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNMagicInfoDlg>,
                                   200, 80, 480, 420);
    // m_controls owns every control, while the typed members only borrow the raw pointer handed
    // back. The casts below hold only as long as the kind string names the matching class.
    auto keep = [this](std::unique_ptr<CControllerObj> control) {
        CControllerObj* raw = control.get();
        m_controls.push_back(std::move(control));
        return raw;
    };
    m_pMagicList = static_cast<CListBox*>(keep(Make(this, factory, "listbox", "listbox_NONAME1", ID_MAGICLIST, 30)));
    m_pDetailList = static_cast<CListBox*>(keep(Make(this, factory, "listbox", "listbox_NONAME2", ID_DETAIL, 100)));
    for (SI32 i = 0; i < kTabs; ++i) {
        const std::string name = "button_NONAME" + std::to_string(i + 1);
        m_pTabButton[i] = static_cast<CButton*>(
            keep(Make(this, factory, "button", name.c_str(), static_cast<SI16>(ID_TAB_FIRST + i), ToSI16(200 + 20 * i))));
    }
    m_pSetMagicButton = static_cast<CButton*>(keep(Make(this, factory, "button", "button_NONAME7", ID_SET, 330)));
    m_pCloseButton = static_cast<CButton*>(keep(Make(this, factory, "button", "button_NONAME8", ID_CLOSE, 350)));
    m_pExplainEdit = static_cast<CEditBox*>(keep(Make(this, factory, "editbox", "editbox_NONAME1", ID_EXPLAIN, 370)));
    m_siCurrentTab = 0;
    SetTabLook(0);
    m_pSetMagicButton->Enable(false);
    for (CListBox* list : {m_pMagicList, m_pDetailList}) {
        list->SetBorder(true);
        list->SetBackground(true);
    }
    m_pMagicList->SetColumn(0, 150, GetTxtFromMgr(3336));
    // The second column takes the width left by the first, so a 400 wide list gets 150 and 250.
    m_pMagicList->SetColumn(1, ToSI16(m_pMagicList->m_siWidth - 150), GetTxtFromMgr(3337));
    m_pDetailList->SetColumn(0, 180, GetTxtFromMgr(2413));
    m_pDetailList->SetColumn(1, ToSI16(m_pDetailList->m_siWidth - 180), GetTxtFromMgr(3338));
    FillMagicList(0);
    // The row must be set before the two refreshes, because both read it through SelectedRecord.
    // An empty list leaves -1.
    m_siSelectedRow = m_pMagicList->SetSelectIndex(0) ? 0 : -1;
    RefreshSetButton();
    RefreshDetail();
    // The window is built hidden. The qualified call with an argument also avoids this class's own
    // Show, which would report the quest condition.
    CDialogController::Show(false);
}

void CNMagicInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        Hide();
    } else if (controlId == ID_MAGICLIST && event == EVENT_LISTBOX_SELECTION) {
        // Starts at -1 so that a list without a selection is passed on as no row.
        SI16 row = -1, column = -1;
        m_pMagicList->GetSelectedIndex(&row, &column);
        SelectRow(row);
    } else if (controlId >= ID_TAB_FIRST && controlId < ID_TAB_FIRST + kTabs && event == EVENT_BUTTON_CLICKED) {
        SelectTab(controlId - ID_TAB_FIRST);
    } else if (controlId == ID_SET && event == EVENT_BUTTON_CLICKED) {
        // A negative number means the selected row; hot keys arrive through SelectQuickSlot with
        // their own number.
        SelectMagic(-1);
    }
}

void CNMagicInfoDlg::SelectRow(SI16 row) {
    m_siSelectedRow = row;
    RefreshSetButton();
    RefreshDetail();
}

void CNMagicInfoDlg::SelectTab(SI32 tab) {
    if (tab < 0 || tab >= kTabs) return;
    m_siCurrentTab = tab;
    SetTabLook(tab);
    // A new tab starts with the button disabled; it is enabled again only by RefreshSetButton,
    // which runs when a row is selected or the window is shown.
    if (m_pSetMagicButton) m_pSetMagicButton->Enable(false);
    FillMagicList(tab);
}

void CNMagicInfoDlg::Show() {
    CDialogController::Show(true);
    // The player's weapon or skill may have changed while the book was hidden, so the button is
    // checked again on every opening.
    RefreshSetButton();
    if (cltCharClient* me = Me()) me->ReportQuestCondition(kQuestCondition);
}

void CNMagicInfoDlg::Toggle() {
    if (m_bShow) Hide();
    else Show();
}

void CNMagicInfoDlg::DrawBack(SI16 x, SI16 y) {
    // RefreshDetail sets the frame to -1 when no record is selected, and then no icon is drawn.
    // The upper check keeps a magic type without a frame of its own from indexing past the sprite.
    if (m_siIconFrame < 0 || !m_clMagicIconSpr.IsLoaded() || m_siIconFrame >= m_clMagicIconSpr.GetFrameNum()) return;
    g_Graphics.PutSpr(&m_clMagicIconSpr, m_siX + x + 265, m_siY + y + 70, m_siIconFrame, false);
}

void CNMagicInfoDlg::SetTabLook(SI32 tab) {
    for (SI32 i = 0; i < kTabs; ++i) {
        CButton* b = m_pTabButton[i];
        if (!b) continue;
        b->m_uiTextColor = i == tab ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180);
        b->m_siFontWeight = i == tab ? 700 : 400;
        b->Refresh();
    }
}

// Walks the tab's range of kinds in ascending order and keeps those whose list flag is 1.
// GetHotKeyMagic walks the same range with the same test, so the two must change together or the
// "CTRL+n" labels would name the wrong magic.
void CNMagicInfoDlg::FillMagicList(SI32 tab) {
    if (!m_pMagicList) return;
    m_pMagicList->Clear();
    const cltMagicManager* magics = MainManager<cltMagicManager>();
    if (magics && tab >= 0 && tab < kTabs) {
        SI32 count = 0;
        for (SI32 kind = kMagicGroups[tab].siFirst; kind <= kMagicGroups[tab].siLast; ++kind) {
            const cltMagicKindRecord* r = magics->GetMagicKind(kind);
            if (!r || r->siListFlag != 1) continue;
            // Counted before the name is tested: a listed kind with an empty name still takes a
            // number and a row, which keeps the labels in step with the hot keys.
            ++count;
            sListBoxItem item;
            item.Init();
            // the row keeps its kind: two kinds of one name stay apart
            item.siData[0] = kind;
            // The length is bounded by the array, so a name that fills it without a terminating
            // zero is still read correctly.
            const std::string name(r->szName, strnlen(r->szName, sizeof r->szName));
            if (!name.empty()) {
                item.SetText(0, name.c_str());
                item.SetText(1, ("CTRL+" + std::to_string(count)).c_str());
            }
            m_pMagicList->AddItem(&item);
        }
    }
    m_pMagicList->Refresh();
}

// Resolves row to kind to record, and gives null unless every step holds. The kind is read from
// the row's stored data, not computed from the row number, since unlisted kinds leave gaps in the
// range. kindOut is -1 whenever null is returned.
const cltMagicKindRecord* CNMagicInfoDlg::SelectedRecord(SI32* kindOut) const {
    if (kindOut) *kindOut = -1;
    if (m_siSelectedRow < 0 || !m_pMagicList || m_siSelectedRow >= m_pMagicList->GetRowCount()) return nullptr;
    const SI32 kind = m_pMagicList->GetItemData(static_cast<SI16>(m_siSelectedRow), 0);
    const cltMagicManager* magics = MainManager<cltMagicManager>();
    // A non-null result therefore also proves that the current tab is a valid index into
    // kMagicGroups, which RefreshSetButton and RefreshDetail rely on.
    if (!magics || m_siCurrentTab < 0 || m_siCurrentTab >= kTabs || kind < kMagicGroups[m_siCurrentTab].siFirst ||
        kind > kMagicGroups[m_siCurrentTab].siLast)
        return nullptr;
    const cltMagicKindRecord* r = magics->GetMagicKind(kind);
    if (r && kindOut) *kindOut = kind;
    return r;
}

SI32 CNMagicInfoDlg::GetSelectedMagic() const {
    SI32 kind = -1;
    SelectedRecord(&kind);
    return kind > 0 ? kind : -1;
}

SI32 CNMagicInfoDlg::GetHotKeyMagic(SI32 n) const {
    const cltCharClient* me = Me();
    const cltMagicManager* magics = MainManager<cltMagicManager>();
    const SI32 tab = me ? TabOfAttackType(me->GetAttackType()) : -1;
    if (tab < 0 || n <= 0 || !magics) return -1;
    SI32 count = 0;
    for (SI32 kind = kMagicGroups[tab].siFirst; kind <= kMagicGroups[tab].siLast; ++kind) {
        const cltMagicKindRecord* r = magics->GetMagicKind(kind);
        // The count rises only for listed kinds: if the first, third and fourth kinds of a range
        // are listed, n = 2 gives the third.
        if (r && r->siListFlag == 1 && ++count == n) return kind;
    }
    return -1;
}

// Changes only the text and its colour; whether the button is enabled stays as it was.
void CNMagicInfoDlg::SetButtonNotice(SI32 text) {
    if (!m_pSetMagicButton) return;
    m_pSetMagicButton->m_uiTextColor = kNoticeColor;
    m_pSetMagicButton->SetText(GetTxtFromMgr(text), BUTTON_FORMAT);
}

void CNMagicInfoDlg::RefreshSetButton() {
    if (!m_pSetMagicButton) return;
    SI32 kind = -1;
    const cltMagicKindRecord* r = SelectedRecord(&kind);
    if (!r || kind <= 0) {
        SetButtonNotice(3287);
        return;
    }
    const cltCharClient* me = Me();
    const SI32 playerTab = me ? TabOfAttackType(me->GetAttackType()) : -1;
    bool enable = false;
    // The shown tab must be that of the player's weapon. With attack type 7 his tab is 4, so a
    // magic on tab 3 cannot be set whatever his skill.
    if (playerTab >= 0 && playerTab == m_siCurrentTab) {
        const SI32 level = TotalLevel(kMagicGroups[m_siCurrentTab].siSkill);
        // The first test matters for a magic whose required level is 0: the skill must still be
        // learned.
        enable = level > 0 && level >= r->siMinSkillLevel;
    }
    // Enable sets the enabled or disabled text colour and renders the button again
    m_pSetMagicButton->Enable(enable);
}

void CNMagicInfoDlg::Explain(const char* text) {
    if (m_pExplainEdit) m_pExplainEdit->SetText(text ? text : "");
}

SI32 CNMagicInfoDlg::SelectMagic(SI32 n) {
    cltCommonLogic* client = ClientLogic();
    const UI32 now = client ? client->CurrentClock : 0;
    const UI32 since = now - m_uiLastSelectTime;
    // Taking the smaller of the difference and its negation measures the distance both ways round
    // the unsigned clock. With a last choice at 1000, 1249 is ignored and 1250 passes; a clock of
    // 900 is 100 away and ignored too.
    if (std::min(since, 0u - since) <= kSelectGap) return 0;
    // Stamped before the checks below, so a choice that fails them also starts the waiting time.
    m_uiLastSelectTime = now;
    const SI32 kind = n < 0 ? GetSelectedMagic() : GetHotKeyMagic(n);
    const cltCharClient* me = Me();
    // The magic already in use is not requested again.
    if (!me || kind == me->GetCurrentMagic()) return 0;
    const cltMagicManager* magics = MainManager<cltMagicManager>();
    const cltMagicKindRecord* r = magics && kind > 0 ? magics->GetMagicKind(kind) : nullptr;
    if (!r) {
        SetButtonNotice(3339);
        return 0;
    }
    const SI32 level = TotalLevel(cltMagicKindInfo::GetEffectNumber(kind));
    const std::string name(r->szName, strnlen(r->szName, sizeof r->szName));
    char text[kMessageSize];
    if (level < 1) {
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(2416), {name.c_str()})) Explain(text);
    } else if (level >= r->siMinSkillLevel) {
        const SI32 message = r->uiCategory == 1 || r->uiCategory == 2 ? 2414 : r->uiCategory == 0 ? 2415 : 0;
        if (message && FormatDataText(text, sizeof text, GetTxtFromMgr(message), {name.c_str()})) Explain(text);
        // Only a request: the current magic is not changed here.
        if (client) DialogHost().SendRequest<GAMEMSG_REQUEST_CURRENT_MAGIC>(sMsgSelectMagic{kind});
    }
    return 1;
}

void CNMagicInfoDlg::RefreshDetail() {
    if (m_siSelectedRow < 0 || !m_pDetailList) return;
    SI32 kind = -1;
    const cltMagicKindRecord* r = SelectedRecord(&kind);
    cltMagicManager* magics = MainManager<cltMagicManager>();
    // The magic type doubles as the frame number in the icon sprite that DrawBack draws.
    m_siIconFrame = r && magics ? magics->GetMagicType(kind) : -1;
    m_pDetailList->Clear();
    if (!r) {
        m_pDetailList->Refresh();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    const cltCharClient* me = Me();
    const cltPersonInfo* person = questdialogs::Person(client);
    const cltSkillManager* skills = client ? MainManager<cltSkillManager>(client) : nullptr;
    const SI32 skill = kMagicGroups[m_siCurrentTab].siSkill;
    char skillName[64] = {};
    // skills is non-null only if client is, so passing this test also lets the code below use
    // client directly.
    if (!me || !person || !skills || !skills->GetSkillName(skill, skillName)) {
        m_pDetailList->Refresh();
        return;
    }
    const SI32 S = TotalLevel(skill), P = me->clParam.GetMagQuarter(), R = r->siMinSkillLevel;
    const SI32 O = person->clHealthInfo.GetOrgan(r->siOrgan);
    const bool reached = S >= R;
    const bool statSwitch = client->IsCountrySwitch(Switch_HealthAddChange);
    // Below the required level these starting values are what the rows show: zeros, and the
    // player's own figure P for the stat part.
    SI32 mana = 0, lo = 0, hi = 0, skLo = 0, skHi = 0, stLo = P, stHi = P, orLo = 0, orHi = 0;
    if (reached) {
        mana = magics->GetMagicMana(kind, S, PLAYER_CHAR_ID);
        sMagicInfo info;
        info.Set(kind, me->GetCharUnique(), 0, 0);
        magics->GetMagicDamage(info, P, S, &lo, &hi, O);
        magics->GetMagicDamageBonus(kind, S, &skLo, &skHi);
        if (statSwitch) {
            stLo = me->clParam.siMinMagDamage;
            stHi = me->clParam.siMaxMagDamage;
        }
        // The organ part is not asked for but is what remains of the total. A low total of 50 with
        // a base of 20, a stat part of 10 and a skill part of 5 leaves 15.
        orLo = lo - r->siMinDamage - stLo - skLo;
        orHi = hi - stHi - skHi - r->siMaxDamage;
    }
    const SI32 type = magics->GetMagicType(kind);
    const UI8 category = r->uiCategory;
    // the label texts of rows 5 and 7 to 11: targeted and blessing magics, drains, rates
    SI32 variant = -1;
    if (category == 1 || category == 2) variant = 0;
    else if (category == 0 && type == kTypeDrain) variant = 1;
    else if (category == 0 && type == kTypeRate) variant = 2;
    if (variant >= 0) {
        static constexpr SI32 kLabels[3][6] = {{2425, 2426, 2427, 2428, 2429, 2430},
                                               {2432, 2433, 2434, 2435, 2436, 2437},
                                               {2438, 2439, 2440, 2441, 2442, 2443}};
        const SI32* labels = kLabels[variant];
        const std::string organ(r->szOrganName, strnlen(r->szOrganName, sizeof r->szOrganName));
        std::string damage;
        if (!reached) damage = category == 2 ? "0" : category == 1 ? Range(0, 0) : Percent(0, 0);
        else if (variant == 0) damage = Range(lo, hi);
        else {
            const SI32 cap = variant == 1 ? kDrainCap : kRateCap;
            // A drain computed as 25 to 40 is shown as "25%-30%". The parts listed further down
            // are not cut, so they can add up to more than this row.
            damage = Percent(std::min(lo, cap), std::min(hi, cap));
        }
        std::string stat = category == 2 ? "0" : std::to_string(P);
        if (reached && category == 1 && statSwitch) stat = Range(stLo, stHi);
        // The order here is the order on screen, and the array size is fixed by kDetailRows, so a
        // new row needs that constant raised. The sixth row is a blank spacer, and the seventh
        // shows a notice while the required level is not reached.
        const std::pair<std::string, std::string> rows[kDetailRows] = {
            {GetTxtFromMgr(2417), Fmt(2418, {skillName, R})},
            {GetTxtFromMgr(2419),
             category == 0 ? std::string(GetTxtFromMgr(2431)) : Fmt(2420, {static_cast<double>(r->siDelay) * 0.05})},
            {GetTxtFromMgr(2421), Fmt(2422, {organ.c_str(), static_cast<SI32>(r->siOrganDamage)})},
            {GetTxtFromMgr(2423), Fmt(2424, {mana, r->siMana})},
            {GetTxtFromMgr(labels[0]), damage},
            {"", ""},
            {GetTxtFromMgr(labels[1]), reached ? "" : GetTxtFromMgr(2444)},
            {GetTxtFromMgr(labels[2]), Range(r->siMinDamage, r->siMaxDamage)},
            {GetTxtFromMgr(labels[3]), stat},
            {GetTxtFromMgr(labels[4]), Range(skLo, skHi)},
            {GetTxtFromMgr(labels[5]), Range(orLo, orHi)},
        };
        for (const auto& [label, value] : rows) {
            sListBoxItem item;
            item.Init();
            item.SetText(0, label.c_str());
            item.SetText(1, value.c_str());
            m_pDetailList->AddItem(&item);
        }
    }
    m_pDetailList->Refresh();
    if (r->siExplainText >= 1) {
        // The number is turned into a string because the text manager is keyed by strings. Without
        // a text the box keeps what it showed before.
        if (const char* text = g_clTextMgr.GetText(std::to_string(r->siExplainText).c_str())) Explain(text);
    }
}
