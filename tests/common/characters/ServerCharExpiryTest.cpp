// The expiry passes of a person: services and service items by the game day, buffs by the game hour,
// the mission's seconds, summon stamina by the minute and the mute end, each asked once.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5700Expiry.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/cltPersonInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

namespace {

using namespace chartest;

// The two ids differ so that a record filled with the character id in place of the person id is
// noticed.
constexpr SI32 kId = 7, kPersonId = 70;

// Runs each expiry pass by hand on one placed person and reads what it asked of the database.
// Requests are collected in db and no answer comes back, so a test plays the answer itself by
// changing the person's fields. Game time is moved with Today and the real clock with a fake local
// time, depending on which of them a pass reads.
class ServerCharExpiryTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordDBSends(*main, db);
        p = AddOwnSlot(kId);
        Place(kId, kId, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        p->SetLife(100);
        Today(10, 5);
    }
    void TearDown() override {
        // The fake time belongs to the platform layer, not to this object, and would reach into
        // later tests if it stayed set.
        platform::ClearFakeLocalTime();
        CharTest::TearDown();
    }
    // The game date: year 3, month 2, the day and hour.
    void Today(SI32 day, SI32 hour) {
        // The date is kept in the fixture as well, so that a buff's end can be given relative to
        // the present hour.
        date.Set(3, 2, day, hour, 0);
        main->uiGameDate = date.GetWord();
    }
    static cltDate Day(SI32 day) {
        cltDate d;
        d.Set(3, 2, day, 0, 0);
        return d;
    }
    cltBasicInfo& Bi() { return p->GetPersonInfo()->clBI; }
    std::vector<UI16> DBTypes() const { return DBTypesOf(db); }
    template <class T>
    T DBRecord(size_t i) const {
        return DBRecordOf<T>(db, i);
    }

    // RecordDBSends fills this from SetUp on; tests clear it between passes to see just what the
    // next pass asks.
    std::vector<DBSent> db;
    cltCharServer* p = nullptr;
    cltDate date;
};

TEST_F(ServerCharExpiryTest, AServiceEndsTheDayAfterItsEndDayAndAServiceItemOnIt) {
    const cltDate end = Day(10);
    Bi().clPremium2[2].Set(true, &end);  // service 3
    Bi().clPremium[3].Set(true, &end);   // bullets, code 5
    // The last hour before the end day: neither may end yet.
    Today(9, 23);
    p->ServiceExpiryPass();
    EXPECT_TRUE(db.empty());
    // The first hour of day 10 ends the item, while the service runs through that day and ends on
    // day 11.
    Today(10, 0);
    p->ServiceExpiryPass();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_USEDATEITEM});
    const auto use = DBRecord<sDBRequest_UseDateItem>(0);
    EXPECT_EQ(use.siKind, 5);
    EXPECT_EQ(use.siPersonID, kPersonId);
    EXPECT_EQ(use.siOne, 0);
    EXPECT_EQ(use.clItem.siUnique, 0);
    db.clear();
    Today(11, 0);
    p->ServiceExpiryPass();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SERVICEEND}) << "the item is asked once while pending";
    EXPECT_EQ(DBRecord<sDBRequest_ServiceEnd>(0).siService, 3);
    EXPECT_EQ(GetPacketSize(db[0].bytes.data()), 108);
    db.clear();
    p->ServiceExpiryPass();
    EXPECT_TRUE(db.empty());
    // an ask the database refused or lost is repeated on the sixtieth pass after it, not every
    // second: the item (asked two passes before the service) first, then the service
    for (SI32 pass = 3; pass < 60; ++pass) p->ServiceExpiryPass();
    EXPECT_TRUE(db.empty());
    p->ServiceExpiryPass();
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_USEDATEITEM});
    db.clear();
    p->ServiceExpiryPass();
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SERVICEEND});
    db.clear();

    // the answer ended the item; a new one that runs out later is asked again
    Bi().clPremium[3].uiUse = 0;
    // This pass sees the item unused and drops the pending ask. Without it the item would count as
    // still asked, and the pass below would stay silent.
    p->ServiceExpiryPass();
    Bi().clPremium[3].uiUse = 1;
    p->ServiceExpiryPass();
    EXPECT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_USEDATEITEM});
}

