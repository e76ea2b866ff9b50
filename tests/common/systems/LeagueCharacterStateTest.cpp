// The league's and the fishing's default worlds reach the server characters' own members.
#include <gtest/gtest.h>

#include "common/systems/cltFishKindManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

namespace {

// The using-declaration makes ToolInSlot public here, so the test can call it directly.
class ToolSlotProbe : public cltFishKindManager {
public:
    using cltFishKindManager::ToolInSlot;
};

class LeagueCharacterStateTest : public chartest::CharTest {};

TEST_F(LeagueCharacterStateTest, ThePairAndThePVPStateAreTheServerCharactersOwn) {
    Start(PROGRAMMODE_SERVER);
    AddOwnSlot(5);
    ASSERT_NE(Place(5, 5, chartest::KIND_HERO, 10, 10, nullptr, 0, 700), nullptr);
    testsupport::FakeServerCore server;  // the person hash: person 700 is character 5
    // Only person 700 resolves, to character 5; any other number gives id 0 and false, so a call
    // for person 701 finds nobody.
    server.findPersonHash = [](SI32 person, SI32& id) {
        id = person == 700 ? 5 : 0;
        return person == 700;
    };
    // Clearing the world that was set makes Current() return the default one, which is the one
    // under test.
    cltPVPLeagueWorld::Set(nullptr);
    cltPVPLeagueWorld& w = cltPVPLeagueWorld::Current();
    w.SetPair(700, 5, 9);
    w.SetPVPState(700, -100);
    ASSERT_NE(Server(5), nullptr);
    EXPECT_EQ(Server(5)->siPVPPair[0], 5);
    EXPECT_EQ(Server(5)->siPVPPair[1], 9);
    EXPECT_EQ(Server(5)->siPVPState, -100);
    // a person not online changes nothing
    w.SetPVPState(701, 3);
    // The value is still the one written for person 700.
    EXPECT_EQ(Server(5)->siPVPState, -100);
}

TEST_F(LeagueCharacterStateTest, TheToolInTheHandIsTheItemInTheActiveWeaponSlot) {
    Start(PROGRAMMODE_SERVER);
    AddOwnSlot(5);
    cltCharCommon* c = Place(5, 5, chartest::KIND_HERO, 10, 10, nullptr, 0, 700);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->GetPersonInfo(), nullptr);
    // The slot is looked up rather than fixed, so the item lies where ToolInSlot looks.
    const SI32 slot = cm->GetActiveWeaponPos(5);
    c->GetPersonInfo()->clCharItem.clItem[slot].siUnique = 13600;
    ToolSlotProbe fish;
    EXPECT_EQ(fish.ToolInSlot(5), 13600);
    // Nobody was placed as character 6, so the answer is 0 rather than a failure.
    EXPECT_EQ(fish.ToolInSlot(6), 0) << "no character there";
}

}  // namespace
