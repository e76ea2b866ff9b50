// The stand-ins family's table: every row it registers. The login and character select
// build from small layouts; the other stand-ins are plain panels without a layout file.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/support/FixtureWriter.h"

namespace {

using dialogtest::sFamilyDialog;

constexpr const char* kLoginLayout = "NInterface/Data/DLG_NLogin.ddf";
constexpr const char* kCharSelectLayout = "NInterface/Data/DLG_NSelectChar_1024x600.ddf";

void WriteLoginLayout() {
    testsupport::WriteGameFile(kLoginLayout,
                               "dialog>dialog,dialog_NLogin,360,300,280,150,,280,150,0,1,0,0,,0,Login,0,1,0,\n"
                               "statictext>statictext,statictext_Account,20,40,100,20,,100,20,0,1,0,0,,0,0,Account,\n"
                               "statictext>statictext,statictext_Password,20,70,100,20,,100,20,0,1,0,0,,0,0,Password,\n"
                               "button>button,button_Login,180,110,72,24,,72,24,0,1,0,0,,0,0,OK,\n");
}

void WriteCharSelectLayout() {
    testsupport::WriteGameFile(
        kCharSelectLayout,
        "dialog>dialog,dialog_NSelectChar,320,240,360,220,,360,220,0,1,0,0,,0,Character select,0,1,0,\n"
        "statictext>statictext,statictext_Slot1,20,40,200,20,,200,20,0,1,0,0,,0,0,Slot 1,\n"
        "statictext>statictext,statictext_Slot2,20,70,200,20,,200,20,0,1,0,0,,0,0,Slot 2,\n"
        "statictext>statictext,statictext_Slot3,20,100,200,20,,200,20,0,1,0,0,,0,0,Slot 3,\n"
        "button>button,button_Enter,260,170,72,24,,72,24,0,1,0,0,,0,0,Enter,\n");
}

std::vector<sFamilyDialog> StandInRows() {
    return {
        {13, "CNStatusBarDlg", nullptr, nullptr, {}},
        {16, "CNNotifyMsgDlg", nullptr, nullptr, {}},
        {21, "CNExitConfirmDlg", nullptr, nullptr, {}},
        {22, "CNExitDlg", nullptr, nullptr, {}},
        {27, "CNMagicInfoDlg", nullptr, nullptr, {}},
        {28, "CNFatherDlg", nullptr, nullptr, {}},
        {29, "CNChildDlg", nullptr, nullptr, {}},
        {30, "CNPartyDlg", nullptr, nullptr, {}},
        {33, "CNMonsterInfoDlg", nullptr, nullptr, {}},
        {34, "CNVillageinfoDlg", nullptr, nullptr, {}},
        {37, "CNQuestDlg", nullptr, nullptr, {}},
        {43, "CNMasterDlg", nullptr, nullptr, {}},
        {45, "CNFarmingDlg", nullptr, nullptr, {}},
        {47, "CNLoginDlg", &WriteLoginLayout, kLoginLayout,
         {"statictext_Account", "statictext_Password", "button_Login"}},
        {49, "CNSelectCharDlg", &WriteCharSelectLayout, kCharSelectLayout,
         {"statictext_Slot1", "statictext_Slot2", "statictext_Slot3", "button_Enter"}},
        {57, "CNFishingDlg", nullptr, nullptr, {}},
        {59, "CNTradeMerchantHorseDlg", nullptr, nullptr, {}},
        {60, "CNForeignMerchantNormal2Dlg", nullptr, nullptr, {}},
        {62, "CNTradeMerchantDlg", nullptr, nullptr, {}},
        {63, "CNTradeMerchantPotterDlg", nullptr, nullptr, {}},
        {64, "CNHozoBaseDlg", nullptr, nullptr, {}},
        {73, "CNByungzoDlg", nullptr, nullptr, {}},
        {74, "CNIzoBaseDlg", nullptr, nullptr, {}},
        {76, "CNGongzoDlg", nullptr, nullptr, {}},
        {77, "CNVardunDlg", nullptr, nullptr, {}},
        {83, "CNHyungzoBaseDlg", nullptr, nullptr, {}},
        {89, "CNNewQuestDlg", nullptr, nullptr, {}},
        {90, "CNTradeMerchantHorse2Dlg", nullptr, nullptr, {}},
        {91, "CNQuestViewerDlg", nullptr, nullptr, {}},
        {92, "CNCharStatusDlg", nullptr, nullptr, {}},
        {97, "CNLetterDlg", nullptr, nullptr, {}},
        {101, "CNNPCMenuDlg", nullptr, nullptr, {}},
        {104, "CNNPCTrade1Dlg", nullptr, nullptr, {}},
        {109, "CNPersonalShopNewDlg", nullptr, nullptr, {}},
        {110, "CNPersonalShopSearchDlg", nullptr, nullptr, {}},
        {111, "CNWennyManDlg", nullptr, nullptr, {}},
        {116, "CNPrivateTradeDlg", nullptr, nullptr, {}},
        {121, "CNPrivateRepairDlg", nullptr, nullptr, {}},
        {124, "CNHintDlg", nullptr, nullptr, {}},
        {125, "CNMudangDlg", nullptr, nullptr, {}},
        {129, "CNPlayMatchDlg", nullptr, nullptr, {}},
        {130, "CNMiningDlg", nullptr, nullptr, {}},
        {131, "CNSkillDlg", nullptr, nullptr, {}},
        {133, "CNHongGilDongDlg", nullptr, nullptr, {}},
        {135, "CNResidentsDlg", nullptr, nullptr, {}},
        {137, "CNCharMenuDlg", nullptr, nullptr, {}},
        {138, "CNMiniMapDlg", nullptr, nullptr, {}},
        {139, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {140, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {141, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {142, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {143, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {144, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {145, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {146, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {147, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {148, "CNPrivateChatDlg", nullptr, nullptr, {}},
        {150, "CNErrorPrintDlg", nullptr, nullptr, {}},
        {151, "CNErrorPrint1Dlg", nullptr, nullptr, {}},
        {152, "CNDailyQuestDlg", nullptr, nullptr, {}},
        {160, "CNLetterDlg", nullptr, nullptr, {}},
        {163, "CNCityhallDlg", nullptr, nullptr, {}},
        {169, "CNBankDlg", nullptr, nullptr, {}},
        {170, "CNStockDlg", nullptr, nullptr, {}},
        {171, "CNMarketDlg", nullptr, nullptr, {}},
        {172, "CNHouseDlg", nullptr, nullptr, {}},
        {173, "CNPostOfficeDlg", nullptr, nullptr, {}},
        {174, "CNHuntDlg", nullptr, nullptr, {}},
        {176, "CNHorseMarketDlg", nullptr, nullptr, {}},
        {177, "CNRealEstateMarketDlg", nullptr, nullptr, {}},
        {178, "CNSummonMarketDlg", nullptr, nullptr, {}},
        {179, "CNSummonHeroMarketDlg", nullptr, nullptr, {}},
        {180, "CNPartyHallDlg", nullptr, nullptr, {}},
        {181, "CNLandDlg", nullptr, nullptr, {}},
        {182, "CNMineDlg", nullptr, nullptr, {}},
        {183, "CNGuildStrDlg", nullptr, nullptr, {}},
        {185, "CNHouseUserInfoBaseDlg", nullptr, nullptr, {}},
        {191, "CNGameMasterOrderDlg", nullptr, nullptr, {}},
        {192, "CNNoticeBoxDlg", nullptr, nullptr, {}},
        {195, "CNChatDlg", nullptr, nullptr, {}},
        {197, "CNNewInventoryDlg", nullptr, nullptr, {}},
        {198, "CNCharStatusEquipDlg", nullptr, nullptr, {}},
        {199, "CNCharStatusQuestDlg", nullptr, nullptr, {}},
        {206, "CNNewEnchantOtherDlg", nullptr, nullptr, {}},
        {219, "CNCharListDlg", nullptr, nullptr, {}},
        {225, "CNAqTradeWindowDlg", nullptr, nullptr, {}},
        {230, "CNTradeBaseDlg", nullptr, nullptr, {}},
        {237, "CNRPBaseDlg", nullptr, nullptr, {}},
        {238, "CNNewInventoryDlg", nullptr, nullptr, {}},
        {239, "CNNewInventoryDlg", nullptr, nullptr, {}},
        {240, "CNNewInventoryDlg", nullptr, nullptr, {}},
        {241, "CNDownloadAddonDlg", nullptr, nullptr, {}},
        {247, "CNLowLevelDlg", nullptr, nullptr, {}},
        {267, "CNNewFriendDlg", nullptr, nullptr, {}},
        {269, "CNManufactureNPCDlg", nullptr, nullptr, {}},
        {275, "CNGachaDlg", nullptr, nullptr, {}},
        {276, "CNMofuMofuListDlg", nullptr, nullptr, {}},
        {280, "CNNamingQuestListDlg", nullptr, nullptr, {}},
        {283, "CNKindbloomDlg", nullptr, nullptr, {}},
        {284, "CNSystemRewardListDlg", nullptr, nullptr, {}},
        {292, "CNChristnasEventDlg", nullptr, nullptr, {}},
        {293, "CNChristmasQuestDlg", nullptr, nullptr, {}},
        {295, "CNTransformCharInfoDlg", nullptr, nullptr, {}},
        {298, "CNInstantDungeonBoardDlg", nullptr, nullptr, {}},
        {304, "CNSpaceBoxDlg", nullptr, nullptr, {}},
        {305, "CNArtifactBaseDlg", nullptr, nullptr, {}},
        {310, "CNPartyHallInBaseDlg", nullptr, nullptr, {}},
        {314, "CNDailyQuest2Dlg", nullptr, nullptr, {}},
        {326, "CNDailyQuest3Dlg", nullptr, nullptr, {}},
        {333, "CNChangeDlg", nullptr, nullptr, {}},
        {335, "CNBuffRouletteDlg", nullptr, nullptr, {}},
        {342, "CNDestroyItemDlg", nullptr, nullptr, {}},
        {346, "CNQuestInfoParentDlg", nullptr, nullptr, {}},
        {351, "CNGachaNewDlg", nullptr, nullptr, {}},
        {355, "CNMyKeyDlg", nullptr, nullptr, {}},
        {356, "CNMyKeyMiniDlg", nullptr, nullptr, {}},
        {357, "CNAcuTradeParentDlg", nullptr, nullptr, {}},
        {363, "CNCharRouletteDlg", nullptr, nullptr, {}},
        {376, "CNPVPLeagueDlg", nullptr, nullptr, {}},
        {378, "CNNewYearEventRouletteDlg", nullptr, nullptr, {}},
        {381, "CNElixirNPCDlg", nullptr, nullptr, {}},
        {384, "CNNewMarketDlg", nullptr, nullptr, {}},
    };
}

const dialogtest::FamilyTableRegistrar kStandIns("standins", true, &StandInRows);

}  // namespace
