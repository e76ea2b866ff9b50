// The guild answers: a guild founded into a full table, dissolved for a month left or otherwise, the
// registration fee's cases, the monthly fee's warnings and dissolution, a rename shown around the
// members, a donation's points, the refusals answered with -2, the taken mastership's unended name
// and the records one byte short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "common/characters/LevelTables.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/map/cltMapManager.h"
#include "NLib/ServiceArea.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GiftItems.h"
#include "common/protocol/DbMsg2700Guild.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

// Drives the guild answers of the database through the server and compares three results: the
// guild table, the guild data kept on each online person, and the messages and requests sent out.
// SetUp stores one guild with a master, two members and an applicant, and puts all but kOffline
// online, so every letter can be checked on both its ways, directly to a client or through the
// database. Answer and Head build the records, and Letters68 and OnlineLetters read the letters
// back. GuildPointDB adds a level table for the tests that turn points into levels. Reading a
// person's messages empties his queue, so the order of the checks matters.
constexpr SI32 kGuild = 51;
constexpr SI32 kMaster = 100, kMember = 101, kOffline = 102, kApplicant = 103;
constexpr UI16 kMasterChar = 4, kMemberChar = 5, kApplicantChar = 6;

class GuildDB : public dbtest::StructureDBTest {
protected:
    // The base comes first because it creates the server that the guild manager is installed in.
    // The persons carry the guild name "Old" while the table says "Guildname", so a test can tell
    // whether a handler rewrote a person's copy. They enter their cells so that messages to those
    // around reach them, and the requests made on the way are cleared last.
    void SetUp() override {
        StructureDBTest::SetUp();
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        guilds->MakeUnit(kVillage);
        const cltGuild g = Guild();
        ASSERT_TRUE(guilds->AddGuild(&g));
        master = &Online(kMasterChar, kMaster, "Master");
        member = &Online(kMemberChar, kMember, "Member");
        applicant = &Online(kApplicantChar, kApplicant, "Applicant");
        for (servertest::OnlinePerson* p : {master, member, applicant}) {
            InfoOf(*p).Set(2, kVillage, kGuild, "Old", 0, 0, 0, 0);
            p->character.EnterCell();
        }
        server->dbSent.clear();
    }
    static cltGuild Guild(const char* name = "Guildname") {
        cltGuild g;
        g.Init();
        g.siUnique = kGuild;
        std::strncpy(g.szName, name, sizeof g.szName);
        g.siVillageUnique = kVillage;
        g.siMasterPersonID = kMaster;
        g.siLevel = 1;
        // A level and an ability other than 0 let the dissolution test see that both are wiped.
        g.clStatus.siAbility[0] = 9;
        const SI32 members[] = {kMaster, kMember, kOffline};
        for (SI32 i = 0; i < 3; ++i) g.clMember[i].siPersonID = members[i];
        g.clMember[0].uiGrade = 1;
        g.clApplicant[0].siPersonID = kApplicant;
        return g;
    }
    static sPersonGuildInfo& InfoOf(servertest::OnlinePerson& p) { return p.character.GetPersonInfo()->clBI.clGuild; }
    // A guild answer with the head (person, asker) and the record at the offset.
    static Record Head(UI16 type, size_t size, SI32 result) {
        return Record(type, size).Put<SI32>(8, result).Put<SI32>(12, kMaster).Put<SI32>(16, kMasterChar);
    }
    // The answers share the head but not the place of the guild record, so the caller passes its
    // offset: 24 or 32 in most, 3024 in the taken mastership.
    static Record Answer(UI16 type, size_t size, SI32 result, size_t recordAt, const cltGuild& g = Guild()) {
        return Head(type, size, result).Put(recordAt, g);
    }
    // Letter kinds and their first byte after the head, by person.
    std::vector<std::tuple<SI32, UI16, UI8>> Letters68() const {
        // Gathers every letter request of type 5100 without filtering by kind. The kind is part of
        // the tuple, so an unexpected letter fails the comparison instead of being skipped.
        std::vector<std::tuple<SI32, UI16, UI8>> out;
        for (const Bytes& b : Sent(5100)) out.emplace_back(At<SI32>(b, 8), At<UI16>(b, 12), b[16]);
        return out;
    }
    // The letters of a kind the online persons received (message 116), by person.
    std::vector<SI32> OnlineLetters(UI16 kind) {
        // TakeSent empties the queues of all three persons, so messages of other kinds are lost
        // here and a second call finds only what arrived since. The ids come out in the fixed
        // order master, member, applicant, which the expected lists rely on.
        std::vector<SI32> out;
        for (auto [p, id] : {std::pair{master, kMaster}, {member, kMember}, {applicant, kApplicant}})
            for (const Bytes& m : p->TakeSent())
                if (GetPacketType(m.data()) == 116 && At<UI16>(m, 5) == kind) out.push_back(id);
        return out;
    }
    cltGuildManager* guilds = nullptr;
    servertest::OnlinePerson *master = nullptr, *member = nullptr, *applicant = nullptr;
};

}  // namespace

