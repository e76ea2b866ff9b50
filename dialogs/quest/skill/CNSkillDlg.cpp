/*
 * Shows the player's skills as a tree for one skill type at a time and, on the weapon tab, opens
 * the fight skills of the weapon skill selected. Events choose a tab or row, and BuildTree then
 * fills the tree by recursion from the skill manager and the person record. The selected skill and
 * current tab are shared with the base class, and Action uses them to redraw the figures on each
 * refresh.
 */
#include "dialogs/quest/skill/CNSkillDlg.h"

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CTree.h"

using namespace skilldialogs;

namespace {

constexpr char kLayout[] = "NInterface/Data/NSkillDlg/DLG_NSkill.ddf";
constexpr char kEntry[] = "dialog_NSkill";
constexpr SI32 kQuestOpenSkill = 8;
constexpr SI32 kQuestOpenSkillEtc = 142;

// The values are matched by position, so their order must follow the fields of sIds.
constexpr CNSkillTreeDlg::sIds kIds{CNSkillDlg::ID_CAPTION0, CNSkillDlg::ID_TAB_FIRST, CNSkillDlg::kTabs,
                                    CNSkillDlg::ID_MINUS,    CNSkillDlg::ID_OK,        CNSkillDlg::ID_LEVEL,
                                    CNSkillDlg::ID_LEFT,     CNSkillDlg::ID_EXPLAIN,   CNSkillDlg::ID_STATUS,
                                    CNSkillDlg::ID_TREE};
// Indexed by tab from 0, while the layout names start at 3: tab 0 is "button_Tab3".
const char* const kTabNames[CNSkillDlg::kTabs] = {"button_Tab3", "button_Tab4", "button_Tab5",
                                                  "button_Tab6", "button_Tab7", "button_Tab8",
                                                  "button_Tab9", "button_Tab10", "button_Tab11"};

}  // namespace

CNSkillDlg::CNSkillDlg() : CNSkillTreeDlg(kIds, 0) {}

CNSkillDlg::~CNSkillDlg() = default;

void CNSkillDlg::Create() {
    if (m_bBuilt) {
        // Nothing but the return may follow, since the window is being deleted.
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNSkillDlg>, 100,
                                   60, 300, 460);
    BuildControls(factory, kTabNames, 6, 20, 288, 200);
    m_pWeaponSkill = questdialogs::Bind<CButton>(this, factory, ID_WEAPONSKILL, "button_WeaponSkillDlg", [](CButton& b) {
        b.Create(ID_WEAPONSKILL, "", nullptr, 0, false, 0, 150, 400, 80, 20, 80, 20);
    });
    // Created hidden; the event handler still knows its id and would open the weapon skill dialog.
    m_pWeaponSkill->m_bShow = false;
    FillCache();
    SelectTab(kUseWeaponTab);
    m_bActionTimer = true;
    if (cltCharClient* me = questdialogs::Me(c)) me->ReportQuestCondition(kQuestOpenSkill);
}

void CNSkillDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    if (controlId == 0 || controlId == ID_OK) {
        DeleteDialog();
    } else if (controlId >= ID_TAB_FIRST && controlId < ID_TAB_FIRST + kTabs) {
        SelectTab(static_cast<SI16>(controlId - ID_TAB_FIRST));
    } else if (controlId == ID_MINUS) {
        DecreaseSkill();
    } else if (controlId == ID_WEAPONSKILL) {
        if (c) DialogHost().CreateInterface(DLG_WEAPONSKILL, false);
    } else if (controlId == ID_TREE && event == 30 && m_pTree) {
        // The tree's selection is a row key, not a skill; the skill is the value stored in the row
        // found. A key without a row leaves the selected skill as it was.
        const sTreeNode* row = m_pTree->FindNode(m_pTree->m_siSelected);
        if (row) {
            m_siSelectedSkill = row->siValue;
            OnSelectSkill();
        }
    }
}

void CNSkillDlg::SelectTab(SI16 tab) {
    if (!ChooseTab(tab)) return;
    // Skill types count from 1 and tabs from 0, so tab 3 shows type 4.
    const SI32 type = tab + 1;
    if (type == SKILLTYPE_ETC)
        if (cltCharClient* me = questdialogs::Me(ClientLogic())) me->ReportQuestCondition(kQuestOpenSkillEtc);
    BuildTree(type, 0, 0, 1, false);
    m_pTree->Refresh();
}

void CNSkillDlg::OnSelectSkill() {
    cltSkillManager* skills = Skills();
    if (m_siCurrentTab != kUseWeaponTab || !skills || !m_pTree) return;
    // A fight skill is itself a row of an opened weapon skill. Rebuilding for it would expand
    // nothing and close the branch it stands in.
    if (skills->GetSkillType(m_siSelectedSkill) == SKILLTYPE_FIGHT) return;
    // Saved before the tree is cleared and put back after the rebuild, so the clicked row stays
    // selected.
    const SI16 selected = m_pTree->m_siSelected;
    m_pTree->Clear();
    BuildTree(SKILLTYPE_USEWEAPON, 0, m_siSelectedSkill, 1, false);
    m_pTree->m_siSelected = selected;
    m_pTree->Refresh();
}

// Each call scans all skills for those belonging under parent, adds a row and at once recurses for
// its children, so rows come out depth first. The depth limit ends the recursion even if parent
// links form a loop.
void CNSkillDlg::BuildTree(SI32 type, SI32 parent, SI32 expand, SI32 depth, bool fight) {
    cltCommonLogic* c = ClientLogic();
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = questdialogs::Person(c);
    if (!person || !skills || !m_pTree || depth > kMaxDepth) return;
    if (fight && !c->IsCountrySwitch(Switch_WeaponSkill)) return;
    for (SI32 i = 0; i <= kLastIndex; ++i) {
        const cltSkillInfo* info = skills->GetSkillInfo(i);
        if (!info || info->siUnique == 0) continue;
        bool belongs;
        if (!fight) {
            belongs = info->siSkillType == type && skills->GetParentSkill(i) == parent;
        } else {
            if (info->siSkillType != SKILLTYPE_FIGHT || info->siWeaponType != type) continue;
            // Mixed skills are listed only once the player has at least one base level in them.
            if ((info->siSkillAtb & SKILLATB_MIXED) && BaseLevel(person, i) < 1) continue;
            // These are placed by depth, not by parent. Fight skills opened from a first-level row
            // start at depth 2, so depth 5 lies three levels below them.
            if (info->siSkillAtb & SKILLATB_MIXED_FIRST) belongs = depth == 5;
            else if (info->siSkillAtb & SKILLATB_MIXED_SECOND) belongs = depth == 6;
            else belongs = skills->GetParentSkill(i) == parent;
        }
        if (!belongs) continue;
        AddRow(*m_pTree, i, parent, *info, Label(person, i, fight));
        // Passes parent and not i: for a weapon skill with parent 0, the fight skills whose own
        // parent is 0 come next. Every deeper call gets expand 0, so only a row of the first call
        // can be opened.
        if (expand > 0 && info->siUnique == expand) BuildTree(info->siWeaponType, parent, 0, depth + 1, true);
        else if (fight) BuildTree(info->siWeaponType, i, 0, depth + 1, true);
        else BuildTree(type, i, 0, depth + 1, false);
    }
}

void CNSkillDlg::Action() {
    RefreshChangedRow();
    ShowPoints();
    // The changed row and the points are refreshed even with nothing selected; the level,
    // explanation and status need a skill.
    if (m_siSelectedSkill < 1) return;
    ShowLevelAndExplain();
    ShowSkillStatus();
}
