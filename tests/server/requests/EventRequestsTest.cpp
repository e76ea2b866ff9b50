// The community keys of the Japanese edition, the event warps by level and the pirate ship, the
// black-army application and best fighters, the naming quests and the MofuMofu event.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "tests/server/requests/support/WarpHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;
using requesttest::Warp;

class EventRequest : public requesttest::WarpTest {
protected:
    std::vector<Bytes> Sent(SI32 session, UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& r : Server().DBOn(session))
            if (At<UI16>(r, 3) == type) out.push_back(r);
        return out;
    }
};

TEST_F(EventRequest, TheLoginKeyJoinsTheKeysOfTheAccountAndThePasswordInJapanOnly) {
    servertest::OnlinePerson& p = Person(5, "Member");
    const Bytes ask = BodyBuilder(sizeof(sCommunityLoginKeyRequest)).Text(0, "tester").Text(20, "p@ss word!").bytes;
    server->uiServiceArea = ConstServiceArea_Korea;
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, ask);
    EXPECT_TRUE(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE).empty());
    server->uiServiceArea = ConstServiceArea_Japan;
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, ask);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 521u);
    EXPECT_EQ(TextAt(got[0], 0), "f5d1278e8109edd94e1e4197e04873b9&b296bc9ad78bea17a041830b56e2c333");
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("p@ss"), std::string::npos) << line;
    // a password field without its zero is read within the field
    Send(5, GAMEMSG_REQUEST_COMMUNITYLOGINKEY, Bytes(sizeof(sCommunityLoginKeyRequest), 'x'));
    EXPECT_EQ(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE).size(), 1u);
}

TEST_F(EventRequest, AHomePageKeyNeedsTheFlagAndAnAbsentPersonIsAskedOfTheDatabase) {
    server->uiServiceArea = ConstServiceArea_Japan;
    servertest::OnlinePerson& p = Person(5, "Visitor");
    servertest::OnlinePerson& owner = Person(6, "Owner");
    std::memcpy(owner.character.GetPersonInfo()->clBI.szAccountID, "tester", 7);
    const Bytes byName = BodyBuilder(sizeof(sCommunityPageRequest)).Text(4, "Owner").bytes;
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, byName);
    EXPECT_TRUE(Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE2).empty());
    owner.character.GetPersonInfo()->clBI.uiValue349 = 1;
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, byName);
    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, BodyBuilder(24).Put<SI32>(0, owner.character.GetCharUnique()).bytes);
    const std::vector<Bytes> got = Received(p, GAMEMSG_RESPONSE_COMMUNITYPAGE2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(TextAt(got[0], 0), "f5d1278e8109edd94e1e4197e04873b9");
    EXPECT_EQ(got[0], got[1]);

    Send(5, GAMEMSG_REQUEST_COMMUNITYPAGE, BodyBuilder(24).Text(4, "Away").bytes);
    const std::vector<Bytes> asked = Sent(2, DBMSG_REQUEST_HOMEPAGEKEYBYNAME);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 36u);
    EXPECT_EQ(At<SI32>(asked[0], 8), 1005);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asked[0].data() + 16)), "Away");
}

TEST_F(EventRequest, TheLevelMapFollowsTheLevelAtTheSantaGate) {
    AddKinds({{70, "KIND_SANTAGATE"}});
    Gate(90, 70);
    struct Case {
        SI32 level;
        Warp want;
    } cases[] = {{30, {385, 57, 93, 1024}}, {31, {386, 57, 93, 1024}}, {60, {386, 57, 93, 1024}}, {61, {387, 57, 93, 1024}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ScriptRandom({1, 4});
        servertest::OnlinePerson& p = Person(static_cast<SI32>(people.size()) + 5, "Visitor", c.level);
        EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_SANTAGATE, {}), c.want);
    }
    servertest::OnlinePerson& dead = Person(40, "Dead", 30);
    dead.character.GetPersonInfo()->clIP.clCommon.siLife = 0;
    EXPECT_EQ(WarpAfter(dead, GAMEMSG_REQUEST_SANTAGATE, {}), Warp{});
}

TEST_F(EventRequest, ThePirateShipWithoutAFreeCopyIsNoWarp) {
    AddKinds({{71, "KIND_PIRATESHIP_GATE"}});
    Gate(90, 71);
    servertest::OnlinePerson& p = Person(5, "Sailor");
    EXPECT_EQ(WarpAfter(p, GAMEMSG_REQUEST_PIRATESHIPGATE, {}), Warp{});
}

}  // namespace
