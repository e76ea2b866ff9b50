// The community keys of the Japanese edition, the event warps by level and the pirate ship, the
// black-army application and best fighters, the naming quests and the MofuMofu event.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltServerEventManager.h"
#include "common/systems/cltVillageEvents.h"
#include "tests/server/requests/support/WarpHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;
using requesttest::Warp;

// Shared base for the tests below, on top of the warp harness. Received returns whole messages
// with their 5-byte header, so the sizes checked here include it, while BodyAt and TextAt count
// from the body.
class EventRequest : public requesttest::WarpTest {
protected:
    // Takes the database session first and the type second, the other way round from DBSent. The
    // list is not emptied by reading, so a later count covers the earlier requests as well.
    std::vector<Bytes> Sent(SI32 session, UI16 type) { return DBSent(type, session); }
};

TEST_F(EventRequest, TheLoginKeyJoinsTheKeysOfTheAccountAndThePasswordInJapanOnly) {
    servertest::OnlinePerson& p = Person(5, "Member");
    const Bytes ask = BodyBuilder(sizeof(sCommunityLoginKeyRequest)).Text(0, "tester").Text(20, "p@ss word!").bytes;
    // The same request is sent twice with another service area in between, so the area alone
    // decides whether there is an answer.
    server->uiServiceArea = ConstServiceArea_Korea;
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, ask);
    EXPECT_TRUE(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE).empty());
    server->uiServiceArea = ConstServiceArea_Japan;
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, ask);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 521u);
    // Two keys of 32 characters joined by an ampersand. The first is also the home page key that
    // the next test expects for the same account, so it does not depend on the password.
    EXPECT_EQ(TextAt(got[0], 0), "f5d1278e8109edd94e1e4197e04873b9&b296bc9ad78bea17a041830b56e2c333");
    // The password must not reach the log in plain text.
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("p@ss"), std::string::npos) << line;
    // a password field without its zero is read within the field
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, Bytes(sizeof(sCommunityLoginKeyRequest), 'x'));
    EXPECT_EQ(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE).size(), 1u);
}

TEST_F(EventRequest, AHomePageKeyNeedsTheFlagAndAnAbsentPersonIsAskedOfTheDatabase) {
    server->uiServiceArea = ConstServiceArea_Japan;
    servertest::OnlinePerson& p = Person(5, "Visitor");
    servertest::OnlinePerson& owner = Person(6, "Owner");
    // Seven bytes are the six letters and the closing zero.
    std::memcpy(owner.character.GetPersonInfo()->clBI.szAccountID, "tester", 7);
    // The number at 0 stays zero and the name stands at 4, so the owner is looked up by name.
    const Bytes byName = BodyBuilder(sizeof(sCommunityPageRequest)).Text(4, "Owner").bytes;
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, byName);
    EXPECT_TRUE(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE2).empty());
    // uiValue349 is the flag that opens the page: the same request got no answer before it was
    // set.
    owner.character.GetPersonInfo()->clBI.uiValue349 = 1;
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, byName);
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, BodyBuilder(24).Put<SI32>(0, owner.character.GetCharUnique()).bytes);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(TextAt(got[0], 0), "f5d1278e8109edd94e1e4197e04873b9");
    // Looking the owner up by name or by number gives the same answer.
    EXPECT_EQ(got[0], got[1]);

    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, BodyBuilder(24).Text(4, "Away").bytes);
    // This question goes to database session 2, while the money, gift and reservation requests in
    // these tests go to session 0.
    const std::vector<Bytes> asked = Sent(2, DBMSG_REQUEST_HOMEPAGEKEYBYNAME);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 36u);
    // The person's number is 1000 plus the session id, so 1005 is the one who asks. The name
    // looked for follows at 16.
    EXPECT_EQ(At<SI32>(asked[0], 8), 1005);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asked[0].data() + 16)), "Away");
}

