/*
 * Keeps four small panels of the game screen in step with the player's state, once per drawn
 * frame. Update looks up the own character, formats the money, then fetches each panel from the
 * client's dialog table or has it created there, and shows or hides it. No panel pointer is kept
 * between frames, so a panel that has left the table is simply built again. The date text is the
 * one piece of content held here; SetDate stores it and the next Update hands it to the date and
 * money panel.
 */
#include "client/CPannelManager.h"

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/PanelFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CCheckBox.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"

namespace {
constexpr SI32 kOwnCharId = 1;
constexpr SI32 kMoneySuffixText = 4837;
}  // namespace

void CPannelManager::SetDate(const char* text) {
    if (!text) return;
    platform::CopyText(m_szDate, sizeof m_szDate, text);
}

void CPannelManager::HideAll() {
    // Asks the table and never creates, so panels not built yet are passed over.
    for (SI16 index : {DLG_PANNELDATEMONEY, DLG_PANNELCHARSTATUS, DLG_PANNELSUMMON, DLG_PANNELORGAN})
        if (CDialogBase* panel = m_client.GetDialog(index)) panel->Show(false);
}

// The setting is read from the check box of the options dialog itself. With no such dialog in the
// table, or no check box under that id, the answer is false and the organ panel stays hidden.
bool CPannelManager::OrganOptionOn() const {
    CDialogBase* options = m_client.GetDialog(DLG_SOUNDONOFF);
    if (!options) return false;
    auto* box = dynamic_cast<CCheckBox*>(options->GetController(kOrganOptionId));
    return box && box->IsChecked();
}

void CPannelManager::Update(CSurface16*, SI32, SI32, SI32 dx, SI32 dy) {
    if (m_client.bWatchMode) {
        HideAll();
        return;
    }
    cltCharManager* chars = MainManager<cltCharManager>(&m_client);
    cltCharClient* me = chars && chars->IsValidCharId(kOwnCharId) ? chars->GetCharClient(kOwnCharId) : nullptr;
    // Without an own character nothing is built or changed; panels already shown stay as they are.
    if (!me) return;
    const SI32 X = m_siX + dx, Y = m_siY + dy;
    // the panels draw over the screen: the window in front (the teacher's, opened by the person
    // record before the first frame) keeps the keys
    CKeepFocus keep(MainManager<CInterfaceMgr>(&m_client));

    char money[128] = {};
    const cltPersonInfo* person = me->GetPersonInfo();
    FormatNumberWithCommas(person ? person->clIP.siMoney : 0, money, sizeof money, GetTxtFromMgr(kMoneySuffixText));

    // Built here, placed once; shown when hidden.
    auto build = [this](SI16 index, SI32 x, SI32 y) -> CDialogBase* {
        CDialogBase* panel = m_client.GetDialog(index);
        if (panel) return panel;
        m_client.CreateInterface(index, false);
        panel = m_client.GetDialog(index);
        if (panel) {
            panel->m_siX = static_cast<SI16>(x);
            panel->m_siY = static_cast<SI16>(y);
        }
        return panel;
    };
    // Calls Show only on a change, not on every frame.
    auto show = [](CDialogBase* panel, bool shown) {
        if (panel && panel->IsShown() != shown) panel->Show(shown);
    };

    if (CDialogBase* dateMoney = build(DLG_PANNELDATEMONEY, X + 2, Y + 1)) {
        if (auto* face = dynamic_cast<cltDateMoneyPanelFace*>(dateMoney)) face->SetTexts(m_szDate, money);
        show(dateMoney, true);
    }
    show(build(DLG_PANNELCHARSTATUS, X + 2, Y + 23), true);
    CDialogBase* summon = build(DLG_PANNELSUMMON, X + 2, Y + 104);
    if (!summon) return;
    auto* summonFace = dynamic_cast<cltSummonPanelFace*>(summon);
    // The panel is built even without a summon, then kept hidden until its face reports one.
    show(summon, summonFace && summonFace->HasSummon());
    CDialogBase* organ = build(DLG_PANNELORGAN, X + 136, Y + 104);
    if (!organ) return;
    show(organ, OrganOptionOn());
    // Reached only when the summon and organ panels exist. The table lookup keeps the dialog from
    // being created again each frame.
    if (me->GetGMLevel() >= kGMGrade && !m_client.GetDialog(DLG_INFO)) m_client.CreateInterface(DLG_INFO, false);
}
