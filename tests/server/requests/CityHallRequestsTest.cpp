// The city hall's administration: who may hire, build, set up event structures and move money and
// at what price, the donations, the stockholders' meeting and its chat room, and the read-only pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// In the expected byte lists further down this id appears as 0xF5, 1, which is 501 with the low
// byte first.
constexpr SI32 kChiefId = 501;
constexpr SI32 kHere = 7;  // the test map's village

// The tests send requests as character 5, the chief of village kHere, and check either the request
// passed to the database or the answer to the player. Nothing answers for the database here, so
// records stay as they were unless a test changes them itself.
class CityHallRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Requests without a village in their body are judged by the map the sender stands on. If
        // the two constants drifted apart, the chief would stand in a village he does not lead.
        ASSERT_EQ(kHere, kMapType);
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        strKinds = server->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet());
        strKinds->Build();
        items = testsupport::AddGiftItems(server.get(), {});
        villages->AddVillage(kHere, "V", 1, 1, 0, 0, true, false);
        halls->MakeUnit(kHere);
        chief = &Sender(5, kChiefId, "Chief");
        // The rank record makes the person a chief: type 1 in this village, held by person id 501.
        // Without it the chief's requests would be refused like those of any other person.
        sBytePair key;
        key.Set(1, kHere);
        sPersonIdName holder;
        holder.Set(kChiefId, "Chief");
        ranks->SetRank(&key, &holder);
        // PriceIndex writes into the item manager, so it can run only after items has been set. At
        // 100 a price equals its base amount.
        PriceIndex(100);
    }
    void PriceIndex(SI32 index) { items->clStatistic.siNPCPriceRate = index; }
    cltCityHallUnit& Hall() { return *halls->GetCityHallUnit(kHere); }
    // This only reads the list, so requests pile up until a test clears dbSent. A count of 1 after
    // several sends therefore also proves that the others were refused.
    std::vector<Bytes> DB(UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& b : Server().DBOn(0))
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // Unlike DB, this takes the person's messages and drops those of other types. Two types from
    // the same batch cannot be read with two calls.
    std::vector<Bytes> Answers(servertest::OnlinePerson& p, UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& b : p.TakeSent())
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // The person stands on a map of the village.
    void StandIn(servertest::OnlinePerson& p, SI32 village) {
        const std::string path = "map\\Test\\V" + std::to_string(village) + ".Map";
        cltMapClient(village, village, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap(path.c_str());
        cltMapManager* maps = MainManager<cltMapManager>(server.get());
        // Tests come back to the same village several times, so the map is loaded only the first
        // time. Map number and village number are the same here.
        if (!maps->GetMap(village)) {
            ASSERT_NE(maps->LoadMapFile(village, village, path.c_str(), cm, nullptr, nullptr), nullptr);
        }
        p.character.GetPersonInfo()->clBI.SetMapIndex(static_cast<SI16>(village));
    }
    // The body holds the village at 0, the wished entry at 4 and the kind at 8. Kind 0 asks for
    // the dismissal of that entry.
    static Bytes Hire(SI32 entry, SI32 kind) {
        return BodyBuilder(sizeof(sHireNPCRequest)).Put<SI32>(0, kHere).Put<UI16>(4, entry).Put<SI32>(8, kind).bytes;
    }

    cltVillageManager* villages = nullptr;
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    cltStrKindSet* strKinds = nullptr;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* chief = nullptr;
};

TEST_F(CityHallRequest, HiringTakesAFreeEntryOnceAKindAndThePriceIndexsShare) {
    // The price follows the index in proportion: 20,000 times 150 / 100 is 30,000.
    PriceIndex(150);  // 20,000 at least for a kind: 30,000
    sCityHallSlot* guards = GetHiredNPCs(&Hall().Record());
    guards[0].siKind = 9;
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(2, 9));  // hired already
    // The wished entry is only a wish: entry 0 holds kind 9, so the guard goes to entry 1.
    // Together with the refused second guard of kind 9 this leaves one request.
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(0, 1));  // entry 0 taken: entry 1
    ASSERT_EQ(DB(DBMSG_REQUEST_CITYHALLREMOVE).size(), 1u);
    Server().dbSent.clear();
    server->clDate.uiYear = 5;
    // The same request passes a second time because hiring sends a request and leaves the record
    // alone; entry 1 is still empty and kind 1 still counts as not hired. The repeat runs with a
    // known year for the byte comparison.
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(0, 1));
    // The packet has 56 bytes: size at 0, type at 3 with the low byte first, character id at 6,
    // village at 8, entry at 12, kind at 16, the price at 24 and again at 32, and the date from
    // 40. Every byte not set here must be 0.
    Bytes golden(56, 0);
    golden[0] = 56;
    golden[3] = 1118 & 0xFF;
    golden[4] = 1118 >> 8;
    golden[6] = 5;
    golden[8] = kHere;
    golden[12] = 1;
    golden[16] = 1;
    const SI64 price = 30000;
    std::memcpy(golden.data() + 24, &price, sizeof price);
    std::memcpy(golden.data() + 32, &price, sizeof price);
    golden[40] = 5;
    auto sent = DB(DBMSG_REQUEST_CITYHALLREMOVE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], golden);

    Server().dbSent.clear();
    Hall().Record().uiSuccessionState = 3;
    guards[1].siKind = 0;
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(1, 1));
    sent = DB(DBMSG_REQUEST_CITYHALLREMOVE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI64>(sent[0], 24), 0) << "state 3 hires free";

    Server().dbSent.clear();
    // Four different kinds fill all the entries, none of them kind 1, so the refusal comes from
    // the lack of room and not from a kind hired twice.
    for (SI32 i = 0; i < 4; ++i) guards[i].siKind = 100 + i;
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(3, 1));
    EXPECT_TRUE(DB(DBMSG_REQUEST_CITYHALLREMOVE).empty()) << "all four taken";
    // A dismissal does not look for a free entry: it names exactly entry 3 and works while all
    // four are taken.
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(3, 0));  // a dismissal of entry 3
    sent = DB(DBMSG_REQUEST_CITYHALLREMOVE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 12), 3);
    EXPECT_EQ(At<SI32>(sent[0], 16), 0);
}

