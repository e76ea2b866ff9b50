// The start-up road's server-wide answers: each one's effect, the result test of each type, and the
// edges of the map types, the four-leaf item and the init-complete indexes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/cltPersonInfo.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;

// Sends the server-wide answers of the start-up phase and compares the server's fields, its maps
// and its outgoing requests with the values put in. The helpers each build one answer type at
// fixed byte offsets, with the result as a parameter where the type has one, so the last test can
// run the same builders over several results. No person needs to be online, except where a map is
// kept because somebody stands on it. The map tests compare object addresses, since a reload
// replaces the map object.
class StartupDB : public dbtest::DBHandlerTest {
protected:
    Record Ping(SI32 result, SI32 sent) { return Record(5002, 16).Put<SI32>(8, result).Put<SI32>(12, sent); }
    Record GameDate(SI32 result, SI32 year) {
        // The year is followed by month, day, hour and minute, four bytes each, with fixed values
        // that the test expects back.
        return Record(5004, 32).Put<SI32>(8, result).Put<SI32>(12, year).Put<UI32>(16, 3).Put<UI32>(20, 14).Put<UI32>(24, 9).Put<UI32>(28, 45);
    }
    // The types start at 12 with two bytes per map index, so 812 bytes hold (812 - 12) / 2 = 400
    // maps.
    Record MapTypes(SI32 result) { return Record(5020, 812).Put<SI32>(8, result); }
    Record NewUsers(SI32 result, UI16 charId, UI32 person, SI32 kind) {
        return Record(5028, 32).Put<SI32>(8, result).Put<UI16>(12, charId).Put<UI32>(16, person).Put<SI32>(20, kind)
            .Put<UI32>(24, 70).Put<UI32>(28, 12);
    }
    Record StartInfo(UI32 result, SI16 fourLeaf) {
        return Record(5030, 24).Put<UI32>(8, result).Put<UI32>(12, 33).Put<SI32>(16, 2).Put<SI16>(20, fourLeaf);
    }
    Record FourLeaf(UI32 result, SI16 unique) { return Record(5038, 16).Put<UI32>(8, result).Put<SI16>(12, unique); }
    Record InitComplete(SI32 index, SI16 step) { return Record(9001, 16).Put<SI32>(8, index).Put<SI16>(12, step); }
};

}  // namespace

TEST_F(StartupDB, ThePingKeepsTheAbsoluteClockDifference) {
    server->CurrentClock = 10000;
    // The request carried the clock at its sending: 10000 - 9200 = 800.
    Db(Ping(1, 9200));
    EXPECT_EQ(server->siDBDelay, 800u);
    Db(Ping(1, 10300));  // sent "after" the current clock
    EXPECT_EQ(server->siDBDelay, 300u);
    server->CurrentClock = 5;  // the clock wrapped since the request left
    // The bit pattern is -16 as a signed number, and 5 - (-16) = 21, so the delay stays right
    // across the wrap.
    Db(Ping(1, static_cast<SI32>(0xFFFFFFF0u)));
    EXPECT_EQ(server->siDBDelay, 21u);
}

TEST_F(StartupDB, TheGameDateKeepsTheYearsLowEightBits) {
    // 0x10A is 266; its low eight bits are 0x0A, which is the 10 expected below.
    Db(GameDate(1, 0x10A));
    EXPECT_EQ(server->bGameDateReceived, 1);
    EXPECT_EQ(server->clDate.uiYear, 10u);
    EXPECT_EQ(server->clDate.uiMonth, 3u);
    EXPECT_EQ(server->clDate.uiDay, 14u);
    EXPECT_EQ(server->clDate.uiHour, 9u);
    EXPECT_EQ(server->clDate.uiMinute, 45u);
}

