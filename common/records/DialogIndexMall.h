#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/mall/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_ITEMMALL = 122;  // CNItemMallDlg
inline constexpr SI32 DLG_ITEMMALLMANAGER1 = 123;  // CNItemMallManager1Dlg
inline constexpr SI32 DLG_NEWITEMMALL = 207;  // CNNewItemMallDlg
inline constexpr SI32 DLG_BUYWINDOW = 208;  // CNBuyWindowDlg
inline constexpr SI32 DLG_PRESENTWINDOW = 209;  // CNPresentWindowDlg
inline constexpr SI32 DLG_NEWITEMMALLINFO = 210;  // CNNewItemMallInfoDlg
inline constexpr SI32 DLG_PRESENTINFOWINDOW = 211;  // CNPresentInfoWindowDlg
inline constexpr SI32 DLG_ITEMMALLGIVESTATUS = 222;  // CNItemMallGiveStatusDlg
inline constexpr SI32 DLG_ITEMMALLPRODUCT = 242;  // CNItemMallProductDlg
inline constexpr SI32 DLG_GACHA = 275;  // CNGachaDlg
inline constexpr SI32 DLG_MOFUMOFULIST = 276;  // CNMofuMofuListDlg
inline constexpr SI32 DLG_BUYSECONDWINDOW = 278;  // CNBuySecondWindowDlg
inline constexpr SI32 DLG_NAMINGQUESTLIST = 280;  // CNNamingQuestListDlg
inline constexpr SI32 DLG_HELPBUTTON = 281;  // CNHelpButtonDlg
inline constexpr SI32 DLG_SELECTNAMING = 282;  // CNSelectNamingDlg
inline constexpr SI32 DLG_KINDBLOOM = 283;  // CNKindbloomDlg
inline constexpr SI32 DLG_SYSTEMREWARDLIST = 284;  // CNSystemRewardListDlg
inline constexpr SI32 DLG_ATTENDCHECK = 285;  // CNAttendCheckDlg
inline constexpr SI32 DLG_QUESTSELECTITEM = 286;  // CNQuestSelectItemDlg
inline constexpr SI32 DLG_NEWNOTIFY = 287;  // CNNewNotifyDlg
inline constexpr SI32 DLG_AUCTIONEVENT = 290;  // CNAuctionEventDlg
inline constexpr SI32 DLG_EXCHANGESTOCK = 291;  // CNExchangeStockDlg
inline constexpr SI32 DLG_CHRISTNASEVENT = 292;  // CNChristnasEventDlg
inline constexpr SI32 DLG_CHRISTMASQUEST = 293;  // CNChristmasQuestDlg
inline constexpr SI32 DLG_NEWYEAR = 294;  // CNNewYearDlg
inline constexpr SI32 DLG_TRANSFORMCHARINFO = 295;  // CNTransformCharInfoDlg
inline constexpr SI32 DLG_TRANSFORMCHARSTORY = 296;  // CNTransformCharStoryDlg
inline constexpr SI32 DLG_TRANSFORMCHARSTORYREAD = 297;  // CNTransformCharStoryReadDlg
inline constexpr SI32 DLG_ATTENDNOTICE = 315;  // CNAttendNoticeDlg
inline constexpr SI32 DLG_GACHANEW = 351;  // CNGachaNewDlg
inline constexpr SI32 DLG_CHOISEITEMGAMESTART = 352;  // CNChoiseItemGameStartDlg
inline constexpr SI32 DLG_OPENBOX = 353;  // CNOpenBoxDlg
inline constexpr SI32 DLG_RECIEVEDITEM = 354;  // CNRecievedItemDlg
inline constexpr SI32 DLG_AMBERBOX = 362;  // CNAmberBoxDlg
inline constexpr SI32 DLG_CHARROULETTE = 363;  // CNCharRouletteDlg
inline constexpr SI32 DLG_YESORNO = 369;  // CNYesOrNoDlg
inline constexpr SI32 DLG_HELPERMINI = 370;  // CNHelperMiniDlg
inline constexpr SI32 DLG_HELPERQUESTIONORANSWER = 372;  // CNHelperQuestionOrAnswerDlg
inline constexpr SI32 DLG_HELPERQUESTIONLIST = 373;  // CNHelperQuestionListDlg
inline constexpr SI32 DLG_HELPERANSWERCOMPLETE = 374;  // CNHelperAnswerCompleteDlg
inline constexpr SI32 DLG_MAGICCOOLTIME = 375;  // CNMagicCoolTimeDlg
inline constexpr SI32 DLG_PVPLEAGUE = 376;  // CNPVPLeagueDlg
inline constexpr SI32 DLG_GACHA2 = 377;  // CNGacha2Dlg
inline constexpr SI32 DLG_NEWYEAREVENTROULETTE = 378;  // CNNewYearEventRouletteDlg
inline constexpr SI32 DLG_ELIXIRSTATUS = 379;  // CNElixirStatusDlg
inline constexpr SI32 DLG_ELIXIRUSE = 380;  // CNElixirUseDlg
inline constexpr SI32 DLG_ELIXIRNPC = 381;  // CNElixirNPCDlg
inline constexpr SI32 DLG_VALANTINE = 382;  // CNValantineDlg
inline constexpr SI32 DLG_NEWSELECTBOX = 383;  // CNNewSelectBoxDlg
inline constexpr SI32 DLG_GUILDDUNGEON2 = 387;  // CNGuildDungeon2Dlg
inline constexpr SI32 DLG_GUILDHUTMAPREQUEST = 388;  // CNGuildHutmapRequestDlg
