// A structure's information: the hunting grounds' bonus, the chief's tax, the city hall's block,
// the post holder asked on its session and the top village with its clock.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg1900HuntRequests.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrInfo.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Person 501, playing character 5, asks from the map's village, while the city halls and ranks
// that decide the answers are installed fresh for each test. Client answers come back through
// Answers; what goes to the database is read from Server().
class StructureInfoRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        // GetCityHallUnit is used on these villages without a null check, so a test that needs
        // another village's hall has to make its unit first.
        for (SI32 v : {3, kMapType, 9}) halls->MakeUnit(v);
        asker = &Sender(5, 501, "Asker");
    }
    // Returns only what the client received. Messages the same request queued for the database
    // stay in Server().dbSent until a test clears them.
    std::vector<Bytes> Answers(UI16 type, const Bytes& body = {}) {
        Send(5, type, body);
        return asker->TakeSent();
    }
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    servertest::OnlinePerson* asker = nullptr;
};

TEST_F(StructureInfoRequest, TheHuntingGroundsAnswerTheirBonusOtherStructuresNothing) {
    auto* hunts = server->Install(MainManagerMember<cltHuntManager>(), new cltHuntManager(cm, PROGRAMMODE_SERVER, 6, ""));
    // The 35 comes back as the first byte after the 5-byte header in the expected answer.
    hunts->siValue = 35;
    auto sent = Answers(GAMEMSG_REQUEST_STRINFO, BodyBuilder(8).Put<SI32>(0, 3).Put<SI32>(4, 6).bytes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({9, 0, 0, 0x75, 7, 35, 0, 0, 0}));
    // Only the second number differs from the request above, 2 in place of the 6 the hunt manager
    // was made with, and that alone silences the answer.
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_STRINFO, BodyBuilder(8).Put<SI32>(0, 3).Put<SI32>(4, 2).bytes).empty());
}

TEST_F(StructureInfoRequest, OnlyTheChiefSetsTheTax) {
    // The year is set here because the database message carries it, as the 12 at byte 16.
    server->clDate.uiYear = 12;
    // 5,000,000,000 is more than 32 bits can hold (4,294,967,295), so an amount cut down anywhere
    // on the way would show. The body names no village.
    const Bytes body = BodyBuilder(24).Put<SI32>(4, 2).Put<SI64>(16, 5000000000LL).bytes;
    Send(5, GAMEMSG_REQUEST_SETSTRTAX, body);
    EXPECT_TRUE(Server().dbSent.empty());
    sBytePair chief;
    // A rank is keyed by its type and village; type 1 in the asker's own village is the chief's.
    // The request refused above is sent again unchanged once the rank is held.
    chief.Set(1, kMapType);
    sPersonIdName me;
    me.Set(501, "Asker");
    ranks->SetRank(&chief, &me);
    Send(5, GAMEMSG_REQUEST_SETSTRTAX, body);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    // Character 5 is at byte 6, then come the village the server filled in, the structure type 2
    // and the year, each in four bytes.
    Bytes golden = {32, 0, 0, 0xB8, 0x14, 0, 5, 0, kMapType, 0, 0, 0, 2, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0};
    const SI64 amount = 5000000000LL;
    // The list above stops at 24 bytes; growing it to 32 makes room for the 8-byte amount copied
    // in next.
    golden.resize(32);
    std::memcpy(golden.data() + 24, &amount, sizeof amount);
    EXPECT_EQ(sent[0], golden);
}

TEST_F(StructureInfoRequest, TheCityHallBlockAndThePostHolderRequest) {
    // Index 583 lands on the answer's last byte: 5 of header, two 4-byte numbers, then 583 further
    // gives 5 + 8 + 583 = 596 of 597. A block copied one byte short would lose it.
    halls->GetCityHallUnit(kMapType)->Record().uiDividends[583] = 0xAB;
    auto sent = Answers(GAMEMSG_REQUEST_CITYHALLSTRINFO);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 597u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_CITYHALLCHIEFINFO);
    EXPECT_EQ(At<SI32>(sent[0], 5), 1);
    EXPECT_EQ(At<SI32>(sent[0], 9), kMapType);
    EXPECT_EQ(sent[0][596], 0xAB);

    Send(5, GAMEMSG_REQUEST_GETSTRCHIEFINFO, {2, 0});
    // The two body bytes are the structure type and the village. Village 0 in the request before
    // yields nothing on connection 2; village 9 yields the one message expected there.
    Send(5, GAMEMSG_REQUEST_GETSTRCHIEFINFO, {2, 9});
    const auto asked = Server().DBOn(2);
    ASSERT_EQ(asked.size(), 1u);
    // Besides the character at byte 6, the person asking is named: 0xF5, 1 is 245 + 256 = 501. The
    // body's 2 and 9 follow.
    EXPECT_EQ(asked[0], Bytes({16, 0, 0, 0xC6, 0x14, 0, 5, 0, 0xF5, 1, 0, 0, 2, 9, 0, 0}));
}

