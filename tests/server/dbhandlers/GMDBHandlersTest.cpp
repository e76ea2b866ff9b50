// The game masters' and the master server's queries: the master path without a game master, the
// live or saved place of a person, the game-master level, a block that posts a text, the give-item
// clamp and the master server's answers as byte fixtures.
#include <gtest/gtest.h>

#include <cstring>

#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg5000GM.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

// Feeds hand-built database answers through the fixture's Db call and checks what the server sends
// on: to the game master's client, to the master server, or back to the database. UserInfo builds
// the person answer several tests share, with one byte choosing between the master server and the
// game master. MasterRecordingServer keeps the master messages, while database requests pile up in
// dbSent and client messages wait until TakeSent. Those lists carry over between steps, so a test
// that counts twice must clear them or expect the sum. The ids here are a character id for the
// game master and person ids for him and his target.
constexpr UI16 kGM = 3;
constexpr SI32 kGMPerson = 100;
constexpr SI32 kPerson = 555;

class MasterRecordingServer : public servertest::RecordingServer {
public:
    // Copies the bytes out, because the message belongs to the caller and is read only after the
    // handler has returned. The length comes from the packet's own header, so a wrong size there
    // shows up as a wrong vector size in the tests.
    bool SendMasterMsg(const void* msg) override {
        const UI8* b = static_cast<const UI8*>(msg);
        master.emplace_back(b, b + GetPacketSize(b));
        return true;
    }
    std::vector<Bytes> master;
};

class GMDB : public dbtest::DBHandlerTest {
protected:
    // The fixture builds its server through this override, which is what makes the static_cast in
    // Master() valid. Returning another server type here would break that cast without a compile
    // error.
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<MasterRecordingServer>(); }
    MasterRecordingServer& Master() { return static_cast<MasterRecordingServer&>(*server); }
    // The default of 100 is the lowest level the handlers answer; the test with 99 gets nothing.
    servertest::OnlinePerson& GameMaster(SI16 level = 100) {
        servertest::OnlinePerson& gm = Online(kGM, kGMPerson, "Warden");
        gm.character.SetGMLevel(level);
        return gm;
    }
    // The offsets are those of sDBResponse_UserInfo: person id at 84, saved map at 104 and x at
    // 106, the first item's two fields at 152 and 154. The byte at 11400 is the master flag: 1
    // sends the answer to the master server, 0 to the game master.
    static Record UserInfo(UI8 master) {
        Record r(DBMSG_RESPONSE_USERINFO, sizeof(sDBResponse_UserInfo), kGM);
        r.Put<SI32>(8, 1).Text(12, "Target").Text(42, "acct").Put<SI64>(72, 77).Put<SI32>(84, kPerson).Put<SI16>(104, 9)
            .Put<SI16>(106, 31).Put<SI16>(108, 32).Put<SI16>(152, 1234).Put<SI16>(154, 5).Put<UI8>(11400, master);
        return r;
    }
    // Counts over everything in dbSent since it was last cleared, so a second check in the same
    // test sees the earlier requests too.
    size_t Requests(UI16 type) const {
        size_t n = 0;
        for (const auto& s : server->dbSent) n += GetPacketType(s.bytes.data()) == type;
        return n;
    }
};

}  // namespace

// No person is put online here, so an answer that looked up the game master first would be lost.
// The character id comes back as a 32-bit value right after the 5-byte header, which puts the name
// at 9. The item's two fields lie side by side in the record but 220 bytes apart in the message,
// at 435 and 655.
TEST_F(GMDB, APersonAnswerWithTheMasterFlagGoesToTheMasterServerWithNoGameMasterOnline) {
    Db(UserInfo(1));
    ASSERT_EQ(Master().master.size(), 1u);
    const Bytes& m = Master().master[0];
    ASSERT_EQ(m.size(), 875u);
    EXPECT_EQ(GetPacketType(m.data()), MASTERMSG_RESPONSE_USERINFO);
    EXPECT_EQ(requesttest::At<SI32>(m, 5), kGM);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 9)), "Target");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 39)), "acct");
    EXPECT_EQ(requesttest::At<SI64>(m, 70), 77);
    EXPECT_EQ(requesttest::At<SI32>(m, 300), kPerson);
    EXPECT_EQ(requesttest::At<SI16>(m, 314), 9);
    EXPECT_EQ(requesttest::At<SI16>(m, 435), 1234);  // the first item's two fields
    EXPECT_EQ(requesttest::At<SI16>(m, 655), 5);
}

