// The guild info window (villages, the village's guilds, the message to a master), the guild
// member window (the list, warp, whisper, community page) and the post-office message.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/records/BasicRecords.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/GuildInfoFixture.h"

namespace {

using guildinfotest::GuildInfoFixture;
using testsupport::MsgBuilder;

// Info() and Members() open their window when it is not there yet, so a bare call to either also
// serves as the opening step. The Guild and Member helpers fill one entry of an answer, and Select
// picks a member.
class GuildInfoTest : public GuildInfoFixture {
protected:
    CNGuildInfoDlg* Info() { return Dlg<CNGuildInfoDlg>(CNGuildInfoDlg::kIndex); }
    CNGuildMemberDlg* Members() { return Dlg<CNGuildMemberDlg>(CNGuildMemberDlg::kIndex); }
    // Looks the window up without building it, unlike Dlg, so nullptr tells a test that the
    // message was never opened or has closed.
    CNGuildSendMsgDlg* SendMsg() {
        return dynamic_cast<CNGuildSendMsgDlg*>(client->GetDialog(CNGuildSendMsgDlg::kIndex));
    }
    std::vector<std::string> VillageItems() {
        std::vector<std::string> out;
        const CComboBox* box = Info()->GetVillages();
        for (SI16 i = 0; i < box->GetCount(); ++i) out.emplace_back(box->GetItemText(i));
        return out;
    }
    // The list must come in zeroed, since the copies write no terminator: a name of 13 or more
    // characters fills its field to the last byte, and a shorter one ends at the zeros already
    // there.
    static void Guild(sGuildListAnswer& list, SI32 i, SI32 unique, const char* name, SI16 level, const char* master,
                      SI32 map) {
        list.siUnique[i] = unique;
        std::memcpy(list.szName[i], name, std::min<size_t>(std::strlen(name), 13));
        list.siLevel[i] = level;
        std::memcpy(list.szMaster[i], master, std::min<size_t>(std::strlen(master), 20));
        list.siMapIndex[i] = map;
    }
    // As in Guild, a name of 20 or more characters leaves no terminator, and the rest of the field
    // relies on a zeroed list.
    static void Member(sGuildMemberListAnswer& list, SI32 i, SI32 id, const char* name, SI32 map, bool online) {
        list.siPersonId[i] = id;
        std::memcpy(list.szName[i], name, std::min<size_t>(std::strlen(name), 20));
        list.siMapIndex[i] = map;
        list.uiOnline[i] = online ? 1 : 0;
    }
    // Three members: Ann online on the fixture's map, Bob offline, Cy online.
    void ListThree() {
        NameMap(kMapIndex, "Field");
        sGuildMemberListAnswer list{};
        Member(list, 0, 11, "Ann", kMapIndex, true);
        Member(list, 1, 12, "Bob", kMapIndex, false);
        Member(list, 2, 13, "Cy", kMapIndex, true);
        // The window has to exist before the answer is dispatched. Opening it also sends the list
        // request, which is why the sent messages are cleared at the end.
        Members();
        DispatchRecord(GAMEMSG_RESPONSE_GUILD_MEMBERLIST, list);
        client->sent.clear();
    }
    // Setting the row and raising the list's event are two steps, and the buttons are judged after
    // the second. The return type is void because ASSERT_TRUE returns from the function it stands
    // in.
    void Select(SI16 row) {
        ASSERT_TRUE(Members()->GetList()->SetSelectIndex(row));
        Members()->OnEvent(24, CNGuildMemberDlg::ID_LIST);
    }
};

TEST_F(GuildInfoTest, OpeningAsksForTheVillagesWhichAreListedInUniqueOrder) {
    // The names are chosen so that unique order (2, 5, 9) gives Birch, Ash, Cedar while
    // alphabetical order would put Ash first.
    villages->AddVillage(2, "Birch", 0, 0, 0, 0, false, false);
    villages->AddVillage(5, "Ash", 0, 0, 0, 0, false, false);
    villages->AddVillage(9, "Cedar", 0, 0, 0, 0, false, false);
    Info();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILD_VILLAGELIST).I32(0).Bytes());
    sGuildVillageListAnswer flags{};
    for (SI32 unique : {9, 2, 5, 7}) flags.uiHasGuild[unique] = 1;  // 7 has no village
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_VILLAGELIST, flags);
    EXPECT_EQ(VillageItems(), (std::vector<std::string>{"Birch", "Ash", "Cedar"}));
    // a short answer reads as no flags
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_VILLAGELIST).U8(0).U8(0).U8(1));
    // The body holds flags for uniques 0, 1 and 2 only, and just 2 is set. Ash and Cedar vanish,
    // so an answer replaces the items instead of adding to them.
    EXPECT_EQ(VillageItems(), (std::vector<std::string>{"Birch"}));
}

