// The party dialog and the party invitation dialog: the party state kept from the server's changes,
// the rows and their colours, the leader's item mode, the leave, put-out and warp questions and
// their answers, the two-line chat queue, the icon place when minimised, and the invitations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "client/requests/DialogActionPump.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/map/cltMapManager.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/party/CNPartyInviteDlg.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/RecordingDialogs.h"

namespace {

// Feeds the party dialog the changes a server would report, by calling its methods directly, and
// checks the rows, chat, radios and messages that follow. MakeParty or PartyJoined starts a party,
// then AddMember, MemberLeft, ChangeLeader and the setters work on numbered slots, and the list is
// built from the used slots. Clicks and typing arrive through OnEvent; yes or no answers arrive
// through RetMsgBox. The invitation tests build on the same fixture, so the party texts are loaded
// there too. Message sizes include a 5-byte header.
constexpr SI32 kMe = 100;  // the player's char unique in the fixture

// Builds a member as the party messages carry it. The name is copied without its zero and is ended
// only by the zeroed block, so it must be shorter than szName. Map 7 is the default, so members
// share a map unless a test says otherwise.
sPartyMemberBlock Block(SI32 charUnique, SI32 level, const char* name, SI16 map = 7) {
    sPartyMemberBlock b = {};
    b.siCharUnique = charUnique;
    b.siLevel = level;
    std::memcpy(b.szName, name, std::strlen(name));
    b.clPos.siMapIndex = map;
    return b;
}

sPartyPos Pos(SI16 map, SI16 x, SI16 y) { return sPartyPos{map, x, y, {}}; }

class PartyDialogTest : public socialtest::SocialFixture {
protected:
    // Order matters here: the base sets up the client, the text table is written before LoadTexts
    // reads it, and the dialog is fetched after its texts exist. Messages sent while it opened are
    // dropped at the end, so tests count from zero.
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same text into all five language columns, so the expected strings hold
        // whichever column the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Texts without arguments become "t" and their key, so a check shows which key was used.
        // The ones below with arguments get readable formats, so a check shows the values filled
        // in.
        for (int key : {1987, 1988, 1989, 1990, 1991, 1992, 1993, 1994, 1997, 1998, 1221, 5183, 3326, 3756, 5845,
                        5846, 5847, 5848, 1266})
            text(key, std::string("t").append(std::to_string(key)));
        text(1986, "put %s out?");
        text(1995, "%s joined");
        text(1996, "%s left");
        text(1999, "%s was put out");
        text(2000, "%d of %d");
        text(2001, "%s invites you");
        text(5850, "mode %s");
        text(5855, "%s got %s x%d");
        text(5185, "warp to %s free");
        text(5184, "warp to %s with a ticket");
        text(1267, "%s refused");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        party = Dlg<CNPartyDlg>(CNPartyDlg::kIndex);
        ASSERT_NE(party, nullptr);
        client->sent.clear();
    }

    // A party of two made by 5803: the player (char unique 100) and "Ann" (200).
    void MakeParty(bool playerLeads) {
        // The leader's block comes first in both cases and takes slot 0. The player is therefore
        // in slot 0 when leading and in slot 1 under Ann, and the flag tells the dialog which it
        // is.
        if (playerLeads) party->PartyCreated(9, true, Block(kMe, 50, "Hero"), Block(200, 30, "Ann"));
        else party->PartyCreated(9, false, Block(200, 30, "Ann"), Block(kMe, 50, "Hero"));
        client->sent.clear();
    }
    // Joins the first four columns of each row as name, level, experience and a last one. The
    // tests compare only the front of the string, which leaves the fourth column unchecked.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        CListBox* list = party->GetList();
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            std::string row;
            for (SI16 c = 0; c < 4; ++c) row += std::string(c ? "|" : "") + list->GetText(r, c);
            out.push_back(row);
        }
        return out;
    }
    std::vector<std::string> ChatTexts() const {
        std::vector<std::string> out;
        const CChatEdit* view = party->GetView();
        for (size_t i = 0; i < view->GetLineCount(); ++i) out.emplace_back(view->GetLine(i).szText);
        return out;
    }
    // The last message sent: its size and body.
    std::pair<size_t, std::vector<UI8>> LastSent() const {
        const auto& m = client->sent.back();
        return {m.size(), std::vector<UI8>(m.begin() + kPacketHeaderSize, m.end())};
    }
    // Copies the value out byte by byte, because a field in the body need not be aligned for its
    // type. The offset is not checked, so the caller must have compared the size.
    template <class T>
    static T At(const std::vector<UI8>& body, size_t offset) {
        T v;
        std::memcpy(&v, body.data() + offset, sizeof v);
        return v;
    }
    CMsgBoxDlg* Box() { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }
    // Sets the row and then passes the list's event to the dialog by hand, so that the dialog acts
    // on the new selection.
    void Select(SI16 row) {
        party->GetList()->SetSelectIndex(row);
        party->OnEvent(24, CNPartyDlg::ID_LIST);
    }

    CNPartyDlg* party = nullptr;
};

