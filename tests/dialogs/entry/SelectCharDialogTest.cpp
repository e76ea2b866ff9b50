// The character select: the slots as the client's records give them (a pending deletion with its
// date), the chosen slot's frames and its animation, the keep-alive, entering the game, the
// refusals, the remembered slot and the deletion requests with their bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "handlers/LoginHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingEntryDialogs.h"
#include "common/records/DialogIndexCore.h"

namespace {

using entrytest::SendingClient;

// Tests fill client->clCharListInfo first and call Select() afterwards, because the dialog shows
// the records as they stand when it is created. Button presses are fed straight into OnEvent and
// box answers into RetMsgBox. What the dialog does is then read from client->sent, from
// siSelectedCharSlot and from the controls.
class SelectCharDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are one global shared by all tests in the program, so the whole struct is
        // copied here and put back in TearDown.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteSelectCharLayout();
        dir.MakeDir("Config");
        g_clTextMgr.Init();
        // Most entries are the letter T and their own number, so an expectation such as "T1113"
        // names the entry that was used. Only 7616 is a format, for year, month, day, hour and
        // minute.
        const std::string bytes = testsupport::TableBytes(
            "7615\tT7615\n7616\t%d-%02d-%02d %02d:%02d\n836\tT836\n1113\tT1113\n6987\tT6987\n7692\tT7692\n"
            "7693\tT7693\n1109\tT1109\n1110\tT1110\n5740\tT5740\n");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // texts.
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        client->uiServiceArea = ConstServiceArea_English;
        // Each record carries its own slot number. The number matters when a record arrives by
        // message, since it decides which slot the record is stored in.
        for (SI32 i = 0; i < 3; ++i) client->clCharListInfo[i].clBI.SetIndex(static_cast<UI8>(i));
    }
    void TearDown() override {
        // The client goes while the changed settings, the texts and the game folder are still in
        // place, and before `own`, to which its character manager may point.
        client.reset();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        // Drains the recorded errors so that the next test doesn't find this one's.
        platform::TakeRecordedErrors();
    }
    // Writes into the client's record only; a dialog that is already open doesn't redraw from it.
    // The person id is 100 plus the slot, so slot 1 gets 101 and no two slots share an id. The
    // name is copied without a length check and must fit szName.
    void Character(SI32 slot, UI16 kind, const char* name, SI16 level) {
        sCharSlotInfo& r = client->clCharListInfo[slot];
        r.clBI.SetKind(kind);
        std::strcpy(r.clBI.clPerson.szName, name);
        r.clBI.clPerson.siPersonID = 100 + slot;
        r.clIP.clCommon.siLevel = level;
    }
    // The result is null when the dialog wasn't created or is of another class, so callers assert
    // on it before use.
    CNSelectCharDlg* Select() {
        client->CreateInterface(CNSelectCharDlg::kIndex, false);
        return dynamic_cast<CNSelectCharDlg*>(client->GetDialog(CNSelectCharDlg::kIndex));
    }
    // Null means no message box is open. Otherwise the pointer refers to the request inside the
    // open dialog and mustn't be kept once that dialog goes.
    const sMsgBox* ShownBox() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? &box->GetRequest() : nullptr;
    }
    // The player's own character at id 1, with the person id of the slot's record.
    void OwnCharacterIn(SI32 slot) {
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        own = std::make_unique<cltCharClient>();
        // The matching person id is what ties the player's character to a slot: for slot 1 both
        // are 101. Character() must therefore have filled the slot before this is called.
        own->GetPersonInfo()->clBI.clPerson.siPersonID = client->clCharListInfo[slot].clBI.clPerson.siPersonID;
        // ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(MainManager<cltCharManager>(client.get())->SetForeignChar(1, own.get()));
    }

    // Declared first and so destroyed last, after the client. The tests use relative paths such as
    // Config/SelectChar.dat, so they rely on this folder being the working directory.
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltCharClient> own;  // outlives the client, whose manager points to it
    std::unique_ptr<SendingClient> client;
    CInterfaceMgr* mgr = nullptr;

private:
    sClientSettings m_saved;
};

