#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/entry/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_STATUSBAR = 13;  // CNStatusBarDlg
inline constexpr SI32 DLG_ITEMINFO = 23;  // CNItemInfoDlg
inline constexpr SI32 DLG_HUNTMAPINFO = 24;  // CNHuntmapInfoDlg
inline constexpr SI32 DLG_RESIDENTSINFO = 26;  // CNResidentsInfoDlg
inline constexpr SI32 DLG_SOUNDONOFF = 32;  // CNSoundOnOffDlg
inline constexpr SI32 DLG_MONSTERINFO = 33;  // CNMonsterInfoDlg
inline constexpr SI32 DLG_VILLAGEINFO = 34;  // CNVillageinfoDlg
inline constexpr SI32 DLG_DEATH = 38;  // CNDeathDlg
inline constexpr SI32 DLG_EVENTNOTICE = 40;  // CNEventNoticeDlg
inline constexpr SI32 DLG_VILLAGEWARINFO = 41;  // CNVillageWarInfoDlg
inline constexpr SI32 DLG_SELECTWORLDLIST = 42;  // CNSelectWorldListDlg
inline constexpr SI32 DLG_RAREITEM = 46;  // CNRareItemDlg
inline constexpr SI32 DLG_LOGIN = 47;  // CNLoginDlg
inline constexpr SI32 DLG_MAKEITEM = 48;  // CNMakeItemDlg
inline constexpr SI32 DLG_SELECTCHAR = 49;  // CNSelectCharDlg
inline constexpr SI32 DLG_SELECTTICKET = 50;  // CNSelectTicketDlg
inline constexpr SI32 DLG_MAKECHAR = 51;  // CNMakeCharDlg
inline constexpr SI32 DLG_DELETECHAR = 55;  // CNDeleteCharDlg
inline constexpr SI32 DLG_SIEGEWIN = 56;  // CNSiegeWinDlg
inline constexpr SI32 DLG_CHARSTATUS = 92;  // CNCharStatusDlg
inline constexpr SI32 DLG_CHANGECHAR = 93;  // CNChangeCharDlg
inline constexpr SI32 DLG_CHANGEHORSE = 94;  // CNChangeHorseDlg
inline constexpr SI32 DLG_CHANGENAME = 95;  // CNChangeNameDlg
inline constexpr SI32 DLG_CHANGEGREETING = 96;  // CNChangeGreetingDlg
inline constexpr SI32 DLG_CHARSTATUSEQUIP = 198;  // CNCharStatusEquipDlg
inline constexpr SI32 DLG_CHARSTATUSQUEST = 199;  // CNCharStatusQuestDlg
inline constexpr SI32 DLG_INFOPARENT0 = 227;  // CNInfoParentDlg
inline constexpr SI32 DLG_INFOPARENT1 = 231;  // CNInfoParentDlg
inline constexpr SI32 DLG_STATUSMENU = 323;  // CNStatusMenuDlg
inline constexpr SI32 DLG_STATUSBUTTONMENU = 324;  // CNStatusButtonMenuDlg
inline constexpr SI32 DLG_STATUSBUTTONMENU2 = 325;  // CNStatusButtonMenu2Dlg
inline constexpr SI32 DLG_CHARSTATUSABILITYDETAIL = 327;  // CNCharStatusAbilityDetailDlg
inline constexpr SI32 DLG_SUMMONRESET = 332;  // CNSummonResetDlg