TEST_F(GuildInfoTest, ChoosingAVillageAsksForItsGuildsAndTheAnswerNumbersTheGuildsWithoutGaps) {
    villages->AddVillage(4, "Oakvale", 0, 0, 0, 0, false, false);
    NameMap(30, "Deep Cave");
    Info();
    sGuildVillageListAnswer flags{};
    flags.uiHasGuild[4] = 1;
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_VILLAGELIST, flags);
    client->sent.clear();
    // With true as its second argument the selection itself leads to the request, with no event
    // raised by the test.
    ASSERT_TRUE(Info()->GetVillages()->SetCurSel(0, true));
    ASSERT_EQ(client->sent.size(), 1u);
    // The request names the village by its unique, 4, and not by its row, 0. The 259 is the
    // window's own dialog index, which comes back in the answer as the requester.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILD_LIST).I32(4).I32(259).Bytes());

    sGuildListAnswer list{};
    Guild(list, 0, 3, "Wolves", 7, "Erik", 30);
    // Unique 0 marks an unused entry, so Ghost is passed over though its other fields are filled.
    // Bears, the third entry, is therefore numbered 2.
    Guild(list, 1, 0, "Ghost", 1, "Nobody", 30);
    Guild(list, 2, 5, "Bears1234567890", 2, "Finn", 0);  // a name filling its 13 bytes
    list.siRequester = kGuildRequesterInfo;
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_LIST, list);
    // The 15 characters of the second name are cut to the 13 of the field, and map 0 gives an
    // empty last column.
    EXPECT_EQ(Rows(Info()->GetList(), 5),
              (std::vector<std::string>{"1|Wolves|7|Erik|Deep Cave", "2|Bears12345678|2|Finn|"}));

    // another window's list does not reach this one
    list.siRequester = 183;
    // Filling the skipped entry would add a third row if the list were taken, so the unchanged
    // count of 2 shows that it was turned away.
    list.siUnique[1] = 8;
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_LIST, list);
    EXPECT_EQ(Info()->GetList()->GetRowCount(), 2);
}

TEST_F(GuildInfoTest, OnlyMastersAndSubMastersMayWriteAndWritingOpensTheMessageToTheMaster) {
    for (UI8 grade : {0, 2, 3}) {
        SetGrade(grade);
        EXPECT_FALSE(Info()->GetWriteButton()->IsShown()) << int(grade);
        // Destroying the window makes the next Info() build a new one, so each grade is judged on
        // a window opened under it.
        client->DestroyInterface(Info());
    }
    SetGrade(4);
    EXPECT_TRUE(Info()->GetWriteButton()->IsShown());
    client->DestroyInterface(Info());
    SetGrade(1);
    EXPECT_TRUE(Info()->GetWriteButton()->IsShown());

    Info()->OnEvent(0, CNGuildInfoDlg::ID_WRITE);  // nothing chosen
    EXPECT_EQ(SendMsg(), nullptr);
    sGuildListAnswer list{};
    Guild(list, 0, 3, "Wolves", 7, "Erik", 0);
    // The list goes straight to the window and not through the dispatcher, so its requester can
    // stay 0 here.
    Info()->SetGuildList(reinterpret_cast<const UI8*>(&list), sizeof list);
    ASSERT_TRUE(Info()->GetList()->SetSelectIndex(0));
    Info()->OnEvent(0, CNGuildInfoDlg::ID_WRITE);
    ASSERT_NE(SendMsg(), nullptr);
    EXPECT_STREQ(SendMsg()->GetRecipient(), "Erik");
}

