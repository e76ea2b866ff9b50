/*
 * Builds one text per dialog, a dialog line with place, size and title followed by one ControlLine
 * per control, and hands it to testsupport::WriteGameFile under that dialog's path constant.
 * Beside the writers stand the control names and the ids expected for them. For the select,
 * delete, make and option dialogs a single list feeds both the writer and those expectations; the
 * login and world list writers spell out their controls, so their name and id lists have to be
 * kept in step by hand. Ids are never written into a layout. The lists are function-local statics,
 * built at the first call and alive until the program ends.
 */
#pragma once
// Small layouts of the entry family's dialogs, written into the current game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/FixtureWriter.h"

namespace entrytest {

// Paths are relative to the game folder. The writers here and the rows in EntryTable.cpp use the
// same constants, so a row names exactly the file its writer made.
inline constexpr const char* kWorldListLayout = "NInterface/Data/DLG_NSelectWorldList.ddf";
inline constexpr const char* kSoundOnOffLayout = "NInterface/Data/DLG_NSoundOnOff.ddf";
inline constexpr const char* kLoginLayout = "NInterface/Data/DLG_NLogin.ddf";
inline constexpr const char* kSelectCharLayout = "NInterface/Data/DLG_NSelectChar.ddf";
inline constexpr const char* kMakeCharLayout = "NInterface/Data/DLG_NMakeChar.ddf";
inline constexpr const char* kDeleteCharLayout = "NInterface/Data/NDeleteCharDlg/DLG_NDeleteChar.ddf";

// Joins the fields that all control kinds share and puts the kind's own fields last. The tail must
// bring its own trailing comma, since nothing is added after it but the line end. With button,
// button_enter, 20, 500, 80, 24 and "Enter," the line is
// "button>button,button_enter,20,500,80,24,,80,24,0,1,0,0,,0,0,Enter,".
inline std::string ControlLine(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                               const std::string& tail) {
    // The size goes in twice, with an empty field between the two, just as the dialog lines below
    // repeat theirs.
    const std::string size = std::to_string(w) + "," + std::to_string(h);
    return kind + ">" + kind + "," + name + "," + std::to_string(x) + "," + std::to_string(y) + "," + size + ",," +
           size + ",0,1,0,0,,0,0," + tail + "\n";
}

// One control for the lists that both write a layout and state what is expected. The writer reads
// kind and name; the id is for the table's comparison, so a wrong id here leaves the written file
// unchanged.
struct sControlName {
    std::string kind;
    std::string name;
    SI16 id;
};

// The four controls are written in the order WorldListControls names them. A control added here
// needs an entry at the same place in that list and in WorldListControlIds.
inline void WriteWorldListLayout() {
    std::string text =
        "dialog>dialog,dialog_SELECTWORLDLIST,98,10,780,560,,780,560,0,1,0,0,,0,Worlds,0,1,1,\n";
    text += ControlLine("statictext", "statictext_SEVERIMAGE", 20, 40, 82, 60, ",");
    text += ControlLine("editbox", "editbox_WORLD_EXPLAIN", 20, 110, 90, 200, ",1,1,");
    text += ControlLine("editbox", "editbox_SEVERINFO", 20, 320, 90, 60, ",1,1,");
    text += ControlLine("button", "button_enter", 20, 500, 80, 24, "Enter,");
    testsupport::WriteGameFile(kWorldListLayout, text);
}

// The login dialog: two single-line editable boxes, three buttons, three texts and the check box.
inline void WriteLoginLayout() {
    std::string text = "dialog>dialog,dialog_Login,360,300,300,200,,300,200,0,1,0,0,,0,Login,0,1,1,\n";
    text += ControlLine("editbox", "editbox_NONAME1", 100, 40, 150, 20, ",0,0,");
    text += ControlLine("editbox", "editbox_NONAME2", 100, 70, 150, 20, ",0,0,");
    text += ControlLine("button", "button_NONAME1", 20, 150, 72, 24, "Login,");
    text += ControlLine("button", "button_NONAME2", 110, 150, 72, 24, "Exit,");
    text += ControlLine("button", "button_NONAME3", 200, 150, 72, 24, "Join,");
    text += ControlLine("statictext", "statictext_NONAME1", 20, 100, 260, 20, ",");
    text += ControlLine("statictext", "statictext_ID", 20, 40, 70, 20, ",");
    text += ControlLine("statictext", "statictext_PW", 20, 70, 70, 20, ",");
    text += ControlLine("checkbox", "checkbox_NONAME1", 20, 125, 120, 16, "Remember,");
    testsupport::WriteGameFile(kLoginLayout, text);
}

// Names in the order WriteLoginLayout writes them. LoginControlIds is matched to this list by
// position, so entries must be added, removed or moved in both.
inline const std::vector<std::string>& LoginControls() {
    static const std::vector<std::string> names = {
        "editbox_NONAME1", "editbox_NONAME2", "button_NONAME1",     "button_NONAME2",  "button_NONAME3",
        "statictext_NONAME1", "statictext_ID", "statictext_PW", "checkbox_NONAME1"};
    return names;
}

// Nine ids for the nine names of LoginControls. The three texts, at positions 5 to 7 counted from
// 0, share id 1116, so an id alone does not tell them apart.
inline const std::vector<SI16>& LoginControlIds() {
    static const std::vector<SI16> ids = {1122, 1123, 1124, 1125, 1126, 1116, 1116, 1116, 1128};
    return ids;
}

// The character select: per slot its button, pending-deletion picture, caption, cancel button, date
// background and date; then the five buttons.
inline const std::vector<sControlName>& SelectCharControls() {
    // Built once by the lambda: six controls for each of three slots and five buttons make 23
    // entries. Names count slots from 1 and ids from 0, so the second slot (i = 1) has
    // button_CharSlot2 with 1153 and imagestatic_Char2 with 1138.
    static const std::vector<sControlName> controls = [] {
        std::vector<sControlName> c;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            const SI16 k = static_cast<SI16>(i);
            // Each kind of control has its own run of three ids, one per slot, so the ids do not
            // rise in the order of the list. The casts are needed because the sum is an int and
            // braces refuse to narrow it to SI16.
            c.push_back({"button", "button_CharSlot" + n, static_cast<SI16>(1152 + k)});
            c.push_back({"imagestatic", "imagestatic_Char" + n, static_cast<SI16>(1137 + k)});
            c.push_back({"editbox", "editbox_waitdel" + n, static_cast<SI16>(1140 + k)});
            c.push_back({"button", "button_CancelDel" + n, static_cast<SI16>(1143 + k)});
            c.push_back({"imagestatic", "imagestatic_deldateBack" + n, static_cast<SI16>(1146 + k)});
            c.push_back({"editbox", "editbox_Deldate" + n, static_cast<SI16>(1149 + k)});
        }
        c.push_back({"button", "button_Select", 1156});
        c.push_back({"button", "button_Make", 1157});
        c.push_back({"button", "button_Delete", 1158});
        c.push_back({"button", "button_CancelDelete", 1159});
        c.push_back({"button", "button_Return", 1160});
        return c;
    }();
    return controls;
}

