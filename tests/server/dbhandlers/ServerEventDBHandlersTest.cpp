// The server event's daily ranking (the event's entry and its counter, the day's buff), the buff
// type's range, the mute at log-in, the village marks and the elixir's consumed items.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/ServiceArea.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltServerEventManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;

// Sends the answers around the server event, along with mutes, village marks and the elixir, to a
// server with one character online. What the handlers decide depends on state set beforehand: the
// service area, the server's number, its date and its clock on the server object, and the buff
// type and quest in the event manager that SetUp installs. The results are read from the same
// objects, from the character, from the messages queued for it and from the requests sent to the
// database. Tests with several rounds therefore reset that state or empty those queues between
// answers.
constexpr SI32 kPerson = 330;
constexpr UI16 kChar = 9;

class ServerEventDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        person = &Online(kChar, kPerson, "Mira");
        events = server->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
    }
    // A day's ranking: the first ranked server and the daily ranking's top score (entries at 16 and
    // 176, their score at +8).
    Record Ranking(SI16 kind, SI16 firstServer, SI64 dailyTop) {
        // The 7 written at 176 marks the entry that came with the answer and tells it from the
        // event's own entry, which carries edition 2.
        Record r(DBMSG_RESPONSE_SERVEREVENTRANK, sizeof(sDBResponse_ServerEventRank));
        r.Put<SI16>(12, kind).Put<SI16>(16, firstServer).Put<SI16>(176, 7).Put<SI64>(176 + 8, dailyTop);
        return r;
    }
    // The daily ranking starts 160 bytes into the body, the same distance as between offsets 16
    // and 176 in the answer. Entries are 40 bytes long, so entry 1 begins at 200.
    static sServerEventServerEntry DailyEntry(const std::vector<UI8>& msg, SI32 i) {
        sServerEventServerEntry e;
        std::memcpy(&e, msg.data() + kPacketHeaderSize + 160 + 40 * i, sizeof e);
        return e;
    }
    // Reads the eight bytes at +8 of the entry, where Ranking puts the score.
    static SI64 Score(const sServerEventServerEntry& e) {
        SI64 s = 0;
        std::memcpy(&s, reinterpret_cast<const UI8*>(&e) + 8, sizeof s);
        return s;
    }
    // Gathers the buff value of each such request in the order sent. An empty list means that none
    // was asked for, which differs from a request for buff 0.
    std::vector<UI16> BufRequests() const {
        std::vector<UI16> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == DBMSG_REQUEST_SETDAILYBUF) {
                SI16 buf = 0;
                std::memcpy(&buf, s.bytes.data() + 8, sizeof buf);
                out.push_back(static_cast<UI16>(buf));
            }
        return out;
    }
    servertest::OnlinePerson* person = nullptr;
    cltServerEventManager* events = nullptr;
};

}  // namespace

TEST_F(ServerEventDB, TheEventEntryLeadsBelowTheThresholdAndFollowsAtOrAboveIt) {
    // Set before the answer arrives, as the expected event entry goes with this service area.
    server->uiServiceArea = ConstServiceArea_Europe;
    // The event's own score is 10000. A top score of 9000 lies below it, so the event leads at
    // place 0 and the counter drops to -1; with 12000 it comes second at place 1 and the counter
    // rises to 1.
    const struct {
        SI64 top;
        SI32 eventPlace;
        SI32 counterAfter;
    } cases[] = {{9000, 0, -1}, {12000, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        // Without this the second round would count on from the -1 of the first.
        server->siServerEventCounter = 0;
        Db(Ranking(1, 5, c.top));
        EXPECT_EQ(server->siServerEventCounter, c.counterAfter);
        const auto sent = person->TakeSent();
        ASSERT_FALSE(sent.empty());
        // The ranking is the last message sent, whatever may come before it.
        const auto& rank = sent.back();
        ASSERT_EQ(GetPacketType(rank.data()), GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO);
        ASSERT_EQ(rank.size(), 541u);
        const sServerEventServerEntry entry = DailyEntry(rank, c.eventPlace);
        EXPECT_EQ(entry.siEdition, 2);
        EXPECT_EQ(entry.siValue, 100);
        EXPECT_EQ(Score(entry), 10000);
        // With two places in play, 1 - eventPlace is the other one, where the answer's own entry
        // must have gone.
        EXPECT_EQ(Score(DailyEntry(rank, 1 - c.eventPlace)), c.top);
        // the manager keeps the ranking as it came
        EXPECT_EQ(events->GetRankInfo().clServerDailyRank[0].siEdition, 7);
    }
}

TEST_F(ServerEventDB, AWonDayHandsOutABuffAndTellsEveryoneALostOneAsksForNone) {
    // The server's own number as the first ranked server makes this a won day.
    Db(Ranking(1, static_cast<SI16>(server->ServerUnique), 0));
    auto bufs = BufRequests();
    ASSERT_EQ(bufs.size(), 1u);
    // The test does not expect one fixed buff, only a value from 1 to 5.
    EXPECT_GE(bufs[0], 1);
    EXPECT_LE(bufs[0], 5);
    auto types = Types(person->TakeSent());
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);

    server->dbSent.clear();
    // A buff left from before makes the reset to 0 on a lost day visible.
    events->SetBufType(3);
    Db(Ranking(1, static_cast<SI16>(server->ServerUnique + 1), 0));
    // A lost day still sends a request, with buff 0, so that the stored buff is cleared too.
    EXPECT_EQ(BufRequests(), std::vector<UI16>{0});
    EXPECT_EQ(events->GetBufType(), 0);
    EXPECT_EQ(Types(person->TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO});
}