TEST_F(GuildInfoTest, TheMessageSendsItsFirst127BytesZeroFilledAndClosesEitherWay) {
    CNGuildSendMsgDlg* dlg = Dlg<CNGuildSendMsgDlg>(CNGuildSendMsgDlg::kIndex);
    // The window keeps 19 characters and a terminator, so the final T is lost.
    dlg->SetRecipient("ABCDEFGHIJKLMNOPQRST");  // 20 characters
    EXPECT_STREQ(dlg->GetRecipient(), "ABCDEFGHIJKLMNOPQRS");
    // A null name leaves the earlier recipient in place instead of clearing it.
    dlg->SetRecipient(nullptr);
    EXPECT_STREQ(dlg->GetRecipient(), "ABCDEFGHIJKLMNOPQRS");
    const std::string text(200, 'x');
    dlg->GetTextBox()->SetText(text.c_str());
    dlg->OnEvent(0, CNGuildSendMsgDlg::ID_SEND);
    // Closing takes effect only when the pending deletes run. The old pointer must not be used
    // after this, so the second half opens the window anew.
    ProcessDeletes();
    EXPECT_EQ(SendMsg(), nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // Five header bytes, 20 for the recipient, 128 for the text and 2 for the kind make 155.
    ASSERT_EQ(client->sent[0].size(), 155u);
    EXPECT_EQ(GetPacketType(client->sent[0].data()), GAMEMSG_REQUEST_POSTOFFICE_SENDMSG);
    const sPostMsg post = SentBody<sPostMsg>(0);
    EXPECT_STREQ(post.szRecipient, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(std::string(post.szText), text.substr(0, 127));
    EXPECT_EQ(post.siKind, 0);

    // an empty text sends nothing and still closes
    client->sent.clear();
    dlg = Dlg<CNGuildSendMsgDlg>(CNGuildSendMsgDlg::kIndex);
    dlg->SetRecipient("Erik");
    dlg->OnEvent(0, CNGuildSendMsgDlg::ID_SEND);
    ProcessDeletes();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(SendMsg(), nullptr);
}

TEST(PostMsg, ShortTextsAreCopiedToTheirEndAndTheRestZeroed) {
    // the sources are exactly as long as their texts: reading past them would be caught
    const std::vector<char> name = {'E', 'r', 'i', 'k', 0};
    const std::vector<char> text = {'h', 'i', 0};
    sPostMsg post;
    // The pattern makes every byte that Set leaves untouched show up as non-zero in the loops
    // below.
    std::memset(&post, 0xAB, sizeof post);
    post.Set(name.data(), text.data(), 3);
    EXPECT_STREQ(post.szRecipient, "Erik");
    EXPECT_STREQ(post.szText, "hi");
    EXPECT_EQ(post.siKind, 3);
    // The loops start at the length of each text, 4 and 2, so they cover the terminator as well as
    // the whole tail of the field.
    for (size_t i = 4; i < sizeof post.szRecipient; ++i) EXPECT_EQ(post.szRecipient[i], 0) << i;
    for (size_t i = 2; i < sizeof post.szText; ++i) EXPECT_EQ(post.szText[i], 0) << i;
}

TEST_F(GuildInfoTest, TheMemberWindowShowsTheGuildAsksForTheListAndEndsItAtTheFirstZeroId) {
    std::snprintf(Person().clBI.clGuild.szGuildName, MAX_GUILD_NAME, "%s", "Wolves");
    client->CurrentClock = 5000;
    Members();
    EXPECT_STREQ(Members()->GetHeading()->GetStoredText(), "guild Wolves");
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILD_MEMBERLIST).I32(0).Bytes());
    // No member is selected yet, so there is nobody to warp to.
    EXPECT_FALSE(Members()->GetWarpButton()->IsEnabled());
    EXPECT_FALSE(Members()->GetCommunityButton()->IsShown());  // switch 90 off

    NameMap(kMapIndex, "Field");
    sGuildMemberListAnswer list{};
    // This fills all 32 entries. Even ones are online and odd ones offline, with the same map
    // given for both.
    for (SI32 i = 0; i < 32; ++i) Member(list, i, 100 + i, ("M" + std::to_string(i)).c_str(), kMapIndex, i % 2 == 0);
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_MEMBERLIST, list);
    ASSERT_EQ(Members()->GetList()->GetRowCount(), 32);
    EXPECT_EQ(Rows(Members()->GetList(), 2)[0], "M0|Field");
    // M31 is offline, so its map column stays empty although the entry names a map.
    EXPECT_EQ(Rows(Members()->GetList(), 2)[31], "M31|");
    EXPECT_EQ(Members()->GetList()->GetItem(0, 0)->siImageKind[0], 0);
    // The image frame tells the state: 12 for M0, who is online, and 11 in the next row for M1,
    // who is not.
    EXPECT_EQ(Members()->GetList()->GetItem(0, 0)->siImageFrame[0], 12);
    EXPECT_EQ(Members()->GetList()->GetItem(1, 0)->siImageFrame[0], 11);
    EXPECT_EQ(Members()->GetPersonId(31), 131);

    list.siPersonId[2] = 0;  // the list ends here, though later entries are filled
    DispatchRecord(GAMEMSG_RESPONSE_GUILD_MEMBERLIST, list);
    EXPECT_EQ(Members()->GetList()->GetRowCount(), 2);
    // Entry 3 still carries id 103 in the record, but a row past the end of the list answers 0.
    EXPECT_EQ(Members()->GetPersonId(3), 0);
}

