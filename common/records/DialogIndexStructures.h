#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/structures/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_BANK = 169;  // CNBankDlg
inline constexpr SI32 DLG_STOCK = 170;  // CNStockDlg
inline constexpr SI32 DLG_MARKET = 171;  // CNMarketDlg
inline constexpr SI32 DLG_HOUSE = 172;  // CNHouseDlg
inline constexpr SI32 DLG_POSTOFFICE = 173;  // CNPostOfficeDlg
inline constexpr SI32 DLG_HUNT = 174;  // CNHuntDlg
inline constexpr SI32 DLG_HORSEMARKET = 176;  // CNHorseMarketDlg
inline constexpr SI32 DLG_REALESTATEMARKET = 177;  // CNRealEstateMarketDlg
inline constexpr SI32 DLG_SUMMONMARKET = 178;  // CNSummonMarketDlg
inline constexpr SI32 DLG_LAND = 181;  // CNLandDlg
inline constexpr SI32 DLG_HOUSEUSERINFOBASE = 185;  // CNHouseUserInfoBaseDlg
inline constexpr SI32 DLG_ACCOUNTBOOKBASE = 212;  // CNAccountBookBaseDlg
inline constexpr SI32 DLG_MARKETUSERBUYSUB = 248;  // CNMarketUserBuySubDlg
inline constexpr SI32 DLG_POSTOFFICEGROUPLIST = 345;  // CNPostOfficeGroupListDlg
