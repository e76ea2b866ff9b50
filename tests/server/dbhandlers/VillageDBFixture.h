#pragma once
// The village answers' server: the city-hall manager and the rank manager installed, the unit
// lookup by village and rank type answering from units the test names, and the server responses
// recorded (character id, result).
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "server/dbhandlers/DBFrame.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace villagetest {

using LookupResult = decltype(std::declval<cltServer&>().ReturnZeroStub2(0, 0));

class VillageServer : public servertest::RecordingServer {
public:
    using RecordingServer::RecordingServer;
    LookupResult ReturnZeroStub2(SI32 village, SI32 rankType) override {
        const auto it = units.find({village, rankType});
        return it == units.end() ? nullptr : static_cast<LookupResult>(it->second);
    }
    void SendServerResponseStub(SI32, SI32, SI32 value1, SI32, SI32 charId) override { responses.push_back({charId, value1}); }
    std::map<std::pair<SI32, SI32>, cltStrUnit*> units;
    std::vector<std::pair<SI32, SI32>> responses;  // character id, result
};

class VillageDBTest : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        reportsAtStart = servertest::LogLines(kReportLog).size();
    }
    // The reports (their texts) the server wrote to its error-box log since the set-up.
    std::vector<std::string> Reports() const {
        const auto lines = servertest::LogLines(kReportLog);
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(reportsAtStart, lines.size())),
                                        lines.end());
    }
    // Each answer (type, whole size) one byte short is dropped with the dispatcher's line.
    void ExpectShortDropped(std::initializer_list<std::pair<UI16, size_t>> answers) {
        for (const auto& [type, size] : answers) DbShort(dbtest::Record(type, size - 1), size);
    }
    static constexpr const char* kReportLog = "Config\\MsgBoxError.log";
    size_t reportsAtStart = 0;
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<VillageServer>(); }
    VillageServer& Server() { return static_cast<VillageServer&>(*server); }
    // The manager's unit of the village, made on first use.
    cltCityHallUnit& Hall(SI32 village) {
        if (!halls->GetCityHallUnit(village)) halls->MakeUnit(village);
        return *halls->GetCityHallUnit(village);
    }
    // The unit the lookup gives for the village (the manager's own).
    cltCityHallUnit& LookedUp(SI32 village) {
        cltCityHallUnit& unit = Hall(village);
        Server().units[{village, 1}] = &unit;
        return unit;
    }
    // The database requests sent of a type, in order.
    std::vector<std::vector<UI8>> DbSent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // A sent record read as its type (zeros past its bytes).
    template <class T>
    static T As(const std::vector<UI8>& bytes) {
        std::vector<UI8> whole(sizeof(T), 0);
        std::memcpy(whole.data(), bytes.data(), std::min(sizeof(T), bytes.size()));
        return ReadDBRecord<T>(whole.data());
    }
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
};

inline sPersonIdName Person(SI32 id, const char* name = "Someone") {
    sPersonIdName p;
    p.Set(id, name);
    return p;
}

}  // namespace villagetest