TEST_F(StartupDB, TheMapTypesReloadExactlyTheMapWhoseTypeChanged) {
    auto* maps = MainManager<cltMapManager>(server.get());
    sMapTypeValues test;
    test.pszName = "Test";
    // Both types must be registered before a map can be loaded with them, and before the answer
    // switches map 3 to the second one.
    ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(kMapType, test));
    ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(kMapType + 1, test));
    // maps 3..6 hold the test map of type 7; map 8 is empty
    for (SI32 index : {3, 4, 5, 6}) ASSERT_NE(maps->LoadMapFile(index, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    // The addresses are kept so that an untouched map can be told from one reloaded with the same
    // type.
    const cltMapCommon* same = maps->GetMap(4);
    const cltMapCommon* zero = maps->GetMap(5);
    const cltMapCommon* negative = maps->GetMap(6);
    Record r = MapTypes(1);
    // Map 3 gets a new type, map 4 its present one, map 6 a negative one and the empty map 8 a
    // valid one. Map 5 is not set here and stands for the zero entry.
    r.Put<SI16>(12 + 2 * 3, kMapType + 1).Put<SI16>(12 + 2 * 4, kMapType).Put<SI16>(12 + 2 * 6, -3).Put<SI16>(12 + 2 * 8, kMapType);
    Db(r);
    EXPECT_EQ(server->bMapTypeReceived, 1);
    ASSERT_NE(maps->GetMap(3), nullptr);
    EXPECT_EQ(maps->GetMap(3)->GetMapTypeUnique(), kMapType + 1);
    // An equal address shows the object was neither freed nor loaded again.
    EXPECT_EQ(maps->GetMap(4), same);
    EXPECT_EQ(maps->GetMap(5), zero);
    EXPECT_EQ(maps->GetMap(6), negative);
    // A type for an index without a map does not create one.
    EXPECT_EQ(maps->GetMap(8), nullptr);
    EXPECT_EQ(maps->GetMap(kMapIndex), map);
}

// A person standing on a map holds its object: that map keeps its type (a late or repeated answer
// must not free it under the person), the empty one beside it still changes.
TEST_F(StartupDB, AMapAPersonStandsOnKeepsItsObjectWhenItsTypeChanges) {
    auto* maps = MainManager<cltMapManager>(server.get());
    sMapTypeValues test;
    test.pszName = "Test";
    ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(kMapType + 1, test));
    for (SI32 index : {3, 4}) ASSERT_NE(maps->LoadMapFile(index, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr), nullptr);
    cltMapCommon* held = maps->GetMap(3);
    servertest::OnlinePerson& p = Online(2, 500, "Holder");
    cltPersonInfo person;
    person.clBI.SetKind(1);
    person.clBI.SetMapIndex(3);
    person.clBI.clPerson.Set(500, "Holder");
    // Puts the character on map 3; the assertion after it makes sure of that, as the rest would
    // prove nothing with the character elsewhere.
    p.character.SetCharInfo(2, 2, 0, 0, 1, held, nullptr, &person, nullptr);
    ASSERT_EQ(p.character.GetMap(), held);
    // Both maps get the same new type, so the only difference between them is the person on map 3.
    Db(MapTypes(1).Put<SI16>(12 + 2 * 3, kMapType + 1).Put<SI16>(12 + 2 * 4, kMapType + 1));
    EXPECT_EQ(maps->GetMap(3), held);
    // The map's own type stays 7 too, so object and type do not drift apart.
    EXPECT_EQ(held->GetMapTypeUnique(), kMapType);
    EXPECT_EQ(p.character.GetMap(), held);
    ASSERT_NE(maps->GetMap(4), nullptr);
    EXPECT_EQ(maps->GetMap(4)->GetMapTypeUnique(), kMapType + 1);
    EXPECT_TRUE(HasLine("GETMAPTYPEINFO: map 3 keeps its type 7, not 8: characters stand on it"));
    // A map that was held back does not stop the answer from counting as received.
    EXPECT_EQ(server->bMapTypeReceived, 1);
}

TEST_F(StartupDB, TheStartupNewUserCountIsKeptWithoutACharacter) {
    // Character id 0 and person 0 mark the count the server asked for itself.
    Db(NewUsers(1, 0, 0, 5));
    EXPECT_EQ(server->siNewUserNum[0], 70);
    EXPECT_EQ(server->siNewUserNum[1], 12);
    // Cleared so that a value left from the first answer cannot be mistaken for one stored by the
    // second.
    server->siNewUserNum[0] = server->siNewUserNum[1] = 0;
    Db(NewUsers(1, 3, 500, 2));  // a game master's query keeps nothing
    EXPECT_EQ(server->siNewUserNum[0], 0);
}