TEST_F(ServerEventDB, ABuffTypeOutsideItsRangeKeepsTheManagers) {
    events->SetBufType(2);
    const auto buf = [](SI32 type) {
        return Record(DBMSG_RESPONSE_SETDAILYBUF, sizeof(sDBResponse_SetDailyBuf)).Put<SI32>(12, type);
    };
    // 6 lies outside the range and leaves the 2 in place; the 4 that follows is taken.
    Db(buf(6));
    EXPECT_EQ(events->GetBufType(), 2);
    Db(buf(4));
    EXPECT_EQ(events->GetBufType(), 4);
    const auto sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    SI16 values[4] = {};
    // The body is read as 16-bit values, the third of which is the buff type just accepted.
    std::memcpy(values, sent[1].data() + kPacketHeaderSize, sizeof values);
    EXPECT_EQ(values[1], 30023);
    EXPECT_EQ(values[2], 4);
}

TEST_F(ServerEventDB, AMuteAtLogInThatHasEndedIsLiftedSilently) {
    // Clears the time of day as well, so that the date below is the only part that counts.
    server->sTime = {};
    server->sTime.wYear = 2026, server->sTime.wMonth = 5, server->sTime.wDay = 10;
    // The end time is laid out like a SYSTEMTIME: year at 20, month at 22, weekday at 24, day at
    // 26. The weekday is left unset.
    const auto mute = [](UI16 year, UI16 month) {
        return Record(DBMSG_RESPONSE_GETMUTE, sizeof(sDBResponse_Mute)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<UI16>(20, year).Put<UI16>(22, month).Put<UI16>(26, 1);
    };
    // Year 9999 is treated as no mute, just like January 2025, which is already past.
    for (const UI16 year : {UI16(9999), UI16(2025)}) {
        SCOPED_TRACE(year);
        // A year of 1 stands for an earlier mute, so that the clearing to 0 can be seen.
        person->character.clTalk.clMuteEnd.wYear = 1;
        Db(mute(year, 1));
        EXPECT_EQ(person->character.clTalk.clMuteEnd.wYear, 0);
        EXPECT_TRUE(person->TakeSent().empty());
    }
    // 1 June 2026 is still ahead of 10 May, so this mute stays and the character is told.
    Db(mute(2026, 6));
    EXPECT_EQ(person->character.clTalk.clMuteEnd.wMonth, 6);
    const auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_MUTE});
    EXPECT_EQ(sent[0].size(), 43u);
}

TEST_F(ServerEventDB, StateZeroClearsEveryVillagesMarkEvenWithVillagesListed) {
    auto* halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
    // The unit has to exist before it is looked up on the next line.
    halls->MakeUnit(4);
    auto* hall = dynamic_cast<cltCityHallUnit*>(server->ReturnZeroStub2(4, 1));
    ASSERT_NE(hall, nullptr);
    const auto mark = [](SI32 state) {
        return Record(DBMSG_RESPONSE_SETVILLAGEMARK2, sizeof(sDBResponse_SetVillageMark2)).Put<SI32>(8, 1)
            .Put<SI32>(16, state).Put<SI32>(20, 4);
    };
    Db(mark(3));
    // The village gets a plain mark of 1, while the state 3 itself is kept on the server.
    EXPECT_EQ(hall->siVillageMark, 1);
    EXPECT_EQ(server->siVillageMarkState, 3);
    // Village 4 is listed here as before; the state alone decides that the mark goes.
    Db(mark(0));
    EXPECT_EQ(hall->siVillageMark, 0);
    EXPECT_EQ(server->siVillageMarkState, 0);
}

