/*
 * Each layout here pairs a .ddf path and a dialog name with a table of controls, and a writer next
 * to it hands that table to WriteLayout. A layout function builds its table on the first call and
 * returns the same object from then on, so a test that reads a layout sees the very rows that were
 * written. Control ids do not overlap between the seven layouts, while names such as
 * statictext_NONAME1 recur and identify a control only within one dialog. The writers take no
 * arguments and return nothing, so a fixture can keep their addresses in one list and call them in
 * a loop.
 */
#pragma once
// Small layouts of the daily quests, the hidden quest, the reward notice and the stock
// distribution, with the controls their classes build.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

// The static inside an inline function is one object for the whole program, whichever source file
// includes this header, and its first construction is thread-safe.
inline const sLayout& DailyQuestLayout() {
    // The values come in a fixed order: path, dialog name, then one row per control holding its
    // kind, its name and its numeric id. The ids run from 4214 to 4231 but leave out 4215, so an
    // id cannot be worked out from a row's position: the second row is 4216.
    static const sLayout layout{"NInterface/Data/NDailyQuestDlg/DLG_NDailyQuest.ddf",
                                "dialog_dailyquest",
                                {{"imagestatic", "imagestatic_portrait", 4214},
                                 {"statictext", "statictext_NONAME1", 4216},
                                 {"statictext", "statictext_NONAME2", 4217},
                                 {"statictext", "statictext_NONAME3", 4218},
                                 {"statictext", "statictext_NONAME4", 4219},
                                 {"button", "button_questrefresh", 4220},
                                 {"button", "button_queststart", 4221},
                                 {"button", "button_queststop", 4222},
                                 {"editbox", "editbox_questexplain", 4223},
                                 {"editbox", "editbox_condition_fee", 4224},
                                 {"editbox", "editbox_condition_monster", 4225},
                                 {"editbox", "editbox_monster_num", 4226},
                                 {"editbox", "editbox_condition_time", 4227},
                                 {"editbox", "editbox_reward_item", 4228},
                                 {"editbox", "editbox_reward_num", 4229},
                                 {"editbox", "editbox_reward_exp", 4230},
                                 {"listbox", "listbox_quest_select", 4231}}};
    // Returning a reference is sound because the static lives until the program ends; callers may
    // keep it, and its constness stops one test from altering the rows another test uses.
    return layout;
}
// Leaves the second argument of WriteLayout at its default, unlike the writers of the two larger
// quest layouts below.
inline void WriteDailyQuestLayout() { WriteLayout(DailyQuestLayout()); }

inline const sLayout& NotifyGetExpAndItemLayout() {
    // A single control still needs the outer braces, since the third member is a list of rows: the
    // inner pair is the row, the outer pair the list.
    static const sLayout layout{"NInterface/Data/NNotifyGetExpAndItemDlg/DLG_NNotifyGetExpAndItem.ddf",
                                "dialog_notifygetexpanditem",
                                {{"editbox", "editbox_explain", 4234}}};
    return layout;
}
inline void WriteNotifyGetExpAndItemLayout() { WriteLayout(NotifyGetExpAndItemLayout()); }

inline const sLayout& StockDistributionLayout() {
    // Five controls with consecutive ids, 4241 to 4245, clear of the 4234 used by the reward
    // notice above.
    static const sLayout layout{"NInterface/Data/NStockDistributionDlg/DLG_NStockDistribution.ddf",
                                "dialog_stock_distribution",
                                {{"statictext", "statictext_NONAME1", 4241},
                                 {"button", "button_buy", 4242},
                                 {"button", "button_reject", 4243},
                                 {"editbox", "editbox_explain", 4244},
                                 {"editbox", "editbox_num", 4245}}};
    return layout;
}
inline void WriteStockDistributionLayout() { WriteLayout(StockDistributionLayout()); }

