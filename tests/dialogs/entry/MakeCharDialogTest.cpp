// The make dialog: the whole request for the untouched kind with the life and mana switch, the name
// length of the China edition, a refused name, the keep-alive counter shared by every make dialog
// and the way back to the character select.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/records/CharSlotInfo.h"
#include "dialogs/entry/CNMakeCharDlg.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/ErrorSink.h"
#include "platform/TextCanvas.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingEntryDialogs.h"
#include "common/records/DialogIndexCore.h"

namespace {

using entrytest::SendingClient;

// Each test drives real dialogs on a client that keeps what it would send in sent. Buttons are
// pressed by calling OnEvent, and the results are read back from the dialog, from the message box
// and from the recorded messages. Layouts and texts are written fresh for every test.
class MakeCharDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are a global that outlives the test, so the old values are kept here and
        // put back in TearDown.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteMakeCharLayout();
        entrytest::WriteSelectCharLayout();
        g_clTextMgr.Init();
        // Most texts are just T and their own number, so an expected "T836" tells at once which
        // entry the dialog took.
        const std::string bytes = testsupport::TableBytes(
            "836\tT836\n5748\tT5748\n1115\tT1115\n1116\tT1116\n1117\tT1117\n1118\tT1118\n5248\tName\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        notices = &testsupport::InstallRecordingEntryDialogs(*client);
        client->uiServiceArea = ConstServiceArea_English;
        // The counter belongs to the class and not to a dialog. Without this reset the ticks at
        // which a message goes out would depend on which tests ran before.
        CNMakeCharDlg::TickCounter() = 0;
    }
    void TearDown() override {
        // The client goes first, so its dialogs are taken down while the settings and texts they
        // were built with are still in place.
        client.reset();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    CNMakeCharDlg* Make() {
        // The dialog is built for the area and switches set at this moment, so a test sets those
        // first. The result is null when no make dialog came up, which is why callers assert on
        // it.
        client->CreateInterface(CNMakeCharDlg::kIndex, false);
        return dynamic_cast<CNMakeCharDlg*>(client->GetDialog(CNMakeCharDlg::kIndex));
    }
    static void PressMake(CNMakeCharDlg* make) { make->OnEvent(EVENT_BUTTON_CLICKED, CNMakeCharDlg::ID_MAKE, nullptr); }
    // The pointer leads into the open box, so it must not be used after that box is gone. Null
    // means that no box is shown, which the tests use as proof that nothing was asked.
    const sMsgBox* ShownBox() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? &box->GetRequest() : nullptr;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;
    CInterfaceMgr* mgr = nullptr;
    testsupport::RecordingEntryDialogs* notices = nullptr;

private:
    sClientSettings m_saved;
};

TEST_F(MakeCharDialogTest, TheUntouchedKindMakesKindFiveWithTheSwitchsLifeAndMana) {
    client->SetCountrySwitch(105, true);
    // The chosen slot travels in the request: this 2 is expected again as the record's index
    // below.
    client->siSelectedCharSlot = 2;
    CNMakeCharDlg* make = Make();
    ASSERT_NE(make, nullptr);
    // -1 stands for no kind picked yet. The request must still carry a real kind, and 5 is
    // expected there.
    EXPECT_EQ(make->GetShownKind(), -1);
    EXPECT_EQ(make->GetKindButton(0)->m_siImageFrame, 0);
    EXPECT_EQ(make->GetKindButton(3)->m_siImageFrame, 24);
    EXPECT_EQ(make->GetNameBox()->GetCapacity(), 17);
    make->GetNameBox()->SetText("Maker");
    PressMake(make);
    const sMsgBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->siMsgNumber, CNMakeCharDlg::MSG_CONFIRM);
    EXPECT_EQ(box->siKind, 1);
    // Pressing the button only opens the question. The request leaves after a yes that comes with
    // its full data.
    EXPECT_TRUE(client->sent.empty());
    UI8 data[4] = {};
    // The length argument decides, not the array: two bytes are refused although four exist. The
    // refusal must leave the dialog usable, since the same answer with length 4 sends right after.
    make->RetMsgBox(true, CNMakeCharDlg::MSG_CONFIRM, data, 2);  // cut short: not read
    EXPECT_TRUE(client->sent.empty());
    make->RetMsgBox(true, CNMakeCharDlg::MSG_CONFIRM, data, 4);
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent[0];
    // This has to stop the test on a mismatch, because the loop below reads a whole record from
    // offset 5 of the message.
    ASSERT_EQ(m.size(), 2173u);
    EXPECT_EQ(GetPacketType(m.data()), 7);

    sCharSlotInfo want;
    want.clBI.SetIndex(2);
    want.clBI.SetKind(5);
    // The records are compared byte by byte. strcpy writes only the six bytes of "Maker" and its
    // terminator, so the rest of the field must be zeroed first.
    std::memset(want.clBI.clPerson.szName, 0, sizeof want.clBI.clPerson.szName);
    std::strcpy(want.clBI.clPerson.szName, "Maker");
    want.clIP.clCommon.siLife = 25;
    want.clIP.clCommon.siMana = 15;
    const UI8* wantBytes = reinterpret_cast<const UI8*>(&want);
    // The size of the record means no difference found. The loop stops at the first mismatch, so a
    // failure prints the offset to look at.
    size_t first = sizeof want;
    for (size_t i = 0; i < sizeof want && first == sizeof want; ++i)
        if (m[5 + i] != wantBytes[i]) first = i;
    EXPECT_EQ(first, sizeof want) << "first differing byte";
    // These fixed offsets check the layout itself. The comparison above would still pass if the
    // structure changed on both sides; slot 2 at message byte 29 and kind 5 at byte 31 would not.
    EXPECT_EQ(m[5 + 24], 2);
    EXPECT_EQ(m[5 + 26], 5);
    EXPECT_EQ(m[5 + 852], 1);  // level
    EXPECT_STREQ(make->GetNameBox()->GetText(), "");
}