TEST_F(StructureInfoRequest, TheTopVillageIsAnsweredOnceASecondAndIsOneWithoutValues) {
    // Gives the village answered, or -1 when the server stays silent, so that silence can be
    // compared like a value.
    const auto top = [&] {
        const auto sent = Answers(GAMEMSG_REQUEST_TOPVILLAGE);
        EXPECT_LE(sent.size(), 1u);
        return sent.empty() ? -1 : At<SI32>(sent[0], 5);
    };
    // No hall has a top value yet, and village 1 is answered although it has no hall here.
    EXPECT_EQ(top(), 1);
    Advance(500);
    // Half a second after the first answer is too early for another one.
    EXPECT_EQ(top(), -1);
    halls->GetCityHallUnit(kMapType)->Record().siTopValue = 4;
    halls->GetCityHallUnit(9)->Record().siTopValue = 4;  // a tie keeps the lower village
    Advance(1000);
    EXPECT_EQ(top(), kMapType);
}

// The requests that end at the structure's record: village 4 has its village record but no city
// hall, so no record; the test map's village has both.
class StructureRecordRequest : public StructureInfoRequest {
protected:
    static constexpr SI32 kNoRecord = 4;
    // The base SetUp has to run first: Hold writes into the rank manager it installs, and Record
    // depends on the city halls it makes. The asker starts out as chief, so a test of refusal must
    // take the rank away.
    void SetUp() override {
        StructureInfoRequest::SetUp();
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        for (SI32 v : {kNoRecord, kMapType}) villages->AddVillage(v, "V", 1, 1, 0, 0, true, false);
        strKinds = server->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet());
        strKinds->Build();
        Hold(1, kMapType);
    }
    // Gives the asker, person 501, a rank in a village. Type and village are narrowed to one byte
    // each, so both must stay within 255.
    void Hold(SI32 rankType, SI32 village) {
        sBytePair key;
        key.Set(static_cast<UI8>(rankType), static_cast<UI8>(village));
        sPersonIdName me;
        me.Set(501, "Asker");
        ranks->SetRank(&key, &me);
    }
    // The pointer is used unchecked, which holds only while the map's village has its city hall;
    // after NoCityHalls this must not be called.
    cltStrInfo& Record() { return *server->GetStrInfo(kMapType, 1); }
    // The city halls again, of no village.
    void NoCityHalls() {
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
    }
    cltVillageManager* villages = nullptr;
    cltStrKindSet* strKinds = nullptr;
};

