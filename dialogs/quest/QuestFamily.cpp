/*
 * Fills the caller's dialog class table with the quest family's windows, one Set per class, keyed
 * by the class's own kIndex. Each row carries the address of a construction function made for that
 * class and leaves the other two places null. No window is built here; the rows only make the
 * classes known to whoever reads the table. The includes are needed in full because kIndex and
 * Construct use the complete class, which a forward declaration would not give.
 */
#include "dialogs/quest/QuestFamily.h"

#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/CNQuestDlg.h"
#include "dialogs/quest/CNQuestViewerDlg.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/boxes/CNBuffRouletteDlg.h"
#include "dialogs/quest/boxes/CNChangeDlg.h"
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"
#include "dialogs/quest/boxes/CNTreasureBox2Dlg.h"
#include "dialogs/quest/dungeon/CNBlackWarReformDlgs.h"
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"
#include "dialogs/quest/dungeon/CNRareItem2Dlg.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "dialogs/quest/events/CNDestroyItemDlg.h"
#include "dialogs/quest/events/CNElectionStumpDlg.h"
#include "dialogs/quest/events/CNMapNoticeDlg.h"
#include "dialogs/quest/events/CNMonsterAttackEventDlg.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/events/CNServerEventIndunInfoDlg.h"
#include "dialogs/quest/events/CNServerEventQuestDlg.h"
#include "dialogs/quest/events/CNServerEventRankDlg.h"
#include "dialogs/quest/events/CNSetChatDlg.h"
#include "dialogs/quest/quest/CNDailyQuestBoardDlg.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "dialogs/quest/quest/CNHiddenQuestDlg.h"
#include "dialogs/quest/quest/CNMarketConditionsDlg.h"
#include "dialogs/quest/quest/CNMyKeyDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "dialogs/quest/quest/CNQuestInfoParentDlg.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "dialogs/quest/quest/CNStockDistributionDlg.h"
#include "dialogs/quest/skill/CNHongGilDongDlg.h"
#include "dialogs/quest/skill/CNMagicInfoDlg.h"
#include "dialogs/quest/skill/CNSkillDlg.h"
#include "dialogs/quest/skill/CNWeaponSkillDlg.h"
#include "dialogs/quest/summon/CNMudangDlg.h"
#include "dialogs/quest/summon/CNMySummonDlg.h"
#include "dialogs/quest/summon/CNSaveItemListDlg.h"
#include "dialogs/quest/summon/CNTradeMerchantHorse2Dlg.h"
#include "dialogs/quest/trade/CNAcuTradeDlgs.h"

