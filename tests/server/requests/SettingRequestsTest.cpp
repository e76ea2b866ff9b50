// The settings and player lists: the notice channel, country and home-page settings and their
// database requests, the players of a country, the newcomers, attendance, head marks, home-page
// keys and village invitations.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0100PersonRequests.h"
#include "common/protocol/Msg7600Country.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "tests/server/requests/support/TalkHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Fixture for requests a client sends as raw bytes. A test puts players online with Person, feeds
// a body built by BodyBuilder through Send, then checks the character's own record, the packets
// the player received, or the requests queued for the database. In the expected values a player's
// person id is the character id plus 1000, so character 5 appears as person 1005.
class SettingRequest : public requesttest::TalkTest {
protected:
    // Copies the object representation, padding included, so a comparison covers the whole record.
    // Expected records are therefore value-initialised with {} before their fields are set; a
    // stray byte in a gap would fail the test.
    template <class Record>
    static Bytes BytesOf(const Record& r) {
        const auto* b = reinterpret_cast<const UI8*>(&r);
        return Bytes(b, b + sizeof r);
    }
    // Builds the expected record for character 5. The sender's id is written into the head
    // separately, since the constructor is given just the type, the person id and the value.
    static sDBRequest_PersonSetting Setting(UI16 type, SI32 value) {
        sDBRequest_PersonSetting r(type, 1005, value);
        r.clHead.usCharID = 5;
        return r;
    }
};

// A country code of -1 is stored on the character together with the show flag, yet sends no
// database request, not even for the flag. With code 82 the same message yields two requests, one
// for the code and one for the flag.
TEST_F(SettingRequest, CountryAndVisibilitySettingsGoToTheDatabaseExceptNoCountry) {
    servertest::OnlinePerson& p = Person(5, "Setter");
    cltBasicInfo& bi = p.character.GetPersonInfo()->clBI;
    Send(5, GAMEMSG_REQUEST_SETCOUNTRY, BodyBuilder(8).Put<SI32>(0, -1).Put<UI8>(4, 1).bytes);
    EXPECT_EQ(bi.siCountryCode, -1);
    EXPECT_EQ(bi.uiShowCountry, 1);
    EXPECT_TRUE(Server().dbSent.empty());
    Send(5, GAMEMSG_REQUEST_SETCOUNTRY, BodyBuilder(8).Put<SI32>(0, 82).Put<UI8>(4, 0).bytes);
    EXPECT_EQ(bi.siCountryCode, 82);
    Send(5, GAMEMSG_REQUEST_SHOWCOUNTRY, BodyBuilder(1).Put<UI8>(0, 1).bytes);
    Send(5, GAMEMSG_REQUEST_PUCHIKOMI, BodyBuilder(1).Put<UI8>(0, 1).bytes);
    // The three sends since the -1 case give four records in sending order: 97 with 82 and 99 with
    // 0 from the country message, 99 with 1 from the show message, 101 with 1 from the last.
    EXPECT_EQ(Server().DBOn(0), (std::vector<Bytes>{BytesOf(Setting(97, 82)), BytesOf(Setting(99, 0)),
                                                     BytesOf(Setting(99, 1)), BytesOf(Setting(101, 1))}));
    // in character mode 2 the home-page flag is cleared in place
    Server().dbSent.clear();
    // The flag starts at 1 and the request also carries 1, so the 0 found afterwards can come only
    // from the mode 2 branch.
    bi.uiValue349 = 1;
    p.character.clTalk.siCharMode = 2;
    Send(5, GAMEMSG_REQUEST_PUCHIKOMI, BodyBuilder(1).Put<UI8>(0, 1).bytes);
    EXPECT_EQ(bi.uiValue349, 0);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(SettingRequest, TheNoticeChannelIsZeroToSix) {
    servertest::OnlinePerson& p = Person(5, "Listener");
    // The valid 6 goes first, so that 7 and -1, if they were accepted or clamped to 0, would
    // replace it and show up in the check.
    for (SI16 channel : {SI16{6}, SI16{7}, SI16{-1}}) Send(5, GAMEMSG_REQUEST_SUBTITLE, BodyBuilder(2).Put<SI16>(0, channel).bytes);
    EXPECT_EQ(p.character.siChannel, 6);
}

// Four players share country 3, but just one has the show flag set. An ordinary asker gets that
// one alone; the game master gets players without the flag too, though not his own entry.
TEST_F(SettingRequest, ThePlayersOfACountryAreThoseShownOrAllForAGameMaster) {
    auto* villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
    villages->AddVillage(4, "Fourtown", 1, 1, 0, 0, false, false);
    servertest::OnlinePerson& asker = Person(5, "Asker");
    servertest::OnlinePerson& gm = Person(6, "Master", 30, 100);
    servertest::OnlinePerson& shown = Person(7, "Shown", 44);
    servertest::OnlinePerson& hidden = Person(8, "Hidden", 45);
    for (servertest::OnlinePerson* p : {&asker, &gm, &shown, &hidden}) p->character.GetPersonInfo()->clBI.siCountryCode = 3;
    shown.character.GetPersonInfo()->clBI.uiShowCountry = 1;
    shown.character.GetPersonInfo()->clBI.siHomeVillage = 4;
    auto list = [&](servertest::OnlinePerson& p, SI32 code) {
        Send(p.character.GetId(), GAMEMSG_REQUEST_USERLISTBYCOUNTRY, BodyBuilder(4).Put<SI32>(0, code).bytes);
        return Received(p, GAMEMSG_RESPONSE_USERLISTBYCOUNTRY);
    };
    std::vector<Bytes> got = list(asker, 3);
    ASSERT_EQ(got.size(), 1u);
    // 5 header bytes plus a fixed body of 3000, which is 60 bytes for each of 50 places, whatever
    // the number of players found.
    ASSERT_EQ(got[0].size(), 3005u);
    sMsgUserListByCountry want{};
    want.siPersonId[0] = 1007;
    CopyName20(want.szName[0], "Shown");
    want.siLevel[0] = 44;
    // Nine bytes are the eight letters and the terminator. The text is the name of the player's
    // home village, looked up by number 4, which is why the village manager is installed first.
    std::memcpy(want.szText[0], "Fourtown", 9);
    EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()), BytesOf(want));
    got = list(gm, 3);
    ASSERT_EQ(got.size(), 1u);
    // Person ids lie side by side at the start of the body, 4 bytes apiece. 1006, the game master
    // himself, is missing between 1007 and 1005's neighbours.
    EXPECT_EQ(BodyAt<SI32>(got[0], 0), 1005);
    EXPECT_EQ(BodyAt<SI32>(got[0], 4), 1007);
    EXPECT_EQ(BodyAt<SI32>(got[0], 8), 1008);
    // Neither code -1 nor a country without players is answered with an empty list: no packet goes
    // out.
    EXPECT_TRUE(list(asker, -1).empty());
    EXPECT_TRUE(list(asker, 9).empty());
}

