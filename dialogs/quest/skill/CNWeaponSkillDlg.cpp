/*
 * Shows the skills of one weapon at a time as a tree and keeps its labels and texts current while
 * the window is open. Create builds the shared controls, fills the cache of totals and opens tab
 * 0; SelectTab then empties the tree and BuildTree fills it again from the skill records. An event
 * from a tree row stores that row's value as the selected skill, which Action and ResetSkill work
 * on.
 */
#include "dialogs/quest/skill/CNWeaponSkillDlg.h"

#include "client/DialogClient.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CTree.h"

using namespace skilldialogs;

namespace {

constexpr char kLayout[] = "NInterface/Data/NWeaponSkill/DLG_NWeaponSkill.ddf";
constexpr char kEntry[] = "dialog_NWeaponSkill";

constexpr CNSkillTreeDlg::sIds kIds{CNWeaponSkillDlg::ID_CAPTION0, CNWeaponSkillDlg::ID_TAB_FIRST,
                                    CNWeaponSkillDlg::kTabs,       CNWeaponSkillDlg::ID_RESET,
                                    CNWeaponSkillDlg::ID_OK,       CNWeaponSkillDlg::ID_LEVEL,
                                    CNWeaponSkillDlg::ID_LEFT,     CNWeaponSkillDlg::ID_EXPLAIN,
                                    CNWeaponSkillDlg::ID_STATUS,   CNWeaponSkillDlg::ID_TREE};

}  // namespace

// Starting at tab -1 lets SelectTab(0) in Create pass ChooseTab, which turns down the tab that is
// already current.
CNWeaponSkillDlg::CNWeaponSkillDlg() : CNSkillTreeDlg(kIds, -1) {}

CNWeaponSkillDlg::~CNWeaponSkillDlg() = default;

void CNWeaponSkillDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNWeaponSkillDlg>, 410, 60, 300, 460);
    BuildControls(factory, kWeaponTabNames, 6, 72, 288, 154);
    // The cache must hold the present totals before Action compares against it; left at zero, it
    // would make learned skills look changed.
    FillCache();
    SelectTab(0);
    m_bActionTimer = true;
}

void CNWeaponSkillDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || controlId == ID_OK) {
        DeleteDialog();
    } else if (controlId >= ID_TAB_FIRST && controlId < ID_TAB_FIRST + kTabs) {
        SelectTab(static_cast<SI16>(controlId - ID_TAB_FIRST));
    } else if (controlId == ID_RESET) {
        ResetSkill();
    } else if (controlId == ID_TREE && event == 30 && m_pTree) {
        if (const sTreeNode* row = m_pTree->FindNode(m_pTree->m_siSelected)) m_siSelectedSkill = row->siValue;
    }
}

void CNWeaponSkillDlg::SelectTab(SI16 tab) {
    if (!ChooseTab(tab)) return;
    BuildTree(tab + 1, 0);
    m_pTree->Refresh();
}

// Top rows are skills whose parent is 0, and each row is added before the call that adds its
// children. Depth starts at 1 and a call with 9 returns at once, so a loop of parents in the
// records ends.
void CNWeaponSkillDlg::BuildTree(SI32 weapon, SI32 parent, SI32 depth) {
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!person || !skills || !m_pTree || depth > kMaxDepth) return;
    for (SI32 i = 0; i <= kLastIndex; ++i) {
        const cltSkillInfo* info = skills->GetSkillInfo(i);
        if (!info || info->siUnique == 0 || info->siWeaponType != weapon || skills->GetParentSkill(i) != parent) continue;
        AddRow(*m_pTree, i, parent, *info, Label(person, i, IsFightLabel(*info)));
        BuildTree(weapon, i, depth + 1);
    }
}

void CNWeaponSkillDlg::Action() {
    RefreshChangedRow();
    ShowPoints();
    if (m_siSelectedSkill < 1) return;
    ShowSkillStatus();
    ShowLevelAndExplain();
}
