// A player's day in the village against the project's own server: VardunServer in the sample server
// folder and the database manager's peer (child processes), coded players on the project's message
// path. The village's raccoons come from the server's own group table; the players fight them, gain
// their worth and a level, pick up what they leave, wear and take off their gear, move an item, hunt
// for the village's quest and die. Every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0200Progress.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/PersonParts.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Clock.h"
#include "tests/peer/DbPeer.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/programs/server/OwnServer.h"
#include "tests/programs/server/RoadPlayer.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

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

// The hit messages the player got, as the client's handler reads them.
std::vector<sMsgHit> HitsOf(const Player& p) {
    std::vector<sMsgHit> out;
    for (const auto& m : p.received)
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_HIT && m.size() >= kPacketHeaderSize + sizeof(sMsgHit)) {
            out.emplace_back();
            std::memcpy(static_cast<void*>(&out.back()), m.data() + kPacketHeaderSize, sizeof(sMsgHit));
        }
    return out;
}

// The attack order on a raccoon in sight other than the one named, as the client sends it.
void AttackARaccoon(Player& p, SI16 except) {
    const std::vector<Seen> near = SeenOfKind(p, kRaccoon);
    const auto alive = std::find_if(near.begin(), near.end(), [&](const Seen& s) { return s.unique != except; });
    if (alive == near.end()) return;
    sOrder o;
    o.clOrder.Set(ORDER_ATTACK, 0, PackOrderPlace(alive->x, alive->y), alive->unique, 0, 0);
    o.siCharUnique = p.Own().siCharUnique;
    p.Send(GAMEMSG_REQUEST_ORDER, &o, sizeof o);
}

// The message bodies of a type the player got, as the client's handler reads them (whole records).
template <class T>
std::vector<T> BodiesOf(const Player& p, UI16 type, size_t from = 0) {
    std::vector<T> out;
    for (size_t i = from; i < p.received.size(); ++i) {
        const auto& m = p.received[i];
        if (GetPacketType(m.data()) != type || m.size() < kPacketHeaderSize + sizeof(T)) continue;
        out.emplace_back();
        std::memcpy(static_cast<void*>(&out.back()), m.data() + kPacketHeaderSize, sizeof(T));
    }
    return out;
}

// The person's abilities record of the last status message (215) the player got; level 0 when none.
cltPIPInfo LastStatus(const Player& p) {
    cltPIPInfo ip{};
    const std::vector<UI8> m = p.Last(GAMEMSG_RESPONSE_PERSON_STATUS);
    if (m.size() >= kPacketHeaderSize + 8 + sizeof ip) std::memcpy(static_cast<void*>(&ip), m.data() + kPacketHeaderSize + 8, sizeof ip);
    return ip;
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

    // Attack orders on the raccoons in sight (a felled one left alone), every two seconds, until done.
    bool Hunt(Player& p, const std::function<bool()>& done, std::vector<Player*> players, UI32 ms) {
        const SI16 own = p.Own().siCharUnique;
        SI16 last = 0;
        UI32 lastOrder = 0;
        return Until(
            [&] {
                if (done()) return true;
                const std::vector<sMsgHit> blows = HitsOf(p);
                for (auto it = blows.rbegin(); it != blows.rend(); ++it)
                    if (it->siCharUnique != own && !it->uiMiss && it->siLife == 0) {
                        last = it->siCharUnique;
                        break;
                    }
                if (platform::GetMilliseconds() - lastOrder >= 2000) {
                    lastOrder = platform::GetMilliseconds();
                    AttackARaccoon(p, last);
                }
                return false;
            },
            players, ms);
    }
    // The whole person record the client asks for once it is in (246): the items (249) and the
    // person's leading parts of the record (248: the basic and ability parts, up to the items).
    void AllInfo(Player& p, cltPersonInfo& person) {
        const size_t mark = p.received.size();
        ASSERT_TRUE(p.Send(GAMEMSG_REQUEST_PERSON_ALLINFO, nullptr, 0));
        ASSERT_TRUE(Until([&] { return !BodiesOf<UI8>(p, GAMEMSG_RESPONSE_PERSON_TOTALINFO, mark).empty(); }, {&p})) << p.Types();
        for (size_t i = mark; i < p.received.size(); ++i) {
            const auto& m = p.received[i];
            const UI16 type = GetPacketType(m.data());
            if (type == GAMEMSG_RESPONSE_PERSON_ITEMSUMMON && m.size() >= kPacketHeaderSize + sizeof person.clCharItem)
                std::memcpy(static_cast<void*>(&person.clCharItem), m.data() + kPacketHeaderSize, sizeof person.clCharItem);
            if (type == GAMEMSG_RESPONSE_PERSON_TOTALINFO && m.size() >= kPacketHeaderSize + offsetof(cltPersonInfo, clCharItem))
                std::memcpy(static_cast<void*>(&person), m.data() + kPacketHeaderSize, offsetof(cltPersonInfo, clCharItem));
        }
    }
    std::string Account(const char* name) const {
        std::ifstream file(dir.Path() + "/db/" + name + ".acc");
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    testsupport::TempGameFolder dir;
    OwnServer own;
};

}  // namespace

