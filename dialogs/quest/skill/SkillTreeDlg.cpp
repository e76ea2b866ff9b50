/*
 * Builds and updates a window around a tree of skills, and asks the player before a skill is
 * lowered. The free functions read totals, labels and held items from the person record, and the
 * class turns them into rows and texts. BuildControls has to come first, then FillCache and
 * ChooseTab; after that the refresh methods can run repeatedly, comparing new totals with the
 * cache. Lowering takes two steps: LowerSkill checks the cost and pushes a question, and RetMsgBox
 * sends the request once the player agrees. The selected skill number is shared by the text
 * methods and both of those steps.
 */
#include "dialogs/quest/skill/SkillTreeDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"

using questdialogs::Bind;

namespace skilldialogs {

namespace {
constexpr SI32 kFirstItemSlot = 15;
constexpr SI32 kLastItemSlot = 78;
}  // namespace

cltSkillManager* Skills() { return MainManager<cltSkillManager>(); }

SI32 BaseLevel(const cltPersonInfo* person, SI32 skill) {
    return person ? GetSkillLevel(&person->clCharSkill, skill) : 0;
}

cltCharManager* Chars() { return MainManager<cltCharManager>(); }

SI32 Total(const cltPersonInfo* person, SI32 skill, cltCharManager* chars) {
    if (!person) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, chars, PLAYER_CHAR_ID);
}

// The text is written into the skill record and the pointer returned leads there, so a caller that
// keeps the label must copy it, as AddRow and RefreshChangedRow do. Without a person or a skill
// record the result is an empty string, never null.
const char* Label(const cltPersonInfo* person, SI32 skill, bool fight) {
    cltSkillManager* skills = Skills();
    const cltSkillInfo* info = skills ? skills->GetSkillInfo(skill) : nullptr;
    if (!info || !person) return "";
    cltCommonLogic* c = ClientLogic();
    MakeSkillLevelText(skills, &person->clCharSkill, &person->clCharItem, skill, fight,
                       c ? MainManager<cltCharManager>(c) : nullptr);
    return info->szSkillLevelText;
}

// A unique of 0 or less is turned down before the scan, so it cannot match a slot whose own unique
// is 0.
SI32 HeldSlot(const cltPersonInfo* person, SI16 unique) {
    if (!person || unique <= 0) return -1;
    for (SI32 slot = kFirstItemSlot; slot <= kLastItemSlot; ++slot)
        if (person->clCharItem.clItem[slot].siUnique == unique) return slot;
    return -1;
}

// Counts one stack only: with 3 in slot 20 and 4 in slot 31 the result is 3, where CountItems
// gives 7.
SI32 HeldCount(const cltPersonInfo* person, SI16 unique) {
    const SI32 slot = HeldSlot(person, unique);
    return slot < 0 ? 0 : person->clCharItem.clItem[slot].siItemNum;
}

SI32 CountItems(const cltPersonInfo* person, SI16 unique) {
    if (!person || unique <= 0) return 0;
    SI32 count = 0;
    for (SI32 slot = kFirstItemSlot; slot <= kLastItemSlot; ++slot)
        if (person->clCharItem.clItem[slot].siUnique == unique) count += person->clCharItem.clItem[slot].siItemNum;
    return count;
}

// The label is cut to the size of the node's text field. The row's id is the skill index, which is
// what RefreshChangedRow later searches for, so the two must stay the same number.
void AddRow(CTree& tree, SI32 index, SI32 parent, const cltSkillInfo& info, const char* label) {
    sTreeNode node{};
    node.siId = static_cast<SI16>(index);
    node.siParentId = static_cast<SI16>(parent);
    node.siIconKind = 1;
    node.siIconFrame = static_cast<SI16>(info.siBitmapIndex);
    node.siValue = static_cast<SI16>(info.siUnique);
    CopyStringN(node.szText, label, static_cast<SI32>(sizeof node.szText));
    node.siFlag = 1;
    tree.AddNode(&node);
}

void SetTabLook(CButton* tab, bool chosen) {
    if (!tab) return;
    tab->m_uiTextColor = chosen ? kTabOnColor : kTabOffColor;
    tab->m_siFontWeight = chosen ? 700 : 400;
    tab->Refresh();
}