TEST_F(CityHallRequest, OnlyTheChiefHires) {
    servertest::OnlinePerson& other = Sender(6, 777, "Other");
    (void)other;
    // Three refusals in a row, each for its own reason: a person without the rank, an entry past
    // the last one, 3, and a structure on slot 6. The structure comes last because it blocks every
    // later hire.
    Send(6, GAMEMSG_REQUEST_HIRENPC, Hire(0, 1));
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(4, 1));  // no such entry
    villages->GetVillage(kHere)->clStrSlots.Add(10, 6);
    Send(5, GAMEMSG_REQUEST_HIRENPC, Hire(0, 1));  // the guards' slot is built on
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(CityHallRequest, TheGuardListsAnswerTheirSizes) {
    // The fourth entry is filled to check the distance between entries. Each takes 32 bytes from
    // offset 13, so entry 3 begins at 13 + 96, and four of them end at 141, the size of the
    // packet.
    GetHiredNPCs(&Hall().Record())[3].siKind = 9;
    Send(5, GAMEMSG_REQUEST_HIREDNPCLIST, {});
    auto sent = Answers(*chief, GAMEMSG_RESPONSE_HIREDNPCLIST);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 141u);
    EXPECT_EQ(At<SI32>(sent[0], 5), kHere);
    EXPECT_EQ(At<SI32>(sent[0], 13 + 96), 9);

    PriceIndex(200);
    // The kind stands in place 3 of the table but comes first in the answer: empty places are
    // skipped and the count at offset 5 is 1. Its price is 20,000 times 200 / 100, or 40,000. The
    // packet keeps its full 1293 bytes however few kinds it lists.
    halls->clHireableNPC[3] = {9, {44, 0, 0}};
    Send(5, GAMEMSG_REQUEST_HIREDNPCS, BodyBuilder(4).bytes);
    sent = Answers(*chief, GAMEMSG_RESPONSE_VILLAGESTRUCTLIST);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 1293u);
    EXPECT_EQ(At<SI32>(sent[0], 5), 1);
    EXPECT_EQ(At<SI32>(sent[0], 13), 9);
    EXPECT_EQ(At<SI32>(sent[0], 17), 44);
    EXPECT_EQ(At<SI64>(sent[0], 21), 40000);
}

TEST_F(CityHallRequest, TheBuildingPriceFollowsThePriceBands) {
    struct {
        SI32 index;
        SI64 price;
    } const cases[] = {{450, 90000000}, {199, 60000000}, {500, 100000000}};
    for (const auto& c : cases) {
        Server().dbSent.clear();
        PriceIndex(c.index);
        Send(5, GAMEMSG_REQUEST_BUILDSTRUCTURE, BodyBuilder(8).Put<SI32>(0, 2).Put<SI32>(4, 70).bytes);
        const auto sent = DB(DBMSG_REQUEST_BUILDSTRUCTURE);
        ASSERT_EQ(sent.size(), 1u) << c.index;
        // Village at 8, slot at 12, kind at 16 and the 64-bit price at 24. The bytes from 20 to 23
        // stay 0 so that the price begins on a multiple of eight.
        Bytes golden = {40, 0, 0, 0x74, 4, 0, 5, 0, kHere, 0, 0, 0, 2, 0, 0, 0, 70, 0, 0, 0, 0, 0, 0, 0};
        golden.resize(40);
        std::memcpy(golden.data() + 24, &c.price, sizeof c.price);
        golden[36] = 80;
        EXPECT_EQ(sent[0], golden) << c.index;
    }
}

