/*
 * Lists the masters of a chosen skill and lets the player ask for a greeting, whisper to one or
 * open a community page. ChooseSkill requests a list; SetList stores the entries in m_Table under
 * the skill number and has FillMasterList sort and show them. That fill also rewrites m_RowOrder,
 * through which ChooseRow turns a list row into m_siSelectedEntry, the entry that SelectedMaster
 * gives to the buttons. The last skill requested is kept outside the object and reset by the
 * constructor.
 */
#include "dialogs/social/masters/CNMasterDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/social/masters/MastersCommon.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NMaster.ddf";
constexpr const char* kDialogEntry = "dialog_NMaster";
constexpr SI32 kSwitchCommunity = 90;
// When this switch is on, the value A column is left out, both in the headings set by Create and
// in the rows built by FillMasterList.
constexpr SI32 kSwitchNoValueA = 157;
constexpr SI32 kQuestOpen = 122;
constexpr SI32 kQuestSkill26 = 42;
constexpr SI32 kGreetingCaptionLength = 29;
constexpr size_t kChoiceTextSize = 128;  // the chosen item's text, at most 127 bytes

enum : SI32 {
    TEXT_NAME = 1556,
    TEXT_LEVEL = 3099,
    TEXT_VALUE_A = 3100,
    TEXT_VALUE_B = 10016,
    TEXT_MAP = 3101,
    TEXT_NO_MAP = 1287,
    TEXT_SELF_TITLE = 2449,
    TEXT_SELF = 2450,
    TEXT_GREETING_OF = 5760,
};

// The process-wide last skill asked for; a new window starts it again.
SI32 g_siLastRequestedSkill = -1;

// Has to pass before a skill number is used as an index of m_Table.
bool IsSkill(SI32 skill) { return skill >= CNMasterDlg::kFirstSkill && skill <= CNMasterDlg::kLastSkill; }

const cltSkillManager* Skills() {
    const cltCommonLogic* c = ClientLogic();
    return c ? MainManager<cltSkillManager>(c) : nullptr;
}

// Reads a fixed-size name field: the text ends at the first zero byte or, when there is none, at
// the end of the field.
std::string Name(const char* text, size_t size) {
    return std::string(text, ::strnlen(text, size));
}

}  // namespace

// One slot more than the highest skill number, so a skill number is its own index and needs no
// offset.
CNMasterDlg::CNMasterDlg() : m_Table(static_cast<size_t>(kLastSkill) + 1) {
    // Without this reset, a reopened window would send no request for the skill asked for last and
    // its list would stay empty.
    g_siLastRequestedSkill = -1;
    m_RowOrder.fill(-1);
}

CNMasterDlg::~CNMasterDlg() {
    m_pSkillLabel.reset();
    m_pGreetingCaption.reset();
    m_pGreeting.reset();
    m_pSkills.reset();
    m_pList.reset();
    m_pCommunity.reset();
    m_pWhisper.reset();
    m_pClose.reset();
}