TEST_F(EventRequest, TheLevelMapFollowsTheLevelAtTheSantaGate) {
    AddKinds({{70, "KIND_SANTAGATE"}});
    Gate(90, 70);
    // The rows sit on both sides of each border: up to level 30 leads to map 385, 31 to 60 to map
    // 386, and from 61 to map 387.
    struct Case {
        SI32 level;
        Warp want;
    } cases[] = {{30, {385, 57, 93, 1024}}, {31, {386, 57, 93, 1024}}, {60, {386, 57, 93, 1024}}, {61, {387, 57, 93, 1024}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The draws are scripted again for each person, so that the same spot 57, 93 can be
        // expected every time.
        ScriptRandom({1, 4});
        // The id grows with the number of people, which gives each row a person of its own.
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Visitor", c.level);
        EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_SANTAGATE, {}), c.want);
    }
    servertest::OnlinePerson& dead = Person(40, "Dead", 30);
    // At level 30 this person would go to map 385, so the missing life is what stops the warp. A
    // default Warp means that none took place.
    dead.character.GetPersonInfo()->clIP.clCommon.siLife = 0;
    EXPECT_EQ(WarpAfter(dead, GAMEMSG_REQUEST_SANTAGATE, {}), Warp{});
}

TEST_F(EventRequest, ThePirateShipWithoutAFreeCopyIsNoWarp) {
    AddKinds({{71, "KIND_PIRATESHIP_GATE"}});
    Gate(90, 71);
    servertest::OnlinePerson& p = Person(5, "Sailor");
    // No ship map has been loaded here, so there is nothing to sail on and the person stays.
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PIRATESHIPGATE, {}), Warp{});
}

// The party already holds ship 330, but its one seat is taken, so the next member must get the
// free ship 331 instead of being refused.
TEST_F(EventRequest, APartyWhoseShipIsFullSailsOnTheNextShip) {
    AddKinds({{71, "KIND_PIRATESHIP_GATE"}});
    Gate(90, 71);
    for (SI32 ship : {330, 331}) {
        sMapInfoColumns c{};
        c.siMapType = kMapType;
        c.siParent = ship;
        c.siInstanceKind = 2;  // held by a party
        // One user fills a ship, so placing a single crew member is enough to make it full.
        c.siMaxUsers = 1;
        maps->SetMapInfo(ship, c);
        ASSERT_NE(maps->LoadMapFile(ship, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
        maps->ResetInstance(ship);
    }
    servertest::OnlinePerson& crew = Person(6, "Crew");
    crew.character.siPartyIndex = 7;
    // The claim ties ship 330 to person 6 of party 7, and placing that person on it then uses up
    // its only seat.
    ASSERT_TRUE(maps->ClaimInstance(330, 6));
    Place(crew, 330, 5, 5);
    servertest::OnlinePerson& p = Person(5, "Sailor");
    // The same party index as the crew's makes ship 330 the sailor's first choice.
    p.character.siPartyIndex = 7;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PIRATESHIPGATE, {}).siMap, 331);
}

}  // namespace