// The dialog starts minimised and the player without a party, so the checks at the end show that
// creating the party restores the window and writes index 9 to the player.
TEST_F(PartyDialogTest, APartyMadeWithThePlayerAsLeader) {
    me->siPartyIndex = 0;
    party->Minimize(true);
    MakeParty(true);
    EXPECT_TRUE(party->IsInParty());
    EXPECT_TRUE(party->IsLeader());
    EXPECT_EQ(party->GetPartyIndex(), 9);
    for (SI32 i = 0; i < 4; ++i) EXPECT_TRUE(party->GetRadio(i)->IsEnabled()) << i;
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"t1990"}));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].substr(0, 10), "Hero|50|0|");
    EXPECT_EQ(Rows()[1].substr(0, 9), "Ann|30|0|");
    // The count text is filled with the members present and the party's limit of six, matching
    // slots 0 to 5.
    EXPECT_STREQ(party->GetCountText()->GetText(), "2 of 6");
    EXPECT_EQ(me->siPartyIndex, 9);
    EXPECT_TRUE(party->IsShown());
    EXPECT_FALSE(party->IsMinimized());
    EXPECT_TRUE(party->IsMember(200));
    EXPECT_TRUE(party->IsPartyMember(kMe));
}

// The radios follow leadership, and so does the handler behind them: the disabled state is not the
// only guard.
TEST_F(PartyDialogTest, APartyMadeByAnotherLeaderKeepsTheRadiosDisabled) {
    MakeParty(false);
    EXPECT_FALSE(party->IsLeader());
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"t1991"}));
    for (SI32 i = 0; i < 4; ++i) EXPECT_FALSE(party->GetRadio(i)->IsEnabled()) << i;
    // a non-leader pressing radio 3 sends nothing, even with the radio usable
    party->GetRadio(2)->Enable(true);
    party->GetRadio(2)->Select();
    party->OnEvent(5, CNPartyDlg::ID_RADIO1 + 2);
    EXPECT_TRUE(client->sent.empty());
    // The item mode stays at 1, since the press by a non-leader changed nothing locally either.
    EXPECT_EQ(party->GetItemMode(), 1);
}

// Joining gives only the party index and item mode, 12 and 2; the members are asked for with 5812
// and come in one by one. Each goes to the slot named in its message, and the count and rows grow
// as they arrive.
TEST_F(PartyDialogTest, JoiningAsksForTheListAndTheMembersArriveBySlot) {
    party->PartyJoined(12, 2);
    ASSERT_EQ(client->sent.size(), 1u);
    auto [size, body] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent[0].data()), 5812);
    // Five header bytes and the party index as an SI32 make 9.
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(At<SI32>(body, 0), 12);
    EXPECT_EQ(party->GetItemMode(), 2);
    EXPECT_TRUE(party->GetRadio(2)->IsChecked());
    EXPECT_EQ(me->siPartyIndex, 12);
    EXPECT_TRUE(party->IsShown());

    party->AddMember(true, 200, "Ann", 0, 30, Pos(7, 1, 1));
    party->AddMember(false, kMe, "Hero", 1, 50, Pos(7, 2, 2));
    party->AddMember(false, kMe, "Hero", 1, 51, Pos(7, 2, 2));  // the same slot again
    EXPECT_EQ(party->GetMemberCount(), 2);
    EXPECT_STREQ(party->GetCountText()->GetText(), "2 of 6");
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1].substr(0, 10), "Hero|51|0|");
    // The second arrival in slot 1 replaces the member there, so the count stays 2 and the level
    // becomes 51, but the joined line is written again.
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"t1992", "Ann joined", "Hero joined", "Hero joined"}));
}

