#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/menus/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_BUTTONBAR = 12;  // CNButtonBarDlg
inline constexpr SI32 DLG_TEST = 15;  // CNTestDlg
inline constexpr SI32 DLG_NOTIFYMSG = 16;  // CNNotifyMsgDlg
inline constexpr SI32 DLG_NOTIFYGETITEM = 17;  // CNNotifyGetItemDlg
inline constexpr SI32 DLG_NOTICEEVENTMSG = 18;  // CNNoticeEventMsgDlg
inline constexpr SI32 DLG_MONSTERCORPORATION = 19;  // CNMonsterCorporationDlg
inline constexpr SI32 DLG_EXITCONFIRM = 21;  // CNExitConfirmDlg
inline constexpr SI32 DLG_EXIT = 22;  // CNExitDlg
inline constexpr SI32 DLG_NOTICEADMIN = 52;  // CNNoticeAdminDlg
inline constexpr SI32 DLG_RECOMMENDPERSON = 53;  // CNRecommendPersonDlg
inline constexpr SI32 DLG_LETTER0 = 97;  // CNLetterDlg
inline constexpr SI32 DLG_AUTOHUNTING = 100;  // CNAutoHuntingDlg
inline constexpr SI32 DLG_HINT = 124;  // CNHintDlg
inline constexpr SI32 DLG_CHARMENU = 137;  // CNCharMenuDlg
inline constexpr SI32 DLG_MINIMAP = 138;  // CNMiniMapDlg
inline constexpr SI32 DLG_ERRORPRINT = 150;  // CNErrorPrintDlg
inline constexpr SI32 DLG_ERRORPRINT1 = 151;  // CNErrorPrint1Dlg
inline constexpr SI32 DLG_ROULETTEGAME = 157;  // CNRouletteGameDlg
inline constexpr SI32 DLG_LETTER1 = 160;  // CNLetterDlg
inline constexpr SI32 DLG_GAMEMASTERORDER = 191;  // CNGameMasterOrderDlg
inline constexpr SI32 DLG_NOTICEBOX = 192;  // CNNoticeBoxDlg
inline constexpr SI32 DLG_MENUBAR = 193;  // CNMenuBarDlg
inline constexpr SI32 DLG_NEWINVENTORY0 = 197;  // CNNewInventoryDlg
inline constexpr SI32 DLG_CHARLIST = 219;  // CNCharListDlg
inline constexpr SI32 DLG_GETPRESENT = 220;  // CNGetPresentDlg
inline constexpr SI32 DLG_THANKSPRESENT0 = 221;  // CNThanksPresentDlg
inline constexpr SI32 DLG_SHOWGETITEM = 223;  // CNShowGetItemDlg
inline constexpr SI32 DLG_THANKSPRESENT1 = 224;  // CNThanksPresentDlg
inline constexpr SI32 DLG_NEWINVENTORY1 = 238;  // CNNewInventoryDlg
inline constexpr SI32 DLG_NEWINVENTORY2 = 239;  // CNNewInventoryDlg
inline constexpr SI32 DLG_NEWINVENTORY3 = 240;  // CNNewInventoryDlg
inline constexpr SI32 DLG_DOWNLOADADDON = 241;  // CNDownloadAddonDlg
inline constexpr SI32 DLG_SELECTITEMCOUNT = 243;  // CNSelectItemCountDlg
inline constexpr SI32 DLG_OPENINGBANNER = 244;  // CNOpeningBannerDlg
inline constexpr SI32 DLG_TREASUREBOX = 260;  // CNTreasureBoxDlg
inline constexpr SI32 DLG_PREMIUMSTATUS = 277;  // CNPremiumStatusDlg
inline constexpr SI32 DLG_BUFFPANEL = 279;  // CNBuffPanelDlg
inline constexpr SI32 DLG_PANNELDATEMONEY = 319;  // CNPannelDateMoneyDlg
inline constexpr SI32 DLG_PANNELCHARSTATUS = 320;  // CNPannelCharStatusDlg
inline constexpr SI32 DLG_PANNELSUMMON = 321;  // CNPannelSummonDlg
inline constexpr SI32 DLG_PANNELORGAN = 322;  // CNPannelOrganDlg
inline constexpr SI32 DLG_INFO = 331;  // CNInfoDlg