TEST_F(ServerEventDB, TheElixirConsumesItsItemsOnlyWhenTheExpectedValueMatches) {
    cltPersonInfo& info = *person->character.GetPersonInfo();
    // The elixir lies in slot 10 and the items it uses up in slot 11, the same slots the record
    // names at 24 and 32.
    info.clCharItem.clItem[10] = dbtest::Item(24000, 1);
    info.clCharItem.clItem[11] = dbtest::Item(24010, 50);
    const auto elixir = [](SI32 expected) {
        return Record(DBMSG_RESPONSE_USEELIXIR, sizeof(sDBResponse_UseElixir)).Put<SI32>(8, 1).Put<SI32>(12, kChar)
            .Put<SI32>(16, kPerson).Put<SI32>(20, 24000).Put<SI32>(24, 10).Put<SI32>(28, 24010).Put<SI32>(32, 11)
            .Put<SI32>(36, expected).Put<UI8>(44, 20).Put<UI8>(60, 1);
    };
    // Level 50 gives 50 x 20 x 10 = 10000, exactly the limit. Level 80 gives 16000 and is cut to
    // 10000, so both rounds expect the same value.
    for (const SI32 level : {50, 80}) {
        SCOPED_TRACE(level);
        info.clIP.clCommon.siLevel = level;
        server->dbSent.clear();
        // One less than the computed value is enough for the answer to be refused, with no request
        // sent.
        Db(elixir(9999));
        EXPECT_TRUE(server->dbSent.empty());
        Db(elixir(10000));  // level x 20 x 10, at most 10,000
        ASSERT_EQ(server->dbSent.size(), 2u);
        // Built with filler arguments and then overwritten whole by the bytes of the second
        // request, the one for slot 11.
        sDBRequest_UseItem used(0, 0, 0, cltItem{}, 0);
        std::memcpy(static_cast<void*>(&used), server->dbSent[1].bytes.data(), sizeof used);
        EXPECT_EQ(used.siItemPos, 11);
        EXPECT_EQ(used.siUseReason, 23);
        EXPECT_EQ(used.clItem.GetItemNum(), 10000 & 0xFFFF);
    }
    ASSERT_NE(person->character.pclElixir, nullptr);
    // The multiple comes from the byte at offset 44, the same 20 that enters the calculation
    // above.
    EXPECT_EQ(person->character.pclElixir->uiMultiple, 20);
}

TEST_F(ServerEventDB, TheEventQuestIsRebuiltFromItsStoredValuesAndTheEventGetsUnderWay) {
    cltServerEventQuest* quest = events->GetQuest();
    ASSERT_NE(quest, nullptr);
    quest->Set(sServerEventQuestRecord{3, 0, 0, 50, {}, 0});
    // Progress of 20 on the old quest lets the test see that a rebuilt quest starts again from 0.
    ASSERT_TRUE(quest->AddProgress(3, 1, 20));
    const auto stored = [](SI32 result) {
        Record r(DBMSG_RESPONSE_SERVEREVENTQUEST, sizeof(sDBResponse_ServerEventQuest));
        r.Put<SI32>(8, result).Put<SI32>(12, 5).Put<SI32>(16, 40).Put<SI32>(20, 60).Put<SI32>(24, 300).Put<SI32>(32, 77);
        // The first and last bytes of the 16-byte block at 36 to 51 are set, so a copy cut short
        // or shifted would show.
        r.Put<UI8>(36, 0xab).Put<UI8>(51, 0xcd).Put<SI32>(52, 11).Put<SI32>(112, 12).Put<SI32>(116, 13);
        return r;
    };
    // Result 0 must leave the old quest of kind 3 running and the event in state 0.
    Db(stored(0));
    EXPECT_EQ(quest->GetRecord().siKind, 3);
    EXPECT_EQ(events->GetEventState(), 0);
    // The rebuilt quest takes over the server's number and clock, so both are set before the
    // accepted answer.
    server->ServerUnique = 6;
    server->CurrentClock = 123456;
    Db(stored(1));
    EXPECT_EQ(quest->GetRecord().siKind, 5);
    EXPECT_EQ(quest->GetRecord().siParam1, 40);
    EXPECT_EQ(quest->GetRecord().siParam2, 60);
    EXPECT_EQ(quest->GetRecord().siNeedAmount, 300);
    EXPECT_EQ(quest->GetReached(), 0);
    EXPECT_EQ(quest->GetState(), cltServerEventQuest::STATE_RUNNING);
    EXPECT_EQ(quest->GetServerUnique(), 6);
    EXPECT_EQ(quest->GetStartClock(), 123456u);
    EXPECT_EQ(quest->GetStored().uiBlock[0], 0xab);
    EXPECT_EQ(quest->GetStored().uiBlock[15], 0xcd);
    EXPECT_EQ(quest->GetStored().siValue[0], 11);
    EXPECT_EQ(quest->GetStored().siValue[2], 13);
    EXPECT_EQ(events->GetEventState(), 2);
}

TEST_F(ServerEventDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const std::pair<UI16, size_t> rows[] = {
        {5874, sizeof(sDBResponse_SetVillageMark2)}, {9022, sizeof(sDBResponse_ServerEventRank)},
        {9032, sizeof(sDBResponse_SetDailyBuf)},     {9039, sizeof(sDBResponse_SetCharValues)},
        {9061, sizeof(sDBResponse_SetCharFlag)},     {9063, sizeof(sDBResponse_SetCharFlag)},
        {9073, sizeof(sDBResponse_Mute)},            {9075, sizeof(sDBResponse_Mute)},
        {9085, sizeof(sDBResponse_UseElixir)},       {9087, sizeof(sDBResponse_SetElixir)},
        {9036, sizeof(sDBResponse_ServerEventQuest)},
    };
    for (const auto& [type, size] : rows) {
        SCOPED_TRACE(type);
        // The head names the character's slot, so a reply to a short record would land in the
        // queue checked below.
        DbShort(Record(type, size - 1, kChar), size);
    }
    EXPECT_TRUE(person->TakeSent().empty());
}