TEST_F(GuildDB, ARefusedApplicantLosesHisGuildAndTheGuildShownOverHim) {
    const auto confirm = [](UI8 accept) {
        return Answer(2707, sizeof(sDBResponse_Guild_MemberAnswer), 1, 32).Put<UI8>(20, accept).Put<SI32>(24, kApplicant);
    };
    // Filled with a value other than 0 so that the clearing is visible. Accepting must leave the
    // 7s alone, and refusing must set the whole array to 0.
    std::fill(std::begin(applicant->character.siGuildDisplay), std::end(applicant->character.siGuildDisplay), 7);
    Db(confirm(1));
    EXPECT_EQ(InfoOf(*applicant).siGuildUnique, kGuild);
    EXPECT_EQ(applicant->character.siGuildDisplay[6], 7);  // a member keeps what is shown
    Db(confirm(0));
    EXPECT_EQ(InfoOf(*applicant).siGuildUnique, 0);
    for (SI32 v : applicant->character.siGuildDisplay) EXPECT_EQ(v, 0);
    EXPECT_EQ(InfoOf(*member).siGuildUnique, kGuild);
}

// Reason 4 reaches the offline member through the database and skips the applicant, who also keeps
// his guild. Reason 2 writes no database letter, but covers the applicant and clears his guild as
// well.
TEST_F(GuildDB, AGuildLeftAMonthWritesToEveryMemberAndOtherReasonsOnlyToThoseOnline) {
    const auto destroy = [](SI32 reason) {
        return Head(2703, sizeof(sDBResponse_Guild_Destroy), 1).Put<SI32>(20, kGuild).Put<SI32>(24, kVillage).Put<SI32>(28, reason);
    };
    server->SetCountrySwitch(Switch_Guild_DestroyOverMOnth, true);
    Db(destroy(4));
    EXPECT_EQ(guilds->GetGuild(kGuild), nullptr);
    // The first byte of the letter is the reason, here 4, and the offline member is the only one
    // written to through the database.
    EXPECT_EQ(Letters68(), (std::vector<std::tuple<SI32, UI16, UI8>>{{kOffline, 68, 4}}));
    EXPECT_EQ(OnlineLetters(68), (std::vector<SI32>{kMaster, kMember}));  // the applicant is not written to
    EXPECT_EQ(InfoOf(*member).siGuildUnique, 0);
    EXPECT_EQ(InfoOf(*applicant).siGuildUnique, kGuild);

    // The first answer removed the guild, so it is stored again for the second. The member's own
    // guild number is still 0 by then, yet he gets the next letter: the receivers come from the
    // guild's lists and not from the persons' data.
    const cltGuild again = Guild();
    ASSERT_TRUE(guilds->AddGuild(&again));
    server->dbSent.clear();
    Db(destroy(2));
    EXPECT_TRUE(Letters68().empty());
    EXPECT_EQ(OnlineLetters(68), (std::vector<SI32>{kMaster, kMember, kApplicant}));
    EXPECT_EQ(InfoOf(*applicant).siGuildUnique, 0);
}