TEST_F(SelectCharDialogTest, ThePlayersOwnCharacterIsNotDeletedAndTheNoticeSaysSo) {
    Character(1, 5, "Hero", 9);
    OwnCharacterIn(1);
    // Must be installed before the delete button is pressed, because the refusal is checked
    // through the notices it records.
    testsupport::RecordingEntryDialogs& notices = testsupport::InstallRecordingEntryDialogs(*client);
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // A slot's button id is ID_SLOT plus the slot number. The click chooses slot 1, which the
    // delete button then acts on.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 1, select->GetSlotButton(1));
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_DELETE, select->GetDeleteButton());
    ASSERT_EQ(notices.clNotify.size(), 1u);
    EXPECT_EQ(notices.clNotify[0].title, "T836");
    EXPECT_EQ(notices.clNotify[0].text, "T5740");
    EXPECT_EQ(ShownBox(), nullptr);
    // Answers yes to a box that was never shown. The answer has to make the same check again: a
    // second notice appears and still nothing is sent.
    select->RetMsgBox(true, CNSelectCharDlg::MSG_DELETE, nullptr, 0);
    EXPECT_EQ(notices.clNotify.size(), 2u);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(SelectCharDialogTest, APendingDeletionShowsItsDateThreeDaysOnAndNoPicture) {
    Character(1, 5, "Hero", 12);
    platform::SYSTEMTIME& t = client->clCharListInfo[1].stDelTime;
    t.wYear = 2026;
    t.wMonth = 3;
    // The 30th makes the three days cross the end of March: 31 March, 1 April, 2 April. The time
    // of day is kept, and minute 5 is padded to 05 by the format.
    t.wDay = 30;
    t.wHour = 10;
    t.wMinute = 5;
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    EXPECT_STREQ(select->GetDateBox(1)->GetText(), "2026-04-02 10:05");
    EXPECT_EQ(select->GetDateBox(1)->m_uiTextColor, InterfaceRGB(255, 0, 0));
    EXPECT_STREQ(select->GetWaitDelBox(1)->GetText(), "T7615");
    // The casts give the three different control classes one common pointer type, which the braced
    // list needs.
    for (CControllerObj* shown : {static_cast<CControllerObj*>(select->GetCancelDelButton(1)),
                                  static_cast<CControllerObj*>(select->GetDateBox(1)),
                                  static_cast<CControllerObj*>(select->GetCharImage(1))})
        EXPECT_TRUE(shown->IsShown());
    // Slot 0 was given no deletion date, so its cancel button stays hidden.
    EXPECT_FALSE(select->GetCancelDelButton(0)->IsShown());
    // the slot button has no image; the small picture moved to the image static
    EXPECT_STREQ(select->GetSlotButton(1)->m_szImageFile, "");
    EXPECT_STREQ(select->GetCharImage(1)->m_szImageFile, "Interface/CharSelect/CharImg.SPR");
    // no back drawn behind a pending slot
    EXPECT_EQ(select->GetPicture(1).pBack, nullptr);
}

TEST_F(SelectCharDialogTest, ANewSlotRecordRedrawsTheSlotsAndKeepsTheChosenOne) {
    Character(0, 6, "Heroine", 3);
    Character(2, 8, "West", 4);
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // Slot 2 is chosen because slot 0 is the default; a redraw that fell back to the default would
    // otherwise go unnoticed.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 2, select->GetSlotButton(2));
    ASSERT_EQ(client->siSelectedCharSlot, 2);
    EXPECT_FALSE(select->GetCancelDelButton(1)->IsShown());

    sCharSlotInfo record = client->clCharListInfo[2];
    // The copy of slot 2's record is readdressed to slot 1, which was empty, so slot 2 itself
    // stays as it was.
    record.clBI.SetIndex(1);
    record.stDelTime.wYear = 2026;
    record.stDelTime.wMonth = 3;
    record.stDelTime.wDay = 30;
    // The order matters. The update comes first and must leave the cancel button hidden; after the
    // entry's redraw the button is shown, and that check could no longer hold.
    for (UI16 type : {GAMEMSG_RESPONSE_CHARLISTUPDATE, GAMEMSG_RESPONSE_CHARLISTENTRY}) {
        SCOPED_TRACE(type);
        cltMsg msg(type, sizeof record, &record);
        // Runs the handler that the login table registers for the type. If the entry type had no
        // row, nothing would redraw and the expectation below would fail.
        for (const sClientHandlerRow& row : LoginHandlerRows())
            if (row.uiType == type) row.pHandler(client.get(), msg.Bytes());
        // the update only stores the record; the new entry also redraws, the chosen slot kept
        EXPECT_EQ(select->GetCancelDelButton(1)->IsShown(), type == GAMEMSG_RESPONSE_CHARLISTENTRY);
        EXPECT_EQ(client->siSelectedCharSlot, 2);
        // Each kind has eight frames in the slot picture: kind 6 starts at 8, kind 7 at 16 and
        // kind 8 at 24. The chosen slot shows the frame four further on, here 28.
        EXPECT_EQ(select->GetSlotButton(2)->m_siImageFrame, 24 + 4);
    }
}