void Notify(SI32 title, SI32 text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

}  // namespace skilldialogs

using namespace skilldialogs;

CNSkillTreeDlg::CNSkillTreeDlg(const sIds& ids, SI16 firstTab) : m_ids(ids), m_siCurrentTab(firstTab) {}

// The timer flag goes off before the members are destroyed, since Action works on those controls.
CNSkillTreeDlg::~CNSkillTreeDlg() { m_bActionTimer = false; }

// Gives null for a tab out of range or not yet built; SetTabLook accepts that null, so ChooseTab
// need not test it.
CButton* CNSkillTreeDlg::GetTab(SI16 tab) const {
    return tab >= 0 && static_cast<size_t>(tab) < m_pTabs.size() ? m_pTabs[tab].get() : nullptr;
}

// Skills count from 1 and the array from 0, so skill 1 is read from entry 0 and skill 119 from
// entry 118. Other numbers give 0.
SI32 CNSkillTreeDlg::GetCachedTotal(SI32 skill) const {
    return skill >= 1 && skill <= kSkillCount ? m_siSkillLevelCache[skill - 1] : 0;
}

// The tree's rectangle sets the place of the rest: captions start 4 below its lower edge and the
// row with the minus button starts 60 below it. A tree at y 72 with height 154 ends at 226, which
// puts the captions at 230, 248 and 266 and the minus button at 286. The array of tab names must
// have at least tabCount entries.
void CNSkillTreeDlg::BuildControls(CInterfaceFactory& factory, const char* const* tabNames, SI16 treeX, SI16 treeY,
                                   SI16 treeWidth, SI16 treeHeight) {
    m_pTree = std::make_unique<CTree>(this);
    m_pTree->Create(m_ids.tree, kTreeSprite, 0, false, 9, treeX, treeY, treeWidth, treeHeight, treeWidth, treeHeight,
                    16, 10, 10);
    for (SI16 i = 0; i < 3; ++i) {
        const SI16 id = static_cast<SI16>(m_ids.firstCaption + i);
        char name[32];
        std::snprintf(name, sizeof name, "statictext_Static%d", i);
        m_pCaption[i] = Bind<CStaticText>(this, factory, id, name, [id, i, treeY, treeHeight](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, 6, static_cast<SI16>(treeY + treeHeight + 4 + i * 18), 80, 16, 80, 16);
        });
    }
    for (SI16 i = 0; i < m_ids.tabCount; ++i) {
        // Tab ids are consecutive from firstTab, and a window that turns an event's id back into a
        // tab number relies on this.
        const SI16 id = static_cast<SI16>(m_ids.firstTab + i);
        m_pTabs.push_back(Bind<CButton>(this, factory, id, tabNames[i], [id, i](CButton& b) {
            // Six tabs fit in a row, 48 apart, and rows are 20 apart: tab 4 stands at x 198, y 22,
            // and tab 7 at x 54, y 42.
            b.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(6 + (i % 6) * 48), static_cast<SI16>(22 + (i / 6) * 20),
                     46, 18, 46, 18);
        }));
        SetTabLook(m_pTabs.back().get(), i == 0);
    }
    const SI16 bottom = static_cast<SI16>(treeY + treeHeight + 60);
    m_pMinus = Bind<CButton>(this, factory, m_ids.minus, "button_SkillMinus", [this, bottom](CButton& b) {
        b.Create(m_ids.minus, "-", nullptr, 0, false, 0, 6, bottom, 60, 20, 60, 20);
    });
    m_pOk = Bind<CButton>(this, factory, m_ids.ok, "button_Ok", [this, bottom](CButton& b) {
        b.Create(m_ids.ok, "OK", nullptr, 0, false, 0, 230, static_cast<SI16>(bottom + 100), 60, 20, 60, 20);
    });
    m_pLevel = Bind<CStaticText>(this, factory, m_ids.level, "statictext_SkillLevel", [this, bottom](CStaticText& s) {
        s.Create(m_ids.level, "", nullptr, 0, false, 0, 90, bottom, 60, 18, 60, 18);
    });
    m_pLeft = Bind<CStaticText>(this, factory, m_ids.left, "statictext_LeftSkill", [this, bottom](CStaticText& s) {
        s.Create(m_ids.left, "", nullptr, 0, false, 0, 160, bottom, 60, 18, 60, 18);
    });
    m_pExplain = Bind<CEditBox>(this, factory, m_ids.explain, "editbox_SkillExplain", [this, bottom](CEditBox& e) {
        e.Create(m_ids.explain, nullptr, nullptr, 0, false, 0, 6, static_cast<SI16>(bottom + 24), 140, 70, 140, 70, true,
                 true);
    });
    m_pStatus = Bind<CEditBox>(this, factory, m_ids.status, "editbox_SkillStatus", [this, bottom](CEditBox& e) {
        e.Create(m_ids.status, nullptr, nullptr, 0, false, 0, 150, static_cast<SI16>(bottom + 24), 140, 70, 140, 70, true,
                 true, 14, 512);
    });
}

