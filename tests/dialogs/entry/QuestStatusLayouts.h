/*
 * Describes one window's layout as a constant spec, holding its path, dialog name and controls,
 * and passes it to the shared WriteLayout. A fixture has to call the writer before it creates the
 * window, because the file goes to the game folder that is current at the time of the call.
 */
#pragma once
// The quest status window's small layout, written into the current game folder.
#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace entrytest {

// Kept apart from the writer so that the spec can be read without touching the disk. It is built
// once, on the first call, and returned as a constant reference that stays valid until the program
// ends.
inline const sLayoutSpec& QuestStatusLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusQuest.ddf",
                                     "dialog_quest",
                                     {{"statictext", "statictext_generalquest", 3233},
                                      {"button", "button_QuestCancel", 3234},
                                      {"editbox", "editbox_generalquest", 3235},
                                      {"statictext", "statictext_quest_clear", 3236},
                                      {"listbox", "listbox_quest_clear", 3237},
                                      {"statictext", "statictext_questsum", 3238},
                                      {"statictext", "statictext_specialquest", 3239},
                                      {"statictext", "statictext_collectword", 3240},
                                      {"editbox", "editbox_specialexplain", 3241},
                                      {"statictext", "statictext_completecount", 3242},
                                      {"button", "button_special_cancel", 3243},
                                      {"outline", "outline_NONAME2", 3244},
                                      {"button", "button_special", 3245},
                                      {"button", "button_Kindbloom", 3246}}};
    return spec;
}
inline void WriteQuestStatusLayout() { WriteLayout(QuestStatusLayout()); }

}  // namespace entrytest
