// The empire answers: a founding told to the founder and his villagers, a village and a guild
// joining, the join answers' order, the money of a village outside the empire, the loading with
// duplicates and a full table, a guild without its master in the view, and records one byte short.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "common/protocol/DbMsg6300Empire.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltGuildManager.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

constexpr SI32 kEmpire = 9;

class EmpireDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        empires = server->Install(MainManagerMember<cltEmpireManager>(), new cltEmpireManager());
        founder = &Online(4, 40, "Founder", kVillage);
        villager = &Online(5, 50, "Villager", kVillage);
        outsider = &Online(6, 60, "Outsider", kOther);
        for (servertest::OnlinePerson* p : {founder, villager, outsider}) p->character.EnterCell();
    }
    // The 7958 messages a person's client got: (char unique, source, status, empire).
    static std::vector<std::tuple<SI16, UI8, UI8, SI32>> Groups(servertest::OnlinePerson& p) {
        std::vector<std::tuple<SI16, UI8, UI8, SI32>> out;
        for (const Bytes& m : p.TakeSent())
            if (GetPacketType(m.data()) == 7958) out.emplace_back(At<SI16>(m, 5), m[7], m[9], At<SI32>(m, 13));
        return out;
    }
    static Record Join(SI32 kind, SI32 village, SI32 guild, SI32 inviter = 4, SI32 asker = 5) {
        return Record(6305, sizeof(sDBResponse_Empire_Join)).Put<SI32>(8, 1).Put<SI32>(12, inviter).Put<SI32>(16, asker)
            .Put<SI32>(20, kEmpire).Put<SI32>(24, kind).Put<SI32>(28, village).Put<SI32>(32, guild);
    }
    SI16 Unique(servertest::OnlinePerson& p) { return static_cast<SI16>(p.character.GetCharUnique()); }
    cltEmpireManager* empires = nullptr;
    servertest::OnlinePerson *founder = nullptr, *villager = nullptr, *outsider = nullptr;
};

}  // namespace

TEST_F(EmpireDB, AFoundingTellsTheFounderAndHisVillagersOnly) {
    Db(Record(6301, sizeof(sDBResponse_Empire_Create)).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kEmpire).Put<SI32>(20, kVillage));
    using G = std::tuple<SI16, UI8, UI8, SI32>;
    // every character in the cell sees both messages; the outsider's own standing is not told
    EXPECT_EQ(Groups(*outsider), (std::vector<G>{{Unique(*founder), 0, 2, kEmpire}, {Unique(*villager), 0, 1, kEmpire}}));
    ASSERT_NE(empires->GetEmpire(kEmpire), nullptr);
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siVillage[0], kVillage);
    using S = std::pair<UI8, SI32>;
    const auto standing = [](servertest::OnlinePerson& p) {
        return S{p.character.clAnswers.uiEmpireStatus, p.character.clAnswers.siEmpire};
    };
    EXPECT_EQ(standing(*founder), (S{2, kEmpire}));
    EXPECT_EQ(standing(*villager), (S{1, kEmpire}));
    EXPECT_EQ(standing(*outsider), (S{0, 0}));
    // a joining village takes place 1; its chief is told code 3
    founder->TakeSent(), villager->TakeSent();
    Db(Join(0, kOther, 0, 4, 6));
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siVillage[1], kOther);
    const auto seen = Groups(*villager);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (G{Unique(*outsider), 0, 3, kEmpire}));
    EXPECT_EQ(standing(*outsider), (S{1, kEmpire}));
    // 7962 to the inviter (0) and then to the asker (1)
    const auto inviter = founder->TakeSent();
    ASSERT_FALSE(inviter.empty());
    EXPECT_EQ(GetPacketType(inviter.back().data()), 7962);
    EXPECT_EQ(inviter.back()[5], 0);
    const auto asker = outsider->TakeSent();
    EXPECT_EQ(GetPacketType(asker.back().data()), 7962);
    EXPECT_EQ(asker.back()[5], 1);
    EXPECT_EQ(At<SI32>(asker.back(), 13), kOther);
}

