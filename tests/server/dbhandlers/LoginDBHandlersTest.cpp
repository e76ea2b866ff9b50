// The character list and the log-in of a waiting character as its person: the slots marked for
// deletion, the refusals that leave the waiting character, the position corrections, the login
// tables, the beginners' list and the tired system by service area.
#include <gtest/gtest.h>

#include "NLib/ServiceArea.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/systems/cltCityHallManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltServerRewardTables.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FixtureWriter.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltSkillRankManager.h"
#include "common/records/cltSkillManager.h"
#include "common/records/ElixirInfo.h"
#include "tests/support/GiftItems.h"
#include "tests/support/MinisterRecords.h"
#include "platform/ErrorSink.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/LoginDBHandlers.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Record;

// The character slot the log-in happens in; List and Login put it into the record's head as the
// character id.
constexpr UI16 kId = 3;
// The waiting account's number. It stands in the log-in record at 16 and comes back in the
// requests for the list and for a deletion.
constexpr SI32 kIdNum = 77;

// Seconds and milliseconds stay 0, so two times differ by whole minutes and the three-day limit
// can be met exactly.
platform::SYSTEMTIME Time(UI16 year, UI16 month, UI16 day, UI16 hour, UI16 minute) {
    platform::SYSTEMTIME t{};
    t.wYear = year, t.wMonth = month, t.wDay = day, t.wHour = hour, t.wMinute = minute;
    return t;
}

std::vector<UI16> Types(const std::vector<std::vector<UI8>>& msgs) {
    std::vector<UI16> out;
    for (const auto& m : msgs) out.push_back(GetPacketType(m.data()));
    return out;
}

// Fixture for the character list and the log-in. Waiting() must run before Db(Login(...)), since
// the record needs a waiting character in slot kId to turn into the person. Later fixtures add a
// city hall, request helpers or an item manager to it.
class LoginDB : public dbtest::DBHandlerTest {
protected:
    // The account's waiting character (kind 9) in slot kId.
    servertest::OnlinePerson& Waiting() {
        // Person 0 with an empty name: the connection has an account but no person yet.
        servertest::OnlinePerson& p = Online(kId, 0, "");
        p.character.GetPersonInfo()->clBI.SetKind(9);
        p.character.GetPersonInfo()->clBI.siIDNum = kIdNum;
        return p;
    }
    // Without calls to Slot the three slots are empty; the record still has its full size.
    static Record List(UI16 charId) { return Record(DBMSG_RESPONSE_PERSONLISTINFOGET, 6320, charId); }
    static void Slot(Record& r, SI32 slot, SI32 personId, SI16 level, const platform::SYSTEMTIME& marked) {
        // A slot's basic info takes 824 bytes from offset 8, so slot 2 starts at 8 + 1648 = 1656.
        const size_t bi = 8 + 824 * slot;
        r.Put<UI16>(bi + 26, 1).Put<SI32>(bi + 76, personId).Text(bi + 80, "Hero" + std::to_string(slot));
        // Levels and deletion marks lie in arrays of their own near the record's end. Slot 1 has
        // its level at 6264 and its mark at 6288; the mark of slot 2 ends at 6272 + 48 = 6320, the
        // record's size.
        r.Put<SI32>(6260 + 4 * slot, level);
        r.Put(6272 + 16 * slot, marked);
    }
    // A log-in record of kind 1 on the test map.
    static Record Login(SI32 personId, SI32 kind = 1, SI32 result = 1, SI16 map = 0, SI16 level = 5) {
        Record r(DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM, 17204, kId);
        // The basic info starts at 16 and has the inner offsets used in Slot: 16 + 26 = 42 for the
        // kind, 16 + 76 = 92 for the person and 16 + 80 = 96 for the name.
        r.Put<SI32>(8, result).Put<SI32>(16, kIdNum).Put<UI16>(42, static_cast<UI16>(kind)).Put<SI32>(92, personId);
        r.Text(96, "Newcomer").Put<SI16>(48, map).Put<SI16>(50, 10).Put<SI16>(52, 10).Put<SI16>(868, level).Put<SI32>(872, 100);
        return r;
    }
};

TEST_F(LoginDB, ASlotMarkedMoreThanThreeDaysAgoIsDeletedAndNotListed) {
    servertest::OnlinePerson& w = Waiting();
    // The marks below are measured against this clock, so the test does not depend on the real
    // date.
    server->sTime = Time(2026, 3, 10, 12, 0);
    Record r = List(kId);
    Slot(r, 0, 500, 12, Time(2026, 3, 7, 12, 0));   // exactly three days: listed
    Slot(r, 1, 501, 30, Time(2026, 3, 7, 11, 59));  // three days and a minute: deleted
    Slot(r, 2, 0, 0, {});                            // empty, never marked
    Db(r);

    const auto sent = w.TakeSent();
    // Three slots give two messages: the deleted slot 1 is passed over, while the empty slot 2 is
    // still listed.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{3, 3}));
    sCharSlotInfo first;
    ASSERT_EQ(sent[0].size(), 5u + sizeof first);
    // The body starts at the odd offset 5, so it is copied into a struct and not read in place.
    std::memcpy(static_cast<void*>(&first), sent[0].data() + 5, sizeof first);
    EXPECT_EQ(first.clBI.clPerson.GetPersonID(), 500);
    EXPECT_EQ(first.GetSlotIndex(), 0);
    EXPECT_EQ(first.clIP.GetLevel(), 12);
    sCharSlotInfo third;
    std::memcpy(static_cast<void*>(&third), sent[1].data() + 5, sizeof third);
    EXPECT_EQ(third.GetSlotIndex(), 2);

    ASSERT_EQ(server->dbSent.size(), 1u);
    EXPECT_EQ(server->dbSent[0].session, 1);
    const auto del = ReadDBRecord<sDBRequest_DelPerson>(server->dbSent[0].bytes.data());
    EXPECT_EQ(GetPacketType(server->dbSent[0].bytes.data()), DBMSG_REQUEST_DELPERSON);
    // The request names the account, the slot and the person, so the database can tell which of
    // the account's slots is meant.
    EXPECT_EQ(GetPacketSize(server->dbSent[0].bytes.data()), 52u);
    EXPECT_EQ(del.siIDNum, kIdNum);
    EXPECT_EQ(del.siSlot, 1);
    EXPECT_EQ(del.siPersonID, 501);
    // the server keeps every slot, the deleted one too, until the database answers
    EXPECT_EQ(w.character.GetSlotRecords()[1].clBI.clPerson.GetPersonID(), 501);
}