TEST_F(ServerCharExpiryTest, TheFourthServiceEndsTheBonusesOfItsSummonsOnly) {
    const cltDate end = Day(1);
    Bi().uiValue816 = 1;
    // This end day is kept as a plain date word beside its own flag, not in the list of the other
    // services. Day 1 is long past on day 10.
    Bi().siValue820 = static_cast<SI32>(end.GetWord());
    cltSummonInfo& s = p->GetPersonInfo()->clSummonInfo;
    s.clSummon[1].siSummonID = 55;
    // Of the three stored entries only this one leads to a request: it is a bonus record and its
    // id 55 is that of a summon the person has.
    s.clStored[3].siSummonID = 55;
    s.clStored[4].siSummonID = 66;  // names no summon
    s.clStored[2].siSummonID = 55;  // not a bonus record
    p->ServiceExpiryPass();
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SERVICEEND, DBMSG_REQUEST_SUMMONBONUSEND}));
    const auto bonus = DBRecord<sDBRequest_SummonBonusEnd>(1);
    EXPECT_EQ(bonus.siSummonID, 55);
    // The index is the summon's place in clSummon, not the place 3 of the stored record.
    EXPECT_EQ(bonus.siSummonIndex, 1);
    EXPECT_EQ(bonus.siCharID, kId);
}

TEST_F(ServerCharExpiryTest, ABuffEndsAnHourAfterItsEndHour) {
    Watch(kId);
    cltBufInfo& bufs = Bi().clBufInfo;
    // This buff ends in the present hour and so still holds; the one below ended an hour ago.
    bufs.SetBuf(2, 7, 30, 1, date.GetHourCount());
    bufs.SetBuf(4, 3, 10, 0, date.GetHourCount() - 1);
    p->BufExpiryPass();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DELBUF}) << "only the one past its hour";
    EXPECT_EQ(DBRecord<sDBRequest_DelBuf>(0).siIndex, 4);
    EXPECT_TRUE(Around(kId).Types().empty()) << "kind 3 shows no effect";
    db.clear();
    // One hour later the first buff is past its end too. Buff 4, asked on the pass before, is not
    // asked again.
    Today(10, 6);
    p->BufExpiryPass();
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_DELBUF});
    const auto del = DBRecord<sDBRequest_DelBuf>(0);
    EXPECT_EQ(del.siIndex, 2);
    EXPECT_EQ(del.clBuf.siKind, 7);
    EXPECT_EQ(del.clBuf.siPower, 30);
    EXPECT_EQ(del.clBuf.siType, 0);
    const auto around = Around(kId).All();
    ASSERT_EQ(around.size(), 1u);
    sMsgCharStatus status;
    std::memcpy(&status, around[0].bytes.data() + kPacketHeaderSize, sizeof status);
    // The buff of kind 7 has a visible effect, so those around are told to switch it off along
    // with the request.
    EXPECT_EQ(status.clEffect.siStatusBit, 18);
    EXPECT_EQ(status.clEffect.uiOn, 0);
}

TEST_F(ServerCharExpiryTest, AMissionOutOfTimeIsClearedAndSaved) {
    cltPersonQuestInfo& q = p->GetPersonInfo()->clQuestInfo;
    q.clMissionQuestInfo.siUnique = 1;
    // The mission is held twice, in the mission record and in quest entry 41, and both must be
    // cleared and saved together.
    q.clQuest[41].siCurQuestUnique = 1;
    // Each pass takes one off: 2 becomes 1 and nothing happens, then 1 becomes 0 and the mission
    // ends.
    q.siMissionValue = 2;
    p->MissionTimeoutPass();
    EXPECT_EQ(q.siMissionValue, 1);
    EXPECT_TRUE(db.empty());
    p->MissionTimeoutPass();
    EXPECT_EQ(q.clMissionQuestInfo.siUnique, 0);
    EXPECT_EQ(q.clQuest[41].siCurQuestUnique, 0);
    ASSERT_EQ(DBTypes(), (std::vector<UI16>{DBMSG_REQUEST_SETMISSIONQUESTINFO, DBMSG_REQUEST_SETQUESTINFO}));
    EXPECT_EQ(db[0].session, 2);
    EXPECT_EQ(db[1].session, 2);
    EXPECT_EQ(DBRecord<sDBRequest_SetQuestInfo>(1).siQuestType, 41);
    EXPECT_EQ(p->GetUpdateSwitch(11).uiOn, 1);
    db.clear();
    // With no mission left a pass must ask nothing, or the saves would repeat at every call.
    p->MissionTimeoutPass();
    EXPECT_TRUE(db.empty());
}

