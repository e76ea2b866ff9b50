#pragma once
// CNStrBaseDlg: the main window of every village structure (bank, markets, city hall, guild house
// ...). It owns the explain box, the structure NPC's portrait, the close and chief buttons, two rows
// of up to ten tab buttons (the user row and the chief row) and the tab pages behind them, and it is
// the window its structure manager talks to (the explain texts, the title). A structure main derives
// from it: its Create calls Create(index, manager, portrait), adds its tabs and selects the first.
// Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/systems/cltStrWindow.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
class CNStrTabDlg;
class cltStrManager;

class CNStrBaseDlg : public CDialogBase, public cltStrWindow {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_NStrBaseDlg.ddf";
    static constexpr const char* kDialogName = "dialog_strbase";
    static constexpr SI32 kTabs = 10;
    enum : SI16 {
        ID_EXPLAIN = 10001,
        ID_PORTRAIT = 10002,
        ID_CLOSE = 10003,
        ID_MINIMIZE = 10004,
        ID_UNMINIMIZE = 10005,
        ID_CHIEF = 10006,
        ID_USER_TAB = 11000,   // + n
        ID_CHIEF_TAB = 12000,  // + n
    };
    static constexpr SI32 kTabStartX = 5;
    static constexpr SI32 kPageAreaLeft = 7;
    static constexpr SI32 kPageAreaTop = 146;
    static constexpr SI32 kPageAreaBottom = 448;
    static constexpr SI32 kPortraitImage = 108;  // "GImg\VillageUnitNpc.spr"
    static constexpr SI32 kPortraitFrames = 6;

    struct sRect {
        SI32 left = 0;
        SI32 top = 0;
        SI32 right = 0;
        SI32 bottom = 0;
    };

    CNStrBaseDlg();
    // The timer off and the manager's link to the window cleared; the pages and controls go first.
    ~CNStrBaseDlg() override;

    using CDialogBase::Create;
    // Builds the window and attaches the manager. False when nothing more is to be added: the window
    // was open (it is queued for deletion: the same request closes it) or the layout is missing
    // (nothing is built and no manager is attached).
    bool Create(SI16 index, cltStrManager* manager, SI32 portraitFrame);
    // The geometry of the tab buttons added next; style 1 is one row of 24-pixel tabs at y 100, any
    // other style 16-pixel tabs at y (row + 5) * 16. Each call starts the row again at x 5.
    void SetTabStyle(SI32 style, SI32 row);
    // Tab n (0..9) of a row: its button (hidden until the row shows) and, when a page is given, the
    // page built from its layout. An occupied slot ignores the call (and frees the page given).
    void AddUserTab(SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout, const char* name);
    void AddChiefTab(SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout, const char* name);
    // Shows the user row with its first tab (n is not used).
    void SelectTab(SI32 n);
    // Page n of the shown row with its button marked; n is remembered whether or not it has a page.
    void ShowTab(SI32 n);
    // Shows the chief row (nonzero) or the user row at its tab 0.
    void SetTabRow(SI32 chief);
    // Tab button n (0..9) of the chief row (nonzero) or of the user row disabled.
    void DisableTab(SI32 n, SI32 chief);
    // Nothing to give back: a structure window is never minimised.
    void FreeMinimizeSlot(SI32 slot) { (void)slot; }

    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    // Every main puts its own default text into the explain box.
    virtual void ShowDefaultExplain() = 0;
    // The frame's events: the tab buttons of the shown row, close (and ESC) and the chief button. A
    // main that overrides it passes on what it does not take.
    virtual void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // cltStrWindow: the explain box's text (the manager's explain time stamped), the title, the
    // shown page's control text.
    void SetExplainText(const char* text) override;
    void SetTitle(const char* text) override;
    void RefreshTitle() override {}
    const char* GetPageControlText(SI32 control) override;

    cltStrManager* GetManager() const { return m_pclManager; }
    CEditBox* GetExplainBox() const { return m_pExplain.get(); }
    CButton* GetChiefButton() const { return m_pChief.get(); }
    CButton* GetTabButton(SI32 n, SI32 chief) const;
    CNStrTabDlg* GetPage(SI32 n, SI32 chief) const;
    // The page shown in the shown row, null when its tab has none.
    CNStrTabDlg* GetShownPage() const { return GetPage(m_siSelectedTab, m_siChiefRowShown); }
    const sRect& GetPageArea() const { return m_clPageArea; }
    SI32 GetChiefRowShown() const { return m_siChiefRowShown; }
    SI32 GetSelectedTab() const { return m_siSelectedTab; }
    SI32 GetActionCounter() const { return m_siActionCounter; }
    SI32 GetPortraitFrame() const { return m_siPortraitFrame; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void AddTab(SI32 chief, SI32 n, const char* title, SI32 width, CNStrTabDlg* page, const char* layout,
                const char* name);
    void ResetTabButtons();
    void ShowTabButtons(bool show);
    // The explain texts of the city hall's succession state on a row change.
    void ShowCityHallState(SI32 chief);

    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CImageStatic> m_pPortrait;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pChief;
    std::unique_ptr<CButton> m_pMinimize;
    std::unique_ptr<CButton> m_pUnminimize;
    // [0] the user row, [1] the chief row; the pages after the buttons, so they go first
    std::unique_ptr<CButton> m_pTabButtons[2][kTabs];
    std::unique_ptr<CNStrTabDlg> m_pPages[2][kTabs];
    sRect m_clPageArea;
    SI32 m_siTabStyle = 0;
    SI32 m_siTabRow = 0;
    SI32 m_siNextTabX = 0;
    SI32 m_siTabRowY = 0;
    SI32 m_siTabHeight = 0;
    SI32 m_siChiefRowShown = 0;
    SI32 m_siActionCounter = 0;
    SI32 m_siPortraitFrame = 0;
    SI32 m_siSelectedTab = 0;
    cltStrManager* m_pclManager = nullptr;
};
