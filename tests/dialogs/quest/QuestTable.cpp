// The quest family's dialogs for the every-dialog test, each from a small layout with the controls
// it builds.
#include "NLib/cltCommonLogic.h"
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/quest/AcuTradeLayouts.h"
#include "tests/dialogs/quest/BoardLayouts.h"
#include "tests/dialogs/quest/BoxLayouts.h"
#include "tests/dialogs/quest/DungeonLayouts.h"
#include "tests/dialogs/quest/DailyQuestLayouts.h"
#include "tests/dialogs/quest/EventLayouts.h"
#include "tests/dialogs/quest/QuestInfoLayouts.h"
#include "tests/dialogs/quest/QuestLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Makes one table row from a layout. The writer is only stored as a pointer here, so building a
// row creates no file. The same layout should be passed as the one the writer puts on disk,
// because the row's path, names and ids come from it.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const questtest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    // Names and ids go into two parallel vectors, so entry i of one belongs to entry i of the
    // other. Both must be filled in the same pass: for QuestLayout, entry 0 is
    // imagestatic_PORTRAIT with 1022. Pages written by the same writer are not included, only the
    // controls of the layout passed in.
    for (const questtest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

// Marks a row whose controls may lie beyond the window's own bounds, as with a folded or shrunken
// panel. The row comes in by value and goes back changed, so the call can wrap Row directly inside
// the list.
sFamilyDialog ControlsOutside(sFamilyDialog row) {
    row.controlsOutside = true;
    return row;
}

// Ties a row to a country switch, which lets one dialog index appear twice with different layouts.
// Index 125 does so: the plain row lists eight controls, the one with Switch_Summon_EquipSton
// nine, including button_equipitem.
sFamilyDialog WithSwitch(sFamilyDialog row, SI32 countrySwitch) {
    row.countrySwitch = countrySwitch;
    return row;
}

// Builds the table anew on each call. The layouts are function-local statics, so a call also
// creates those not used before, while the rows copy only what Row takes from them.
std::vector<sFamilyDialog> QuestRows() {
    // A row joins a dialog index, its class name, its writer and its layout, and nothing but the
    // arguments keeps these four in step: a mismatched writer and layout would still compile. The
    // rows are not sorted by index. Index 336 bypasses Row because it has no layout to read, so
    // its writer and path are null and its control list is empty; code that walks the table has to
    // check the writer before calling it.
    return {
        Row(37, "CNQuestDlg", &questtest::WriteQuestLayout, questtest::QuestLayout()),
        Row(89, "CNNewQuestDlg", &questtest::WriteNewQuestLayout, questtest::NewQuestLayout()),
        Row(91, "CNQuestViewerDlg", &questtest::WriteQuestViewerLayout, questtest::QuestViewerLayout()),
        Row(131, "CNSkillDlg", &questtest::WriteSkillLayout, questtest::SkillLayout()),
        Row(132, "CNWeaponSkillDlg", &questtest::WriteWeaponSkillLayout, questtest::WeaponSkillLayout()),
        Row(133, "CNHongGilDongDlg", &questtest::WriteHongGilDongLayout, questtest::HongGilDongLayout()),
        Row(90, "CNTradeMerchantHorse2Dlg", &questtest::WriteSummonMerchantLayout, questtest::SummonMerchantLayout()),
        Row(158, "CNSaveItemListDlg", &questtest::WriteSaveItemListLayout, questtest::SaveItemListLayout()),
        Row(125, "CNMudangDlg", &questtest::WriteShamanLayouts, questtest::ShamanLayout()),
        WithSwitch(Row(125, "CNMudangDlg", &questtest::WriteShamanStonesLayouts, questtest::ShamanStonesLayout()),
                   Switch_Summon_EquipSton),
        Row(27, "CNMagicInfoDlg", &questtest::WriteMagicInfoLayout, questtest::MagicInfoLayout()),
        Row(305, "CNArtifactBaseDlg", &questtest::WriteArtifactLayouts, questtest::ArtifactBaseLayout()),
        Row(304, "CNSpaceBoxDlg", &questtest::WriteSpaceBoxLayout, questtest::SpaceBoxLayout()),
        Row(298, "CNInstantDungeonBoardDlg", &questtest::WriteDungeonBoardLayout, questtest::DungeonBoardLayout()),
        Row(299, "CNInstantDungeonStatusDlg", &questtest::WriteDungeonStatusLayout, questtest::DungeonStatusLayout()),
        // the overlay has no size of its own: it draws from the screen's origin
        Row(300, "CNInstantDungeonRunInfoDlg", &questtest::WriteDungeonRunInfoLayout, questtest::DungeonRunInfoLayout()),
        Row(301, "CNRareItem2Dlg", &questtest::WriteGuildNoticeLayout, questtest::GuildNoticeLayout()),
        // folded, the panel is one button wide
        ControlsOutside(Row(302, "CNBlackWarReformRunDlg", &questtest::WriteBlackWarRunLayout, questtest::BlackWarRunLayout())),
        Row(303, "CNBlackWarReformRewardDlg", &questtest::WriteBlackWarRewardLayout, questtest::BlackWarRewardLayout()),
        Row(152, "CNDailyQuestDlg", &questtest::WriteDailyQuestLayout, questtest::DailyQuestLayout()),
        Row(153, "CNNotifyGetExpAndItemDlg", &questtest::WriteNotifyGetExpAndItemLayout,
            questtest::NotifyGetExpAndItemLayout()),
        Row(155, "CNStockDistributionDlg", &questtest::WriteStockDistributionLayout, questtest::StockDistributionLayout()),
        Row(314, "CNDailyQuest2Dlg", &questtest::WriteDailyQuest2Layout, questtest::DailyQuest2Layout()),
        Row(326, "CNDailyQuest3Dlg", &questtest::WriteDailyQuest3Layout, questtest::DailyQuest3Layout()),
        Row(317, "CNHiddenQuestDlg", &questtest::WriteHiddenQuestLayout, questtest::HiddenQuestLayout()),
        Row(344, "CNMarketConditionsDlg", &questtest::WriteMarketConditionsLayout, questtest::MarketConditionsLayout()),
        Row(350, "CNMySummonDlg", &questtest::WriteMySummonLayout, questtest::MySummonLayout()),
        Row(346, "CNQuestInfoParentDlg", &questtest::WriteQuestInfoLayouts, questtest::QuestInfoLayout()),
        Row(349, "CNQuestNoticeDlg", &questtest::WriteQuestNoticeLayout, questtest::QuestNoticeLayout()),
        Row(355, "CNMyKeyDlg", &questtest::WriteMyKeyLayout, questtest::MyKeyLayout()),
        Row(356, "CNMyKeyMiniDlg", &questtest::WriteMyKeyMiniLayout, questtest::MyKeyMiniLayout()),
        // shrunk to a button at first
        ControlsOutside(Row(338, "CNServerEventQuestDlg", &questtest::WriteEventQuestLayout, questtest::EventQuestLayout())),
        ControlsOutside(Row(337, "CNServerEventRankDlg", &questtest::WriteEventRankLayout, questtest::EventRankLayout())),
        // the paper it draws is wider than the panel
        ControlsOutside(Row(339, "CNServerEventBonusDlg", &questtest::WriteEventBonusLayout, questtest::EventBonusLayout())),
        // no size of its own, so that clicks reach the scene
        ControlsOutside(Row(340, "CNServerEventIndunInfoDlg", &questtest::WriteEventIndunInfoLayout,
                            questtest::EventIndunInfoLayout())),
        Row(330, "CNMonsterAttackEventDlg", &questtest::WriteMonsterAttackLayout, questtest::MonsterAttackLayout()),
        Row(316, "CNElectionStumpDlg", &questtest::WriteElectionStumpLayout, questtest::ElectionStumpLayout()),
        Row(334, "CNSetChatDlg", &questtest::WriteSetChatLayout, questtest::SetChatLayout()),
        // no layout: its texts are made in code
        sFamilyDialog{336, "CNMapNoticeDlg", nullptr, nullptr, {}},
        Row(342, "CNDestroyItemDlg", &questtest::WriteDestroyItemLayout, questtest::DestroyItemLayout()),
        Row(329, "CNOpenBigItemBoxDlg", &questtest::WriteBigItemBoxLayout, questtest::BigItemBoxLayout()),
        Row(333, "CNChangeDlg", &questtest::WriteChangeLayout, questtest::ChangeLayout()),
        Row(335, "CNBuffRouletteDlg", &questtest::WriteBuffRouletteLayout, questtest::BuffRouletteLayout()),
        Row(341, "CNTreasureBox2Dlg", &questtest::WriteTreasureBox2Layout, questtest::TreasureBox2Layout()),
        // the pages (358 to 361) lie inside the window and are built with it
        Row(357, "CNAcuTradeParentDlg", &questtest::WriteAcuTradeLayouts, questtest::AcuTradeLayout()),
    };
}

// Nothing else here uses this object; its constructor does the work when the program's static
// objects are initialised, so this source file has to be linked into the test program for the
// quest rows to appear. It is given the address of QuestRows instead of a finished vector, so the
// registration itself does not have to build the rows or touch the layouts during that early
// phase.
const dialogtest::FamilyTableRegistrar kQuest("quest", false, &QuestRows);

}  // namespace