TEST_F(CityHallRequest, BuildingNeedsAnEmptySlotThePermissionAndTheRank) {
    // The list is cleared before each request, so the returned number, 0 or 1, belongs to this
    // request alone. A request that passes does not occupy the slot, which is why slot 1 can be
    // used again and again.
    const auto build = [&](SI32 slot, SI32 kind) {
        Server().dbSent.clear();
        Send(5, GAMEMSG_REQUEST_BUILDSTRUCTURE, BodyBuilder(8).Put<SI32>(0, slot).Put<SI32>(4, kind).bytes);
        return DB(DBMSG_REQUEST_BUILDSTRUCTURE).size();
    };
    villages->GetVillage(kHere)->clStrSlots.Add(70, 0);
    EXPECT_EQ(build(0, 20), 0u) << "slot taken";
    EXPECT_EQ(build(1, 70), 0u) << "the village has one";
    EXPECT_EQ(build(10, 20), 0u) << "no such slot";
    EXPECT_EQ(build(1, 1), 0u) << "not buildable";
    EXPECT_EQ(build(1, 130), 1u) << "the first permission is given";
    EXPECT_EQ(build(1, 160), 0u) << "the second is not";
    // Five villages with 10 points stand ahead of this one, which has been given none, so it is
    // 6th. Taking the points of village 24 away leaves four ahead and makes it 5th, the last rank
    // that may build kind 180.
    for (SI32 v = 20; v < 25; ++v) {
        villages->AddVillage(v, "O", 1, 1, 0, 0, false, false);
        villages->GetVillage(v)->siVillageScore = 10;
    }
    EXPECT_EQ(build(1, 180), 0u) << "ranked 6th";
    villages->GetVillage(24)->siVillageScore = 0;
    EXPECT_EQ(build(1, 180), 1u) << "ranked 5th";
    EXPECT_EQ(build(6, 20), 1u) << "the guards' slot with the city hall's record";
    villages->AddVillage(30, "N", 1, 1, 0, 0, false, false);  // no city hall
    sBytePair key;
    // The person must be chief of village 30 as well, or both builds there would fail for want of
    // the rank. The build request names no village, so he also has to stand on its map.
    key.Set(1, 30);
    sPersonIdName holder;
    holder.Set(kChiefId, "Chief");
    ranks->SetRank(&key, &holder);
    StandIn(*chief, 30);
    EXPECT_EQ(build(6, 20), 0u) << "the guards' slot without the record";
    EXPECT_EQ(build(5, 20), 1u);
}

