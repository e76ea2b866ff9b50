#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the client core's and the toolkit's windows and the rows not built: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_MSGBOX0 = 0;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX1 = 1;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX2 = 2;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX3 = 3;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX4 = 4;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX5 = 5;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX6 = 6;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX7 = 7;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX8 = 8;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX9 = 9;  // CMsgBoxDlg
inline constexpr SI32 DLG_MSGBOX10 = 10;  // CMsgBoxDlg
inline constexpr SI32 DLG_POPUPLIST = 11;  // CPopupListDlg
inline constexpr SI32 DLG_EMPTY = 44;  // CNEmptyDlg
inline constexpr SI32 DLG_EMPTY2 = 105;  // CNEmpty2Dlg
inline constexpr SI32 DLG_MSGBOX11 = 115;  // CMsgBoxDlg
inline constexpr SI32 DLG_MENU = 136;  // CNMenuDlg
inline constexpr SI32 DLG_SUMMONHEROMARKET = 179;  // CNSummonHeroMarketDlg
inline constexpr SI32 DLG_PARTYHALL = 180;  // CNPartyHallDlg
inline constexpr SI32 DLG_MINE = 182;  // CNMineDlg
inline constexpr SI32 DLG_VILLAGETREE = 190;  // CNVillageTreeDlg
inline constexpr SI32 DLG_SYSMENU = 196;  // CNSysMenuDlg
inline constexpr SI32 DLG_MSGBOX12 = 217;  // CMsgBoxDlg
inline constexpr SI32 DLG_CITYHALLINVITEEMPIRE = 289;  // CNCityhallInviteEmpireDlg
inline constexpr SI32 DLG_PARTYHALLINBASE = 310;  // CNPartyHallInBaseDlg
inline constexpr SI32 DLG_PARTYHALLINCOSTUMEUSER = 311;  // CNPartyHallInCostumeUserDlg
inline constexpr SI32 DLG_PARTYHALLINFIRECRACKERCHIEF = 312;  // CNPartyHallInFirecrackerChiefDlg
inline constexpr SI32 DLG_PARTYHALLININVITECHIEF = 313;  // CNPartyHallInInviteChiefDlg
inline constexpr SI32 DLG_NEWMARKET = 384;  // CNNewMarketDlg
inline constexpr SI32 DLG_NEWMARKETUSERBUYSUB = 385;  // CNNewMarketUserBuySubDlg
