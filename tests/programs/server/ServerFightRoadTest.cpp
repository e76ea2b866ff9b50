// A player's fight against the project's own server: VardunServer in the sample server folder and
// the database manager's peer (child processes), coded players on the project's message path. The
// village's raccoons come from the server's own group tables. Every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/protocol/Msg0200Char.h"
#include "platform/Clock.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/programs/server/OwnServer.h"
#include "tests/programs/server/RoadPlayer.h"
#include "tests/support/GameFolder.h"

namespace {

using programtest::OwnServer;
using programtest::Player;

constexpr SI32 kRaccoon = 30;  // the sample world's monster kind

// A character in sight as the make messages told it: its char unique, kind and tile.
struct Seen {
    SI16 unique = 0;
    SI32 kind = 0, x = 0, y = 0;
};

// The characters in sight of the player that are of the kind (the last record of each).
std::vector<Seen> SeenOfKind(const Player& p, SI32 kind) {
    std::vector<Seen> out;
    for (const auto& m : p.received) {
        if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_MAKECHAR) continue;
        for (size_t at = kPacketHeaderSize; at + kCharMakeHeadSize <= m.size();) {
            sCharMakeInfo info;
            std::memcpy(static_cast<void*>(&info), m.data() + at, kCharMakeHeadSize);
            at += (m[at] & 1) ? kCharMakeFullSize : kCharMakeHeadSize;
            if (info.GetKind() != kind) continue;
            auto it = std::find_if(out.begin(), out.end(), [&](const Seen& s) { return s.unique == info.siCharUnique; });
            if (it == out.end()) it = out.insert(out.end(), Seen{});
            *it = {info.siCharUnique, info.GetKind(), info.GetX(), info.GetY()};
        }
    }
    return out;
}

class FightRoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path())); }
    void TearDown() override { own.Stop(); }
    bool Until(const std::function<bool()>& done, std::vector<Player*> players, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            for (Player* p : players) p->Pump();
            own.db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    void Enter(Player& p, const char* account, SI32 slot) {
        ASSERT_TRUE(p.Connect(own.gamePort));
        ASSERT_TRUE(p.LogIn(account));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; }, {&p})) << own.db.Last();
        ASSERT_TRUE(p.Select(slot));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1; }, {&p})) << own.db.Last();
        ASSERT_TRUE(p.Send(GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0));
    }

    testsupport::TempGameFolder dir;
    OwnServer own;
};

}  // namespace

TEST_F(FightRoad, TheVillagesRaccoonsComeFromTheServersGroupTableAroundTheSquare) {
    Player a;
    Enter(a, "player", 0);
    ASSERT_TRUE(Until([&] { return !SeenOfKind(a, kRaccoon).empty(); }, {&a}, 15000)) << a.Types();
    // the group's area: ten tiles round (32, 32), a free tile found at most five further
    for (const Seen& s : SeenOfKind(a, kRaccoon)) {
        EXPECT_LE(std::abs(s.x - 32), 10) << s.x;
        EXPECT_LE(std::abs(s.y - 32), 10) << s.y;
    }
}