// Sixty shown players, ids 10 to 69, compete for fifty places. The list fills in id order, so the
// last place, index 49 at offset 196, holds character 59, person 1059.
TEST_F(SettingRequest, TheCountryListStopsAtFifty) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    for (SI32 id = 10; id < 70; ++id) {
        servertest::OnlinePerson& p = Person(id, ("P" + std::to_string(id)).c_str());
        p.character.GetPersonInfo()->clBI.siCountryCode = 1;
        p.character.GetPersonInfo()->clBI.uiShowCountry = 1;
    }
    Send(5, GAMEMSG_REQUEST_USERLISTBYCOUNTRY, BodyBuilder(4).Put<SI32>(0, 1).bytes);
    const std::vector<Bytes> got = Received(asker, GAMEMSG_RESPONSE_USERLISTBYCOUNTRY);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BodyAt<SI32>(got[0], 49 * 4), 1059);
}

// The beginner table holds character ids, and the answer is packed: a player found in slot 3
// becomes entry 0. Slots that are skipped leave no gap.
TEST_F(SettingRequest, TheNewcomerListHoldsTheFirstTwentyEntriesOnly) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    Person(7, "Young", 12);
    Person(8, "Old", 25);
    // Level 3 would qualify, so this player's absence from the answer is due to the slot it is put
    // in below.
    Person(9, "Last", 3);
    CopyStringN(cm->GetChar(7)->GetPersonInfo()->clBI.szAccountID, "acct", 20);
    server->siBeginner[3] = 7;
    server->siBeginner[4] = 8;   // level 20 or above
    server->siBeginner[6] = 5;   // the asker itself
    server->siBeginner[20] = 9;  // the 21st entry
    Send(5, GAMEMSG_REQUEST_LOWLEVELLIST, {});
    const std::vector<Bytes> got = Received(asker, GAMEMSG_RESPONSE_LOWLEVELLIST);
    ASSERT_EQ(got.size(), 1u);
    // 5 header bytes plus 20 entries of 48 bytes; the size does not shrink when fewer players
    // qualify.
    ASSERT_EQ(got[0].size(), 965u);
    sLowLevelEntry want[20]{};
    // Unused entries are not blank: they carry this placeholder name, with the other fields zero.
    for (sLowLevelEntry& e : want) CopyName20(e.szName, "NOPERSONNAME");
    want[0].siPersonID = 1007;
    CopyName20(want[0].szName, "Young");
    want[0].siLevel = 12;
    CopyName20(want[0].szAccountID, "acct");
    const auto* w = reinterpret_cast<const UI8*>(want);
    EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()), Bytes(w, w + sizeof want));
}