bool CNSkillTreeDlg::IsFightLabel(const cltSkillInfo& info) const { return info.siSkillType == SKILLTYPE_FIGHT; }

// Takes the totals without touching the tree, so it belongs before the rows are first built;
// labels made afterwards agree with it until a total changes.
void CNSkillTreeDlg::FillCache() {
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    cltCharManager* chars = Chars();
    for (SI32 s = 1; s <= kSkillCount; ++s) m_siSkillLevelCache[s - 1] = Total(person, s, chars);
}

// Choosing the current tab again returns false and leaves the tree alone. On true the tree has
// been emptied and the caller has to fill it for the new tab.
bool CNSkillTreeDlg::ChooseTab(SI16 tab) {
    if (tab < 0 || tab >= m_ids.tabCount || tab == m_siCurrentTab) return false;
    m_siCurrentTab = tab;
    for (SI16 i = 0; i < m_ids.tabCount; ++i) SetTabLook(GetTab(i), i == tab);
    if (m_pTree) m_pTree->Clear();
    return true;
}

// At most one row is redrawn in a call. Say skills 5, 9 and 12 changed and 5 has no row in this
// tab: the first call stores 5 and goes on, relabels 9 and returns, and the next call finds 12
// still different from the cache.
void CNSkillTreeDlg::RefreshChangedRow() {
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!skills || !person || !m_pTree) return;
    cltCharManager* chars = Chars();
    for (SI32 s = 1; s <= kSkillCount; ++s) {
        const cltSkillInfo* info = skills->GetSkillInfo(s);
        if (!info || info->siUnique == 0) continue;
        const SI32 total = Total(person, s, chars);
        if (total == m_siSkillLevelCache[s - 1]) continue;
        // Stored before the row is looked up, so a skill without a row is not found changed again
        // at the next call.
        m_siSkillLevelCache[s - 1] = total;
        sTreeNode* row = m_pTree->FindNode(static_cast<SI16>(s));
        if (!row) continue;  // its label is made afresh when its tab is built
        // The copy carries the row's id, parent, icon and value along, so the update changes
        // nothing but the text.
        sTreeNode copy = *row;
        CopyStringN(copy.szText, Label(person, s, IsFightLabel(*info)), static_cast<SI32>(sizeof copy.szText));
        m_pTree->UpdateNode(&copy);
        return;
    }
}

void CNSkillTreeDlg::ShowPoints() {
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!person || !m_pLeft) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", person->clIP.siSkillBonus);
    // shown each action: the text is drawn again only when the points changed
    const char* shown = m_pLeft->GetText();
    if (!shown || std::strcmp(shown, text) != 0) m_pLeft->SetText(text, TEXTFORMAT_KEEP);
}

// Shows the base level against the skill's maximum, for example 3/10, and not the total that the
// tree label is made from. The selection is used as the index of the skill record, and nothing
// changes when there is no such record.
void CNSkillTreeDlg::ShowLevelAndExplain() {
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    const cltSkillInfo* info = skills ? skills->GetSkillInfo(m_siSelectedSkill) : nullptr;
    if (!info || !person) return;
    char text[256];
    std::snprintf(text, sizeof text, "%d/%d", BaseLevel(person, m_siSelectedSkill), info->siMaxSkillLevel);
    if (m_pLevel) m_pLevel->SetText(text, TEXTFORMAT_KEEP);
    std::snprintf(text, sizeof text, "[%s]\r\n", info->szName);
    const char* explain = GetTxtFromMgr(info->siExplainUnique);
    // The limit is the room left after the title line, less one for the closing zero. A title line
    // of 7 characters leaves 256 - 7 - 1 = 248 for the explanation, and a longer one is cut.
    if (explain) std::strncat(text, explain, sizeof text - std::strlen(text) - 1);
    if (m_pExplain) m_pExplain->SetText(text);
}

