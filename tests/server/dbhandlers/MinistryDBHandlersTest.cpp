// The ministries' answers: each get answer reaching its own entry, the Byungzo's rate range, the
// imprisonment with its request for the justice ministry, and the minister appointment's letters.
#include <gtest/gtest.h>
#include <vector>


#include "NLib/NPacket.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;

// The character slot of the person who asked for the change, as opposed to the person IDs such as
// 20.
constexpr UI16 kActing = 3;

// Answers are built by Detail and Prison or in the test itself, passed through Db, and checked
// against the minister entries, the online characters and the follow-up requests to the database.
class MinistryDB : public villagetest::VillageDBTest {
protected:
    void SetUp() override {
        VillageDBTest::SetUp();
        ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    }
    // The asker's character is in the body at offset 12 here, while Prison puts it in the packet
    // header. The value 8 is at 16, the greeting at 20 and the rate at 276.
    static Record Detail(SI32 result, SI32 rate) {
        return Record(DBMSG_RESPONSE_SETBYUNGZODETAIL, sizeof(sDBResponse_SetByungzoDetail)).Put<SI32>(8, result)
            .Put<UI16>(12, kActing).Put<SI32>(16, 8).Text(20, "Hold the gates").Put<SI32>(276, rate);
    }
    static Record Prison(SI32 result, const char* name) {
        sNameValue50 prison{};
        // A mark to recognise the record by: finding 30 in a character shows that the prison
        // record was copied to it.
        prison.siValue2 = 30;
        return Record(DBMSG_RESPONSE_SETPRISONUSER, sizeof(sDBResponse_SetPrisonUser), kActing).Put<SI32>(8, result)
            .Text(12, name).Put<SI32>(32, 99).Put(36, prison);
    }
    cltMinisterMgr* ministers = nullptr;
};

}  // namespace

TEST_F(MinistryDB, EachGetAnswerReachesOnlyItsMinistry) {
    // Pairs an answer's type with the ministry that must receive it and the size of its body after
    // the common head.
    const struct {
        UI16 type;
        SI32 entry;
        UI32 body;
    } answers[] = {{DBMSG_RESPONSE_GETBYUNGZOINFO, MINISTER_BYUNGZO, kByungzoInfoBody},
                        {DBMSG_RESPONSE_GETGONGZOINFO, MINISTER_GONGZO, kGongzoInfoBody},
                        {DBMSG_RESPONSE_GETHYUNGZOINFO, MINISTER_HYUNGZO, kHyungzoInfoBody},
                        {DBMSG_RESPONSE_GETHOZOINFO, MINISTER_HOZO, kHozoInfoBody},
                        {DBMSG_RESPONSE_GETIZOINFO, MINISTER_IZO, kIzoInfoBody},
                        {DBMSG_RESPONSE_GETYEZOINFO, MINISTER_YEZO, kYezoInfoBody},
                        {DBMSG_RESPONSE_GETVARDUNINFO, MINISTER_VARDUN, kVardunInfoBody}};
    for (const auto& a : answers) {
        // A fresh manager for each answer; otherwise the entries filled by earlier answers would
        // still report having information.
        server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
        // The installed manager has been replaced, so the fixture's pointer is fetched again
        // before it is used.
        ministers = MainManager<cltMinisterMgr>(server.get());
        const size_t size = dbministry::kInfo + a.body;
        DbShort(Record(a.type, size - 1).Put<SI32>(8, 1), size);
        Db(Record(a.type, size).Put<SI32>(8, 1));
        // Runs over the whole range of ministries, so an answer stored in a second entry fails as
        // surely as one not stored.
        for (SI32 entry = MINISTER_IZO; entry <= MINISTER_VARDUN; ++entry)
            EXPECT_EQ(ministers->GetMinister(entry)->HasInfo(), entry == a.entry) << a.type << " entry " << entry;
    }
}