// Lays the controls out in the order of SelectCharControls, so list and file cannot drift apart.
inline void WriteSelectCharLayout() {
    std::string text =
        "dialog>dialog,dialog_NSelectChar,98,-8,800,600,,800,600,0,1,0,0,,0,Select,0,1,0,\n";
    int n = 0;
    for (const sControlName& c : SelectCharControls()) {
        // Six to a row gives each character slot a row of its own, and the five buttons fall into
        // the fourth. Entry 7, imagestatic_Char2, lands at 130,80. The step of 110 leaves a gap of
        // 10 between controls 100 wide.
        const int x = 20 + (n % 6) * 110, y = 40 + (n / 6) * 40;
        // The extra fields depend on the kind: edit boxes take two flags, buttons a caption and
        // pictures an empty field. A kind added to the list falls into the last case unless it
        // gets its own.
        const std::string tail = c.kind == "editbox" ? ",0,1," : c.kind == "button" ? "B," : ",";
        text += ControlLine(c.kind, c.name, x, y, 100, 30, tail);
        ++n;
    }
    testsupport::WriteGameFile(kSelectCharLayout, text);
}

// The delete dialog: five texts, the masked box and the two buttons.
inline const std::vector<sControlName>& DeleteCharControls() {
    // The ids run on from 1203 to 1210 in list order, and the list order is also the order from
    // top to bottom in the layout.
    static const std::vector<sControlName> controls = {
        {"statictext", "statictext_NONAME1", 1203}, {"statictext", "statictext_NONAME2", 1204},
        {"statictext", "statictext_NONAME3", 1205}, {"statictext", "statictext_NONAME4", 1206},
        {"statictext", "statictext_NONAME5", 1207}, {"editbox", "editbox_NONAME1", 1208},
        {"button", "button_NONAME1", 1209},         {"button", "button_NONAME2", 1210}};
    return controls;
}