// Fight skills fill a text with three figures: base level, maximum and the bonus from equipment.
// Other skills use a text with seven, adding the experience level, its maximum, the experience
// held and the experience needed next.
void CNSkillTreeDlg::ShowSkillStatus() {
    cltCommonLogic* c = ClientLogic();
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = questdialogs::Person(c);
    const cltSkillInfo* info = skills ? skills->GetSkillInfo(m_siSelectedSkill) : nullptr;
    if (!info || !person || !m_pStatus) return;
    const SI32 level = BaseLevel(person, m_siSelectedSkill);
    const SI32 bonus = GetUpgradeSkillLevel(MainManager<cltItemManager>(c), &person->clCharItem, m_siSelectedSkill,
                                            MainManager<cltCharManager>(c), PLAYER_CHAR_ID);
    char text[512];
    bool made;
    if (info->siSkillType == SKILLTYPE_FIGHT) {
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(5202), {level, info->siMaxSkillLevel, bonus});
    } else {
        const SI32 expLevel = GetSkillExpLevel(&person->clCharSkill, m_siSelectedSkill);
        const SI32 maxExpLevel = cltSkillManager::GetMaxSkillLevel();
        const SI32 exp = person->clCharSkill.clSkill[m_siSelectedSkill].siSkillExp;
        // At the highest experience level there is no next one to look up, so the need is shown as
        // 0.
        const SI32 next = expLevel < maxExpLevel ? GetSkillRequiredExp(expLevel + 1) : 0;
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(675),
                              {level, info->siMaxSkillLevel, bonus, expLevel, maxExpLevel, exp, next});
    }
    // If the text could not be formatted, the box keeps what it showed before.
    if (made) m_pStatus->SetText(text);
}

// Nothing is lowered here; the method ends in a notice or a question. The question's message
// number tells RetMsgBox which case was asked: 0 for the free lowering, 1 for the one paid with
// items.
void CNSkillTreeDlg::LowerSkill(bool wholeLevel) {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    if (!c || !person || m_siSelectedSkill < 1) return;
    const SI32 base = BaseLevel(person, m_siSelectedSkill);
    // Tested on the base level, so a skill that has levels only through equipment or experience
    // gets the notice.
    if (base < 1) {
        skilldialogs::Notify(669, 668);
        return;
    }
    sMsgBox box{};
    const SI32 level = person->clIP.GetLevel();
    // Just these two levels are free; at level 11 the item is needed again. This comes before the
    // count of items, so a player without any can still go on.
    if (level == 10 || level == 30) {
        box.Set(this, GetTxtFromMgr(671), GetTxtFromMgr(670), 1, 0);
        DialogHost().PushMsgBox(&box, nullptr, 0);
        return;
    }
    // A skill at base level 4 needs 4 items when the whole level goes, and 1 item otherwise.
    // Stacks in different slots are added together by CountItems.
    const SI32 needed = wholeLevel ? base : 1;
    if (CountItems(person, kResetItem) < needed) {
        skilldialogs::Notify(671, 672);
        return;
    }
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(673), {needed})) return;
    box.Set(this, GetTxtFromMgr(671), text, 1, 1);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// Selection and client are tested again because the answer comes in a later call than the
// question. The window's own DecreaseFlag turns the message number into the flag that is sent; the
// weapon window sends 0 for message 0 and 2 for message 1.
void CNSkillTreeDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    if (!ok || (msgNumber != 0 && msgNumber != 1) || !c || m_siSelectedSkill < 1) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_DECREASESKILL>(sMsgDecreaseSkill{m_siSelectedSkill, DecreaseFlag(msgNumber)});
}
