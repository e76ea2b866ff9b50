/*
 * Answers two questions about a dialog index: what its row says (class name, gate, step) and which
 * registered functions build it. The rows are worked out once from the constant lists and then
 * only read. The registrations can change: the client's own go in first, then each family's over
 * them, and a reset replays that order. The two tables share nothing but the index, so a row may
 * name a class for which Get still returns null.
 */
#include "client/dialogtable/DialogTable.h"

#include <algorithm>

#include "interface/CDialogController.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CPopupListDlg.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

namespace {

// The class of every index, 0 to 388; null for the empty rows.
constexpr const char* kDialogClassNames[MAX_DIALOG] = {
    "CMsgBoxDlg", "CMsgBoxDlg", "CMsgBoxDlg", "CMsgBoxDlg",  // 0
    "CMsgBoxDlg", "CMsgBoxDlg", "CMsgBoxDlg", "CMsgBoxDlg",  // 4
    "CMsgBoxDlg", "CMsgBoxDlg", "CMsgBoxDlg", "CPopupListDlg",  // 8
    "CNButtonBarDlg", "CNStatusBarDlg", nullptr, "CNTestDlg",  // 12
    "CNNotifyMsgDlg", "CNNotifyGetItemDlg", "CNNoticeEventMsgDlg", "CNMonsterCorporationDlg",  // 16
    nullptr, "CNExitConfirmDlg", "CNExitDlg", "CNItemInfoDlg",  // 20
    "CNHuntmapInfoDlg", nullptr, "CNResidentsInfoDlg", "CNMagicInfoDlg",  // 24
    "CNFatherDlg", "CNChildDlg", "CNPartyDlg", "CNPartyInviteDlg",  // 28
    "CNSoundOnOffDlg", "CNMonsterInfoDlg", "CNVillageinfoDlg", nullptr,  // 32
    "CNFriendAddAcceptDlg", "CNQuestDlg", "CNDeathDlg", nullptr,  // 36
    "CNEventNoticeDlg", "CNVillageWarInfoDlg", "CNSelectWorldListDlg", "CNMasterDlg",  // 40
    "CNEmptyDlg", "CNFarmingDlg", "CNRareItemDlg", "CNLoginDlg",  // 44
    "CNMakeItemDlg", "CNSelectCharDlg", "CNSelectTicketDlg", "CNMakeCharDlg",  // 48
    "CNNoticeAdminDlg", "CNRecommendPersonDlg", "CNVoteKingDlg", "CNDeleteCharDlg",  // 52
    "CNSiegeWinDlg", "CNFishingDlg", "CNForeignMerchantDlg", "CNTradeMerchantHorseDlg",  // 56
    "CNForeignMerchantNormal2Dlg", "CNForeignMerchantNormalDlg", "CNTradeMerchantDlg", "CNTradeMerchantPotterDlg",  // 60
    "CNHozoBaseDlg", nullptr, nullptr, nullptr,  // 64
    nullptr, nullptr, nullptr, nullptr,  // 68
    nullptr, "CNByungzoDlg", "CNIzoBaseDlg", nullptr,  // 72
    "CNGongzoDlg", "CNVardunDlg", "CNYezoBaseDlg", nullptr,  // 76
    nullptr, nullptr, nullptr, "CNHyungzoBaseDlg",  // 80
    nullptr, nullptr, nullptr, nullptr,  // 84
    nullptr, "CNNewQuestDlg", "CNTradeMerchantHorse2Dlg", "CNQuestViewerDlg",  // 88
    "CNCharStatusDlg", "CNChangeCharDlg", "CNChangeHorseDlg", "CNChangeNameDlg",  // 92
    "CNChangeGreetingDlg", "CNLetterDlg", nullptr, nullptr,  // 96
    "CNAutoHuntingDlg", "CNNPCMenuDlg", "CNNPCRepairDlg", "CNInvestmentDlg",  // 100
    "CNNPCTrade1Dlg", "CNEmpty2Dlg", nullptr, "CNHireNPCDlg",  // 104
    "CNPersonalInfoDlg", "CNPersonalShopNewDlg", "CNPersonalShopSearchDlg", "CNWennyManDlg",  // 108
    nullptr, nullptr, "CNPrivateTradeButtonDlg", "CMsgBoxDlg",  // 112
    "CNPrivateTradeDlg", nullptr, nullptr, nullptr,  // 116
    nullptr, "CNPrivateRepairDlg", "CNItemMallDlg", "CNItemMallManager1Dlg",  // 120
    "CNHintDlg", "CNMudangDlg", nullptr, nullptr,  // 124
    nullptr, "CNPlayMatchDlg", "CNMiningDlg", "CNSkillDlg",  // 128
    "CNWeaponSkillDlg", "CNHongGilDongDlg", "CNWarJoinDlg", "CNResidentsDlg",  // 132
    "CNMenuDlg", "CNCharMenuDlg", "CNMiniMapDlg", "CNPrivateChatDlg",  // 136
    "CNPrivateChatDlg", "CNPrivateChatDlg", "CNPrivateChatDlg", "CNPrivateChatDlg",  // 140
    "CNPrivateChatDlg", "CNPrivateChatDlg", "CNPrivateChatDlg", "CNPrivateChatDlg",  // 144
    "CNPrivateChatDlg", "CNPrivateChatRejectDlg", "CNErrorPrintDlg", "CNErrorPrint1Dlg",  // 148
    "CNDailyQuestDlg", "CNNotifyGetExpAndItemDlg", "CNCityHallSuggestDlg", "CNStockDistributionDlg",  // 152
    nullptr, "CNRouletteGameDlg", "CNSaveItemListDlg", nullptr,  // 156
    "CNLetterDlg", nullptr, nullptr, "CNCityhallDlg",  // 160
    "CNCityHallConstructDlg", "CNResidentListDlg", "CNBeResidentDlg", "CNAppointmentDlg",  // 164
    "CNStructureMessageDlg", "CNBankDlg", "CNStockDlg", "CNMarketDlg",  // 168
    "CNHouseDlg", "CNPostOfficeDlg", "CNHuntDlg", nullptr,  // 172
    "CNHorseMarketDlg", "CNRealEstateMarketDlg", "CNSummonMarketDlg", "CNSummonHeroMarketDlg",  // 176
    "CNPartyHallDlg", "CNLandDlg", "CNMineDlg", "CNGuildStrDlg",  // 180
    nullptr, "CNHouseUserInfoBaseDlg", nullptr, nullptr,  // 184
    nullptr, nullptr, "CNVillageTreeDlg", "CNGameMasterOrderDlg",  // 188
    "CNNoticeBoxDlg", "CNMenuBarDlg", nullptr, "CNChatDlg",  // 192
    "CNSysMenuDlg", "CNNewInventoryDlg", "CNCharStatusEquipDlg", "CNCharStatusQuestDlg",  // 196
    "CNGeneralMeetingLetterDlg", "CNCityhallGeneralMeeting2Dlg", "CNBlackArmyMVPDlg", "CNNewMakeItemDlg",  // 200
    nullptr, nullptr, "CNNewEnchantOtherDlg", "CNNewItemMallDlg",  // 204
    "CNBuyWindowDlg", "CNPresentWindowDlg", "CNNewItemMallInfoDlg", "CNPresentInfoWindowDlg",  // 208
    "CNAccountBookBaseDlg", nullptr, nullptr, nullptr,  // 212
    "CNPrivateTradeReplyDlg", "CMsgBoxDlg", "CNVardunPolicyDlg", "CNCharListDlg",  // 216
    "CNGetPresentDlg", "CNThanksPresentDlg", "CNItemMallGiveStatusDlg", "CNShowGetItemDlg",  // 220
    "CNThanksPresentDlg", "CNAqTradeWindowDlg", "CNSetWorldMoneyBuyDlg", "CNInfoParentDlg",  // 224
    "CNTradeSellDlg", "CNTradeBuyDlg", "CNTradeBaseDlg", "CNInfoParentDlg",  // 228
    "CNRPMerchantDlg", "CNRPListDlg", "CNSetCountryDlg", "CNUserListByCountryDlg",  // 232
    "CNManufactureDlg", "CNRPBaseDlg", "CNNewInventoryDlg", "CNNewInventoryDlg",  // 236
    "CNNewInventoryDlg", "CNDownloadAddonDlg", "CNItemMallProductDlg", "CNSelectItemCountDlg",  // 240
    "CNOpeningBannerDlg", nullptr, nullptr, "CNLowLevelDlg",  // 244
    "CNMarketUserBuySubDlg", "CNVardunSiegeDlg", "CNMyGuildBaseDlg", nullptr,  // 248
    nullptr, nullptr, nullptr, nullptr,  // 252
    nullptr, nullptr, "CNBeGuildMemberDlg", "CNGuildInfoDlg",  // 256
    "CNTreasureBoxDlg", "CNGuildDungeonDlg", "CNGuildDungeonApplyDlg", "CNGuildMemberDlg",  // 260
    "CNGuildSendMsgDlg", "CNEmoticonDlg", "CNFriendMemoDlg", "CNNewFriendDlg",  // 264
    "CNFriendChangeGroupNameDlg", "CNManufactureNPCDlg", "CNBeginnerWeaponNPCDlg", "CNGuildWarApplyDlg",  // 268
    "CNGuildWarRecommandDlg", "CNMakeItemDemoDlg", "CNAutoAnswerDlg", "CNGachaDlg",  // 272
    "CNMofuMofuListDlg", "CNPremiumStatusDlg", "CNBuySecondWindowDlg", "CNBuffPanelDlg",  // 276
    "CNNamingQuestListDlg", "CNHelpButtonDlg", "CNSelectNamingDlg", "CNKindbloomDlg",  // 280
    "CNSystemRewardListDlg", "CNAttendCheckDlg", "CNQuestSelectItemDlg", "CNNewNotifyDlg",  // 284
    nullptr, "CNCityhallInviteEmpireDlg", "CNAuctionEventDlg", "CNExchangeStockDlg",  // 288
    "CNChristnasEventDlg", "CNChristmasQuestDlg", "CNNewYearDlg", "CNTransformCharInfoDlg",  // 292
    "CNTransformCharStoryDlg", "CNTransformCharStoryReadDlg", "CNInstantDungeonBoardDlg", "CNInstantDungeonStatusDlg",  // 296
    "CNInstantDungeonRunInfoDlg", "CNRareItem2Dlg", "CNBlackWarReformRunDlg", "CNBlackWarReformRewardDlg",  // 300
    "CNSpaceBoxDlg", "CNArtifactBaseDlg", "NArtifactMixtureDlg", "NArtifactSlotCreateDlg",  // 304
    "NArtifactRemoveDlg", "NArtifactRestoreDlg", "CNPartyHallInBaseDlg", "CNPartyHallInCostumeUserDlg",  // 308
    "CNPartyHallInFirecrackerChiefDlg", "CNPartyHallInInviteChiefDlg", "CNDailyQuest2Dlg", "CNAttendNoticeDlg",  // 312
    "CNElectionStumpDlg", "CNHiddenQuestDlg", nullptr, "CNPannelDateMoneyDlg",  // 316
    "CNPannelCharStatusDlg", "CNPannelSummonDlg", "CNPannelOrganDlg", "CNStatusMenuDlg",  // 320
    "CNStatusButtonMenuDlg", "CNStatusButtonMenu2Dlg", "CNDailyQuest3Dlg", "CNCharStatusAbilityDetailDlg",  // 324
    "CNVoteStatusDlg", "CNOpenBigItemBoxDlg", "CNMonsterAttackEventDlg", "CNInfoDlg",  // 328
    "CNSummonResetDlg", "CNChangeDlg", "CNSetChatDlg", "CNBuffRouletteDlg",  // 332
    "CNMapNoticeDlg", "CNServerEventRankDlg", "CNServerEventQuestDlg", "CNServerEventBonusDlg",  // 336
    "CNServerEventIndunInfoDlg", "CNTreasureBox2Dlg", "CNDestroyItemDlg", nullptr,  // 340
    "CNMarketConditionsDlg", "CNPostOfficeGroupListDlg", "CNQuestInfoParentDlg", "CNQuestInfoGoingQuestDlg",  // 344
    "CNQuestInfoAllQuestDlg", "CNQuestNoticeDlg", "CNMySummonDlg", "CNGachaNewDlg",  // 348
    "CNChoiseItemGameStartDlg", "CNOpenBoxDlg", "CNRecievedItemDlg", "CNMyKeyDlg",  // 352
    "CNMyKeyMiniDlg", "CNAcuTradeParentDlg", nullptr, nullptr,  // 356
    nullptr, nullptr, "CNAmberBoxDlg", "CNCharRouletteDlg",  // 360
    nullptr, nullptr, nullptr, nullptr,  // 364
    nullptr, "CNYesOrNoDlg", "CNHelperMiniDlg", nullptr,  // 368
    "CNHelperQuestionOrAnswerDlg", "CNHelperQuestionListDlg", "CNHelperAnswerCompleteDlg", "CNMagicCoolTimeDlg",  // 372
    "CNPVPLeagueDlg", "CNGacha2Dlg", "CNNewYearEventRouletteDlg", "CNElixirStatusDlg",  // 376
    "CNElixirUseDlg", "CNElixirNPCDlg", "CNValantineDlg", "CNNewSelectBoxDlg",  // 380
    "CNNewMarketDlg", "CNNewMarketUserBuySubDlg", nullptr, "CNGuildDungeon2Dlg",  // 384
    "CNGuildHutmapRequestDlg",  // 388
};

// The rows opened only with the interface switch on; all of them are hidden once built.
constexpr SI16 kInterfaceSwitchRows[] = {DLG_BUTTONBAR,  DLG_STATUSBAR,        DLG_MENUBAR,          DLG_CHAT,
                                         DLG_STATUSMENU, DLG_STATUSBUTTONMENU, DLG_STATUSBUTTONMENU2};
// Hidden once built, without a gate.
constexpr SI16 kHiddenRows[] = {DLG_CHARLIST, DLG_PREMIUMSTATUS, DLG_BUFFPANEL};
// This row is given a gate but no step, so it is not hidden after it is built.
constexpr SI16 kOwnCharacterRow = DLG_SOUNDONOFF;
// CNLetterDlg is named at 97 and again at 160; only the row of this constant gets the minimise
// button step.
constexpr SI16 kLetterWithMinimiseRow = DLG_LETTER0;
// The whisper rows are tested as a range with both ends included, so their indexes must stay
// consecutive, from 139 to 148.
constexpr SI16 kFirstWhisperRow = DLG_PRIVATECHAT0;
constexpr SI16 kLastWhisperRow = DLG_PRIVATECHAT9;
// The bag views are also a range with both ends included, 238 to 240. CNNewInventoryDlg is named
// at 197 too, but that row lies outside the range and gets no SetupSubWindow step.
constexpr SI16 kFirstBagViewRow = DLG_NEWINVENTORY1;
constexpr SI16 kLastBagViewRow = DLG_NEWINVENTORY3;

// Taking the array by reference keeps its length in N, so a list can grow or shrink without a
// separate count to update.
template <size_t N>
bool Contains(const SI16 (&list)[N], SI32 index) {
    return std::find(std::begin(list), std::end(list), index) != std::end(list);
}

// Starts each row without gate or step and then applies the lists in turn. A later assignment
// replaces an earlier one, so for a row in two lists the order of the tests decides which step or
// gate stays.
std::array<sDialogRow, MAX_DIALOG> BuildRows() {
    std::array<sDialogRow, MAX_DIALOG> rows{};
    for (SI32 i = 0; i < MAX_DIALOG; ++i) {
        sDialogRow& row = rows[i];
        // Stores the pointer to the string literal, which lives as long as the program; null marks
        // an empty row.
        row.className = kDialogClassNames[i];
        row.gate = eDialogGate::None;
        row.step = eDialogStep::None;
        row.whisper = i >= kFirstWhisperRow && i <= kLastWhisperRow;
        // These rows get both values: the gate decides whether they open, the step what happens
        // after they are built.
        if (Contains(kInterfaceSwitchRows, i)) {
            row.gate = eDialogGate::InterfaceSwitch;
            row.step = eDialogStep::Hide;
        }
        // Changes the step alone, so these rows keep gate None and are hidden without depending on
        // the interface switch.
        if (Contains(kHiddenRows, i)) row.step = eDialogStep::Hide;
        if (i == kOwnCharacterRow) row.gate = eDialogGate::OwnCharacter;
        if (i == kLetterWithMinimiseRow) row.step = eDialogStep::ShowMinimiseButton;
        if (i >= kFirstBagViewRow && i <= kLastBagViewRow) row.step = eDialogStep::SetupSubWindow;
    }
    return rows;
}

const std::array<sDialogRow, MAX_DIALOG>& Rows() {
    // Built on the first call and constant afterwards, so references to its rows stay valid for
    // the rest of the program.
    static const std::array<sDialogRow, MAX_DIALOG> rows = BuildRows();
    return rows;
}

// The three constructors share one signature so that they fit sDialogClass::construct. Each call
// returns a new object that the caller owns.
CDialogBase* ConstructEmpty() { return new CDialogBase(); }
CDialogBase* ConstructMsgBox() { return new CMsgBoxDlg(); }
CDialogBase* ConstructPopupList() { return new CPopupListDlg(); }

// The client's own classes: the toolkit's dialogs and the rows whose class is the dialog base itself.
void RegisterClientDialogClasses(cltDialogClasses& classes) {
    // Relies on the eleven indexes from DLG_MSGBOX0 to DLG_MSGBOX10 being consecutive. The two
    // null members mean that these classes have no indexed Create and no set-up function.
    for (SI16 index = DLG_MSGBOX0; index <= DLG_MSGBOX10; ++index) classes.Set(index, {&ConstructMsgBox, nullptr, nullptr});
    // The remaining message boxes are set one by one because they lie outside the run: the name
    // table has CMsgBoxDlg again at 115 and 217.
    classes.Set(DLG_MSGBOX11, {&ConstructMsgBox, nullptr, nullptr});
    classes.Set(DLG_MSGBOX12, {&ConstructMsgBox, nullptr, nullptr});
    classes.Set(DLG_POPUPLIST, {&ConstructPopupList, nullptr, nullptr});
    // dialogs whose Create is the base's empty one
    for (SI16 index : {DLG_EMPTY, DLG_EMPTY2, DLG_MENU, DLG_SYSMENU}) classes.Set(index, {&ConstructEmpty, nullptr, nullptr});
}

}  // namespace

