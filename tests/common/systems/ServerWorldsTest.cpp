// The game systems' default worlds reach the server's characters, notices and ministries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NPacket.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBlackWarWorld.h"
#include "common/systems/cltEventMonsters.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltVillageEvents.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

namespace {

// The id doubles as the character's slot and its person. SetUp puts nobody at kId + 1, so the
// tests use that id for the nobody-there cases.
constexpr SI32 kId = 5;

// The using-declarations make CheckHorse callable from a test and take over the base constructors,
// so the step runs directly without a whole house update around it.
class HouseProbe : public cltHouseManager {
public:
    using cltHouseManager::cltHouseManager;
    using cltHouseManager::CheckHorse;
};

// The worlds are reached through static Current() calls and not through the fixture, so what one
// test sets would still be there in the next; SetUp therefore starts from a known state each time.
class ServerWorldsTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        c = AddOwnSlot(kId);
        Place(kId, kId, chartest::KIND_HERO, 10, 10, nullptr, 0, 700);
        // Null takes away any world set earlier in the process, so Current() hands out the default
        // one, which works on the characters placed here.
        cltBlackWarWorld::Set(nullptr);
        cltFeastWorld::Set(nullptr);
        cltEventMonsterWorld::Set(nullptr);
        cltVillageEventWorld::Set(nullptr);
    }
    // Borrowed from the character slots and set again for each test.
    cltCharServer* c = nullptr;
};

// Two separate conditions make a fighter busy: a making state that is not 0, or an enchant window
// equal to 1. Each is tried with the other at 0, so neither can hide a failure of the other.
TEST_F(ServerWorldsTest, AWarFighterIsBusyWhileMakingOrEnchanting) {
    cltBlackWarWorld& w = cltBlackWarWorld::Current();
    EXPECT_FALSE(w.IsBusy(kId));
    c->uiMakingState = 1;
    EXPECT_TRUE(w.IsBusy(kId));
    c->uiMakingState = 0;
    c->uiEnchantWindow = 1;
    EXPECT_TRUE(w.IsBusy(kId));
    c->uiEnchantWindow = 2;  // only the open window
    EXPECT_FALSE(w.IsBusy(kId));
    EXPECT_FALSE(w.IsBusy(kId + 1)) << "nobody there";
}

TEST_F(ServerWorldsTest, TheRoomsChatNoticeReachesTheFighterWithItsNameAndText) {
    chartest::OwnClient& own = Client(kId);
    cltBlackWarWorld::Current().ChatNotice(kId, "Black army", "The boss comes");
    const auto& got = own.All();
    ASSERT_EQ(got.size(), 1u);
    sChatNoticeInfo expected;
    expected.Set("Black army", "The boss comes", true);
    EXPECT_EQ(GetPacketType(got[0].data()), GAMEMSG_RESPONSE_NAMED_LINE);
    // The size must be asserted before the memcmp, which would otherwise read past the end of a
    // short packet.
    ASSERT_EQ(got[0].size(), kPacketHeaderSize + expected.BodySize());
    EXPECT_EQ(std::memcmp(got[0].data() + kPacketHeaderSize, expected.Body(), expected.BodySize()), 0);
}

// The fake core records the notice with its filters. Map type -1 with village 0 and character 0
// narrows it to nobody in particular, so it is for everyone.
TEST_F(ServerWorldsTest, TheEventMonstersNoticeGoesToEveryCharacter) {
    testsupport::FakeServerCore server;
    cltEventMonsterWorld::Current().NoticeToAll("Raccoons!");
    ASSERT_EQ(server.chatNotices.size(), 1u);
    EXPECT_EQ(server.chatNotices[0].mapType, -1);
    EXPECT_EQ(server.chatNotices[0].village, 0);
    EXPECT_EQ(server.chatNotices[0].charId, 0);
    EXPECT_EQ(server.chatNotices[0].text, "Raccoons!");
}

TEST_F(ServerWorldsTest, TheFeastsRefreshMarksTheHealthForTheNextUpdate) {
    // The switch has to be off beforehand, or the 1 read after Refresh would prove nothing.
    ASSERT_EQ(c->GetUpdateSwitch(10).uiOn, 0);
    cltFeastWorld::Current().Refresh(kId);
    EXPECT_EQ(c->GetUpdateSwitch(10).uiOn, 1);
    cltFeastWorld::Current().Refresh(kId + 1);  // nobody there: nothing
}