TEST_F(GuildInfoTest, SelectingAMemberEnablesWarpOnlyWhenOnline) {
    ListThree();
    Select(1);
    EXPECT_FALSE(Members()->GetWarpButton()->IsEnabled());
    Select(2);
    EXPECT_TRUE(Members()->GetWarpButton()->IsEnabled());
    // Going back to Bob shows that the button is switched off again, and not merely off from the
    // start.
    Select(1);
    EXPECT_FALSE(Members()->GetWarpButton()->IsEnabled());
}

TEST_F(GuildInfoTest, WarpAsksForTheTicketOrRefuses) {
    ListThree();
    Select(0);
    // no free right and no ticket
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WARP);
    // The refusal is a notice with title 1413 and text 2460, and no question is opened.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1413/t2460"}));
    EXPECT_EQ(Question(), nullptr);

    // This item is the ticket that gets the later attempts past the first refusal.
    Person().clCharItem.clItem[20].siUnique = 24000;
    // blocked
    me->clStatus.siStatus = 0x20;
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WARP);
    EXPECT_EQ(Notices().back(), "t1413/t2259");
    EXPECT_EQ(Question(), nullptr);
    me->clStatus.siStatus = 0;
    // on the masters' world below level 100: nothing at all
    const size_t notices = Notices().size();
    // The two earlier notices are still in the list, so silence is shown by an unchanged count.
    Person().clBI.SetMapIndex(329);
    SetLevel(99);
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WARP);
    EXPECT_EQ(Notices().size(), notices);
    EXPECT_EQ(Question(), nullptr);

    // Only the level changes from the case before, so 100 itself is already enough on this map.
    SetLevel(100);
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WARP);
    ASSERT_NE(Question(), nullptr);
    EXPECT_STREQ(Question()->szTitle, "t1418");
    EXPECT_STREQ(Question()->szText, "ticket to Ann");
    EXPECT_EQ(Question()->siKind, 1);
    // The question carries the selected member's id, Ann's 11, as its first four bytes. RetMsgBox
    // gets the same kind of data back, and nothing is sent before that.
    SI32 asked = 0;
    std::memcpy(&asked, QuestionData(), sizeof asked);
    EXPECT_EQ(asked, 11);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(GuildInfoTest, AnAcceptedWarpSendsThePersonWithTheGuildModeAndNeedsFourBytes) {
    ListThree();
    UI8 data[4];
    const SI32 id = 13;
    std::memcpy(data, &id, sizeof id);
    // Each of these three calls differs from the accepted one in a single argument: the size, the
    // yes or no, and the second argument.
    Members()->RetMsgBox(true, 0, data, 1);  // a short answer reads nothing
    Members()->RetMsgBox(false, 0, data, 4);
    Members()->RetMsgBox(true, 1, data, 4);
    EXPECT_TRUE(client->sent.empty());
    // No row is selected in this test, so the 13 sent below comes from the question's data and not
    // from the list.
    Members()->RetMsgBox(true, 0, data, 4);
    ASSERT_EQ(client->sent.size(), 1u);
    ASSERT_EQ(client->sent[0].size(), 13u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_WARPTOPERSON).I32(13).I16(1).Zeros(2).Bytes());
}