TEST_F(EmpireDB, AGuildJoiningChangesOnlyTheGuildsEmpire) {
    cltEmpireInfo info;
    info.siUnique = kEmpire;
    info.siVillage[0] = 1;
    ASSERT_TRUE(empires->AddEmpire(info));
    outsider->character.GetPersonInfo()->clBI.clGuild.Set(2, kOther, 77, "G", 1, 0, 0, 0);
    Db(Join(1, 0, 77, 6, 6));
    EXPECT_EQ(outsider->character.GetPersonInfo()->clBI.clGuild.siValue[2], kEmpire);
    EXPECT_EQ(villager->character.GetPersonInfo()->clBI.clGuild.siValue[2], 0);
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siGuild[0], 77);
    EXPECT_EQ(outsider->character.clAnswers.uiEmpireStatus, 0);  // his own standing stays
    EXPECT_EQ(outsider->character.clAnswers.siEmpire, 0);
    using G = std::tuple<SI16, UI8, UI8, SI32>;
    EXPECT_EQ(Groups(*villager), (std::vector<G>{{Unique(*outsider), 1, 1, kEmpire}}));
    // the one character both inviter and asker gets both answers, inviter's first
    auto sent = outsider->TakeSent();
    ASSERT_EQ(Types(sent), (std::vector<UI16>{7958, 7962, 7962}));
    EXPECT_EQ(sent[1][5], 0);
    EXPECT_EQ(sent[2][5], 1);
}

TEST_F(EmpireDB, MoneyForAVillageOutsideTheEmpireChangesNothingButTheViewIsSent) {
    cltEmpireInfo info;
    info.siUnique = kEmpire;
    info.siVillage[0] = kVillage;
    info.siGuild[0] = 51;
    info.siMoney = 5;
    ASSERT_TRUE(empires->AddEmpire(info));
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    cltGuild g;
    g.Init();
    g.siUnique = 51;
    g.clMember[0].siPersonID = 1;  // no member holds status 1
    g.clMember[1].siPersonID = 2;
    ASSERT_TRUE(guilds->AddGuild(&g));
    SetChief(1, kVillage, 40);
    Hall().siResidentNum = 12;
    const auto pay = [](SI32 village) {
        return Record(6307, sizeof(sDBResponse_Empire_PayMoney)).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kEmpire)
            .Put<SI32>(20, village).Put<SI64>(24, 900).Put<SI64>(40, 300);
    };
    founder->TakeSent();
    Db(pay(kOther));
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siMoney, 5);
    auto sent = founder->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{7960});
    Bytes body = dbtest::BodyOf(sent[0]);
    ASSERT_EQ(body.size(), 464u);
    EXPECT_EQ(body[1], 1);
    EXPECT_EQ(At<SI32>(body, 184), kEmpire);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 272)), "Chief");
    EXPECT_EQ(At<SI32>(body, 372), 12);
    EXPECT_EQ(body[392], 0);  // no master entry: an empty name
    EXPECT_EQ(At<SI32>(body, 452), 2);
    Db(pay(kVillage));
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siMoney, 900);
    EXPECT_EQ(empires->GetEmpire(kEmpire)->siVillageMoney[0], 300);
    // an unknown empire sends nothing
    founder->TakeSent();
    Db(pay(kVillage).Put<SI32>(16, 99));
    EXPECT_TRUE(founder->TakeSent().empty());
}

TEST_F(EmpireDB, LoadingSkipsEmptyUniquesKeepsDuplicatesAndDropsThe46th) {
    Record all(6309, sizeof(sDBResponse_AllEmpireInfo));
    all.Put<SI32>(8, 7).Put<SI32>(8 + 88, 7).Put<SI32>(8 + 2 * 88, -1);
    Db(all);
    // both duplicates took an entry: 43 left free
    cltEmpireInfo filler;
    for (SI32 i = 0; i < 43; ++i) {
        filler.siUnique = 100 + i;
        EXPECT_TRUE(empires->AddEmpire(filler)) << i;
    }
    EXPECT_FALSE(empires->AddEmpire(filler));
    EXPECT_NE(empires->GetEmpire(7), nullptr);
    // a founding into the full table is dropped without a report; the founder is still told
    Db(Record(6301, sizeof(sDBResponse_Empire_Create)).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, 500).Put<SI32>(20, kVillage));
    EXPECT_EQ(empires->GetEmpire(500), nullptr);
    EXPECT_FALSE(Groups(*founder).empty());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(EmpireDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const std::pair<UI16, size_t> types[] = {{6301, sizeof(sDBResponse_Empire_Create)},
                                             {6305, sizeof(sDBResponse_Empire_Join)},
                                             {6307, sizeof(sDBResponse_Empire_PayMoney)},
                                             {6309, sizeof(sDBResponse_AllEmpireInfo)}};
    for (const auto& [type, size] : types) DbShort(Record(type, size - 1).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kEmpire), size);
    EXPECT_EQ(empires->GetEmpire(kEmpire), nullptr);
    EXPECT_TRUE(Groups(*founder).empty());
}
