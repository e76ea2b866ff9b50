#pragma once
// CNStatusBarDlg (13): the strip along the bottom of the game screen. Its menu button opens the status
// menu, its text names the world and the version, and an invisible button over the rest of the strip
// opens the page linked to the scrolling prompt drawn there. Built in code, once, kept for the run.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "client/dialogtable/NoticeFaces.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

class CNStatusBarDlg : public CDialogBase, public cltStatusBarFace {
public:
    static constexpr SI16 kIndex = DLG_STATUSBAR;
    static constexpr SI16 kHeight = 25;
    static constexpr SI16 kFullWidth = 1024;
    static constexpr SI16 kWindowedWidth = 960;
    static constexpr UI32 kClickGap = 1000;  // ms between two handled clicks
    static constexpr SI32 kPageWidth = 692;
    static constexpr SI32 kPageHeight = 390;
    enum : SI16 {
        ID_MENU = 286,
        ID_TEXT = 287,
        ID_PROMPT = 64,
    };

    CNStatusBarDlg();
    ~CNStatusBarDlg() override;

    void Create() override;
    void DrawBack(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // A copy of at most 255 characters shown in the text; null changes nothing.
    void SetText(const char* text);
    void SetVersionText(const char* text) override { SetText(text); }
    // The mouse is over the prompt button and the prompt links a page.
    bool IsLinkSet() const override;

    const char* GetStatusText() const { return m_szText; }
    CButton* GetMenuButton() const { return m_pMenu.get(); }
    CStaticText* GetTextBox() const { return m_pText.get(); }
    CButton* GetPromptButton() const { return m_pPrompt.get(); }
    // The time of the last handled click; it lasts for the whole run.
    static UI32& LastClick();
    static bool& HasClicked();

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    char m_szText[256] = {};
    std::unique_ptr<CButton> m_pMenu;
    std::unique_ptr<CStaticText> m_pText;
    std::unique_ptr<CButton> m_pPrompt;
};
