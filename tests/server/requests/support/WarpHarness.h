#pragma once
// The warp requests' fixture: loaded maps by index, villages, gates on the test map, persons placed
// on a map, characters of a gate kind and the pending warp a request left.
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfoSet.h"
#include "tests/server/requests/support/TalkHarness.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GoingQuests.h"

namespace requesttest {

// A warp's map, tile and reason.
struct Warp {
    SI32 siMap = 0, siX = 0, siY = 0, siReason = 0;
    bool operator==(const Warp&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Warp& w) {
    return out << "{" << w.siMap << ", " << w.siX << ", " << w.siY << ", " << w.siReason << "}";
}

class WarpTest : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        maps = MainManager<cltMapManager>(server.get());
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
    }
    // A loaded map of the test map's file; indexes 1..88 name their village.
    void AddMap(SI32 index, SI32 type, SI32 minLevel = 1, SI32 maxLevel = 200) {
        sMapInfoColumns c{};
        c.siMapType = type;
        c.siVillage = index <= 88 ? index : 0;
        c.siMinLevel = minLevel;
        c.siMaxLevel = maxLevel;
        maps->SetMapInfo(index, c);
        cltMapCommon* loaded = maps->LoadMapFile(index, type, "map\\Test\\Test.Map", cm, nullptr, nullptr);
        ASSERT_NE(loaded, nullptr);
        loaded->siVillageUnique = c.siVillage;
    }
    // A gate standing on the test map at (x, y) that leads to the map's (destX, destY).
    void AddGate(SI32 unique, SI32 dest, SI32 x, SI32 y, SI32 destX, SI32 destY) {
        sGateInfo g{};
        g.Set(unique, "Gate", 1, 0, 0, kMapIndex, x, y, dest, destX, destY, 0);
        maps->GetGateManager()->SetGate(&g);
    }
    // The kind table again, with the kinds given besides the hero and the waiting kind.
    void AddKinds(std::initializer_list<std::pair<SI32, const char*>> kinds) {
        std::string unique = "<data>\nnumber\tname\n1\tKIND_HERO\n9\tKIND_WAITING\n";
        std::string create = "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WAITING\tWAIT\t0\t0\t1\n";
        for (const auto& [number, name] : kinds) {
            unique += std::to_string(number) + "\t" + name + "\n";
            create += std::string(name) + "\tK" + std::to_string(number) + "\t0\t0\t1\n";
        }
        testsupport::WriteTable("data/kindinfo_Unique.txt", unique, testsupport::FileForm::Container);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create, testsupport::FileForm::Container);
        ASSERT_NE(CreateKindInfoSet(server.get()), nullptr);
    }
    // A character of a kind standing on the test map.
    servertest::OnlinePerson& Gate(SI32 id, SI32 kind) {
        servertest::OnlinePerson& g = Online(id, 5000 + id, ("Gate" + std::to_string(id)).c_str());
        g.character.GetPersonInfo()->clBI.SetKind(kind);
        return g;
    }
    static void Place(servertest::OnlinePerson& p, SI32 map, SI32 x, SI32 y) {
        cltBasicInfo& bi = p.character.GetPersonInfo()->clBI;
        bi.SetMapIndex(static_cast<SI16>(map));
        bi.SetX(static_cast<SI16>(x));
        bi.SetY(static_cast<SI16>(y));
    }

    // The warp a request left (carried out or waiting), zeros when none.
    Warp WarpAfter(servertest::OnlinePerson& p, UI16 type, const Bytes& body) {
        p.character.clPendingWarp.Init();
        p.character.siWarpReason = 0;
        Send(p.character.GetId(), type, body);
        const sWarpInfo& w = p.character.clPendingWarp;
        if (p.character.siWarpReason == 0) return {};
        return {static_cast<SI32>(w.uiMapIndex), static_cast<SI32>(w.uiX), static_cast<SI32>(w.uiY), p.character.siWarpReason};
    }
    // The database requests of one type sent on a session, in order.
    std::vector<Bytes> DBSent(UI16 type, SI32 session = 0) {
        std::vector<Bytes> out;
        for (const Bytes& r : Server().DBOn(session))
            if (At<UI16>(r, 3) == type) out.push_back(r);
        return out;
    }
    // Taken quests of the clear kinds for the person, one type each from type 1, each far from
    // its goal.
    void TakeQuests(servertest::OnlinePerson& p, std::initializer_list<SI32> kinds) {
        if (!quests) quests = std::make_unique<testsupport::GoingQuests>();
        SI32 type = 1;
        for (SI32 kind : kinds) quests->Take(p.character.GetId(), *p.character.GetPersonInfo(), type++, kind, 0, 100);
    }
    // The counts of the person's taken quests, in the order they were taken.
    std::vector<SI32> QuestCounts(const servertest::OnlinePerson& p) const {
        std::vector<SI32> out;
        if (quests)
            for (const auto& q : quests->quests)
                if (q.charId == p.character.GetId()) out.push_back(testsupport::GoingQuests::Count(*q.person, q.type));
        return out;
    }
    std::unique_ptr<testsupport::GoingQuests> quests;

    cltMapManager* maps = nullptr;
    cltVillageManager* villages = nullptr;
};

}  // namespace requesttest