// Fee case 0 keeps the members only when the fee was both agreed and paid; fee case 2 keeps them
// whatever happened. The letter's flag is 1 only for agreed and paid. Its amount is 1,000,000 in
// case 0 as soon as the fee was agreed, even if unpaid, and 0 otherwise.
TEST_F(GuildDB, TheRegistrationFeeCasesKeepOrClearTheMembers) {
    struct Case {
        UI8 feeCase, agreed, paid;
        bool kept;
        SI32 letterFlag, letterAmount;
    } const cases[] = {
        {0, 1, 1, true, 1, 1000000}, {0, 0, 0, false, 0, 0}, {0, 1, 0, false, 0, 1000000},
        {2, 1, 1, true, 1, 0},       {2, 0, 1, true, 0, 0},  {2, 1, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        // An earlier row may have thrown the members out, so each row starts again from full
        // membership and a bank of 5.
        for (servertest::OnlinePerson* p : {master, member, applicant}) InfoOf(*p).Set(2, kVillage, kGuild, "Old", 0, 0, 0, 0);
        master->character.GetPersonInfo()->clBankMoney.Set(SI64{5});
        Db(Answer(2717, sizeof(sDBResponse_Guild_PayRegisterFee), 1, 32).Put<UI8>(20, c.agreed).Put<SI32>(24, kGuild)
               .Put<SI64>(2488, 777).Put<UI8>(2500, c.feeCase).Put<UI8>(2501, c.paid));
        for (servertest::OnlinePerson* p : {member, applicant}) {
            EXPECT_EQ(InfoOf(*p).siGuildUnique, c.kept ? kGuild : 0) << int(c.feeCase) << int(c.agreed) << int(c.paid);
            if (c.kept) {
                EXPECT_EQ(InfoOf(*p).uiGrade, 1);
            }
        }
        // The balance of 777 in the record is taken over only when the fee was agreed and paid. In
        // the other rows the bank must stay at 5.
        EXPECT_EQ(master->character.GetPersonInfo()->clBankMoney.itMoney, c.agreed && c.paid ? 777 : 5);
        const auto sent = master->TakeSent();
        // Without this flag the loop would pass silently when no letter was sent at all. The check
        // after it also fixes the order: the letter goes out before the 2917 answer, which is
        // last.
        bool lettered = false;
        for (const Bytes& m : sent)
            if (GetPacketType(m.data()) == 116) {
                lettered = true;
                EXPECT_EQ(At<UI16>(m, 5), 63);
                EXPECT_EQ(At<SI32>(m, 9), c.letterFlag);
                EXPECT_EQ(At<SI32>(m, 13), c.letterAmount);
            }
        EXPECT_TRUE(lettered);
        EXPECT_EQ(Types(sent).back(), 2917);
        // Empties the other two queues so that their messages do not pile up over the rows; the
        // master's was emptied above.
        member->TakeSent(), applicant->TakeSent();
    }
    // a fee case the table does not know changes nothing and is logged
    Db(Answer(2717, sizeof(sDBResponse_Guild_PayRegisterFee), 1, 32).Put<SI32>(24, kGuild).Put<UI8>(2500, 1));
    // The last row of the table kept the members, so a guild still set here shows that the unknown
    // case took nobody out.
    EXPECT_EQ(InfoOf(*member).siGuildUnique, kGuild);
    EXPECT_TRUE(master->TakeSent().empty());
    EXPECT_TRUE(HasLine("Guild PayRegisterFee: unknown fee case 1 guild 51"));
}

TEST_F(GuildDB, TwoUnpaidMonthlyFeesWarnAndTheThirdDissolves) {
    // The guild record takes 2440 bytes from 16, so the money follows at 2456 and the number of
    // unpaid months at 2464.
    const auto fee = [](SI32 unpaid) {
        return Record(2723, sizeof(sDBResponse_Guild_PayMonthFee)).Put<SI32>(8, 1).Put(16, Guild()).Put<SI64>(2456, 4000)
            .Put<SI32>(2464, unpaid);
    };
    Db(fee(0));
    // With nothing unpaid, the village's unit takes over the money in the record.
    EXPECT_EQ(guilds->GetStrUnit(kVillage)->clMoney.itMoney, 4000);
    // The number of unpaid months is the letter's first byte, so the members can be told a first
    // warning from a second. dbSent is cleared in each round because Letters68 would otherwise
    // return the earlier letters too.
    for (SI32 unpaid : {1, 2}) {
        server->dbSent.clear();
        Db(fee(unpaid));
        EXPECT_EQ(Letters68(), (std::vector<std::tuple<SI32, UI16, UI8>>{{kOffline, 68, static_cast<UI8>(unpaid)}}));
        EXPECT_EQ(OnlineLetters(68), (std::vector<SI32>{kMaster, kMember}));
        EXPECT_EQ(InfoOf(*member).siGuildUnique, kGuild);
    }
    server->dbSent.clear();
    Db(fee(3));
    EXPECT_EQ(InfoOf(*member).siGuildUnique, 0);
    EXPECT_EQ(InfoOf(*master).siGuildUnique, 0);
    EXPECT_EQ(Letters68(), (std::vector<std::tuple<SI32, UI16, UI8>>{{kOffline, 68, 3}}));
    // the record keeps only its unique: no master, name, level or status of the dissolved guild
    const cltGuild* left = guilds->GetGuild(kGuild);
    // Unlike the destroy answer, after which GetGuild finds nothing, a dissolution over fees
    // leaves the record in its slot under the same unique. Code that looks up a guild must
    // therefore expect one without a master.
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->clMember[0].siPersonID, 0);
    EXPECT_EQ(left->clApplicant[0].siPersonID, 0);
    EXPECT_EQ((std::vector<SI32>{left->siMasterPersonID, left->siLevel, left->clStatus.siAbility[0], left->szName[0]}),
              (std::vector<SI32>{0, 0, 0, 0}));
}