// Slot 1 is left empty on purpose. When Ann leaves, slot 0 stays free until the leader change,
// which moves the new leader from slot 3 to slot 0 and frees slot 3; the others keep their slots.
TEST_F(PartyDialogTest, TheLeaderLeavesAndTheNextOneMovesIntoSlotZero) {
    party->PartyJoined(12, 1);
    party->AddMember(true, 200, "Ann", 0, 30, Pos(7, 1, 1));
    party->AddMember(false, 300, "Bob", 2, 40, Pos(7, 1, 1));
    party->AddMember(false, kMe, "Hero", 3, 50, Pos(7, 2, 2));
    // The colours of the first two rows are noted now, while Ann and Bob stand there, to compare
    // them after the rows have changed hands.
    const UI32 first = party->GetList()->GetItem(0, 0)->clrText[0];
    const UI32 second = party->GetList()->GetItem(1, 0)->clrText[0];

    party->MemberLeft(200, 0);
    EXPECT_EQ(party->GetMember(0).uiUsed, 0);
    EXPECT_EQ(ChatTexts().back(), "Ann left");
    party->ChangeLeader(kMe, 3);  // the player leads now
    EXPECT_EQ(party->GetMember(0).siCharUnique, kMe);
    EXPECT_EQ(party->GetMember(0).uiLeader, 1);
    EXPECT_EQ(party->GetMember(3).uiUsed, 0);
    EXPECT_TRUE(party->IsLeader());
    EXPECT_TRUE(party->GetRadio(0)->IsEnabled());
    // rows in slot order, the colours by the order of the rows
    EXPECT_EQ(Rows()[0].substr(0, 5), "Hero|");
    EXPECT_EQ(Rows()[1].substr(0, 4), "Bob|");
    // Hero was in the third row and now has the first row's colour, while Bob, still second, keeps
    // the second. The colour goes with the place in the list, not with the member or the slot;
    // clrText is indexed by column.
    EXPECT_EQ(party->GetList()->GetItem(0, 3)->clrText[3], first);
    EXPECT_EQ(party->GetList()->GetItem(1, 0)->clrText[0], second);
}

// A change counts only when its slot is within 0 to 5 and the char in that slot is the one named.
// Char 999 fails the second test for slot 1, and slots 6 and -1 fail the first.
TEST_F(PartyDialogTest, MessagesAboutOtherCharsOrSlotsChangeNothing) {
    MakeParty(true);
    party->MemberLeft(999, 1);
    party->MemberKicked(999, 1);
    party->ChangeLeader(999, 1);
    party->SetMemberExp(200, 1, 0);  // experience 0
    party->SetMemberExp(200, 6, 5);
    party->SetMemberExp(200, -1, 5);
    party->AddMember(false, 400, "Cat", 6, 1, Pos(7, 0, 0));
    party->AddMember(false, 400, "Cat", -1, 1, Pos(7, 0, 0));
    EXPECT_EQ(party->GetMemberCount(), 2);
    EXPECT_EQ(Rows()[1].substr(0, 9), "Ann|30|0|");
    EXPECT_EQ(party->GetMemberPos(6), nullptr);
    EXPECT_EQ(party->GetMemberPos(-1), nullptr);
    // The same call with a matching slot and a value above zero does change the row, so the calls
    // before it were dropped for their arguments.
    party->SetMemberExp(200, 1, 77);
    EXPECT_EQ(Rows()[1].substr(0, 10), "Ann|30|77|");
}