// The same record is sent twice and only the target's presence changes in between. Offline, the
// saved map 9 and x 31 are shown with character id 0; once he is online, the record's place is
// ignored for his character's own.
TEST_F(GMDB, AConnectedPersonShowsItsLivePlaceAnOfflineOneTheSavedPlace) {
    servertest::OnlinePerson& gm = GameMaster();
    Db(UserInfo(0));
    auto sent = gm.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_USER_INFO});
    ASSERT_EQ(sent[0].size(), 5u + 4672u);
    sMsgUserInfo shown;
    // The body is copied into a local struct because it starts 5 bytes into a byte buffer, where a
    // direct cast could read misaligned fields. The size check above keeps the copy inside the
    // buffer.
    std::memcpy(static_cast<void*>(&shown), sent[0].data() + kPacketHeaderSize, sizeof shown);
    EXPECT_EQ(shown.uiOnline, 0);
    EXPECT_EQ(shown.siMapIndex, 9);
    EXPECT_EQ(shown.siX, 31);
    EXPECT_EQ(shown.siCharUnique, 0);

    servertest::OnlinePerson& target = Online(8, kPerson, "Target");
    Db(UserInfo(0));
    sent = gm.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    std::memcpy(static_cast<void*>(&shown), sent[0].data() + kPacketHeaderSize, sizeof shown);
    EXPECT_EQ(shown.uiOnline, 1);
    EXPECT_EQ(shown.siMapIndex, target.character.GetMapIndex());
    EXPECT_EQ(shown.siX, target.character.GetX());
    EXPECT_EQ(shown.siCharUnique, target.character.GetCharUnique());
    EXPECT_TRUE(Master().master.empty());
}

// Level 99 is tried against all three answers, then the same character is raised to 100 and gets
// the items answer. That second half proves the silence came from the level and not from a
// malformed record or a missing person.
TEST_F(GMDB, AGameMasterBelowLevelHundredGetsNothing) {
    servertest::OnlinePerson& gm = GameMaster(99);
    Db(UserInfo(0));
    Db(Record(DBMSG_RESPONSE_ACCOUNTINFO, sizeof(sDBResponse_AccountInfo), kGM).Put<SI32>(8, 1));
    Db(Record(DBMSG_RESPONSE_USERITEMS, sizeof(sDBResponse_UserItems), kGM).Put<SI32>(8, 1));
    EXPECT_TRUE(gm.TakeSent().empty());
    gm.character.SetGMLevel(100);
    Db(Record(DBMSG_RESPONSE_USERITEMS, sizeof(sDBResponse_UserItems), kGM).Put<SI32>(8, 1).Put<SI32>(16, kPerson));
    const auto sent = gm.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_USER_ITEMS});
    EXPECT_EQ(sent[0].size(), 6729u);
}

TEST_F(GMDB, TheAccountAnswerToTheMasterServerIsItsByteFixture) {
    // The master text is server state and not part of the record; the handler puts it at offset
    // 29, so it has to be set before the answer arrives.
    std::strcpy(server->szMasterText, "server-seven");
    Record r(DBMSG_RESPONSE_ACCOUNTINFO, sizeof(sDBResponse_AccountInfo), kGM);
    r.Text(12, "0123456789abcdefghijKLMN").Text(44, "one").Text(64, "two").Text(84, "three").Put<UI8>(104, 1);
    Db(r);
    ASSERT_EQ(Master().master.size(), 1u);
    // Bytes 3 and 4 hold the type low byte first: 13001 is 0x32C9, so 0xC9 then 0x32. The last
    // text starts at 101 in a 20-byte field, which ends the message at 121. Comparing the whole
    // vector also catches stray bytes in the zeroed gaps between the texts.
    Bytes want(121, 0);
    want[0] = 121;
    want[3] = 13001 & 0xFF;
    want[4] = 13001 >> 8;
    want[5] = kGM;
    std::memcpy(want.data() + 9, "0123456789abcdefghij", 20);  // the 32-byte text's first 20 bytes
    std::memcpy(want.data() + 29, "server-seven", 12);
    std::memcpy(want.data() + 61, "one", 3);
    std::memcpy(want.data() + 81, "two", 3);
    std::memcpy(want.data() + 101, "three", 5);
    EXPECT_EQ(Master().master[0], want);
}