TEST_F(LoginDB, AListForNoCharacterOrAnUnreadableMarkDeletesNothing) {
    servertest::OnlinePerson& w = Waiting();
    server->sTime = Time(2026, 3, 10, 12, 0);
    Record bad = List(kId);
    // Month 13 and day 40 make no date. The year 2020 lies far back, so a reading that let the
    // date through would have deleted the slot; here three slots are listed.
    Slot(bad, 0, 500, 1, Time(2020, 13, 40, 0, 0));
    Db(bad);
    EXPECT_EQ(w.TakeSent().size(), 3u);
    // Nobody is at id 9. The empty dbSent below covers this record and the unreadable mark
    // together.
    Db(List(9));
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(LoginDB, TheWaitingCharacterBecomesThePerson) {
    servertest::OnlinePerson& w = Waiting();
    // Any value that stands out would do; it is looked for again in the settings message below.
    server->siTuning[cltCommonLogic::kTeacherLevelTuning] = 35;
    Db(Login(900));
    EXPECT_EQ(w.character.GetPersonID(), 900);
    EXPECT_EQ(w.character.GetKind(), 1);
    SI32 id = 0;
    // The hash look-up writes the character's slot into id, so the person number and the name must
    // both lead back to kId.
    EXPECT_TRUE(server->FindPersonHash(900, id));
    EXPECT_EQ(id, kId);
    EXPECT_TRUE(server->FindNameHash("Newcomer", id));
    EXPECT_EQ(server->siLogins, 1);
    // the least log-in: villages, own character, country, option byte, no guild, no home village,
    // the set items, the transformation, done, no recommender, the time
    const auto sent = w.TakeSent();
    // The order is part of the check: the villages and the settings (106) come before the own
    // character (5).
    EXPECT_EQ(Types(sent), (std::vector<UI16>{1170, 106, 5, 7600, 7606, 2926, 5217, 7617, 8001, 8064, 156, 177}));
    // the settings carry the teacher level the clients' teacher and pupil windows go by
    EXPECT_EQ(requesttest::At<SI32>(sent[1], kPacketHeaderSize + offsetof(sMsgServerSettings, siWorldValue)), 35);
    std::vector<UI16> requests;
    // The requests are compared in order as well, so a step moved in the log-in shows here.
    for (const auto& s : server->dbSent) requests.push_back(GetPacketType(s.bytes.data()));
    EXPECT_EQ(requests, (std::vector<UI16>{1566, 5516, 9019, 9068, 9074}));
}

// The log-in puts the person's forms and worn equipment on the character: the forms the next
// transformation request is checked against, the looks its own client and the others see; a person
// without either who logs in on the same id takes nothing of the one before.
TEST_F(LoginDB, TheLogInLoadsTheFormsAndTheLooksOfTheEquipment) {
    constexpr SI16 kWorn = 101, kForm = 7;
    // The weapon has to be a known item before the log-in, because its looks come from the item's
    // information.
    testsupport::AddGiftItems(server.get(), {kWorn});
    servertest::OnlinePerson& w = Waiting();
    Record geared = Login(900);
    cltItem worn{};
    worn.siUnique = kWorn;
    worn.siItemNum = 1;
    // The items start at 1864 with 84 bytes each, so position 2 lies at 1864 + 168 = 2032.
    geared.Put(1864 + 84 * 2, worn);  // the first weapon
    // The form goes to 17056 and its value 300 to 17060, outside the basic info and the items.
    geared.Put<SI16>(17056, kForm).Put<SI32>(17060, 300);
    Db(geared);
    EXPECT_TRUE(w.character.clTransform.Has(kForm));
    const auto sent = w.TakeSent();
    // The own-character message is found by type 5, not by position. The iterator points into
    // sent, which therefore has to outlive it.
    const auto own = std::find_if(sent.begin(), sent.end(), [](const auto& m) { return GetPacketType(m.data()) == 5; });
    ASSERT_NE(own, sent.end());
    sCharMakeInfo make;
    std::memcpy(static_cast<void*>(&make), own->data() + kPacketHeaderSize, sizeof make);
    // The client gets the same packed looks as the character keeps for the others, byte for byte.
    EXPECT_EQ(std::memcmp(&make.clPacked, &w.character.clParam.clPackedChar, sizeof make.clPacked), 0);
    bool shown = false;
    // The weapon may stand in any entry, so the loop goes through them and keeps a hit once found.
    for (const sPackedEntry& e : make.clPacked.clEntry) shown = shown || e.siValue == kWorn;
    EXPECT_TRUE(shown) << "the weapon among the looks";

    // Person 901 logs in on the same slot with neither form nor weapon, so whatever is left over
    // from 900 would show.
    Db(Login(901));
    EXPECT_FALSE(w.character.clTransform.Has(kForm));
    for (const sPackedEntry& e : w.character.clParam.clPackedChar.clEntry) EXPECT_NE(e.siValue, kWorn);
}

TEST_F(LoginDB, AnotherPersonOfTheConnectionLogsOutFirstWithFlag1) {
    servertest::OnlinePerson& w = Waiting();
    Db(Login(900));
    // The requests of the first log-in go, so the log-out found below belongs to the second.
    server->dbSent.clear();
    Db(Login(901));
    EXPECT_EQ(w.character.GetPersonID(), 901);
    SI32 id = 0;
    EXPECT_FALSE(server->FindPersonHash(900, id)) << "the old person left the tables";
    bool loggedOut = false;
    for (const auto& s : server->dbSent) {
        if (GetPacketType(s.bytes.data()) != DBMSG_REQUEST_PERSONLOGOUT) continue;
        SI32 person = 0;
        // The log-out request carries the person at 8 and the flag at byte 76. It must name the
        // old person 900, although the slot already holds 901 when the test looks.
        std::memcpy(&person, s.bytes.data() + 8, 4);
        EXPECT_EQ(person, 900);
        EXPECT_EQ(s.bytes[76], 1);
        loggedOut = true;
    }
    EXPECT_TRUE(loggedOut);
}

// A city hall for the stock letters: village 5's unit, chief-less, its succession begun on the
// given game date, with the meeting open for answers and the person among its voters.
class StockLoginDB : public LoginDB {
protected:
    // The game date is set exactly six months after the succession began (year 10, month 2 to
    // month 8), and 100 shares of stock make a share count equal to its percentage. Tests change
    // one of these to cross a limit.
    void SetUp() override {
        LoginDB::SetUp();
        halls = server->Install(MainManagerMember<cltCityHallManager>(),
                                new cltCityHallManager(cm, PROGRAMMODE_SERVER, RANKTYPE_CITYHALL, ""));
        ASSERT_EQ(halls->MakeUnit(kVillage), 1);
        server->uiGameDate = Date(10, 8, 1).GetWord();
        cltCityHallUnit& unit = *halls->GetCityHallUnit(kVillage);
        unit.Record().siChiefDate = static_cast<SI32>(Date(9, 1, 1).GetWord());
        unit.Record().siSuccessionDate = static_cast<SI32>(Date(10, 2, 1).GetWord());
        unit.Record().siTotalStock = 100;
    }
    // Hour and minute are 0, so the packed words compare by whole days.
    static cltDate Date(SI32 year, SI32 month, SI32 day) {
        cltDate d;
        d.Set(year, month, day, 0, 0);
        return d;
    }
    // The person's stock holding in the log-in record: the village at 8620 and the number of
    // shares at 8624.
    static void Holding(Record& r, SI32 village, SI32 shares) { r.Put<SI32>(8620, village).Put<SI32>(8624, shares); }
    // The letter kinds that went to the database (the person is not yet online when they go).
    std::vector<UI16> StoredLetters() {
        // A letter request has type 5100 and its kind as a 16-bit value at offset 12. Other
        // requests are skipped, and the order of the letters is kept.
        std::vector<UI16> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == 5100) {
                UI16 kind = 0;
                std::memcpy(&kind, s.bytes.data() + 12, sizeof kind);
                out.push_back(kind);
            }
        return out;
    }
    static constexpr SI32 kVillage = 5;
    cltCityHallManager* halls = nullptr;
};

