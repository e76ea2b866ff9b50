/*
 * Writes the layout files from which the three gathering dialogs build their controls. Each dialog
 * has a function that returns its file, its entry name and its controls, and one shared writer
 * turns that into text. The files have to exist before a test creates a dialog, so the fixture's
 * SetUp calls the three short writers at the end.
 */
#pragma once
// Small layouts of the farming, mining and fishing dialogs with every control their classes build, written
// into the current game folder.
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace gatheringtest {

// Built once, on the first call, and returned by reference, so callers share one read-only list.
// It's the one layout of the three with a combo box, for which the writer has a branch of its own.
inline const npctradetest::sLayout& FarmingLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/DLG_NFarming.ddf",
                                              "dialog_FarmingDlg",
                                              {{"imagestatic", "imagestatic_FarmingImage", 1089},
                                               {"combobox", "combobox_FarmingCombo", 1090},
                                               {"button", "button_FarmingButton", 1091},
                                               {"editbox", "editbox_FarmingEdit", 1092},
                                               {"statictext", "statictext_FarmingStatic1", 1093},
                                               {"statictext", "statictext_FarmingStatic2", 1094},
                                               {"statictext", "statictext_NONAME1", 1095},
                                               {"editbox", "editbox_NONAME1", 1096},
                                               {"outline", "outline_NONAME1", 1097}}};
    return layout;
}

inline const npctradetest::sLayout& MiningLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NMining/DLG_NMining.ddf",
                                              "dialog_NMining",
                                              {{"statictext", "statictext_NMiningExplain", 3355},
                                               {"statictext", "statictext_NMiningStatic", 3356},
                                               {"button", "button_NMiningStart", 3357},
                                               {"editbox", "editbox_status", 3358},
                                               {"imagestatic", "imagestatic_NONAME1", 3359},
                                               {"outline", "outline_NONAME1", 3360},
                                               {"statictext", "statictext_NONAME1", 3361}}};
    return layout;
}

// The names must match those the dialog class looks up, character by character: the three edit
// boxes have a double underscore, while the static texts and the check box have one.
inline const npctradetest::sLayout& FishingLayout() {
    static const npctradetest::sLayout layout{"NInterface/Data/NFishing/DLG_NFishing.ddf",
                                              "dialog_NFishing",
                                              {{"imagestatic", "imagestatic_NONAME2", 1217},
                                               {"statictext", "statictext_NFishing1", 1218},
                                               {"statictext", "statictext_NFishing2", 1219},
                                               {"statictext", "statictext_NFishing3", 1220},
                                               {"statictext", "statictext_NFishing4", 1221},
                                               {"statictext", "statictext_NFishing5", 1222},
                                               {"checkbox", "checkbox_NFishing", 1223},
                                               {"editbox", "editbox__NFishing1", 1224},
                                               {"editbox", "editbox__NFishing2", 1225},
                                               {"editbox", "editbox__NFishing3", 1226},
                                               {"outline", "outline_NONAME2", 1227}}};
    return layout;
}

// The merchants' layout writer with the combo box's list height.
inline void WriteGatheringLayout(const npctradetest::sLayout& layout) {
    // One line for the dialog, then one for each control in list order. The dialog's entry name
    // comes right after the first comma.
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    // Each control sits 10 lower than the one before, whatever its kind. The eleven fishing
    // controls thus run from 20 to 120.
    int y = 20;
    for (const npctradetest::sControl& c : layout.controls) {
        // A combo box line ends with an extra field, the list height of 60, which ControlLine
        // doesn't get told about. The farming combo box is second in its list, so its line starts
        // "combobox>combobox,combobox_FarmingCombo,10,30,160,40".
        if (std::string(c.kind) == "combobox")
            text += std::string("combobox>combobox,") + c.name + ",10," + std::to_string(y) +
                    ",160,40,,160,40,0,1,0,0,,0,0,60,\n";
        else
            text += npctradetest::ControlLine(c, y);
        y += 10;
    }
    testsupport::WriteGameFile(layout.file, text);
}

// Each call writes the whole file from its list, so a control added to a dialog class needs an
// entry in that list.
inline void WriteFarmingLayout() { WriteGatheringLayout(FarmingLayout()); }
inline void WriteMiningLayout() { WriteGatheringLayout(MiningLayout()); }
inline void WriteFishingLayout() { WriteGatheringLayout(FishingLayout()); }

}  // namespace gatheringtest
