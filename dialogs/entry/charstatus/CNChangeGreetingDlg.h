#pragma once
// CNChangeGreetingDlg (96): the greeting other players see, and three more buttons of the character
// status family: the kind change, the ability reset and the naming title. Create toggles it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNChangeGreetingDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHANGEGREETING;
    static constexpr SI32 kNewTextLength = 100;
    enum : SI16 {
        ID_GREETING = 2312,
        ID_NEWTEXT = 2313,
        ID_HOMEPAGE = 2314,
        ID_TEXT1 = 2315,
        ID_COUNTER = 2316,
        ID_TEXT3 = 2317,
        ID_SET = 2318,
        ID_CANCEL = 2319,
        ID_CHARCHANGE = 2320,
        ID_ABILITYINIT = 2321,
        ID_NAMING = 381,
    };

    CNChangeGreetingDlg();
    ~CNChangeGreetingDlg() override;

    void Create() override;
    // The player's greeting as the server holds it.
    void SetGreetingText(const char* text);
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // The ability reset: at once during the reset event, else behind the item, state and
    // equipment checks and a confirmation.
    void AskAbilityReset();

    bool WasClosed() const { return m_siClosed != 0; }
    CEditBox* GetGreetingBox() const { return m_pGreeting.get(); }
    CEditBox* GetNewTextBox() const { return m_pNewText.get(); }
    CEditBox* GetHomePageBox() const { return m_pHomePage.get(); }
    CStaticText* GetCounter() const { return m_pCounter.get(); }
    CButton* GetButton(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    char m_szSending[128] = {};
    SI32 m_siClosed = 0;
    std::unique_ptr<CEditBox> m_pGreeting;
    std::unique_ptr<CEditBox> m_pNewText;
    std::unique_ptr<CEditBox> m_pHomePage;
    std::unique_ptr<CStaticText> m_pText1;
    std::unique_ptr<CStaticText> m_pCounter;
    std::unique_ptr<CStaticText> m_pText3;
    std::unique_ptr<CButton> m_pSet;
    std::unique_ptr<CButton> m_pCancel;
    std::unique_ptr<CButton> m_pCharChange;
    std::unique_ptr<CButton> m_pAbilityInit;
    std::unique_ptr<CButton> m_pNaming;
};