TEST_F(GuildDB, ARenamedGuildsOnlineMembersShowTheNewNameAround) {
    // The table is renamed first and then the copy on each online member. The applicant's copy
    // stays "Old", because only the member list is walked.
    Db(Answer(2733, sizeof(sDBResponse_GuildRecord), 1, 24, Guild("Newname")));
    EXPECT_STREQ(guilds->GetGuild(kGuild)->szName, "Newname");
    EXPECT_STREQ(InfoOf(*member).szGuildName, "Newname");
    EXPECT_EQ(InfoOf(*applicant).szGuildName, std::string("Old"));
    // the members around see each online member's new name (the applicant is no member)
    const auto sent = member->TakeSent();
    // One message for each online member, the master's and his own, since both stand near enough
    // to see each other. The second carries the member's character id at 72, so they follow the
    // order of the member list. The master, who asked, gets the 2930 answer after them.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{2926, 2926}));
    for (const Bytes& m : sent) {
        const Bytes body = dbtest::BodyOf(m);
        ASSERT_EQ(body.size(), 76u);
        EXPECT_EQ(At<SI32>(body, 0), 9);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 32 + 12)), "Newname");
    }
    EXPECT_EQ(At<SI32>(dbtest::BodyOf(sent[1]), 72), member->character.GetCharUnique());
    EXPECT_EQ(Types(master->TakeSent()), (std::vector<UI16>{2926, 2926, 2930}));
    applicant->TakeSent();
    // refused with -2: the asker hears the name he asked for, nothing is stored
    Db(Answer(2733, sizeof(sDBResponse_GuildRecord), -2, 24, Guild("Taken")));
    EXPECT_STREQ(guilds->GetGuild(kGuild)->szName, "Newname");
    const auto refused = master->TakeSent();
    ASSERT_EQ(Types(refused), std::vector<UI16>{2930});
    // The result follows the 5-byte header and the name comes right after it at 9. The refused
    // name is taken from the answer and not from the table, which still holds "Newname".
    EXPECT_EQ(At<SI32>(refused[0], 5), -2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(refused[0].data() + 9)), "Taken");
}

TEST_F(GuildDB, ADonationOf25999GivesTwoPoints) {
    // The donated amount sits at 2464, directly behind the guild record, and the money the giver
    // has left at 2472. The points are rounded down: 25,999 gives 2, and the rest earns nothing.
    Db(Answer(2721, sizeof(sDBResponse_Guild_Donate), 1, 24).Put<SI64>(2464, 25999).Put<SI64>(2472, 1));
    const auto points = Sent(2712);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(At<SI32>(points[0], 8), kGuild);
    EXPECT_EQ(At<SI32>(points[0], 12), kMaster);
    EXPECT_EQ(At<SI32>(points[0], 16), 2);
    EXPECT_EQ(At<SI32>(points[0], 20), 10);
    EXPECT_EQ(At<SI32>(points[0], 24), 100);
    EXPECT_EQ(master->character.GetPersonInfo()->clIP.siMoney, 1);
    EXPECT_EQ(Types(master->TakeSent()), std::vector<UI16>{2921});
}

