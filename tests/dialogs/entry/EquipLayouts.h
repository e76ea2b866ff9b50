/*
 * Describes the page once as an sLayoutSpec and writes the layout text from it, so names, ids and
 * file come from one list.
 */
#pragma once
// The equipment page's small layout: seven buttons and fourteen one-cell slot views, written into
// the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace entrytest {

// The seven buttons get ids 44 to 50 and the fourteen list views 29 to 42; 43 belongs to neither,
// which a drop test uses.
inline const sLayoutSpec& EquipLayout() {
    static const sLayoutSpec spec = [] {
        sLayoutSpec s{"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NEquip.ddf", "dialog_Equip", {}};
        for (int i = 1; i <= 7; ++i)
            s.controls.push_back({"button", "button_NONAME" + std::to_string(i), static_cast<SI16>(43 + i)});
        for (int i = 1; i <= 14; ++i)
            s.controls.push_back({"listview", "listview_NONAME" + std::to_string(i), static_cast<SI16>(28 + i)});
        return s;
    }();
    return spec;
}

inline void WriteEquipLayout() {
    const sLayoutSpec& spec = EquipLayout();
    std::string text = std::string("dialog>dialog,") + spec.dialog + ",100,100,310,330,,310,330,0,1,0,0,,0,Title,0,1,1,\n";
    int n = 0;
    for (const sControlName& c : spec.controls) {
        // Seven to a row: the buttons fill the first, and the list views start at 10,64 and end at
        // 262,108.
        const int x = 10 + (n % 7) * 42, y = 20 + (n / 7) * 44;
        text += ControlLine(c.kind, c.name, x, y, 40, 40, c.kind == "button" ? "B," : "1,1,1,0,0,0,0,0,0,40,40,");
        ++n;
    }
    testsupport::WriteGameFile(spec.file, text);
}

}  // namespace entrytest
