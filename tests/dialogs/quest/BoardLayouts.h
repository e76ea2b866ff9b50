/*
 * Builds two dialog layouts as constant data and hands them to WriteLayout. Each write function
 * goes through its getter, which fills a function-local static on the first call and returns the
 * same object by reference afterwards. Because the functions are inline, every source file that
 * includes the header shares that one object. Nothing changes a layout once it is built, so a
 * caller can keep the reference for the rest of the run.
 */
#pragma once
// Small layouts of the own summons and the market conditions, with the controls their classes
// build.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

inline const sLayout& MySummonLayout() {
    // The fields are the layout's file path, the dialog's name and its controls, each as class,
    // name and number. The numbers are written out because they do not simply count up: 494 is
    // followed by 496.
    static const sLayout layout{"NInterface/Data/NMySummonDlg/DLG_NMySummon.ddf",
                                "dialog_MySummonDlg",
                                {{"listbox", "listbox_mysummonlist", 481},
                                 {"button", "button_input", 482},
                                 {"button", "button_output", 483},
                                 {"button", "button_slot1", 484},
                                 {"button", "button_slot2", 485},
                                 {"button", "button_slot3", 486},
                                 {"imagestatic", "imagestatic_slot1", 487},
                                 {"imagestatic", "imagestatic_slot2", 488},
                                 {"imagestatic", "imagestatic_slot3", 489},
                                 {"outline", "outline_slot1", 490},
                                 {"outline", "outline_slot2", 491},
                                 {"outline", "outline_slot3", 492},
                                 {"statictext", "statictext_NONAME1", 493},
                                 {"statictext", "statictext_NONAME2", 494},
                                 {"outline", "outline_NONAME1", 496},
                                 {"outline", "outline_NONAME2", 497}}};
    return layout;
}
inline void WriteMySummonLayout() { WriteLayout(MySummonLayout()); }

inline const sLayout& MarketConditionsLayout() {
    // The numbers run from 4300 to 4309 without a gap, but the NONAME counters start again at 1
    // for each control class, so a name is unique only together with its class prefix.
    static const sLayout layout{"NInterface/Data/NMarketConditionsDlg/DLG_MarketConditions.ddf",
                                "dialog_MarketConditions",
                                {{"statictext", "statictext_NONAME1", 4300},
                                 {"statictext", "statictext_NONAME2", 4301},
                                 {"listbox", "listbox_NONAME1", 4302},
                                 {"button", "button_NONAME1", 4303},
                                 {"button", "button_NONAME2", 4304},
                                 {"button", "button_NONAME3", 4305},
                                 {"button", "button_NONAME4", 4306},
                                 {"button", "button_NONAME5", 4307},
                                 {"combobox", "combobox_NONAME1", 4308},
                                 {"combobox", "combobox_NONAME2", 4309}}};
    return layout;
}
inline void WriteMarketConditionsLayout() { WriteLayout(MarketConditionsLayout()); }

}  // namespace questtest