TEST_F(FightRoad, TheVillagesRaccoonsComeFromTheServersGroupTableInTheirMeadow) {
    Player a;
    Enter(a, "player", 0);
    ASSERT_TRUE(Until([&] { return !SeenOfKind(a, kRaccoon).empty(); }, {&a}, 15000)) << a.Types();
    // the group's area: two tiles round (36, 42), a free tile found at most five further
    for (const Seen& s : SeenOfKind(a, kRaccoon)) {
        EXPECT_LE(std::abs(s.x - 36), 7) << s.x;
        EXPECT_LE(std::abs(s.y - 42), 7) << s.y;
    }
}

TEST_F(FightRoad, AldricKillsARaccoonBothPlayersSeeTheHitsItHitsBackAndAnotherComesInItsPlace) {
    Player a, b;
    Enter(a, "player", 0);
    Enter(b, "load0001", 0);
    const SI16 aldric = a.Own().siCharUnique;
    ASSERT_TRUE(Until([&] { return !SeenOfKind(a, kRaccoon).empty() && b.Saw(aldric); }, {&a, &b}, 15000)) << a.Types();
    // attacks on the raccoons in sight, as the client orders them, until one fell and one struck back
    std::vector<sMsgHit> blows, seen;  // the player's and the second player's hit messages
    const auto hits = HitsOf;
    SI16 felled = 0;
    size_t fellAt = 0;
    UI32 lastOrder = 0;
    const bool fought = Until(
        [&] {
            blows = hits(a);
            for (const sMsgHit& h : blows)
                if (h.siCharUnique != aldric && !h.uiMiss && !h.uiDodge && h.siLife == 0 && !felled) {
                    felled = h.siCharUnique;
                    fellAt = a.received.size();
                }
            const bool struck = std::any_of(blows.begin(), blows.end(),
                                            [&](const sMsgHit& h) { return h.siCharUnique == aldric && h.siDamage > 0; });
            if (felled && struck) return true;
            if (platform::GetMilliseconds() - lastOrder >= 2000) {
                lastOrder = platform::GetMilliseconds();
                AttackARaccoon(a, felled);
            }
            return false;
        },
        {&a, &b}, 40000);
    ASSERT_TRUE(fought) << "felled " << felled << ": " << a.Types();
    // the hits as the client's handler reads them: the raccoon's life going down to 0 by the damage
    std::vector<sMsgHit> onRaccoon;
    for (const sMsgHit& h : blows)
        if (h.siCharUnique == felled && !h.uiMiss && !h.uiDodge) onRaccoon.push_back(h);
    ASSERT_GE(onRaccoon.size(), 2u);
    for (size_t i = 1; i < onRaccoon.size(); ++i) {
        EXPECT_GT(onRaccoon[i].siDamage, 0);
        EXPECT_EQ(onRaccoon[i].siLife, std::max(0, onRaccoon[i - 1].siLife - onRaccoon[i].siDamage));
        EXPECT_EQ(onRaccoon[i].uiNotMonster, 0);
    }
    // the player's own life lowered by each landing blow, the blows marked as on a person
    SI32 life = -1;
    for (const sMsgHit& h : blows)
        if (h.siCharUnique == aldric && !h.uiMiss && !h.uiDodge) {
            EXPECT_EQ(h.uiNotMonster, 1);
            if (life >= 0) {
                EXPECT_EQ(h.siLife, std::max(0, life - h.siDamage));
            }
            life = h.siLife;
        }
    // the second player in view saw the same blows on the raccoon
    ASSERT_TRUE(Until([&] {
        seen = hits(b);
        return std::any_of(seen.begin(), seen.end(), [&](const sMsgHit& h) { return h.siCharUnique == felled && h.siLife == 0; });
    }, {&a, &b})) << b.Types();
    // a raccoon made anew within the group's five seconds
    ASSERT_TRUE(Until(
        [&] {
            for (size_t i = fellAt; i < a.received.size(); ++i)
                if (GetPacketType(a.received[i].data()) == GAMEMSG_RESPONSE_MAKECHAR) {
                    Player later;
                    later.received.assign(a.received.begin() + static_cast<long>(i), a.received.begin() + static_cast<long>(i) + 1);
                    if (!SeenOfKind(later, kRaccoon).empty()) return true;
                }
            return false;
        },
        {&a, &b}, 15000))
        << a.Types();
}

