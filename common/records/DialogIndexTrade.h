#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/trade/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_FARMING = 45;  // CNFarmingDlg
inline constexpr SI32 DLG_FISHING = 57;  // CNFishingDlg
inline constexpr SI32 DLG_FOREIGNMERCHANT = 58;  // CNForeignMerchantDlg
inline constexpr SI32 DLG_TRADEMERCHANTHORSE = 59;  // CNTradeMerchantHorseDlg
inline constexpr SI32 DLG_FOREIGNMERCHANTNORMAL2 = 60;  // CNForeignMerchantNormal2Dlg
inline constexpr SI32 DLG_FOREIGNMERCHANTNORMAL = 61;  // CNForeignMerchantNormalDlg
inline constexpr SI32 DLG_TRADEMERCHANT = 62;  // CNTradeMerchantDlg
inline constexpr SI32 DLG_TRADEMERCHANTPOTTER = 63;  // CNTradeMerchantPotterDlg
inline constexpr SI32 DLG_NPCMENU = 101;  // CNNPCMenuDlg
inline constexpr SI32 DLG_NPCREPAIR = 102;  // CNNPCRepairDlg
inline constexpr SI32 DLG_INVESTMENT = 103;  // CNInvestmentDlg
inline constexpr SI32 DLG_NPCTRADE1 = 104;  // CNNPCTrade1Dlg
inline constexpr SI32 DLG_PERSONALSHOPNEW = 109;  // CNPersonalShopNewDlg
inline constexpr SI32 DLG_PERSONALSHOPSEARCH = 110;  // CNPersonalShopSearchDlg
inline constexpr SI32 DLG_WENNYMAN = 111;  // CNWennyManDlg
inline constexpr SI32 DLG_PRIVATETRADEBUTTON = 114;  // CNPrivateTradeButtonDlg
inline constexpr SI32 DLG_PRIVATETRADE = 116;  // CNPrivateTradeDlg
inline constexpr SI32 DLG_PRIVATEREPAIR = 121;  // CNPrivateRepairDlg
inline constexpr SI32 DLG_MINING = 130;  // CNMiningDlg
inline constexpr SI32 DLG_NEWMAKEITEM = 203;  // CNNewMakeItemDlg
inline constexpr SI32 DLG_NEWENCHANTOTHER = 206;  // CNNewEnchantOtherDlg
inline constexpr SI32 DLG_PRIVATETRADEREPLY = 216;  // CNPrivateTradeReplyDlg
inline constexpr SI32 DLG_AQTRADEWINDOW = 225;  // CNAqTradeWindowDlg
inline constexpr SI32 DLG_SETWORLDMONEYBUY = 226;  // CNSetWorldMoneyBuyDlg
inline constexpr SI32 DLG_TRADESELL = 228;  // CNTradeSellDlg
inline constexpr SI32 DLG_TRADEBUY = 229;  // CNTradeBuyDlg
inline constexpr SI32 DLG_TRADEBASE = 230;  // CNTradeBaseDlg
inline constexpr SI32 DLG_RPMERCHANT = 232;  // CNRPMerchantDlg
inline constexpr SI32 DLG_RPLIST = 233;  // CNRPListDlg
inline constexpr SI32 DLG_SETCOUNTRY = 234;  // CNSetCountryDlg
inline constexpr SI32 DLG_USERLISTBYCOUNTRY = 235;  // CNUserListByCountryDlg
inline constexpr SI32 DLG_MANUFACTURE = 236;  // CNManufactureDlg
inline constexpr SI32 DLG_RPBASE = 237;  // CNRPBaseDlg
inline constexpr SI32 DLG_MANUFACTURENPC = 269;  // CNManufactureNPCDlg
inline constexpr SI32 DLG_BEGINNERWEAPONNPC = 270;  // CNBeginnerWeaponNPCDlg
inline constexpr SI32 DLG_MAKEITEMDEMO = 273;  // CNMakeItemDemoDlg