// Flags are switched on one at a time, with a request after each, so that every refusal has a
// single cause. The order matters, because flags set for the stamp stay set for the reward.
TEST_F(SettingRequest, AttendanceAndItsRewardFollowTheirFlags) {
    servertest::OnlinePerson& p = Person(5, "Attender");
    cltBasicInfo& bi = p.character.GetPersonInfo()->clBI;
    server->sTime.wYear = 2026, server->sTime.wMonth = 12, server->sTime.wDay = 29;
    // Clears the queue before sending, so the result belongs to this request alone and an empty
    // result means it was refused.
    auto attend = [&](UI16 type, UI8 kind) {
        Server().dbSent.clear();
        Send(5, type, BodyBuilder(1).Put<UI8>(0, kind).bytes);
        return Server().DBOn(0);
    };
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_STAMP, 1).empty());  // attendance not open
    bi.uiOption[4] = 1;
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_STAMP, 1).empty());  // state 0
    bi.uiOption[5] = 1;
    // Both flags are now set, so it is kind 2 that is refused; the same request with kind 1 passes
    // next.
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_STAMP, 2).empty());
    std::vector<Bytes> sent = attend(GAMEMSG_REQUEST_ATTENDANCE_STAMP, 1);
    ASSERT_EQ(sent.size(), 1u);
    sDBRequest_Attend want{};
    want.clHead = sDBRequest_Head(DBMSG_REQUEST_ATTEND, sizeof want);
    want.clHead.usCharID = 5;
    want.siPersonID = 1005;
    want.siCharId = 5;
    // The date comes from the server's clock set above; the client sends just the kind byte.
    want.uiYear = 2026, want.uiMonth = 12, want.uiDay = 29, want.uiKind = 1;
    EXPECT_EQ(sent[0], BytesOf(want));
    bi.uiOption[1] = 1;
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_STAMP, 1).empty());  // attended today

    // the reward: due, not taken, and an item the reward table makes
    testsupport::AddGiftItems(server.get(), {5300});
    // Option 6 marks the reward as due and siValue788 picks the entry of the reward table. Entry
    // 12 is still unfilled, so the first try is refused. Option 1, left on from the stamp, does
    // not block the reward.
    bi.uiOption[6] = 1;
    bi.siValue788 = 12;
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_REWARD, 3).empty());
    server->clAttendReward[12].siItemUnique = 5300;
    server->clAttendReward[12].siCount = 1;
    sent = attend(GAMEMSG_REQUEST_ATTENDANCE_REWARD, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<UI8>(sent[0], 18), 3);
    bi.siValue788 = 100;
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_REWARD, 3).empty());
    // Back to the value that worked, so the last refusal comes from option 3, the mark that the
    // reward was already taken.
    bi.siValue788 = 12;
    bi.uiOption[3] = 1;
    EXPECT_TRUE(attend(GAMEMSG_REQUEST_ATTENDANCE_REWARD, 3).empty());
}