TEST_F(StructureRecordRequest, TheReadingRequestsAnswerFromTheRecordOnlyWhenThereIsOne) {
    struct Case {
        UI16 type;
        // The village is a parameter so that one request can be tried on a village without a
        // record, on one that does not exist and on the map's own. A plain function pointer
        // suffices because the lambdas capture nothing.
        Bytes (*body)(SI32 village);
        UI16 answer;
        size_t size;
    };
    const Case cases[] = {
        {GAMEMSG_REQUEST_VILLAGENOTICE, [](SI32 v) { return BodyBuilder(4).Put<SI32>(0, v).bytes; },
         GAMEMSG_RESPONSE_VILLAGENOTICETEXT, 5 + 260},
        {GAMEMSG_REQUEST_VILLAGEINFO, [](SI32 v) { return BodyBuilder(8).Put<SI32>(0, v).Put<SI32>(4, 1).bytes; },
         GAMEMSG_RESPONSE_VILLAGEPAGETEXT, 5 + 256},
        {GAMEMSG_REQUEST_VILLAGEDETAIL, [](SI32 v) { return BodyBuilder(8).Put<SI32>(0, v).Put<SI32>(4, 1).bytes; },
         GAMEMSG_RESPONSE_VILLAGEDETAIL, 5 + kVillageDetailBody},
    };
    // With every byte filled the field has no terminator, so the answer's length must come from a
    // bound and not from a search for the end.
    std::memset(Record().szText, 'n', sizeof Record().szText);  // no end inside the field
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(Answers(c.type, c.body(kNoRecord)).empty());
        EXPECT_TRUE(Answers(c.type, c.body(100)).empty());
        const auto sent = Answers(c.type, c.body(kMapType));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), c.answer);
        EXPECT_EQ(sent[0].size(), c.size);
    }
    // the texts end within the 255 characters the client keeps
    const auto notice = Answers(GAMEMSG_REQUEST_VILLAGENOTICE, cases[0].body(kMapType));
    // The notice has the 4-byte village before its text, so character 254, the last one kept, is
    // at 5 + 4 + 254, and the terminator follows it.
    EXPECT_EQ(notice[0][5 + 4 + 254], 'n');
    EXPECT_EQ(notice[0][5 + 4 + 255], 0);
    EXPECT_EQ(At<SI32>(notice[0], 5), kMapType);
    const auto page = Answers(GAMEMSG_REQUEST_VILLAGEINFO, cases[1].body(kMapType));
    // The page's text starts right after the header, with no village in front, so its terminator
    // is 4 bytes earlier than the notice's.
    EXPECT_EQ(page[0][5 + 255], 0);
}

TEST_F(StructureRecordRequest, TheDetailCarriesTheWholeRecordTheChiefAndTheMeeting) {
    Record().siDura = 7777;
    halls->GetCityHallUnit(kMapType)->clMeeting.siStatus = 2;
    const auto sent = Answers(GAMEMSG_REQUEST_VILLAGEDETAIL, BodyBuilder(8).Put<SI32>(0, kMapType).Put<SI32>(4, 1).bytes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 5), kMapType);
    EXPECT_EQ(At<SI32>(sent[0], 9), 1);
    // The record travels with its memory layout, as offsetof shows: moving a field in cltStrInfo
    // moves it in the packet too.
    EXPECT_EQ(At<SI32>(sent[0], 5 + kVillageDetailRecord + offsetof(cltStrInfo, siDura)), 7777);
    // The chief comes from the ranks, where SetUp entered person 501, and the meeting below from
    // the city hall's unit; neither is read from the record.
    EXPECT_EQ(At<SI32>(sent[0], 5 + kVillageDetailChief), 501);
    EXPECT_EQ(At<SI32>(sent[0], 5 + kVillageDetailMeeting), 2);
    // a rank type outside 1..18 is no structure
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_VILLAGEDETAIL, BodyBuilder(8).Put<SI32>(0, kMapType).Put<SI32>(4, 19).bytes).empty());
}

TEST_F(StructureRecordRequest, TheTaxListIsTheRecordsKeyedListOfTheVillageStoodIn) {
    cltMoney tax;
    tax.Set(123456789);
    Record().SetKeyedA(12, &tax);
    // Only the structure type is given, at 4; the village in the answer is the one the asker
    // stands in.
    const Bytes body = BodyBuilder(8).Put<SI32>(4, 1).bytes;
    const auto sent = Answers(GAMEMSG_REQUEST_STRINFODETAIL, body);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 5u + kStrRecordOffset + kStrRecordSize);
    EXPECT_EQ(At<SI32>(sent[0], 5), 1);
    EXPECT_EQ(At<SI32>(sent[0], 9), kMapType);
    EXPECT_EQ(At<SI32>(sent[0], 13), Record().siStrType);
    // The list is compared as one run of memory beginning at siKeyedCount, so the fields from
    // there on must keep their order and stay together.
    EXPECT_EQ(0, std::memcmp(sent[0].data() + 5 + kStrRecordOffset, &Record().siKeyedCount, kStrRecordSize));
    // the bank keeps no record here
    EXPECT_TRUE(Answers(GAMEMSG_REQUEST_STRINFODETAIL, BodyBuilder(8).Put<SI32>(4, 2).bytes).empty());
}