// Each limit is tried on both sides. For the share, 3 of 100 is 3% and passes, while 299 of 10000
// is 2.99% and does not; for the dates, the letter goes from six months on and stops when a full
// year is reached.
TEST_F(StockLoginDB, ThreePercentOfAChieflessVillageSixMonthsOnGetsTheSuccessionLetter) {
    struct Case {
        SI32 shares, total;
        UI32 today;
        bool letter;
    } cases[] = {
        {3, 100, Date(10, 8, 1).GetWord(), true},          // exactly 3%, exactly six months
        {299, 10000, Date(10, 8, 1).GetWord(), false},     // slightly less than 3%
        {3, 100, Date(10, 7, 30).GetWord(), false},        // a day short of six months
        {3, 100, Date(11, 1, 30).GetWord(), true},         // the year's last day
        {3, 100, Date(11, 2, 1).GetWord(), false},         // a year on
    };
    for (const Case& c : cases) {
        // A fresh server for each row, since the person of the row before would still be logged
        // in. The framework's own TearDown then ends the last row.
        TearDown();
        SetUp();
        // Replaces the 100 shares from SetUp. It has to come after SetUp, which makes a new unit.
        halls->GetCityHallUnit(kVillage)->Record().siTotalStock = c.total;
        server->uiGameDate = c.today;
        Waiting();
        Record r = Login(900);
        Holding(r, kVillage, c.shares);
        Db(r);
        const auto letters = StoredLetters();
        EXPECT_EQ(letters, c.letter ? std::vector<UI16>{49} : std::vector<UI16>{}) << c.shares << " " << c.today;
        if (c.letter) {
            // the village and the end of the succession's year
            const auto& letter = server->dbSent[0].bytes;
            SI32 village = 0;
            UI32 date = 0;
            std::memcpy(&village, letter.data() + 16, 4);
            std::memcpy(&date, letter.data() + 20, 4);
            EXPECT_EQ(village, kVillage);
            // The succession began in year 10, month 2, day 1; one year later is the date in the
            // letter at offset 20, after the village at 16.
            EXPECT_EQ(date, Date(11, 2, 1).GetWord());
        }
    }
}

// Share and dates would both allow the letter here, so the chief in variant 0 and the succession
// state in variant 1 are what hold it back.
TEST_F(StockLoginDB, AVillageWithAChiefOrAnotherStateGetsNoSuccessionLetter) {
    for (SI32 variant : {0, 1}) {
        TearDown();
        SetUp();
        if (variant == 0) {
            // The chief is known through the rank manager, not through the city hall's unit, so a
            // rank entry for the village is enough to make it count as led.
            auto* ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
            sBytePair rank;
            rank.Set(RANKTYPE_CITYHALL, kVillage);
            sPersonIdName chief;
            chief.Set(77, "Chief");
            ranks->GetRank(RANKTYPE_CITYHALL, kVillage)->Set(&rank, &chief);
        } else {
            halls->GetCityHallUnit(kVillage)->Record().uiSuccessionState = 1;
        }
        Waiting();
        Record r = Login(900);
        // 50 of 100 shares is far above the 3% limit, so the share cannot be the reason for a
        // missing letter.
        Holding(r, kVillage, 50);
        Db(r);
        EXPECT_TRUE(StoredLetters().empty()) << variant;
    }
}

// Every step that answers, in step order: the stock letters, the residents' notice, the client's
// messages and the database's requests.
TEST_F(StockLoginDB, TheGoldenLogIn) {
    // An open meeting with the person as voter is what brings message 1172. The voter sits in
    // entry 3, so the search must go past the first entry.
    cltGeneralMeeting& meeting = halls->GetCityHallUnit(kVillage)->clMeeting;
    meeting.siStatus = 1;
    meeting.siCount = 1;
    meeting.clVoter[3].clPerson.Set(900, "Newcomer");
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    // Guild 9 has the person among its applicants in entry 2 and the value 41 as its first
    // ability. Both are recognised again in the 2926 messages below.
    cltGuild g{};
    g.siUnique = 9;
    g.clStatus.siAbility[0] = 41;
    g.clApplicant[2].siPersonID = 900;
    ASSERT_TRUE(guilds->AddGuild(&g));
    // The neighbour lives in kVillage and is online before the log-in, so the residents' notice
    // has somebody to reach.
    servertest::OnlinePerson& neighbour = Online(4, 600, "Neighbour", kVillage);
    servertest::OnlinePerson& w = Waiting();
    server->uiNoticeFlag = 1;
    // These switches open steps that the plain log-in leaves out; the longer lists of messages and
    // requests below depend on them.
    for (SI32 sw : {88, 101, 148, 154, 155}) server->SetCountrySwitch(sw, true);
    testsupport::FakeEventTimeQueries events;
    // One event name runs and the others do not, so a step tied to another event would change the
    // expected lists.
    events.isEventTime = [](const char* name) { return std::string(name) == "ValentineEvent"; };
    server->sTime = Time(2026, 3, 10, 12, 0);
    // The event's dates take a two-digit year: 26 here is read back as 2026 from the request
    // below.
    server->clEventStart.Set(26, 3, 1, 0, 0);
    server->clEventEnd.Set(26, 3, 31, 0, 0);
    // Puts person 900 into one entry of the war ranking; the mark at the end of the test comes
    // from it.
    server->clWarRank[4].clEntry[2] = {1, 900, {}};
    Record r = Login(900);
    // 3 of the 100 shares, just enough for letter 49.
    Holding(r, kVillage, 3);
    // The basic info starts at 16, the guild record 352 bytes into it, and the guild's unique 8
    // bytes into that.
    r.Put<SI32>(16 + 352 + 8, 9);           // the guild record's guild unique
    r.Put<SI32>(16 + 344, 82).Put<UI8>(16 + 348, 1).Put<UI8>(16 + 349, 6);  // country, shown, option byte
    r.Put<UI8>(17192, kVillage).Put<UI8>(17196, 1);  // home village, letter 52
    Db(r);

    // The neighbour hears of the log-in through two messages, and the second one, 5217, also goes
    // to the person.
    EXPECT_EQ(Types(neighbour.TakeSent()), (std::vector<UI16>{7208, 5217}));
    const auto sent = w.TakeSent();
    // The indexes used below follow from this order: 7600 is at 5, 7606 at 6, the meeting at 7,
    // and the run of 2926 starts at 8.
    EXPECT_EQ(Types(sent), (std::vector<UI16>{1170, 106, 5, 113, 116, 7600, 7606, 1172, 2926, 2926, 2926, 2926, 2926,
                                              2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926,
                                              2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926, 2926,
                                              2926, 2926, 2926, 5217, 7617, 8001, 8064, 156, 177}));
    // the world's settings come whole before the own character, for the client to place it
    EXPECT_EQ(sent[1].size(), 5u + kServerSettingsBody);
    std::vector<UI16> requests;
    for (const auto& s : server->dbSent) requests.push_back(GetPacketType(s.bytes.data()));
    EXPECT_EQ(requests, (std::vector<UI16>{5100, 5100, 1566, 5516, 9019, 375, 9062, 9068, 9078, 125, 125, 9074, 9086}));
    // Letter 41 goes before the succession letter 49; the two are the first requests in the list
    // above.
    EXPECT_EQ(StoredLetters(), (std::vector<UI16>{41, 49}));

    // the meeting asks for village 5; the guild's own applicant entry is cleared, the others carry
    // the guild's status and the person's guild record
    SI32 ask = 0;
    std::memcpy(&ask, sent[7].data() + 5, 4);
    EXPECT_EQ(sent[7].size(), 45u);
    EXPECT_EQ(ask, kVillage);
    SI32 status = 0, guildUnique = 0;
    // Index 8 is the message for applicant entry 0. Its body holds 32 bytes of status and then the
    // guild record, whose unique lies 8 bytes in.
    std::memcpy(&status, sent[8].data() + 5, 4);
    std::memcpy(&guildUnique, sent[8].data() + 5 + 32 + 8, 4);
    EXPECT_EQ(status, 41);
    EXPECT_EQ(guildUnique, 9);
    // Index 10 is 8 + 2, the message for applicant entry 2, where person 900 stood. Status and
    // guild are both 0 there.
    std::memcpy(&status, sent[10].data() + 5, 4);
    std::memcpy(&guildUnique, sent[10].data() + 5 + 32 + 8, 4);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(guildUnique, 0);
    SI32 country = 0;
    std::memcpy(&country, sent[5].data() + 5, 4);
    EXPECT_EQ(country, 82);
    EXPECT_EQ(sent[6][5], 6);
    // the period's check (kind 3), then today's for the event-marked person (kind 2)
    const auto period = ReadDBRecord<sDBRequest_EventCheck>(server->dbSent[9].bytes.data());
    const auto today = ReadDBRecord<sDBRequest_EventCheck>(server->dbSent[10].bytes.data());
    EXPECT_EQ(period.siKind, 3);
    EXPECT_EQ(period.clStart.uiYear, 2026);
    EXPECT_EQ(period.clEnd.uiDay, 31);
    EXPECT_EQ(today.siKind, 2);
    EXPECT_EQ(today.clStart.uiDay, 10);
    EXPECT_EQ(server->siEventMarkedPersons, 1);
    EXPECT_EQ(w.character.GetPersonInfo()->clBI.uiValue215, 3);  // the war-rank mark
}

