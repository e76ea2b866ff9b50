/*
 * Holds the control lists of several dialogs as data and turns them into layout files that the
 * dialogs can load. A layout function returns a fixed list, WriteLayout writes it as text under
 * the file name it carries, and WriteBannerTable adds the data table that the opening banner
 * needs. The files go into the current game folder, so a test must have its folder set up first
 * and must write them before it creates the dialog.
 */
#pragma once
// Small layouts of the GM command dialog, the hint browser, the present windows, the opening banner,
// the treasure box and the add-on window, written into the current game folder: each control of the
// list on its own row.
#include <string>
#include <vector>

#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/FixtureWriter.h"

namespace gmhinttest {

// The two pointers are not owned and must outlive the layout; the ones here are string literals.
// The order of the controls decides their rows in the window, not their ids.
struct sLayout {
    const char* file;
    const char* entry;
    std::vector<entrytest::sControlName> controls;
};

// Width and height go into the header row only; the controls keep their fixed place and size
// whatever the window measures.
inline void WriteLayout(const sLayout& layout, int width = 560, int height = 420) {
    const std::string size = std::to_string(width) + "," + std::to_string(height);
    std::string text =
        std::string("dialog>dialog,") + layout.entry + ",100,100," + size + ",," + size + ",0,1,0,0,,0,Title,0,1,1,\n";
    // Control k stands at y = 20 + 18 * k. The longest list here, the GM dialog with 22 controls,
    // has its last one at 398 and ends at 416, just inside the default height of 420. A longer
    // list needs a larger height.
    int y = 20;
    for (const auto& c : layout.controls) {
        // The last columns of a row differ by control kind; a kind not named below gets the short
        // tail.
        std::string tail = ",";
        if (c.kind == "listbox") tail = "1,1,16,1,";
        else if (c.kind == "editbox") tail = ",1,0,";
        else if (c.kind == "combobox") tail = ",0,0,";
        text += entrytest::ControlLine(c.kind, c.name, 10, y, 160, 18, tail);
        y += 18;
    }
    testsupport::WriteGameFile(layout.file, text);
}

// The list is built once, on the first call, and lives until the program ends, so a caller may
// keep the reference and pointers into it. The other layout functions work the same way.
inline const sLayout& GameMasterLayout() {
    static const sLayout layout = [] {
        sLayout l{"NInterface/Data/DLG_NGameMasterOrder.ddf", "dialog_NGameMaster",
                  {{"listbox", "listbox_GM_order", 320},
                   {"editbox", "editbox_GM_info", 321},
                   {"editbox", "editbox_GM_txt", 322},
                   {"button", "button_ok", 323},
                   {"button", "button_cancel", 324}}};
        // The ids continue without a gap: static texts take 325 to 333, combo boxes 334 to 339,
        // and the last two edit boxes 340 and 341. The cast is needed because an int computed at
        // run time may not narrow to SI16 inside braces.
        for (int i = 0; i < 9; ++i)
            l.controls.push_back({"statictext", "statictext_NONAME" + std::to_string(i), static_cast<SI16>(325 + i)});
        for (int i = 0; i < 6; ++i)
            l.controls.push_back({"combobox", "combobox_NONAME" + std::to_string(i), static_cast<SI16>(334 + i)});
        l.controls.push_back({"editbox", "editbox_NONAME0", 340});
        l.controls.push_back({"editbox", "editbox_NONAME1", 341});
        return l;
    }();
    return layout;
}

inline const sLayout& HintLayout() {
    static const sLayout layout{"NInterface/Data/NHint/DLG_NHint.ddf",
                                "dialog_NHint",
                                {{"statictext", "statictext_NHint2", 3040},
                                 {"statictext", "statictext_NHint3", 3041},
                                 {"combobox", "combobox_NHint", 3042},
                                 {"listbox", "listbox_NHint", 3043},
                                 {"editbox", "editbox_NHint", 3044},
                                 {"button", "button_NHint", 3045}}};
    return layout;
}

// The texts with the higher ids come first, so the rows do not follow the id order.
inline const sLayout& GetPresentLayout() {
    static const sLayout layout{"NInterface/Data/NGetPresentDlg/DLG_NGetPresent.ddf",
                                "dialog_NGetPresent",
                                {{"statictext", "statictext_NONAME1", 325},
                                 {"statictext", "statictext_NONAME2", 326},
                                 {"statictext", "statictext_Page", 327},
                                 {"imagestatic", "imagestatic_NONAME1", 328},
                                 {"button", "button_NONAME1", 320},
                                 {"button", "button_NONAME2", 321},
                                 {"button", "button_NONAME3", 322},
                                 {"button", "button_Pre", 323},
                                 {"button", "button_Next", 324}}};
    return layout;
}

// Two windows of the every-dialog table, 221 and 224, share this one layout.
inline const sLayout& ThanksPresentLayout() {
    static const sLayout layout{"NInterface/Data/NGetPresentDlg/DLG_NThanksPresent.ddf",
                                "dialog_NThanksPresent",
                                {{"editbox", "editbox_NONAME1", 335},
                                 {"button", "button_Send", 336},
                                 {"imagestatic", "imagestatic_NONAME1", 334},
                                 {"statictext", "statictext_page", 337},
                                 {"statictext", "statictext_byte", 338},
                                 {"button", "button_pre", 339},
                                 {"button", "button_next", 340}}};
    return layout;
}

// The numbered banner buttons are missing from the list because the dialog makes them itself, one
// for each loaded banner.
inline const sLayout& OpeningBannerLayout() {
    static const sLayout layout{"NInterface/Data/NOpeningBannerDlg/DLG_NOpeningBanner.ddf",
                                "dialog_openingbanner",
                                {{"imagestatic", "imagestatic_banner", 521}, {"button", "button_exit", 527}}};
    return layout;
}

// The kind is given by the first field, so static_status is a static text in spite of its
// different prefix.
inline const sLayout& TreasureBoxLayout() {
    static const sLayout layout{"NInterface/Data/NTreasureBox/DLG_NTreasureBox.ddf",
                                "dialog_treasurebox",
                                {{"imagestatic", "imagestatic_box", 668}, {"statictext", "static_status", 669}}};
    return layout;
}

inline const sLayout& DownloadAddonLayout() {
    static const sLayout layout{"NInterface/Data/NDownloadAddonDlg/DLG_DownloadAddon.ddf",
                                "dialog_downloadaddon",
                                {{"editbox", "editbox_explain", 498}, {"button", "button_download", 499}}};
    return layout;
}

// Data/OpeningBanner.txt with the rows given as "picture\taddress\tselector".
inline void WriteBannerTable(const std::vector<std::string>& rows,
                             testsupport::FileForm form = testsupport::FileForm::Plain) {
    // The rows stand between a heading line and the end mark. An empty list still gives a
    // well-formed table without banners, which is not the same as having no file.
    std::string text = "<data>\nPicture\tAddress\tSelector\n";
    for (const std::string& row : rows) text += row + "\n";
    text += "<end>\n";
    // The form decides whether the table is written as a plain file or into the container; the
    // caller has to choose the one its client reads.
    testsupport::WriteTable("Data/OpeningBanner.txt", text, form);
}

}  // namespace gmhinttest
