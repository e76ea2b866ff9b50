#pragma once
// Asks a new player for the name of the person who recommended the game (53): built hidden, shown
// by the server's question, hidden again once answered.
#include <memory>

#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNRecommendPersonDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_RECOMMENDPERSON;
    enum : SI16 { ID_NAME = 1196, ID_SEND = 1197, ID_NO_NAME = 1198, ID_IDLE = 1199, ID_TEXT1 = 1200, ID_TEXT2 = 1201,
                  ID_TEXT3 = 1202 };
    static constexpr SI32 kMaxNameLength = 19;

    CNRecommendPersonDlg();
    ~CNRecommendPersonDlg() override;

    // From its layout once, centred and hidden.
    void Create() override;
    // Shown when it is hidden.
    void Open();
    void Close() { Show(false); }

    CEditBox* NameBox() const { return m_pName.get(); }
    void OnControl(SI32 event, SI32 controlId);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // 157 with the name (cut to 19 characters) and the selected character slot, then hidden.
    void SendName(const char* name);

    std::unique_ptr<CEditBox> m_pName;
    std::unique_ptr<CButton> m_pButtons[3];
    std::unique_ptr<CStaticText> m_pTexts[3];
};