TEST_F(MinistryDB, TheByungzosRateOutsideFortyToSixtyBecomesForty) {
    Online(kActing, 20);
    // A rate out of range is not moved to the nearer end: 70 becomes 40, not 60. 39 is the first
    // value below the range, and 55 passes unchanged.
    for (const auto& [rate, stored] : {std::pair{70, 40}, std::pair{55, 55}, std::pair{39, 40}}) {
        Db(Detail(1, rate));
        EXPECT_EQ(ministers->GetByungzo()->clInfo.siRate, stored) << rate;
    }
    EXPECT_STREQ(ministers->GetByungzo()->clInfo.clHead.szGreeting, "Hold the gates");
    EXPECT_EQ(ministers->GetByungzo()->clInfo.siValue, 8);
    // a refused detail changes nothing
    Db(Detail(0, 55));
    // The loop ended with 40 stored, so the refused answer's valid 55 would show if it had been
    // applied.
    EXPECT_EQ(ministers->GetByungzo()->clInfo.siRate, 40);
}

TEST_F(MinistryDB, AnImprisonmentAsksTheJusticeMinistryEvenForANameOffline) {
    Online(kActing, 20);
    Db(Prison(1, "Nobody"));
    // No character is called "Nobody", yet the request goes out: it depends on the result and not
    // on finding the person.
    EXPECT_EQ(DbSent(DBMSG_REQUEST_GETHYUNGZOINFO).size(), 1u);
    EXPECT_EQ(Server().responses, (std::vector<std::pair<SI32, SI32>>{{kActing, 1}}));
    // the named person online goes to prison with the record
    servertest::OnlinePerson& convict = Online(7, 70, "Convict");
    Db(Prison(1, "Convict"));
    EXPECT_EQ(convict.character.GetPersonInfo()->clNameValue.siValue2, 30);
    // another result imprisons nobody and asks nothing, also when the asker has left
    server->dbSent.clear();
    // Set back to 0 because the successful answer left 30 there, which would hide whether the next
    // ones write it again.
    convict.character.GetPersonInfo()->clNameValue.siValue2 = 0;
    Db(Prison(2, "Convict"));
    // Offset 6 is the header's character slot. Nobody is in slot 9, so this is an answer whose
    // asker is gone.
    Db(Prison(2, "Convict").Put<UI16>(6, 9));
    EXPECT_TRUE(DbSent(DBMSG_REQUEST_GETHYUNGZOINFO).empty());
    EXPECT_EQ(convict.character.GetPersonInfo()->clNameValue.siValue2, 0);
}

TEST_F(MinistryDB, AnAppointmentMovesThePostAndRefreshesEveryMinistry) {
    servertest::OnlinePerson& appointer = Online(kActing, 20);
    servertest::OnlinePerson& dismissed = Online(5, 21);
    // The post held before the appointment, so that the 0 expected afterwards is a real change.
    dismissed.character.GetPersonInfo()->clBI.uiGRank = 4;
    auto appoint = [&](SI32 appointerId) {
        // The word at 12 is stored low byte first: 0x0104 gives the post 4 at offset 12 and 1 at
        // offset 13. The person IDs follow: the appointer, the one dismissed (21) and the one
        // appointed (22).
        Db(Record(DBMSG_RESPONSE_SETMINISTER, sizeof(sDBResponse_SetMinister)).Put<SI32>(8, 1).Put<UI16>(12, 0x0104)
               .Put<SI32>(16, appointerId).Put<SI32>(20, 21).Put<SI32>(24, 22));
    };
    appoint(20);
    EXPECT_EQ(dismissed.character.GetPersonInfo()->clBI.uiGRank, 0);
    const auto kept = DbSent(DBMSG_REQUEST_PUSHLETTER);  // the appointed person is offline
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(requesttest::At<SI32>(kept[0], 8), 22);
    // The letter starts at 12 in the request, and its byte 12 is the post, again 4.
    EXPECT_EQ(requesttest::At<UI8>(kept[0], 12 + 12), 4);
    // The appointer is online, so the ministries are asked for anew; two of those requests stand
    // for the rest.
    EXPECT_EQ(DbSent(DBMSG_REQUEST_GETIZOINFO).size(), 1u);
    EXPECT_EQ(DbSent(DBMSG_REQUEST_GETHYUNGZOINFO).size(), 1u);
    (void)appointer;
    // an appointer gone stops before the ministries are read again
    server->dbSent.clear();
    // Person 23 is not online. The requests were cleared just before, so one found now could come
    // from this call alone.
    appoint(23);
    EXPECT_TRUE(DbSent(DBMSG_REQUEST_GETIZOINFO).empty());
    // the post is the basic information's byte 29, which the item rules read as the class byte
    servertest::OnlinePerson& appointed = Online(6, 22);
    // Person 22 is online this time, so the post is written to the character itself.
    appoint(20);
    // Read as a raw byte on purpose: this ties the position of the post in the record to the class
    // byte checked next, so moving fields in the record breaks the test.
    EXPECT_EQ(reinterpret_cast<const UI8*>(appointed.character.GetPersonInfo())[29], 4);
    EXPECT_EQ(appointed.character.GetClassByte(), 4);
    EXPECT_EQ(appointed.character.GetPassFlagA(), 0) << "no angel";
}