TEST_F(FightRoad, AFelledRaccoonsSalveLiesOnItsTileForBothPlayersAndAPickUpPutsItOnTheSalvesAndKeepsIt) {
    Player a, b;
    Enter(a, "player", 0);
    Enter(b, "load0001", 0);
    const SI16 aldric = a.Own().siCharUnique;
    ASSERT_TRUE(Until([&] { return !SeenOfKind(a, kRaccoon).empty() && b.Saw(aldric); }, {&a, &b}, 15000)) << a.Types();
    // the kill leaves the raccoon's salve on a tile, told to the player and to the second player in view
    const auto lying = [](const Player& p) {
        std::vector<sMsgMapObject> out;
        for (const sMsgMapObject& m : BodiesOf<sMsgMapObject>(p, GAMEMSG_RESPONSE_MAP_OBJECT))
            if (m.siC != 0) out.push_back(m);
        return out;
    };
    ASSERT_TRUE(Hunt(a, [&] { return !lying(a).empty(); }, {&a, &b}, 40000)) << a.Types();
    const sMsgMapObject drop = lying(a).front();
    EXPECT_EQ(drop.siMapIndex, 1);
    EXPECT_EQ(drop.siC, testsupport::kSampleRaccoonDrop);
    EXPECT_GT(drop.uiD, 0);
    EXPECT_LE(std::abs(drop.siA - 36), 9) << drop.siA;  // by the meadow, where the raccoon fell
    EXPECT_LE(std::abs(drop.siB - 42), 9) << drop.siB;
    ASSERT_TRUE(Until([&] {
        const auto seen = lying(b);
        return std::any_of(seen.begin(), seen.end(), [&](const sMsgMapObject& m) { return m.uiD == drop.uiD; });
    }, {&a, &b})) << b.Types();
    const auto told = [&](const Player& p) {
        const auto all = lying(p);
        return *std::find_if(all.begin(), all.end(), [&](const sMsgMapObject& m) { return m.uiD == drop.uiD; });
    };
    const sMsgMapObject seen = told(b);
    EXPECT_EQ(std::memcmp(&seen, &drop, sizeof seen), 0);

    // walked onto it and picked up: the salve goes onto the five in the bag's second slot
    const size_t mark = a.received.size();
    ASSERT_TRUE(a.Walk(drop.siA, drop.siB));
    const sPickUpRequestBody pick{drop.siC, static_cast<SI16>(drop.uiD), drop.siMapIndex, drop.siA, drop.siB};
    UI32 lastPick = 0;
    ASSERT_TRUE(Until(
        [&] {
            if (own.db.Has("SAVE input 1 16 5020 6 3")) return true;
            if (platform::GetMilliseconds() - lastPick >= 1000) {
                lastPick = platform::GetMilliseconds();
                a.Send(GAMEMSG_REQUEST_PICKUPITEM, &pick, sizeof pick);
            }
            return false;
        },
        {&a, &b}, 20000))
        << own.db.Last();
    // the slot as the client applies it, and the tile told empty to both
    const auto emptied = [&](const Player& p) {
        const auto all = BodiesOf<sMsgMapObject>(p, GAMEMSG_RESPONSE_MAP_OBJECT);
        return std::any_of(all.begin(), all.end(), [&](const sMsgMapObject& m) {
            return m.siA == drop.siA && m.siB == drop.siB && m.siC == 0 && m.uiD == 0;
        });
    };
    ASSERT_TRUE(Until([&] { return a.Count(kMsgPersonItemChange) > 0 && emptied(a) && emptied(b); }, {&a, &b}))
        << a.Types();
    auto person = std::make_unique<cltPersonInfo>();
    for (const sPersonItemChange& change : BodiesOf<sPersonItemChange>(a, kMsgPersonItemChange, mark))
        change.Apply(person.get(), nullptr);
    EXPECT_EQ(person->clCharItem.clItem[16].siUnique, testsupport::kSampleRaccoonDrop);
    EXPECT_EQ(person->clCharItem.clItem[16].siItemNum, 6);
    // taken once: a second pick-up of the same ground item changes nothing
    a.Send(GAMEMSG_REQUEST_PICKUPITEM, &pick, sizeof pick);
    Until([] { return false; }, {&a, &b}, 1000);
    EXPECT_EQ(own.db.Count("SAVE input "), 1u);

    // after a log-out the account holds the six, and the next log-in gives them back
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {&b})) << own.db.Last();
    EXPECT_NE(Account("player").find("item 0 16 5020 6"), std::string::npos) << Account("player");
    Player again;
    Enter(again, "player", 0);
    auto back = std::make_unique<cltPersonInfo>();
    ASSERT_NO_FATAL_FAILURE(AllInfo(again, *back));
    EXPECT_EQ(back->clCharItem.clItem[16].siUnique, testsupport::kSampleRaccoonDrop);
    EXPECT_EQ(back->clCharItem.clItem[16].siItemNum, 6);
}

