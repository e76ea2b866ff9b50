#pragma once
// CNButtonBarDlg (12): the strip of seven 34 x 33 buttons beside the HUD panels, with an exit
// button and the player's money; the status, skill and magic-information buttons and the exit act.
// Built in code, top-most; the money is refreshed every second.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

class CNButtonBarDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BUTTONBAR;
    enum : SI16 {
        ID_STATUS = 40,
        ID_BUTTON41 = 41,
        ID_SKILL = 42,
        ID_MAGICINFO = 43,
        ID_BUTTON44 = 44,
        ID_BUTTON45 = 45,
        ID_BUTTON46 = 46,
        ID_TEXT47 = 47,
        ID_MONEY = 48,
        ID_TEXT49 = 49,
        ID_EXIT = 51,
    };
    static constexpr SI32 kStripButtons = 7;
    static constexpr UI32 kActionMs = 1000;

    CNButtonBarDlg();
    ~CNButtonBarDlg() override;

    void Create() override;
    // UpdateMoney.
    void Action() override;
    // The player's money with thousands separators and the unit text 4837; nothing without the
    // player's character.
    void UpdateMoney();
    void OnControl(SI32 event, SI32 controlId);

    CButton* GetButton(SI16 id) const;
    CStaticText* GetText(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CButton> m_pStrip[kStripButtons];
    std::unique_ptr<CButton> m_pExit;
    std::unique_ptr<CStaticText> m_pText47;
    std::unique_ptr<CStaticText> m_pMoney;
    std::unique_ptr<CStaticText> m_pText49;
};
