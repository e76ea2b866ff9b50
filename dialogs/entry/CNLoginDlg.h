#pragma once
// CNLoginDlg (47): the account and password boxes of the login road. It talks to no server: it
// checks what was typed, keeps it in its 40-byte account block and leaves an action word that the
// client core polls (1 log in, read once; 2 leave; 3 the sign-up page was opened). The core takes
// the block and the dialog wipes it. The remembered account lives in ./Log.Dat, the remember flag
// in ./Config/CheckLog.dat; the password is never written.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CCheckBox;
class CEditBox;
class CStaticText;

// The sign-up pages of the editions (settings; empty where an edition has none, and then nothing
// opens). english is the English edition's host, europe the European publisher's host: the dialog
// adds their paths.
struct sLoginSignUpPages {
    std::string strKorea;
    std::string strChina;
    std::string strJapan;
    std::string strEnglish;
    std::string strTaiwan;
    std::string strUSA;
    std::string strQZT;
    std::string strEurope;
};
sLoginSignUpPages& LoginSignUpPages();
// The page the sign-up button opens in a service area, for the account the client holds; empty for
// none.
std::string LoginSignUpAddress(UI32 serviceArea, const char* clientAccount);

class CNLoginDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_LOGIN;
    static constexpr size_t kFieldSize = 20;  // the account id and the password, each
    enum : SI16 {
        ID_ACCOUNT = 1122,
        ID_PASSWORD = 1123,
        ID_LOGIN = 1124,
        ID_EXIT = 1125,
        ID_SIGNUP = 1126,
        ID_MESSAGE = 1116,
        ID_REMEMBER = 1128,
    };
    enum : SI32 { ACTION_NONE = 0, ACTION_LOGIN = 1, ACTION_EXIT = 2, ACTION_SIGNUP = 3 };

    // Reads the remember flag.
    CNLoginDlg();
    // Wipes the account block.
    ~CNLoginDlg() override;

    void Create() override;
    // Shows the dialog with an optional message, unless a publisher login mode is on.
    void ShowLogin(const char* text);
    void Hide();
    // The action; 1 is read once.
    SI32 GetAction();
    // The account block: account id[20], password[20].
    void GetAccount(char* out40) const;
    // The account id and the password into the block (the account remembered when the flag is on).
    void SetAccount(const char* account, const char* password);
    // The remembered account into the account id field; false when ./Log.Dat cannot be opened.
    bool LoadSavedAccount();
    // The core's copies: the account id, then the password, after which the block is wiped.
    void TakeAccountId(char* out20) const;
    void TakePassword(char* out20);
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    bool IsRemembering() const { return m_bRemember; }
    const char* GetAccountField() const { return m_szBlock; }
    const char* GetPasswordField() const { return m_szBlock + kFieldSize; }
    CEditBox* GetAccountBox() const { return m_pAccount.get(); }
    CEditBox* GetPasswordBox() const { return m_pPassword.get(); }
    CButton* GetLoginButton() const { return m_pLogin.get(); }
    CButton* GetExitButton() const { return m_pExit.get(); }
    CButton* GetSignUpButton() const { return m_pSignUp.get(); }
    CStaticText* GetMessageLine() const { return m_pMessage.get(); }
    CCheckBox* GetRememberBox() const { return m_pRemember.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void LogIn();
    void Refuse();
    void WipeBlock();
    void OpenSignUpPage();

    char m_szBlock[2 * kFieldSize] = {};
    SI32 m_siAction = ACTION_NONE;
    bool m_bRemember = false;
    std::unique_ptr<CEditBox> m_pAccount;
    std::unique_ptr<CEditBox> m_pPassword;
    std::unique_ptr<CButton> m_pLogin;
    std::unique_ptr<CButton> m_pExit;
    std::unique_ptr<CButton> m_pSignUp;
    std::unique_ptr<CStaticText> m_pMessage;
    std::unique_ptr<CStaticText> m_pIdLabel;
    std::unique_ptr<CStaticText> m_pPwLabel;
    std::unique_ptr<CCheckBox> m_pRemember;
};