// Horse type 17 stops the running meter and type 16 leaves it alone. The guild mark is tested
// along the way: 900 is a member of the best guild, 901 is not.
TEST_F(LoginDB, TheRiddenOilHorsesMeterStopsAndTheBestGuildsMemberIsMarked) {
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    cltGuild g{};
    g.siUnique = 9;
    g.clMember[3].siPersonID = 900;
    ASSERT_TRUE(guilds->AddGuild(&g));
    // The mark follows the guild named here, so a membership in guild 9 alone would not be enough.
    guilds->siLastYearBestGuild = 9;
    // the current horse 0 of a type, ridden, and meter 2 with time left, some used and running
    const auto login = [](SI32 personId, SI16 horseType) {
        Record r = Login(personId);
        const size_t horses = offsetof(sDBResponse_PersonTotalInfoGetByIDNum, uiHorse);
        // Byte 1 says the horse is ridden, the index 0 at 2 makes it the current one, and the type
        // stands at 4.
        r.Put<UI8>(horses + 1, 1).Put<SI16>(horses + 2, 0).Put<SI16>(horses + 4, horseType);
        // Time-use slots take 16 bytes, so 32 is the start of slot 2, the one read back below.
        const size_t meter = offsetof(sDBResponse_PersonTotalInfoGetByIDNum, clBI) + offsetof(cltBasicInfo, clTimeUse) + 32;
        r.Put<SI16>(meter, 2).Put<SI32>(meter + 4, 500).Put<SI32>(meter + 8, 30).Put<UI32>(meter + 12, 1234);
        return r;
    };
    servertest::OnlinePerson& w = Waiting();
    Db(login(900, 17));
    const cltTimeUseSlot& stopped = w.character.GetPersonInfo()->clBI.clTimeUse.clSlot[2];
    // The time in use and the start tick go to 0 while the 500 remaining stay whole: the 30 in use
    // are not taken off.
    EXPECT_EQ(std::vector<SI32>({stopped.siRemain, stopped.siInUse, static_cast<SI32>(stopped.uiStartTick)}),
              std::vector<SI32>({500, 0, 0}));
    EXPECT_EQ(w.character.clAnswers.uiBestGuildMark, 1);
    // another horse keeps its meter; a person the best guild does not list carries no mark
    Db(login(901, 16));
    const cltTimeUseSlot& kept = w.character.GetPersonInfo()->clBI.clTimeUse.clSlot[2];
    EXPECT_EQ(std::vector<SI32>({kept.siRemain, kept.siInUse, static_cast<SI32>(kept.uiStartTick)}),
              std::vector<SI32>({500, 30, 1234}));
    EXPECT_EQ(w.character.clAnswers.uiBestGuildMark, 0);
}

// The refused records come one after another on the same waiting character. This works because
// none of them may change it, which the kind 9 at the end confirms.
TEST_F(LoginDB, RefusedLoginsLeaveTheWaitingCharacter) {
    servertest::OnlinePerson& w = Waiting();
    // Empties the list of recorded errors, so that the check further down sees those of this test
    // alone.
    platform::TakeRecordedErrors();
    Db(Login(900, 401));  // above the kinds
    Db(Login(900, 5));    // no kind information
    // the server's reports go to its box log
    EXPECT_TRUE(HasLine("idnum:77 index:0 personid:900 kind:401", "Config\\MsgBoxError.log"));
    EXPECT_TRUE(HasLine("idnum:77 index:0 personid:900 kind:5", "Config\\MsgBoxError.log"));
    Db(Login(900, 1, 0));  // not read
    Record other = Login(900);
    // Offset 6 is the character id in the record's head; it replaces the kId that Login wrote.
    other.Put<UI16>(6, 9);  // no character at the id
    Db(other);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_EQ(w.character.GetKind(), 9);
    EXPECT_TRUE(w.TakeSent().empty());

    // a person already in is left as it is
    Db(Login(900));
    w.TakeSent();
    server->dbSent.clear();
    // The same person once more: no message goes out and the log-in counter stays at 1. Another
    // person on the slot would first log the old one out.
    Db(Login(900));
    EXPECT_TRUE(w.TakeSent().empty());
    EXPECT_EQ(server->siLogins, 1);
}

TEST_F(LoginDB, AMapNotLoadedStartsOnMapZero) {
    servertest::OnlinePerson& w = Waiting();
    // The last argument is the map. The log-in goes on and the character is moved, with one line
    // in the log.
    Db(Login(900, 1, 1, 50));
    EXPECT_TRUE(HasLine("No Land Area:50 id:3"));
    EXPECT_EQ(w.character.GetMapIndex(), 0);
}