inline const sLayout& DailyQuest2Layout() {
    // The 28 rows use the ids 202 to 229 without a gap. The numbers inside the NONAME names follow
    // neither the ids nor the row order: statictext_NONAME11 is 207 and statictext_NONAME2 is 208.
    // Names are also spelled differently from the first daily quest, with editbox_reward_EXP here
    // against editbox_reward_exp there, so rows cannot be copied between the two unchanged.
    static const sLayout layout{"NInterface/Data/NDailyQuestDlg2/DLG_NDailyQuest2.ddf",
                                "dialog_dailyquest2",
                                {{"imagestatic", "imagestatic_portrait", 202},
                                 {"editbox", "editbox_questexplain", 203},
                                 {"statictext", "statictext_NONAME1", 204},
                                 {"listview", "listview_reward_item", 205},
                                 {"statictext", "statictext_NONAME3", 206},
                                 {"statictext", "statictext_NONAME11", 207},
                                 {"statictext", "statictext_NONAME2", 208},
                                 {"statictext", "statictext_NONAME12", 209},
                                 {"editbox", "editbox_reward_item", 210},
                                 {"editbox", "editbox_reward_EXP", 211},
                                 {"editbox", "editbox_reward_amount", 212},
                                 {"editbox", "editbox_guild_Point", 213},
                                 {"outline", "outline_NONAME1", 214},
                                 {"statictext", "statictext_NONAME10", 215},
                                 {"listview", "listview_monsterpicture", 216},
                                 {"statictext", "statictext_NONAME5", 217},
                                 {"statictext", "statictext_NONAME6", 218},
                                 {"statictext", "statictext_NONAME8", 219},
                                 {"statictext", "statictext_NONAME9", 220},
                                 {"editbox", "editbox_quest_item", 221},
                                 {"editbox", "editbox_monster_name", 222},
                                 {"editbox", "editbox_monster_num", 223},
                                 {"editbox", "editbox_limit_time", 224},
                                 {"outline", "outline_NONAME4", 225},
                                 {"listbox", "listbox_quest_select", 226},
                                 {"button", "button_questrefresh", 227},
                                 {"button", "button_queststart", 228},
                                 {"button", "button_queststop", 229}}};
    return layout;
}
// Passes 320 explicitly in place of the default second argument. Keeping it inside the writer
// means callers need not know which layouts depend on it, and the signature stays the same as that
// of the other writers.
inline void WriteDailyQuest2Layout() { WriteLayout(DailyQuest2Layout(), 320); }

inline const sLayout& DailyQuest3Layout() {
    // Holds the same kinds and names in the same order as DailyQuest2Layout, with each id higher
    // by 106: the portrait goes from 202 to 308 and button_queststop from 229 to 335. A control
    // added to one table needs its partner in the other for this match to last.
    static const sLayout layout{"NInterface/Data/NDailyQuestDlg3/DLG_NDailyQuest3.ddf",
                                "dialog_dailyquest3",
                                {{"imagestatic", "imagestatic_portrait", 308},
                                 {"editbox", "editbox_questexplain", 309},
                                 {"statictext", "statictext_NONAME1", 310},
                                 {"listview", "listview_reward_item", 311},
                                 {"statictext", "statictext_NONAME3", 312},
                                 {"statictext", "statictext_NONAME11", 313},
                                 {"statictext", "statictext_NONAME2", 314},
                                 {"statictext", "statictext_NONAME12", 315},
                                 {"editbox", "editbox_reward_item", 316},
                                 {"editbox", "editbox_reward_EXP", 317},
                                 {"editbox", "editbox_reward_amount", 318},
                                 {"editbox", "editbox_guild_Point", 319},
                                 {"outline", "outline_NONAME1", 320},
                                 {"statictext", "statictext_NONAME10", 321},
                                 {"listview", "listview_monsterpicture", 322},
                                 {"statictext", "statictext_NONAME5", 323},
                                 {"statictext", "statictext_NONAME6", 324},
                                 {"statictext", "statictext_NONAME8", 325},
                                 {"statictext", "statictext_NONAME9", 326},
                                 {"editbox", "editbox_quest_item", 327},
                                 {"editbox", "editbox_monster_name", 328},
                                 {"editbox", "editbox_monster_num", 329},
                                 {"editbox", "editbox_limit_time", 330},
                                 {"outline", "outline_NONAME4", 331},
                                 {"listbox", "listbox_quest_select", 332},
                                 {"button", "button_questrefresh", 333},
                                 {"button", "button_queststart", 334},
                                 {"button", "button_queststop", 335}}};
    return layout;
}
// Uses the same 320 as the writer of the second daily quest, whose control list this layout
// mirrors.
inline void WriteDailyQuest3Layout() { WriteLayout(DailyQuest3Layout(), 320); }

inline const sLayout& HiddenQuestLayout() {
    // The path lies in the NDailyQuestDlg2 folder, beside the second daily quest, but the file and
    // dialog names differ, so writing both layouts leaves two separate files. Its ids, 257 to 260,
    // fall between the ranges of the second and third daily quest.
    static const sLayout layout{"NInterface/Data/NDailyQuestDlg2/DLG_HiddenQuest.ddf",
                                "dialog_nhiddenquest",
                                {{"listview", "listview_item_image", 257},
                                 {"editbox", "editbox_explain", 258},
                                 {"button", "button_OK", 259},
                                 {"button", "button_Cancel", 260}}};
    return layout;
}
inline void WriteHiddenQuestLayout() { WriteLayout(HiddenQuestLayout()); }

}  // namespace questtest
