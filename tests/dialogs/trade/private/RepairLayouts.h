/*
 * Describes two repair dialogs as tables of path, dialog name and controls, and hands them to the
 * layout writer shared with the NPC trade tests. A test calls the matching write function before
 * it creates the dialog, since the controls come from the written file. The tables hold no state
 * that a test changes: each is constant and is built on the first call.
 */
#pragma once
// Small layouts of the private repair window and of the NPC repair dialog with the controls their
// classes build, written into the current game folder.
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace repairtest {

// Ids run from 3020 to 3037 with 3031 left out, and button_NTRepair2 is left out with it, so a
// button's id cannot be found by counting entries. The members are filled by position: path,
// dialog name, then the controls as kind, name and id.
inline const npctradetest::sLayout& PrivateRepairLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NPrivateRepair/DLG_NPrivateRepair.ddf",
                                              "dialog_NTRepair",
                                              {{"statictext", "statictext_NTRepair1", 3020},
                                               {"statictext", "statictext_NTRepair2", 3021},
                                               {"statictext", "statictext_NTRepair3", 3022},
                                               {"listbox", "listbox_NTRepair1", 3023},
                                               {"listbox", "listbox_NTRepair2", 3024},
                                               {"editbox", "editbox_NTRepair1", 3025},
                                               {"editbox", "editbox_NTRepair2", 3026},
                                               {"editbox", "editbox_NTRepair3", 3027},
                                               {"editbox", "editbox_NTRepair4", 3028},
                                               {"listview", "listview_NTRepair", 3029},
                                               {"button", "button_NTRepair1", 3030},
                                               {"button", "button_NTRepair3", 3032},
                                               {"button", "button_NTRepair4", 3033},
                                               {"button", "button_NTRepair5", 3034},
                                               {"button", "button_NTRepair6", 3035},
                                               {"button", "button_NTRepair7", 3036},
                                               {"button", "button_NTRepair8", 3037}}};
    return layout;
}

// Here the ids are consecutive, 1234 to 1239. The dialog name is the table's second member and
// differs from the private window's, so the two layouts cannot stand in for each other.
inline const npctradetest::sLayout& NPCRepairLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NPCRepair/DLG_NPCRepair.ddf",
                                              "dialog_NPCRepair",
                                              {{"statictext", "statictext_NPCRepair1", 1234},
                                               {"statictext", "statictext_NPCRepair2", 1235},
                                               {"statictext", "statictext_NPCRepair3", 1236},
                                               {"listview", "listview_NPCRepair", 1237},
                                               {"button", "button_NPCRepair1", 1238},
                                               {"button", "button_NPCRepair2", 1239}}};
    return layout;
}

// Each call writes the file into the game folder current at that moment, so the folder must be
// chosen first.
inline void WritePrivateRepairLayout() { npctradetest::WriteLayout(PrivateRepairLayout()); }
inline void WriteNPCRepairLayout() { npctradetest::WriteLayout(NPCRepairLayout()); }

}  // namespace repairtest
