// What the server's main object answers the shared game layers as their server core: the items'
// calendar, the login tables, its value, and what it keeps for the game systems; and the empty
// routines' answers.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg1400ItemPrice.h"
#include "common/systems/cltServerEventManager.h"
#include "common/records/cltItem.h"
#include "platform/SystemTime.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/server/core/ServerFixture.h"

namespace {

// Adds nothing to the fixture; it names the suite. Each test gets its own server and folder, so
// switches, counters and installed managers do not carry over to the next.
class ServerCoreServices : public servertest::ServerTest {};

// The year is one byte counted from 2000: 10, 3, 5 is 5 March 2010. All three at 0 stand for a
// period that has not started.
cltItem Dated(SI32 unique, UI8 year, UI8 month, UI8 day, UI16 useDays) {
    cltItem item;
    item.Init();
    item.siUnique = unique;
    item.uiDateYear = year;
    item.uiDateMonth = month;
    item.uiDateDay = day;
    item.uiDateUseDay = useDays;
    return item;
}

}  // namespace

TEST_F(ServerCoreServices, TheServerIsTheCoreOfTheSharedLayers) {
    // The cast gives the address of the server's cltServerCore part, which is what the service
    // lookup has to return.
    EXPECT_EQ(InstalledService<cltServerCore>(), static_cast<cltServerCore*>(server.get()));
    EXPECT_TRUE(MainService<cltServerCore>().KeepsItemCalendar());
    server->ServerUnique = 17;
    EXPECT_EQ(MainService<cltServerCore>().GetServerValue(), 17);
}

TEST_F(ServerCoreServices, TheDaysLeftCountFromTheStartDateToTodayAndSwitch6MarksAndBoundsTheExpired) {
    platform::SYSTEMTIME today{};
    today.wYear = 2010;
    today.wMonth = 3;
    today.wDay = 10;
    // The count uses the server's own time, so setting it here keeps the expected days independent
    // of the machine's clock.
    server->sTime = today;
    struct Case {
        const char* what;
        cltItem item;
        bool known;
        SI32 days;
    } cases[] = {
        {"started five days ago, 30 days", Dated(5, 10, 3, 5, 30), true, 25},
        {"ended yesterday", Dated(5, 10, 2, 7, 30), true, -1},
        {"years past", Dated(5, 1, 1, 1, 10), true, -3345},
        {"not started: the whole period", Dated(5, 0, 0, 0, 7), true, 7},
        {"no period", Dated(5, 10, 3, 5, 0), true, 0},
        {"no item", Dated(0, 10, 3, 5, 30), false, 0},
    };
    // The result is the period less the days since the start. From 5 to 10 March is 5 days, 30 - 5
    // = 25; from 7 February it is 31, giving -1; from 1 January 2001 it is 3355, giving 10 - 3355
    // = -3345. An item without a period is known and has 0 days.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at 99 so that an expected 0 proves the call wrote it, also for the refused item.
        SI32 days = 99;
        EXPECT_EQ(server->GetItemRemainDays(&c.item, days), c.known);
        EXPECT_EQ(days, c.days);
    }
    // about -20,000 days: kept as counted; under switch 6 raised to -10,000 and the server marked
    today.wYear = 2060;
    server->sTime = today;
    SI32 days = 0;
    // One day of use from 1 January 2001, some 21,600 days before the new date, well past the
    // -10,000 bound.
    const cltItem old = Dated(5, 1, 1, 1, 1);
    EXPECT_TRUE(server->GetItemRemainDays(&old, days));
    EXPECT_LT(days, -18000);
    // Without the switch an expired item leaves the server unmarked; the same item is asked again
    // below with only the switch changed.
    EXPECT_EQ(server->uiExpiredItemWord, 0);
    server->SetCountrySwitch(Switch_DateOverItemNoDestroy, true);
    EXPECT_TRUE(server->GetItemRemainDays(&old, days));
    EXPECT_EQ(days, -10000);
    EXPECT_EQ(server->uiExpiredItemWord, 1);
}

TEST_F(ServerCoreServices, TheLoginTablesFindOnlineNamesAndPersonsUntilTheyGo) {
    SI32 id = 0;
    EXPECT_FALSE(MainService<cltServerCore>().FindNameHash("Grey", id));
    ASSERT_TRUE(server->AddNameHash("Grey", 12));
    ASSERT_TRUE(server->AddPersonHash(900, 12));
    EXPECT_TRUE(MainService<cltServerCore>().FindNameHash("Grey", id));
    EXPECT_EQ(id, 12);
    EXPECT_TRUE(MainService<cltServerCore>().FindPersonHash(900, id));
    EXPECT_EQ(id, 12);
    // One call clears both tables, so it needs the name and the person id of the same character.
    server->RemoveHashes("Grey", 900);
    EXPECT_FALSE(server->FindNameHash("Grey", id));
    EXPECT_FALSE(server->FindPersonHash(900, id));
    // Person id 0 is refused and never entered.
    EXPECT_FALSE(server->AddPersonHash(0, 3));
}

