/*
 * Fills the dialog table with the trade windows: a class's record is stored under the class's own
 * kIndex, so that the window can be constructed from its number. Two groups of windows are added
 * by registrars of their own, called with the same table.
 */
#include "dialogs/trade/TradeFamily.h"

#include "dialogs/trade/gathering/CNFarmingDlg.h"
#include "dialogs/trade/gathering/CNFishingDlg.h"
#include "dialogs/trade/gathering/CNMiningDlg.h"
#include "dialogs/trade/make/MakeShopDialogs.h"
#include "dialogs/trade/making/MakingDialogs.h"
#include "dialogs/trade/merchants/CNCountryDlgs.h"
#include "dialogs/trade/merchants/CNForeignMerchantDlg.h"
#include "dialogs/trade/merchants/CNRPBaseDlg.h"
#include "dialogs/trade/merchants/CNWennyManDlg.h"
#include "dialogs/trade/npc/CNNPCMenuDlg.h"
#include "dialogs/trade/npc/CNNPCRepairDlg.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"
#include "dialogs/trade/npc/CNTradeMerchantHorseDlg.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "dialogs/trade/personal/CNPersonalShopNewDlg.h"
#include "dialogs/trade/private/CNPrivateRepairDlg.h"
#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"
#include "dialogs/trade/worldmarket/CNAqTradeWindowDlg.h"
#include "dialogs/trade/worldmarket/CNSetWorldMoneyBuyDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"

// A new trade window needs its header included above, since the templates work on the full class,
// and a Set line here under its kIndex.
void RegisterTradeDialogClasses(cltDialogClasses& classes) {
    // The plain form of a record: the class's Construct function, and null for the other two
    // entries.
    classes.Set(CNPrivateTradeButtonDlg::kIndex, {&Construct<CNPrivateTradeButtonDlg>, nullptr, nullptr});
    classes.Set(CNPrivateTradeDlg::kIndex, {&Construct<CNPrivateTradeDlg>, nullptr, nullptr});
    classes.Set(CNPrivateTradeReplyDlg::kIndex, {&Construct<CNPrivateTradeReplyDlg>, nullptr, nullptr});
    // npcdialogs::DialogClass supplies the record here in place of the three entries written out;
    // the investment, foreign merchant and country windows below use it too.
    classes.Set(CNNPCTrade1Dlg::kIndex, npcdialogs::DialogClass<CNNPCTrade1Dlg>());
    classes.Set(CNTradeMerchantDlg::kIndex, npcdialogs::DialogClass<CNTradeMerchantDlg>());
    classes.Set(CNTradeMerchantPotterDlg::kIndex, npcdialogs::DialogClass<CNTradeMerchantPotterDlg>());
    classes.Set(CNNPCMenuDlg::kIndex, npcdialogs::DialogClass<CNNPCMenuDlg>());
    classes.Set(CNInvestmentDlg::kIndex, npcdialogs::DialogClass<CNInvestmentDlg>());
    classes.Set(CNTradeMerchantHorseDlg::kIndex, npcdialogs::DialogClass<CNTradeMerchantHorseDlg>());
    classes.Set(CNPrivateRepairDlg::kIndex, {&Construct<CNPrivateRepairDlg>, nullptr, nullptr});
    // CNNPCTrade1Dlg and CNNPCMenuDlg take their record from DialogClass while this window has the
    // plain one, so the form cannot be told from the class name.
    classes.Set(CNNPCRepairDlg::kIndex, {&Construct<CNNPCRepairDlg>, nullptr, nullptr});
    // Takes the same table, as RegisterMakeShopDialogClasses does further down; the windows those
    // two register are to be looked for there and not in this list.
    RegisterMakingDialogClasses(classes);
    classes.Set(CNPersonalShopNewDlg::kIndex, {&Construct<CNPersonalShopNewDlg>, nullptr, nullptr});
    classes.Set(CNSetWorldMoneyBuyDlg::kIndex, {&Construct<CNSetWorldMoneyBuyDlg>, nullptr, nullptr});
    classes.Set(CNFarmingDlg::kIndex, {&Construct<CNFarmingDlg>, nullptr, nullptr});
    classes.Set(CNMiningDlg::kIndex, {&Construct<CNMiningDlg>, nullptr, nullptr});
    classes.Set(CNFishingDlg::kIndex, {&Construct<CNFishingDlg>, nullptr, nullptr});
    classes.Set(CNForeignMerchantDlg::kIndex, npcdialogs::DialogClass<CNForeignMerchantDlg>());
    classes.Set(CNForeignMerchantNormal2Dlg::kIndex, npcdialogs::DialogClass<CNForeignMerchantNormal2Dlg>());
    classes.Set(CNForeignMerchantNormalDlg::kIndex, npcdialogs::DialogClass<CNForeignMerchantNormalDlg>());
    classes.Set(CNWennyManDlg::kIndex, npcdialogs::DialogClass<CNWennyManDlg>());
    RegisterMakeShopDialogClasses(classes);
    classes.Set(CNRPBaseDlg::kIndex, npcdialogs::DialogClass<CNRPBaseDlg>());
    classes.Set(CNSetCountryDlg::kIndex, npcdialogs::DialogClass<CNSetCountryDlg>());
    classes.Set(CNUserListByCountryDlg::kIndex, npcdialogs::DialogClass<CNUserListByCountryDlg>());
    classes.Set(CNTradeBaseDlg::kIndex, {&Construct<CNTradeBaseDlg>, nullptr, nullptr});
    classes.Set(CNAqTradeWindowDlg::kIndex, {&Construct<CNAqTradeWindowDlg>, nullptr, nullptr});
}
