#pragma once
// The buff icon panel (279): a row of icons at the top right, one for each buff or lasting effect on
// the player's character, growing to the left from the panel's origin; re-evaluated every three
// seconds.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/PanelFaces.h"
#include "interface/CDialogController.h"

class CImageStatic;

class CNBuffPanelDlg : public CDialogBase, public cltBuffPanelFace {
public:
    static constexpr SI16 kIndex = DLG_BUFFPANEL;
    static constexpr SI16 kIconId = 797;
    static constexpr SI32 kMaxIcons = 64;
    static constexpr SI32 kRowWidth = 340;  // pixels left of the origin a row may run

    CNBuffPanelDlg();
    ~CNBuffPanelDlg() override;

    void Create() override;
    void Action() override;
    // all it draws is its controls'
    bool AppendDrawKey(std::vector<UI8>&) const override { return true; }

    // Null for an icon the sprite does not have.
    CImageStatic* GetIcon(SI32 i) const;
    SI32 GetIconCount() const { return m_siIconCount; }
    SI16 GetIconWidth() const { return m_siIconWidth; }
    SI16 GetIconHeight() const { return m_siIconHeight; }
    // The bonus lines of the two worn sets into a 512-byte text: each value above 0 in either set, in
    // field order, its text with "#N#" the sum of both; false when either set has no record.
    static bool MakeSetBonusText(const SI16 (&sets)[4], char* text, size_t size);
    // The tooltip the panel last gave the icon; empty when none.
    const char* GetToolTip(SI32 i) const override;

private:
    // Shows and places the icon, or hides it.
    void Place(SI32 i, bool show);
    void ToolTip(SI32 i, SI32 text, SI32 power);

    CSprFile m_clSpr;
    SI16 m_siIconWidth = 0;
    SI16 m_siIconHeight = 0;
    SI32 m_siIconCount = 0;
    SI32 m_siPlaced = 0;
    bool m_bLayoutDone = false;
    void SetTip(SI32 i, const char* text);

    std::vector<std::unique_ptr<CImageStatic>> m_clIcons;
    std::vector<std::string> m_clTips;
};
