// The login dialog: the log-in step and its refusal, the actions the core polls, the account block
// it wipes once the core took it, the box capacity, the remembered account and flag files, the
// lower-cased password of the China edition and the sign-up page by edition.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "NLib/ServiceArea.h"
#include "dialogs/entry/CNLoginDlg.h"
#include "dialogs/entry/EntryFamily.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "platform/UiMsg.h"
#include "platform/UrlOpener.h"
#include "tests/dialogs/entry/EntryFixture.h"

namespace {

class LoginDialogTest : public entrytest::EntryFixture {
protected:
    // The layout and the texts must be there before a test builds the dialog. English is the
    // starting edition; a test that needs another one sets it before it creates the dialog or
    // calls the method that depends on it.
    void SetUp() override {
        EntryFixture::SetUp();
        entrytest::WriteLoginLayout();
        dir.MakeDir("Config");
        Texts("3378\tT3378\n5245\tID\n5246\tPW\n5252\tRemember\n");
        client->uiServiceArea = ConstServiceArea_English;
    }
    CNLoginDlg* Login() { return Build<CNLoginDlg>(CNLoginDlg::kIndex); }
    static void Type(CEditBox* box, const std::string& text) {
        // Taken as unsigned so that a byte above 0x7F stays a small positive code when it is
        // widened. Sending one character at a time makes the box apply its own length limit, as
        // real typing would.
        for (unsigned char c : text) {
            uintptr_t w = c;
            intptr_t l = 0x10001;
            box->CharProc(platform::WM_CHAR, &w, &l);
        }
    }
    static void Enter(CNLoginDlg* login) {
        login->OnEvent(EVENT_EDITBOX_ENTER, CNLoginDlg::ID_PASSWORD, login->GetPasswordBox());
    }
    // Reads two fields in one run from the start of the account field, which relies on the
    // password field lying directly behind it.
    static bool BlockIsZero(const CNLoginDlg* login) {
        const char* block = login->GetAccountField();
        for (size_t i = 0; i < 2 * CNLoginDlg::kFieldSize; ++i)
            if (block[i]) return false;
        return true;
    }
};

TEST_F(LoginDialogTest, EnterWithBothBoxesFilledLogsInOnceEmptiesTheBoxesAndTheCoreTakesAWipedBlock) {
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->IsShown());
    Type(login->GetAccountBox(), "player");
    Type(login->GetPasswordBox(), "secret");
    Enter(login);
    // The boxes are emptied at the log-in step, and from then on the typed words live only in the
    // account block.
    EXPECT_STREQ(login->GetAccountBox()->GetText(), "");
    EXPECT_STREQ(login->GetPasswordBox()->GetText(), "");
    EXPECT_STREQ(login->GetAccountField(), "player");
    EXPECT_STREQ(login->GetPasswordField(), "secret");

    // the core's face: the action once, then the account and the password
    cltEntryFamilyDialogs faces(*client, nullptr);
    // Taking the result clears it, so the core sees one log-in for one press of Enter.
    EXPECT_EQ(faces.TakeLoginResult(), 1);
    EXPECT_EQ(faces.TakeLoginResult(), 0);
    // Room for 19 characters and the closing zero, the same as the capacity of the boxes.
    char account[20];
    char password[20];
    faces.GetLoginAccount(account);
    faces.GetLoginPassword(password);
    EXPECT_STREQ(account, "player");
    EXPECT_STREQ(password, "secret");
    // Checked after both words were fetched: the block is wiped once the core has them, so they
    // can be read a single time.
    EXPECT_TRUE(BlockIsZero(login));
}

TEST_F(LoginDialogTest, AnEmptyBoxIsRefusedWithItsTextAndGivesNoAction) {
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    // First both boxes are empty, then only the password is missing. The refusal empties the
    // account box too, so the second round does not add to leftover text.
    for (const char* typed : {"", "player"}) {
        Type(login->GetAccountBox(), typed);
        login->OnEvent(EVENT_BUTTON_CLICKED, CNLoginDlg::ID_LOGIN, login->GetLoginButton());
        EXPECT_EQ(login->GetAction(), 0) << typed;
        EXPECT_TRUE(login->IsShown());
        EXPECT_STREQ(login->GetMessageLine()->GetStoredText(), "T3378");
        EXPECT_STREQ(login->GetAccountBox()->GetText(), "");
        EXPECT_TRUE(BlockIsZero(login));
    }
}