namespace {

constexpr SI32 kHere = 7;  // the test map's village

// Fixture for the event that a village reserves by the hour. It needs the country switch, two
// villages, a city hall with money, a rank that names the chief, the price statistic of the item
// manager and the event's own slots.
class MofuMofuRequest : public EventRequest {
protected:
    void SetUp() override {
        EventRequest::SetUp();
        // The tests depend on the harness map belonging to village 7, so a change of kMapType
        // stops them here with a clear message.
        ASSERT_EQ(kHere, kMapType);
        server->SetCountrySwitch(Switch_Event_MofuMofu, true);
        villages->AddVillage(kHere, "V", 1, 1, 0, 0, true, false);
        villages->AddVillage(8, "W", 1, 1, 0, 0, true, false);
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        // HallMoney reads the unit of this village, so the unit must exist before a test uses it.
        halls->MakeUnit(kHere);
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        event = server->Install(MainManagerMember<cltMofuMofuEvent>(), new cltMofuMofuEvent());
        chief = &Person(5, "Chief");
        chief->character.GetPersonInfo()->clBI.siHomeVillage = kHere;
        // The chief is whoever holds the rank stored under the pair 1 and village. Living in the
        // village is not enough, as the person Other shows further down.
        sBytePair key;
        key.Set(1, kHere);
        sPersonIdName holder;
        holder.Set(1005, "Chief");
        ranks->SetRank(&key, &holder);
    }
    // Returns a reference, so a test can set the city hall's money directly.
    SI64& HallMoney() { return halls->GetCityHallUnit(kHere)->GetStrInfo()->clMoney.itMoney; }
    static Bytes Hour(const cltMofuMofuEvent::sSlot& s, SI16 hourShift = 0) {
        return BodyBuilder(sizeof(sMsgMofuMofuApply)).Put<SI16>(0, s.siYear).Put<SI16>(2, s.siMonth).Put<SI16>(4, s.siDay)
            .Put<SI16>(6, static_cast<SI16>(s.siHour + hourShift)).bytes;
    }
    std::vector<Bytes> Reserve(const Bytes& hour) {
        // Emptied first, so the result covers this one request. An empty result means that it was
        // refused.
        Server().dbSent.clear();
        Send(5, GAMEMSG_REQUEST_MOFUMOFU_APPLY, hour);
        return Sent(0, DBMSG_REQUEST_MOFUMOFUEVENT_RESERVE);
    }
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    cltItemManager* items = nullptr;
    cltMofuMofuEvent* event = nullptr;
    servertest::OnlinePerson* chief = nullptr;
};

TEST_F(MofuMofuRequest, TheChiefReservesAComingSlotTimeForTheVillageFromTheCityHallsMoney) {
    // an average price of 100 costs 300: raised to 2,000,000; the money equal to it suffices
    items->clStatistic.siReferencePrice = 100;
    // One below the price of 2,000,000, to show that the hall must hold the full sum.
    HallMoney() = 1999999;
    const cltMofuMofuEvent::sSlot third = *event->GetSlot(3);
    EXPECT_TRUE(Reserve(Hour(third)).empty());
    HallMoney() = 2000000;
    const std::vector<Bytes> sent = Reserve(Hour(third));
    ASSERT_EQ(sent.size(), 1u);
    // The time starts at 12 and fits the layout of a Windows SYSTEMTIME, with the hour at 20 and
    // the minute at 22. Its 16 bytes end at 28, where the village follows, and the price at 32
    // closes the 40 bytes.
    EXPECT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(At<UI16>(sent[0], 6), 5);
    EXPECT_EQ(At<SI32>(sent[0], 8), 1005);
    EXPECT_EQ(At<UI16>(sent[0], 12), third.siYear);
    EXPECT_EQ(At<UI16>(sent[0], 20), third.siHour);
    EXPECT_EQ(At<UI16>(sent[0], 22), 0);
    EXPECT_EQ(At<SI32>(sent[0], 28), kHere);
    EXPECT_EQ(At<SI64>(sent[0], 32), 2000000);
    // The slot is taken as soon as the request goes out, without waiting for the database to
    // answer, so a second request cannot get the same hour meanwhile.
    EXPECT_EQ(event->GetSlot(3)->siVillage, kHere);
    // the village holds a slot now
    EXPECT_TRUE(Reserve(Hour(*event->GetSlot(4))).empty());
}

TEST_F(MofuMofuRequest, APastTakenOrNoSlotTimeIsRefusedAndChargesNothing) {
    items->clStatistic.siReferencePrice = 1000000;  // 3,000,000
    // Exactly the price, three times 1,000,000, so a lack of money cannot be the reason for the
    // refusals below.
    HallMoney() = 3000000;
    cltMofuMofuEvent::sSlot past = *event->GetSlot(0);
    past.siYear = static_cast<SI16>(past.siYear - 1);
    EXPECT_TRUE(Reserve(Hour(past)).empty());
    cltMofuMofuEvent::sSlot beyond = *event->GetSlot(0);
    beyond.siYear = static_cast<SI16>(beyond.siYear + 1);  // a coming hour that is no slot's
    EXPECT_TRUE(Reserve(Hour(beyond)).empty());
    const cltMofuMofuEvent::sSlot fifth = *event->GetSlot(5);
    // Village 8 takes slot 5, which makes it a coming and valid hour that is no longer free.
    event->SetSlotVillage(fifth.siYear, fifth.siMonth, fifth.siDay, fifth.siHour, 8);
    EXPECT_TRUE(Reserve(Hour(fifth)).empty());
    // The refusals left no mark: slot 5 still belongs to village 8 and the other slots to nobody.
    for (SI32 i = 0; i < cltMofuMofuEvent::kSlotCount; ++i) EXPECT_EQ(event->GetSlot(i)->siVillage, i == 5 ? 8 : 0) << i;
    // not the chief
    servertest::OnlinePerson& other = Person(6, "Other");
    other.character.GetPersonInfo()->clBI.siHomeVillage = kHere;
    Send(6, GAMEMSG_REQUEST_MOFUMOFU_APPLY, Hour(*event->GetSlot(6)));
    EXPECT_TRUE(Sent(0, DBMSG_REQUEST_MOFUMOFUEVENT_RESERVE).empty());
    // The chief gets the very hour that was refused to Other, so it was the person and not the
    // slot that was turned down.
    EXPECT_EQ(Reserve(Hour(*event->GetSlot(6))).size(), 1u);
}

TEST_F(MofuMofuRequest, TheListAlwaysHolds24Slots) {
    const cltMofuMofuEvent::sSlot s = *event->GetSlot(2);
    event->SetSlotVillage(s.siYear, s.siMonth, s.siDay, s.siHour, 8);
    Send(5, GAMEMSG_REQUEST_MOFUMOFU_LIST, {});
    const std::vector<Bytes> got = Received(*chief, GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST);
    ASSERT_EQ(got.size(), 1u);
    // 5 bytes of header, 2 for the count and 24 entries of 20 bytes make 487. Slots that nobody
    // reserved are listed too, with village 0.
    ASSERT_EQ(got[0].size(), 487u);
    EXPECT_EQ(BodyAt<SI16>(got[0], 0), 24);
    // An entry holds 16 bytes of time and then the village, so entry 2 has its village at 2 + 40 +
    // 16 = 58.
    EXPECT_EQ(BodyAt<SI32>(got[0], 2 + 2 * 20 + 16), 8);
    EXPECT_EQ(BodyAt<SI32>(got[0], 2 + 3 * 20 + 16), 0);
    EXPECT_EQ(BodyAt<UI16>(got[0], 2 + 23 * 20 + 8), event->GetSlot(23)->siHour);
}

TEST_F(MofuMofuRequest, TheVillageSideNeedsTheRunningEventOfTheHomeVillageAndTheEntry) {
    AddMap(103, 60);
    // The first pair is where side 1 arrives, the second pair where side 0 arrives.
    event->clArea[1] = {11, 12, 21, 22};
    const auto warp = [&](SI32 area, SI32 side) {
        return WarpAfter(*chief, GAMEMSG_REQUEST_RACCOONLORD, BodyBuilder(8).Put<SI32>(0, area).Put<SI32>(4, side).bytes);
    };
    EXPECT_EQ(warp(1, 1), Warp{});  // no event
    // The same area with side 0 works before any event has started, so the refusal above comes
    // from the village side's own conditions.
    EXPECT_EQ(warp(1, 0), (Warp{103, 21, 22, 3000}));  // the other side needs none of it
    const auto startIn = [&](SI32 village) {
        const cltMofuMofuEvent::sSlot s0 = *event->GetSlot(0);
        event->SetSlotVillage(s0.siYear, s0.siMonth, s0.siDay, s0.siHour, village);
        // A failing ASSERT leaves the lambda and not the test, so the warp checks after it would
        // still run.
        ASSERT_TRUE(event->Start(0, 1));
    };
    startIn(8);
    // The entry is open here, so the village that does not match is the one thing that stops the
    // warp.
    event->siEntryOpen = 1;
    EXPECT_EQ(warp(1, 1), Warp{});  // another village's event
    startIn(kHere);
    event->siEntryOpen = 0;
    EXPECT_EQ(warp(1, 1), Warp{});  // before the entry opens
    event->siEntryOpen = 1;
    EXPECT_EQ(warp(1, 1), (Warp{103, 11, 12, 3000}));
    // Asked with side 0, which needs neither event nor entry, so the area number itself is what is
    // refused.
    EXPECT_EQ(warp(3, 0), Warp{});
    EXPECT_EQ(warp(-1, 0), Warp{});
}

TEST_F(MofuMofuRequest, TheExitTakes1000AfterTheWarp) {
    AddMap(103, 60);
    sGateInfo g{};
    // The gate stands at 5, 5 on map 103 and leads to 30, 31 on map 0. The visitor is placed one
    // step away from it.
    g.Set(7, "Exit", 1, 0, 0, 103, 5, 5, 0, 30, 31, 0);
    maps->GetGateManager()->SetGate(&g);
    servertest::OnlinePerson& p = Person(6, "Visitor");
    Place(p, 103, 5, 6);
    // One short of the fee of 1000: no warp takes place, and the single request counted below
    // shows that nothing was charged.
    p.character.GetPersonInfo()->clIP.siMoney = 999;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_BONUS_MONEY, {1}), Warp{});
    p.character.GetPersonInfo()->clIP.siMoney = 1000;
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_BONUS_MONEY, {1}), (Warp{0, 30, 31, 3100}));
    const std::vector<Bytes> take = Sent(0, DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(take.size(), 1u);
    // The request carries a reason code at 14 and the change of money at 16, negative because it
    // is taken away.
    EXPECT_EQ(At<SI16>(take[0], 14), 26);
    EXPECT_EQ(At<SI64>(take[0], 16), -1000);
    // The money flow counts the same fee as a positive sum under entry 7.
    EXPECT_EQ(server->clMoneyFlow.Get(7), 1000);
    // away from the event map there is no exit
    Place(p, kMapIndex, 5, 6);
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_BONUS_MONEY, {1}), Warp{});
}

}  // namespace