// Kind 2 is stored with the server's time. Kind 7 is not dropped: it still reaches the database,
// as kind 0 with a zeroed time.
TEST_F(SettingRequest, AHeadMarkOfAnUnknownKindIsSetAsNoneWithoutTime) {
    Person(5, "Marker");
    // Non-zero fields are needed here, or a copied time could not be told from a cleared one.
    server->sTime.wYear = 2026, server->sTime.wHour = 7;
    Send(5, GAMEMSG_REQUEST_HEADMARK_SET, BodyBuilder(2).Put<SI16>(0, 2).bytes);
    Send(5, GAMEMSG_REQUEST_HEADMARK_SET, BodyBuilder(2).Put<SI16>(0, 7).bytes);
    Send(5, GAMEMSG_REQUEST_HEADMARK_INFO, {});
    const std::vector<Bytes> marks = Server().DBOn(4);
    ASSERT_EQ(marks.size(), 2u);
    sDBRequest_HeadMarkSet want{};
    want.clHead = sDBRequest_Head(DBMSG_REQUEST_HEADMARKSET, sizeof want);
    want.clHead.usCharID = 5;
    want.siPersonID = 1005;
    want.siKind = 2;
    want.clTime = server->sTime;
    EXPECT_EQ(marks[0], BytesOf(want));
    want.siKind = 0;
    want.clTime = {};
    EXPECT_EQ(marks[1], BytesOf(want));
    // The info request travels apart from the two marks, on 0 instead of 4, and is just the 8-byte
    // head plus the person id.
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(Server().DBOn(0)[0].size(), 12u);
    EXPECT_EQ(At<SI32>(Server().DBOn(0)[0], 8), 1005);
}

// The number at offset 0 decides: 0 means search by the name at offset 4, another value is taken
// as a character id. Id 300 matches no player here, so three requests give two database records.
TEST_F(SettingRequest, AHomePageKeyIsAskedByNameOrByTheCharUniquesPerson) {
    Person(5, "Asker");
    Person(7, "Owner");
    Send(5, GAMEMSG_REQUEST_PERSONHOMEPAGE, BodyBuilder(24).Put<SI32>(0, 0).Text(4, "Somebody").bytes);
    Send(5, GAMEMSG_REQUEST_PERSONHOMEPAGE, BodyBuilder(24).Put<SI32>(0, 7).Text(4, "ignored").bytes);
    Send(5, GAMEMSG_REQUEST_PERSONHOMEPAGE, BodyBuilder(24).Put<SI32>(0, 300).bytes);
    const std::vector<Bytes> sent = Server().DBOn(2);
    ASSERT_EQ(sent.size(), 2u);
    sDBRequest_HomePageKeyByName want{};
    want.clHead = sDBRequest_Head(DBMSG_REQUEST_HOMEPAGEKEYBYNAME, sizeof want);
    want.clHead.usCharID = 5;
    want.siPersonID = 1005;
    CopyName20(want.szName, "Somebody");
    EXPECT_EQ(sent[0], BytesOf(want));
    want.siAskedPersonID = 1007;
    // When the id is used, the name the client sent is not passed on; the field goes out as zeros.
    std::memset(want.szName, 0, sizeof want.szName);
    EXPECT_EQ(sent[1], BytesOf(want));
}

// Level 19 and 20 sit on either side of the limit. Settled passes on level but already has home
// village 2, and the name Nobody matches no player, so one invitation results from four requests.
TEST_F(SettingRequest, AVillageInvitationReachesAHomelessPlayerAboveLevel19) {
    servertest::OnlinePerson& chief = Person(5, "Chief");
    chief.character.GetPersonInfo()->clBI.siHomeVillage = 9;
    servertest::OnlinePerson& young = Person(6, "Young", 19);
    servertest::OnlinePerson& settled = Person(7, "Settled", 40);
    settled.character.GetPersonInfo()->clBI.siHomeVillage = 2;
    servertest::OnlinePerson& free = Person(8, "Free", 20);
    for (const char* name : {"Young", "Settled", "Free", "Nobody"})
        Send(5, GAMEMSG_REQUEST_INVITERESIDENT, BodyBuilder(20).Text(0, name).bytes);
    EXPECT_TRUE(young.TakeSent().empty());
    EXPECT_TRUE(settled.TakeSent().empty());
    const std::vector<Bytes> got = Received(free, GAMEMSG_RESPONSE_VILLAGEINVITE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 29u);
    // The invitation names the inviter and, at offset 20, the inviter's own home village 9, which
    // the request itself did not carry.
    EXPECT_EQ(Bytes(got[0].begin() + kPacketHeaderSize, got[0].end()), BodyBuilder(24).Text(0, "Chief").Put<SI32>(20, 9).bytes);
}

}  // namespace
