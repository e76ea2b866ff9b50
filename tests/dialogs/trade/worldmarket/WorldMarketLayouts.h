#pragma once
// Small layouts of the world-money windows with the controls their classes bind, written into the
// current game folder.
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace worldmarkettest {

inline const npctradetest::sLayout& WorldMoneyBuyLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NSetWorldMoneyBuy/DLG_NSetWorldMoneyBuy.ddf",
                                              "dialog_worldmoney_distribution",
                                              {{"statictext", "statictext_NONAME1", 367},
                                               {"button", "button_buy", 368},
                                               {"button", "button_reject", 369},
                                               {"editbox", "editbox_explain", 370},
                                               {"editbox", "editbox_num", 371}}};
    return layout;
}

inline void WriteWorldMoneyBuyLayout() { npctradetest::WriteLayout(WorldMoneyBuyLayout()); }

}  // namespace worldmarkettest
