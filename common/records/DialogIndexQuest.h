#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/quest/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_MAGICINFO = 27;  // CNMagicInfoDlg
inline constexpr SI32 DLG_QUEST = 37;  // CNQuestDlg
inline constexpr SI32 DLG_NEWQUEST = 89;  // CNNewQuestDlg
inline constexpr SI32 DLG_TRADEMERCHANTHORSE2 = 90;  // CNTradeMerchantHorse2Dlg
inline constexpr SI32 DLG_QUESTVIEWER = 91;  // CNQuestViewerDlg
inline constexpr SI32 DLG_MUDANG = 125;  // CNMudangDlg
inline constexpr SI32 DLG_SKILL = 131;  // CNSkillDlg
inline constexpr SI32 DLG_WEAPONSKILL = 132;  // CNWeaponSkillDlg
inline constexpr SI32 DLG_HONGGILDONG = 133;  // CNHongGilDongDlg
inline constexpr SI32 DLG_DAILYQUEST = 152;  // CNDailyQuestDlg
inline constexpr SI32 DLG_NOTIFYGETEXPANDITEM = 153;  // CNNotifyGetExpAndItemDlg
inline constexpr SI32 DLG_STOCKDISTRIBUTION = 155;  // CNStockDistributionDlg
inline constexpr SI32 DLG_SAVEITEMLIST = 158;  // CNSaveItemListDlg
inline constexpr SI32 DLG_INSTANTDUNGEONBOARD = 298;  // CNInstantDungeonBoardDlg
inline constexpr SI32 DLG_INSTANTDUNGEONSTATUS = 299;  // CNInstantDungeonStatusDlg
inline constexpr SI32 DLG_INSTANTDUNGEONRUNINFO = 300;  // CNInstantDungeonRunInfoDlg
inline constexpr SI32 DLG_RAREITEM2 = 301;  // CNRareItem2Dlg
inline constexpr SI32 DLG_BLACKWARREFORMRUN = 302;  // CNBlackWarReformRunDlg
inline constexpr SI32 DLG_BLACKWARREFORMREWARD = 303;  // CNBlackWarReformRewardDlg
inline constexpr SI32 DLG_SPACEBOX = 304;  // CNSpaceBoxDlg
inline constexpr SI32 DLG_ARTIFACTBASE = 305;  // CNArtifactBaseDlg
inline constexpr SI32 DLG_ARTIFACTMIXTURE = 306;  // NArtifactMixtureDlg
inline constexpr SI32 DLG_ARTIFACTSLOTCREATE = 307;  // NArtifactSlotCreateDlg
inline constexpr SI32 DLG_ARTIFACTREMOVE = 308;  // NArtifactRemoveDlg
inline constexpr SI32 DLG_ARTIFACTRESTORE = 309;  // NArtifactRestoreDlg
inline constexpr SI32 DLG_DAILYQUEST2 = 314;  // CNDailyQuest2Dlg
inline constexpr SI32 DLG_ELECTIONSTUMP = 316;  // CNElectionStumpDlg
inline constexpr SI32 DLG_HIDDENQUEST = 317;  // CNHiddenQuestDlg
inline constexpr SI32 DLG_DAILYQUEST3 = 326;  // CNDailyQuest3Dlg
inline constexpr SI32 DLG_OPENBIGITEMBOX = 329;  // CNOpenBigItemBoxDlg
inline constexpr SI32 DLG_MONSTERATTACKEVENT = 330;  // CNMonsterAttackEventDlg
inline constexpr SI32 DLG_CHANGE = 333;  // CNChangeDlg
inline constexpr SI32 DLG_SETCHAT = 334;  // CNSetChatDlg
inline constexpr SI32 DLG_BUFFROULETTE = 335;  // CNBuffRouletteDlg
inline constexpr SI32 DLG_MAPNOTICE = 336;  // CNMapNoticeDlg
inline constexpr SI32 DLG_SERVEREVENTRANK = 337;  // CNServerEventRankDlg
inline constexpr SI32 DLG_SERVEREVENTQUEST = 338;  // CNServerEventQuestDlg
inline constexpr SI32 DLG_SERVEREVENTBONUS = 339;  // CNServerEventBonusDlg
inline constexpr SI32 DLG_SERVEREVENTINDUNINFO = 340;  // CNServerEventIndunInfoDlg
inline constexpr SI32 DLG_TREASUREBOX2 = 341;  // CNTreasureBox2Dlg
inline constexpr SI32 DLG_DESTROYITEM = 342;  // CNDestroyItemDlg
inline constexpr SI32 DLG_MARKETCONDITIONS = 344;  // CNMarketConditionsDlg
inline constexpr SI32 DLG_QUESTINFOPARENT = 346;  // CNQuestInfoParentDlg
inline constexpr SI32 DLG_QUESTINFOGOINGQUEST = 347;  // CNQuestInfoGoingQuestDlg
inline constexpr SI32 DLG_QUESTINFOALLQUEST = 348;  // CNQuestInfoAllQuestDlg
inline constexpr SI32 DLG_QUESTNOTICE = 349;  // CNQuestNoticeDlg
inline constexpr SI32 DLG_MYSUMMON = 350;  // CNMySummonDlg
inline constexpr SI32 DLG_MYKEY = 355;  // CNMyKeyDlg
inline constexpr SI32 DLG_MYKEYMINI = 356;  // CNMyKeyMiniDlg
inline constexpr SI32 DLG_ACUTRADEPARENT = 357;  // CNAcuTradeParentDlg