// Putting out another member only frees a slot, whereas the player's own departure clears the
// whole party, hides the dialog and disables the radios. Being put out also brings a notice, which
// leaving does not.
TEST_F(PartyDialogTest, ThePlayerLeavingOrPutOutEndsTheParty) {
    MakeParty(true);
    party->MemberKicked(200, 1);
    EXPECT_EQ(ChatTexts().back(), "Ann was put out");
    EXPECT_EQ(party->GetMemberCount(), 1);
    EXPECT_TRUE(party->IsShown());  // no reset at a count below 2 here

    // The party is made anew each time, because the previous step left it short of a member or
    // cleared it.
    MakeParty(true);
    party->MemberLeft(kMe, 0);
    EXPECT_FALSE(party->IsInParty());
    EXPECT_FALSE(party->IsShown());
    EXPECT_STREQ(party->GetCountText()->GetText(), "t1989");
    EXPECT_FALSE(party->GetRadio(0)->IsEnabled());

    MakeParty(true);
    party->MemberKicked(kMe, 0);
    EXPECT_FALSE(party->IsInParty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1997/t1998"}));
}

// Runs through the smaller server changes one after another on a single party, so later steps
// start from what earlier ones left.
TEST_F(PartyDialogTest, ItemModePositionLevelAndItemNotices) {
    MakeParty(true);
    party->SetItemMode(2);
    // The mode number is also the index of the radio: mode 2 checks the third one and is announced
    // with its own text.
    EXPECT_TRUE(party->GetRadio(2)->IsChecked());
    EXPECT_EQ(HeadTexts().back(), "mode t5846");
    party->SetItemMode(7);  // unknown: kept, an empty line, the choice as it was
    EXPECT_EQ(party->GetItemMode(), 7);
    EXPECT_EQ(HeadTexts().back(), "");
    EXPECT_TRUE(party->GetRadio(2)->IsChecked());
    // The colour is read from the newest message, the empty one written for the unknown mode, so
    // even that line gets the party's colour.
    EXPECT_EQ(MainManager<cltScreenMsg>(client)->GetMsgColor(MainManager<cltScreenMsg>(client)->GetMsgCount() - 1),
              InterfaceRGB(170, 255, 170));

    // the same map: the stored position only, the list not rebuilt
    party->GetList()->SetSelectIndex(1);
    party->OnEvent(24, CNPartyDlg::ID_LIST);
    party->SetMemberPos(200, Pos(7, 30, 40));
    EXPECT_EQ(party->GetMemberPos(1)->siX, 30);
    EXPECT_EQ(party->GetSelectedRow(), 1);
    party->SetMemberPos(200, Pos(8, 1, 1));
    EXPECT_EQ(party->GetSelectedRow(), -1);

    party->SetMemberLevel(200, 31);
    EXPECT_EQ(Rows()[1].substr(0, 7), "Ann|31|");

    AddItem(5000, 1);
    cltItem item;
    item.InitUnique(5000);
    item.siItemNum = 3;
    party->ShowItemGot(999, item);  // not a member
    // The count is taken just before the member's item, so exactly one new line must follow.
    const size_t heads = HeadTexts().size();
    party->ShowItemGot(200, item);
    ASSERT_EQ(HeadTexts().size(), heads + 1);
    EXPECT_EQ(HeadTexts().back().substr(0, 8), "Ann got ");
    // With switch 87 on, the same line goes to the party chat, so the number of head texts stays
    // the same and the newest chat line equals the earlier head text.
    client->SetCountrySwitch(87, true);  // into the party chat instead
    party->ShowItemGot(200, item);
    EXPECT_EQ(HeadTexts().size(), heads + 1);
    EXPECT_EQ(ChatTexts().back(), HeadTexts().back());
    client->SetCountrySwitch(87, false);
}

// This is the counterpart of the non-leader's press: the leader's choice sends 5821 with the mode
// as an SI16, and 5 + 2 bytes make 7.
TEST_F(PartyDialogTest, TheLeaderChoosesTheItemMode) {
    MakeParty(true);
    party->GetRadio(2)->Select();
    party->OnEvent(5, CNPartyDlg::ID_RADIO1 + 2);
    ASSERT_EQ(client->sent.size(), 1u);
    auto [size, body] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent[0].data()), 5821);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(At<SI16>(body, 0), 2);
    party->OnEvent(5, CNPartyDlg::ID_RADIO1 + 2);  // the mode already held
    EXPECT_EQ(client->sent.size(), 1u);
}

