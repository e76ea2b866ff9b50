// The trade family's NPC merchant dialogs, each from a small layout with the controls it builds.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Takes the file, names and ids from the layout itself, with a name and its id at the same index.
// The caller must pass the writer and the layout of the same dialog.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const npctradetest::sLayout& layout) {
    sFamilyDialog row{index, className, write, layout.file, {}};
    for (const npctradetest::sControl& c : layout.controls) {
        row.controls.push_back(c.name);
        row.controlIds.push_back(c.id);
    }
    return row;
}

// The trade merchant and the potter share a writer and differ in their ids.
std::vector<sFamilyDialog> NPCTradeRows() {
    return {
        Row(104, "CNNPCTrade1Dlg", &npctradetest::WriteNPCTrade1Layout, npctradetest::NPCTrade1Layout()),
        Row(62, "CNTradeMerchantDlg", &npctradetest::WriteTradeMerchantLayout, npctradetest::TradeMerchantLayout(1265)),
        Row(63, "CNTradeMerchantPotterDlg", &npctradetest::WriteTradeMerchantLayout,
            npctradetest::TradeMerchantLayout(1331)),
        Row(101, "CNNPCMenuDlg", &npctradetest::WriteNPCMenuLayout, npctradetest::NPCMenuLayout()),
        Row(103, "CNInvestmentDlg", &npctradetest::WriteInvestmentLayout, npctradetest::InvestmentLayout()),
        Row(59, "CNTradeMerchantHorseDlg", &npctradetest::WriteHorseMerchantLayout,
            npctradetest::HorseMerchantLayout()),
    };
}

// A namespace-scope object, so its constructor runs during static initialization; it is handed the
// function, not finished rows.
const dialogtest::FamilyTableRegistrar kNPCTrade("trade-npc", false, &NPCTradeRows);

}  // namespace