// The corrections are tried on the function alone, without a log-in. A row whose wanted position
// is still 10, 10 on its own map is one that must be left as it is.
TEST_F(LoginDB, PositionCorrections) {
    struct Case {
        SI32 map, level;
        bool held;
        SI32 charId;
        sLoginPos want;
    } cases[] = {
        {108, 9, false, 3, {108, 10, 10, false}},
        {195, 5, false, 3, {158, 26, 72, false}},
        {199, 5, false, 3, {158, 26, 72, false}},
        {200, 5, false, 3, {200, 10, 10, false}},
        {40, 5, true, 3, {0, 283, 672, true}},
        {337, 5, false, 3, {158, 26, 72, false}},
        {337, 5, false, 3000, {337, 10, 10, false}},
        {96, 5, false, 3, {158, 26, 72, false}},
        {387, 5, false, 3, {158, 26, 72, false}},
    };
    // Pairs of rows mark the limits: map 199 is moved and 200 is not, and map 337 is moved for
    // character id 3 but not for 3000. The held character of map 40 goes to map 0 and stays held.
    for (const Case& c : cases) {
        const sLoginPos p = CorrectLoginPos(server.get(), c.map, 10, 10, c.level, c.held, c.charId);
        EXPECT_EQ(p.siMap, c.want.siMap) << c.map;
        EXPECT_EQ(p.siX, c.want.siX) << c.map;
        EXPECT_EQ(p.siY, c.want.siY) << c.map;
        EXPECT_EQ(p.bHeld, c.want.bHeld) << c.map;
    }
    // level 10 on map 108 goes to map 1's start
    EXPECT_EQ(CorrectLoginPos(server.get(), 108, 10, 10, 10, false, 3).siMap, 1);
}

TEST_F(LoginDB, TheBeginnersListTakesTheNextIndexWhenFullAndWraps) {
    // No entry is 0, so the list has no free place and the next index has to decide which entry is
    // overwritten.
    for (SI32 i = 0; i < cltServer::kBeginnerListSize; ++i) server->siBeginner[i] = 100 + i;
    server->siBeginnerNext = 20;
    Waiting();
    Db(Login(900));
    EXPECT_EQ(server->siBeginner[20], kId);
    // After index 20 the next one is 0, so the overwriting starts again from the front.
    EXPECT_EQ(server->siBeginnerNext, 0);
}

// The three areas treat the values differently: China takes the record's 1 and 5000, Korea ends
// with zeros, and QZTChina keeps what the character had and writes a log line.
TEST_F(LoginDB, TiredSystemByServiceArea) {
    struct Case {
        UI32 area;
        UI8 tired;
        UI32 playing;
        bool line;
    } cases[] = {{ConstServiceArea_China, 1, 5000, false}, {ConstServiceArea_Korea, 0, 0, false},
                 {ConstServiceArea_QZTChina, 7, 7, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Set after SetUp, which makes the server anew, and before the log-in that reads it.
        server->uiServiceArea = c.area;
        servertest::OnlinePerson& w = Waiting();
        // 7 differs both from 0 and from the record's values, so kept, cleared and replaced can be
        // told apart.
        w.character.bTiredSystem = 7;
        w.character.dwPlayingTime = 7;
        Record r = Login(900);
        r.Put<UI8>(17197, 1).Put<UI32>(17200, 5000).Text(20, "acc");
        Db(r);
        EXPECT_EQ(w.character.bTiredSystem, c.tired) << c.area;
        EXPECT_EQ(w.character.dwPlayingTime, c.playing) << c.area;
        // The line shows the character's 7 and 7, not the 1 and 5000 of the record. The account
        // name comes from offset 20.
        EXPECT_EQ(HasLine("[DoMsg_DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM]szAccountID : acc - bTiredSystem : 7  ,dwPlayingTime:7",
                          "Config\\TiredSystemLog.log"),
                  c.line)
            << c.area;
    }
}

}  // namespace

