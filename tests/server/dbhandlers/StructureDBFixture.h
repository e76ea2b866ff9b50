/*
 * Gives tests a server whose calls and database requests can be read back afterwards. MakeServer
 * supplies the recording server, SetUp installs the managers in it and makes the units, and last
 * empties the request list so that a test sees just what its own records cause. A test then feeds
 * in a database answer and checks the managers' state, the recorded vectors, and the requests
 * through Sent, Letters and At.
 */
#pragma once
// The village structures the structure, village, event-structure and hunting-ground answers work on:
// villages 3 and 7 with a unit in the city hall, bank and hunting ground managers, the rank table,
// the structure kinds, and a server that records the placements and refusal answers it is asked for.
#include <gtest/gtest.h>

#include <vector>

#include "NLib/Managers.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace dbtest {

class PlacingServer : public servertest::RecordingServer {
public:
    struct Placed {
        SI32 village, slot, kind;
        // Compares all three members, so a test can match a whole vector, including its length and
        // order, in one expectation.
        bool operator==(const Placed&) const = default;
    };
    // Answers true for whatever it is given, so the caller goes on as after a successful
    // placement; a test of a refused placement needs another override.
    bool SetEventStructure(SI32 village, SI32 slot, SI32 kind) override {
        structures.push_back({village, slot, kind});
        return true;
    }
    bool SetVillageKindChar(SI32 village, SI32 slot, SI32 kind) override {
        seasonal.push_back({village, slot, kind});
        return true;
    }
    // Keeps the character id alone: tests can tell who was answered and how often, but not with
    // which values.
    void SendServerResponseStub(SI32, SI32, SI32, SI32, SI32 charId) override { responses.push_back(charId); }
    std::vector<Placed> structures, seasonal;
    std::vector<SI32> responses;
};

class StructureDBTest : public DBHandlerTest {
protected:
    static constexpr SI32 kVillage = 3;
    static constexpr SI32 kOther = 7;

    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<PlacingServer>(); }
    void SetUp() override {
        DBHandlerTest::SetUp();
        // The cast is unchecked and rests on MakeServer; a derived fixture that overrides it must
        // still return a PlacingServer.
        placing = static_cast<PlacingServer*>(server.get());
        halls = server->Install(MainManagerMember<cltCityHallManager>(),
                                new cltCityHallManager(cm, PROGRAMMODE_SERVER, RANKTYPE_CITYHALL, ""));
        banks = server->Install(MainManagerMember<cltBankManager>(), new cltBankManager(cm, RANKTYPE_BANK, ""));
        hunts = server->Install(MainManagerMember<cltHuntManager>(),
                                new cltHuntManager(cm, PROGRAMMODE_SERVER, RANKTYPE_HUNT, ""));
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        kinds = server->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet());
        // Tests look kinds up by rank type, so the set is built before a test body runs.
        kinds->Build();
        for (SI32 v : {kVillage, kOther}) {
            villages->AddVillage(v, "V", 1, 1, 0, 0, false, false);
            halls->MakeUnit(v);
            banks->MakeUnit(v);
            hunts->MakeUnit(v);
        }
        // A fixed game date, which requests carrying the date are compared with.
        server->clDate.Set(10, 3, 4, 0, 0);
        server->dbSent.clear();
    }
    // Dereferences the unit unchecked: a village other than 3 or 7 needs halls->MakeUnit first.
    cltCityHallPart& Hall(SI32 village = kVillage) { return halls->GetCityHallUnit(village)->Record(); }
    cltStrInfo& Info(cltStrManager* manager, SI32 village = kVillage) { return *manager->GetStrUnit(village); }
    void SetChief(SI32 rankType, SI32 village, SI32 personId) {
        sBytePair rank;
        rank.Set(rankType, village);
        sPersonIdName person;
        person.Set(personId, "Chief");
        ranks->SetRank(&rank, &person);
    }
    // The requests of a type sent so far.
    std::vector<Bytes> Sent(UI16 type) const {
        // Copies the bytes in sending order, so the result outlives a later clearing of dbSent.
        std::vector<Bytes> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // The letters kept for offline persons (5100): person id and letter kind.
    std::vector<std::pair<SI32, SI16>> Letters() const {
        std::vector<std::pair<SI32, SI16>> out;
        for (const Bytes& b : Sent(5100)) {
            SI32 person;
            SI16 kind;
            std::memcpy(&person, b.data() + 8, sizeof person);
            std::memcpy(&kind, b.data() + 12, sizeof kind);
            out.push_back({person, kind});
        }
        return out;
    }
    template <class T>
    static T At(const Bytes& b, size_t offset) {
        // Copied rather than cast because an offset need not be aligned for T. There is no bounds
        // check, so the record must reach offset + sizeof(T).
        T v;
        std::memcpy(&v, b.data() + offset, sizeof v);
        return v;
    }
    const cltAccountBook& Book(SI32 village = kVillage) { return *GetAccountBook(&Hall(village)); }

    PlacingServer* placing = nullptr;
    cltCityHallManager* halls = nullptr;
    cltBankManager* banks = nullptr;
    cltHuntManager* hunts = nullptr;
    cltVillageManager* villages = nullptr;
    cltRankManager* ranks = nullptr;
    cltStrKindSet* kinds = nullptr;
};

}  // namespace dbtest
