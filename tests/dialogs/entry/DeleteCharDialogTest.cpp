// The delete dialog: opened by the select dialog in the China edition with the character's name and
// level, the typed confirmation text cut to 11 characters on the wire, the hidden box of the English
// edition and the cancel that keeps the chosen slot.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "dialogs/entry/CNDeleteCharDlg.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "platform/UiMsg.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

using entrytest::SendingClient;

// Both tests build the delete dialog themselves, bring it up either through the select dialog or
// by calling Open, and compare the packets collected in client->sent byte for byte. The service
// area must be set before Delete is called, since the code box is already shown or hidden when the
// dialog has been built.
class DeleteCharDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteSelectCharLayout();
        entrytest::WriteDeleteCharLayout();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes("1889\tdelete #char# (#level#)?\n1110\tT1110\n1109\tT1109\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // Three slots get their index, but only slot 1 gets a kind, a name and a level. Slot 1 is
        // thus the one to delete, and its name and level are what the question text is filled
        // with.
        for (SI32 i = 0; i < 3; ++i) client->clCharListInfo[i].clBI.SetIndex(static_cast<UI8>(i));
        sCharSlotInfo& r = client->clCharListInfo[1];
        r.clBI.SetKind(5);
        std::strcpy(r.clBI.clPerson.szName, "Hero");
        r.clIP.clCommon.siLevel = 42;
    }
    void TearDown() override {
        // The client is released before the settings and texts it was using are put back.
        client.reset();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    CNDeleteCharDlg* Delete() {
        client->CreateInterface(CNDeleteCharDlg::kIndex, true);
        return dynamic_cast<CNDeleteCharDlg*>(client->GetDialog(CNDeleteCharDlg::kIndex));
    }
    CNSelectCharDlg* Select() {
        client->CreateInterface(CNSelectCharDlg::kIndex, false);
        return dynamic_cast<CNSelectCharDlg*>(client->GetDialog(CNSelectCharDlg::kIndex));
    }
    static void Type(CEditBox* box, const std::string& text) {
        // Going through unsigned char keeps bytes above 127 from turning into huge values when
        // widened. CharProc takes both parameters by address, so they are set afresh for each
        // character.
        for (unsigned char c : text) {
            uintptr_t w = c;
            intptr_t l = 0x10001;
            box->CharProc(platform::WM_CHAR, &w, &l);
        }
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;

private:
    sClientSettings m_saved;
};

TEST_F(DeleteCharDialogTest, TheChinaEditionOpensItWithNameAndLevelAndTheTextGoesOutCutTo11) {
    client->uiServiceArea = ConstServiceArea_China;
    CNDeleteCharDlg* del = Delete();
    ASSERT_NE(del, nullptr);
    EXPECT_FALSE(del->IsShown());
    EXPECT_TRUE(del->GetCodeBox()->IsShown());
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // The click picks slot 1, and the direct RetMsgBox call stands for a yes to the delete
    // question. That answer only opens the delete dialog; nothing is sent until its own OK.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 1, select->GetSlotButton(1));
    select->RetMsgBox(true, CNSelectCharDlg::MSG_DELETE, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    ASSERT_TRUE(del->IsShown());
    EXPECT_STREQ(del->GetQuestion()->GetStoredText(), "delete Hero (42)?");
    EXPECT_EQ(del->GetSlot(), 1);

    // Fifteen letters are typed, and the packet below must hold the first eleven, a to k.
    Type(del->GetCodeBox(), "abcdefghijklmno");
    del->OnEvent(EVENT_BUTTON_CLICKED, CNDeleteCharDlg::ID_OK, nullptr);
    EXPECT_FALSE(del->IsShown());
    EXPECT_STREQ(del->GetCodeBox()->GetText(), "");
    ASSERT_EQ(client->sent.size(), 1u);
    // The packet is 18 bytes long and its first byte holds that size. Byte 5 is the slot, the text
    // takes bytes 6 to 16, and byte 17 stays zero, so the eleven characters are still followed by
    // a zero.
    std::vector<UI8> want(18, 0);
    want[0] = 18;
    want[3] = 9;
    want[5] = 1;
    std::memcpy(&want[6], "abcdefghijk", 11);
    EXPECT_EQ(client->sent[0], want);
}

TEST_F(DeleteCharDialogTest, TheEnglishEditionHidesTheBoxAndSendsAnEmptyTextAndCancelKeepsTheSlot) {
    client->uiServiceArea = ConstServiceArea_English;
    CNDeleteCharDlg* del = Delete();
    ASSERT_NE(del, nullptr);
    EXPECT_FALSE(del->GetCodeBox()->IsShown());
    client->siSelectedCharSlot = 1;
    // Open is called directly here, so the OK is handled without any select dialog having been
    // created.
    del->Open("Hero", "42", 1);
    del->OnEvent(EVENT_BUTTON_CLICKED, CNDeleteCharDlg::ID_OK, nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // The size and layout are the same as with a typed text; the bytes from 6 on simply stay zero.
    std::vector<UI8> want(18, 0);
    want[0] = 18;
    want[3] = 9;
    want[5] = 1;
    EXPECT_EQ(client->sent[0], want);

    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // Hidden first, so that finding it shown after the cancel proves that the cancel brought it
    // back.
    select->Show(false);
    // Set again because the OK above has already run with this slot; the check after the cancel
    // then speaks for the cancel alone.
    client->siSelectedCharSlot = 1;
    del->Open("Hero", "42", 1);
    del->OnEvent(EVENT_BUTTON_CLICKED, CNDeleteCharDlg::ID_CANCEL, nullptr);
    EXPECT_FALSE(del->IsShown());
    EXPECT_FALSE(del->IsCodeTaken());
    EXPECT_TRUE(select->IsShown());
    EXPECT_EQ(client->siSelectedCharSlot, 1);
    // Still the one packet from the OK above: the cancel sent nothing.
    EXPECT_EQ(client->sent.size(), 1u);
}

}  // namespace