TEST_F(CityHallRequest, DonationsFromAHundredThousandInTheFirstFortyTwoVillages) {
    chief->character.GetPersonInfo()->clIP.siMoney = 100000;
    server->clDate.Set(2, 3, 4, 0, 0);
    // The donor is moved to the village he names first, so a refusal below comes from the amount
    // or the village number and not from where he stands.
    const auto donate = [&](SI32 village, SI64 amount) {
        StandIn(*chief, village);
        Send(5, GAMEMSG_REQUEST_DONATE, BodyBuilder(16).Put<SI32>(0, village).Put<SI64>(8, amount).bytes);
    };
    // Each of the four misses by one condition: an amount one below the minimum, a village one
    // past the last, one more than he owns, and a negative amount. The donation that follows uses
    // the same limits exactly and passes with all his money.
    donate(42, 99999);
    donate(43, 100000);
    donate(42, 100001);  // more than he has
    donate(42, -5);
    EXPECT_TRUE(Server().dbSent.empty());
    donate(42, 100000);
    const auto sent = DB(DBMSG_REQUEST_DONATEVILLAGEMONEY);
    ASSERT_EQ(sent.size(), 1u);
    // Character id at 8, person id 501 at 12, village 42 at 16, then the day number at 20 and the
    // amount at 24.
    Bytes golden = {32, 0, 0, 0xBE, 1, 0, 0, 0, 5, 0, 0, 0, 0xF5, 1, 0, 0, 42, 0, 0, 0};
    const SI32 days = server->clDate.GetDateVary();
    const SI64 amount = 100000;
    golden.resize(32);
    std::memcpy(golden.data() + 20, &days, sizeof days);
    std::memcpy(golden.data() + 24, &amount, sizeof amount);
    EXPECT_EQ(sent[0], golden);
    // Exactly 100,000 also shows that the four refused donations were not entered in the money
    // statistics.
    EXPECT_EQ(Server().clMoneyFlow.Get(3), 100000);

    // A negative page is refused. The request for page 2 leaves the first four bytes of its body
    // 0, and village 42 in the database request comes from the map he stands on.
    Send(5, GAMEMSG_REQUEST_DONATIONLIST, BodyBuilder(8).Put<SI32>(4, -1).bytes);
    Send(5, GAMEMSG_REQUEST_DONATIONLIST, BodyBuilder(8).Put<SI32>(4, 2).bytes);
    const auto pages = DB(DBMSG_REQUEST_GETDONATELIST);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], Bytes({20, 0, 0, 0xC0, 1, 0, 0, 0, 5, 0, 0, 0, 42, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(CityHallRequest, TheChiefMovesCityHallMoneyNeverANegativeOrMissingAmount) {
    // The amounts are above what 32 bits can hold, so a value cut to 32 bits on its way would be
    // noticed. The limit itself is allowed: 5,000,000,000 passes and one more does not.
    Hall().GetStrInfo()->clMoney.itMoney = 5000000000LL;
    const auto base = [&](SI64 amount) {
        Send(5, GAMEMSG_REQUEST_SETBASEMONEY, BodyBuilder(16).Put<SI32>(0, 4).Put<SI64>(8, amount).bytes);
    };
    base(5000000001LL);
    base(-1);
    Send(5, GAMEMSG_REQUEST_CAPITALFUND, BodyBuilder(8).Put<SI64>(0, -1).bytes);
    servertest::OnlinePerson& other = Sender(6, 777, "Other");
    (void)other;
    Send(6, GAMEMSG_REQUEST_CAPITALFUND, BodyBuilder(8).Put<SI64>(0, 7).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
    base(5000000000LL);
    Send(5, GAMEMSG_REQUEST_CAPITALFUND, BodyBuilder(8).Put<SI64>(0, 6000000000LL).bytes);
    const auto set = DB(DBMSG_REQUEST_SETBASEMONEY);
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(set[0].size(), 32u);
    // The two requests carry the sender differently. This one leaves the two bytes at 6 as 0 and
    // has the character id as 32 bits at 8, while the capital request below has it at 6.
    EXPECT_EQ(At<UI16>(set[0], 6), 0);
    EXPECT_EQ(At<SI32>(set[0], 8), 5);
    EXPECT_EQ(At<SI32>(set[0], 12), kHere);
    EXPECT_EQ(At<SI32>(set[0], 16), 4);
    EXPECT_EQ(At<SI64>(set[0], 24), 5000000000LL);
    const auto capital = DB(DBMSG_REQUEST_CITYHALLCAPITAL);
    ASSERT_EQ(capital.size(), 1u);
    Bytes golden = {24, 0, 0, 0x7A, 4, 0, 5, 0, kHere, 0, 0, 0, 0, 0, 0, 0};
    const SI64 amount = 6000000000LL;
    golden.resize(24);
    std::memcpy(golden.data() + 16, &amount, sizeof amount);
    EXPECT_EQ(capital[0], golden);
}

// Kinds the event structures are resolved by.
class EventStructureRequest : public CityHallRequest {
protected:
    // The tables must be written before CreateKindInfoSet reads them. The first gives each name
    // its number and the second describes the kind under that name, so both must spell the names
    // alike. The check on kind 40 stops a test early if they were not read.
    void SetUp() override {
        CityHallRequest::SetUp();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n9\tKIND_WAITING\n40\tKIND_CHRISTMASTREEBASE\n"
                                "41\tKIND_CHRISTMASTREE1\n42\tKIND_HINADOLL\n",
                                testsupport::FileForm::Container);
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WAITING\tWAIT\t0\t0\t1\n"
                                "KIND_CHRISTMASTREEBASE\tTB\t0\t0\t1\nKIND_CHRISTMASTREE1\tT1\t0\t0\t1\n"
                                "KIND_HINADOLL\tHD\t0\t0\t1\n",
                                testsupport::FileForm::Container);
        kinds = CreateKindInfoSet(server.get());
        ASSERT_TRUE(kinds->IsValidKind(40));
    }
    void SetUpStructure(SI32 kind) {
        Send(5, GAMEMSG_REQUEST_MAKEEVENTNPC, BodyBuilder(8).Put<SI32>(0, kHere).Put<SI32>(4, kind).bytes);
    }
    cltKindInfoSet* kinds = nullptr;
};

TEST_F(EventStructureRequest, TheTreesBaseWaitsForTheFinishedTreeAndCostsByTheIndex) {
    // The pointer leads into the hall's own record, so every change to slots below takes effect at
    // the next request.
    sCityHallSlot* slots = GetEventStructures(&Hall().Record());
    slots[0].siKind = 41;
    SetUpStructure(40);
    EXPECT_TRUE(Server().dbSent.empty()) << "the finished tree stands";
    // The finished tree is removed and entry 1 is filled with another structure. Entry 0 is then
    // the first empty one, which the request has to name.
    slots[0].siKind = 0;
    slots[1].siKind = 42;
    struct {
        SI32 index;
        SI64 price;
    } const cases[] = {{99, 5000000}, {100, 10000000}};
    // Index 99 costs half of index 100, so this price too changes in a step and not in proportion.
    for (const auto& c : cases) {
        Server().dbSent.clear();
        PriceIndex(c.index);
        SetUpStructure(40);
        const auto sent = DB(DBMSG_REQUEST_CITYHALLREMOVE);
        ASSERT_EQ(sent.size(), 1u) << c.index;
        EXPECT_EQ(At<SI16>(sent[0], 12), 0) << "the first empty entry";
        EXPECT_EQ(At<SI32>(sent[0], 16), 40);
        EXPECT_EQ(At<SI64>(sent[0], 24), c.price) << c.index;
        EXPECT_EQ(At<SI64>(sent[0], 32), 0);
        // Event structures share the message type with guards. In this request byte 48 is 1 and
        // the second price at 32 is 0; a hire has 0 at byte 48 and its price in both places.
        EXPECT_EQ(sent[0][48], 1);
    }
    Server().dbSent.clear();
    SetUpStructure(42);  // stands already
    // Kind 9 is in the kind table written by SetUp, so it is refused for not being an event
    // structure and not for being unknown.
    SetUpStructure(9);   // not an event structure
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(EventStructureRequest, MaterialsAreFoundInTheBagsAndTheRewardGetsAPlace) {
    auto* table = server->Install(MainManagerMember<cltEventStructureInfo>(), new cltEventStructureInfo(items));
    testsupport::AddGiftItems(server.get(), {5000, 5001, 5002});
    auto* record = new sEventStructure{};
    // The structure with key 3 asks for 10 of item 5000, 4 of 5001 and 1 of 5002. Its reward is
    // item 5002 as well, taken from siValue1 with the number in siValue2.
    record->siKey = 3;
    record->clItem[0] = {5000, 10};
    record->clItem[1] = {5001, 4};
    record->clItem[2] = {5002, 1};
    record->siValue1 = 5002;
    record->siValue2 = 2;
    table->pclInfo[0] = record;
    cltItem* bag = chief->character.GetPersonInfo()->clCharItem.clItem;
    // Item 5000 lies in two slots with 3 and 8 pieces. A gift of 5 fits only into the second,
    // which shows that the search goes by the number held and does not stop at the first slot with
    // the item.
    bag[20].siUnique = 5000, bag[20].siItemNum = 3;
    bag[31].siUnique = 5000, bag[31].siItemNum = 8;
    bag[40].siUnique = 5001, bag[40].siItemNum = 1;

    // 5000 named twice (the last wins), 5001 asked beyond what a slot holds, 5002 not named
    Bytes give = BodyBuilder(46).Put<SI32>(0, 12).Put<SI16>(4, 3).Put<SI16>(6, 5000).Put<SI16>(8, 5001)
                     .Put<SI16>(10, 5000).Put<SI16>(26, 2).Put<SI16>(28, 2).Put<SI16>(30, 5).bytes;
    Send(5, GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL, give);
    auto sent = DB(DBMSG_REQUEST_GIVEEVENTSTRUCTUREMATERIAL);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 100u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kChiefId);
    EXPECT_EQ(At<SI32>(sent[0], 12), 12);
    EXPECT_EQ(At<SI16>(sent[0], 16), 3);
    // Each row is the slot, the item, the number given and the number the structure needs. For
    // 5000 the later 5 replaces the 2, giving slot 31. For 5001 he offers 2 but slot 40 holds 1,
    // so the slot is -1 while item and numbers stay. The item not named has -1 and zeros.
    const SI16 expected[3][4] = {{31, 5000, 5, 10}, {-1, 5001, 2, 4}, {-1, 0, 0, 0}};
    for (SI32 i = 0; i < 3; ++i)
        for (SI32 f = 0; f < 4; ++f) EXPECT_EQ(At<SI16>(sent[0], 18 + 8 * i + 2 * f), expected[i][f]) << i << f;

    Send(5, GAMEMSG_REQUEST_EVENTSTRUCTURE_STATUS, BodyBuilder(8).Put<SI32>(0, 12).Put<SI16>(4, 3).bytes);
    sent = DB(DBMSG_REQUEST_GETEVENTSTRUCTUREINFO);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({20, 0, 0, 0xC4, 1, 0, 5, 0, 0xF5, 1, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0}));

    // Key 4 is not in the table, so nothing is asked of the database. The next request differs
    // only in the key.
    Send(5, GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH, BodyBuilder(8).Put<SI32>(0, 12).Put<SI16>(4, 4).bytes);
    EXPECT_TRUE(DB(DBMSG_REQUEST_GETEVENTSTRUCTUREREWARD).empty()) << "no such structure";
    Send(5, GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH, BodyBuilder(8).Put<SI32>(0, 12).Put<SI16>(4, 3).bytes);
    sent = DB(DBMSG_REQUEST_GETEVENTSTRUCTUREREWARD);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 148u);
    EXPECT_EQ(At<SI16>(sent[0], 18), 5000);
    EXPECT_EQ(At<SI16>(sent[0], 38), 10);
    EXPECT_EQ(At<SI16>(sent[0], 22), 5002);
    EXPECT_EQ(At<SI16>(sent[0], 60), 5002) << "the reward item";
    // The exact slot is left open: it has to be 15 or higher and must not be 20, where item 5000
    // already lies.
    const SI16 place = At<SI16>(sent[0], 58);
    EXPECT_GE(place, 15);
    EXPECT_NE(place, 20);
}

