/*
 * Describes eight dialogs as small tables of controls and turns each into the text of a layout
 * file. An accessor holds one table, WriteLayout formats it and stores it under the table's path,
 * and WriteAllLayouts does this for the whole set. The files go into the game folder in use at the
 * time of the call, so that folder has to be set up before a writer runs and before a dialog is
 * built from its layout.
 */
#pragma once
// Small layouts of the guild info, member, send-message, play match, black-army MVP and guild
// dungeon dialogs, with the controls their classes build, written into the current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/FixtureWriter.h"

namespace guildinfotest {

// One control of a layout. The strings are borrowed, not copied, so they should be literals or
// otherwise outlive the table. WriteLayout writes kind and name but not id. Ids are unique within
// one layout only: 667 stands in both the guild info and the new play match table.
struct sControl {
    const char* kind;
    const char* name;
    SI16 id;
};

// The file path, the name of the dialog's entry in that file, and the controls in the order they
// are written, which also sets their place from top to bottom.
struct sLayout {
    const char* file;
    const char* entry;
    std::vector<sControl> controls;
};

// Writes the dialog's line and then one line for each control. Controls are 18 high and start at y
// 20 in steps of 20, so they never overlap; the third one sits at y 60. Six controls end at 138,
// well inside the 400 high dialog.
inline void WriteLayout(const sLayout& layout) {
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,400,400,,400,400,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const sControl& c : layout.controls) {
        // Made a std::string so that the comparisons below look at the characters; two char
        // pointers would compare by address.
        const std::string kind = c.kind;
        // The closing fields depend on the kind. List boxes, edit boxes and combo boxes have their
        // own, and any other kind, such as a button or static text, gets the single comma.
        std::string tail = ",";
        if (kind == "listbox") tail = "1,1,16,1,";
        else if (kind == "editbox") tail = ",0,0,";
        else if (kind == "combobox") tail = "60,";
        text += kind + ">" + kind + "," + c.name + ",10," + std::to_string(y) + ",160,18,,160,18,0,1,0,0,,0,0," + tail + "\n";
        y += 20;
    }
    testsupport::WriteGameFile(layout.file, text);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its combo box is written at y 20 with the tail "60,", its list box at y 40 and its
// button at y 60.
inline const sLayout& GuildInfoLayout() {
    static const sLayout l{"NInterface/Data/NGuildInfo/DLG_NGuildInfo.ddf",
                           "dialog_GuildInfo",
                           {{"combobox", "combobox_VillageName", 665},
                            {"listbox", "listbox_NONAME1", 666},
                            {"button", "button_NONAME1", 667}}};
    return l;
}

inline const sLayout& GuildMemberLayout() {
    static const sLayout l{"NInterface/Data/NGuildInfo/DLG_NGuildMember.ddf",
                           "dialog_guildmember",
                           {{"statictext", "statictext_guildname", 681},
                            {"listbox", "listbox_memberlist", 682},
                            {"button", "button_guildinfo", 683},
                            {"button", "button_whisper", 684},
                            {"button", "button_warp", 685},
                            {"button", "button_Velmo", 686}}};
    return l;
}

// The smallest table, and the only one with an edit box, so it alone uses that kind's tail.
inline const sLayout& GuildSendMsgLayout() {
    static const sLayout l{"NInterface/Data/NGuildInfo/DLG_NGuildSendMsg.ddf",
                           "dialog_guildsendmsg",
                           {{"editbox", "editbox_msg", 689}, {"button", "button_send", 690}}};
    return l;
}

inline const sLayout& PlayMatchLayout() {
    static const sLayout l{"NInterface/Data/NPlayMatchDlg/DLG_NPlayMatch.ddf",
                           "dialog_playmatch",
                           {{"statictext", "statictext_npcmenu1", 4055},
                            {"statictext", "statictext_npcmenu2", 4056},
                            {"button", "button_blackarmy_apply", 4057},
                            {"button", "button_blackarmy_mvp", 4058},
                            {"button", "button_dungeon", 4059},
                            {"button", "button_battle", 4060}}};
    return l;
}

// Has the same entry name and the same first four controls as PlayMatchLayout, but another path,
// so both files can exist side by side. Only the last two buttons differ.
inline const sLayout& PlayMatchNewLayout() {
    static const sLayout l{"NInterface/Data/NPlayMatchDlg/DLG_NPlayMatch_New.ddf",
                           "dialog_playmatch",
                           {{"statictext", "statictext_npcmenu1", 4055},
                            {"statictext", "statictext_npcmenu2", 4056},
                            {"button", "button_blackarmy_apply", 4057},
                            {"button", "button_blackarmy_mvp", 4058},
                            {"button", "button_HuntingMapInfo", 667},
                            {"button", "button_BattleGuildSet", 668}}};
    return l;
}

inline const sLayout& MVPLayout() {
    static const sLayout l{"NInterface/Data/NPlayMatchDlg/Dlg_NBlackArmy_MVP.ddf",
                           "dialog_blackarmy_mvp",
                           {{"combobox", "combobox_MAPNAME", 4061},
                            {"listbox", "listbox_NONAME1", 4062},
                            {"button", "button_close", 4063},
                            {"statictext", "statictext_mapname", 4064},
                            {"statictext", "statictext_warlose", 4065}}};
    return l;
}

// Holds two list boxes, told apart by name: the dungeon list at y 20 and the item list at y 120.
inline const sLayout& GuildDungeonLayout() {
    static const sLayout l{"NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeon.ddf",
                           "dialog_guilddungeon",
                           {{"listbox", "listbox_dungeonlist", 671},
                            {"button", "button_apply", 672},
                            {"statictext", "statictext_NONAME1", 673},
                            {"statictext", "statictext_itemimage", 674},
                            {"statictext", "statictext_itemname", 675},
                            {"listbox", "listbox_itemlist", 676}}};
    return l;
}

// Its button_apply repeats a name from the dungeon layout; that is no clash, since the two are in
// separate files.
inline const sLayout& GuildDungeonApplyLayout() {
    static const sLayout l{"NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeonApply.ddf",
                           "dialog_guilddungeonapply",
                           {{"combobox", "combobox_dungeon", 677},
                            {"listbox", "listbox_status", 678},
                            {"button", "button_apply", 679},
                            {"button", "button_help", 680}}};
    return l;
}

// The single writers are for a test that needs just one dialog's file; they write the same text as
// WriteAllLayouts does.
inline void WriteGuildInfoLayout() { WriteLayout(GuildInfoLayout()); }
inline void WriteGuildMemberLayout() { WriteLayout(GuildMemberLayout()); }
inline void WriteGuildSendMsgLayout() { WriteLayout(GuildSendMsgLayout()); }
inline void WritePlayMatchLayout() { WriteLayout(PlayMatchLayout()); }
inline void WritePlayMatchNewLayout() { WriteLayout(PlayMatchNewLayout()); }
inline void WriteMVPLayout() { WriteLayout(MVPLayout()); }
inline void WriteGuildDungeonLayout() { WriteLayout(GuildDungeonLayout()); }
inline void WriteGuildDungeonApplyLayout() { WriteLayout(GuildDungeonApplyLayout()); }

// A new layout has to be added to this list too, or fixtures that rely on the full set will not
// have its file. The pointers stay valid because the accessors return static tables.
inline void WriteAllLayouts() {
    for (const sLayout* l : {&GuildInfoLayout(), &GuildMemberLayout(), &GuildSendMsgLayout(), &PlayMatchLayout(),
                             &PlayMatchNewLayout(), &MVPLayout(), &GuildDungeonLayout(), &GuildDungeonApplyLayout()})
        WriteLayout(*l);
}

}  // namespace guildinfotest