TEST_F(GuildDB, AFoundingIntoAFullTableAddsNothingAndARefusalIsAnswered) {
    cltGuild other = Guild();
    // Starts at 1 because SetUp has already taken one slot, so the table ends up exactly full.
    // Each copy needs its own unique, 1001 and up.
    for (SI32 i = 1; i < MAX_GUILD_NUM; ++i) {
        other.siUnique = 1000 + i;
        ASSERT_TRUE(guilds->AddGuild(&other));
    }
    cltGuild founded = Guild();
    founded.siUnique = 77;
    // The database reports success but no slot is free: the guild is not stored and the founder
    // hears nothing. The refusal with -2 is answered even then, since it needs no slot.
    Db(Answer(2701, sizeof(sDBResponse_GuildRecord), 1, 24, founded));
    EXPECT_EQ(guilds->GetGuild(77), nullptr);
    EXPECT_TRUE(master->TakeSent().empty());
    Db(Answer(2701, sizeof(sDBResponse_GuildRecord), -2, 24, founded));
    const auto sent = master->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{2901});
    EXPECT_EQ(At<SI32>(sent[0], 5), -2);
    EXPECT_EQ(At<SI32>(sent[0], 5 + 8), 77);
    // with a free slot the founder joins as master
    guilds->DeleteGuild(1001);
    Db(Answer(2701, sizeof(sDBResponse_GuildRecord), 1, 24, founded));
    EXPECT_NE(guilds->GetGuild(77), nullptr);
    EXPECT_EQ(InfoOf(*master).uiStatus, 1);
    EXPECT_EQ(InfoOf(*master).siGuildUnique, 77);
}

TEST_F(GuildDB, ATakenMastershipCopiesAnUnendedNameWithinItsField) {
    server->SetCountrySwitch(Switch_Guild_GuildMaster_Change, true);
    // Set to master first, so that the step down to 2 after the change is visible.
    InfoOf(*master).uiStatus = 1;
    // Twenty characters with no end among them. The handler must cut the name to 19 and end it
    // itself, or the letter would run on into the bytes behind the field.
    Db(Answer(9045, sizeof(sDBResponse_Guild_TakeMaster), 1, 3024).Put<SI32>(20, kMember).Text(24, std::string(20, 'x')));
    EXPECT_EQ(InfoOf(*member).uiStatus, 1);
    EXPECT_EQ(InfoOf(*master).uiStatus, 2);
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(At<UI16>(letters[0], 12), 78);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 16)), std::string(19, 'x'));
}

TEST_F(GuildDB, AMissingGuildStopsBeforeAnyMemberChangeAndShortRecordsAreDropped) {
    cltGuild unknown = Guild();
    unknown.siUnique = 999;
    // Guild 999 is not in the table. Both answers report success, so only the failed lookup can
    // stop them, and it must do so before a person is changed or a message sent.
    Db(Answer(2731, sizeof(sDBResponse_GuildRecord), 1, 24, unknown));
    Db(Answer(2709, sizeof(sDBResponse_GuildRecord), 1, 24, unknown));
    EXPECT_EQ(InfoOf(*master).siGuildUnique, kGuild);
    EXPECT_TRUE(master->TakeSent().empty());
    const std::pair<UI16, size_t> types[] = {
        {2701, sizeof(sDBResponse_GuildRecord)},        {2703, sizeof(sDBResponse_Guild_Destroy)},
        {2705, sizeof(sDBResponse_GuildRecord)},        {2707, sizeof(sDBResponse_Guild_MemberAnswer)},
        {2709, sizeof(sDBResponse_GuildRecord)},        {2711, sizeof(sDBResponse_GuildRecord)},
        {2717, sizeof(sDBResponse_Guild_PayRegisterFee)}, {2719, sizeof(sDBResponse_Guild_MemberAnswer)},
        {2721, sizeof(sDBResponse_Guild_Donate)},       {2723, sizeof(sDBResponse_Guild_PayMonthFee)},
        {2725, sizeof(sDBResponse_GuildRecord)},        {2727, sizeof(sDBResponse_Guild_SetStrFeeRate)},
        {2729, sizeof(sDBResponse_Guild_SetLevel)},     {2731, sizeof(sDBResponse_GuildRecord)},
        {2733, sizeof(sDBResponse_GuildRecord)},        {2735, sizeof(sDBResponse_Guild_ChangeMaster)},
        {9045, sizeof(sDBResponse_Guild_TakeMaster)},   {2737, sizeof(sDBResponse_Guild_Delete)},
    };
    // The result is set to 1 so that a record is dropped for its length and not as a refusal. One
    // byte under the struct size is the tightest case the length check has to catch.
    for (const auto& [type, size] : types) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
    EXPECT_NE(guilds->GetGuild(kGuild), nullptr);
}

