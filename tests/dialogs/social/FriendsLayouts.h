/*
 * Describes four friend dialogs as tables of control kind, name and id, and turns such a table
 * into a layout file on request. Each Write function without arguments passes its table to
 * WriteLayout, which makes one line for the dialog and one for each control. The getters hand out
 * the same tables, so a test can compare a built dialog with the names and ids listed here. The
 * ids do not go into the file text.
 */
#pragma once
// Small layouts of the friend dialogs, with the controls their classes build, written into the
// current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/DialogLayoutRows.h"
#include "tests/support/FixtureWriter.h"

namespace friendstest {

using sControl = testsupport::sLayoutControl;
using sLayout = testsupport::sDialogLayout;

inline void WriteLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,520,330,,520,330,0,1,0,0,,0,Title,0,1,1,\n";
    // The y value rises by 12 per control: the first gets 20, the third 44, and the last of the
    // friend list's 17 controls gets 212.
    int y = 20;
    for (const sControl& c : layout.controls) {
        const std::string kind = c.kind;
        // The closing fields depend on the kind: a listbox ends in 1,1,16,1, and an editbox in
        // ,0,0, while other kinds end in a single comma.
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",0,0,";
        // For the first friend list control this gives
        // listbox>listbox,listbox_friend,10,20,160,18,,160,18,0,1,0,0,,0,0,1,1,16,1, and a line
        // end.
        text += kind + ">" + kind + "," + c.name + ",10," + std::to_string(y) + ",160,18,,160,18,0,1,0,0,,0,0," + tail + "\n";
        y += 12;
    }
    testsupport::WriteGameFile(layout.file, text);
}

inline const sLayout& NewFriendLayout() {
    // Built on the first call and kept until the program ends, so a caller may hold the returned
    // reference.
    static const sLayout layout{"NInterface/Data/DLG_NNewFriend.ddf",
                                "dialog_NNewFriend",
                                {{"listbox", "listbox_friend", 1000},
                                 {"statictext", "statictext_friend_name", 1001},
                                 {"editbox", "editbox_friend_name", 1002},
                                 {"button", "button_friend_del", 1003},
                                 {"button", "button_friend_whisper_chat", 1004},
                                 {"button", "button_friend_add", 1005},
                                 {"button", "button_friend_minhome", 1006},
                                 {"button", "button_friend_warp", 1007},
                                 {"button", "button_friend_memo", 1010},
                                 {"button", "button_autoanswer", 1011},
                                 {"button", "button_friend_groupall", 1012},
                                 {"button", "button_friend_group1", 1013},
                                 {"button", "button_friend_group2", 1014},
                                 {"button", "button_friend_group3", 1015},
                                 {"button", "button_friend_group4", 1016},
                                 {"button", "button_friend_movegroup", 1017},
                                 {"button", "button_friend_changegroupname", 1018}}};
    return layout;
}

inline const sLayout& AddAcceptLayout() {
    static const sLayout layout{"NInterface/Data/DLG_NFriendAddAccept.ddf",
                                "dialog_friendaddaccept",
                                {{"editbox", "editbox_friendaddexplain", 1019},
                                 {"button", "button_friendaddaccept", 1020},
                                 {"button", "button_friendaddrefuse", 1021}}};
    return layout;
}

// The ids 1001 to 1006 also stand for other controls in the friend list's table, so an id
// identifies a control only together with its dialog.
inline const sLayout& GroupNameLayout() {
    static const sLayout layout{"NInterface/Data/DLG_NFriendChangeGroupName.ddf",
                                "dialog_friendchangegroupname",
                                {{"editbox", "editbox_friendgroup1name", 1001},
                                 {"editbox", "editbox_friendgroup2name", 1002},
                                 {"editbox", "editbox_friendgroup3name", 1003},
                                 {"editbox", "editbox_friendgroup4name", 1004},
                                 {"button", "button_friendok", 1005},
                                 {"button", "button_friendcancel", 1006}}};
    return layout;
}

inline const sLayout& MemoLayout() {
    static const sLayout layout{"NInterface/Data/DLG_NFriendMemo.ddf",
                                "dialog_friendmemo",
                                {{"editbox", "editbox_memo", 687}, {"button", "button_save", 688}}};
    return layout;
}

// Taking no arguments, these four fit a plain void function pointer, which is how the dialog
// family table stores them.
inline void WriteNewFriendLayout() { WriteLayout(NewFriendLayout()); }
inline void WriteAddAcceptLayout() { WriteLayout(AddAcceptLayout()); }
inline void WriteGroupNameLayout() { WriteLayout(GroupNameLayout()); }
inline void WriteMemoLayout() { WriteLayout(MemoLayout()); }

}  // namespace friendstest