TEST_F(FightRoad, AldricWearsHisSwordAndArmourTheSecondPlayerSeesThemAndTheyStayOnAcrossALogInUntilTakenOff) {
    constexpr SI16 kSword = testsupport::kSampleGearSword, kArmour = testsupport::kSampleGearArmour;
    // the looks of Aldric the second player last got, as its client reads them: the uniques of the
    // head, the body, the mantle and the weapon
    const auto looks = [](const Player& p, SI16 unique, std::array<SI32, 4>& out) {
        bool any = false;
        for (const sMsgCharEquipLook& m : BodiesOf<sMsgCharEquipLook>(p, GAMEMSG_RESPONSE_CHAR_EQUIPLOOK))
            if (m.siCharUnique == unique) {
                for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<UI16>(m.clPacked.clEntry[i].siValue);
                any = true;
            }
        return any;
    };
    const auto move = [](Player& p, SI16 from, SI16 to) {
        const sMoveItemBody body{static_cast<UI16>(from), static_cast<UI16>(to)};
        return p.Send(GAMEMSG_REQUEST_MOVEITEM, &body, sizeof body);
    };
    Player a, b;
    Enter(a, "player", 0);
    Enter(b, "load0001", 0);
    const SI16 aldric = a.Own().siCharUnique;
    ASSERT_TRUE(Until([&] { return b.Saw(aldric); }, {&a, &b}, 15000)) << b.Types();

    // the shoes are no armour: refused before the store
    ASSERT_TRUE(move(a, 15, 1));
    // the sword into the hand, the armour onto the body
    ASSERT_TRUE(move(a, 18, 2));
    ASSERT_TRUE(move(a, 19, 1));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE move 1 18 2") && own.db.Has("SAVE move 1 19 1"); }, {&a, &b}))
        << own.db.Last();
    std::array<SI32, 4> seen{};
    ASSERT_TRUE(Until([&] { return looks(b, aldric, seen) && seen[1] == kArmour && seen[3] == kSword; }, {&a, &b}))
        << seen[1] << " " << seen[3] << ": " << b.Types();
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[2], 0);
    EXPECT_FALSE(own.db.Has("SAVE move 1 15 1"));
    // Aldric's own changes come on his link, which may be behind the second player's
    const auto worn = [&](SI16 pos, SI32 unique) {
        for (const sPersonItemChange& change : BodiesOf<sPersonItemChange>(a, kMsgPersonItemChange))
            if (change.siPos == pos && change.clItem.siUnique == unique) return true;
        return false;
    };
    ASSERT_TRUE(Until([&] { return worn(2, kSword) && worn(1, kArmour); }, {&a, &b})) << a.Types();
    auto person = std::make_unique<cltPersonInfo>();
    for (const sPersonItemChange& change : BodiesOf<sPersonItemChange>(a, kMsgPersonItemChange)) change.Apply(person.get(), nullptr);
    EXPECT_EQ(person->clCharItem.clItem[2].siUnique, kSword);
    EXPECT_EQ(person->clCharItem.clItem[1].siUnique, kArmour);
    EXPECT_EQ(person->clCharItem.clItem[18].siUnique, 0);
    EXPECT_EQ(person->clCharItem.clItem[19].siUnique, 0);

    // worn still after a log-out and a log-in
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {&b})) << own.db.Last();
    Player again;
    Enter(again, "player", 0);
    auto back = std::make_unique<cltPersonInfo>();
    ASSERT_NO_FATAL_FAILURE(AllInfo(again, *back));
    EXPECT_EQ(back->clCharItem.clItem[2].siUnique, kSword);
    EXPECT_EQ(back->clCharItem.clItem[1].siUnique, kArmour);

    // taken off into the bag: the second player sees him bare-handed and unarmoured
    const SI16 returned = again.Own().siCharUnique;
    ASSERT_TRUE(Until([&] { return b.Saw(returned); }, {&again, &b}, 15000)) << b.Types();
    ASSERT_TRUE(move(again, 2, 18));
    ASSERT_TRUE(move(again, 1, 19));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE move 1 2 18") && own.db.Has("SAVE move 1 1 19"); }, {&again, &b}))
        << own.db.Last();
    ASSERT_TRUE(Until([&] { return looks(b, returned, seen) && seen[1] == 0 && seen[3] == 0; }, {&again, &b}))
        << seen[1] << " " << seen[3];
    EXPECT_NE(Account("player").find("item 0 18 " + std::to_string(kSword) + " 1"), std::string::npos) << Account("player");
    EXPECT_NE(Account("player").find("item 0 19 " + std::to_string(kArmour) + " 1"), std::string::npos);
}

