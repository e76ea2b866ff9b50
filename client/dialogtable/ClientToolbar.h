#pragma once
// The tool bar of the older tool-window interface: picture buttons with tooltips, 25 in the game
// client and 16 in the map editor. It has no window in this system and takes no room on the main
// window; its button table answers the tooltip texts and the info window beside it keeps its state.
#include "NLib/NDataTypes.h"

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

private:
    const sToolbarButton* m_pButtons = nullptr;
    SI32 m_siButtonCount = 0;
    bool m_bMapEditor = false;
};

// The two tables.
const sToolbarButton* GetToolbarButtons(bool mapEditor, SI32* count);