TEST_F(GuildDB, TheFeeRateIsKeptWithinItsBoundsAndAnsweredAsReceived) {
    // Rates are kept between 10 and 100: 5 becomes 10, 50 stays, 300 becomes 100. The answer still
    // carries the rate as received, so the client can be shown 300 while 100 is stored.
    for (auto [rate, kept] : {std::pair{5, 10}, {50, 50}, {300, 100}}) {
        Db(Record(2727, sizeof(sDBResponse_Guild_SetStrFeeRate)).Put<SI32>(8, 1).Put<SI32>(12, kMaster).Put<SI32>(16, kMasterChar)
               .Put<SI32>(20, kVillage).Put<SI32>(24, rate));
        cltFee fee;
        // The unit stores the part that depends on its kind as plain bytes, so the fee is copied
        // out of them instead of read through a cast.
        std::memcpy(static_cast<void*>(&fee), guilds->GetStrUnit(kVillage)->uiKindPart.uiBytes, sizeof fee);
        EXPECT_EQ(fee.siFeeRate, kept);
        const auto sent = master->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At<SI32>(sent[0], 13), rate);
    }
}

namespace {

// Points that give the level under the thresholds 1,000 x (row + 1).
SI32 PointsOfLevel(SI32 level) {
    // Reads the loaded level table, so it is of use only after SetUp has parsed one. Steps of 100
    // cannot jump over a level that is 1,000 points wide. It returns -1 when no level below
    // 200,000 points matches.
    for (SI32 points = 0; points < 200000; points += 100)
        if (GetLevelFromExp(points) == level) return points;
    return -1;
}

class GuildPointDB : public GuildDB {
protected:
    void SetUp() override {
        GuildDB::SetUp();
        // Five heading lines come before the rows. The middle column is the threshold: 1000 in the
        // first row, 2000 in the second, and so on, simple enough to work out levels by hand.
        std::string table = "h\nh\nh\nh\nh\n";
        for (int row = 0; row < MAX_LEVEL_ROWS; ++row) table += "0 " + std::to_string(1000 * (row + 1)) + " 0\n";
        ParseLevelTable(table.data(), table.size(), false);
    }
    // The level tables are global and would otherwise stay loaded for the tests that run after
    // this one.
    void TearDown() override {
        ClearLevelTables();
        GuildDB::TearDown();
    }
    static Record Points(SI32 level, SI32 points) {
        cltGuild g = Guild();
        g.siLevel = level;
        g.siPoint = points;
        return Record(2713, sizeof(sDBResponse_Guild_SetLevel)).Put<SI32>(8, 1).Put(16, g);
    }
};

}  // namespace

TEST_F(GuildPointDB, TheLevelFollowsThePointsWithinOneToAHundred) {
    // A request goes out when the stored level and the level of the points differ, in either
    // direction: 5 with points for 3 asks for 3, and 3 with points for 5 asks for 5 at once rather
    // than stepwise. Equal levels ask for nothing.
    struct Case {
        SI32 level, pointsLevel;
        bool asked;
    } const cases[] = {{5, 3, true}, {3, 5, true}, {100, 100, false}, {1, 1, false}, {4, 4, false}};
    for (const Case& c : cases) {
        server->dbSent.clear();
        Db(Points(c.level, PointsOfLevel(c.pointsLevel)));
        const auto asked = Sent(2728);
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u) << c.level << " " << c.pointsLevel;
        if (c.asked) {
            EXPECT_EQ(At<SI32>(asked[0], 8), kGuild);
            EXPECT_EQ(At<SI32>(asked[0], 12), c.pointsLevel);
        }
    }
    // level 1 never goes down, even below its points' level
    server->dbSent.clear();
    Db(Points(1, -5));
    EXPECT_TRUE(Sent(2728).empty());
}