TEST_F(FightRoad, AnItemMovedInTheBagIsToldSavedAndWhereTheNextLogInFindsIt) {
    // the client's own reading of the item notices: applied to the person's slots as it holds them
    const auto apply = [](const Player& p, size_t from, cltPersonInfo& person) {
        for (size_t i = from; i < p.received.size(); ++i) {
            const auto& m = p.received[i];
            sPersonItemChange change;
            if (GetPacketType(m.data()) == kMsgPersonItemChange &&
                change.FromBody(m.data() + kPacketHeaderSize, m.size() - kPacketHeaderSize))
                change.Apply(&person, nullptr);
        }
    };
    auto person = std::make_unique<cltPersonInfo>();
    person->clCharItem.clItem[15].siUnique = 2400;  // the shoes in the bag's first slot
    person->clCharItem.clItem[15].siItemNum = 1;
    Player a;
    Enter(a, "player", 0);
    size_t mark = a.received.size();
    const sMoveItemBody move{15, 20};
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_MOVEITEM, &move, sizeof move));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE move 1 15 20") && a.Count(kMsgPersonItemChange) >= 2; }, {&a}))
        << own.db.Last();
    apply(a, mark, *person);
    EXPECT_EQ(person->clCharItem.clItem[15].siUnique, 0);
    EXPECT_EQ(person->clCharItem.clItem[20].siUnique, 2400);
    EXPECT_EQ(person->clCharItem.clItem[20].siItemNum, 1);
    // a move onto the same slot or from an empty one is refused before it reaches the store
    for (const sMoveItemBody bad : {sMoveItemBody{20, 20}, sMoveItemBody{15, 21}})
        ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_MOVEITEM, &bad, sizeof bad));

    // the log-out and the next log-in: the shoes are where they were moved, and move on from there
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {})) << own.db.Last();
    EXPECT_EQ(own.db.Count("SAVE move 1 "), 1u);
    std::ifstream file(dir.Path() + "/db/player.acc");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("item 0 20 2400 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("item 0 15 "), std::string::npos) << text;
    Player again;
    Enter(again, "player", 0);
    mark = again.received.size();
    const sMoveItemBody back{20, 15};
    ASSERT_TRUE(again.Send(GAMEMSG_REQUEST_MOVEITEM, &back, sizeof back));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE move 1 20 15") && again.Count(kMsgPersonItemChange) >= 2; }, {&again}))
        << own.db.Last();
    apply(again, mark, *person);
    EXPECT_EQ(person->clCharItem.clItem[15].siUnique, 2400);
    EXPECT_EQ(person->clCharItem.clItem[20].siUnique, 0);
}

