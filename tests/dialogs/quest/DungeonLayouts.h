/*
 * Describes dialogs as fixed in-memory tables and passes them to WriteLayout, so a test can have
 * the layout it needs without building the table itself. A table holds a path, the dialog's name
 * inside that layout, and a list of controls given as kind, name and number. The table functions
 * build their data on the first call and return a reference to that one object afterwards, and the
 * Write functions at the end are thin wrappers that add no state. The strings are not checked by
 * the compiler, so a mistyped name shows up at run time at the earliest.
 */
#pragma once
// Small layouts of the space box, instant dungeon, black-war, guild notice and radio dialogs, with
// the controls their classes build.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

// The eighteen controls take the numbers 75 to 92 without a gap, in list order. The local static
// is built once and lives until the program ends, so callers may keep the reference. Because the
// function is inline, every source file that includes it shares the same object.
inline const sLayout& SpaceBoxLayout() {
    static const sLayout layout{"NInterface/Data/NSpaceBoxDlg/NSpaceBoxDlg.ddf",
                                "dialog_space_box",
                                {{"button", "button_space_box", 75},
                                 {"button", "button_treasure", 76},
                                 {"button", "button_buy", 77},
                                 {"button", "button_keep", 78},
                                 {"button", "button_recovery", 79},
                                 {"statictext", "statictext_explain", 80},
                                 {"editbox", "editbox_item_count", 81},
                                 {"statictext", "statictext_end_time", 82},
                                 {"statictext", "statictext_my_inventory", 83},
                                 {"statictext", "statictext_space_box", 84},
                                 {"listview", "listview_my_inventory", 85},
                                 {"listview", "listview_space_box", 86},
                                 {"outline", "outline_line", 87},
                                 {"outline", "outline_line2", 88},
                                 {"outline", "outline_line3", 89},
                                 {"outline", "outline_line4", 90},
                                 {"outline", "outline_line5", 91},
                                 {"outline", "outline_line6", 92}}};
    return layout;
}

// Two controls, numbered 49 and 50. The path and the dialog name are plain lookup strings, so
// their spelling has to stay exactly as it is here, even where it differs from the neighbouring
// names.
inline const sLayout& DungeonStatusLayout() {
    static const sLayout layout{"NInterface/Data/NInstantDungeonDlg/InstanstDungeonStatusDlg.ddf",
                                "dialog_instants_dungeon",
                                {{"statictext", "statictext_contents", 49}, {"listbox", "listbox_status_list", 50}}};
    return layout;
}

// The control list is deliberately present but empty: the layout consists of the path and the
// dialog name alone. A test that looks up a control by name or number in this layout has nothing
// to find.
inline const sLayout& DungeonRunInfoLayout() {
    static const sLayout layout{"NInterface/Data/NInstantDungeonDlg/InstantDungeonRunInfoDlg.ddf",
                                "dialog_DungeonRunInfo", {}};
    return layout;
}

// Numbers 40 to 47 in list order. There are two separate pairs of PREV and NEXTV buttons, 43 with
// 44 and 46 with 47, which differ in name by the Rank prefix, so a mix-up still compiles.
inline const sLayout& DungeonBoardLayout() {
    static const sLayout layout{"NInterface/Data/NInstantDungeonDlg/NInstantDungeonBoardDlg.ddf",
                                "dialog_instantdungeonBoard",
                                {{"button", "button_Ranking", 40},
                                 {"button", "button_HOF", 41},
                                 {"listbox", "listbox_RHList", 42},
                                 {"button", "button_PREV", 43},
                                 {"button", "button_NEXTV", 44},
                                 {"editbox", "editbox_PageView", 45},
                                 {"button", "button_RankPREV", 46},
                                 {"button", "button_RankNEXTV", 47}}};
    return layout;
}