const sDialogRow& GetDialogRow(SI32 index) {
    // One shared empty row stands in for every index outside the table, so the function can return
    // a reference and callers need no range check of their own.
    static const sDialogRow empty{nullptr, eDialogGate::None, eDialogStep::None, false};
    // The range test comes first, so -1 and 389 give the empty row without touching the array.
    return index >= 0 && index < MAX_DIALOG ? Rows()[index] : empty;
}

SI32 CountDialogRows(bool named) {
    SI32 n = 0;
    // The comparison yields true when having a name matches what was asked, and adds 1 for it.
    // With 74 empty rows out of 389, true gives 315 and false gives 74.
    for (const sDialogRow& row : Rows()) n += (row.className != nullptr) == named;
    return n;
}

// No family has been added at this point, so the reset registers only the client's own classes.
cltDialogClasses::cltDialogClasses() { ResetToDefaults(); }

// Replaces the whole entry, not single members, so the last registration for an index wins.
// Setting an entry whose construct is null takes the class away again, as Get then returns null.
void cltDialogClasses::Set(SI32 index, const sDialogClass& cls) {
    if (index >= 0 && index < MAX_DIALOG) m_classes[index] = cls;
}

// The pointer leads into the table itself. A later Set or reset rewrites what it points to, so
// take what is needed from it before the registrations change.
const sDialogClass* cltDialogClasses::Get(SI32 index) const {
    if (index < 0 || index >= MAX_DIALOG || !m_classes[index].construct) return nullptr;
    return &m_classes[index];
}

