// The residents dialog: opening and closing with its request, the list of an answer 7207, the
// move home with its questions and requests, details, whispers and the village chat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/records/DialogIndexCore.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/Msg7200ResidentList.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/WhisperFixture.h"

namespace {

// Serves as the player's home village and, in the test of moving while already there, as the map
// type that marks the map as that village.
constexpr SI32 kHome = 3;

// Puts the player in a game with one known village, Oakvale, as home. The helpers build answer
// 7207's entries, read back what was sent and stand in for the user's reply to a question box.
class ResidentsTest : public socialtest::WhisperFixture {
protected:
    // The base SetUp comes first because the client it prepares is used on the next line, and the
    // village manager must be installed before a village can be added. The player becomes person
    // 500, "Hero", the id that the test of whispering to oneself relies on.
    void SetUp() override {
        WhisperFixture::SetUp();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(kHome, "Oakvale", 10, 10, 0, 0, false, false);
        Person().clBI.siHomeVillage = kHome;
        Person().clBI.clPerson.Set(500, "Hero");
    }
    CNResidentsDlg* Residents() { return Dlg<CNResidentsDlg>(CNResidentsDlg::kIndex); }
    // The entry is zeroed first and strncpy stops at the field's size, so a name shorter than
    // szName ends in a zero while one that fills it has no terminator.
    static sResidentInfo Resident(SI32 id, const char* name, SI32 a, SI32 b, UI8 rankType, UI8 rankKind) {
        sResidentInfo r{};
        r.siPersonId = id;
        std::strncpy(r.szName, name, sizeof r.szName);
        r.siValueA = a;
        r.siValueB = b;
        r.clRank.Set(rankType, rankKind);
        return r;
    }
    // The body's size comes from the entries, while the count is passed separately. A test can
    // therefore claim more residents than the body holds, or a negative number.
    void SetList(const std::vector<sResidentInfo>& entries, SI32 count) {
        Residents()->SetResidentList(reinterpret_cast<const UI8*>(entries.data()),
                                     static_cast<UI32>(entries.size() * sizeof(sResidentInfo)), count);
    }
    // Reads the four columns in order: name, first value, post and second value. An entry with
    // values 40 and 7 gives "Ann", "40", "no post", "7".
    std::vector<std::string> Row(SI16 row) {
        std::vector<std::string> out;
        for (SI16 c = 0; c < 4; ++c) out.emplace_back(Residents()->GetList()->GetText(row, c));
        return out;
    }
    // Copies the four bytes just after the packet header, with memcpy because that offset need not
    // be aligned. The packet must exist and reach that far, so check the number or types of sent
    // packets first.
    SI32 SentValue(size_t i) const {
        SI32 v = 0;
        std::memcpy(&v, client->sent[i].data() + kPacketHeaderSize, sizeof v);
        return v;
    }
    // Gives nullptr when the box is missing, of another class or hidden, so a result other than
    // nullptr means that a question is on screen.
    const sMsgBox* Question() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? &box->GetRequest() : nullptr;
    }
    // Calls the dialog's RetMsgBox directly with the first four bytes the box was given, instead
    // of pressing its buttons. The box itself is not touched, which lets a test answer the same
    // question twice. Call it only after a question has been put up.
    void AnswerQuestion(bool ok) {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        UI8 data[4];
        std::memcpy(data, box->GetData(), sizeof data);
        Residents()->RetMsgBox(ok, 0, data, sizeof data);
    }
    cltVillageManager* villages = nullptr;
};