namespace {

// Fixture with the application open. Each outcome reaches the client as a pair of numbers, so the
// tests compare pairs.
class BlackArmyRequest : public EventRequest {
protected:
    void SetUp() override {
        EventRequest::SetUp();
        war = server->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
        war->uiApplyOpen = 1;
    }
    std::vector<SI32> Apply(servertest::OnlinePerson& p) {
        Send(p.character.GetId(), GAMEMSG_REQUEST_BLACKARMY_APPLY, {});
        const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_PLAYMATCH_RESULT);
        // Anything but exactly one message of 13 bytes, 5 of header and two 32-bit numbers, gives
        // an empty list. That matches no expected pair, so the comparison in the test fails.
        if (got.size() != 1 || got[0].size() != 13) return {};
        return {BodyAt<SI32>(got[0], 0), BodyAt<SI32>(got[0], 4)};
    }
    servertest::OnlinePerson& Applicant(SI32 id, SI32 level, SI64 money) {
        servertest::OnlinePerson& p = Person(id, "Soldier", level);
        p.character.GetPersonInfo()->clIP.siMoney = money;
        return p;
    }
    cltBlackWarManager* war = nullptr;
};

TEST_F(BlackArmyRequest, TheApplicationAnswersEveryOutcomeAndPaysOnlyOnSuccess) {
    servertest::OnlinePerson& p = Applicant(5, 20, 5000);
    // Quest 104 counts applications. It is taken before the first one, so that the count can be
    // checked afterwards.
    TakeQuests(p, {104});
    EXPECT_EQ(Apply(p), (std::vector<SI32>{1, 0}));
    // The second application by the same person is answered with -4 and pays nothing.
    EXPECT_EQ(Apply(p), (std::vector<SI32>{-4, -1}));
    const std::vector<Bytes> paid = Sent(0, DBMSG_REQUEST_CHANGEMONEY);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(At<SI16>(paid[0], 14), 20);
    // The fee of 5000 is the applicant's whole money, so holding exactly the fee is enough.
    EXPECT_EQ(At<SI64>(paid[0], 16), -5000);
    EXPECT_EQ(server->clMoneyFlow.Get(8), 5000);
    // the application counted once for the black-army quest, and saved
    EXPECT_EQ(QuestCounts(p), (std::vector<SI32>{1}));
    EXPECT_EQ(Sent(0, DBMSG_REQUEST_SETQUESTINFO).size(), 1u);
    EXPECT_EQ(Apply(Applicant(6, 19, 100000)), (std::vector<SI32>{-6, -1}));
    EXPECT_EQ(Apply(Applicant(7, 20, 4999)), (std::vector<SI32>{-5, -1}));
    // Fills the list up to its maximum, starting from those already in it. Numbers from 20000 stay
    // clear of the persons in the test.
    for (SI32 i = war->GetApplicantCount(); i < cltBlackWarManager::kMaxApplicants; ++i) {
        sPersonIdName other;
        other.Set(20000 + i, "Other");
        war->AddApplicant(other);
    }
    EXPECT_EQ(Apply(Applicant(8, 20, 5000)), (std::vector<SI32>{-3, -1}));
    war->uiApplyOpen = 0;
    // The list is still full, yet the answer is -2 and not -3, so the closed application is
    // checked before the number of applicants.
    EXPECT_EQ(Apply(Applicant(9, 20, 5000)), (std::vector<SI32>{-2, -1}));
    // Still the one payment from the start, so none of the refusals charged anything.
    EXPECT_EQ(Sent(0, DBMSG_REQUEST_CHANGEMONEY).size(), 1u);
}

