#pragma once
// CNInfoDlg (331): the GM information window the panel manager builds for a GM of grade 100 or more:
// a translucent text box with the server's clock and three of its mode switches, five times a
// second. Only the text box is drawn.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CEditBox;

class CNInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_INFO;
    enum : SI16 { ID_TEXT = 360 };
    static constexpr UI32 kActionMs = 200;
    static constexpr SI16 kGMGrade = 100;
    static constexpr SI16 kAlphaLevel = 6;

    CNInfoDlg();
    ~CNInfoDlg() override;

    // Once.
    void Create() override;
    // Update.
    void Action() override;
    // The text for a GM of grade 100 or more; nothing without the player or below the grade.
    void Update();
    // The window's text from the client's server time and mode flags (at most 511 bytes).
    static std::string ComposeText();

    CEditBox* GetTextBox() const { return m_pText.get(); }

private:
    std::unique_ptr<CEditBox> m_pText;
};
