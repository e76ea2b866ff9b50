// The mall items that change the character: the horse's points and type (changed at once, the item
// taken at once), the name ticket's checks and its record sent whole, the kind ticket that only bags
// may be worn for, and the premium services' end days.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg6800Service.h"
#include "common/records/KindConstants.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;

// One character owns one horse, in place 0 and chosen as current. Requests are sent in his name,
// and the records they leave for the database are looked at.
class TicketRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        testsupport::AddGiftItems(server.get(), {14070, 5503, 24114, 24070, 24050, 24097, 24117});
        p = &Person(kId, 501);
        Horse().siHorseType = 2;
        Info(*p).clHorseInfo.siCurrentHorseIndex = 0;
        cltHorseManager* horses = server->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        // The horse's type must be known to the manager. Types 1 to 10 cover the numbers used
        // here: 2 from SetUp, 9 for the cap, and 10 and 1 for the refused changes.
        for (SI32 t = 1; t <= 10; ++t) horses->AddType(t, "H", "H", 0, 0, 0);
    }
    cltHorse& Horse() { return Info(*p).clHorseInfo.clHorse[0]; }
    void Give(SI32 slot, SI16 unique, SI16 count = 1) {
        cltItem& it = Info(*p).clCharItem.clItem[slot];
        it.Init();
        it.InitUnique(unique);
        it.siItemNum = count;
    }
    // Returns the records left by this request, an empty list meaning it was refused.
    std::vector<Bytes> Request(UI16 type, const Bytes& body) {
        Send(kId, type, body);
        return TakeDB();
    }
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(TicketRequest, AResetTurnsAbilitiesIntoPointsWithinTheTypesCap) {
    Horse().siStr = 100, Horse().siDex = 150, Horse().siMag = 0, Horse().siSpeed = 1200;
    Horse().siShownValue = 3;
    Give(20, 14070);
    const auto db = Request(GAMEMSG_REQUEST_HORSE_RESETABILITY, {});
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(Horse().siShownValue, 18);  // 3 + 14 + 1
    EXPECT_EQ(Horse().siStr + Horse().siDex + Horse().siMag + Horse().siSpeed, 0);
    // The horse's record gives the reason for the change: 2 for a reset, 5 for a change of type.
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siReason)), 2);
    EXPECT_EQ(GetPacketType(db[1].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(Info(*p).clCharItem.clItem[20].siItemNum, 0);  // one item, one reset
    // The first reset already emptied the slot, so there is nothing left to pay for a second one.
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_HORSE_RESETABILITY, {}).empty());
    Horse().siHorseType = 9;
    // 150 is this type's cap. The reset is still granted and sends both records, but the points
    // stay at 150 instead of growing.
    Horse().siShownValue = 150;
    Horse().siSpeed = 1000;
    Give(20, 14070);
    ASSERT_EQ(Request(GAMEMSG_REQUEST_HORSE_RESETABILITY, {}).size(), 2u);
    EXPECT_EQ(Horse().siShownValue, 150);
}

TEST_F(TicketRequest, APointRaisesAnAbilityToItsLimitAndNoFurther) {
    // One point adds 50, so 3950 goes exactly to the limit of 4000 and one of the two points is
    // left.
    Horse().siStr = 3950;
    Horse().siShownValue = 2;
    const Bytes str = BodyBuilder(1).Put<UI8>(0, 1).bytes;
    ASSERT_EQ(Request(GAMEMSG_REQUEST_HORSE_ADDABILITY, str).size(), 1u);
    EXPECT_EQ(Horse().siStr, 4000);
    EXPECT_EQ(Horse().siShownValue, 1);
    // The first request turned this switch on. Clearing it shows whether the refused one turns it
    // on again.
    p->character.SetUpdateSwitch(1, 0, 0);
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_HORSE_ADDABILITY, str).empty());
    EXPECT_EQ(p->character.GetUpdateSwitch(1).uiOn, 1);  // marked before the limit's check
    // At the limit the request fails before the point is spent.
    EXPECT_EQ(Horse().siShownValue, 1);
    // A point is still left here, so it is the ability number 4 that is refused.
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_HORSE_ADDABILITY, BodyBuilder(1).Put<UI8>(0, 4).bytes).empty());
}

TEST_F(TicketRequest, ATypeChangeTakesTwoTicketsOfTheType) {
    Horse().siLostLifeDays = 1000;
    Give(20, 5503, 1);
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_CHANGE_HORSEKIND, BodyBuilder(1).Put<UI8>(0, 2).bytes).empty());
    Give(20, 5503, 2);
    // Two tickets are held now, so 10 and 1 are refused for the type they ask for and not for the
    // price.
    for (UI8 type : {10, 1}) EXPECT_TRUE(Request(GAMEMSG_REQUEST_CHANGE_HORSEKIND, BodyBuilder(1).Put<UI8>(0, type).bytes).empty());
    const auto db = Request(GAMEMSG_REQUEST_CHANGE_HORSEKIND, BodyBuilder(1).Put<UI8>(0, 2).bytes);
    ASSERT_EQ(db.size(), 2u);
    EXPECT_EQ(At<SI16>(db[0], offsetof(sDBRequest_SetHorse, siReason)), 5);
    // Both tickets are spent from the one stack. The item's record starts at 16 with its count 2
    // bytes in, and the reason 4 stands at 100.
    EXPECT_EQ(At<SI16>(db[1], 16 + 2), 2);
    EXPECT_EQ(At<SI16>(db[1], 100), 4);
    // The change takes 300 off the days: 1000 becomes 700.
    EXPECT_EQ(Horse().siLostLifeDays, 700);
    EXPECT_EQ(Info(*p).clCharItem.clItem[20].siItemNum, 0);
}