TEST_F(MinistryDB, EachOwnAnswerOneByteShortIsDropped) {
    // The get answers have their short records tested above. The last two sizes come from offsets:
    // the limit's offset plus its 4 bytes, and the list's start plus the number of entries times
    // their size.
    ExpectShortDropped({{DBMSG_RESPONSE_SETBYUNGZODETAIL, sizeof(sDBResponse_SetByungzoDetail)},
                        {DBMSG_RESPONSE_VARDUNREFRESH, sizeof(sDBResponse_VardunRefresh)},
                        {DBMSG_RESPONSE_GETCHANGEDNAMELIST, sizeof(sDBResponse_GetChangedNameList)},
                        {DBMSG_RESPONSE_SETPRISONUSER, sizeof(sDBResponse_SetPrisonUser)},
                        {DBMSG_RESPONSE_SETMINISTER, sizeof(sDBResponse_SetMinister)},
                        {DBMSG_RESPONSE_HOZOAPPOINTMENTDONE, sizeof(sDBResponse_MinisterActionDone)},
                        {DBMSG_RESPONSE_MINISTERACTIONDONE, sizeof(sDBResponse_MinisterActionDone)},
                        {DBMSG_RESPONSE_SETHOZOLIMITS, dbministry::kShopLimit + 4},
                        {DBMSG_RESPONSE_GETHYUNGZOPOLICELIST, dbministry::kListEntries + HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE}});
}

TEST_F(MinistryDB, EachEntrySetAnswerIsKeptWholeByItsMinistry) {
    const struct {
        UI16 type;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; it picks the store where the answer should be found.
        const std::vector<UI8>& (*kept)(cltMinisterMgr&);
    } answers[] = {
        {DBMSG_RESPONSE_SETHOZOANGELAPPLYER, [](cltMinisterMgr& m) -> const std::vector<UI8>& { return m.GetHozo()->GetAngelApplyerAnswer(); }},
        {DBMSG_RESPONSE_SETHOZOANGEL, [](cltMinisterMgr& m) -> const std::vector<UI8>& { return m.GetHozo()->GetAngelAnswer(); }},
        {DBMSG_RESPONSE_SETHYUNGZOPOLICE, [](cltMinisterMgr& m) -> const std::vector<UI8>& { return m.GetHyungzo()->GetPoliceAnswer(); }},
        {DBMSG_RESPONSE_SETHYUNGZOCRIMINAL, [](cltMinisterMgr& m) -> const std::vector<UI8>& { return m.GetHyungzo()->GetCriminalAnswer(); }},
    };
    // The manager is not renewed between answers, so one that overwrote an earlier store would be
    // caught by the type checks after the loop.
    for (const auto& a : answers) {
        // 4242 is a mark in the body. The comparison covers all 24 bytes, header included, since
        // the answer is kept as it came.
        const Record r = Record(a.type, 24).Put<SI32>(8, 1).Put<SI32>(12, 4242);
        Db(r);
        EXPECT_EQ(a.kept(*ministers), r.bytes) << a.type;
    }
    // each answer went to its own store only
    EXPECT_EQ(GetPacketType(ministers->GetHozo()->GetAngelApplyerAnswer().data()), DBMSG_RESPONSE_SETHOZOANGELAPPLYER);
    EXPECT_EQ(GetPacketType(ministers->GetHyungzo()->GetCriminalAnswer().data()), DBMSG_RESPONSE_SETHYUNGZOCRIMINAL);
}