TEST_F(SelectCharDialogTest, ClickingASlotHighlightsItsFramesAndAnimatesOnlyItsPicture) {
    Character(0, 6, "Heroine", 3);
    Character(2, 8, "West", 0);
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // No SelectChar.dat exists in the fresh folder, so creation chooses slot 0.
    EXPECT_EQ(client->siSelectedCharSlot, 0);
    EXPECT_EQ(select->GetSlotButton(0)->m_siImageFrame, 8 + 4);
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 2, select->GetSlotButton(2));
    EXPECT_EQ(client->siSelectedCharSlot, 2);
    EXPECT_EQ(select->GetSlotButton(2)->m_siImageFrame, 24 + 4);
    EXPECT_EQ(select->GetSlotButton(0)->m_siImageFrame, 8);
    EXPECT_FALSE(select->GetPicture(2).bDim);
    EXPECT_TRUE(select->GetPicture(0).bDim);
    EXPECT_EQ(select->GetPicture(2).siFrameCount, 49);

    // The first draw steps to frame 1. A further step needs more than 100 since the last one: 1050
    // and 1100 hold the frame, 1101 moves to 2. At 1300, 199 after that step, the frame moves on
    // by one only.
    const UI32 times[] = {1000, 1050, 1100, 1101, 1300};
    std::vector<SI32> frames;
    for (UI32 now : times) {
        client->CurrentClock = now;
        // DrawFront advances the animation by the client's clock, so both must be set for each
        // step.
        select->DrawFront(0, 0);
        frames.push_back(select->GetPicture(2).siFrame);
    }
    EXPECT_EQ(frames, (std::vector<SI32>{1, 1, 1, 2, 3}));
    EXPECT_EQ(select->GetPicture(0).siFrame, 0);
}

TEST_F(SelectCharDialogTest, TheKeepAliveGoesOutOnTheTwentyFirstAndFortyFirstSteps) {
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    std::vector<int> at;
    // The first message comes on step 21 and the next twenty steps later. With that spacing a
    // third would fall on step 61, just past the loop.
    for (int step = 1; step <= 60; ++step) {
        const size_t before = client->sent.size();
        select->Action();
        if (client->sent.size() > before) at.push_back(step);
    }
    EXPECT_EQ(at, (std::vector<int>{21, 41}));
    for (const auto& m : client->sent) {
        // Five bytes is the bare header, so the keep-alive has no payload.
        EXPECT_EQ(m.size(), 5u);
        EXPECT_EQ(GetPacketType(m.data()), 100);
    }
}

TEST_F(SelectCharDialogTest, ADoubleClickEntersTheGameRemembersTheSlotAndTheDialogGoes) {
    Character(0, 5, "Hero", 1);
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    select->OnEvent(EVENT_BUTTON_DBCLICKED, CNSelectCharDlg::ID_SLOT, select->GetSlotButton(0));
    ASSERT_EQ(client->sent.size(), 1u);
    // The size 9 is in the first bytes, the type 4 at byte 3, and the payload from byte 5 on is
    // the slot as four bytes, here 0.
    EXPECT_EQ(client->sent[0], (std::vector<UI8>{9, 0, 0, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dir.Read("Config/SelectChar.dat"), "0");
    // The dialog asks to be removed while its own event handler is still running. ProcessDeletes
    // carries the removal out, so its absence can be checked only afterwards.
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNSelectCharDlg::kIndex), nullptr);
}

TEST_F(SelectCharDialogTest, SelectOnAnEmptySlotShowsItsBoxAndSendsNothing) {
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    // No record was filled, so the slot chosen by default is empty. The refusal leaves the dialog
    // open for another choice.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SELECT, select->GetSelectButton());
    EXPECT_TRUE(client->sent.empty());
    const sMsgBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->szText, "T1113");
    EXPECT_STREQ(box->szTitle, "T836");
    EXPECT_NE(client->GetDialog(CNSelectCharDlg::kIndex), nullptr);
}

