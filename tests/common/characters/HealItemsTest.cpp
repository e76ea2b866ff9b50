// The healing items: potions at and below full life, the refusals of the stamina and service items,
// the experience roll and the candy whose every buff is excluded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/items/cltItemInfo.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg0200CharState.h"
#include "platform/Random.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;
constexpr SI32 kHeal = 2000;
using Bytes = std::vector<UI8>;

// A level 30 person with full life and mana and three usable healing items. The tests shape an
// item's definition through Info, use it, and read the outcome from the person's state, its
// messages, the database requests and the log of calls.
class HealItemsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({});
        items = testsupport::AddGiftItems(main.get(), {kHeal, 2757, 2758}, ITEMTYPE_HEAL);
        for (SI32 u : {kHeal, 2757, 2758}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        main->CurrentClock = 50000;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->GetPersonInfo()->clIP.clCommon.siLevel = 30;
        // The current and the classic maximum are set alike, so the limit is 200 life and 100 mana
        // whichever of the two a step reads.
        hero->clParam.siMaxLife = hero->clParam.siClassicMaxLife = 200;
        hero->clParam.siMaxMana = hero->clParam.siClassicMaxMana = 100;
        hero->SetLife(200);
        hero->SetMana(100);
        platform::TakeRecordedErrors();
    }
    // Gives the item's shared definition, so a change made through it stays for the rest of the
    // test.
    cltItemInfo& Info(SI32 unique = kHeal) { return *items->GetItemInfo(unique); }
    size_t Calls(const std::string& prefix) const {
        size_t n = 0;
        // Searching backwards from position 0 can only match at the start, so this counts the
        // logged calls that begin with prefix.
        for (const std::string& c : hero->clCalls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
};

}  // namespace

TEST_F(HealItemsTest, APotionHealsWhatRoomThereIsAndIsConsumedEvenAtFullLife) {
    // siValue19 is the life the potion gives and siValue20 the mana.
    Info().siValue19 = 50;
    Info().siValue20 = 30;
    OwnClient& client = Client(1);
    EXPECT_TRUE(hero->UseItem(OneItem(kHeal), 20));  // full life and mana: nothing to tell
    EXPECT_TRUE(client.Types().empty());
    EXPECT_EQ(hero->siPendingLifeGain, 0);
    EXPECT_EQ(Calls("UpdateTimedRecord 47"), 1u);  // still consumed: the closing step ran

    hero->SetLife(170);
    hero->SetMana(90);
    EXPECT_TRUE(hero->UseItem(OneItem(kHeal), 20));
    EXPECT_EQ(hero->siPendingLifeGain, 30);  // the room, not the item's 50
    // Mana rises at once, by the 10 there is room for and not the item's 30, while the life gain
    // is held in siPendingLifeGain and life itself still reads 170 in the message below.
    EXPECT_EQ(hero->GetMana(), 100);
    const auto& got = client.All();
    ASSERT_EQ(client.Types(), (std::vector<UI16>{GAMEMSG_RESPONSE_CHAR_LIFE, GAMEMSG_RESPONSE_CHAR_MANA}));
    // Five bytes of header, four bytes skipped by the copy below, and four 32-bit values: 5 + 4 +
    // 16 = 25.
    ASSERT_EQ(got[0].size(), 25u);
    SI32 life[4];
    std::memcpy(life, got[0].data() + kPacketHeaderSize + 4, sizeof life);
    EXPECT_EQ((std::vector<SI32>(life, life + 4)), (std::vector<SI32>{170, 0, 30, 30}));
    ASSERT_EQ(got[1].size(), 13u);
    SI16 mana[4];
    std::memcpy(mana, got[1].data() + kPacketHeaderSize, sizeof mana);
    // The last two values are the new mana, 100, and the gain, 10.
    EXPECT_EQ((std::vector<SI16>(mana, mana + 4)), (std::vector<SI16>{1, 2, 100, 10}));
}

// A potion for the summon heals the summon; its organ and disease steps touch no health record, so
// nothing is saved as the person's health.
TEST_F(HealItemsTest, ASummonPotionHealsTheSummonAndSavesNoHealth) {
    sCharIdentity identity;
    // The tie runs both ways: the summon's identity names its owner, and the owner records the
    // summon's unique. The assertion below confirms that the two lead to the character.
    identity.Set(IDENTITY_SUMMON, (1 << 16) | 1, kPersonId);
    Place(8800, 8800, KIND_DOG, 11, 11, &identity);
    hero->SetChildSummonUnique(8800);
    cltCharServer* summon = Server(8800);
    ASSERT_EQ(hero->GetSummonCharId(), 8800);
    summon->clParam.siMaxLife = summon->clParam.siClassicMaxLife = 100;
    summon->SetLife(40);
    // Directs the potion at the summon instead of the person using it.
    Info().siTarget = 2;
    Info().siValue19 = 50;
    Info().bValue14 = 1;  // an organ change
    Info().siValue15 = 20;
    Info().siDiseaseUnique = 3;
    // Gives the person the very disease the item is set to act on, so a step that wrongly reached
    // the person's record would show in the comparison with before.
    hero->GetPersonInfo()->clHealthInfo.uiOrg1Disease = 3;
    const cltHealthInfo before = hero->GetPersonInfo()->clHealthInfo;
    dbSent.clear();
    EXPECT_TRUE(hero->UseItem(OneItem(kHeal), 20));
    // 40 + 50 stays within the maximum of 100, so the gain is not cut.
    EXPECT_EQ(summon->siPendingLifeGain, 50);
    EXPECT_TRUE(DBOfType(DBMSG_REQUEST_SETHEALTH).empty());
    EXPECT_EQ(std::memcmp(&hero->GetPersonInfo()->clHealthInfo, &before, sizeof before), 0);
}