TEST_F(ServerCoreServices, TheGameSystemsCountersAndTheEventStateAreTheServers) {
    cltServerCore& core = MainService<cltServerCore>();
    // A new server starts at a life step of 30; the core reads the server's field each time, so 55
    // shows at once.
    EXPECT_EQ(core.GetServerLifeStep(), 30);
    server->siServerLifeStep = 55;
    EXPECT_EQ(core.GetServerLifeStep(), 55);
    // the resident list fills up to its size
    core.ClearResidents();
    // Stops at the first refusal, so passing it means that exactly kMaxResidents entries fit; the
    // next one is refused and the count stays.
    for (SI32 i = 0; i < cltServer::kMaxResidents; ++i) ASSERT_TRUE(core.AddResident(static_cast<SI16>(i + 1)));
    EXPECT_FALSE(core.AddResident(1));
    EXPECT_EQ(server->siResidentCount, cltServer::kMaxResidents);
    core.ClearResidents();
    EXPECT_EQ(server->siResidentCount, 0);
    // the day's house counters
    core.ClearHouseCounts();
    // Both calls count a house, but only the one with true counts a tenant: 2 houses, 1 tenant.
    core.CountHouse(true);
    core.CountHouse(false);
    core.CountRent(4);
    core.CountRent(4);
    core.CountRent(100);  // outside the villages
    EXPECT_EQ(server->siHouseCount, 2);
    EXPECT_EQ(server->siTenantCount, 1);
    EXPECT_EQ(server->siRentCount[4], 2);
    // Amounts add up per index: 500 + 20 = 520 under index 1, leaving the others alone.
    core.AddMoneyCount(1, 500);
    core.AddMoneyCount(1, 20);
    EXPECT_EQ(server->clMoneyFlow.Get(1), 520);
    // a count stops at the 64-bit bounds
    core.AddMoneyCount(2, std::numeric_limits<SI64>::max() - 5);
    // The sum would pass the maximum by 4. Plain signed addition would overflow, which C++ leaves
    // undefined, so the count has to be bounded before adding.
    core.AddMoneyCount(2, 9);
    EXPECT_EQ(server->clMoneyFlow.Get(2), std::numeric_limits<SI64>::max());
    core.AddMoneyCount(3, std::numeric_limits<SI64>::min() + 5);
    // The same at the lower end: 5 above the minimum less 9 would fall 4 below it.
    core.AddMoneyCount(3, -9);
    EXPECT_EQ(server->clMoneyFlow.Get(3), std::numeric_limits<SI64>::min());
    server->siHuntUsageEntries = 3;
    server->siHuntUsageReference = 9;
    SI32 entries = 0, reference = 0;
    core.GetHuntUsage(entries, reference);
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(reference, 9);
    EXPECT_FALSE(core.IsWorldMoneyDecayOn());
    server->bWorldMoneyDecay = true;
    EXPECT_TRUE(core.IsWorldMoneyDecayOn());
    // the server event's state is its manager's
    EXPECT_EQ(core.GetServerEventState(), 0);
    // The state read 0 before this manager was installed; from here on the core's answer follows
    // the manager.
    auto* events = server->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    events->SetEventState(3);
    EXPECT_EQ(core.GetServerEventState(), 3);
    // a learned price goes to the database manager as its 104-byte request on session 0
    server->dbSent.clear();
    // The price needs more than 32 bits, so one cut short on its way into the request would not
    // compare equal.
    MainService<cltItemPriceStore>().StoreItemPrice(5055, 0x123456789LL, 1234.5, 77, "Golden apple");
    ASSERT_EQ(server->dbSent.size(), 1u);
    EXPECT_EQ(server->dbSent[0].session, 0);
    // Must hold before the memcpy below, which reads sizeof stored bytes from the recorded
    // request.
    ASSERT_EQ(server->dbSent[0].bytes.size(), sizeof(sDBRequest_SetItemPrice));
    // The constructor's values are placeholders; the copy replaces them all.
    sDBRequest_SetItemPrice stored(0, 0, 0, 0, 0, nullptr);
    std::memcpy(&stored, server->dbSent[0].bytes.data(), sizeof stored);
    EXPECT_EQ(GetPacketType(server->dbSent[0].bytes.data()), DBMSG_REQUEST_SETITEMPRICE);
    EXPECT_EQ(stored.siItemUnique, 5055);
    EXPECT_EQ(stored.GetPrice(), 0x123456789LL);
    EXPECT_STREQ(stored.szItemName, "Golden apple");
}