TEST_F(BlackArmyRequest, TheBestFightersOfAKeyOrZerosForAnUnknownKey) {
    // The entry is found by its key and not by its position: 77 sits at index 4.
    war->clResult[4].siKey = 77;
    war->clResult[4].clFighter[1].siValue = 300;
    std::memset(war->clResult[4].clFighter[1].szName, 'n', MAX_PLAYER_NAME);  // no zero in the field
    servertest::OnlinePerson& p = Person(5, "Reader");
    const auto ask = [&](SI32 key) {
        Send(5, GAMEMSG_REQUEST_BLACKARMY_MVP, BodyBuilder(4).Put<SI32>(0, key).bytes);
        std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_BLACKARMY_MVP);
        return got.size() == 1 ? got[0] : Bytes{};
    };
    const Bytes known = ask(77);
    // 5 bytes of header and a body of 128: the key at 4, five values from 8 and five names of 20
    // bytes from 28, and 28 + 100 = 128. Fighter 1 therefore has its value at 12 and its name at
    // 48.
    ASSERT_EQ(known.size(), 133u);
    EXPECT_EQ(BodyAt<SI32>(known, 4), 77);
    EXPECT_EQ(BodyAt<SI32>(known, 8 + 4), 300);
    // The name field was filled to the brim, so the copy keeps 19 characters and leaves the last
    // byte for the zero.
    EXPECT_EQ(TextAt(known, 28 + 20), std::string(19, 'n'));
    Bytes want = requesttest::RequestMsg(GAMEMSG_RESPONSE_BLACKARMY_MVP, Bytes(128, 0));
    // An unknown key is sent back with everything else zero. One byte is enough here, as 78 fits
    // in the lowest byte of the little-endian number.
    want[5 + 4] = 78;
    EXPECT_EQ(ask(78), want);
}

}  // namespace