TEST_F(HealItemsTest, HealKindsThatRefuseOrConsume) {
    struct Case {
        const char* name;
        SI32 kind;
        std::vector<int> rolls;
        bool used;
        SI64 exp;   // experience the use adds
        SI32 fame;  // fame experience the use adds
    };
    // For kind 23 the first roll picks the band and the second adds to it: 700 and 5 give 10,000 +
    // 5, 999 and 0 give 90,000 + 0, and a first roll of 0 adds nothing and needs no second value.
    // The item is used up even then.
    const Case cases[] = {
        {"stamina below 110", 9, {}, true, 0, 0},
        {"stamina at 110", 9, {}, false, 0, 0},
        {"an experience roll of 0", 23, {0}, true, 0, 0},
        {"an experience roll of 700", 23, {700, 5}, true, 10005, 0},
        {"an experience roll of 999", 23, {999, 0}, true, 90000, 0},
        {"fame", 7, {}, true, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log would otherwise still hold the closing step of the case before.
        hero->clCalls.clear();
        Info().siHealEffect = c.kind;
        // Only the case named for it starts at the limit of 110, where the stamina item is refused
        // and kept.
        hero->GetPersonInfo()->clHealthInfo.uiHealthPoint = std::string(c.name) == "stamina at 110" ? 110 : 100;
        platform::ScriptGameRand(c.rolls);
        cltPIPInfo& ip = hero->GetPersonInfo()->clIP;
        // The totals carry over from case to case, so the gain is measured as a difference.
        const SI64 exp = ip.clCommon.siExp;
        const SI32 fame = ip.siFameExp;
        EXPECT_EQ(hero->UseItem(OneItem(kHeal), 20), c.used);
        EXPECT_EQ(ip.clCommon.siExp - exp, c.exp);
        EXPECT_EQ(ip.siFameExp - fame, c.fame);
        EXPECT_EQ(Calls("UpdateTimedRecord 47"), c.used ? 1u : 0u);
    }
    EXPECT_EQ(hero->GetPersonInfo()->clHealthInfo.uiHealthPoint, 100);
}

TEST_F(HealItemsTest, ACandyWithEveryBuffExcludedSendsNothing) {
    Info().siHealEffect = 30;
    cltBufInfo& buffs = hero->GetPersonInfo()->clBI.clBufInfo;
    SI32 index = 0;
    // Occupies slots 0 to 7 with the eight kinds that rule out the candy's buffs. Kind 6 comes
    // last and so lies in slot 7, the one emptied below.
    for (SI32 k : {13, 1, 2, 4, 5, 10, 12, 6}) buffs.SetBuf(index++, static_cast<SI16>(k), 0, 0, 1000);
    EXPECT_FALSE(hero->UseItem(OneItem(kHeal), 20));
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_ADDBUF).size(), 0u);
    // with one kind left the draw takes it
    buffs.SetBuf(7, 0, 0, 0, 0);
    // The answer is false whether or not a buff was found, so only the number of requests tells
    // the two uses apart.
    EXPECT_FALSE(hero->UseItem(OneItem(kHeal), 20));
    ASSERT_EQ(DBOfType(DBMSG_REQUEST_ADDBUF).size(), 1u);
    // The constructor's arguments do not matter, as the copy below overwrites the whole record.
    sDBRequest_AddBuf buf(0, 0, stBuf{});
    std::memcpy(static_cast<void*>(&buf), dbSent.back().data(), sizeof buf);
    EXPECT_EQ(buf.clBuf.siKind, 6);
    EXPECT_EQ(buf.clBuf.siPower, 20);
}

TEST_F(HealItemsTest, ServiceItemsWaitForTheirAnswerAndBuffsKeyOnTheUnique) {
    Info().siHealEffect = 3;
    EXPECT_FALSE(hero->UseItem(OneItem(kHeal), 20));
    // The mark in bServicePending holds back a second request until the first is answered.
    EXPECT_FALSE(hero->UseItem(OneItem(kHeal), 20));  // the first is unanswered
    ASSERT_EQ(DBOfType(DBMSG_REQUEST_USEDATEITEM).size(), 1u);
    EXPECT_EQ(dbSent.back()[126], 1);
    EXPECT_EQ(hero->bServicePending[1], 1);
    // Clears the mark as if the answer had come, so the refusal that follows is due to the buff
    // alone.
    hero->bServicePending[1] = 0;
    hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 13, 0, 0, 1000);  // premium experience refuses it
    EXPECT_FALSE(hero->UseItem(OneItem(kHeal), 20));
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_USEDATEITEM).size(), 1u);

    // Both items get the same effect, so only their uniques can explain the different outcomes.
    Info(2757).siHealEffect = Info(2758).siHealEffect = 22;
    // Removes the premium buff of the part above, so that it cannot be what refuses the next item.
    hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 0, 0, 0, 0);
    EXPECT_FALSE(hero->UseItem(OneItem(2758), 20));  // not one of the listed uniques
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_ADDBUF).size(), 0u);
    EXPECT_FALSE(hero->UseItem(OneItem(2757), 20));
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_ADDBUF).size(), 1u);
}