// The meeting: a proposal, the votes, the nominee's acceptance and the chat room.
class MeetingRequest : public CityHallRequest {
protected:
    // A meeting is set up as running from today, with person 777 as nominee. The two voters stand
    // in entries 4 and 5 behind empty ones, so a search that stopped at the first empty entry
    // would miss them. A siValue32 of 2 marks the voter who declined to attend.
    void SetUp() override {
        CityHallRequest::SetUp();
        villages->GetVillage(kHere)->uiVillageValue6 = 1;
        cltGeneralMeeting& m = Meeting();
        m.siStatus = 1;
        m.siProposer = 777;
        m.siValue8 = 65;
        m.siStartDate = static_cast<SI32>(server->clDate.GetWord());
        m.clVoter[4].clPerson.Set(kChiefId, "Chief");
        m.clVoter[5].clPerson.Set(600, "Declined");
        m.clVoter[5].siValue32 = 2;
    }
    cltGeneralMeeting& Meeting() { return Hall().clMeeting; }
};

TEST_F(MeetingRequest, AProposalIsRefusedWhileTheSuccessionRunsAndSentOtherwise) {
    Hall().Record().uiSuccessionState = 2;
    // Twenty letters fill the name field and leave no room for an end. The request that goes out
    // has the first 19 letters, A to S, and a terminating zero.
    const Bytes name = BodyBuilder(20).Text(0, "ABCDEFGHIJKLMNOPQRST").bytes;  // no end
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGSUGGEST, name);
    const auto refused = Answers(*chief, GAMEMSG_RESPONSE_VILLAGENOTICE);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], Bytes({13, 0, 0, 0x93, 4, kHere, 0, 0, 0, 2, 3, 0, 0}));
    EXPECT_TRUE(Server().dbSent.empty());

    Hall().Record().uiSuccessionState = 0;
    // The month is chosen so that the closing date crosses the year: three months after month 11
    // of year 4 is month 2 of year 5.
    server->clDate.Set(4, 11, 2, 0, 0);
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGSUGGEST, name);
    const auto sent = DB(DBMSG_REQUEST_GENERALMEETINGSUGGEST);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 44u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kHere);
    EXPECT_EQ(At<SI32>(sent[0], 12), kChiefId);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][16])), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(At<SI32>(sent[0], 36), server->clDate.GetDateVary());
    cltDate closing;
    closing.MakeFromWord(At<UI32>(sent[0], 40));
    EXPECT_EQ(closing.uiYear, 5u);
    EXPECT_EQ(closing.uiMonth, 2u);
}

