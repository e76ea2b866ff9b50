// The horse items: the random horse's type table by area and window, the made horse's name, a full
// horse list and the premium parts that cannot be fitted, both refused before the database takes
// the item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/items/cltItemInfo.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

constexpr SI32 kPersonId = 100;
constexpr SI32 kCertificate = 5500;
using Bytes = std::vector<UI8>;

platform::SYSTEMTIME At(SI32 year, SI32 month, SI32 day) {
    platform::SYSTEMTIME t{};
    t.wYear = static_cast<UI16>(year), t.wMonth = static_cast<UI16>(month), t.wDay = static_cast<UI16>(day);
    t.wHour = 12;
    return t;
}

class HorseItemsTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes("667\tPony\n2806\tBay\n2805\tGrey\n5394\tBlack\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        RecordGifts({});
        items = testsupport::AddGiftItems(main.get(), {kCertificate}, ITEMTYPE_ANIMAL);
        testsupport::AddGiftItems(main.get(), {13635, 13638, 13639, 13640}, ITEMTYPE_PREMIUM);
        for (SI32 u : {kCertificate, 13635, 13638, 13639, 13640}) items->GetItemInfo(u)->uiAtb |= ITEMINFOATB_CANUSEITEM;
        main->SetCountrySwitch(Switch_Can5Horse, true);
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetLife(100);
        horses().uiRiding = 0;
        platform::SetFakeLocalTime(At(2009, 3, 1));
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        platform::ClearFakeLocalTime();
        g_clTextMgr.Init();
        CharTest::TearDown();
    }
    cltPersonHorseInfo& horses() { return hero->GetPersonInfo()->clHorseInfo; }
    // A certificate of the kind used once with the draws given; the horse made, or none.
    const cltHorse* Certify(SI32 kind, const std::vector<int>& rolls) {
        items->GetItemInfo(kCertificate)->sCondition.siReserved = static_cast<SI16>(kind);
        horses().Init();
        horses().uiRiding = 0;
        platform::ScriptGameRand(rolls);
        hero->UseItem(OneItem(kCertificate), 20);
        return horses().clHorse[0].siHorseType ? &horses().clHorse[0] : nullptr;
    }

    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
};

}  // namespace

TEST_F(HorseItemsTest, ARandomHorseTakesItsAreasTableOnlyInsideTheWindow) {
    struct Case {
        const char* name;
        UI32 area;
        platform::SYSTEMTIME now;
        std::vector<int> rolls;  // the type draw, the name's number, the flag
        SI32 type;
    };
    const Case cases[] = {
        // USA's window: 2 and 3 weigh 3 each of 100, so a draw of 5 is a 3
        {"inside the window", ConstServiceArea_USA, At(2007, 12, 15), {5, 7, 1}, 3},
        // outside it the default rows: 2 weighs 30 of 1,000
        {"after the window", ConstServiceArea_USA, At(2008, 1, 15), {5, 7, 1}, 2},
        {"an area without a window", ConstServiceArea_Korea, At(2007, 12, 15), {35, 7, 1}, 3},
        // a draw past the rows gives the plain horse (then its life and three abilities are drawn)
        {"past the rows", ConstServiceArea_Korea, At(2009, 1, 1), {950, 100, 3, 4, 5, 7, 1}, 1},
        {"China", ConstServiceArea_China, At(2009, 1, 1), {5, 100, 3, 4, 5, 7, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->uiServiceArea = c.area;
        platform::SetFakeLocalTime(c.now);
        const cltHorse* horse = Certify(5600, c.rolls);
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(horse->siHorseType, c.type);
    }
    // the plain horse's life (the record's speed) and abilities by the draws
    const cltHorse& plain = horses().clHorse[0];
    EXPECT_EQ((std::vector<SI32>{plain.siSpeed, plain.siStr, plain.siDex, plain.siMag}), (std::vector<SI32>{700, 53, 54, 55}));
    EXPECT_EQ(std::string(plain.szName), "Pony7");
}

TEST_F(HorseItemsTest, AMadeHorseIsNamedSavedAnnouncedAndTheInventoryReadAgain) {
    main->uiServiceArea = ConstServiceArea_Korea;
    OwnClient& client = Client(1);
    const cltHorse* horse = Certify(5600, {0, 999, 0});  // type 2, number 999, the flag set
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(std::string(horse->szName), "Bay999");
    EXPECT_EQ(horse->uiSex, 1);
    EXPECT_EQ((std::vector<SI32>{horse->siLostLifeDays, horse->siStr, horse->siSpeed}), (std::vector<SI32>{1, 500, 800}));
    EXPECT_EQ(horses().siCurrentHorseIndex, 0);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETHORSE).size(), 1u);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_HORSEMADE).size(), 1u);
    const auto types = client.Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), GAMEMSG_RESPONSE_HORSENOTICE), 1);

    // a certificate of a fixed type and text
    dbSent.clear();
    client.clear();
    horse = Certify(5690, {42, 1});
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(std::string(horse->szName, strnlen(horse->szName, MAX_HORSE_NAME)), "Black42");
    EXPECT_EQ(horse->siHorseType, 6);
    const auto quiet = client.Types();
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), GAMEMSG_RESPONSE_HORSENOTICE), 0);  // only drawn horses are announced
}