// Kind 1 gives one letter request, no item post, and leaves the target's session in place. The
// letter goes through the database although he is online.
TEST_F(GMDB, ABlockOfKindOnePostsTheTextOnlyTheOthersCloseTheConnection) {
    GameMaster();
    servertest::OnlinePerson& target = Online(8, kPerson, "Target");
    const auto block = [](UI8 kind, SI32 flag) {
        return Record(DBMSG_RESPONSE_GMBLOCKUSER, sizeof(sDBResponse_GMBlockUser), kGM).Put<SI32>(12, flag)
            .Put<UI8>(16, kind).Put<SI32>(40, kPerson).Text(64, "spam");
    };
    Db(block(1, 1));
    EXPECT_EQ(Requests(DBMSG_REQUEST_POSTOFFICE_SENDMSG), 1u);
    EXPECT_EQ(Requests(DBMSG_REQUEST_SYSTEMPOST_SENDITEM), 0u);
    EXPECT_NE(target.character.GetSession(), nullptr);
    Db(block(0, 0));  // kind 0 closes only with the flag
    Db(block(7, 1));
    // dbSent was not cleared, so a count still at 1 means neither of the last two blocks posted a
    // text.
    EXPECT_EQ(Requests(DBMSG_REQUEST_POSTOFFICE_SENDMSG), 1u);
}

// The count field says 1500, but the person ids stop at kGiveItemToManyMax, so the handler has to
// clamp before it reads them. Each person reached costs two requests, one for the item and one for
// the text, hence 1000 of both.
TEST_F(GMDB, AGiveItemAnswerOfFifteenHundredPostsToTheFirstThousand) {
    Record r(DBMSG_RESPONSE_GIVEITEMTOMANY, sizeof(sDBResponse_GiveItemToMany));
    r.Put(8, dbtest::Item(5010, 2)).Text(92, "thanks").Put<UI16>(220, 1500);
    for (SI32 i = 0; i < kGiveItemToManyMax; ++i) r.Put<SI32>(224 + 4 * i, 1000 + i);
    Db(r);
    EXPECT_EQ(Requests(DBMSG_REQUEST_SYSTEMPOST_SENDITEM), 1000u);
    EXPECT_EQ(Requests(DBMSG_REQUEST_POSTOFFICE_SENDMSG), 1000u);
    // a record holding three persons posts to those three whatever its count says
    server->dbSent.clear();
    // The ids start at 224, so 224 + 12 bytes hold exactly three of them. The bounds are the
    // smallest of the count, the maximum and what the received bytes can hold.
    Record few(DBMSG_RESPONSE_GIVEITEMTOMANY, 224 + 12);
    few.Put(8, dbtest::Item(5010, 2)).Put<UI16>(220, 1500).Put<SI32>(224, 7).Put<SI32>(228, 8).Put<SI32>(232, 9);
    Db(few);
    EXPECT_EQ(Requests(DBMSG_REQUEST_SYSTEMPOST_SENDITEM), 3u);
}

TEST_F(GMDB, WithoutTheMasterLinkTheMessageIsDropped) {
    servertest::RecordingServer& plain = *server;
    // The qualified name skips the recording override and runs the real cltServer method, which
    // returns false when there is no link to the master server.
    EXPECT_FALSE(plain.cltServer::SendMasterMsg(UserInfo(1).bytes.data()));
}

