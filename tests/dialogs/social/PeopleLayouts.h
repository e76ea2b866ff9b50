/*
 * Holds four dialogs as plain data: a layout file path, a dialog name and a list of controls with
 * kind, name and id. Each accessor returns one sLayout, and the matching writer passes that same
 * object to friendstest::WriteLayout, so the file on disk and the ids a test looks for come from
 * one list. PeopleTable.cpp pairs a writer with its accessor in each table row. Calling an
 * accessor writes nothing; the file appears only through the writer.
 */
#pragma once
// Small layouts of the king election, personal info and low-level list dialogs, with the controls
// their classes build, written into the current game folder.
#include "tests/dialogs/social/FriendsLayouts.h"

namespace peopletest {

using friendstest::sLayout;

// The layout is a function-local static: it is built on the first call and lives until the program
// ends, so a table row or a writer can hold the reference without owning it.
inline const sLayout& VoteKingLayout() {
    static const sLayout layout{"NInterface/Data/NVoteKing/DLG_NVoteKing.ddf",
                                "dialog_VoteKing",
                                {{"listbox", "listbox_VoteKing", 1106},
                                 {"button", "button_VoteKing1", 1108},
                                 {"button", "button_VoteKing2", 1109}}};
    return layout;
}

// The order of the controls carries over into the table row, where names and ids go into two
// parallel lists. Here index 2 gives "button_minimum" in one list and 344 in the other.
inline const sLayout& VoteStatusLayout() {
    static const sLayout layout{"NInterface/Data/NVoteKing/DLG_NVoteStatus.ddf",
                                "dialog_votestatus",
                                {{"statictext", "statictext_vote", 342},
                                 {"statictext", "statictext_percentage", 343},
                                 {"button", "button_minimum", 344},
                                 {"button", "button_maximum", 345},
                                 {"statictext", "statictext_display", 346}}};
    return layout;
}

// The English edition's controls, the report button with it (country switch 46 on).
inline const sLayout& PersonalInfoLayout() {
    // The ids can't be worked out from the position in the list: 3379, 3394, 3395 and 3402 are
    // absent, and the guild name pair 3392 and 3393 comes after 3404. Keep each id beside its name
    // when adding or moving a control.
    static const sLayout layout{"NInterface/Data/NPersonalInfoDlg/DLG_NPersonalInfo.ddf",
                                "dialog_personal",
                                {{"statictext", "statictext_name", 3378},
                                 {"editbox", "editbox_name", 3380},
                                 {"statictext", "statictext_teacher", 3381},
                                 {"editbox", "editbox_teacher", 3382},
                                 {"statictext", "statictext_famelevel", 3383},
                                 {"editbox", "editbox_famelevel", 3384},
                                 {"statictext", "statictext_country", 3385},
                                 {"editbox", "editbox_country", 3386},
                                 {"imagestatic", "imagestatic_country", 3387},
                                 {"statictext", "statictext_rank", 3388},
                                 {"editbox", "editbox_rank", 3389},
                                 {"statictext", "statictext_greeting", 3390},
                                 {"editbox", "editbox_greeting", 3391},
                                 {"statictext", "statictext_NONAME1", 3396},
                                 {"statictext", "statictext_NONAME2", 3397},
                                 {"statictext", "statictext_NONAME3", 3398},
                                 {"editbox", "editbox_NONAME1", 3399},
                                 {"editbox", "editbox_NONAME2", 3400},
                                 {"editbox", "editbox_NONAME3", 3401},
                                 {"statictext", "statictext_NameLevel", 3403},
                                 {"editbox", "editbox_NameLevel", 3404},
                                 {"statictext", "statictext_guildname", 3392},
                                 {"editbox", "editbox_guildname", 3393},
                                 {"statictext", "statictext_VillageName", 3405},
                                 {"editbox", "editbox_VillageName", 3406}}};
    return layout;
}

inline const sLayout& LowLevelLayout() {
    static const sLayout layout{"NInterface/Data/NLowLevelDlg/DLG_NLowLevel.ddf",
                                "dialog_LowLevel",
                                {{"listbox", "listbox_LowLevel_List", 551},
                                 {"button", "button_LowLevel_Close", 552},
                                 {"button", "button_Talk", 553},
                                 {"button", "button_Update", 554}}};
    return layout;
}

// The four writers take no arguments and return nothing because the table's Row stores them as a
// plain void (*)() pointer, which has no room for a layout argument.
inline void WriteVoteKingLayout() { friendstest::WriteLayout(VoteKingLayout()); }
inline void WriteVoteStatusLayout() { friendstest::WriteLayout(VoteStatusLayout()); }
inline void WritePersonalInfoLayout() { friendstest::WriteLayout(PersonalInfoLayout()); }
inline void WriteLowLevelLayout() { friendstest::WriteLayout(LowLevelLayout()); }

}  // namespace peopletest