TEST_F(MeetingRequest, AVoterVotesOnceTheNomineeAcceptsOnce) {
    servertest::OnlinePerson& nominee = Sender(6, 777, "Nominee");
    (void)nominee;
    Sender(8, 600, "Declined");
    Send(8, GAMEMSG_REQUEST_GENERALMEETINGVOTE, BodyBuilder(4).Put<SI32>(0, 1).bytes);  // declined to attend
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGVOTE, BodyBuilder(4).Put<SI32>(0, 1).bytes);
    // The vote just sent is still on its way to the database, so the test enters it in the record
    // itself. From then on the second vote is refused, even with another choice.
    Meeting().clVoter[4].siVote = 1;
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGVOTE, BodyBuilder(4).Put<SI32>(0, 2).bytes);  // voted already
    const auto votes = DB(DBMSG_REQUEST_GENERALMEETINGVOTE);
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(votes[0], Bytes({20, 0, 0, 0x80, 4, 0, 5, 0, kHere, 0, 0, 0, 0xF5, 1, 0, 0, 1, 0, 0, 0}));

    Send(5, GAMEMSG_REQUEST_GENERALMEETINGACCEPT, {});  // not the nominee
    Send(6, GAMEMSG_REQUEST_GENERALMEETINGACCEPT, {});
    // As with the vote, the acceptance is entered by hand. A siCount of 1 makes the second request
    // from the same nominee a refusal.
    Meeting().siCount = 1;
    Send(6, GAMEMSG_REQUEST_GENERALMEETINGACCEPT, {});  // accepted already
    const auto accepted = DB(DBMSG_REQUEST_GENERALMEETINGACCEPT);
    ASSERT_EQ(accepted.size(), 1u);
    // The bytes 0x09, 3 are person id 777. After them come the day number and 65, the siValue8
    // that SetUp put into the meeting.
    Bytes golden = {24, 0, 0, 0x82, 4, 0, 6, 0, kHere, 0, 0, 0, 0x09, 3, 0, 0};
    const SI32 tail[2] = {server->clDate.GetDateVary(), 65};
    golden.resize(24);
    std::memcpy(golden.data() + 16, tail, sizeof tail);
    EXPECT_EQ(accepted[0], golden);

    Send(6, GAMEMSG_REQUEST_GENERALMEETINGLETTER, BodyBuilder(8).Put<SI32>(0, kHere).Put<SI32>(4, 2).bytes);
    const auto letters = DB(DBMSG_REQUEST_GENERALMEETINGLETTER);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0], Bytes({20, 0, 0, 0x90, 4, 0, 6, 0, kHere, 0, 0, 0, 0x09, 3, 0, 0, 2, 0, 0, 0}));
}