TEST_F(ServerCharExpiryTest, ASummonOutOfStaminaRefillsAfterTwentyMinutes) {
    platform::SYSTEMTIME now = {2026, 12, 2, 29, 10, 19, 0, 0};
    platform::SetFakeLocalTime(now);
    sSummon& s = p->GetPersonInfo()->clSummonInfo.clSummon[0];
    s.siKind = KIND_WOLF;
    s.clIP.clBA.siLuk = 0;
    now.wMinute = 0;
    // The stamp is 10:00 while the fake clock still says 10:19, since changing the local value
    // does not set the clock.
    s.siValueF = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
    p->SummonStaminaPass();
    EXPECT_EQ(s.clIP.clBA.siLuk, 0) << "19 minutes";
    now.wMinute = 20;
    platform::SetFakeLocalTime(now);
    p->SummonStaminaPass();
    EXPECT_EQ(s.clIP.clBA.siLuk, 200) << "a summon skill of 0";
    // The refill moves the stamp to the present, so the next twenty minutes count from here.
    EXPECT_EQ(static_cast<UI32>(s.siValueF), cltCommonLogic::SystemTimeToMinutes(now));
    EXPECT_EQ(p->GetUpdateSwitch(13).uiOn, 1);
    // a second summon out of stamina behind one that has some is refilled on the same pass
    sSummon& second = p->GetPersonInfo()->clSummonInfo.clSummon[1];
    second.siKind = KIND_WOLF;
    second.clIP.clBA.siLuk = 0;
    // Exactly twenty minutes before the present stamp, so this summon is due at once while the
    // first has stamina and must be passed over.
    second.siValueF = s.siValueF - 20;
    p->SummonStaminaPass();
    EXPECT_EQ(s.clIP.clBA.siLuk, 200);
    EXPECT_EQ(second.clIP.clBA.siLuk, 200);
    EXPECT_EQ(second.siValueF, s.siValueF);
}

TEST_F(ServerCharExpiryTest, AMuteEndingNowIsLifted) {
    platform::SYSTEMTIME now = {2026, 12, 2, 29, 10, 0, 0, 0};
    platform::SetFakeLocalTime(now);
    p->clTalk.clMuteEnd = now;
    // An end one minute ahead leaves the mute in place; an end equal to the present minute lifts
    // it.
    p->clTalk.clMuteEnd.wMinute = 1;
    p->MuteEndPass();
    EXPECT_TRUE(db.empty());
    p->clTalk.clMuteEnd = now;
    p->MuteEndPass();
    // A year of 0 stands for no mute, and the request carries the same cleared time.
    EXPECT_EQ(p->clTalk.clMuteEnd.wYear, 0);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_MUTEEND});
    EXPECT_EQ(DBRecord<sDBRequest_MuteEnd>(0).siPersonID, kPersonId);
    EXPECT_EQ(DBRecord<sDBRequest_MuteEnd>(0).clMuteEnd.wYear, 0);
}