TEST_F(GuildInfoTest, WhisperCommunityPageAndGuildInfoGoToTheSelectedMember) {
    // The switch is set before ListThree opens the window; with it off the community button stays
    // hidden.
    client->SetCountrySwitch(Switch_Puchikomi, true);
    ListThree();
    EXPECT_TRUE(Members()->GetCommunityButton()->IsShown());
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WHISPER);  // nothing chosen
    EXPECT_TRUE(client->sent.empty());
    // Bob is offline, which bars a warp but neither a whisper nor his community page.
    Select(1);
    Members()->OnEvent(0, CNGuildMemberDlg::ID_WHISPER);
    Members()->OnEvent(0, CNGuildMemberDlg::ID_COMMUNITY);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_OPENWHISPER, GAMEMSG_REQUEST_COMMUNITYPAGE}));
    // Only the leading id of the whisper request is compared, so the rest of its body is left
    // open.
    SI32 whispered = 0;
    std::memcpy(&whispered, client->sent[0].data() + kPacketHeaderSize, sizeof whispered);
    EXPECT_EQ(whispered, 12);
    // The page is asked for by name in a 20-byte field, with 0 in the place of an id.
    EXPECT_EQ(client->sent[1], MsgBuilder(GAMEMSG_REQUEST_COMMUNITYPAGE).I32(0).Text("Bob", 20).Bytes());
    Members()->OnEvent(0, CNGuildMemberDlg::ID_GUILDINFO);
    // GetDialog is used here because Info() would open the window itself and hide a button that
    // did nothing.
    EXPECT_NE(dynamic_cast<CNGuildInfoDlg*>(client->GetDialog(CNGuildInfoDlg::kIndex)), nullptr);
}