// The selected row decides which question the one button asks: the player's own row asks about
// leaving, another member's about putting that member out. Each question's data is what its answer
// needs, 4 bytes for the party index or 8 for the index and the char.
TEST_F(PartyDialogTest, LeaveAndPutOutQuestionsAndTheirAnswers) {
    MakeParty(true);
    Select(0);  // the leader's own row: the leave question
    party->OnEvent(0, CNPartyDlg::ID_LEAVE);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, CNPartyDlg::MSG_LEAVE);
    EXPECT_STREQ(Box()->GetRequest().szText, "t1988");
    ASSERT_EQ(Box()->GetDataLength(), 4);

    Select(1);
    party->OnEvent(0, CNPartyDlg::ID_LEAVE);
    EXPECT_EQ(Box()->GetRequest().siMsgNumber, CNPartyDlg::MSG_PUT_OUT);
    EXPECT_STREQ(Box()->GetRequest().szText, "put Ann out?");
    ASSERT_EQ(Box()->GetDataLength(), 8);
    // The bytes are copied out of the box so that the answers below can be given by hand with
    // shortened lengths.
    std::vector<UI8> data(Box()->GetData(), Box()->GetData() + 8);

    party->RetMsgBox(true, CNPartyDlg::MSG_PUT_OUT, data.data(), 4);  // too short for both words
    party->RetMsgBox(false, CNPartyDlg::MSG_PUT_OUT, data.data(), 8);
    EXPECT_TRUE(client->sent.empty());
    party->RetMsgBox(true, CNPartyDlg::MSG_PUT_OUT, data.data(), 8);
    auto [size, body] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 5811);
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(At<SI32>(body, 0), 9);
    // The char follows the party index in the body, the same order as in the question's data: 9 at
    // offset 0 and 200 at offset 4.
    EXPECT_EQ(At<SI32>(body, 4), 200);

    client->sent.clear();
    // One byte cannot hold the party index, so this yes is ignored. Four are enough, and the
    // put-out data serves again because it also begins with the index.
    party->RetMsgBox(true, CNPartyDlg::MSG_LEAVE, data.data(), 1);
    EXPECT_TRUE(client->sent.empty());
    party->RetMsgBox(true, CNPartyDlg::MSG_LEAVE, data.data(), 4);
    auto [leaveSize, leaveBody] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 5810);
    EXPECT_EQ(leaveSize, 9u);
    EXPECT_EQ(At<SI32>(leaveBody, 0), 9);
    // The dialog clears the party as soon as the request is sent, without waiting for a server
    // message.
    EXPECT_FALSE(party->IsInParty());

    // The warp answer takes the full 20-byte name field, zero-filled after "Ann", which gives 25
    // bytes with the header. It is sent although the party has just ended, so this answer does not
    // depend on being in a party.
    char name[20] = "Ann";
    party->RetMsgBox(true, CNPartyDlg::MSG_WARP, reinterpret_cast<UI8*>(name), 20);
    auto [warpSize, warpBody] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 6810);
    EXPECT_EQ(warpSize, 25u);
    EXPECT_STREQ(reinterpret_cast<const char*>(warpBody.data()), "Ann");
}

// The queue holds two lines and gives them out oldest first. A third line is lost, but the input
// is emptied all the same, so the player sees no difference.
TEST_F(PartyDialogTest, TwoTypedLinesWaitAndTheThirdIsDropped) {
    for (const char* line : {"one", "two", "three"}) {
        party->GetInput()->SetText(line);
        party->OnEvent(16, CNPartyDlg::ID_INPUT);
    }
    EXPECT_STREQ(party->GetInput()->GetText(), "");
    party->GetInput()->SetText("");
    party->OnEvent(16, CNPartyDlg::ID_INPUT);  // an empty line queues nothing
    // PopChat gets no length, so the buffer must be large enough for a whole queued line. On an
    // empty queue it returns false.
    char line[100];
    ASSERT_TRUE(party->PopChat(line));
    EXPECT_STREQ(line, "one");
    ASSERT_TRUE(party->PopChat(line));
    EXPECT_STREQ(line, "two");
    EXPECT_FALSE(party->PopChat(line));
}