void cltDialogClasses::AddFamily(DialogFamily family) {
    // Families are told apart by function address. Adding one a second time does nothing: it
    // neither runs again nor moves to a later place in the order.
    if (!family || std::find(m_families.begin(), m_families.end(), family) != m_families.end()) return;
    // Recorded before it runs, so a family that adds itself again during its own registration is
    // found in the list and does not recurse.
    m_families.push_back(family);
    family(*this);
}

// Entries do not remember what they replaced, so removal rebuilds the whole table. If families A
// and B both set index 47 and B is removed, the replay puts A's class back there.
void cltDialogClasses::RemoveFamily(DialogFamily family) {
    const auto it = std::find(m_families.begin(), m_families.end(), family);
    if (it == m_families.end()) return;
    // Must come before the reset, which would otherwise run this family again. Erasing keeps the
    // others in their order, and with it which of them wins a shared index.
    m_families.erase(it);
    ResetToDefaults();
}

// Clears, then registers the client's classes, then the families. Without the clearing, indexes
// set only by a removed family would keep its functions. Entries set directly through Set, outside
// a family, are lost here.
void cltDialogClasses::ResetToDefaults() {
    m_classes.fill(sDialogClass{});
    // Passes the object itself because this also runs inside the constructor. Calling
    // DialogClasses() from there would enter its static again before it is initialised.
    RegisterClientDialogClasses(*this);
    // The loop walks m_families directly, so a family must not add a new family or remove one
    // while it registers; changing the vector would invalidate the loop's iterators.
    for (DialogFamily family : m_families) family(*this);
}

cltDialogClasses& DialogClasses() {
    // Constructed on the first call, so the client's own classes are in place before a family can
    // be added through this reference.
    static cltDialogClasses classes;
    return classes;
}