TEST_F(SelectCharDialogTest, TheRememberedSlotIsChosenWhenItIsOneOfTheThree) {
    struct Case {
        const char* file;  // null: none
        // "5" and "-1" lie outside 0 to 2 and fall back to slot 0, as does a missing file.
        SI32 chosen;
    } cases[] = {{"2", 2}, {"5", 0}, {"-1", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        // Takes away the file of the case before, without which the last case wouldn't really run
        // with no file.
        std::remove("Config/SelectChar.dat");
        if (c.file) dir.Write("Config/SelectChar.dat", c.file);
        // Starts from no choice, so that a 0 afterwards comes from Create and isn't left over from
        // the case before.
        client->siSelectedCharSlot = -1;
        CNSelectCharDlg select;
        select.Create();
        EXPECT_EQ(client->siSelectedCharSlot, c.chosen) << (c.file ? c.file : "none");
    }
}

TEST_F(SelectCharDialogTest, DeletionsReserveOrCancelWithTheirBytesAndLeaveNoSlotChosen) {
    Character(1, 7, "West", 4);
    // With switch 69 on, a confirmed deletion is sent as a reservation of type 83. With it off, at
    // the end of this test, the deletion itself goes out as type 9.
    client->SetCountrySwitch(69, true);
    CNSelectCharDlg* select = Select();
    ASSERT_NE(select, nullptr);
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 1, select->GetSlotButton(1));
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_DELETE, select->GetDeleteButton());
    const sMsgBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->siMsgNumber, CNSelectCharDlg::MSG_DELETE);
    EXPECT_EQ(box->siKind, 1);
    // Answering no sends nothing and keeps the slot chosen, which the yes below relies on: a
    // deletion takes its slot from the current choice, as the answer carries no data.
    select->RetMsgBox(false, CNSelectCharDlg::MSG_DELETE, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    select->RetMsgBox(true, CNSelectCharDlg::MSG_DELETE, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    // The size 21 includes the five header bytes. The slot is one byte at 5, the text starts at 6,
    // and the mode is at 19. Bytes that aren't set here must be zero.
    std::vector<UI8> reserve(21, 0);
    reserve[0] = 21;
    reserve[3] = 83;
    reserve[5] = 1;   // slot
    reserve[19] = 1;  // mode 1
    EXPECT_EQ(client->sent[0], reserve);
    EXPECT_EQ(client->siSelectedCharSlot, -1);

    // cancelling a pending one: the slot from the box's data, " " and mode 0; a short answer is
    // not read
    UI8 data[4] = {1, 0, 0, 0};
    // Two bytes are too few for the four-byte slot number, so the answer is dropped and the count
    // of sent messages stays at one.
    select->RetMsgBox(true, CNSelectCharDlg::MSG_CANCEL_DELETE, data, 2);
    EXPECT_EQ(client->sent.size(), 1u);
    select->RetMsgBox(true, CNSelectCharDlg::MSG_CANCEL_DELETE, data, 4);
    ASSERT_EQ(client->sent.size(), 2u);
    std::vector<UI8> cancel(21, 0);
    cancel[0] = 21;
    cancel[3] = 83;
    cancel[5] = 1;
    // The text is a single space, unlike the empty one of the reservation; byte 19 stays 0 for the
    // mode.
    cancel[6] = ' ';
    EXPECT_EQ(client->sent[1], cancel);
    EXPECT_EQ(client->siSelectedCharSlot, -1);
    // nothing highlighted: each button at its kind's first frame
    const SI16 firstFrames[] = {0, 16, 0};
    for (SI32 i = 0; i < 3; ++i) EXPECT_EQ(select->GetSlotButton(i)->m_siImageFrame, firstFrames[i]) << i;

    // without the switch the deletion goes out at once, with an empty code
    client->SetCountrySwitch(69, false);
    // The slot has to be clicked again, because the earlier deletion left -1 as the choice.
    select->OnEvent(EVENT_BUTTON_CLICKED, CNSelectCharDlg::ID_SLOT + 1, select->GetSlotButton(1));
    select->RetMsgBox(true, CNSelectCharDlg::MSG_DELETE, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 3u);
    // 18 bytes with type 9: the slot is at byte 5, and the zeros from byte 6 on are the empty
    // code.
    std::vector<UI8> del(18, 0);
    del[0] = 18;
    del[3] = 9;
    del[5] = 1;
    EXPECT_EQ(client->sent[2], del);
}

}  // namespace
