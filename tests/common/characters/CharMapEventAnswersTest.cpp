/*
 * Drives the character manager through the cltCharacterServices interface and checks the effect on
 * the characters behind it. Each test starts the server program mode, confirms that the installed
 * service is the fixture's manager, places a character by id and then calls the hooks with that
 * id. The NotBuilt record is cleared before a group of calls, so finding it empty afterwards
 * speaks for those calls alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NSession.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "common/records/BasicRecords.h"
#include "common/services/CharacterServices.h"
#include "tests/common/characters/CharTestSupport.h"

using namespace chartest;

namespace {

class CharMapEventAnswersTest : public CharTest {
protected:
    void TearDown() override {
        CharTest::TearDown();
    }
    static bool Has(const cltCharServer* c, const std::string& call) {
        for (const std::string& line : c->clCalls)
            if (line == call) return true;
        return false;
    }
};

}  // namespace

TEST_F(CharMapEventAnswersTest, WarpsPartiesAndSendsReachTheCharacters) {
    dir.MakeDir("Config");
    Start(PROGRAMMODE_SERVER);
    // the character manager answers the map events through its slot
    ASSERT_EQ(InstalledService<cltCharacterServices>(), static_cast<cltCharacterServices*>(cm));
    cltCharacterServices& hooks = MainService<cltCharacterServices>();
    cltCharServer* c = static_cast<cltCharServer*>(Place(3000, 3000, KIND_WOLF));
    ASSERT_NE(c, nullptr);

    ClearNotBuiltReached();
    sWarpInfo warp;
    warp.Set(1, 0, 0, 0, 32, 42, -1, -1);
    hooks.WarpChar(3000, warp);
    // map 0 is not held here: the warp stays pending and nothing moves
    EXPECT_TRUE(HasWarp(c, 0, 32, 42, 3000));
    EXPECT_EQ(c->GetMapIndex(), kMapIndex);
    warp.Set(1, kMapIndex, 1, 0, 32, 36, -1, -1);
    // The target is the map the character already stands on, so the result shows before the call
    // returns: it is on tile (32, 36) and the earlier request for map 0 is no longer pending.
    hooks.WarpChar(3000, warp);
    EXPECT_EQ(c->GetX(), 32);
    EXPECT_EQ(c->GetY(), 36);
    EXPECT_FALSE(c->clPendingWarp.GetWarp());
    EXPECT_TRUE(NotBuiltReached().empty());
    hooks.WarpChar(3000, warp);
    hooks.ClearWarpRequest(3000);
    EXPECT_FALSE(c->clPendingWarp.GetWarp());
    hooks.WarpChar(3999, warp);  // no such character: nothing

    c->siPartyIndex = 7;
    EXPECT_EQ(hooks.GetPartyUnique(3000), 7);
    // An id without a character answers 0.
    EXPECT_EQ(hooks.GetPartyUnique(3999), 0);

    NSession session;
    session.CreateBuffers(64, 4096, false, false);
    session.SetState(SESSION_STATE_ESTABLISHED);
    c->SetSession(&session);
    cltMsg msg(400, 2, "ok");
    hooks.SendToChar(3000, msg);
    hooks.SendToAllChars(msg);
    const UI8* block = nullptr;
    UI32 length = 0;
    ASSERT_TRUE(session.GetSendBuffer()->GetSendBlock(&block, &length));
    // Each message takes 7 bytes, a 5-byte header and the 2 bytes of "ok". It is queued twice,
    // once by id and once by the send to all, giving 14.
    EXPECT_EQ(length, 2u * 7u);
    // The session is local to this body while the character lives on into TearDown, so the pointer
    // must be dropped here.
    c->SetSession(nullptr);
}

TEST_F(CharMapEventAnswersTest, TheEventGatesAreMadeAndRemovedThroughTheServerCharacter) {
    Start(PROGRAMMODE_SERVER);
    // the character manager answers the map events through its slot
    ASSERT_EQ(InstalledService<cltCharacterServices>(), static_cast<cltCharacterServices*>(cm));
    cltCharacterServices& hooks = MainService<cltCharacterServices>();
    // a map the server does not hold makes nothing
    ClearNotBuiltReached();
    // 0 means that no character was made.
    EXPECT_EQ(hooks.CreateNPC(KIND_DOG, 0, 160, 160), 0);
    EXPECT_GE(hooks.CreateNPC(KIND_DOG, kMapIndex, 16, 16), 8500);

    cltCharServer* gate = static_cast<cltCharServer*>(Place(3001, 3001, KIND_DOG, 12, 13));
    ASSERT_NE(gate, nullptr);
    gate->PlaceOnMap();
    // Proves the tile is occupied first; otherwise the 0 expected after the removal would also fit
    // a gate that never stood there.
    ASSERT_EQ(map->GetCharAt(12, 13), 3001);
    EXPECT_TRUE(hooks.RemoveNPC(3001));
    EXPECT_EQ(map->GetCharAt(12, 13), 0);
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_FALSE(cm->IsValidCharId(3001));
    ClearNotBuiltReached();
    EXPECT_FALSE(hooks.RemoveNPC(3001));  // no such character: its removal is not asked
    EXPECT_TRUE(NotBuiltReached().empty());
}