TEST_F(StructureRecordRequest, OnlyTheChiefTakesDownABuildableStructureOfHisVillage) {
    cltVillageInfo* village = villages->GetVillage(kMapType);
    // The arguments are the structure's kind and then its slot: 70 in slot 3, which is the slot
    // destroy(3) names.
    village->clStrSlots.Add(70, 3);  // the post office
    village->clStrSlots.Add(1, 0);   // the city hall itself
    // The messages are copied before the queue is cleared, so each call reports its own request
    // only.
    const auto destroy = [&](SI32 slot) {
        Send(5, GAMEMSG_REQUEST_DESTROYSTRUCTURE, BodyBuilder(4).Put<SI32>(0, slot).bytes);
        const auto out = Server().DBOn(0);
        Server().dbSent.clear();
        return out;
    };
    EXPECT_TRUE(destroy(0).empty());
    EXPECT_TRUE(destroy(5).empty());  // nothing built there
    EXPECT_TRUE(destroy(10).empty());
    sBytePair chief;
    chief.Set(1, kMapType);
    // Slot 3 is refused once the rank is gone and accepted after Hold gives it back, so the rank
    // alone decides between the two.
    ranks->DeleteRank(501, &chief);
    EXPECT_TRUE(destroy(3).empty());
    Hold(1, kMapType);
    const auto sent = destroy(3);
    ASSERT_EQ(sent.size(), 1u);
    Bytes golden(28, 0);
    // These five numbers fill bytes 8 to 27: village, slot, kind, 7 and the date. Bytes 5 to 7
    // stay 0, where the tax message has the character's number.
    const SI32 fields[] = {kMapType, 3, 70, 7, server->clDate.GetDateVary()};
    golden[0] = 28;
    golden[3] = 0x76;
    golden[4] = 0x04;  // 1142
    std::memcpy(golden.data() + 8, fields, sizeof fields);
    EXPECT_EQ(sent[0], golden);
    NoCityHalls();  // without the city hall's record nothing goes
    EXPECT_TRUE(destroy(3).empty());
}

TEST_F(StructureRecordRequest, TheChangesWithoutARecordOfTheirOwnSendNothingEitherWay) {
    Hold(4, kMapType);  // the market's holder is the chief too
    struct Case {
        UI16 type;
        Bytes body;
    };
    const Case cases[] = {
        {GAMEMSG_REQUEST_SETGOD, BodyBuilder(8).Put<SI16>(0, 1).Put<SI32>(4, 40).bytes},
        {GAMEMSG_REQUEST_SETCASTLE, BodyBuilder(2).Put<SI16>(0, 1).bytes},
        {GAMEMSG_REQUEST_STARTVILLAGEEVENT, BodyBuilder(4).Put<SI32>(0, 1).bytes},
        {GAMEMSG_REQUEST_SETVILLAGEMARK, BodyBuilder(4).Put<SI32>(0, 1).bytes},
        {GAMEMSG_REQUEST_CHANGEHUNTMAP, BodyBuilder(5).Put<SI32>(0, 10).bytes},
        {GAMEMSG_REQUEST_GIVEMONEYTORESIDENTS, BodyBuilder(8).Put<SI64>(0, 1000).bytes},
        {GAMEMSG_REQUEST_PAYTAX, BodyBuilder(24).Put<SI32>(4, 4).Put<SI64>(16, 1000).bytes},
        {GAMEMSG_REQUEST_DECLAREWAR, BodyBuilder(4).Put<SI32>(0, kNoRecord).bytes},
        {GAMEMSG_REQUEST_CANCELWAR, BodyBuilder(4).Put<SI32>(0, kNoRecord).bytes},
        {GAMEMSG_REQUEST_STRUCTUREMESSAGE, BodyBuilder(264).Put<SI32>(0, kMapType).Put<SI32>(4, 4).bytes},
        {GAMEMSG_REQUEST_REPAIRSTRUCTURE, BodyBuilder(12).Put<SI32>(0, 4).Put<SI32>(4, 100).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The record is confirmed before each request, so the silence that follows cannot be put
        // down to a missing one.
        ASSERT_NE(server->GetStrInfo(kMapType, 1), nullptr);
        EXPECT_TRUE(Answers(c.type, c.body).empty());
        // The queue is not cleared between cases, so a message sent by one would fail the later
        // ones as well; the first trace shown names the sender.
        EXPECT_TRUE(Server().dbSent.empty());
    }
}

}  // namespace
