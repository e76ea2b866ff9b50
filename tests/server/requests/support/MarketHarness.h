#pragma once
// The market requests' fixture: persons with a level and money, structure chiefs in the rank
// table, the database requests taken in order and the answers of one type a person received.
#include <vector>

#include "NLib/Managers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace requesttest {

class MarketTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
    }
    servertest::OnlinePerson& Person(SI32 id, SI32 personId, SI16 level = 40, SI64 money = 0) {
        servertest::OnlinePerson& p = Sender(id, personId, ("P" + std::to_string(id)).c_str());
        Info(p).clIP.clCommon.siLevel = level;
        Info(p).clIP.clCommon.siLife = 100;
        Info(p).clIP.siMoney = money;
        return p;
    }
    static cltPersonInfo& Info(servertest::OnlinePerson& p) { return *p.character.GetPersonInfo(); }
    void MakeChief(SI32 rankType, SI32 village, SI32 personId) {
        sBytePair rank;
        rank.Set(static_cast<SI8>(rankType), static_cast<SI8>(village));
        sPersonIdName who;
        who.Set(personId, "Chief");
        ranks->SetRank(&rank, &who);
    }
    std::vector<Bytes> TakeDB() {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }
    static std::vector<Bytes> Received(servertest::OnlinePerson& p, UI16 type) {
        std::vector<Bytes> out;
        for (Bytes& m : p.TakeSent())
            if (GetPacketType(m.data()) == type) out.push_back(std::move(m));
        return out;
    }
    cltRankManager* ranks = nullptr;
};

}  // namespace requesttest