// Icon places are shared with other windows, and the first one nobody holds is taken. With 1 held
// by a dialog and 2 by the whisper windows, the party gets 3.
TEST_F(PartyDialogTest, MinimisingTakesTheFirstFreeIconPlace) {
    // Sets a known rectangle, since minimising replaces it and restoring must bring back exactly
    // these values.
    party->SetRect(554, 66, 347, 416);
    socialtest::HoldIconPlace(*client, 97, 1);  // the letter dialog
    client->pclPrivateChatManager->SetIconPlace(2);  // the whisper windows
    socialtest::HoldIconPlace(*client, 281, 3);  // the help button: switch 23 off, not counted
    party->Minimize(true);
    EXPECT_EQ(party->GetIconPlace(), 3);
    EXPECT_EQ(static_cast<const cltMinimisedPlaceFace*>(party)->GetMinimisedPlace(), 3);  // what the whisper windows read
    EXPECT_EQ(party->m_siX, client->GetScreenXSize() + 5 - 135);
    EXPECT_EQ(party->m_siY, 215);
    EXPECT_EQ(party->m_siWidth, 34);
    EXPECT_TRUE(party->GetIcon()->IsShown());
    EXPECT_FALSE(party->GetList()->IsShown());
    // The frame sprite is emptied while only the icon is shown, and its name is put back on
    // restoring.
    EXPECT_STREQ(party->m_szFrameSprite, "");

    // The icon's event undoes everything: the old rectangle and the children return, and place 0
    // means that no icon place is held.
    party->OnEvent(10, CNPartyDlg::ID_ICON);
    EXPECT_FALSE(party->IsMinimized());
    EXPECT_EQ(party->m_siX, 554);
    EXPECT_EQ(party->m_siY, 66);
    EXPECT_EQ(party->m_siWidth, 347);
    EXPECT_EQ(party->GetIconPlace(), 0);
    EXPECT_STREQ(party->m_szFrameSprite, "ninterface/interface/interface_20x20_00_109.spr");
    EXPECT_TRUE(party->GetList()->IsShown());

    // With the switch on, places 1, 2 and 3 are all held, so the same minimising now ends at 4.
    client->SetCountrySwitch(23, true);  // the help button's place counts now
    party->Minimize(true);
    EXPECT_EQ(party->GetIconPlace(), 4);
    party->Minimize(false);
    client->SetCountrySwitch(23, false);
}

// Action re-evaluates the button from the map's data on each call. While the dialog is minimised
// it does not enable the button, even on an ordinary map, so the state catches up at the first
// Action after restoring.
TEST_F(PartyDialogTest, TheLeaveButtonFollowsInstanceMapsUnlessMinimised) {
    sMapInfoColumns columns = {};
    columns.siInstanceKind = 1;
    maps->SetMapInfo(kMapIndex, columns);
    party->Action();
    EXPECT_FALSE(party->GetLeaveButton()->IsEnabled());
    maps->SetMapInfo(kMapIndex, sMapInfoColumns{});
    party->Minimize(true);
    party->Action();
    EXPECT_FALSE(party->GetLeaveButton()->IsEnabled());
    party->Minimize(false);
    party->Action();
    EXPECT_TRUE(party->GetLeaveButton()->IsEnabled());
}

// A name of 300 letters is cut to 259, which leaves the last byte of a 260-byte field for the
// zero. A null name is accepted and empties the field.
TEST_F(PartyDialogTest, TheFrameSpriteKeeps259Bytes) {
    const std::string longName(300, 'a');
    party->SetFrameSprite(longName.c_str());
    EXPECT_EQ(std::string(party->m_szFrameSprite), longName.substr(0, 259));
    party->SetFrameSprite(nullptr);
    EXPECT_STREQ(party->m_szFrameSprite, "");
}