namespace {

// The account's changes as a table: a response, and what the server must ask and count.
class AccountDB : public LoginDB {
protected:
    // Returns the request types in order and empties dbSent, so the next row starts from nothing.
    // Whoever needs the bytes must copy them before this call.
    std::vector<UI16> Requests() {
        std::vector<UI16> out;
        for (const auto& s : server->dbSent) out.push_back(GetPacketType(s.bytes.data()));
        server->dbSent.clear();
        return out;
    }
};

// Type 7 accepts any positive result shown, 1 as well as 2, and has it at offset 12. Type 19
// accepts 1 but not 2. Type 17 asks for 1148 besides the list.
TEST_F(AccountDB, CreationDeletionAndListChangesFetchTheListAgain) {
    struct Case {
        UI16 type;
        size_t size, resultAt;
        SI32 result;
        std::vector<UI16> want;
        SI32 made, deleted;
    } cases[] = {
        {7, 60, 12, 1, {8}, 1, 0},     {7, 60, 12, -1, {}, 0, 0},   {7, 60, 12, 0, {}, 0, 0},
        {7, 60, 12, 2, {8}, 1, 0},     {17, 3416, 8, 1, {8, 1148}, 0, 1}, {17, 3416, 8, 0, {}, 0, 0},
        {17, 3416, 8, -1, {}, 0, 0},   {19, 12, 8, 1, {8}, 0, 1},   {19, 12, 8, 2, {}, 0, 0},
    };
    Waiting();
    for (const Case& c : cases) {
        // The counters belong to the server and would add up over the rows.
        server->siMadePersons = server->siDeletedPersons = 0;
        Record r(c.type, c.size, kId);
        r.Put<SI32>(c.resultAt, c.result);
        Db(r);
        // A copy, because Requests() on the next line clears the original.
        const auto sentTo = server->dbSent;
        EXPECT_EQ(Requests(), c.want) << c.type << " " << c.result;
        EXPECT_EQ(server->siMadePersons, c.made) << c.type;
        EXPECT_EQ(server->siDeletedPersons, c.deleted) << c.type;
        if (!c.want.empty()) {
            EXPECT_EQ(sentTo[0].session, 1);
            // The list is asked for by the account's number, not by the person or the character
            // id.
            EXPECT_EQ(ReadDBRecord<sDBRequest_Value>(sentTo[0].bytes.data()).siValue, kIdNum);
        }
    }
}

TEST_F(AccountDB, ADeletedPersonsGuildIsReplacedAndWithoutAMasterItsOnlineMembersLeave) {
    Waiting();
    servertest::OnlinePerson& member = Online(4, 600, "Member");
    member.character.GetPersonInfo()->clBI.clGuild.siGuildUnique = 9;
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    cltGuild g{};
    g.siUnique = 9;
    g.siMasterPersonID = 700;
    g.clMember[1].siPersonID = 600;
    ASSERT_TRUE(guilds->AddGuild(&g));
    for (SI32 master : {700, 0}) {
        // The record replaces the guild in each round, so master and member are put back before
        // the next one.
        guilds->GetGuild(9)->siMasterPersonID = master;
        guilds->GetGuild(9)->clMember[1].siPersonID = 600;
        Record r(17, 3416, kId);
        // The guild lies at 16 in the record and its level 32 bytes into it. The record sets no
        // master in either round; what differs is the master the guild had before, and with 0 the
        // online member loses the guild.
        r.Put<SI32>(8, 1).Put<SI32>(16, 9).Put<SI32>(16 + 32, 123);  // the record as left: level 123
        Db(r);
        EXPECT_EQ(guilds->GetGuild(9)->siLevel, 123);
        EXPECT_EQ(member.character.GetPersonInfo()->clBI.clGuild.siGuildUnique, master ? 9 : 0) << master;
    }
}

// A refused answer for level 99 starts a kick with a countdown of 10 and tells the client. Level
// 100 stays connected and hears nothing.
TEST_F(AccountDB, ARefusedLevelClosesBelowLevelOneHundred) {
    for (SI16 level : {99, 100}) {
        const UI16 id = static_cast<UI16>(level == 99 ? 3 : 4);
        servertest::OnlinePerson& p = Online(id, 900 + level, "Lv");
        p.character.GetPersonInfo()->clIP.clCommon.siLevel = level;
        // The accepted answer goes first, to show that the level alone closes nobody.
        Record ok(23, 12, id);
        ok.Put<SI32>(8, 1);
        Db(ok);
        EXPECT_EQ(p.character.bKickPending, 0);
        Record refused(23, 12, id);
        refused.Put<SI32>(8, 0);
        Db(refused);
        EXPECT_EQ(p.character.bKickPending, level < 100 ? 1 : 0) << level;
        EXPECT_EQ(p.character.siKickCountdown, level < 100 ? 10 : 0) << level;
        EXPECT_EQ(p.TakeSent().empty(), level >= 100) << level;
    }
}

TEST_F(AccountDB, TheNoticeIsKeptInTheEditionsCodePage) {
    servertest::OnlinePerson& p = Online(kId, 900, "Lv");
    p.character.GetPersonInfo()->clIP.clCommon.siLevel = 5;
    // The result is not set and stays 0, which counts as refused; with level 5 the notice is sent.
    Record refused(23, 12, kId);
    Db(refused);
    const auto sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    const std::string cp949 = "\xBA\xCE\xC0\xFB\xC0\xFD\xC7\xD1";  // its first word
    // The whole message is searched as raw bytes, so the test holds wherever the text starts in
    // the body.
    const std::string bytes(sent[0].begin(), sent[0].end());
    EXPECT_NE(bytes.find(cp949), std::string::npos);
}

// The first row fits. The others change one value each: a slot beyond the account's three, another
// person in the slot, another account number.
TEST_F(AccountDB, TheRecommenderIsSetOnlyForTheAccountsOwnSlot) {
    struct Case {
        SI32 slot, slotPerson, idNum;
        bool set;
    } cases[] = {{1, 900, kIdNum, true}, {3, 900, kIdNum, false}, {1, 901, kIdNum, false}, {1, 900, 78, false}};
    servertest::OnlinePerson& w = Waiting();
    // The slot records are what the answer is checked against, so slot 1 has to hold person 900
    // before the rows run.
    w.character.GetSlotRecords()[1].clBI.clPerson.siPersonID = 900;
    for (const Case& c : cases) {
        // Clears what the first row set; otherwise a refused row would still find 4242.
        w.character.GetPersonInfo()->clBI.clRecommender.siPersonID = 0;
        Record r(59, 72, 0);
        r.Put<SI32>(8, 1).Text(12, "Me").Text(32, "Teacher").Put<SI32>(52, c.idNum).Put<UI8>(56, static_cast<UI8>(c.slot));
        // The waiting character's id stands at 64 in the body, while the head carries 0. The
        // recommender's person is at 68.
        r.Put<SI32>(60, c.slotPerson).Put<SI32>(64, kId).Put<SI32>(68, 4242);
        Db(r);
        EXPECT_EQ(w.character.GetPersonInfo()->clBI.clRecommender.siPersonID, c.set ? 4242 : 0) << c.slot;
        const auto sent = w.TakeSent();
        ASSERT_EQ(sent.size(), c.set ? 1u : 0u);
        if (c.set) {
            EXPECT_EQ(GetPacketType(sent[0].data()), 158);
            // The header and a 20-byte name field: 5 + 20 = 25.
            EXPECT_EQ(sent[0].size(), 25u);
            EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 5), "Teacher");
            // letter 15 waits for the offline recommender
            ASSERT_EQ(server->dbSent.size(), 1u);
            EXPECT_EQ(GetPacketType(server->dbSent[0].bytes.data()), 5100);
        }
        server->dbSent.clear();
    }
}

// Two look-ups with different rules: 92 passes a name on and caches the first one for a key, 9116
// also has an answer for a key without a name.
TEST_F(AccountDB, NameLookUpsAnswerAndKeepTheirFirstName) {
    servertest::OnlinePerson& p = Online(kId, 900, "Asker");
    Record a(92, 36, 0);
    // The asker is named at 8 in the body; the head's character id is 0 here.
    a.Put<SI32>(8, kId).Put<SI32>(12, 55).Text(16, "First");
    Db(a);
    Record b(92, 36, 0);
    b.Put<SI32>(8, kId).Put<SI32>(12, 55).Text(16, "Second");
    Db(b);
    auto sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    // The header, a 4-byte key and a 20-byte name: 29 bytes, with the name at 5 + 4 = 9.
    EXPECT_EQ(sent[1].size(), 29u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[1].data() + 9), "Second");
    // The second answer reached the client with its own name, yet the cache still gives the first.
    EXPECT_STREQ(server->clKeyNameCache.Find(55)->szName, "First");

    Record noName(9116, 44, 0);
    noName.Put<SI32>(8, kId).Put<SI32>(12, 0).Put<SI32>(16, 66).Put<SI16>(20, 3);
    Db(noName);
    Record found(9116, 44, 0);
    // With a name present the key at 12 counts, which is 0 here, so the entry is looked up under 0
    // and not under 67.
    found.Put<SI32>(8, kId).Put<SI32>(12, 0).Put<SI32>(16, 67).Text(22, "Known");
    Db(found);
    Record nobody(9116, 44, 0);
    // The asker's id 9 is empty. The answer is dropped before the cache is filled, so key 70 is
    // not found.
    nobody.Put<SI32>(8, 9).Put<SI32>(12, 70);
    Db(nobody);
    sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 33u);
    SI32 key = 0;
    std::memcpy(&key, sent[0].data() + 5, 4);
    EXPECT_EQ(key, 66);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 9), "[NONAME]");
    EXPECT_STREQ(server->clKeyRecordCache.Find(66)->szName, "[NONAME]");
    EXPECT_EQ(server->clKeyRecordCache.Find(66)->siValue, 3);
    EXPECT_STREQ(server->clKeyRecordCache.Find(0)->szName, "Known");  // a found name keeps its key
    EXPECT_EQ(server->clKeyRecordCache.Find(70), nullptr);
}

}  // namespace