TEST_F(LoginDialogTest, ExitStaysUntilAnotherButtonAndTheSignUpPageFollowsTheEdition) {
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    login->ShowLogin(nullptr);
    login->OnEvent(EVENT_BUTTON_CLICKED, CNLoginDlg::ID_EXIT, login->GetExitButton());
    // Unlike the log-in result, the exit action is not used up by reading it: it stays 2 until the
    // sign-up click turns it into 3.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(login->GetAction(), 2);
    EXPECT_FALSE(login->IsShown());

    LoginSignUpPages().strUSA = "https://usa.test/join";
    LoginSignUpPages().strEnglish = "https://english.test";
    auto recording = std::make_unique<platform::RecordingUrlOpener>();
    // A plain pointer is kept because the opener itself is handed over to the platform. It may be
    // used only until another opener is installed, so the checks come before the reset at the end.
    platform::RecordingUrlOpener* opener = recording.get();
    platform::InstallUrlOpener(std::move(recording));
    // The ending "@qz" leads to the USA page, opened exactly as stored. A plain name under the
    // English edition gets the English address with "/center/default.asp" added.
    std::strcpy(client->szAccount, "name@qz");
    login->OnEvent(EVENT_BUTTON_CLICKED, CNLoginDlg::ID_SIGNUP, login->GetSignUpButton());
    EXPECT_EQ(login->GetAction(), 3);
    std::strcpy(client->szAccount, "name");
    login->OnEvent(EVENT_BUTTON_CLICKED, CNLoginDlg::ID_SIGNUP, login->GetSignUpButton());
    client->uiServiceArea = 0;  // an unknown edition opens nothing
    login->OnEvent(EVENT_BUTTON_CLICKED, CNLoginDlg::ID_SIGNUP, login->GetSignUpButton());
    // Three clicks but two pages, since the unknown edition opened none.
    ASSERT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(opener->opened[0], "https://usa.test/join");
    EXPECT_EQ(opener->opened[1], "https://english.test/center/default.asp");
    // The opener and the page addresses are shared by the whole program, so both are put back for
    // the tests that follow.
    platform::InstallUrlOpener(nullptr);
    LoginSignUpPages() = {};
}

TEST_F(LoginDialogTest, TheBoxesTakeNineteenCharacters) {
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    // Of the 25 typed characters 19 are kept; the capacity of 20 counts the closing zero.
    Type(login->GetAccountBox(), std::string(25, 'a'));
    EXPECT_EQ(std::string(login->GetAccountBox()->GetText()), std::string(19, 'a'));
    EXPECT_EQ(login->GetAccountBox()->GetCapacity(), 20);
    EXPECT_EQ(login->GetPasswordBox()->GetCapacity(), 20);
    EXPECT_TRUE(login->GetPasswordBox()->GetStyle() & EDITBOX_STYLE_PASSWORD);
}

TEST_F(LoginDialogTest, ARememberedAccountIsWrittenAloneAndShownWithTheFocusOnThePassword) {
    // Written before the dialog is built, because the flag is read while the dialog is being
    // constructed.
    dir.Write("Config/CheckLog.dat", "1");
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsRemembering());
    EXPECT_TRUE(login->GetRememberBox()->IsChecked());
    EXPECT_EQ(dir.Read("Config/CheckLog.dat"), "1");
    login->SetAccount("abc", "pw");
    // The file holds the account name and nothing of the password.
    EXPECT_EQ(dir.Read("Log.Dat"), "abc");
    login->ShowLogin(nullptr);
    EXPECT_STREQ(login->GetAccountBox()->GetText(), "abc");
    EXPECT_EQ(login->m_pFocusController, login->GetPasswordBox());

    // a long word is cut to the field
    dir.Write("Log.Dat", std::string(40, 'w'));
    ASSERT_TRUE(login->LoadSavedAccount());
    EXPECT_EQ(std::string(login->GetAccountField()), std::string(19, 'w'));

    // unchecking writes 0 and leaves the remembered account alone
    login->GetRememberBox()->SetCheck(false, login->GetRememberBox()->m_siKind, true);
    EXPECT_FALSE(login->IsRemembering());
    EXPECT_EQ(dir.Read("Config/CheckLog.dat"), "0");
    login->SetAccount("other", "pw");
    // The file still holds the 40 characters written above, so SetAccount does not touch it while
    // remembering is off.
    EXPECT_EQ(dir.Read("Log.Dat"), std::string(40, 'w'));
}

