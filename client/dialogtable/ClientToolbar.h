#pragma once
// The tool bar of the older tool-window interface: picture buttons with tooltips, 25 in the game
// client and 16 in the map editor. It has no window in this system and takes no room on the main
// window; its button table answers the tooltip texts and the info window beside it keeps its state.
#include "NLib/NDataTypes.h"

class CSurface16;

struct sToolbarButton {
    SI32 siPicture;
    SI32 siCommand;
    SI32 siStyle;  // 0 a button, 1 a separator, 2 a check button, 8 a drop-down button
    const char* pszTooltip;  // "\r\n" before the shortcut line; null for a separator
};

class CClientToolbar {
public:
    static constexpr SI32 kMaxButtons = 40;

    // The table of the program (the map editor's or the client's), then the info window beside the
    // buttons. False, after the report "fd9ndf"/"vcvd111", for a table of 40 buttons or more.
    bool Create(void* parent, void* instance, bool mapEditor);
    // The button of a command id; null when none has it.
    const sToolbarButton* GetButtonInfo(SI32 commandId) const;
    SI32 GetButtonCount() const { return m_siButtonCount; }
    const sToolbarButton* GetButtons() const { return m_pButtons; }
    bool IsMapEditor() const { return m_bMapEditor; }

    // The bar across the top of the view: 20 by 20 buttons with 16 by 16 pictures drawn by the
    // program, separators 8 pixels wide, on a bar kBarHeight high.
    static constexpr SI32 kBarHeight = 28;
    static constexpr SI32 kButtonSize = 20;
    static constexpr SI32 kSeparatorWidth = 8;
    static constexpr SI32 kPictureCount = 13;
    // The command of the button under (x, y) of the bar; 0 over a separator or outside.
    SI32 HitTest(SI32 x, SI32 y) const;
    // The bar with its top left corner at (left, top) of the surface; the button of the command
    // `pressed` drawn down (0 for none), a check button's `checked` state too.
    void Draw(CSurface16& surface, SI32 left, SI32 top, SI32 pressed, bool checked) const;
    // A drop-down button's popup menu: 510 for button 26, 508 for button 107, 0 for any other; the
    // items that carry the editor's pictures through `items` (count into `count`).
    static SI32 GetDropDownMenu(SI32 command, const SI32** items, SI32* count);

private:
    SI32 ButtonLeft(SI32 i) const;
    const sToolbarButton* m_pButtons = nullptr;
    SI32 m_siButtonCount = 0;
    bool m_bMapEditor = false;
};

// The two tables.
const sToolbarButton* GetToolbarButtons(bool mapEditor, SI32* count);