TEST_F(HorseItemsTest, ASixthHorseIsRefusedWithItsNoticeBeforeTheDatabaseTakesTheCertificate) {
    for (cltHorse& h : horses().clHorse) h.siHorseType = 3;
    OwnClient& client = Client(1);
    EXPECT_FALSE(hero->CanSendHorseItemUse(OneItem(kCertificate)));
    EXPECT_EQ(client.Types(), std::vector<UI16>{GAMEMSG_RESPONSE_HORSEFULL});
    ASSERT_EQ(client.All()[0].size(), 7u);
    // a certificate taken anyway makes nothing
    items->GetItemInfo(kCertificate)->sCondition.siReserved = 5710;
    EXPECT_FALSE(hero->UseItem(OneItem(kCertificate), 20));
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETHORSE).size(), 0u);
    horses().clHorse[4].siHorseType = 0;
    EXPECT_TRUE(hero->CanSendHorseItemUse(OneItem(kCertificate)));
}

TEST_F(HorseItemsTest, APremiumPartIsFittedOnlyWhereItFits) {
    horses().uiRiding = 1;
    horses().siCurrentHorseIndex = 0;
    cltHorse& horse = horses().clHorse[0];
    horse.siHorseType = 3;
    EXPECT_TRUE(hero->CanSendHorseItemUse(OneItem(13638)));
    EXPECT_FALSE(hero->UseItem(OneItem(13638), 20));  // the database took it; fitted, false
    EXPECT_EQ(horse.GetPartCount(), 1);
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETHORSE).size(), 1u);
    EXPECT_EQ(hero->GetUpdateSwitch(12).uiOn, 1);

    struct Case {
        const char* name;
        SI32 unique;
    };
    const Case refused[] = {{"fitted twice", 13638}, {"a part of type 17 only", 13635}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(hero->CanSendHorseItemUse(OneItem(c.unique)));
    }
    hero->UseItem(OneItem(13639), 20);
    hero->UseItem(OneItem(13640), 20);
    EXPECT_EQ(horse.GetPartCount(), 3);
    // three parts, 13638 no longer among them: nothing more is fitted
    horse.clPart[0].siItemUnique = 13637;
    EXPECT_FALSE(hero->CanSendHorseItemUse(OneItem(13638)));
    dbSent.clear();
    EXPECT_FALSE(hero->UseItem(OneItem(13638), 20));
    EXPECT_EQ(DBOfType(DBMSG_REQUEST_SETHORSE).size(), 0u);
}