namespace {

TEST_F(EventRequest, ARewardIsReceivedAsTheDatabaseListedIt) {
    server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    servertest::OnlinePerson& p = Person(5, "Receiver");
    // The reward lies at position 3 but has index 44, and the request names the index.
    p.character.clListedReward[3].siIndex = 44;
    p.character.clListedReward[3].clItem.siUnique = 5030;
    p.character.clListedReward[3].clItem.siItemNum = 2;
    // the client's own item record says otherwise; it is not read
    const Bytes ask = BodyBuilder(48 + 84).Put<SI32>(0, 44).Put<SI16>(48, 9999).Put<SI16>(50, 300).bytes;
    Send(5, GAMEMSG_REQUEST_RECEIVESYSTEMREWARD, BodyBuilder(48 + 84).Put<SI32>(0, 45).bytes);
    EXPECT_TRUE(Sent(0, DBMSG_REQUEST_TAKEGIFT).empty());  // no such reward listed
    Send(5, GAMEMSG_REQUEST_RECEIVESYSTEMREWARD, ask);
    const std::vector<Bytes> sent = Sent(0, DBMSG_REQUEST_TAKEGIFT);
    ASSERT_EQ(sent.size(), 1u);
    // 24 bytes have no room for an 84-byte item: the database is given the person, the index of
    // the reward and the slot to put it in.
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(At<SI32>(sent[0], 8), 1005);
    EXPECT_EQ(At<SI16>(sent[0], 12), 5);
    EXPECT_EQ(At<SI32>(sent[0], 16), 44);
    EXPECT_GE(At<SI16>(sent[0], 20), 15);  // an inventory slot
}

TEST_F(EventRequest, TheServerEventAnswersItsRanksAndItsQuestsState) {
    cltServerEventManager* events = server->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    servertest::OnlinePerson& p = Person(5, "Player");
    Send(5, GAMEMSG_REQUEST_SERVEREVENT_RANKINFO, {});
    const std::vector<Bytes> ranks = Received(p, GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO);
    ASSERT_EQ(ranks.size(), 1u);
    // The ranks are answered even though no event has been set up.
    EXPECT_EQ(ranks[0].size(), 541u);
    ASSERT_NE(events->GetQuest(), nullptr);
    sServerEventQuestRecord record{};
    record.siKind = 18;  // no condition kind: its values go out as zeros
    record.siNeedAmount = 7;
    events->GetQuest()->Set(record);
    Send(5, GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO, {0});
    std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 57u);
    EXPECT_EQ(BodyAt<SI32>(got[0], 0), 0);
    // The amount of 7 is held back as well, but the quest's state at 28 is sent all the same.
    EXPECT_EQ(BodyAt<SI32>(got[0], 12), 0);
    EXPECT_EQ(BodyAt<SI16>(got[0], 28), events->GetQuest()->GetState());
    record.siKind = 3;
    events->GetQuest()->Set(record);
    Send(5, GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO, {0});
    got = Received(p, GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO);
    ASSERT_EQ(got.size(), 1u);
    // With a condition kind the same record goes out with its kind and its amount of 7.
    EXPECT_EQ(BodyAt<SI32>(got[0], 0), 3);
    EXPECT_EQ(BodyAt<SI32>(got[0], 12), 7);
}

}  // namespace