TEST_F(ResidentsTest, ToggleAsksForTheListWhenOpeningAndEmptiesItWhenClosing) {
    // Without a home village there is no list to ask for: Toggle gives a notice, stays hidden and
    // sends nothing.
    Person().clBI.siHomeVillage = 0;
    Residents()->Toggle();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2457/t2452"}));
    EXPECT_FALSE(Residents()->IsShown());
    EXPECT_TRUE(client->sent.empty());

    Person().clBI.siHomeVillage = kHome;
    Residents()->Toggle();
    EXPECT_TRUE(Residents()->IsShown());
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_ONLINERESIDENTLIST}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    EXPECT_EQ(SentValue(0), kHome);
    SetList({Resident(11, "Ann", 40, 7, 0, 0)}, 1);
    EXPECT_EQ(Residents()->GetList()->GetRowCount(), 1);
    Residents()->Toggle();
    EXPECT_FALSE(Residents()->IsShown());
    EXPECT_EQ(Residents()->GetList()->GetRowCount(), 0);
    EXPECT_EQ(Residents()->GetResidentCount(), 0u);
    // Still the one packet from opening, so closing empties the list without asking the server
    // again.
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(ResidentsTest, TheListShowsResidentsWithAPersonIdAndTakesNoMoreThanTheBodyOrAHundred) {
    Residents();
    // The middle entry has person id 0 and is skipped without leaving a gap, so three entries give
    // two rows and Bob lands in row 1.
    SetList({Resident(11, "Ann", 40, 7, 0, 0), Resident(0, "Gone", 1, 1, 0, 0), Resident(12, "Bob", 55, 9, 1, 0)}, 3);
    ASSERT_EQ(Residents()->GetList()->GetRowCount(), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Ann", "40", "no post", "7"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Bob", "55", "no post", "9"}));  // a rank type without a kind

    SetList({}, 0);
    EXPECT_EQ(Residents()->GetList()->GetRowCount(), 0);
    SetList({Resident(11, "Ann", 40, 7, 0, 0)}, 255);  // a count past the body
    EXPECT_EQ(Residents()->GetResidentCount(), 1u);
    // The body really holds 120 entries and the count agrees, so only the limit of 100 can cut it
    // down.
    std::vector<sResidentInfo> many(120, Resident(13, "Cy", 1, 1, 0, 0));
    SetList(many, 120);
    EXPECT_EQ(Residents()->GetResidentCount(), 100u);
    // A negative count gives an empty list even though the body holds a valid entry.
    SetList({Resident(11, "Ann", 40, 7, 0, 0)}, -5);
    EXPECT_EQ(Residents()->GetResidentCount(), 0u);
}

TEST_F(ResidentsTest, TheMoveHomeAsksByTheRightItHasAndSendsItsRequest) {
    Residents();
    // without a free right or the warp item
    Residents()->OnEvent(0, CNResidentsDlg::ID_MOVE);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1413/t1414"}));
    // With neither right in hand the button ends in a notice, and no question is left waiting for
    // an answer.
    EXPECT_EQ(Question(), nullptr);

    // the warp item
    Person().clCharItem.clItem[20].siUnique = 24000;
    Person().clCharItem.clItem[20].siItemNum = 1;
    Residents()->OnEvent(0, CNResidentsDlg::ID_MOVE);
    ASSERT_NE(Question(), nullptr);
    EXPECT_STREQ(Question()->szTitle, "t1418");
    EXPECT_STREQ(Question()->szText, "warp to Oakvale?");
    // Clears the sounds made so far, so that the check below covers only those made by the answer.
    client->sounds.clear();
    AnswerQuestion(true);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_VILLAGEWARP}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    EXPECT_EQ(SentValue(0), kHome);
    EXPECT_FALSE(client->sounds.empty());

    // a free right
    client->sent.clear();
    // The warp item from the previous step is still in slot 20, so this also shows that the free
    // right is taken first when the player has both.
    Person().clCharItem.clItem[11].siUnique = 23470;
    Residents()->OnEvent(0, CNResidentsDlg::ID_MOVE);
    ASSERT_NE(Question(), nullptr);
    EXPECT_STREQ(Question()->szTitle, "t3189");
    EXPECT_STREQ(Question()->szText, "go to Oakvale?");
    // Declining must send nothing. The same question is then accepted, so the request that follows
    // comes from the second answer alone.
    AnswerQuestion(false);
    EXPECT_TRUE(client->sent.empty());
    AnswerQuestion(true);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PAID_WARP}));
    // The paid warp is a longer request than the 9 bytes of the village warp, but the village
    // number still comes first after the header.
    EXPECT_EQ(client->sent[0].size(), 29u);
    EXPECT_EQ(SentValue(0), kHome);
}