TEST_F(StartupDB, StartInfoWithoutAFourLeafItemAsksForTheDefaultOnce) {
    // A four-leaf item of 0 means none is set, which leads to the request checked below; the other
    // two values are stored all the same.
    Db(StartInfo(1, 0));
    EXPECT_EQ(server->siStockOfferingVillage, 33);
    EXPECT_EQ(server->siVillageMarkState, 2);
    ASSERT_EQ(server->dbSent.size(), 1u);
    const auto& request = server->dbSent[0];
    EXPECT_EQ(request.session, 4);
    // Six bytes of header and a two-byte item number make 8.
    ASSERT_EQ(request.bytes.size(), 8u);
    EXPECT_EQ(GetPacketSize(request.bytes.data()), 8);
    EXPECT_EQ(GetPacketType(request.bytes.data()), 5037);
    SI16 unique = 0;
    std::memcpy(&unique, request.bytes.data() + 6, 2);
    EXPECT_EQ(unique, 2755);

    // The item is set by the answer to that request.
    Db(FourLeaf(1, 2755));
    EXPECT_EQ(server->siFourLeafUnique, 2755);
    // An item given in the start info is taken directly, and the request count below stays at 1.
    Db(StartInfo(1, 2754));
    EXPECT_EQ(server->siFourLeafUnique, 2754);
    EXPECT_EQ(server->dbSent.size(), 1u);
}

TEST_F(StartupDB, InitCompleteRecordsTheStepOfIndexesZeroToFour) {
    for (SI32 i = 0; i < 5; ++i) Db(InitComplete(i, 1));
    // These carry step 2, so either index landing on one of the entries would show up among the
    // ones.
    for (SI32 i : {5, -1}) Db(InitComplete(i, 2));
    for (SI16 step : server->siDBInitCompleteStep) EXPECT_EQ(step, 1);
}

TEST_F(StartupDB, TheStatisticsBlockIsCopiedWhole) {
    Record r(9003, 152);
    // The bytes run from 1 to 144, all different and none zero, so a shifted, shortened or partly
    // copied block cannot compare equal.
    for (size_t i = 0; i < 144; ++i) r.bytes[8 + i] = static_cast<UI8>(i + 1);
    Db(r);
    EXPECT_EQ(std::memcmp(&server->clServerStatistics, r.bytes.data() + 8, 144), 0);
}

TEST_F(StartupDB, EachAnswerAppliesOnlyForItsResults) {
    struct Case {
        const char* what;
        std::function<Record(SI32)> make;
        std::function<bool(cltServer&)> applied;
        // True for the types that accept any result but 0, such as -1 and 2.
        bool anyNonZero;  // otherwise only 1
    } cases[] = {
        {"5002", [&](SI32 res) { return Ping(res, 100); }, [](cltServer& s) { return s.siDBDelay != 0; }, true},
        {"5004", [&](SI32 res) { return GameDate(res, 4); }, [](cltServer& s) { return s.bGameDateReceived == 1; }, true},
        {"5020", [&](SI32 res) { return MapTypes(res); }, [](cltServer& s) { return s.bMapTypeReceived == 1; }, true},
        {"5028", [&](SI32 res) { return NewUsers(res, 0, 0, 5); }, [](cltServer& s) { return s.siNewUserNum[0] == 70; }, false},
        {"5030", [&](SI32 res) { return StartInfo(static_cast<UI32>(res), 7); }, [](cltServer& s) { return s.siStockOfferingVillage == 33; }, false},
        {"5038", [&](SI32 res) { return FourLeaf(static_cast<UI32>(res), 2754); }, [](cltServer& s) { return s.siFourLeafUnique == 2754; }, false},
    };
    for (const Case& c : cases) {
        // The four values separate the two rules: -1 and 2 pass only under the looser one, 0
        // passes under neither and 1 under both.
        for (SI32 result : {-1, 0, 1, 2}) {
            SCOPED_TRACE(std::string(c.what) + " result " + std::to_string(result));
            // One server serves all rounds, so each field is put back to a value its check reads
            // as not applied.
            server->siDBDelay = 0;
            server->bGameDateReceived = 0;
            server->bMapTypeReceived = 0;
            server->siNewUserNum[0] = 0;
            server->siStockOfferingVillage = 0;
            server->siFourLeafUnique = 0;
            // With the ping's sent clock of 100 the delay becomes 400; equal clocks would give 0
            // and look like an ignored answer.
            server->CurrentClock = 500;
            Db(c.make(result));
            // For the types read as unsigned, -1 becomes the largest value, which is still not 1.
            const bool expected = c.anyNonZero ? result != 0 : result == 1;
            EXPECT_EQ(c.applied(*server), expected);
        }
    }
}
