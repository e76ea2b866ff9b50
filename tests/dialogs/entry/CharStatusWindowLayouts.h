/*
 * Builds the small layout files that the character status tests load in place of full-size ones.
 * Each layout is a spec of file path, dialog name and a list of controls given as kind, name and
 * number, and WriteLayout turns it into a file. The parent window's spec is kept for the whole run
 * because the dialog table also reads it, while the two person specs are put together on the spot
 * from a shared list plus their own controls. WriteCharStatusLayouts is the entry point and has to
 * run before a window is created from these files.
 */
#pragma once
// Small layouts of the character status window and its person page (both layouts), written into the
// current game folder.
#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace entrytest {

// The spec is a function-local static, so the reference stays valid until the program ends. The
// dialog table relies on this: its row keeps the file path and the c_str() pointers of the control
// names, which would dangle if the spec were returned by value.
inline const sLayoutSpec& CharStatusParentLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Parent.ddf", "dialog_charstatus",
                                     {{"button", "button_person", 2322}, {"button", "button_horse", 2323},
                                      {"button", "button_summon", 2324}, {"button", "button_stock", 2325},
                                      {"button", "button_ok", 2327}, {"button", "button_Warp", 2328}}};
    return spec;
}

// The controls both person layouts have, then each layout's own.
inline std::vector<sControlName> PersonCommonControls() {
    // Returned by value, so each caller gets its own vector and can append to it without changing
    // the other layout. The ability controls come as a value box with a plus and a minus button,
    // for example 3151, 3156 and 3174 for strength; the tests use these numbers directly.
    return {{"imagestatic", "imagestatic_portrait", 3130}, {"statictext", "statictext_levelvalue", 3165},
            {"button", "button_changename", 3132},       {"editbox", "editbox_bonus", 3154},
            {"editbox", "editbox_strength", 3151},       {"editbox", "editbox_dex", 3152},
            {"editbox", "editbox_magic", 3153},          {"editbox", "editbox_life2", 3150},
            {"editbox", "editbox_hand", 3167},           {"editbox", "editbox_luk", 3170},
            {"button", "button_strength_plus", 3156},    {"button", "button_dex_plus", 3157},
            {"button", "button_magic_plus", 3158},       {"button", "button_life2_plus", 3155},
            {"button", "button_hand_plus", 3168},        {"button", "button_luk_plus", 3171},
            {"button", "button_strength_minus", 3174},   {"button", "button_dex_minus", 3175},
            {"button", "button_magic_minus", 3176},      {"button", "button_life2_minus", 3177},
            {"button", "button_hand_minus", 3178},       {"button", "button_luk_minus", 3172},
            {"editbox", "editbox_health_explain", 3164}, {"button", "button_nolimitwarp", 3195},
            {"button", "button_statusclear", 3198},      {"button", "button_statusapply", 3199}};
}
// Both files are written on each call and carry the same dialog name, so a test can switch between
// the layouts with country switch 103 and build the window again without writing anything more.
inline void WritePersonLayouts() {
    sLayoutSpec old{"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson.ddf", "dialog_person",
                    PersonCommonControls()};
    // The two rank texts share the number 3194 and differ by name alone, so the number does not
    // tell them apart; the tests read them through GetRank(0) and GetRank(1).
    for (const sControlName& c : std::vector<sControlName>{{"statictext", "statictext_expvalue", 3134},
                                                           {"statictext", "statictext_magic1value", 3136},
                                                           {"statictext", "statictext_lifevalue", 3140},
                                                           {"statictext", "statictext_famevalue", 3142},
                                                           {"button", "button_init", 3163},
                                                           {"combobox", "combobox_detail_speed", 3191},
                                                           {"editbox", "editbox_totaldamage", 3189},
                                                           {"statictext", "statictext_rank", 3194},
                                                           {"statictext", "statictext_rank2", 3194},
                                                           {"combobox", "combobox_strength", 3179},
                                                           {"combobox", "combobox_luk", 3173},
                                                           {"combobox", "combobox_life2", 3182},
                                                           {"combobox", "combobox_apowername", 3192},
                                                           {"combobox", "combobox_dpowername", 3193}})
        old.controls.push_back(c);
    WriteLayout(old);
    sLayoutSpec reform{"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NPerson_New.ddf", "dialog_person",
                       PersonCommonControls()};
    // The wisdom controls exist in this layout alone, so a test may ask for 3207 or its neighbours
    // once the window is built with switch 103 on, not before.
    for (const sControlName& c : std::vector<sControlName>{{"editbox", "editbox_wisdom", 3201},
                                                           {"button", "button_wisdom_plus", 3207},
                                                           {"button", "button_wisdom_minus", 3208},
                                                           {"statictext", "statictext_namevalue", 3203},
                                                           {"statictext", "statictext_NONAME1", 3229}})
        reform.controls.push_back(c);
    WriteLayout(reform);
}
inline void WriteCharStatusLayouts() {
    WriteLayout(CharStatusParentLayout());
    WritePersonLayouts();
    WriteAssetLayout();
    WriteHorseLayout();
}

}  // namespace entrytest