inline void WriteDeleteCharLayout() {
    std::string text = "dialog>dialog,dialog_NDeleteChar,300,200,300,220,,300,220,0,1,0,0,,0,Delete,0,1,1,\n";
    int n = 0;
    for (const sControlName& c : DeleteCharControls()) {
        const std::string tail = c.kind == "editbox" ? ",0,0," : c.kind == "button" ? "B," : "Text,";
        // One column with 22 between rows: the eighth control starts at 184 and ends at 204,
        // inside the dialog's height of 220. A ninth would end at 226 and stick out.
        text += ControlLine(c.kind, c.name, 20, 30 + n * 22, 200, 20, tail);
        ++n;
    }
    testsupport::WriteGameFile(kDeleteCharLayout, text);
}

// The make dialog: the name box, make and back, the four kind buttons and the label.
inline const std::vector<sControlName>& MakeCharControls() {
    // Id 1169 stands on both button_Back and statictext_Charname, so look entries up by name or
    // position and not by id.
    static const std::vector<sControlName> controls = {
        {"editbox", "editbox_Name", 1166},         {"button", "button_Make", 1167},
        {"button", "button_Back", 1169},           {"button", "button_easthero", 1177},
        {"button", "button_eastheroine", 1178},    {"button", "button_westhero", 1179},
        {"button", "button_westheroine", 1180},    {"statictext", "statictext_Charname", 1169}};
    return controls;
}

inline void WriteMakeCharLayout() {
    std::string text = "dialog>dialog,dialog_MakeNewChar,98,-8,800,600,,800,600,0,1,0,0,,0,Make,0,1,0,\n";
    int n = 0;
    for (const sControlName& c : MakeCharControls()) {
        const std::string tail = c.kind == "editbox" ? ",0,0," : c.kind == "button" ? "B," : "Text,";
        // Four to a row: entry 5, button_westhero, lands at 170,70. Two rows hold the eight
        // controls of the list.
        text += ControlLine(c.kind, c.name, 20 + (n % 4) * 150, 30 + (n / 4) * 40, 140, 30, tail);
        ++n;
    }
    testsupport::WriteGameFile(kMakeCharLayout, text);
}

// Matched by position to WorldListControls: 1064 belongs to the picture text and 1070 to the enter
// button.
inline const std::vector<SI16>& WorldListControlIds() {
    static const std::vector<SI16> ids = {1064, 1068, 1069, 1070};
    return ids;
}

inline const std::vector<std::string>& WorldListControls() {
    static const std::vector<std::string> names = {"statictext_SEVERIMAGE", "editbox_WORLD_EXPLAIN",
                                                   "editbox_SEVERINFO", "button_enter"};
    return names;
}

// Has the same fields as sControlName but is a separate type, so NamesOf and IdsOf in
// EntryTable.cpp do not accept a list of it; EntryRows splits this list with its own loop.
struct sControl {
    std::string kind;
    std::string name;
    SI16 id;
};