// The client asks about members without knowing the dialog's class, and its answers must follow
// the dialog's state: false before a party, true for 200 but not for 201, and false again once the
// party is deleted.
TEST_F(PartyDialogTest, TheClientCoreReachesTheDialogThroughItsFaces) {
    EXPECT_FALSE(client->PartyDialogHasMember(200));
    MakeParty(true);
    EXPECT_TRUE(client->IsPartyMember(200));
    EXPECT_TRUE(client->PartyDialogHasMember(200));
    EXPECT_TRUE(client->PartyDialogIsMember(200));
    EXPECT_FALSE(client->PartyDialogHasMember(201));
    party->AddChatLine("Ann", "hi");
    EXPECT_EQ(ChatTexts().back(), "hi");
    EXPECT_STREQ(party->GetView()->GetLine(party->GetView()->GetLineCount() - 1).szName, "Ann");
    // A party deleted as a whole ends as when the player leaves: the state is cleared and the
    // dialog hidden.
    party->PartyDeleted();
    EXPECT_FALSE(party->IsInParty());
    EXPECT_FALSE(party->IsShown());
    EXPECT_FALSE(client->PartyDialogIsMember(200));
}

class PartyInviteDialogTest : public PartyDialogTest {
protected:
    // The base comes first because it loads the texts the invitation uses and opens the party
    // dialog, so both dialogs exist in these tests.
    void SetUp() override {
        PartyDialogTest::SetUp();
        invite = Dlg<CNPartyInviteDlg>(CNPartyInviteDlg::kIndex);
        ASSERT_NE(invite, nullptr);
    }
    CNPartyInviteDlg* invite = nullptr;
};

// The dialog remembers which kind of invitation it shows last, and the accept button answers
// accordingly: 5802 with the person alone, or 5808 with the party index and then the person.
TEST_F(PartyInviteDialogTest, AcceptingAnswersTheKindOfInvitation) {
    invite->ShowInvite(77, "Ann");
    EXPECT_STREQ(invite->GetText()->GetText(), "Ann invites you");
    EXPECT_TRUE(invite->IsShown());
    invite->OnEvent(0, CNPartyInviteDlg::ID_ACCEPT);
    auto [size, body] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 5802);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(At<SI32>(body, 0), 77);
    EXPECT_FALSE(invite->IsShown());

    invite->ShowJoinInvite("Bob", 78, 0);  // no party: ignored
    EXPECT_FALSE(invite->IsShown());
    // The ignored invitation must not overwrite the stored one either, so the person is still 77
    // and not 78.
    EXPECT_EQ(invite->GetPersonId(), 77);
    invite->ShowJoinInvite("Bob", 78, 4);
    invite->OnEvent(1, CNPartyInviteDlg::ID_ACCEPT);  // not a click
    EXPECT_TRUE(invite->IsShown());
    invite->OnEvent(0, CNPartyInviteDlg::ID_ACCEPT);
    auto [joinSize, joinBody] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 5808);
    // Two SI32 values after the header, 5 + 8 bytes.
    EXPECT_EQ(joinSize, 13u);
    EXPECT_EQ(At<SI32>(joinBody, 0), 4);
    EXPECT_EQ(At<SI32>(joinBody, 4), 78);
}

// Closing through child 0 hides the dialog silently, so the inviter is told nothing; only the
// refuse button sends 5806 with the inviter's id. The invitation is shown again in between because
// closing has hidden it.
TEST_F(PartyInviteDialogTest, RefusingSendsAndClosingDoesNot) {
    invite->ShowInvite(77, "Ann");
    invite->OnEvent(0, 0);
    EXPECT_FALSE(invite->IsShown());
    EXPECT_TRUE(client->sent.empty());
    invite->ShowInvite(77, "Ann");
    invite->OnEvent(0, CNPartyInviteDlg::ID_REFUSE);
    auto [size, body] = LastSent();
    EXPECT_EQ(GetPacketType(client->sent.back().data()), 5806);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(At<SI32>(body, 0), 77);
}