// Two runs of five numbered texts come first: char_no1 to no5 are 51 to 55 and village_no1 to no5
// are 56 to 60. Row n is therefore 50 + n or 55 + n; village_no3, for example, is 58.
inline const sLayout& BlackWarRunLayout() {
    static const sLayout layout{"NInterface/Data/NBlackWarReformDlg/NBlackWarReformRunDlg.ddf",
                                "dialog_blackWarReform",
                                {{"statictext", "statictext_char_no1", 51},
                                 {"statictext", "statictext_char_no2", 52},
                                 {"statictext", "statictext_char_no3", 53},
                                 {"statictext", "statictext_char_no4", 54},
                                 {"statictext", "statictext_char_no5", 55},
                                 {"statictext", "statictext_village_no1", 56},
                                 {"statictext", "statictext_village_no2", 57},
                                 {"statictext", "statictext_village_no3", 58},
                                 {"statictext", "statictext_village_no4", 59},
                                 {"statictext", "statictext_village_no5", 60},
                                 {"statictext", "statictext_my_char_score", 61},
                                 {"statictext", "statictext_my_village_score", 62},
                                 {"button", "button_small", 63},
                                 {"button", "button_Small_Click_Button", 64},
                                 {"editbox", "editbox_Total_Status", 65}}};
    return layout;
}

// Continues at 66, straight after the 65 that ends BlackWarRunLayout, so the two lists do not
// overlap. The texts 66 to 69 and the edit boxes 70 to 73 follow the same order, which puts each
// box four above its text: my_reward is 68 and 72.
inline const sLayout& BlackWarRewardLayout() {
    static const sLayout layout{"NInterface/Data/NBlackWarReformDlg/NBlackWarReformRewardDlg.ddf",
                                "dialog_black_war_reform_reward",
                                {{"statictext", "statictext_my_score", 66},
                                 {"statictext", "statictext_village_score", 67},
                                 {"statictext", "statictext_my_reward", 68},
                                 {"statictext", "statictext_village_reward", 69},
                                 {"editbox", "editbox_my_score", 70},
                                 {"editbox", "editbox_village_score", 71},
                                 {"editbox", "editbox_my_reward", 72},
                                 {"editbox", "editbox_village_reward", 73},
                                 {"button", "button_close", 74}}};
    return layout;
}

// The path, dialog name and controls all carry the NRareItem name, so search for that rather than
// for the function's name. Its numbers, 1098 to 1104, lie far from the 40 to 92 range used by the
// dungeon, black-war and space box tables.
inline const sLayout& GuildNoticeLayout() {
    static const sLayout layout{"NInterface/Data/NRareItem/DLG_NRareItem.ddf",
                                "dialog_NRareItemDlg",
                                {{"statictext", "statictext_NRareItem1", 1098},
                                 {"statictext", "statictext_NRareItem2", 1099},
                                 {"imagestatic", "imagestatic_NRareItemImage1", 1100},
                                 {"imagestatic", "imagestatic_NRareItemImage2", 1101},
                                 {"button", "button_RareItem1", 1102},
                                 {"button", "button_RareItem2", 1103},
                                 {"outline", "outline_NRareItem", 1104}}};
    return layout;
}

// A single button, numbered 845, is the whole control list.
inline const sLayout& MusicLayout() {
    static const sLayout layout{"NInterface/Data/NMusicDlg/DLG_NMusic.ddf", "dialog_Music",
                                {{"button", "button_NONAME1", 845}}};
    return layout;
}

// These wrappers let a test request one layout by name. A new table above needs its own wrapper
// here only if tests are to write it this way; WriteLayout accepts the table directly as well.
inline void WriteSpaceBoxLayout() { WriteLayout(SpaceBoxLayout()); }
inline void WriteDungeonStatusLayout() { WriteLayout(DungeonStatusLayout()); }
inline void WriteDungeonRunInfoLayout() { WriteLayout(DungeonRunInfoLayout()); }
inline void WriteDungeonBoardLayout() { WriteLayout(DungeonBoardLayout()); }
inline void WriteBlackWarRunLayout() { WriteLayout(BlackWarRunLayout()); }
inline void WriteBlackWarRewardLayout() { WriteLayout(BlackWarRewardLayout()); }
inline void WriteGuildNoticeLayout() { WriteLayout(GuildNoticeLayout()); }
inline void WriteMusicLayout() { WriteLayout(MusicLayout()); }

}  // namespace questtest
