/*
 * Describes four dialogs as constant layouts and passes them to WriteLayout. Every getter builds
 * its layout once, on first use, and returns that same object from then on; the write functions
 * only fetch and pass it on. The test fixtures call them in SetUp, after the base fixture has set
 * itself up and before a dialog is opened, and a layout written later would come too late for a
 * dialog already created. Apart from the getters' statics no state is kept.
 */
#pragma once
// Small layouts of the big item box, the bonus item result, the item bonus change and the buff
// roulette, written into the current game folder.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

inline const sLayout& BigItemBoxLayout() {
    // The numbers skip 352 and 355, so a new control cannot simply take its place in the row as
    // its number.
    static const sLayout layout{"NInterface/Data/NOpenBigItemBox/DLG_NOpenBigItemBox.ddf",
                                "dialog_openbigitembox",
                                {{"editbox", "editbox_greeting", 347},
                                 {"listview", "listview_bigitembox", 348},
                                 {"listview", "listview_keyitem", 349},
                                 {"statictext", "statictext_bigitemboxcount", 350},
                                 {"statictext", "statictext_keyitemcount", 351},
                                 {"button", "button_openbigitem", 353},
                                 {"imagestatic", "imagestatic_ResultItem", 354},
                                 {"statictext", "statictext_resultdisplay", 356}}};
    return layout;
}
inline void WriteBigItemBoxLayout() { WriteLayout(BigItemBoxLayout()); }

inline const sLayout& TreasureBox2Layout() {
    // The status control is named static_status although its class is statictext. Names are
    // therefore given in full and cannot be put together from the class.
    static const sLayout layout{"NInterface/Data/NTreasureBox/DLG_NTreasureBox.ddf",
                                "dialog_treasurebox",
                                {{"imagestatic", "imagestatic_box", 425}, {"statictext", "static_status", 426}}};
    return layout;
}
inline void WriteTreasureBox2Layout() { WriteLayout(TreasureBox2Layout()); }

inline const sLayout& ChangeLayout() {
    // The numbers run from 364 to 380 without a gap. All six stat buttons are listed, 371 to 376,
    // because the dialog builds them even where it leaves one disabled, as it does with the one
    // for strength. A control missing here could not be looked up by the tests. The spelling of
    // each name is part of the data, so a tidied name would be a different name.
    static const sLayout layout{"NInterface/Data/NChange/DLG_NChange.ddf",
                                "dialog_Change",
                                {{"statictext", "statictext_expalain_back", 364},
                                 {"statictext", "statictext_explain_front", 365},
                                 {"statictext", "statictext_item", 366},
                                 {"statictext", "statictext_statusnow", 367},
                                 {"listview", "listview_itemslot", 368},
                                 {"statictext", "statictext_statusexplain", 369},
                                 {"statictext", "statictext_NONAME1", 370},
                                 {"button", "button_str", 371},
                                 {"button", "button_dex", 372},
                                 {"button", "button_agi", 373},
                                 {"button", "button_int", 374},
                                 {"button", "button_vit", 375},
                                 {"button", "button_luck", 376},
                                 {"button", "button_close", 377},
                                 {"outline", "outline_NONAME1", 378},
                                 {"outline", "outline_NONAME2", 379},
                                 {"outline", "outline_NONAME3", 380}}};
    return layout;
}
inline void WriteChangeLayout() { WriteLayout(ChangeLayout()); }

inline const sLayout& BuffRouletteLayout() {
    // The tests reach two of these controls through events, the close and the start button, and
    // read the roulette's state from the second edit box. The three pictures complete the row of
    // numbers from 393 to 399.
    static const sLayout layout{"NInterface/Data/NBuffRoulette/NBuffRoulette.ddf",
                                "dialog_buff_roulette",
                                {{"editbox", "editbox_explain", 393},
                                 {"editbox", "editbox_information", 394},
                                 {"button", "button_close", 395},
                                 {"button", "button_roulette_start", 396},
                                 {"imagestatic", "imagestatic_NONAME1", 397},
                                 {"imagestatic", "imagestatic_NONAME2", 398},
                                 {"imagestatic", "imagestatic_NONAME3", 399}}};
    return layout;
}
inline void WriteBuffRouletteLayout() { WriteLayout(BuffRouletteLayout()); }

}  // namespace questtest