namespace {

// Dated items at log-in: two days left warns; past the end warns and asks for the expiry, unless the
// item is of rare grade 5; a failed table insertion is logged and the log-in goes on.
TEST_F(LoginDB, DatedItemsWarnAndExpireButRareGradeFiveStays) {
    servertest::OnlinePerson& w = Waiting();
    server->sTime = Time(2026, 3, 10, 12, 0);
    // An item that starts on the given day of March 2026 and can be used for useDays days. The end
    // is the start plus the days of use, measured against the server's clock set above.
    auto item = [](SI16 unique, UI8 day, UI16 useDays, UI32 rare) {
        cltItem it{};
        it.siUnique = unique;
        it.siItemNum = 1;
        it.uiDateYear = 26, it.uiDateMonth = 3, it.uiDateDay = day;
        it.uiDateUseDay = useDays;
        it.SetRareGrade(rare);
        return it;
    };
    Record r = Login(900);
    // 1 March plus 11 days is 12 March, two days after the clock's 10 March.
    r.Put(1864 + 84 * 20, item(101, 1, 11, 0));  // ends in 2 days
    // 1 March plus 5 days is 6 March, so the days left are negative.
    r.Put(1864 + 84 * 21, item(102, 1, 5, 0));   // ended 4 days ago
    r.Put(1864 + 84 * 22, item(103, 1, 5, 5));   // ended, rare grade 5
    r.Put(1864 + 84 * 23, item(104, 1, 30, 0));  // far off
    Db(r);
    std::vector<std::pair<SI32, SI32>> warnings;
    for (const auto& m : w.TakeSent())
        if (GetPacketType(m.data()) == 7228) {
            sMsgItemExpired e{};
            std::memcpy(&e, m.data() + 5, sizeof e);
            warnings.push_back({e.siItemUnique, e.siDays});
        }
    // Four dated items give two warnings: the one far off and the one of rare grade 5 are both
    // silent.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], (std::pair<SI32, SI32>{101, 2}));
    EXPECT_EQ(warnings[1].first, 102);
    // The sign is what tells the client's two cases apart; the exact count is left open here.
    EXPECT_LT(warnings[1].second, 0);
    size_t expiries = 0;
    for (const auto& s : server->dbSent)
        // the log-in's own expiries (value 1); the character's inventory check at its set-up sends
        // its own (value 7)
        if (GetPacketType(s.bytes.data()) == 308 && ReadDBRecord<sMsgCharItemUpdate>(s.bytes.data()).siValue == 1) {
            ++expiries;
            // Position 21 is the ended item of grade 0. The item at 22 ended on the same day and
            // must not be asked for.
            EXPECT_EQ(ReadDBRecord<sMsgCharItemUpdate>(s.bytes.data()).siItemPos, 21);
        }
    EXPECT_EQ(expiries, 1u);
}

TEST_F(LoginDB, AFailedNameInsertionIsLoggedAndTheLogInGoesOn) {
    servertest::OnlinePerson& w = Waiting();
    Record r = Login(900);
    // Twenty zero bytes cover the whole name that Login wrote.
    r.Text(96, std::string(20, '\0'));  // the table takes no empty name
    Db(r);
    EXPECT_TRUE(HasLine("pclHashTable->Insert name: id:3"));
    EXPECT_EQ(w.character.GetPersonID(), 900);
    SI32 id = 0;
    // The person table is filled although the name table refused, so one failure does not hold
    // back the other.
    EXPECT_TRUE(server->FindPersonHash(900, id));
}

}  // namespace

namespace {

// An item manager that knows one item, for the creation reward and the market's type index.
class ItemAccountDB : public LoginDB {
protected:
    static constexpr SI32 kItem = 5000;
    // The item types must be set up before the item is added. The ASSERT stops a test early if the
    // item is not taken, since reward and market both look it up by kItem.
    void SetUp() override {
        LoginDB::SetUp();
        items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->InitItemTypes();
        cltItem item;
        item.InitUnique(kItem);
        cltItemMakeInfo make = {};
        cltItemConditionInfo condition = {};
        ASSERT_GT(items->AddItemInfo(0, 0, "Gift", ITEMTYPE_BOX, 1, &make, &condition, nullptr, "", "", 1, 0, &item, 0, 0,
                                     nullptr, false, 0),
                  0);
    }
    // Gives the request types in order and empties dbSent for the next row.
    std::vector<UI16> Requests() {
        std::vector<UI16> out;
        for (const auto& s : server->dbSent) out.push_back(GetPacketType(s.bytes.data()));
        server->dbSent.clear();
        return out;
    }
    cltItemManager* items = nullptr;
};

TEST_F(ItemAccountDB, AMadePersonGetsTheCreationRewardOnlyWhileItsEventRuns) {
    // The file has to be written before the reward tables are constructed; the count below
    // confirms that its one row was read.
    testsupport::WriteTable(cltCreateCharReward::kFile, "<data>\nunique\tcount\n5000\t2\n");
    auto* rewards = server->Install(MainManagerMember<cltServerRewardTables>(), new cltServerRewardTables());
    ASSERT_EQ(rewards->clCreateChar.GetCount(), 1);
    testsupport::FakeEventTimeQueries events;
    bool running = false;
    // Captures running by reference, so a row can switch the event on or off after the fake is in
    // place.
    events.isEventTime = [&](const char* name) { return running && std::string(name) == "CreateCharReward"; };
    Waiting();
    struct Case {
        bool running;
        SI32 result;
        std::vector<UI16> want;
    } cases[] = {{true, 1, {123, 8}}, {false, 1, {8}}, {true, 2, {8}}, {true, 0, {}}};
    for (const Case& c : cases) {
        running = c.running;
        Record r(7, 60, kId);
        // The made person's number lies at 56; the gift is addressed to it, not to the waiting
        // character.
        r.Put<SI32>(12, c.result).Put<SI32>(56, 4321);
        Db(r);
        const auto sent = server->dbSent;
        EXPECT_EQ(Requests(), c.want) << c.running << " " << c.result;
        // The size check keeps the indexing below within the vector if the comparison above has
        // failed.
        if (c.want.size() == 2 && sent.size() == 2) {
            EXPECT_EQ(ReadDBRecord<sDBRequest_GiveGift>(sent[0].bytes.data()).siPersonID, 4321);
            EXPECT_EQ(ReadDBRecord<sDBRequest_GiveGift>(sent[0].bytes.data()).clGift.clItem.siUnique, kItem);
        }
    }
}

// A deleted person's sell orders: one whose slot holds goods is written and leaves its former type's
// list when emptied; one for an empty slot or outside the book changes nothing.
TEST_F(ItemAccountDB, ADeletedPersonsSellOrdersReturnToTheMarketBook) {
    auto* market = server->Install(MainManagerMember<cltMarketManager>(),
                                   new cltMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MARKET, ""));
    cltTradeOrderManager* book = market->GetOrderBook();
    cltTradeOrder held{};
    held.siIndex = 7;
    held.siKind = TRADEORDER_KIND_ITEM;
    held.siPersonID = 900;
    held.siPrice = 50;
    held.siAmount = 1;
    held.clItem.InitUnique(kItem);
    held.clItem.SetItemNum(1);
    ASSERT_TRUE(book->SetOrder(ORDERMODE_SELL, &held));
    // SetOrder fills the book and IndexOrder the list by item type. Both are needed, because the
    // test watches the order leave each of them.
    market->IndexOrder(&held);
    ASSERT_EQ(market->GetTypeCount(ITEMTYPE_BOX), 1);