TEST_F(MeetingRequest, TheMeetingAndTheCityHallValuesAnswerTheirRecords) {
    // Both requests are answered with the same message, so two of them are expected. The nominee's
    // id stands 24 bytes into the record, behind the 5 bytes of the packet header.
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGINFO, {});
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGREFRESH, {0});
    const auto meeting = Answers(*chief, GAMEMSG_RESPONSE_GENERALMEETINGSTATE);
    ASSERT_EQ(meeting.size(), 2u);
    ASSERT_EQ(meeting[0].size(), 3657u);
    EXPECT_EQ(At<SI32>(meeting[0], 5 + 24), 777);

    Hall().Record().siValues[0] = 3;
    Hall().Record().siValues[1] = 4;
    villages->GetVillage(kHere)->siVillageScore = 99;
    Send(5, GAMEMSG_REQUEST_CITYHALLRANKVALUES, BodyBuilder(4).bytes);
    const auto values = Answers(*chief, GAMEMSG_RESPONSE_CITYHALLVALUES);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], Bytes({17, 0, 0, 0x89, 4, 3, 0, 4, 0, 0, 0, 0, 0, 99, 0, 0, 0}));
    // The answer is not a mere read: the score shown is the village's, and it is also written into
    // the hall's record.
    EXPECT_EQ(Hall().Record().siVillageScore, 99);
}

TEST_F(MeetingRequest, TheChatReachesTheRoomAndFreesTheEntriesOfThoseGone) {
    servertest::OnlinePerson& low = Sender(6, 888, "Low");
    servertest::OnlinePerson& high = Sender(7, 889, "High");
    // Level 100 opens the room to someone who is neither voter nor nominee. The other guest
    // differs in the level alone and gets no answer.
    high.character.GetPersonInfo()->clIP.clCommon.siLevel = 100;
    Send(6, GAMEMSG_REQUEST_GENERALMEETINGJOIN, {});
    EXPECT_TRUE(low.TakeSent().empty()) << "neither voter nor nominee, below level 100";
    Send(7, GAMEMSG_REQUEST_GENERALMEETINGJOIN, {});
    const auto joined = Answers(high, GAMEMSG_RESPONSE_GENERALMEETINGOPEN);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], Bytes({9, 0, 0, 0x9A, 4, 0, 0, 0, 0}));
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGJOIN, {});
    chief->TakeSent();
    // No person with character id 30 is online, so this entry stands for someone who has left the
    // game. The three entries are then High, the chief and this one; Low was never let in.
    Hall().clAttendees.Add(30, 999);  // logged out since
    ASSERT_EQ(Hall().clAttendees.Count(), 3);

    // The line fills its 128 bytes without an end and is cut to 127. In the answer the speaker's
    // name is at 5, the length at 25 and the text at 29, so its terminating zero stands at 29 +
    // 127.
    const Bytes line = BodyBuilder(4 + 128).Put<SI32>(0, 5).Text(4, std::string(128, 'x')).bytes;
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGCHAT, line);
    for (servertest::OnlinePerson* p : {chief, &high}) {
        const auto heard = Answers(*p, GAMEMSG_RESPONSE_GENERALMEETINGCHAT);
        ASSERT_EQ(heard.size(), 1u);
        ASSERT_EQ(heard[0].size(), 41u + 127u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&heard[0][5])), "Chief");
        EXPECT_EQ(At<SI32>(heard[0], 25), 127);
        EXPECT_EQ(heard[0][29 + 127], 0);
    }
    // Entries of those gone are freed when a line is sent round, not when they log out: the count
    // falls from 3 to 2 by this one chat line.
    EXPECT_EQ(Hall().clAttendees.Count(), 2) << "the logged-out entry freed";
    Send(7, GAMEMSG_REQUEST_LEAVEGENERALMEETINGCHAT, {});
    EXPECT_EQ(Hall().clAttendees.Count(), 1);
}

TEST_F(MeetingRequest, AFullRoomTakesNobodyAndTellsNobodyHeJoined) {
    // The person ids start at 2000, so none of them is the chief's. The last loop can then prove
    // that no entry was overwritten to let him in.
    for (SI32 i = 0; i < cltMeetingAttendees::kMaxAttendees; ++i) Hall().clAttendees.Add(1000 + i, 2000 + i);
    Send(5, GAMEMSG_REQUEST_GENERALMEETINGJOIN, {});
    EXPECT_TRUE(Answers(*chief, GAMEMSG_RESPONSE_GENERALMEETINGOPEN).empty());
    EXPECT_EQ(Hall().clAttendees.Count(), cltMeetingAttendees::kMaxAttendees);
    for (SI32 i = 0; i < cltMeetingAttendees::kMaxAttendees; ++i) EXPECT_NE(Hall().clAttendees.Get(i).siPersonId, kChiefId);
}