TEST_F(LoginDialogTest, OnlyOneInTheFlagFileTurnsRememberingOn) {
    for (const char* flag : {"7", "0", "x"}) {
        dir.Write("Config/CheckLog.dat", flag);
        // The dialog is constructed but not created: the flag is already known at this point,
        // without any controls.
        CNLoginDlg login;
        EXPECT_FALSE(login.IsRemembering()) << flag;
    }
    // A missing file counts as off, the same as a flag other than 1.
    std::remove("Config/CheckLog.dat");
    CNLoginDlg missing;
    EXPECT_FALSE(missing.IsRemembering());
}

TEST_F(LoginDialogTest, TheChinaEditionLowerCasesThePasswordAndTheQztEditionHidesTheSignUpButton) {
    client->uiServiceArea = ConstServiceArea_China;
    testsupport::CodePageScope china{platform::CodePage::CP936};
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    // In code page 936 the bytes B0 C1 form one character. They must come through unchanged while
    // the letters around them are lowered, so the lower-casing has to step over whole characters
    // and not single bytes.
    login->SetAccount("Player", "AbC\xB0\xC1Z");
    EXPECT_STREQ(login->GetAccountField(), "Player");
    EXPECT_STREQ(login->GetPasswordField(), "abc\xB0\xC1z");
    client->uiServiceArea = ConstServiceArea_English;
    login->SetAccount("Player", "AbC");
    EXPECT_STREQ(login->GetPasswordField(), "AbC");

    EXPECT_TRUE(login->GetSignUpButton()->IsShown());
    // The edition is set before Create, which decides whether the button is shown; the dialog
    // built earlier keeps its visible button.
    client->uiServiceArea = ConstServiceArea_QZTChina;
    CNLoginDlg qzt;
    qzt.Create();
    ASSERT_NE(qzt.GetSignUpButton(), nullptr);
    EXPECT_FALSE(qzt.GetSignUpButton()->IsShown());
}

// A login on its way still says how it goes and why it stopped; only a publisher login, which
// goes on without the dialog, leaves it hidden.
// The editions' places and colours: Taiwan, like an unknown one, takes the other place and white boxes.
TEST_F(LoginDialogTest, EachEditionTakesItsPlaceAndColours) {
    struct Case {
        UI32 area;
        SI16 x, y;
        bool white;
    } cases[] = {{ConstServiceArea_English, 309, -8, false}, {ConstServiceArea_Korea, 309, -8, false},
                 {ConstServiceArea_Taiwan, 400, 270, true}, {0, 400, 270, true}};
    for (const Case& c : cases) {
        // A new dialog for each edition, because place and colours are settled while it is
        // created.
        client->uiServiceArea = c.area;
        CNLoginDlg login;
        login.Create();
        EXPECT_EQ(login.m_siX, c.x) << c.area;
        EXPECT_EQ(login.m_siY, c.y) << c.area;
        EXPECT_EQ(login.GetAccountBox()->m_uiTextColor == InterfaceRGB(255, 255, 255), c.white) << c.area;
    }
    client->uiServiceArea = ConstServiceArea_English;
}

TEST_F(LoginDialogTest, ALoginMessageShowsWhileTheClientHoldsItsCredentialsButNotInAPublisherMode) {
    CNLoginDlg* login = Login();
    ASSERT_NE(login, nullptr);
    std::strcpy(client->szAccount, "player");
    std::strcpy(client->szPassword, "secret");
    // With this mode on, the message is neither stored nor shown although the client holds an
    // account and a password. The same call after the mode is switched off does both.
    client->uiRolbaneMode = 1;
    login->ShowLogin("T1039");
    EXPECT_FALSE(login->IsShown());
    EXPECT_STREQ(login->GetMessageLine()->GetStoredText(), "");
    client->uiRolbaneMode = 0;
    login->ShowLogin("T1039");
    EXPECT_TRUE(login->IsShown());
    EXPECT_STREQ(login->GetMessageLine()->GetStoredText(), "T1039");
}

}  // namespace