namespace {

// Helpers for the question desk, where a person asks, another takes the question and answers it,
// and the asker rates or deletes. Questions are found by the asker's number, 1000 plus the session
// id.
class QuestionDeskRequest : public EventRequest {
protected:
    void Ask(SI32 id, const std::string& title) {
        // The title has 48 bytes and the text follows. An answer has the asker's number in front,
        // so its title is at 4 and its text at 52.
        Send(id, GAMEMSG_REQUEST_QNA_QUESTION, BodyBuilder(sizeof(sMsgQnaQuestion)).Text(0, title).Text(48, "why").bytes);
    }
    static Bytes ToPerson(SI32 personId) { return BodyBuilder(4).Put<SI32>(0, personId).bytes; }
    Bytes Answer(SI32 personId) {
        return BodyBuilder(sizeof(sMsgQnaAnswer)).Put<SI32>(0, personId).Text(4, "re").Text(52, "because").bytes;
    }
    // The desk's sub-codes a person received since the last call.
    std::vector<SI16> Subs(servertest::OnlinePerson& p) {
        std::vector<SI16> out;
        for (const Bytes& m : Received(p, GAMEMSG_RESPONSE_SERVERRESPONSEVALUE)) {
            // The desk's answers share one message type and carry 30206 at offset 2. Another value
            // there fails the test, so a foreign answer is not taken for a sub-code.
            EXPECT_EQ(BodyAt<SI16>(m, 2), 30206);
            out.push_back(BodyAt<SI16>(m, 4));
        }
        return out;
    }
};

TEST_F(QuestionDeskRequest, OnlyTheQuestionerDeletesAndOnlyTheTakerAnswersOnce) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    servertest::OnlinePerson& helper = Person(6, "Helper");
    servertest::OnlinePerson& other = Person(7, "Other");
    Ask(5, "How");
    EXPECT_EQ(Subs(asker), (std::vector<SI16>{3}));
    ASSERT_NE(server->clQuestionDesk.Find(1005), nullptr);
    // The asking is also saved. The test of the daily count below looks into this request.
    EXPECT_EQ(Sent(0, 9060).size(), 1u);

    Send(7, GAMEMSG_REQUEST_QUESTION_DELETE, ToPerson(1005));  // another's question
    EXPECT_NE(server->clQuestionDesk.Find(1005), nullptr);
    Send(7, GAMEMSG_REQUEST_QNA_ANSWER, Answer(1005));  // not taken by him
    EXPECT_TRUE(Received(asker, 8159).empty());