TEST_F(CityHallRequest, TheRankListNamesTheHoldersOfTheVillagesStructures) {
    villages->GetVillage(kHere)->clStrSlots.Add(10, 0);  // the bank, rank type 2
    villages->GetVillage(kHere)->clStrSlots.Add(70, 1);  // the post office, 7, nobody holds it
    sBytePair bank;
    bank.Set(2, kHere);
    sPersonIdName holder;
    holder.Set(600, "Banker");
    ranks->SetRank(&bank, &holder);
    Send(5, GAMEMSG_REQUEST_RANKLIST, BodyBuilder(4).Put<SI32>(0, kHere).bytes);
    const auto sent = Answers(*chief, GAMEMSG_RESPONSE_CITYHALLINFOLISTS);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 425u);
    // Bytes 5 to 24 have one place for each rank type, filled with the type itself when its
    // structure stands. Type 3 has no structure here and stays 0.
    EXPECT_EQ(sent[0][5 + 2], 2);
    EXPECT_EQ(sent[0][5 + 7], 7);
    EXPECT_EQ(sent[0][5 + 3], 0);
    // The names follow in fields of 20 bytes by rank type: type 2 begins at 2 * 20 = 40 and type 7
    // at 140. A standing structure without a holder gets text 1561 in place of a name.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][5 + 20 + 40])), "Banker");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][5 + 20 + 140])), GetTxtFromMgr(1561));
    Send(5, GAMEMSG_REQUEST_RANKLIST, BodyBuilder(4).Put<SI32>(0, 100).bytes);
    EXPECT_TRUE(chief->TakeSent().empty());
}

TEST_F(CityHallRequest, TheOverviewAndTheResidentsOnline) {
    villages->GetVillage(kHere)->siVillageValue[2] = 31;
    villages->GetVillage(kHere)->siVillageScore = 77;
    villages->siSecondTable[kHere] = 12;
    // The table has a value for a village that was never added. The answer leaves its place 0, so
    // values are copied for existing villages only.
    villages->siSecondTable[kHere + 1] = 13;  // no such village
    Send(5, GAMEMSG_REQUEST_CHAR_STATE, {});
    const auto overview = Answers(*chief, GAMEMSG_RESPONSE_VILLAGE_ALLINFO);
    ASSERT_EQ(overview.size(), 1u);
    ASSERT_EQ(overview[0].size(), 3205u);
    // The record is made of blocks of 400 bytes, a 32-bit value for each of 100 village numbers. A
    // village's value is found at the start of the block plus 4 times its number.
    EXPECT_EQ(At<SI32>(overview[0], 5 + 1600 + 4 * kHere), 31);
    EXPECT_EQ(At<SI32>(overview[0], 5 + 2000 + 4 * kHere), 77);
    EXPECT_EQ(At<SI32>(overview[0], 5 + 2800 + 4 * kHere), 12);
    EXPECT_EQ(At<SI32>(overview[0], 5 + 2800 + 4 * (kHere + 1)), 0);

    const Bytes ask = BodyBuilder(4).Put<SI32>(0, 3).bytes;
    chief->character.GetPersonInfo()->clBI.siHomeVillage = 3;
    Send(5, GAMEMSG_REQUEST_ONLINERESIDENTLIST, ask);
    ASSERT_EQ(Answers(*chief, GAMEMSG_RESPONSE_RESIDENTS_INFO).size(), 1u) << "he himself is online";
    // The list is given only to residents of the village asked for. After the move to village 4
    // the same question about village 3 gets no answer at all.
    chief->character.GetPersonInfo()->clBI.siHomeVillage = 4;
    servertest::OnlinePerson& out = Online(6, 601, "Away", 4);
    (void)out;
    Send(5, GAMEMSG_REQUEST_ONLINERESIDENTLIST, ask);
    EXPECT_TRUE(chief->TakeSent().empty()) << "not his home village";
    Online(7, 602, "Resident", 3);
    // Twenty letters fill the account field without an end. The 20 bytes checked below would show
    // any part of the name that was copied into the list.
    std::memcpy(people.back()->character.GetPersonInfo()->clBI.szAccountID, "ACCOUNTNAMEWITHOUTEND", 20);
    Send(7, GAMEMSG_REQUEST_ONLINERESIDENTLIST, ask);
    const auto list = Answers(*people.back(), GAMEMSG_RESPONSE_RESIDENTS_INFO);
    ASSERT_EQ(list.size(), 1u);
    // One entry of 56 bytes follows the count and the village. The chief and Away are online too,
    // but their home is village 4, so Resident alone is listed.
    ASSERT_EQ(list[0].size(), 13u + 56u);
    EXPECT_EQ(At<SI32>(list[0], 5), 1);
    EXPECT_EQ(At<SI32>(list[0], 9), 3);
    EXPECT_EQ(At<SI32>(list[0], 13), 602);
    // another player's login name is not handed out: its 20 bytes stay 0
    EXPECT_EQ(Bytes(list[0].begin() + 13 + 34, list[0].begin() + 13 + 54), Bytes(20, 0));
}

}  // namespace
