/*
 * Runs the house manager in server mode against fakes and checks the database messages, letters
 * and counters that result. The fixture creates one house unit for village 3 and copies each
 * message sent to the database into a list, so tests drive the manager with a new day or a clock
 * value and then decode the captured bytes. Rent, contract ends and warnings follow the date,
 * while feeding horses follows the clock. Other tests check record layout, contract dates,
 * applicants and storage slots directly. The last one runs a client manager and reads the list
 * requests it sends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/records/cltHorseManager.h"
#include "common/systems/cltHouseManager.h"
#include "platform/ErrorSink.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/TestMainObject.h"

namespace {

struct Sent {
    std::vector<UI8> bytes;
    // The type sits at byte 3, an odd offset, so it is copied out with memcpy rather than read
    // through a cast pointer. The message must hold at least 5 bytes.
    UI16 Type() const {
        UI16 t;
        std::memcpy(&t, bytes.data() + 3, sizeof t);
        return t;
    }
    // Copies sizeof(T) bytes without comparing that with the captured length, so the caller must
    // pick the struct that belongs to the type and size received. The cast to void* lets memcpy
    // fill message structs that are not trivial types.
    template <class T>
    T As() const {
        T r;
        std::memcpy(static_cast<void*>(&r), bytes.data(), sizeof r);
        return r;
    }
};

cltDate Date(SI32 year, SI32 month, SI32 day) {
    cltDate d;
    d.Set(year, month, day, 0, 0);
    return d;
}

cltRentContract Contract(SI64 rent, SI32 years, const cltDate& start) {
    cltRentContract c;
    c.siRentFee = rent;
    c.siRentPeriod = years;
    c.clDate = start;
    return c;
}

// Persons online by name and the horse check's answer are the test's.
class TestHouses : public cltHouseManager {
public:
    TestHouses() : cltHouseManager(nullptr, PROGRAMMODE_SERVER, RANKTYPE_HOUSE, "") {}
    // Maps a name to a character id. A name that is missing here yields 0, which the manager takes
    // as offline.
    std::map<std::string, SI32> online;
    // Given as the check's result for every horse. With 1 the horse is stored even if it ate
    // nothing.
    SI32 horseCheck = 0;

protected:
    SI32 FindOnlineChar(const char* name) override {
        auto it = online.find(name);
        return it == online.end() ? 0 : it->second;
    }
    SI32 CheckHorse(SI32, cltHorse*) override { return horseCheck; }
};

class HouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The bytes are copied so that tests can read them after the send has returned, and true
        // reports the send as successful.
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.push_back({std::vector<UI8>(b, b + n)});
            return true;
        };
        houses.MakeUnit(3);
        unit = houses.GetHouseUnit(3);
        ASSERT_NE(unit, nullptr);
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    // The tenant is always named "Tenant", the key that tests must use in the online map. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    void Rent(SI32 index, SI32 person, const cltRentContract& contract) {
        sPersonIdName who;
        who.Set(person, "Tenant");
        ASSERT_TRUE(unit->SetHouseOwner(index, &who, &contract));
    }
    // The clock stays at 0, below the 30000 at which feeding starts, so only the work of the day
    // runs. Each call is judged by the date it carries, and tests do pass dates out of order.
    void NewDay(const cltDate& today) {
        sDayChange day;
        day.bNewDay = true;
        day.clDate = today;
        houses.ServerStep(&day, 0);
    }
    // Keeps the order of sending, so comparing the result also checks which message went first.
    std::vector<UI16> Types() const {
        std::vector<UI16> out;
        for (const Sent& s : sent) out.push_back(s.Type());
        return out;
    }
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    testsupport::FakeServerCore core;  // the server's letters and house counters
    TestHouses houses;
    cltHouseUnit* unit = nullptr;
    std::vector<Sent> sent;
};

TEST(HouseRecords, MessagesHoldTheirStatedSizesAndTheHouseRecordIsLaidOutAsStored) {
    EXPECT_EQ(sizeof(sDBRequest_HouseRent), 32u);
    EXPECT_EQ(sizeof(sDBRequest_HouseContractEnd), 56u);
    EXPECT_EQ(sizeof(sDBRequest_HouseSetHorse), 128u);
    EXPECT_EQ(sizeof(sDBRequest_HouseUseItem), 32u);
    // The storage is nested in the house record, so the two offsets are added to get the position
    // from the start of the record. Moving a field ahead of the horses shifts both sums.
    EXPECT_EQ(offsetof(cltHouseRecord, clStorage) + offsetof(cltHouseStorage, clHorse), 2560u);
    EXPECT_EQ(offsetof(cltHouseRecord, clStorage) + offsetof(cltHouseStorage, uiHorseFlag), 3060u);
}

// The end day already counts as ended: a one-year contract from (5, 3, 15) still runs on (6, 3,
// 14) and is over on (6, 3, 15). The rent day is the start day held within 1 to 30, so day 0 gives
// 1 and day 31 gives 30.
TEST(HouseContract, AOneYearContractEndsOnItsStartDayAYearLaterAndTheRentDayIsBounded) {
    const cltRentContract c = Contract(100, 1, Date(5, 3, 15));
    const cltDate day14 = Date(6, 3, 14), day15 = Date(6, 3, 15);
    EXPECT_FALSE(c.IsEnd(&day14));
    EXPECT_TRUE(c.IsEnd(&day15));
    struct Case {
        SI32 startDay, rentDay;
    } cases[] = {{0, 1}, {1, 1}, {15, 15}, {30, 30}, {31, 30}};
    for (const Case& k : cases) EXPECT_EQ(GetRentDay(Contract(1, 1, Date(5, 3, k.startDay))), k.rentDay) << k.startDay;
}

TEST_F(HouseTest, TheRentIsAskedOnlyOnTheRentDayAndAnEndedContractIsEndedWithIt) {
    Rent(4, 77, Contract(1234, 1, Date(5, 3, 0)));  // day 0: the rent falls due on day 1
    // Day 2 comes first to show that a new day alone asks for nothing; the day of the month has to
    // match the rent day.
    NewDay(Date(5, 6, 2));
    EXPECT_TRUE(sent.empty());
    NewDay(Date(5, 6, 1));
    ASSERT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_HOUSE_RENT}));
    const auto rent = sent[0].As<sDBRequest_HouseRent>();
    EXPECT_EQ(sent[0].bytes.size(), 32u);
    EXPECT_EQ(rent.siPersonID, 77);
    EXPECT_EQ(rent.siRent, 1234);
    EXPECT_EQ(rent.siVillage, 3);
    EXPECT_EQ(rent.siHouseIndex, 4);
    // the server's counters of the day: the village of the rent, every house and the one tenant
    EXPECT_EQ(core.rents, (std::vector<SI32>{3}));
    // Two new days have passed by now, yet the counts are those of a single day, so they do not
    // add up over days.
    EXPECT_EQ(core.houses, 100);
    EXPECT_EQ(core.tenants, 1);

    // the contract ended on day 0 of year 6's third month, between two rent days
    sent.clear();
    // This is the first rent day after the end. The last rent is still asked for, and the message
    // ending the contract follows it.
    NewDay(Date(6, 3, 1));
    ASSERT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_HOUSE_RENT, DBMSG_REQUEST_HOUSE_CONTRACTEND}));
    const auto end = sent[1].As<sDBRequest_HouseContractEnd>();
    EXPECT_EQ(sent[1].bytes.size(), 56u);
    EXPECT_EQ(end.siPersonID, 77);
    EXPECT_EQ(end.siReason, 2);
    EXPECT_EQ(end.siVillage, 3);
    EXPECT_EQ(end.siHouseIndex, 4);
    EXPECT_EQ(end.szName[0], 0);
    // The end message takes the place of a warning. The rent day in month 6 sent no letter either,
    // being about nine months before the end.
    EXPECT_TRUE(core.letters.empty());
}

// Two conditions must hold together: the day is a rent day and at most 90 days remain. Months
// count as 30 days, so (5, 12, 15) lies exactly 90 days before (6, 3, 15) and is the first rent
// day to qualify.
TEST_F(HouseTest, ATenantIsWarnedOnRentDaysWithinNinetyDaysOfTheEnd) {
    Rent(0, 77, Contract(10, 1, Date(5, 3, 15)));  // ends on day count of (6, 3, 15)
    NewDay(Date(5, 12, 14));  // not a rent day
    NewDay(Date(5, 11, 15));  // 120 days before
    EXPECT_TRUE(core.letters.empty());
    NewDay(Date(5, 12, 15));  // 90 days before
    ASSERT_EQ(core.letters.size(), 1u);
    const auto& letter = core.letters[0];
    EXPECT_EQ(letter.personId, 77);
    ASSERT_EQ(letter.bytes.size(), 10u);
    sLetterRentEnd body;
    std::memcpy(&body, letter.bytes.data(), sizeof body);
    EXPECT_EQ(body.siKind, 8);
    EXPECT_EQ(body.siSize, 10);
    EXPECT_EQ(body.siVillage, 3);
    EXPECT_EQ(body.siIndex, 0);
    // The letter gives the time left in months: 90 days at 30 a month make 3.
    EXPECT_EQ(body.siMonths, 3);
}

// A unit holds 50 applicants. Persons 1 to 50 fill entries 0 to 49 in order, so deleting person 20
// frees entry 19, and the late applicant lands there rather than at the end. Deleting an unknown
// person returns 0 and frees nothing.
TEST_F(HouseTest, TheFiftyFirstApplicantIsRefusedAndADeletedOneFreesItsEntry) {
    const cltRentContract c = Contract(10, 1, Date(5, 1, 1));
    for (SI32 i = 1; i <= 50; ++i) {
        sPersonIdName who;
        who.Set(i, "Applicant");
        ASSERT_EQ(houses.AddApplicant(3, &who, &c), 1) << i;
    }
    sPersonIdName late;
    late.Set(51, "Late");
    EXPECT_EQ(houses.AddApplicant(3, &late, &c), 0);
    EXPECT_EQ(houses.DeleteApplicant(3, 99), 0);
    EXPECT_EQ(houses.DeleteApplicant(3, 20), 1);
    EXPECT_EQ(unit->FindApplicant(20), nullptr);
    EXPECT_EQ(houses.AddApplicant(3, &late, &c), 1);
    EXPECT_EQ(unit->GetApplicant(19)->clPerson.siPersonID, 51);
    EXPECT_EQ(houses.AddApplicant(4, &late, &c), 0);  // no unit
}

// Items 500 (a stackable potion) and 600 (a sword, a single object) registered with the item manager.
class HouseStorageTest : public HouseTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it makes the unit that the storage tests use.
        HouseTest::SetUp();
        items = main.Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->InitItemTypes();
        for (auto [unique, type] : {std::pair{500, 18}, {600, 2}}) {  // a potion, a sword
            cltItem item;
            item.InitUnique(unique);
            ASSERT_GT(items->AddItemInfo(0, 0, "Item", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                         nullptr, false, 0),
                      0);
        }
    }
    static cltItem Item(SI16 unique, SI16 number) {
        cltItem item{};
        item.siUnique = unique;
        item.siItemNum = number;
        return item;
    }
    cltItemManager* items = nullptr;
};

// FindStorageSlot only reports a slot and stores nothing, which is why the same slot can come back
// twice. A stack that can take the whole amount wins over an earlier empty slot: 9000 + 1000 is
// exactly 10000, so slot 3 is chosen although slot 1 is free. With 1001 the sum is 10001 and the
// first empty slot, 1, is used; the amount is not split.
TEST_F(HouseStorageTest, AStackTakesItemsUpToTenThousandThenAnEmptySlotIsUsed) {
    ASSERT_TRUE(items->CanPile(500));
    cltItem* stored = unit->GetStoredItems(2);
    stored[0] = Item(600, 1);
    stored[3] = Item(500, 9000);
    SI32 slot = -1;
    cltItem add = Item(500, 1000);
    ASSERT_TRUE(unit->FindStorageSlot(2, items, &add, &slot));
    EXPECT_EQ(slot, 3);
    add.siItemNum = 1001;
    ASSERT_TRUE(unit->FindStorageSlot(2, items, &add, &slot));
    EXPECT_EQ(slot, 1);
    // A sword does not pile onto the one in slot 0, so it needs an empty slot.
    cltItem object = Item(600, 1);
    ASSERT_TRUE(unit->FindStorageSlot(2, items, &object, &slot));
    EXPECT_EQ(slot, 1);
    for (SI32 i = 0; i < cltHouseStorage::kItems; ++i)
        if (stored[i].siUnique == 0) stored[i] = Item(600, 1);
    EXPECT_FALSE(unit->FindStorageSlot(2, items, &object, &slot));
    // A unit has houses 0 to 99, so index 100 is refused.
    EXPECT_FALSE(unit->FindStorageSlot(100, items, &object, &slot));
}

TEST(HouseStorage, StallsAreFreeOnlyWhenUsableAndEmpty) {
    cltHouseStorage storage{};
    storage.Clear();
    // After Clear no stall is usable, so none is free even though all are empty.
    EXPECT_EQ(storage.FindFreeStall(), -1);
    storage.uiHorseFlag[1] = storage.uiHorseFlag[2] = 1;
    storage.clHorse[1].siHorseType = 3;
    storage.clHorse[0].siHorseType = 3;  // a horse in a stall that cannot be used
    // Stall 0 is not usable, stall 1 is taken, and stall 2 is the first to meet both conditions.
    // HasHorse needs the flag as well, so the horse in stall 0 does not count.
    EXPECT_EQ(storage.FindFreeStall(), 2);
    EXPECT_TRUE(storage.HasHorse(1));
    EXPECT_FALSE(storage.HasHorse(0));
    EXPECT_FALSE(storage.HasHorse(5));
    storage.clItem[4].siUnique = 3850;
    storage.clItem[4].siItemNum = 2;
    // The slot must hold at least the count asked for: 2 pieces satisfy 2 but not 3.
    EXPECT_EQ(storage.FindItemWithCount(3850, 2), 4);
    EXPECT_EQ(storage.FindItemWithCount(3850, 3), -1);
}

// A tenant online with a hungry horse in stall 0 asking for 4 of item 700.
class HouseFeedTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        main.Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        Rent(5, 77, Contract(10, 1, Date(5, 1, 1)));
        // The manager finds the tenant by name, so this key must equal the name that Rent gives.
        houses.online["Tenant"] = 3001;
        cltHouseStorage& storage = unit->GetHouse(5)->clStorage;
        storage.uiHorseFlag[0] = 1;
        cltHorse& horse = storage.clHorse[0];
        horse.siHorseType = 2;
        horse.clNeed.siActive = 1;
        horse.clNeed.siItemUnique = 700;
        horse.clNeed.siNeededCount = 4;
    }
    void Store(SI32 slot, SI16 unique, SI16 number) {
        cltItem& item = unit->GetHouse(5)->clStorage.clItem[slot];
        item.siUnique = unique;
        item.siItemNum = number;
    }
};

// Item 3855 is preferred to the horse's own food, although 9 of item 700 would cover the need of
// 4. One piece gives twice the need, 4 * 2 = 8. The horse is stored first and the used item
// reported second.
TEST_F(HouseFeedTest, EveryThirtySecondsAHungryHorseEatsTheBestFoodTheStorageHolds) {
    Store(0, 700, 9);
    Store(6, 3855, 1);
    houses.ServerStep(nullptr, 29999);
    EXPECT_TRUE(sent.empty());
    houses.ServerStep(nullptr, 30000);
    ASSERT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_HOUSE_SETHORSE, DBMSG_REQUEST_HOUSE_USEITEM}));
    EXPECT_EQ(sent[0].bytes.size(), 128u);
    const auto store = sent[0].As<sDBRequest_HouseSetHorse>();
    EXPECT_EQ(store.siCharID, 3001);
    EXPECT_EQ(store.siPersonID, 77);
    EXPECT_EQ(store.siVillage, 3);
    EXPECT_EQ(store.siHouseIndex, 5);
    EXPECT_EQ(store.siStall, 0);
    EXPECT_EQ(store.clHorse.clNeed.siGivenCount, 8);  // twice the need
    EXPECT_EQ(sent[1].bytes.size(), 32u);
    const auto use = sent[1].As<sDBRequest_HouseUseItem>();
    EXPECT_EQ(use.siSlot, 6);
    EXPECT_EQ(use.siItemUnique, 3855);
    EXPECT_EQ(use.siUsed, 1);
    // the unit's horse changes with the database's answer
    EXPECT_EQ(unit->GetHouse(5)->clStorage.clHorse[0].clNeed.siGivenCount, 0);

    sent.clear();
    // Only 15 seconds have passed since the last feeding. The horse in the unit is still hungry,
    // as no answer has arrived, so it is the timer alone that keeps this step silent.
    houses.ServerStep(nullptr, 45000);
    EXPECT_TRUE(sent.empty());
}

TEST_F(HouseFeedTest, TheHorsesOwnFoodIsTakenUpToItsNeedAndAFedOrOfflineHorseEatsNothing) {
    // The storage holds 3 where 4 are needed, so all 3 are used and the horse is left one short.
    Store(2, 700, 3);
    houses.ServerStep(nullptr, 30000);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].As<sDBRequest_HouseUseItem>().siUsed, 3);
    EXPECT_EQ(sent[0].As<sDBRequest_HouseSetHorse>().clHorse.clNeed.siGivenCount, 3);

    sent.clear();
    // Given now equals needed, so the horse is full and no item is used; the one message comes
    // from the horse check.
    unit->GetHouse(5)->clStorage.clHorse[0].clNeed.siGivenCount = 4;
    houses.horseCheck = 1;  // the check alone stores the horse
    houses.ServerStep(nullptr, 60000);
    EXPECT_EQ(Types(), (std::vector<UI16>{DBMSG_REQUEST_HOUSE_SETHORSE}));

    sent.clear();
    // The check still answers 1, yet nothing is sent: without an online tenant the horse is passed
    // over entirely.
    houses.online.clear();
    houses.ServerStep(nullptr, 90000);
    EXPECT_TRUE(sent.empty());
}

// The player stands in village 7; the return values ask for the lists again.
class HouseRequestTest : public chartest::CharTest {};

TEST_F(HouseRequestTest, ReturnValuesAskForTheListsOfTheOpenVillage) {
    Start(PROGRAMMODE_CLIENT);
    auto own = std::make_unique<cltCharClient>();
    ASSERT_TRUE(cm->SetForeignChar(1, own.get()));
    // Moving the unique_ptr keeps the object at the same address, so the pointer registered above
    // stays valid while the fixture owns it.
    owned.push_back(std::move(own));
    Place(1, 100, chartest::KIND_HERO);
    cltHouseManager houses(cm, PROGRAMMODE_CLIENT, RANKTYPE_HOUSE, "");
    houses.siOpenVillage = 7;
    struct Case {
        SI32 value;
        std::vector<UI16> types;
    } cases[] = {{329, {1501, 1505}}, {343, {1501}}};
    for (const Case& k : cases) {
        main->sent.clear();
        houses.SetPendingReturnValue(k.value);
        houses.ServerRtnValOperate();
        std::vector<UI16> types;
        for (const auto& m : main->sent) {
            UI16 t = 0;
            std::memcpy(&t, m.data() + 3, 2);
            // Other messages may be sent as well and are ignored. 1503 is expected in neither case
            // but is collected, so an unwanted request for it would fail the comparison.
            if (t == 1501 || t == 1503 || t == 1505) {
                types.push_back(t);
                // Five bytes of header and a 4-byte village make 9. The village follows the type
                // directly at byte 5, unlike in the database messages, where the body starts at
                // byte 8.
                ASSERT_EQ(m.size(), 9u);
                SI32 village = 0;
                std::memcpy(&village, m.data() + 5, 4);
                EXPECT_EQ(village, 7);
            }
        }
        EXPECT_EQ(types, k.types) << k.value;
    }
}

}  // namespace