TEST_F(MakeCharDialogTest, TooLongAndRefusedNamesNeverReachTheServer) {
    client->uiServiceArea = ConstServiceArea_China;
    CNMakeCharDlg* make = Make();
    ASSERT_NE(make, nullptr);
    // Seven two-byte characters make the 14 bytes. This refusal goes out through the notice, while
    // the refused character below opens a message box.
    make->GetNameBox()->SetText("\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1");  // 14 bytes
    PressMake(make);
    ASSERT_EQ(notices->clNotify.size(), 1u);
    EXPECT_EQ(notices->clNotify[0].title, "T836");
    EXPECT_EQ(notices->clNotify[0].text, "T5748");
    EXPECT_EQ(ShownBox(), nullptr);

    // The area changes under the open dialog, so the next name is not judged by the China rule and
    // fails for its content.
    client->uiServiceArea = ConstServiceArea_English;
    make->GetNameBox()->SetText("bad*name");
    PressMake(make);
    const sMsgBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->szText, "T1115");
    EXPECT_EQ(box->siMsgNumber, CNMakeCharDlg::MSG_REFUSED);
    // This answer brings no data at all, so the refused case must empty the name box without
    // reading any.
    make->RetMsgBox(false, CNMakeCharDlg::MSG_REFUSED, nullptr, 0);
    EXPECT_STREQ(make->GetNameBox()->GetText(), "");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(MakeCharDialogTest, TheKeepAliveCounterCarriesOverToTheNextMakeDialog) {
    CNMakeCharDlg* make = Make();
    ASSERT_NE(make, nullptr);
    for (int i = 0; i < 15; ++i) make->Action();
    make->OnEvent(EVENT_BUTTON_CLICKED, CNMakeCharDlg::ID_BACK, nullptr);
    // The back button does not free the dialog at once; the manager removes it here. The new
    // dialog must be a different object for the carried counter to mean anything.
    mgr->ProcessDeletes();
    ASSERT_EQ(client->GetDialog(CNMakeCharDlg::kIndex), nullptr);
    make = Make();
    ASSERT_NE(make, nullptr);
    std::vector<int> at;
    // Steps count on from the 15 ticks of the first dialog. A counter starting anew would reach
    // its 21st tick at step 36, so the sends at 21 and 41 show that the ticks are shared, with 20
    // between sends.
    for (int step = 16; step <= 45; ++step) {
        const size_t before = client->sent.size();
        make->Action();
        if (client->sent.size() > before) at.push_back(step);
    }
    EXPECT_EQ(at, (std::vector<int>{21, 41}));
}

TEST_F(MakeCharDialogTest, TheKindCaptionsAreABoldGulimOfEighteenInTheKeyboardsCharacterSet) {
    for (auto [area, charSet] : {std::pair<UI32, int>{ConstServiceArea_Korea, platform::CHARSET_HANGUL},
                                 {ConstServiceArea_English, platform::CHARSET_DEFAULT}}) {
        // On the first pass there is no dialog and null is handed in. On the second the Korean
        // dialog has to go, so that Make builds a new one with a font for the new area.
        client->DestroyInterface(client->GetDialog(CNMakeCharDlg::kIndex));
        client->uiServiceArea = area;
        CNMakeCharDlg* make = Make();
        ASSERT_NE(make, nullptr);
        ASSERT_NE(make->GetCaptionFont(), nullptr);
        const platform::FontDesc& desc = make->GetCaptionFont()->Desc();
        EXPECT_EQ(desc.weight, platform::FW_BOLD) << area;
        EXPECT_EQ(desc.height, 18) << area;
        EXPECT_STREQ(desc.face, platform::kTextFaceGulim) << area;
        EXPECT_EQ(desc.charSet, charSet) << area;
    }
}

TEST_F(MakeCharDialogTest, BackReopensTheHiddenCharacterSelect) {
    client->CreateInterface(CNSelectCharDlg::kIndex, false);
    auto* select = dynamic_cast<CNSelectCharDlg*>(client->GetDialog(CNSelectCharDlg::kIndex));
    ASSERT_NE(select, nullptr);
    // The character select is hidden and not destroyed, so the pointer held here stays good for
    // the check after the way back.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_MAKE, select->GetMakeButton());
    EXPECT_FALSE(select->IsShown());
    EXPECT_EQ(client->reports, (std::vector<std::string>{"325"}));
    CNMakeCharDlg* make = dynamic_cast<CNMakeCharDlg*>(client->GetDialog(CNMakeCharDlg::kIndex));
    ASSERT_NE(make, nullptr);
    make->OnEvent(EVENT_BUTTON_CLICKED, CNMakeCharDlg::ID_BACK, nullptr);
    // The select is visible again as soon as the button is handled, while the make dialog
    // disappears only with ProcessDeletes.
    EXPECT_TRUE(select->IsShown());
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNMakeCharDlg::kIndex), nullptr);
}

}  // namespace