// The callback receives the base type; a dialog of another class fails the cast and its event is
// dropped.
void CNMasterDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMasterDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMasterDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    masters::Build(factory, this, kIndex, kLayout, kDialogEntry, &Callback, 400, 330);
    using masters::Control;
    m_pSkillLabel = Control<CStaticText>(this, factory, ID_SKILL_LABEL, "statictext_masterskill", [](CStaticText& c) {
        c.Create(ID_SKILL_LABEL, nullptr, nullptr, 0, false, 0, 10, 25, 80, 18, 80, 18);
    });
    m_pGreetingCaption = Control<CStaticText>(this, factory, ID_GREETING_CAPTION, "statictext_greeting",
                                              [](CStaticText& c) {
                                                  c.Create(ID_GREETING_CAPTION, nullptr, nullptr, 0, false, 0, 10, 230,
                                                           380, 18, 380, 18);
                                              });
    m_pGreeting = Control<CEditBox>(this, factory, ID_GREETING, "editbox_greeting", [](CEditBox& c) {
        c.Create(ID_GREETING, nullptr, nullptr, 0, false, 0, 10, 250, 380, 40, 380, 40, true, true, 14, 256);
    });
    m_pSkills = Control<CComboBox>(this, factory, ID_SKILLS, "combobox_masterskill", [](CComboBox& c) {
        c.Create(ID_SKILLS, nullptr, 0, false, 0, 95, 25, 150, 17, 150, 17, 160, 0, 0);
    });
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_master", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 48, 380, 175, 380, 175, false, false, true, true, 18, false, 0);
    });
    m_pCommunity = masters::MakeButton(this, factory, ID_COMMUNITY, "button_Velmo", 10, 300);
    m_pWhisper = masters::MakeButton(this, factory, ID_WHISPER, "button_masterchat", 80, 300);
    m_pClose = masters::MakeButton(this, factory, ID_CLOSE, "button_close", 330, 300);
    if (!Switch(kSwitchCommunity)) m_pCommunity->Show(false);

    m_siSelectedEntry = -1;
    m_pList->m_uiTextColor = 0;
    m_pList->m_siFontHeight = 12;
    m_pList->m_siFontWeight = 0;
    m_pList->m_uiTextFormat = LISTBOX_FORMAT;
    // Both layouts add up to 318: 137 + 60 + 37 + 84 without value A, 100 + 60 + 37 + 37 + 84 with
    // it. The name column takes up the difference.
    if (Switch(kSwitchNoValueA)) {
        m_pList->SetColumn(0, 137, GetTxtFromMgr(TEXT_NAME));
        m_pList->SetColumn(1, 60, GetTxtFromMgr(TEXT_LEVEL));
        m_pList->SetColumn(2, 37, GetTxtFromMgr(TEXT_VALUE_B));
        m_pList->SetColumn(3, 84, GetTxtFromMgr(TEXT_MAP));
    } else {
        m_pList->SetColumn(0, 100, GetTxtFromMgr(TEXT_NAME));
        m_pList->SetColumn(1, 60, GetTxtFromMgr(TEXT_LEVEL));
        m_pList->SetColumn(2, 37, GetTxtFromMgr(TEXT_VALUE_A));
        m_pList->SetColumn(3, 37, GetTxtFromMgr(TEXT_VALUE_B));
        m_pList->SetColumn(4, 84, GetTxtFromMgr(TEXT_MAP));
    }
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    m_pList->Refresh();

    FillSkillCombo();
    // Without the skill manager the combo box is empty and has no entry 0 to select.
    if (m_pSkills->GetCount() > 0) m_pSkills->SetCurSel(0, true);
    masters::ReportQuest(kQuestOpen);
}

void CNMasterDlg::FillSkillCombo() {
    m_pSkills->Clear();
    const cltSkillManager* skills = Skills();
    if (!skills) return;
    // The names in code-point order: the edition's code page converted, so the order is the same
    // on every platform.
    std::vector<std::pair<std::string, SI32>> named;
    // Numbers without a skill record are skipped here, so the second loop can use GetSkillInfo
    // without a null test.
    for (SI32 skill = kFirstSkill; skill <= kLastSkill; ++skill)
        if (const cltSkillInfo* info = skills->GetSkillInfo(skill))
            named.emplace_back(platform::AnsiToUtf8(Name(info->szName, sizeof info->szName)), skill);
    // Comparing UTF-8 bytes gives code-point order. Skills of the same name stay in order of their
    // numbers.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [utf8, skill] : named) {
        const cltSkillInfo* info = skills->GetSkillInfo(skill);
        // Skills whose siSkillAtb has the lowest bit clear are not offered.
        if (!(info->siSkillAtb & 1)) continue;
        sComboBoxItem item{};
        // The item gets the name in its own code page, not the converted sort key, because
        // ChooseSkill later finds the skill by this text.
        platform::CopyText(item.szText, sizeof item.szText, Name(info->szName, sizeof info->szName).c_str());
        m_pSkills->AddItem(&item);
    }
}

void CNMasterDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_SKILLS:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) ChooseSkill();
            return;
        case ID_LIST:
            if (event == 24) ChooseRow();
            return;
        case ID_COMMUNITY:
            if (event != EVENT_BUTTON_CLICKED) return;
            if (const sMasterEntry* master = SelectedMaster())
                masters::SendCommunityPage(Name(master->szName, sizeof master->szName).c_str());
            return;
        case ID_WHISPER: {
            if (event != EVENT_BUTTON_CLICKED) return;
            const sMasterEntry* master = SelectedMaster();
            cltCommonLogic* c = ClientLogic();
            if (!master || !c) return;
            const cltPersonInfo* me = masters::MyPerson();
            // The own entry is recognised by name; choosing it brings a notice instead of a
            // whisper to oneself.
            if (me && Name(master->szName, sizeof master->szName) == me->clBI.clPerson.GetName())
                masters::Notify(TEXT_SELF_TITLE, TEXT_SELF);
            else
                SocialHost().SendWhisperToID(master->siCharUnique, nullptr);
            return;
        }
        case ID_CLOSE:
            if (event != EVENT_BUTTON_CLICKED) return;
            m_siSelectedEntry = -1;
            DeleteDialog();
            return;
        default: return;
    }
}

// Combo items carry no skill number, so the chosen text is looked up by name. A new skill empties
// the list box and sends one request.
void CNMasterDlg::ChooseSkill() {
    const char* text = m_pSkills->GetItemText(m_pSkills->m_siSelected);
    if (!text) return;
    char name[kChoiceTextSize];
    platform::CopyText(name, sizeof name, text);
    const cltSkillManager* skills = Skills();
    m_siSelectedSkill = skills ? skills->FindSkillByName(name) : 0;
    // Choosing the same skill twice in a row sends nothing the second time. Choosing 5, then 7,
    // then 5 again sends three requests, since just the last number is remembered.
    if (m_siSelectedSkill < 1 || m_siSelectedSkill == g_siLastRequestedSkill) return;
    g_siLastRequestedSkill = m_siSelectedSkill;
    // The old rows go at once, so the masters of the former skill are not shown under the new one
    // while the answer is awaited.
    m_pList->Clear();
    m_pList->Refresh();
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_MASTERLIST, SI16>(static_cast<SI16>(m_siSelectedSkill));
}

// Turns the clicked row into an entry of the selected skill and asks for that person's greeting.
// With no row selected, the former entry stays selected.
void CNMasterDlg::ChooseRow() {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    if (row < 0 || row >= kMasterListEntries || !IsSkill(m_siSelectedSkill)) return;
    // The list box is sorted by level while m_Table keeps the order received, so the row number
    // cannot index the entries directly.
    const SI32 entry = m_RowOrder[static_cast<size_t>(row)];
    if (entry < 0) return;
    m_siSelectedEntry = entry;
    sMsgGetGreeting ask{};
    ask.siPersonID = m_Table[static_cast<size_t>(m_siSelectedSkill)].clEntries[static_cast<size_t>(entry)].siPersonID;
    ask.siKind = 1;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GETGREETING>(ask);
}

// Gives null without a valid selection, and also for an entry whose siCharUnique is not positive,
// so a whisper is never sent to such a number. The pointer leads into m_Table, and a later SetList
// for the same skill overwrites what it points to.
const sMasterEntry* CNMasterDlg::SelectedMaster() const {
    if (m_siSelectedEntry < 0 || m_siSelectedEntry >= kMasterListEntries || !IsSkill(m_siSelectedSkill)) return nullptr;
    const sMasterEntry& e =
        m_Table[static_cast<size_t>(m_siSelectedSkill)].clEntries[static_cast<size_t>(m_siSelectedEntry)];
    return e.siCharUnique > 0 ? &e : nullptr;
}

// The caller has to provide count whole entries in the sMasterEntry layout, as the bytes are
// copied unchanged. Null entries or a negative count store an empty list.
void CNMasterDlg::SetList(SI16 skill, const UI8* entries, SI32 count) {
    // the skill number indexes the table: nothing outside it is stored
    if (!IsSkill(skill)) return;
    sSkillMasters& row = m_Table[static_cast<size_t>(skill)];
    // Emptied first, so a shorter list leaves no entries of the former one behind it.
    row = sSkillMasters{};
    // The upper limit keeps the copy below within clEntries, whatever count was received.
    row.siCount = entries ? std::clamp(count, 0, kMasterListEntries) : 0;
    if (row.siCount > 0) std::memcpy(row.clEntries.data(), entries, static_cast<size_t>(row.siCount) * sizeof(sMasterEntry));
    FillMasterList(skill);
}