// Each row names its class twice, once for the index and once for the construction function, and
// the compiler does not check that the two agree: a mismatched row would put one window under
// another's index. A new window needs its header above and a row here, with a kIndex that no other
// row uses. No row uses the result of another.
void RegisterQuestDialogClasses(cltDialogClasses& classes) {
    // Construct is instantiated per class, so the table can hold a plain function address without
    // knowing the class itself. The two null places are the same in every row of this family.
    classes.Set(CNQuestDlg::kIndex, {&Construct<CNQuestDlg>, nullptr, nullptr});
    classes.Set(CNNewQuestDlg::kIndex, {&Construct<CNNewQuestDlg>, nullptr, nullptr});
    // The viewer shows its quests inside the NPC quest dialog, the class of the row above, and has
    // it built when absent. A change to that row therefore deserves a try with the viewer too.
    classes.Set(CNQuestViewerDlg::kIndex, {&Construct<CNQuestViewerDlg>, nullptr, nullptr});
    classes.Set(CNSkillDlg::kIndex, {&Construct<CNSkillDlg>, nullptr, nullptr});
    classes.Set(CNWeaponSkillDlg::kIndex, {&Construct<CNWeaponSkillDlg>, nullptr, nullptr});
    classes.Set(CNHongGilDongDlg::kIndex, {&Construct<CNHongGilDongDlg>, nullptr, nullptr});
    classes.Set(CNMudangDlg::kIndex, {&Construct<CNMudangDlg>, nullptr, nullptr});
    classes.Set(CNSaveItemListDlg::kIndex, {&Construct<CNSaveItemListDlg>, nullptr, nullptr});
    classes.Set(CNTradeMerchantHorse2Dlg::kIndex, {&Construct<CNTradeMerchantHorse2Dlg>, nullptr, nullptr});
    classes.Set(CNMagicInfoDlg::kIndex, {&Construct<CNMagicInfoDlg>, nullptr, nullptr});
    // its pages exist only inside it: their rows build nothing
    classes.Set(CNArtifactBaseDlg::kIndex, {&Construct<CNArtifactBaseDlg>, nullptr, nullptr});
    classes.Set(CNSpaceBoxDlg::kIndex, {&Construct<CNSpaceBoxDlg>, nullptr, nullptr});
    // The board, the status and the run info are three classes with an index each, so each needs a
    // row although they share one header.
    classes.Set(CNInstantDungeonBoardDlg::kIndex, {&Construct<CNInstantDungeonBoardDlg>, nullptr, nullptr});
    classes.Set(CNInstantDungeonStatusDlg::kIndex, {&Construct<CNInstantDungeonStatusDlg>, nullptr, nullptr});
    classes.Set(CNInstantDungeonRunInfoDlg::kIndex, {&Construct<CNInstantDungeonRunInfoDlg>, nullptr, nullptr});
    classes.Set(CNRareItem2Dlg::kIndex, {&Construct<CNRareItem2Dlg>, nullptr, nullptr});
    // The run window and the reward window are likewise registered apart: neither row brings the
    // other along.
    classes.Set(CNBlackWarReformRunDlg::kIndex, {&Construct<CNBlackWarReformRunDlg>, nullptr, nullptr});
    classes.Set(CNBlackWarReformRewardDlg::kIndex, {&Construct<CNBlackWarReformRewardDlg>, nullptr, nullptr});
    classes.Set(CNDailyQuestDlg::kIndex, {&Construct<CNDailyQuestDlg>, nullptr, nullptr});
    classes.Set(CNNotifyGetExpAndItemDlg::kIndex, {&Construct<CNNotifyGetExpAndItemDlg>, nullptr, nullptr});
    classes.Set(CNStockDistributionDlg::kIndex, {&Construct<CNStockDistributionDlg>, nullptr, nullptr});
    // The second and third daily quest windows are classes of their own with their own indexes,
    // not modes of CNDailyQuestDlg, so its row does not cover them.
    classes.Set(CNDailyQuest2Dlg::kIndex, {&Construct<CNDailyQuest2Dlg>, nullptr, nullptr});
    classes.Set(CNDailyQuest3Dlg::kIndex, {&Construct<CNDailyQuest3Dlg>, nullptr, nullptr});
    classes.Set(CNHiddenQuestDlg::kIndex, {&Construct<CNHiddenQuestDlg>, nullptr, nullptr});
    classes.Set(CNMarketConditionsDlg::kIndex, {&Construct<CNMarketConditionsDlg>, nullptr, nullptr});
    classes.Set(CNMySummonDlg::kIndex, {&Construct<CNMySummonDlg>, nullptr, nullptr});
    // the window builds its two pages itself: their rows build nothing
    classes.Set(CNQuestInfoParentDlg::kIndex, {&Construct<CNQuestInfoParentDlg>, nullptr, nullptr});
    classes.Set(CNQuestNoticeDlg::kIndex, {&Construct<CNQuestNoticeDlg>, nullptr, nullptr});
    classes.Set(CNMyKeyDlg::kIndex, {&Construct<CNMyKeyDlg>, nullptr, nullptr});
    // The mini window has an index of its own and is constructed from this row, not through the
    // one for CNMyKeyDlg.
    classes.Set(CNMyKeyMiniDlg::kIndex, {&Construct<CNMyKeyMiniDlg>, nullptr, nullptr});
    // The four server event windows are independent entries. Leaving one of these rows out takes
    // that window alone from what is registered here.
    classes.Set(CNServerEventQuestDlg::kIndex, {&Construct<CNServerEventQuestDlg>, nullptr, nullptr});
    classes.Set(CNServerEventRankDlg::kIndex, {&Construct<CNServerEventRankDlg>, nullptr, nullptr});
    classes.Set(CNServerEventBonusDlg::kIndex, {&Construct<CNServerEventBonusDlg>, nullptr, nullptr});
    classes.Set(CNServerEventIndunInfoDlg::kIndex, {&Construct<CNServerEventIndunInfoDlg>, nullptr, nullptr});
    classes.Set(CNMonsterAttackEventDlg::kIndex, {&Construct<CNMonsterAttackEventDlg>, nullptr, nullptr});
    classes.Set(CNElectionStumpDlg::kIndex, {&Construct<CNElectionStumpDlg>, nullptr, nullptr});
    classes.Set(CNSetChatDlg::kIndex, {&Construct<CNSetChatDlg>, nullptr, nullptr});
    classes.Set(CNMapNoticeDlg::kIndex, {&Construct<CNMapNoticeDlg>, nullptr, nullptr});
    classes.Set(CNDestroyItemDlg::kIndex, {&Construct<CNDestroyItemDlg>, nullptr, nullptr});
    classes.Set(CNOpenBigItemBoxDlg::kIndex, {&Construct<CNOpenBigItemBoxDlg>, nullptr, nullptr});
    classes.Set(CNChangeDlg::kIndex, {&Construct<CNChangeDlg>, nullptr, nullptr});
    classes.Set(CNBuffRouletteDlg::kIndex, {&Construct<CNBuffRouletteDlg>, nullptr, nullptr});
    classes.Set(CNTreasureBox2Dlg::kIndex, {&Construct<CNTreasureBox2Dlg>, nullptr, nullptr});
    // the window builds its four pages itself
    classes.Set(CNAcuTradeParentDlg::kIndex, {&Construct<CNAcuTradeParentDlg>, nullptr, nullptr});
}