    Send(6, GAMEMSG_REQUEST_QNA_TAKEQUESTION, ToPerson(1005));
    EXPECT_EQ(Received(helper, 8157).size(), 1u);
    Send(7, GAMEMSG_REQUEST_QNA_TAKEQUESTION, ToPerson(1005));
    // 9 is for the answer to a question he had not taken, 2 for trying to take one that the helper
    // holds. The refused deletion brought him no message at all.
    EXPECT_EQ(Subs(other), (std::vector<SI16>{9, 2}));
    Send(6, GAMEMSG_REQUEST_QNA_ANSWER, Answer(1005));
    Send(6, GAMEMSG_REQUEST_QNA_ANSWER, Answer(1005));
    // Two answers were sent, but the asker receives the first one only.
    const std::vector<Bytes> answers = Received(asker, 8159);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].size(), 4153u);
    EXPECT_EQ(BodyAt<SI32>(answers[0], 0), 1006);
    // 11 confirms the first answer. The second gets 9, the same code as for a person who never
    // took the question.
    EXPECT_EQ(Subs(helper), (std::vector<SI16>{11, 9}));

    // a rating that names another answerer changes nothing
    Send(5, GAMEMSG_REQUEST_QNA_RATING, BodyBuilder(8).Put<UI8>(0, 1).Put<SI32>(4, 1007).bytes);
    EXPECT_NE(server->clQuestionDesk.Find(1005), nullptr);
    // A request with person 0 removes the sender's own question, and sub-code 5 confirms it.
    Send(5, GAMEMSG_REQUEST_QUESTION_DELETE, ToPerson(0));
    EXPECT_EQ(server->clQuestionDesk.Find(1005), nullptr);
    EXPECT_EQ(Subs(asker), (std::vector<SI16>{5}));
}

// A person who leaves the game takes its question with it, without a word, and frees the one it took.
TEST_F(QuestionDeskRequest, ALeaverTakesItsQuestionAlongAndFreesTheOneItTook) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    Person(6, "Helper");
    servertest::OnlinePerson& other = Person(7, "Other");
    Ask(5, "How");
    Ask(7, "Why");
    // Takes the confirmations of the two questions out of the way, so the empty check at the end
    // covers the leaving alone.
    Subs(asker), Subs(other);
    Send(6, GAMEMSG_REQUEST_QNA_TAKEQUESTION, ToPerson(1005));
    // Without this release the question would stay with the helper, and the next request to take
    // it would be refused with sub-code 2.
    server->LeaveServerLists(6, 1006, 0);  // the helper leaves: another may take the question
    Send(7, GAMEMSG_REQUEST_QNA_TAKEQUESTION, ToPerson(1005));
    EXPECT_EQ(Received(other, 8157).size(), 1u);
    server->LeaveServerLists(5, 1005, 0);
    EXPECT_EQ(server->clQuestionDesk.Find(1005), nullptr);
    // Unlike a deletion by request, which answers with 5, the leaving sends nothing.
    EXPECT_TRUE(Subs(asker).empty());
    // The question of the person who stays is untouched.
    EXPECT_NE(server->clQuestionDesk.Find(1007), nullptr);
}

TEST_F(QuestionDeskRequest, TheDailyCountIsTheCharactersFlagThatTheDatabaseKeeps) {
    servertest::OnlinePerson& asker = Person(5, "Asker");
    // 5 is 4 + 1, and the bit of value 1 says that the day's question has been asked. Both the
    // request for leave to ask and the question itself are then answered with 10.
    asker.character.clAnswers.uiCharFlag = 5;  // as the log-in restored it
    Send(5, GAMEMSG_REQUEST_QNA_ASKLEAVE, {});
    Ask(5, "How");
    EXPECT_EQ(Subs(asker), (std::vector<SI16>{10, 10}));
    EXPECT_EQ(server->clQuestionDesk.Find(1005), nullptr);
    // The bit of value 1 is clear and the other one stays, so the question is accepted.
    asker.character.clAnswers.uiCharFlag = 4;
    Ask(5, "How");
    EXPECT_EQ(Subs(asker), (std::vector<SI16>{3}));
    const std::vector<Bytes> saved = Sent(0, 9060);
    // One request, although two questions were sent: the refused one saved nothing.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].size(), 20u);
    EXPECT_EQ(At<SI32>(saved[0], 8), 1005);
    // 4 with the bit of value 1 added is 5, so the other bit survives. The character's own flag is
    // changed in the same way.
    EXPECT_EQ(saved[0][16], 5);
    EXPECT_EQ(asker.character.clAnswers.uiCharFlag, 5);
    // the day's clear of the flags lets the person ask again
    Send(5, GAMEMSG_REQUEST_QUESTION_DELETE, ToPerson(0));
    asker.character.clAnswers.uiCharFlag = 0;
    Ask(5, "Again");
    // 5 is for the deletion and 3 for the new question, which is accepted because the flag was
    // cleared.
    EXPECT_EQ(Subs(asker), (std::vector<SI16>{5, 3}));
}

}  // namespace