TEST_F(TicketRequest, ANameMustBeNewAndOneTo20BytesAndItsRecordTravelsWhole) {
    Give(30, 24114);
    // One byte too many, an empty name, and a name already in use.
    for (const std::string& bad : {std::string(21, 'a'), std::string(), std::string("P5")}) {
        Bytes body(bad.begin(), bad.end());
        body.push_back(0);
        EXPECT_TRUE(Request(GAMEMSG_REQUEST_CHANGE_NAME, body).empty()) << bad;
    }
    const auto db = Request(GAMEMSG_REQUEST_CHANGE_NAME, BodyBuilder(20).Text(0, "Newname").bytes);
    ASSERT_EQ(db.size(), 1u);
    // The buffer starts as zeros, so the full comparison also requires every byte not written
    // below to be zero.
    Bytes golden(120, 0);
    const UI16 size = 120, type = DBMSG_REQUEST_CHANGENAME, charId = kId, slot = 30;
    const SI32 person = 501;
    const SI16 unique = 24114, count = 1;
    // memcpy is used because some fields, such as the type at 3, are not aligned for their type.
    std::memcpy(golden.data(), &size, 2);
    std::memcpy(golden.data() + 3, &type, 2);
    std::memcpy(golden.data() + 6, &charId, 2);
    std::memcpy(golden.data() + 8, &person, 4);
    std::memcpy(golden.data() + 12, "Newname", 7);
    std::memcpy(golden.data() + 32, &slot, 2);
    // The ticket is copied from the slot after the request, so this works only while the item is
    // still there. The check of its unique below would fail if the request had already taken it.
    cltItem ticket = Info(*p).clCharItem.clItem[30];
    ticket.siItemNum = count;
    std::memcpy(golden.data() + 36, &ticket, sizeof ticket);
    EXPECT_EQ(At<SI16>(golden, 36), unique);
    EXPECT_EQ(db[0], golden);
}

TEST_F(TicketRequest, AKindChangeIsBlockedByAnythingWornButTheBags) {
    // Kind 9 is given the hero mark on purpose: the refusal must then come from its number and not
    // from a missing mark.
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(9)->uiAtb |= ATB_HERO;
    Info(*p).clBI.uiKind = 1;
    Give(40, 24070);
    const Bytes to9 = BodyBuilder(1).Put<UI8>(0, 9).bytes;
    EXPECT_TRUE(Request(GAMEMSG_REQUEST_CHANGE_CHARKIND, to9).empty());  // kind 9 is no hero kind 1..8
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(1)->uiAtb |= ATB_HERO;
    // The character's kind moves to 2, so that kind 1 is a real change.
    Info(*p).clBI.uiKind = 2;
    const Bytes to1 = BodyBuilder(1).Put<UI8>(0, 1).bytes;
    for (SI32 slot : {0, 9, 11, 12}) {
        Give(slot, 6000);
        EXPECT_TRUE(Request(GAMEMSG_REQUEST_CHANGE_CHARKIND, to1).empty()) << slot;
        // Each slot is cleared again, so every refusal is caused by one worn item alone.
        Info(*p).clCharItem.clItem[slot].Init();
    }
    // Slots 10 and 13 are the bags: with both filled the change passes, and the record names the
    // new kind 1 and the ticket's slot 40.
    Give(10, 6000);
    Give(13, 6000);
    const auto db = Request(GAMEMSG_REQUEST_CHANGE_CHARKIND, to1);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<UI16>(db[0], 12), 1u);
    EXPECT_EQ(At<UI16>(db[0], 14), 40u);
}

TEST_F(TicketRequest, PremiumItemsExtendARunningServiceAndTheStorageOneWaitsForItsEnd) {
    cltDate today;
    today.Set(10, 5, 10, 0, 0);
    server->uiGameDate = today.GetWord();
    Give(20, 24117);
    Give(21, 24097);
    Info(*p).clBI.uiValue816 = 1;  // service 4 runs
    // The storage item cannot be added to a service that still runs, although it is held.
    EXPECT_TRUE(Request(MSG_SPECIAL_SERVICE, BodyBuilder(4).Put<SI32>(0, 24117).bytes).empty());
    Info(*p).clBI.clPremium0.uiUse = 1;
    Info(*p).clBI.clPremium0.clEndDate.SetFromDays(1000);
    auto db = Request(MSG_SPECIAL_SERVICE, BodyBuilder(4).Put<SI32>(0, 24097).bytes);
    ASSERT_EQ(db.size(), 1u);
    // A running service is extended from its own end day: 1000 + 900 = 1900.
    EXPECT_EQ(At<SI32>(db[0], 100), 1900);
    EXPECT_EQ(At<SI32>(db[0], 104), 1);
    EXPECT_EQ(db[0][12], 1);
    // With the service off, the old end day of 1000 no longer counts, and the 900 days start from
    // today.
    Info(*p).clBI.clPremium0.uiUse = 0;
    // The single item in slot 21 pays for this request as well, so the first one did not take it
    // from the slot.
    db = Request(MSG_SPECIAL_SERVICE, BodyBuilder(4).Put<SI32>(0, 24097).bytes);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI32>(db[0], 100), today.GetDateVary() + 900);
    // 24095 was neither set up as an item nor given to the character.
    EXPECT_TRUE(Request(MSG_SPECIAL_SERVICE, BodyBuilder(4).Put<SI32>(0, 24095).bytes).empty());
}

}  // namespace