// Both dialogs are built once, at the place their screen mode gives, inside the screen; a second build
// changes nothing.
TEST_F(PartyInviteDialogTest, BothDialogsTakeTheirScreenModesPlaceOnce) {
    // One screen mode with the places expected for both dialogs. For modes 0 and 1 the party
    // window's x is 880 - 347 = 533 instead of 554; in modes 2 and 4 its place fits as it is.
    struct Case {
        SI32 mode;
        SI16 partyX, partyY, inviteX, inviteY;
    };
    // on the 800-pixel screens the party window's 347 pixels from x 554 would pass the view's right
    // edge (880 with the margin): it stands at that edge
    for (const Case& c : {Case{0, 533, 66, 554, 66}, Case{1, 533, 66, 554, 66}, Case{2, 620, 220, 720, 66},
                          Case{4, 620, 220, 720, 66}}) {
        client->siScreenMode = c.mode;
        // The resolution has to be set before Create, which works out the place from it.
        client->SetResolutionFromScreenMode(c.mode, false);
        // These are separate objects on the stack, not the dialogs the client holds, so each mode
        // gets a first build of its own.
        CNPartyDlg fresh;
        CNPartyInviteDlg asked;
        fresh.Create();
        asked.Create();
        EXPECT_EQ(fresh.m_siX, c.partyX) << c.mode;
        EXPECT_EQ(fresh.m_siY, c.partyY) << c.mode;
        EXPECT_EQ(asked.m_siX, c.inviteX) << c.mode;
        EXPECT_EQ(asked.m_siY, c.inviteY) << c.mode;
        CListBox* list = fresh.GetList();
        CEditBox* text = asked.GetText();
        // The window is moved to (1, 2) so that a second build that placed it again would be
        // noticed. The unchanged list and text pointers show that the children are not made again.
        fresh.SetRect(1, 2, fresh.m_siWidth, fresh.m_siHeight);
        fresh.Create();
        asked.Create();
        EXPECT_EQ(fresh.m_siX, 1) << c.mode;
        EXPECT_EQ(fresh.GetList(), list) << c.mode;
        EXPECT_EQ(asked.GetText(), text) << c.mode;
    }
    // Puts the first screen mode back, so the client does not stay in the last mode of the loop.
    client->siScreenMode = 0;
    client->SetResolutionFromScreenMode(0, false);
}

// Watch mode is checked before anything is stored: both kinds of invitation leave the person and
// the party index at 0, besides not being shown.
TEST_F(PartyInviteDialogTest, WatchModeNeitherShowsNorChanges) {
    client->bWatchMode = true;
    invite->ShowInvite(77, "Ann");
    invite->ShowJoinInvite("Bob", 78, 4);
    EXPECT_FALSE(invite->IsShown());
    EXPECT_EQ(invite->GetPersonId(), 0);
    EXPECT_EQ(invite->GetPartyIndex(), 0);
    client->bWatchMode = false;
}

}  // namespace

// What the popup menu and the minimap read: the party state and each used slot's member.
TEST_F(PartyDialogTest, TheMembersFaceGivesThePartyAndItsUsedSlots) {
    // The face is the same object seen through its base class, so what is changed through party
    // shows here at once.
    const cltPartyMembersFace& face = *party;
    EXPECT_FALSE(face.IsInParty());
    party->PartyJoined(12, 1);
    // Ann leads from slot 0 and Bob is in slot 3, with the slots between them empty. The player is
    // not among the members added, and the party still counts as joined.
    party->AddMember(true, 200, "Ann", 0, 30, Pos(7, 1, 2));
    party->AddMember(false, 300, "Bob", 3, 40, Pos(8, 4, 5));
    EXPECT_TRUE(face.IsInParty());
    EXPECT_FALSE(face.IsPartyLeader());
    EXPECT_EQ(face.GetPartyId(), 12);
    SI32 unique = 0;
    sPartyPos pos{};
    ASSERT_TRUE(face.GetMemberSlot(3, &unique, &pos));
    EXPECT_EQ(unique, 300);
    EXPECT_EQ(pos.siMapIndex, 8);
    EXPECT_EQ(pos.siX, 4);
    EXPECT_EQ(pos.siY, 5);
    // Slot 1 is within the range but unused, while -1 and 6 lie outside it; all three give false,
    // so a caller can walk the slots and skip the gaps.
    for (SI32 slot : {-1, 1, 6}) EXPECT_FALSE(face.GetMemberSlot(slot, &unique, &pos)) << slot;
}
