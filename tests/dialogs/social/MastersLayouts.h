/*
 * Builds the layout text of three dialogs from tables of controls. Each table is a function-local
 * static, made on the first call and valid until the program ends, so callers may keep the
 * reference. WriteLayout turns a table into lines of text, and the argument-free writers at the
 * end serve both the fixture's SetUp and the family table. That table also takes its control names
 * and ids from here, so an edit reaches the written file and the listed controls together.
 */
#pragma once
// Small layouts of the masters dialog and the teacher and pupil windows, with the controls their
// classes build, written into the current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/DialogLayoutRows.h"
#include "tests/support/FixtureWriter.h"

namespace masterstest {

using sControl = testsupport::sLayoutControl;
using sLayout = testsupport::sDialogLayout;

// Writes one line for the dialog and then one for each control, in table order. The control's id
// is not written; it is there for the family table.
inline void WriteLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,420,420,,420,420,0,1,0,0,,0,Title,0,1,1,\n";
    // Controls share all position fields but this one, which runs 20, 32, 44 and so on.
    int y = 20;
    for (const sControl& c : layout.controls) {
        const std::string kind = c.kind;
        // The last fields depend on the kind. The tail is added after a comma, so the leading
        // comma of the editbox tail leaves an empty field before its 1,1.
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",1,1,";
        else if (kind == "combobox") tail = "60,";
        text += kind + ">" + kind + "," + c.name + ",10," + std::to_string(y) + ",160,18,,160,18,0,1,0,0,,0,0," + tail + "\n";
        y += 12;
    }
    testsupport::WriteGameFile(layout.file, text);
}

inline const sLayout& MasterLayout() {
    static const sLayout layout{"NInterface/Data/DLG_NMaster.ddf",
                                "dialog_NMaster",
                                {{"statictext", "statictext_masterskill", 1072},
                                 {"statictext", "statictext_greeting", 1073},
                                 {"editbox", "editbox_greeting", 1074},
                                 {"combobox", "combobox_masterskill", 1075},
                                 {"listbox", "listbox_master", 1076},
                                 {"button", "button_Velmo", 1079},
                                 {"button", "button_masterchat", 1080},
                                 {"button", "button_close", 1081}}};
    return layout;
}

// The names skip button_NONAME3 and the ids skip 206, so neither can be worked out from a
// control's position.
inline const sLayout& ChildLayout() {
    static const sLayout layout{"NInterface/Data/NTeacherDlg/DLG_Child.ddf",
                                "dialog_Child",
                                {{"editbox", "editbox_NONAME1", 200},
                                 {"button", "button_NONAME1", 201},
                                 {"button", "button_NONAME2", 202},
                                 {"button", "button_NONAME4", 203},
                                 {"button", "button_NONAME5", 204},
                                 {"button", "button_NONAME6", 205},
                                 {"statictext", "statictext_NONAME1", 207},
                                 {"statictext", "statictext_NONAME2", 208},
                                 {"statictext", "statictext_NONAME3", 209},
                                 {"statictext", "statictext_NONAME4", 210},
                                 {"listbox", "listbox_NONAME1", 211}}};
    return layout;
}

// Ids 186 to 188 each stand on a button and on a static text, so an id alone does not pick out one
// control here; the name does.
inline const sLayout& FatherLayout() {
    static const sLayout layout{"NInterface/Data/NTeacherDlg/DLG_Father.ddf",
                                "dialog_Father",
                                {{"button", "button_NONAME1", 186},
                                 {"button", "button_NONAME2", 187},
                                 {"button", "button_NONAME3", 188},
                                 {"button", "button_NONAME4", 189},
                                 {"button", "button_NONAME5", 190},
                                 {"button", "button_NONAME6", 191},
                                 {"button", "button_NONAME7", 192},
                                 {"button", "button_NONAME8", 193},
                                 {"button", "button_NONAME9", 194},
                                 {"button", "button_resident_invite", 195},
                                 {"statictext", "statictext_NONAME1", 186},
                                 {"statictext", "statictext_NONAME2", 187},
                                 {"statictext", "statictext_NONAME3", 188},
                                 {"listbox", "listbox_NONAME1", 199}}};
    return layout;
}

// These wrappers take no arguments because the family table stores a void (*)() for each dialog.
inline void WriteMasterLayout() { WriteLayout(MasterLayout()); }
inline void WriteChildLayout() { WriteLayout(ChildLayout()); }
inline void WriteFatherLayout() { WriteLayout(FatherLayout()); }

}  // namespace masterstest