// Bodies written byte by byte at the offsets the server writes, each read into its window.
TEST_F(GuildInfoTest, AnswersAreReadAtTheirWireOffsets) {
    NameMap(kMapIndex, "Field");
    villages->AddVillage(3, "Ash", 0, 0, 0, 0, false, false);
    // All the windows are built first so that every answer below finds its target.
    for (SI16 index : {CNGuildInfoDlg::kIndex, CNGuildMemberDlg::kIndex, CNGuildDungeonDlg::kIndex,
                       CNGuildDungeonApplyDlg::kIndex, CNBlackArmyMVPDlg::kIndex})
        client->CreateInterface(index, false);
    auto* dungeons = Dlg<CNGuildDungeonDlg>(CNGuildDungeonDlg::kIndex);
    auto* apply = Dlg<CNGuildDungeonApplyDlg>(CNGuildDungeonApplyDlg::kIndex);
    auto* mvp = Dlg<CNBlackArmyMVPDlg>(CNBlackArmyMVPDlg::kIndex);

    // Fifty entries are sent field after field, not record by record: 4+4+192 bytes are 50 uniques
    // and 13+13+624 are 50 names. Entry 0 has unique 0, so Wolves in entry 1 becomes number 1.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_LIST)
                 .I32(0).I32(31).Zeros(192)                           // uniques
                 .I16(0).I16(7).Zeros(96).Zeros(100)                  // levels, member counts
                 .Text("", 13).Text("Wolves", 13).Zeros(624)          // names
                 .Text("", 20).Text("Erik", 20).Zeros(960)            // masters
                 .Zeros(50).Zeros(200).Zeros(200)                     // states, villages
                 .I32(0).I32(kMapIndex).Zeros(192).I32(259));         // maps, requester
    EXPECT_EQ(Rows(Info()->GetList(), 5), (std::vector<std::string>{"1|Wolves|7|Erik|Field"}));

    // This body has 32 entries. The zero third id ends the list before Cy and Dee, and Ann, who is
    // offline, shows no map.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_MEMBERLIST)
                 .I32(11).I32(12).I32(0).I32(14).Zeros(112)
                 .Text("Ann", 20).Text("Bob", 20).Text("Cy", 20).Text("Dee", 20).Zeros(560)
                 .I32(0).I32(kMapIndex).Zeros(120)
                 .U8(0).U8(1).Zeros(30));
    EXPECT_EQ(Rows(Members()->GetList(), 2), (std::vector<std::string>{"Ann|", "Bob|Field"}));

    // There is one byte for each of 100 uniques, and the fourth byte belongs to village 3.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_VILLAGELIST).Zeros(3).U8(1).Zeros(96));
    EXPECT_EQ(Info()->GetVillages()->GetCount(), 1);

    // Thirty entries, the first passed over for its map of -1. Two bytes of padding follow the 390
    // bytes of names, and 5000000000 does not fit 32 bits, so a narrower read would show.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_LIST)
                 .I32(-1).I32(kMapIndex).Zeros(112)
                 .Text("A", 13).Text("Wolves", 13).Zeros(364).Zeros(2)
                 .I32(1).I32(2).Zeros(112)
                 .I64(1).I64(5000000000LL).Zeros(224));
    EXPECT_EQ(Rows(dungeons->GetDungeons(), 4), (std::vector<std::string>{"Field|Wolves|2|5000000000"}));

    // The names take 650 bytes and two of padding before the numbers. The rows do not keep the
    // order of arrival, as Owls is sent first and listed second.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST)
                 .Text("Owls", 13).Text("Bats", 13).Zeros(624).Zeros(2)
                 .I32(4).I32(6).Zeros(192));
    EXPECT_EQ(Rows(apply->GetStatus(), 2), (std::vector<std::string>{"Bats|6", "Owls|4"}));

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BLACKARMY_MVP)
                 .I32(0).I32(2).I32(0).I32(8).Zeros(12)
                 .Text("", 20).Text("Kai", 20).Zeros(60));
    EXPECT_EQ(Rows(mvp->GetList(), 3)[1], "2|8|Kai");
}

// Each reader takes a body of any length: a cut body reads as zeros past its end, never beyond it
// (the buffers are exactly as long as the cut, so a read past it is caught).
TEST_F(GuildInfoTest, CutBodiesAreReadOnlyAsFarAsTheyGo) {
    for (SI16 index : {CNGuildInfoDlg::kIndex, CNGuildMemberDlg::kIndex, CNGuildDungeonDlg::kIndex,
                       CNGuildDungeonApplyDlg::kIndex})
        client->CreateInterface(index, false);
    // There is no zero byte in this buffer, so names have no terminator and no id ends the member
    // list early.
    std::vector<UI8> full(4000, 'x');
    for (size_t i = 0; i < 64; ++i) full[i * 4] = 1;  // positive ids, uniques and maps up front
    // Several cuts fall one byte short of a whole body as laid out above: 99 of 100 village flags,
    // 871 of 872 for the dungeon list, 927 of 928 for the members and 2703 of 2704 for the guild
    // list.
    for (size_t cut : {size_t{0}, size_t{1}, size_t{5}, size_t{99}, size_t{130}, size_t{651}, size_t{871},
                       size_t{927}, size_t{2703}, size_t{4000}}) {
        SCOPED_TRACE(cut);
        std::vector<UI8> body(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        // A cut of 0 passes a null pointer with size 0, which each reader has to accept.
        const UI8* bytes = body.empty() ? nullptr : body.data();
        const UI32 size = static_cast<UI32>(body.size());
        Info()->SetGuildList(bytes, size);
        Info()->SetVillageList(bytes, size);
        Members()->SetMemberList(bytes, size);
        Dlg<CNGuildDungeonDlg>(CNGuildDungeonDlg::kIndex)->SetList(bytes, size);
        Dlg<CNGuildDungeonApplyDlg>(CNGuildDungeonApplyDlg::kIndex)->SetStatus(bytes, size);
    }
    // The last cut, 4000, is longer than the member list, so all 32 entries are there.
    EXPECT_EQ(Members()->GetList()->GetRowCount(), 32);
}

}  // namespace
