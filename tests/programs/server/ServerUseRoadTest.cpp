// An item used end to end against the project's own server and the database manager's peer: a
// salve drunk brings life back, the slot's count goes down on the server, on the client and in the
// database (with the character's batch of item changes), and a log-out and a log-in find the count
// where the use left it.
#include <gtest/gtest.h>

#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltPItemInfo.h"
#include "tests/programs/server/InProcessRoad.h"

namespace {

using roadtest::InProcessRoad;
using roadtest::RoadPlayer;

constexpr SI32 kSalve = 5020;  // heals 10
constexpr SI32 kSalvePos = 16;

class UseRoad : public InProcessRoad {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartServer()); }
    cltCharServer& Aldric() { return *Char(roadtest::kAldric); }
    bool Use(RoadPlayer& p, SI32 pos, SI32 unique) {
        UI8 body[8] = {};
        const UI16 slot = static_cast<UI16>(pos);
        std::memcpy(body, &slot, sizeof slot);
        std::memcpy(body + 4, &unique, sizeof unique);
        return Send(p, MSG_USEITEM, body, sizeof body);
    }
};

TEST_F(UseRoad, ASalveDrunkHealsAndTheCountGoesDownEverywhere) {
    RoadPlayer& aldric = Enter("player", 0, roadtest::kAldric);
    ASSERT_EQ(Aldric().GetPersonInfo()->clCharItem.clItem[kSalvePos].siItemNum, 5);
    Aldric().SetLife(Aldric().clParam.GetMaxLife() - 15);
    const SI32 before = Aldric().GetLife();
    ASSERT_TRUE(Use(aldric, kSalvePos, kSalve));
    ASSERT_TRUE(Until([&] { return aldric.Count(kMsgPersonItemChange) > 0; })) << aldric.Types();
    // the heal comes over the next moments, as the life notice tells the client: the gain at 16
    const std::vector<UI8> life = aldric.Last(GAMEMSG_RESPONSE_CHAR_LIFE, 20);
    ASSERT_FALSE(life.empty()) << aldric.Types();
    EXPECT_EQ(roadtest::ValueAt<SI16>(life, 0), Aldric().GetCharUnique());
    EXPECT_EQ(roadtest::ValueAt<SI32>(life, 16), 10);
    EXPECT_TRUE(Until([&] { return Aldric().GetLife() >= before + 10; })) << Aldric().GetLife();
    EXPECT_EQ(Aldric().GetPersonInfo()->clCharItem.clItem[kSalvePos].siItemNum, 4);
    // the client's slot as the item-change handler reads it
    const auto change = aldric.Body<sPersonItemChange>(kMsgPersonItemChange);
    EXPECT_EQ(change.siPos, kSalvePos);
    EXPECT_EQ(change.clItem.siUnique, kSalve);
    EXPECT_EQ(change.clItem.siItemNum, 4);

    // an item the slot does not hold is not used
    ASSERT_TRUE(Use(aldric, kSalvePos, 5000));
    Wait(300);
    EXPECT_EQ(Aldric().GetPersonInfo()->clCharItem.clItem[kSalvePos].siItemNum, 4);

    // the use is kept in the character's batch of item changes, which its log-out sends
    LogOut(aldric);
    EXPECT_TRUE(db.Has("SAVE use 1 5020 4")) << db.Last();
    EnterAgain(aldric, "player", 0);
    EXPECT_EQ(Aldric().GetPersonInfo()->clCharItem.clItem[kSalvePos].siUnique, kSalve);
    EXPECT_EQ(Aldric().GetPersonInfo()->clCharItem.clItem[kSalvePos].siItemNum, 4);
    EXPECT_GE(Aldric().GetLife(), before + 10);
}

}  // namespace