TEST_F(GuildPointDB, AGuildInfoPageFillsItsSlotsUpToTheTablesEnd) {
    Record page(2715, sizeof(sDBResponse_Guild_GetGuildInfo));
    // The page starts at slot 490 and carries 25 guilds, each 2440 bytes long. Slots 490 to 499
    // take uniques 2000 to 2009; the other fifteen would lie past the table's end and must be left
    // out.
    page.Put<SI32>(8, 1).Put<SI32>(12, 490);
    cltGuild g = Guild();
    for (SI32 i = 0; i < 25; ++i) {
        g.siUnique = 2000 + i;
        page.Put(16 + 2440 * i, g);
    }
    Db(page);
    EXPECT_EQ(guilds->Record(490)->siUnique, 2000);
    EXPECT_EQ(guilds->Record(499)->siUnique, 2009);
    EXPECT_EQ(guilds->GetGuild(2010), nullptr);
    // The same page with a start of -1. The unique at 16 is changed to 3000 so that a stored guild
    // could not be mistaken for one left over from the first page.
    Db(page.Put<SI32>(12, -1).Put<SI32>(16, 3000));
    EXPECT_EQ(guilds->GetGuild(3000), nullptr);
}

TEST_F(GuildPointDB, ASettlementHandsDungeonsOverAndPaysTheGuildsWithinTheBankLimit) {
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    // The map must be marked before CreateServerManagers builds the dungeon manager, whose first
    // entry is then map 7. The map info is handed out as const, hence the cast.
    const_cast<sMapInfo*>(maps->GetMapInfo(7))->bGuildDungeon = true;  // map 7 a guild dungeon
    server->CreateServerManagers();
    cltGuildDungeonMgr* dungeons = server->GetGuildDungeon();
    dungeons->SetStatus(7, 0, 0, 0);
    Record settle(2749, sizeof(sDBResponse_GuildDungeon_Settle));
    settle.Put<SI32>(8, 1);
    // The answer carries two separate lists: dungeons with their new guild, here at 976, and
    // guilds with their points and winnings, here at 16. The dungeon goes to 4444 although that
    // guild is unknown; only its letter is missing.
    settle.Put<SI32>(976, 7).Put<SI32>(980, 4444);  // handed to a guild that is not in the table
    settle.Put<SI32>(16, kGuild).Put<SI32>(20, PointsOfLevel(3)).Put<SI64>(32, 500);
    master->character.GetPersonInfo()->clBankMoney.Set(SI64{100});
    Db(settle);
    EXPECT_EQ(dungeons->Entry(0).siGuildUnique, 4444);
    EXPECT_EQ(guilds->GetGuild(kGuild)->siPoint, PointsOfLevel(3));
    EXPECT_EQ(master->character.GetPersonInfo()->clBankMoney.itMoney, 600);
    // The guild is at level 1 and its points now stand for level 3, so the settlement also asks
    // the database for the level change.
    ASSERT_EQ(Sent(2728).size(), 1u);
    const auto letters = Sent(5100);  // letter 70 to the offline member; no 71 for the unknown guild
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(At<SI32>(letters[0], 8), kOffline);
    EXPECT_EQ(At<UI16>(letters[0], 12), 70);
    EXPECT_EQ(At<SI32>(letters[0], 16), PointsOfLevel(3));
    EXPECT_EQ(At<SI64>(letters[0], 20), 500);
    EXPECT_TRUE(OnlineLetters(71).empty());
    // a sum past 1,000,000,000 leaves the bank as it was; negative winnings count as 0
    master->character.GetPersonInfo()->clBankMoney.Set(SI64{999999900});
    // 999,999,900 + 500 is 1,000,000,400, over the limit, so the whole payment is left out rather
    // than cut to fit. The points stay the same because -3 is added as 0.
    Db(settle.Put<SI32>(20, -3));
    EXPECT_EQ(master->character.GetPersonInfo()->clBankMoney.itMoney, 999999900);
    EXPECT_EQ(guilds->GetGuild(kGuild)->siPoint, PointsOfLevel(3));
}