TEST_F(FightRoad, TheHuntingQuestTakenCountsTwoRaccoonKillsIsClaimedAndClosedAndKeepsAcrossALogIn) {
    constexpr SI16 kType = 1, kQuest = 301;
    // the first quest type's row as the last quest information the client got holds it
    const auto told = [](const Player& p) {
        cltQuestRecord row{};
        const std::vector<UI8> m = p.Last(GAMEMSG_RESPONSE_PERSON_QUESTINFO);
        if (m.size() >= kPacketHeaderSize + sizeof(cltPersonQuestInfo)) {
            auto quests = std::make_unique<cltPersonQuestInfo>();
            std::memcpy(static_cast<void*>(quests.get()), m.data() + kPacketHeaderSize, sizeof(cltPersonQuestInfo));
            row = quests->clQuest[kType];
        }
        return row;
    };
    Player a;
    Enter(a, "player", 0);
    const sMsgQuestClear take{kType, kQuest, 20, 0};
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_QUEST_CLEAR, &take, sizeof take));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 301 20 0"); }, {&a})) << own.db.Last();

    // two raccoons felled, each kill counted, saved and told
    const bool hunted = Hunt(a, [&] { return told(a).siValue[3] >= 2; }, {&a}, 60000);
    ASSERT_TRUE(hunted) << "told " << told(a).siValue[3] << "; " << own.db.Last();
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 301 20 2"); }, {&a})) << own.db.Last();
    EXPECT_TRUE(own.db.Has("SAVE quest 1 1 301 20 1"));
    EXPECT_EQ(told(a).siCurQuestUnique, kQuest);

    // the claim gives the reward (its money saved) and marks the row done; the close ends it
    const sMsgQuestClear claim{kType, kQuest, 40, 0};
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_QUEST_CLEAR, &claim, sizeof claim));
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 301 40 2"); }, {&a})) << own.db.Last();
    EXPECT_TRUE(own.db.Has("SAVE money 1 ")) << own.db.Last();
    const sMsgQuestClear close{kType, kQuest, 50, 0};
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_QUEST_CLEAR, &close, sizeof close));
    // closed: the row holds no quest now, the quest's clear bit kept in its mask
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 0 0 0") && told(a).siCurQuestUnique == 0; }, {&a}))
        << own.db.Last() << " told " << told(a).siCurQuestUnique;

    // after a log-out and a log-in the quest stays closed: taking it again saves nothing
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {})) << own.db.Last();
    Player again;
    Enter(again, "player", 0);
    ASSERT_TRUE(again.Send(GAMEMSG_REQUEST_QUEST_CLEAR, &take, sizeof take));
    Until([] { return false; }, {&again}, 1500);
    EXPECT_EQ(own.db.Count("SAVE quest 1 1 301 20 0"), 1u);
}

// Aldric near his end (two life left, as the database holds him) against the raccoons.
class DeathRoad : public FightRoad {
protected:
    void SetUp() override {
        peer::DbAccount sample = peer::SampleAccount();
        sample.slots[0].life = 2;
        std::filesystem::create_directories(dir.Path() + "/db");
        std::ofstream(dir.Path() + "/db/player.acc") << peer::DbStore::Format(sample);
        FightRoad::SetUp();
    }
};