TEST_F(ServerCoreServices, TheEmptyRoutinesAnswerWhatTheirCallersExpect) {
    // The list outlives single calls, so it is emptied first to hold only what this test reaches.
    ClearNotBuiltReached();
    // Callers go by these fixed answers: 0, a null pointer, 1 or true, depending on the routine.
    EXPECT_EQ(server->ReturnZeroStub11(9, 1, 2, 3, nullptr, nullptr, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(server->ReturnZeroStub2(3, 1), nullptr);
    EXPECT_EQ(server->IsInSpawnArea(1, 2, 3, 4), 0);
    EXPECT_EQ(server->UpdateCharFlag(5, 1), 1);
    EXPECT_TRUE(server->SetEventStructure(3, 1, 2));
    EXPECT_TRUE(server->SetVillageKindChar(3, 1, 2));
    server->SendServerResponseStub(0, 8501, 1, 2, 3);
    // This routine and the two after it do nothing and leave no entry. The list is compared as a
    // whole set, so an extra name fails as much as a missing one.
    server->SendGameLogStub(53, 1);
    server->NoOpStub3b(1, 2, 3);
    server->WarpNotice(4, 5);
    // what the server does not do shows on the not-yet-owned list
    EXPECT_EQ(NotBuiltReached(), (std::set<std::string>{"cltServer::IsInSpawnArea", "cltServer::SendServerResponseStub",
                                                         "cltServer::SetEventStructure", "cltServer::SetVillageKindChar"}));
    // the instance manager is not built: its four operations report themselves
    ClearNotBuiltReached();
    cltServerCore& core = MainService<cltServerCore>();
    // Starting and releasing return nothing to check here, so their entries in the list are the
    // only sign that they were reached.
    core.StartInstance(10);
    core.ReleaseInstance(10);
    EXPECT_EQ(core.GetWaveEntryMap(0), 0);
    EXPECT_FALSE(core.HoldsInstanceSlot(1, 180));
    EXPECT_EQ(NotBuiltReached(), (std::set<std::string>{"cltServer::GetWaveEntryMap", "cltServer::HoldsInstanceSlot",
                                                         "cltServer::ReleaseInstance", "cltServer::StartInstance"}));
}

// A refusal reaches its character as 1108 {0, code, value 1, value 2}, found by id or char unique;
// one without a code sends nothing.
TEST_F(ServerCoreServices, TheServerResponseReachesItsCharacterAsOneValueMessage) {
    servertest::OnlinePerson& p = Online(7, 4242);
    server->SendServerResponse(19000, 5020, 0, 7);
    // Low byte first: size 13, type 0x0454 = 1108, code 0x4A38 = 19000, value 0x139C = 5020, then
    // the second value 0.
    const std::vector<UI8> golden = {13, 0, 0, 0x54, 0x04, 0, 0, 0x38, 0x4A, 0x9C, 0x13, 0, 0};
    auto sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    sent[0][2] = 0;  // the link's coder byte
    EXPECT_EQ(sent[0], golden);
    // The body alone is also held against the layout shared with other tests, so the two
    // descriptions of the message must agree.
    EXPECT_EQ(std::vector<UI8>(sent[0].begin() + kPacketHeaderSize, sent[0].end()),
              sharedlayouts::ServerResponseValue(19000, 5020, 0));
    server->SendServerResponse(0, 0, 0, 7);
    server->SendServerResponse(19000, 5020, 0, 8);  // nobody there
    // The first TakeSent emptied the ring, so anything found here would come from the two calls
    // just above.
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(ServerCoreServices, RefreshHouseAsksForTheHousesOfEveryVillageHeldAndOnlyForAGameMaster) {
    auto* villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
    for (SI32 v : {3, 99}) villages->AddVillage(v, "V", 1, 1, 0, 0, true, false);
    // The two levels stand on either side of the limit: 100 may give the command, 99 may not.
    Online(7, 4242).character.SetGMLevel(100);
    Online(8, 4343).character.SetGMLevel(99);
    EXPECT_EQ(server->DoGMCommand(8, "/refreshhouse"), 0);
    // A word after the command makes it unknown, even from a game master.
    EXPECT_EQ(server->DoGMCommand(7, "/refreshhouse now"), 0);
    // Checked before the accepted command, so the two requests counted below are that command's
    // alone.
    EXPECT_TRUE(server->dbSent.empty());
    ASSERT_EQ(server->DoGMCommand(7, "/refreshhouse"), 1);
    ASSERT_EQ(server->dbSent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SI32 village = i == 0 ? 3 : 99;
        EXPECT_EQ(server->dbSent[i].session, 0);
        // One request of 12 bytes per village, in rising order: type 0x05DE = 1502, and the
        // village number from byte 8 on, low byte first. Both numbers fit one byte.
        EXPECT_EQ(server->dbSent[i].bytes, std::vector<UI8>({12, 0, 0, 0xDE, 0x05, 0, 0, 0, static_cast<UI8>(village), 0, 0, 0}));
    }
}