// Runs one answer through its outcomes in order: refused, target map not loaded, character id now
// held by another person, and success. The first two must leave no trace at all, the third still
// pays the village that was left, and only the last fills the slot and warps.
TEST_F(GMDB, AWarpToAVillageFillsTheSlotPaysTheVillageLeftAndWarpsOnlyItsOwnPerson) {
    constexpr UI16 kTraveller = 8;
    constexpr SI16 kFrom = 3, kVillage = 12;
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    ASSERT_NE(maps->LoadMapFile(kFrom, kFrom, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    ASSERT_NE(maps->LoadMapFile(kVillage, kVillage, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    sMapTypeValues entry;
    entry.siStartX = 30;
    entry.siStartY = 40;
    cltMapTypeManager* types = maps->GetMapTypeManager();
    // Either call may be the one that succeeds, depending on whether the village already has an
    // entry. The start place 30, 40 set here is where the warp must end.
    ASSERT_TRUE(types->AddMapType(kVillage, entry) || types->UpdateMapType(kVillage, entry));
    servertest::OnlinePerson& traveller = Online(kTraveller, kPerson, "Pilgrim");
    const auto warp = [](SI32 result, SI32 person, SI16 village) {
        return Record(DBMSG_RESPONSE_WARPTOVILLAGE, sizeof(sDBResponse_WarpToVillage)).Put<SI32>(8, result)
            .Put<UI16>(12, kTraveller).Put<SI32>(16, person).Put<SI16>(20, 6).Put(24, dbtest::Item(5010, 4))
            .Put<SI16>(108, kFrom).Put<SI16>(110, village);
    };
    // A reference into the live inventory, so each later check reads the slot as the last answer
    // left it.
    const cltItem& slot = traveller.character.GetPersonInfo()->clCharItem.clItem[6];
    Db(warp(0, kPerson, kVillage));
    Db(warp(1, kPerson, 20));  // no map loaded there
    EXPECT_EQ(slot.siUnique, 0);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(traveller.character.clPendingWarp.uiWarp, 0u);

    Db(warp(1, kPerson + 1, kVillage));  // the character id holds somebody else now
    EXPECT_EQ(slot.siUnique, 0);
    EXPECT_EQ(traveller.character.clPendingWarp.uiWarp, 0u);
    EXPECT_EQ(server->dbSent.size(), 1u);  // the village left still has its share

    // Drops the share recorded in the previous step; otherwise the count below would be 2 and
    // index 0 the older message.
    server->dbSent.clear();
    Db(warp(1, kPerson, kVillage));
    EXPECT_EQ(slot.siUnique, 5010);
    EXPECT_EQ(slot.GetItemNum(), 4);
    ASSERT_EQ(server->dbSent.size(), 1u);
    sMsgCharValue share;
    std::memcpy(static_cast<void*>(&share), server->dbSent[0].bytes.data(), sizeof share);
    EXPECT_EQ(share.siValue3, kFrom);
    EXPECT_EQ(share.siValue64, 2000);
    const sWarpInfo& pending = traveller.character.clPendingWarp;
    EXPECT_EQ(pending.uiWarp, 1u);
    EXPECT_EQ(pending.uiMapIndex, 12u);
    EXPECT_EQ(pending.uiX, 30u);
    EXPECT_EQ(pending.uiY, 40u);
    EXPECT_EQ(traveller.character.siWarpReason, 2000);
}

TEST_F(GMDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    GameMaster();
    // Each size is the least the handler accepts. The give-item row stops at the start of the
    // person list, because that answer may carry fewer persons than the full struct holds.
    const std::pair<UI16, size_t> rows[] = {
        {5010, sizeof(sDBResponse_UserInfo)},
        {5012, sizeof(sDBResponse_AccountInfo)},   {5014, sizeof(sDBResponse_GMBlockUser)},
        {5024, offsetof(sDBResponse_GiveItemToMany, siPersonID)},
        {5026, sizeof(sDBResponse_GMLog)},         {5036, sizeof(sDBResponse_UserItems)},
        {5022, sizeof(sDBResponse_WarpToVillage)},
    };
    for (const auto& [type, size] : rows) {
        SCOPED_TRACE(type);
        DbShort(Record(type, size - 1, kGM), size);
    }
    EXPECT_TRUE(Master().master.empty());
}