TEST_F(DeathRoad, APersonKilledByARaccoonIsAskedToReviveAndAnsweringRevivesAtTheVillageGateKeptAfterALogIn) {
    Player a;
    Enter(a, "player", 0);
    const SI16 aldric = a.Own().siCharUnique;
    UI32 lastOrder = 0;
    ASSERT_TRUE(Until(
        [&] {
            for (const sMsgHit& h : HitsOf(a))
                if (h.siCharUnique == aldric && !h.uiMiss && !h.uiDodge && h.siLife == 0) return true;
            if (platform::GetMilliseconds() - lastOrder >= 2000) {
                lastOrder = platform::GetMilliseconds();
                AttackARaccoon(a, 0);
            }
            return false;
        },
        {&a}, 40000))
        << "not killed: " << a.Types();
    const size_t death = a.received.size();
    // once the dying is over the server asks whether to revive (as the notice box opens on it), and
    // the dead wait for the answer
    ASSERT_TRUE(Until([&] { return !BodiesOf<sMsgReviveAsk>(a, GAMEMSG_RESPONSE_REVIVE_ASK, death).empty(); }, {&a},
                      40000))
        << a.Types();
    const sMsgReviveAsk ask = BodiesOf<sMsgReviveAsk>(a, GAMEMSG_RESPONSE_REVIVE_ASK, death).front();
    EXPECT_EQ(ask.siKind, 1);
    EXPECT_EQ(ask.siValue, 1);
    // the place where he fell is saved at the blow; the revival saves the new one
    const size_t savesBefore = own.db.Count("SAVE pos 1 ");
    // the box's OK: revival at the village (7225 with the own char unique, 1, 1)
    const size_t answered = a.received.size();
    const sMsgRevive answer{aldric, 1, 1};
    ASSERT_TRUE(a.Send(GAMEMSG_REQUEST_REVIVE, &answer, sizeof answer));
    // the abilities record with life again, and the new place saved
    cltPIPInfo revived{};
    ASSERT_TRUE(Until(
        [&] {
            for (size_t i = answered; i < a.received.size(); ++i) {
                const auto& m = a.received[i];
                if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_PERSON_STATUS || m.size() < kPacketHeaderSize + 8 + sizeof revived)
                    continue;
                std::memcpy(static_cast<void*>(&revived), m.data() + kPacketHeaderSize + 8, sizeof revived);
            }
            return revived.clCommon.siLife > 0 && own.db.Count("SAVE pos 1 ") > savesBefore;
        },
        {&a}, 40000))
        << a.Types();
    EXPECT_GT(revived.clCommon.siLife, 2) << "revived without life";
    EXPECT_EQ(BodiesOf<sMsgReviveAsk>(a, GAMEMSG_RESPONSE_REVIVE_ASK, death).size(), 1u) << "asked once";
    unsigned map = 0, x = 0, y = 0;
    const std::string saved = own.db.All("SAVE pos 1 ").back();
    ASSERT_EQ(std::sscanf(saved.c_str(), "SAVE pos 1 %u %u %u", &map, &x, &y), 3) << saved;
    // the village map's entry gate leads onto (33, 30): the revived stand on a free tile by it
    EXPECT_EQ(map, 1u);
    EXPECT_LE(std::abs(static_cast<int>(x) - 33), 5) << saved;
    EXPECT_LE(std::abs(static_cast<int>(y) - 30), 5) << saved;

    // the next log-in starts there, alive
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {})) << own.db.Last();
    Player again;
    Enter(again, "player", 0);
    // at the log-out's save, by the same gate (a person logging out just revived is put on it)
    const std::string last = own.db.All("SAVE pos 1 ").back();
    EXPECT_EQ(own.db.All("ENTER 1 ").back(), "ENTER 1 " + last.substr(std::strlen("SAVE pos 1 ")));
    ASSERT_EQ(std::sscanf(last.c_str(), "SAVE pos 1 %u %u %u", &map, &x, &y), 3) << last;
    EXPECT_EQ(map, 1u);
    EXPECT_LE(std::abs(static_cast<int>(x) - 33), 5) << last;
    EXPECT_LE(std::abs(static_cast<int>(y) - 30), 5) << last;
    EXPECT_GT(again.Own().GetLife(), 2);
}

// Aldric at the end of his level (the level table's row of level 12 ends it at 8,450 experience), 50
// short of it.
class LevelRoad : public FightRoad {
protected:
    static constexpr SI64 kLevelEnd = 8450;
    void SetUp() override {
        peer::DbAccount sample = peer::SampleAccount();
        sample.slots[0].exp = kLevelEnd - 50;
        std::filesystem::create_directories(dir.Path() + "/db");
        std::ofstream(dir.Path() + "/db/player.acc") << peer::DbStore::Format(sample);
        FightRoad::SetUp();
    }
};