// Shows the stored entries of one skill and rewrites m_RowOrder to match. Without a list box,
// before Create, it returns; the entries stay in m_Table.
void CNMasterDlg::FillMasterList(SI32 skill) {
    if (!IsSkill(skill) || !m_pList) return;
    // Reported whenever the list of skill 26 is filled, even when it has no masters.
    if (skill == 26) masters::ReportQuest(kQuestSkill26);
    m_pList->Clear();
    const cltSkillManager* skills = Skills();
    const SI32 v = skills ? skills->GetSkillType(skill) : 0;
    const sSkillMasters& row = m_Table[static_cast<size_t>(skill)];
    std::array<SI32, kMasterListEntries> key{};
    for (SI32 i = 0; i < kMasterListEntries; ++i) {
        const sMasterEntry& e = row.clEntries[static_cast<size_t>(i)];
        // v is the lowest level listed as well as an addition to the maximum shown. With v = 3, a
        // master at level 2 is left out and one at level 3 is listed. Entries left out get key -1.
        const bool listed = e.siCharUnique > 0 && e.siSkillLevel > 0 && e.siSkillLevel >= v;
        key[static_cast<size_t>(i)] = listed ? e.siSkillLevel : -1;
        m_RowOrder[static_cast<size_t>(i)] = i;
    }
    // SortMastersByLevel: an exchange sort, so equal levels come out in its own order
    for (size_t p = 0; p + 1 < m_RowOrder.size(); ++p)
        for (size_t i = p + 1; i < m_RowOrder.size(); ++i)
            if (key[static_cast<size_t>(m_RowOrder[p])] < key[static_cast<size_t>(m_RowOrder[i])])
                std::swap(m_RowOrder[p], m_RowOrder[i]);
    const bool valueA = !Switch(kSwitchNoValueA);
    const cltCommonLogic* c = ClientLogic();
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    for (SI32 index : m_RowOrder) {
        // Entries left out sorted to the end, so skipping them makes no gap and row n still
        // matches m_RowOrder[n].
        if (key[static_cast<size_t>(index)] < 0) continue;
        const sMasterEntry& e = row.clEntries[static_cast<size_t>(index)];
        sListBoxItem item;
        SI16 column = 0;
        char text[64];
        item.SetText(column++, Name(e.szName, sizeof e.szName).c_str());
        std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(e.siSkillLevel),
                      static_cast<int>(cltSkillManager::GetMaxSkillLevel() + v));
        item.SetText(column++, text);
        // The running column number keeps the cells under their headings: value B goes to column 3
        // with value A shown and to column 2 without it, and the map follows in the next one.
        if (valueA) {
            std::snprintf(text, sizeof text, "%d", static_cast<int>(e.siValueA));
            item.SetText(column++, text);
        }
        std::snprintf(text, sizeof text, "%d", static_cast<int>(e.siValueB));
        item.SetText(column++, text);
        // A map index of 0, a missing map manager and an index without a map record all lead to
        // the TEXT_NO_MAP text.
        const sMapInfo* map = e.siMapIndex > 0 && maps ? maps->GetMapInfo(e.siMapIndex) : nullptr;
        item.SetText(column, map ? Name(map->szMapName, sizeof map->szMapName).c_str() : GetTxtFromMgr(TEXT_NO_MAP));
        m_pList->AddItem(&item);
    }
    m_pList->Refresh();
}

// Null for the name or the text counts as empty, and a control that is not built yet is skipped.
void CNMasterDlg::ShowGreeting(const char* name, const char* text) {
    char caption[256];
    // A failed format leaves an empty string, so the strlen in the next step reads a terminated
    // buffer.
    if (!FormatDataText(caption, sizeof caption, GetTxtFromMgr(TEXT_GREETING_OF), {name ? name : ""})) caption[0] = 0;
    // Shortens the caption with 29 as the limit; the length comes from SafeCutLength instead of a
    // plain cut at byte 29.
    caption[platform::SafeCutLength(caption, std::strlen(caption), kGreetingCaptionLength)] = 0;
    if (m_pGreetingCaption) m_pGreetingCaption->SetText(caption, 0);
    if (m_pGreeting) m_pGreeting->SetText(text ? text : "");
}