TEST_F(GuildPointDB, ADungeonHandedToAKnownGuildIsNoticedWithTheGuildsAndTheMapsNames) {
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    auto* map = const_cast<sMapInfo*>(maps->GetMapInfo(7));
    map->bGuildDungeon = true;
    std::memset(map->szMapName, 'M', sizeof map->szMapName);  // a name filling its field, no end
    server->CreateServerManagers();
    Record settle(2749, sizeof(sDBResponse_GuildDungeon_Settle));
    settle.Put<SI32>(8, 1).Put<SI32>(976, 7).Put<SI32>(980, kGuild);
    // The text manager is global. It is emptied before the two test texts are loaded and again
    // after the answer, so that they do not reach other tests.
    g_clTextMgr.Init();
    const std::string texts = testsupport::TableBytes("6755\tDungeon\n6756\t%s holds %s\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    // With a grade of 3 he is skipped although he stands in the member list. He is the only one
    // not online, so no database letter may appear at all.
    guilds->GetGuild(kGuild)->clMember[2].uiGrade = 3;  // the offline member only applies
    Db(settle);
    g_clTextMgr.Init();
    // letter 71 to the members, not to one whose status is an applicant's
    EXPECT_TRUE(Sent(5100).empty());
    EXPECT_EQ(OnlineLetters(71), (std::vector<SI32>{kMaster, kMember}));
    ASSERT_EQ(server->siNoticeWrite, 1);
    const auto& notice = server->Notice(0);
    // The map name fills its field without an end, so the notice must hold exactly as many M's as
    // the field has bytes. Reading it as an ordinary C string would run past the field.
    EXPECT_EQ(std::string(notice.szText), "Guildname holds " + std::string(sizeof map->szMapName, 'M'));
    EXPECT_STREQ(notice.szName, "Dungeon");
    EXPECT_EQ(notice.siKind, 5);
}

TEST_F(GuildPointDB, ADungeonOfAThousandPointsScores29AndItsRewardIsPostedToTheMaster) {
    cltMapManager* maps = MainManager<cltMapManager>(server.get());
    const_cast<sMapInfo*>(maps->GetMapInfo(7))->bGuildDungeon = true;
    server->CreateServerManagers();
    testsupport::AddGiftItems(server.get(), {500, 600});
    auto* table = server->Install(MainManagerMember<cltGuildDungeonItemInfo>(), new cltGuildDungeonItemInfo());
    // The five steps pair with the five items: more than 10 earns item 500, more than 29 earns
    // 600. A score of 29 sits right on the second step and must still give 500. The 4 is the
    // number of items posted.
    static cltGuildDungeonItem rewards{7, 4, {10, 29, 100, 200, 300}, {500, 600, 600, 600, 600}};
    table->pclInfo[0] = &rewards;  // 29 reaches the first step only, 30 the second
    for (auto [area, unique] : {std::pair{0u, 500}, {UI32{ConstServiceArea_Europe}, 0}}) {
        server->uiServiceArea = area;
        // Set again in each round, because the settlement takes the dungeon away from its guild,
        // as the last check of the loop shows.
        server->GetGuildDungeon()->SetStatus(7, kGuild, 1000, 0);
        server->dbSent.clear();
        Db(Record(2749, sizeof(sDBResponse_GuildDungeon_Settle)).Put<SI32>(8, 1));
        const auto posted = Sent(1820);
        ASSERT_EQ(posted.size(), unique ? 1u : 0u);  // Europe scores 0: no reward
        if (unique) {
            // the system post: value 0, the master by person id, no name, the item at 36
            ASSERT_EQ(posted[0].size(), 124u);
            EXPECT_EQ(At<SI32>(posted[0], 8), 0);
            EXPECT_EQ(At<SI32>(posted[0], 12), kMaster);
            EXPECT_EQ(posted[0][16], 0);
            EXPECT_EQ(At<SI16>(posted[0], 36), unique);
            EXPECT_EQ(At<SI16>(posted[0], 38), 4);
        }
        EXPECT_EQ(server->GetGuildDungeon()->Entry(0).siGuildUnique, 0);
    }
    // The rewards are a static object that the table does not own, so the pointer is taken out
    // before the server and its table go away.
    table->pclInfo[0] = nullptr;
}