TEST_F(LevelRoad, AKillsWorthIsToldTheNextLevelIsToldAroundWithItsPointsSavedAndKeptAfterALogIn) {
    Player a, b;
    Enter(a, "player", 0);
    Enter(b, "load0001", 0);
    const SI16 aldric = a.Own().siCharUnique;
    ASSERT_TRUE(Until([&] { return !SeenOfKind(a, kRaccoon).empty() && b.Saw(aldric); }, {&a, &b}, 15000)) << a.Types();
    const auto levelUps = [&](const Player& p) {
        std::vector<sMsgLevelUp> out;
        for (const sMsgLevelUp& m : BodiesOf<sMsgLevelUp>(p, GAMEMSG_RESPONSE_LEVEL_UP))
            if (m.siCharUnique == aldric) out.push_back(m);
        return out;
    };
    // raccoons felled until the level is reached; each gain before it told to the player alone
    ASSERT_TRUE(Hunt(a, [&] { return !levelUps(a).empty(); }, {&a, &b}, 60000)) << a.Types();
    Player before;  // what came before the level was reached
    for (const auto& m : a.received) {
        if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_LEVEL_UP) break;
        before.received.push_back(m);
    }
    // the gains of the kills (the first step after entering tells the experience unchanged, with 0)
    std::vector<sMsgExpGain> gains;
    for (const sMsgExpGain& g : BodiesOf<sMsgExpGain>(before, GAMEMSG_RESPONSE_GET_EXP))
        if (g.siExp != 0) gains.push_back(g);
    ASSERT_FALSE(gains.empty());
    SI64 told = 0;
    for (const sMsgExpGain& g : gains) {
        EXPECT_EQ(g.siCharUnique, aldric);
        EXPECT_GT(g.siExp, 0);
        EXPECT_EQ(g.siFame, 0);
        told += g.siExp;
    }
    EXPECT_LT(kLevelEnd - 50 + told, kLevelEnd);  // the gain that reached the level is not among them
    // a level-1 raccoon's killing blow is worth its kind's value
    EXPECT_TRUE(std::any_of(gains.begin(), gains.end(), [](const sMsgExpGain& g) {
        return g.siExp == testsupport::kSampleRaccoonExp;
    }));
    for (const sMsgExpGain& g : BodiesOf<sMsgExpGain>(b, GAMEMSG_RESPONSE_GET_EXP))
        EXPECT_NE(g.siCharUnique, aldric) << "another's gains are told to that player alone";

    // the new level to the player and to the second player in view; the person record with it
    const sMsgLevelUp up = levelUps(a).front();
    EXPECT_EQ(up.uiLevel, 13);
    EXPECT_EQ(up.uiFameLevel, 0);
    ASSERT_TRUE(Until([&] { return !levelUps(b).empty(); }, {&a, &b})) << b.Types();
    EXPECT_EQ(levelUps(b).front().uiLevel, 13);
    ASSERT_TRUE(Until([&] { return LastStatus(a).clCommon.siLevel == 13; }, {&a, &b})) << a.Types();
    const cltPIPInfo status = LastStatus(a);
    EXPECT_EQ(status.clCommon.siBonus, 5);
    EXPECT_GE(status.clCommon.siExp, kLevelEnd);

    // saved at the level-up with the points it gave; the next log-in has them all
    ASSERT_TRUE(Until([&] { return own.db.Has("SAVE level 1 13 "); }, {&a, &b})) << own.db.Last();
    const std::string saved = own.db.All("SAVE level 1 13 ").front();
    EXPECT_EQ(saved.substr(saved.rfind(' ')), " 5") << saved;
    a.Drop();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGOUT 1"); }, {&b})) << own.db.Last();
    Player again;
    Enter(again, "player", 0);
    auto back = std::make_unique<cltPersonInfo>();
    ASSERT_NO_FATAL_FAILURE(AllInfo(again, *back));
    EXPECT_EQ(back->clIP.clCommon.siLevel, 13);
    EXPECT_EQ(back->clIP.clCommon.siBonus, 5);
    EXPECT_EQ(back->clIP.clCommon.siExp, status.clCommon.siExp);
}