    Waiting();
    Record r(17, 3416, kId);
    r.Put<SI32>(8, 1);
    // Price, amount and item stay 0, which is how the record says that order 7 is gone.
    cltTradeOrder emptied{};
    emptied.siIndex = 7;
    // The orders start at 2456 with 120 bytes each, so the next two lie at 2576 and 2696.
    r.Put(2456, emptied);
    cltTradeOrder intoEmpty = held;
    // Slot 8 of the book is empty, and an order with goods must not fill it.
    intoEmpty.siIndex = 8;
    r.Put(2456 + 120, intoEmpty);
    cltTradeOrder outside = held;
    outside.siIndex = 15000;
    r.Put(2456 + 240, outside);
    Db(r);
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 7)->siPrice, 0);
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 8)->siPrice, 0);
    // Emptying order 7 also took it off the list of its former type, although the record no longer
    // names the item.
    EXPECT_EQ(market->GetTypeCount(ITEMTYPE_BOX), 0);
}

TEST_F(LoginDB, TheLogInKeepsTheElixirTheMinisterMarksTheEquipmentAndTheSkillLeads) {
    // Static, so the lambda below can use the skill numbers without capturing them.
    static constexpr SI32 kRanked = 30, kRankedLow = 31, kWeaponSkill = 32;
    constexpr SI16 kWorn = 101;
    testsupport::AddGiftItems(server.get(), {kWorn});
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    // Person 900 is made the holder of one ministry, so one of the two marks is expected and the
    // other is not.
    sHyungzoInfo justice{};
    justice.clHead.siPersonID = 900;
    ASSERT_TRUE(ministers->GetHyungzo()->SetInfoFromDB(
        testsupport::MinisterInfoRecord(DBMSG_RESPONSE_GETHYUNGZOINFO, justice).data()));
    auto* skills = server->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // The sixth argument is the skill's maximum: 20 for skill 30 and 10 for the other two. Skill
    // 32 lacks the not-a-weapon attribute and so stays out of the ranking.
    skills->AddSkill(kRanked, SKILLTYPE_WEAR, SKILLATB_NOTWEAPON, "A", "A", 20, 0, 0, 0, 0);
    skills->AddSkill(kRankedLow, SKILLTYPE_WEAR, SKILLATB_NOTWEAPON, "B", "B", 10, 0, 0, 0, 0);
    skills->AddSkill(kWeaponSkill, SKILLTYPE_WEAR, 0, "C", "C", 10, 0, 0, 0, 0);
    auto* ranks = server->Install(MainManagerMember<cltSkillRankManager>(), new cltSkillRankManager());
    server->SetCountrySwitch(154, true);
    // the former leader of skill 30 is online and carries its mark
    servertest::OnlinePerson& leader = Online(4, 600, "Leader");
    // The level to beat is 21. Person 900 brings 25, person 901 only 19.
    ranks->Enter(kRanked, 600, 21);
    leader.character.clAnswers.siSkillRankMark = kRanked;

    const auto login = [](SI32 personId, UI8 ranked, UI8 low, UI8 weapon) {
        Record r = Login(personId);
        r.Put<SI32>(17168, 44000).Put<UI8>(17172, 2);
        // Seven values from 10 to 16 in a row. Bonus 10, strength 11 and wisdom 16 are read back,
        // so a shift by one place would show.
        for (SI32 i = 0; i < 7; ++i) r.Put<SI16>(17174 + 2 * i, static_cast<SI16>(10 + i));
        cltItem worn{};
        worn.siUnique = kWorn;
        worn.siItemNum = 1;
        r.Put(1864 + 84 * 2, worn);
        const std::pair<SI32, UI8> levels[] = {{kRanked, ranked}, {kRankedLow, low}, {kWeaponSkill, weapon}};
        // A skill entry takes 8 bytes, the skill's number first and its level next: skill 30 has
        // them at 904 + 240 = 1144 and at 1145.
        for (const auto& [skill, level] : levels) r.Put<UI8>(904 + 8 * skill, static_cast<UI8>(skill)).Put<UI8>(905 + 8 * skill, level);
        return r;
    };
    servertest::OnlinePerson& w = Waiting();
    Db(login(900, 25, 10, 50));
    cltCharServer& c = w.character;
    // Stops here if no elixir was made, since the next lines read through the pointer.
    ASSERT_TRUE(c.pclElixir);
    EXPECT_EQ(std::vector<SI32>({static_cast<SI32>(c.pclElixir->uiEndDate), c.pclElixir->uiMultiple, c.pclElixir->siBonus,
                                 c.pclElixir->siStr, c.pclElixir->siWis}),
              std::vector<SI32>({44000, 2, 10, 11, 16}));
    EXPECT_EQ(c.clAnswers.bElixirActive, 1);
    // the justice ministry is this person's: the second mark only
    EXPECT_EQ(std::vector<SI32>({c.clAnswers.uiMinisterMark[0], c.clAnswers.uiMinisterMark[1]}), std::vector<SI32>({0, 1}));
    const cltItemManager* items = MainManager<cltItemManager>(server.get());
    EXPECT_EQ(items->clStatistic.siItemStatistic[6][items->GetItemRef(kWorn)], 1);  // equipped
    // 25 beats the leader's 21 on skill 30, which takes the leader's mark; skill 31 at its maximum
    // is led too, but at a lower level the mark stays with 30; a weapon skill is not ranked
    EXPECT_TRUE(ranks->IsFirst(kRanked, 900));
    EXPECT_TRUE(ranks->IsFirst(kRankedLow, 900));
    EXPECT_EQ(ranks->GetFirstPersonId(kWeaponSkill), 0);
    EXPECT_EQ(c.clAnswers.siSkillRankMark, kRanked);
    // The mark is taken from a character that is online in another slot, so the log-in of one
    // person changes the state of a second.
    EXPECT_EQ(leader.character.clAnswers.siSkillRankMark, 0);

    // a second person below the maxima and below the first places leads nothing; an ended elixir
    // (multiple 0) is not active
    Record again = login(901, 19, 9, 0);
    // Replaces the multiple 2 that the lambda wrote; the end date stays the same, so the multiple
    // decides.
    again.Put<UI8>(17172, 0);
    Db(again);
    EXPECT_EQ(c.clAnswers.bElixirActive, 0);
    EXPECT_EQ(c.clAnswers.siSkillRankMark, 0);
    EXPECT_EQ(std::vector<SI32>({c.clAnswers.uiMinisterMark[0], c.clAnswers.uiMinisterMark[1]}), std::vector<SI32>({0, 0}));
    // Person 900 has left the slot but still leads skill 30: the first place goes by person and
    // outlasts the log-out.
    EXPECT_EQ(ranks->GetFirstPersonId(kRanked), 900);
    // The count of equipped items rises with the second log-in and is not lowered when the first
    // person leaves.
    EXPECT_EQ(items->clStatistic.siItemStatistic[6][items->GetItemRef(kWorn)], 2);
}

}  // namespace