TEST_F(ResidentsTest, MovingWithoutAHomeOrInsideItOnlyTellsSo) {
    Residents();
    Person().clBI.siHomeVillage = 0;
    Residents()->OnEvent(0, CNResidentsDlg::ID_MOVE);
    Person().clBI.siHomeVillage = kHome;
    sMapInfoColumns columns{};
    // The dialog takes a map whose type equals the home village's number as being at home, and
    // then only tells the player so.
    columns.siMapType = kHome;
    maps->SetMapInfo(kMapIndex, columns);
    Residents()->OnEvent(0, CNResidentsDlg::ID_MOVE);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2451/t2452", "t2453/t2454"}));
    EXPECT_EQ(Question(), nullptr);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ResidentsTest, DetailAndWhisperGoToTheSelectedResidentButNotToOneself) {
    Residents()->Toggle();
    // Opening has sent the list request; it is dropped here so that only detail and whisper
    // requests are counted.
    client->sent.clear();
    SetList({Resident(11, "Ann", 40, 7, 0, 0), Resident(500, "Hero", 50, 1, 0, 0)}, 2);
    Residents()->OnEvent(0, CNResidentsDlg::ID_DETAIL);  // nothing chosen
    EXPECT_TRUE(client->sent.empty());
    ASSERT_TRUE(Residents()->GetList()->SetSelectIndex(0));
    // The selection is set in code, so the list event is raised by hand; handling it copies the
    // chosen name into the name field.
    Residents()->OnEvent(24, CNResidentsDlg::ID_LIST);
    EXPECT_STREQ(Residents()->GetNameField()->GetText(), "Ann");
    Residents()->OnEvent(0, CNResidentsDlg::ID_DETAIL);
    Residents()->OnEvent(0, CNResidentsDlg::ID_WHISPER);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PERSONALINFO, GAMEMSG_REQUEST_OPENWHISPER}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    // Both requests carry the resident's person id, 11, and not the row number, which is 0.
    EXPECT_EQ(SentValue(0), 11);
    EXPECT_EQ(SentValue(1), 11);

    client->sent.clear();
    // Row 1 is person 500, the player. The whisper is refused with a notice and no request goes
    // out.
    ASSERT_TRUE(Residents()->GetList()->SetSelectIndex(1));
    Residents()->OnEvent(0, CNResidentsDlg::ID_WHISPER);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2449/t2450"}));
}

TEST_F(ResidentsTest, VillageChatWhileHiddenAlsoShowsOverTheScreenAndTheChannelPicksTheRequest) {
    Residents();
    Chat();
    // The dialog exists but is hidden, so the line goes both into its view and into a screen
    // message slot, where the name is put in brackets.
    Residents()->AddChat("Ann", "hello all");
    EXPECT_EQ(ViewLines(Residents()->GetView()), (std::vector<std::string>{"<Ann>|hello all 1"}));
    EXPECT_STREQ(MainManager<cltScreenMsg>(client)->GetSlotText(SCREENSLOT_I), "[Ann]:hello all");
    Residents()->Toggle();
    // The slot is emptied first, so finding it still empty proves that a line arriving while the
    // dialog is open goes to the view alone.
    MainManager<cltScreenMsg>(client)->SetTextI("");
    Residents()->AddChat("Bob", "again");
    EXPECT_STREQ(MainManager<cltScreenMsg>(client)->GetSlotText(SCREENSLOT_I), "");
    EXPECT_EQ(ViewLines(Residents()->GetView()).size(), 2u);

    Residents()->GetInput()->SetText("village line");
    Residents()->OnEvent(16, CNResidentsDlg::ID_INPUT);
    // The first line went out on the channel chosen at the start, with code 26550. Entry 1 changes
    // the code to 26531 for the next line.
    Residents()->GetChannelBox()->SetCurSel(1, false);
    Residents()->GetInput()->SetText("rank line");
    Residents()->OnEvent(16, CNResidentsDlg::ID_INPUT);
    // The requests typed here are read from the chat window's queue: the residents dialog puts its
    // lines there and does not send them itself.
    EXPECT_EQ(SocialFixture::Queued(), (std::vector<std::string>{"26550 village line", "26531 rank line"}));
    EXPECT_EQ(ViewLines(Residents()->GetView()).size(), 2u);  // the line comes back from the server
}

TEST_F(ResidentsTest, TheChatWindowsNoticesReachTheResidentsViewInItsColours) {
    Residents();
    // The notice is given to the chat window, not to the residents dialog, so finding it in the
    // residents view shows that the chat window passes it on.
    Chat()->AddNotice("Admin", "server news");
    EXPECT_EQ(ViewLines(Residents()->GetView()), (std::vector<std::string>{"Admin|server news 1"}));
}

}  // namespace