TEST_F(ServerCharExpiryTest, TwoHorsesDeadOfAgeAreClearedOnePerPass) {
    cltPersonHorseInfo& horses = p->GetPersonInfo()->clHorseInfo;
    horses.siCurrentHorseIndex = 0;
    // Today is day 10, so a birth on day 20 lies ahead and gives the age of 0 that counts as dead.
    const cltDate unborn = Day(20);  // an age of 0
    for (SI32 i : {1, 3}) {
        horses.clHorse[i].siHorseType = 2;
        horses.clHorse[i].clBirthDate = unborn;
    }
    // One horse goes per pass, the lowest index first: horse 1 now, horse 3 on the next call.
    p->HorsePass();
    EXPECT_EQ(horses.clHorse[1].siHorseType, 0);
    EXPECT_EQ(horses.clHorse[3].siHorseType, 2);
    ASSERT_EQ(DBTypes(), std::vector<UI16>{DBMSG_REQUEST_SETHORSE});
    sDBRequest_SetHorse save;
    // This record is copied from the first byte, as its struct includes the packet header.
    std::memcpy(&save, db[0].bytes.data(), sizeof save);
    EXPECT_EQ(save.siHorseIndex, 1);
    EXPECT_EQ(save.siReason, 4);
    EXPECT_EQ(save.clHorse.siHorseType, 0);
    EXPECT_EQ(p->GetUpdateSwitch(12).uiOn, 1);
    db.clear();
    p->HorsePass();
    EXPECT_EQ(horses.clHorse[3].siHorseType, 0);
    ASSERT_EQ(db.size(), 1u);
    std::memcpy(&save, db[0].bytes.data(), sizeof save);
    EXPECT_EQ(save.siHorseIndex, 3);
    db.clear();
    p->HorsePass();
    EXPECT_TRUE(db.empty());
    EXPECT_EQ(p->HorseStep(nullptr, 1), 0) << "no current horse";
    EXPECT_EQ(p->HorseStep(&horses.clHorse[0], 1), 0) << "an empty entry";
}

TEST_F(ServerCharExpiryTest, AutomaticFeedingOffersTheCommonFoodsFirstEveryFiveSeconds) {
    testsupport::FakeServerCore server;
    cltPersonInfo& person = *p->GetPersonInfo();
    cltPersonHorseInfo& horses = person.clHorseInfo;
    horses.siCurrentHorseIndex = 0;
    horses.uiAutoFeed = 0;
    horses.clHorse[0].siHorseType = 2;
    cltHorseNeed& need = horses.clHorse[0].clNeed;
    // The horse wants food 3000, two times; the given count starts at 0.
    need = cltHorseNeed{0, 1, 3000, 2, 0, 0, 0, 0, {}};
    // The wanted food lies in the earlier slot 20, so the choice of slot 30 below shows that the
    // common food goes first whatever the slot order.
    person.clCharItem.clItem[20] = OneItem(3000);
    person.clCharItem.clItem[30] = OneItem(3850);
    p->dwCheckClock = 1000;

    // While switched off, the check must leave dwCheckClock at 1000, for the two checks below
    // measure from it: 6000 is 5000 on, 6001 is 5001.
    p->AutoFeedHorse(9000);
    EXPECT_TRUE(server.itemUses.empty()) << "automatic feeding off";
    horses.uiAutoFeed = 1;
    p->AutoFeedHorse(6000);
    EXPECT_TRUE(server.itemUses.empty()) << "5,000 ms are not more than five seconds";
    p->AutoFeedHorse(6001);
    EXPECT_EQ(server.itemUses, (std::vector<std::vector<SI32>>{{kId, 30, 3850}}));
    person.clCharItem.clItem[40] = OneItem(3855);
    // 11002 - 6001 = 5001, so the next check is due, and food 3855 is taken before 3850 although
    // it lies in a later slot.
    p->AutoFeedHorse(11002);
    EXPECT_EQ(server.itemUses.back(), (std::vector<SI32>{kId, 40, 3855}));
    // With both common foods gone, the food the horse asked for is used.
    person.clCharItem.clItem[30].Init();
    person.clCharItem.clItem[40].Init();
    EXPECT_TRUE(p->FeedHorse(3000, 2));
    EXPECT_EQ(server.itemUses.back(), (std::vector<SI32>{kId, 20, 3000}));

    // fed enough, or nothing to feed: no use; the next check still waits five seconds
    server.itemUses.clear();
    // Two given of two wanted: the horse is full although slot 20 still holds food.
    need.siGivenCount = 2;
    p->AutoFeedHorse(16003);
    person.clCharItem.clItem[20].Init();
    need.siGivenCount = 0;
    p->AutoFeedHorse(21004);
    EXPECT_FALSE(p->FeedHorse(3000, 2));
    EXPECT_TRUE(server.itemUses.empty());
    // The last check used nothing and still moved the clock, so an empty bag is not searched again
    // at every call.
    EXPECT_EQ(p->dwCheckClock, 21004u);
}

}  // namespace