TEST_F(ServerWorldsTest, TheWarRoomsDefenceMinisterIsTheDefenceMinistrysRecord) {
    EXPECT_EQ(cltBlackWarWorld::Current().DefenceMinister(), nullptr) << "no ministers";
    cltMinisterMgr* ministers = main->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    sByungzoInfo* record = cltBlackWarWorld::Current().DefenceMinister();
    // Addresses are compared, not contents: a copy with equal fields would pass a value check but
    // lose what the rooms write.
    ASSERT_EQ(record, &ministers->GetByungzo()->clInfo);
    // what the rooms change is the ministry's own record
    record->siWarDate = 0;
    ++record->uiSetCount;
    EXPECT_EQ(ministers->GetByungzo()->clInfo.uiSetCount, 1);
}

TEST_F(ServerWorldsTest, AStabledHorseIsCheckedByItsTenantsHorseStep) {
    ASSERT_NE(CreateHorseManager(main.get()), nullptr);
    cltDate today;
    today.Set(3, 2, 10, 5, 0);
    main->uiGameDate = today.GetWord();
    cltHorse horse;
    horse.siHorseType = 2;
    // Born on the current game day, and with siLastCareDay not yet set, the horse is due for its
    // first care day.
    horse.clBirthDate = today;
    HouseProbe houses(cm, PROGRAMMODE_SERVER, 5, "");
    // the first care day is set: a change to store
    EXPECT_EQ(houses.CheckHorse(kId, &horse), 1);
    EXPECT_EQ(horse.siLastCareDay, today.GetDateVary());
    // The copy is taken after the first check and its care day cleared, so this horse would change
    // again if a tenant were found. The 0 that stays shows that the step left it alone.
    cltHorse other = horse;
    other.siLastCareDay = 0;
    EXPECT_EQ(houses.CheckHorse(kId + 1, &other), 0) << "no tenant online";
    EXPECT_EQ(other.siLastCareDay, 0);
    cltHorse none;
    EXPECT_EQ(houses.CheckHorse(kId, &none), 0) << "an empty stall";
}

// The village events mark their monsters: the fight rules, the kill counts and the end's removal
// read the mark, and a MofuMofu boss can be fought once its flag is set.
TEST_F(ServerWorldsTest, AVillageEventsMonsterCarriesItsMarkAndTheBossItsAttackFlag) {
    cltVillageEventWorld& w = cltVillageEventWorld::Current();
    // The braces hold the identity in order: kind 9, event village 2, event slot 60 and owner 0.
    // The checks below read each of them back from the character.
    const SI32 id = w.MakeMonster(chartest::KIND_DOG, {9, 2, 60, 0}, 1, 0, 12, 12, 5);
    ASSERT_GT(id, 0);
    EXPECT_EQ(w.IdentityKind(id), 9);
    const sCharIdentity& mark = cm->GetChar(id)->GetIdentity();
    EXPECT_EQ(mark.GetEventVillage(), 2);
    EXPECT_EQ(mark.GetEventSlot(), 60);
    EXPECT_EQ(mark.siOwnerPersonID, 0);
    w.SetAttackFlag(id, 1);
    // The attack flag is kept in the identity's siOwnerPersonID, which is why that field had to
    // start at 0. Slot 60 must survive the write, since both are parts of one mark.
    EXPECT_EQ(cm->GetChar(id)->GetIdentity().siOwnerPersonID, 1);
    EXPECT_EQ(cm->GetChar(id)->GetIdentity().GetEventSlot(), 60);
    w.SetAttackFlag(id + 100, 1);  // nobody there: nothing

    // the monster attack's end kills a monster still alive
    ASSERT_GT(cm->GetChar(id)->GetLife(), 0);
    // Ten zero SI16 values give the message a 20-byte body. The assertion above it makes sure that
    // the life of 0 afterwards comes from Kill.
    const SI16 body[10] = {};
    w.Kill(id, cltMsg(252, sizeof body, body));
    EXPECT_EQ(cm->GetChar(id)->GetLife(), 0);
}

}  // namespace