// Every control of the option dialog's layout, with the id the dialog gives it.
inline const std::vector<sControl>& SoundOnOffControls() {
    // 44 entries are spelled out and the loop adds ten, 54 in all. The id runs have gaps, for
    // example at 233, 250 and 256, so an id cannot be worked out from the position in the list.
    static const std::vector<sControl> controls = [] {
        std::vector<sControl> c = {
            {"checkbox", "checkbox_background", 231},        {"checkbox", "checkbox_effect", 232},
            {"checkbox", "checkbox_minimap_reject", 234},    {"checkbox", "checkbox_notify_friendadd", 235},
            {"checkbox", "checkbox_notify_headchat", 236},   {"checkbox", "checkbox_notify_jewelitem", 237},
            {"checkbox", "checkbox_notify_minigame", 238},   {"checkbox", "checkbox_notify_summonevolve", 239},
            {"checkbox", "checkbox_partyinvite_reject", 240}, {"checkbox", "checkbox_privatetrade_reject", 241},
            {"checkbox", "checkbox_right_mouse_menu_allow", 242}, {"checkbox", "checkbox_whisperchat_reject", 243},
            {"checkbox", "checkbox_chatfixed", 244},         {"checkbox", "checkbox_chattabfixed", 245},
            {"combobox", "combobox_selectcaptionkind", 246}, {"editbox", "editbox_total_spend_time", 247},
            {"statictext", "statictext_setting", 248},       {"statictext", "statictext_effect_background", 249},
            {"statictext", "statictext_gamesetting", 251},   {"statictext", "statictext_captioninfo", 252},
            {"statictext", "statictext_totalspendtime", 253}, {"outline", "outline_NONAME1", 254},
            {"outline", "outline_NONAME2", 255},             {"outline", "outline_NONAME4", 257},
            {"checkbox", "checkbox_maximization", 258},      {"checkbox", "checkbox_puchikomi", 259},
            {"checkbox", "checkbox_showcharname", 260},      {"checkbox", "checkbox_mykey", 261},
            {"checkbox", "checkbox_gametip", 262},           {"checkbox", "checkbox_helper", 263},
            {"checkbox", "checkbox_bPVPmode", 264},          {"button", "button_soundminus", 275},
            {"button", "button_soundplus", 276},             {"button", "button_bgmminus", 277},
            {"button", "button_bgmplus", 278},               {"statictext", "statictext_showcountry", 279},
            {"radiobutton", "radiobutton_showcountryon", 280}, {"radiobutton", "radiobutton_showcounrtyoff", 281},
            {"statictext", "statictext_language", 282},      {"combobox", "combobox_language", 283},
            {"statictext", "statictext_fps", 284},           {"combobox", "combobox_fps", 285},
            {"checkbox", "checkbox_alonedraw", 286},         {"checkbox", "checkbox_organshow", 287},
        };
        // The two rows of level pictures are added in turn, giving ids 265, 270, 266, 271 and so
        // on. Their kind is imagestatic although the names begin with button_; the kind decides
        // which tail they get.
        for (int i = 0; i < 5; ++i) {
            c.push_back({"imagestatic", "button_eff" + std::to_string(i + 1), static_cast<SI16>(265 + i)});
            c.push_back({"imagestatic", "button_bgm" + std::to_string(i + 1), static_cast<SI16>(270 + i)});
        }
        return c;
    }();
    return controls;
}

inline void WriteSoundOnOffLayout() {
    std::string text = "dialog>dialog,dialog_soundonoff,100,60,420,560,,420,560,0,1,0,0,,0,Options,0,1,1,\n";
    int i = 0;
    // The id is unpacked with the rest but not written. Name and kind alone reach the file.
    for (const auto& [kind, name, id] : SoundOnOffControls()) {
        // Three columns, filled row by row: 54 controls make 18 rows, the last at y 438, which
        // still fits the height of 560. The first picture of the loop, at position 44, lands at
        // 280,366.
        const int x = 10 + (i % 3) * 135, y = 30 + (i / 3) * 24;
        // Check boxes, buttons and texts keep this default and carry their own name as caption.
        // The chain below replaces it for kinds whose extra fields have another form, so a new
        // kind with other fields needs a branch there.
        std::string tail = name + ",";
        if (kind == "combobox") tail = "60,";
        else if (kind == "radiobutton") tail = name + ",1,";
        else if (kind == "editbox") tail = ",1,1,";
        else if (kind == "imagestatic" || kind == "outline") tail = ",";
        text += ControlLine(kind, name, x, y, 125, 20, tail);
        ++i;
    }
    testsupport::WriteGameFile(kSoundOnOffLayout, text);
}

}  // namespace entrytest
