/*
 * Runs the ministry manager on a server main object whose database messages are caught instead of
 * sent. Requests go out through the manager and land in db; the answers are built by hand as
 * records and passed to the ministry's setters. What a ministry accepted is then read back through
 * its getters, the query service, the auto-hunting settings or the packets of a client. Most reads
 * give a default or fail until a successful answer has been stored, so the tests check the state
 * before and after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/systems/cltAutoHuntingManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/MinisterRecords.h"

using testsupport::MinisterInfoRecord;
using testsupport::MinisterRecord;

namespace {

// One caught database message. The bytes are copied, so they stay valid after the sender's buffer
// is gone.
struct Sent {
    SI32 session;
    std::vector<UI8> bytes;
    UI16 Type() const { return GetPacketType(bytes.data()); }
};

class MinisterTest : public chartest::CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        // The hook is set before the manager is made, so a message sent during its construction
        // would be caught too. The budget test relies on there being none, as it expects exactly
        // one message after one call.
        main->onSendDBMsg = [this](SI32 session, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.push_back({session, std::vector<UI8>(b, b + n)});
            return true;
        };
        ministers = main->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    }
    // A live person at id 1.
    cltCharServer* Person() {
        // SendInfo needs somebody at the id it is given. The maximum life is set first so that the
        // life of 100 does not exceed it.
        cltCharServer* c = AddOwnSlot(1);
        Place(1, 1, chartest::KIND_HERO, 10, 10, nullptr, 0, 77);
        Client(1);
        c->clParam.siMaxLife = 100;
        c->SetLife(100);
        return c;
    }

    // Set in SetUp to the installed manager; this fixture does not delete it.
    cltMinisterMgr* ministers = nullptr;
    std::vector<Sent> db;
};

}  // namespace

TEST_F(MinisterTest, TheSevenPostsAskTheDatabaseForTheirInformationInOrder) {
    // Posts are numbered from 1 to 7, and a number outside that gives null instead of a
    // neighbouring post.
    EXPECT_EQ(ministers->GetMinister(0), nullptr);
    EXPECT_EQ(ministers->GetMinister(8), nullptr);
    EXPECT_EQ(ministers->GetMinister(MINISTER_IZO), ministers->GetIzo());
    EXPECT_EQ(ministers->GetMinister(MINISTER_HOZO), ministers->GetHozo());
    EXPECT_EQ(ministers->GetMinister(MINISTER_BYUNGZO), ministers->GetByungzo());
    EXPECT_EQ(ministers->GetMinister(MINISTER_HYUNGZO), ministers->GetHyungzo());
    EXPECT_EQ(ministers->GetMinister(MINISTER_GONGZO), ministers->GetGongzo());
    EXPECT_EQ(ministers->GetMinister(MINISTER_VARDUN), ministers->GetVardun());
    for (SI32 i = 1; i <= MINISTER_COUNT; ++i) EXPECT_EQ(ministers->GetMinister(i)->GetIndex(), i);

    ministers->InitializeDB();
    std::vector<UI16> types;
    for (const Sent& s : db) {
        types.push_back(s.Type());
        EXPECT_EQ(s.session, 0);
        // Two bytes of size, a zero byte and two bytes of type, low byte first, make the header;
        // three zero bytes follow. The type is copied from the message itself, so only the
        // comparison of types after the loop proves which messages were sent and in what order.
        std::vector<UI8> expected{8, 0, 0, static_cast<UI8>(s.Type() & 0xFF), static_cast<UI8>(s.Type() >> 8), 0, 0, 0};
        if (s.Type() == DBMSG_REQUEST_GETHYUNGZOINFO) expected = {5, 0, 0, 0xAC, 0x16};  // the header alone
        EXPECT_EQ(s.bytes, expected);
    }
    EXPECT_EQ(types, (std::vector<UI16>{DBMSG_REQUEST_GETIZOINFO, DBMSG_REQUEST_GETHOZOINFO, DBMSG_REQUEST_GETYEZOINFO,
                                        DBMSG_REQUEST_GETBYUNGZOINFO, DBMSG_REQUEST_GETHYUNGZOINFO,
                                        DBMSG_REQUEST_GETGONGZOINFO, DBMSG_REQUEST_GETVARDUNINFO}));
}

TEST_F(MinisterTest, AGetAnswerIsKeptOnlyWhenItSucceedsAndHoldsTheWholeRecordThenShownToWhoAsks) {
    Person();
    cltIzo* izo = ministers->GetIzo();
    // Zeroed as a whole, so that the later memcmp over the full struct compares known bytes.
    sIzoInfo info{};
    info.clHead.siPersonID = 31;
    std::strcpy(info.clHead.szCharName, "Minister");
    info.siPriceRate = 60;
    info.siTaxRate = 12;
    info.siSecondRate = 4;

    // the items' questions wait for the database
    SI32 rate = 0;
    SI16 bonus = 0;
    // The manager itself is the service, so both ways of asking read the same stored record.
    EXPECT_EQ(InstalledService<cltMinisterQueries>(), ministers);
    EXPECT_FALSE(MainService<cltMinisterQueries>().GetRate(rate));
    EXPECT_FALSE(MainService<cltMinisterQueries>().GetDismantleBonus(bonus));

    std::vector<UI8> failed = MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, info, 0);
    std::vector<UI8> cut = MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, info);
    // One byte is dropped and the size in the header lowered to match. The record is consistent in
    // itself, and only the check against the full struct can refuse it.
    cut.resize(cut.size() - 1);
    const UI16 cutSize = static_cast<UI16>(cut.size());
    std::memcpy(cut.data(), &cutSize, 2);
    EXPECT_FALSE(izo->SetInfoFromDB(failed.data()));
    EXPECT_FALSE(izo->SetInfoFromDB(cut.data()));
    EXPECT_FALSE(izo->HasInfo());
    EXPECT_EQ(izo->GetMerchantTaxRate(), 0);

    // The temporary record dies at the end of this statement, so the checks below hold only
    // because the ministry keeps its own copy.
    ASSERT_TRUE(izo->SetInfoFromDB(MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, info).data()));
    EXPECT_EQ(izo->GetMerchantTaxRate(), 12);
    EXPECT_TRUE(izo->IsHolder(31));
    EXPECT_FALSE(izo->IsHolder(32));
    EXPECT_FALSE(ministers->GetHozo()->IsHolder(0));  // nobody holds an empty post
    // GetRate answers with siPriceRate and GetDismantleBonus with siSecondRate.
    ASSERT_TRUE(MainService<cltMinisterQueries>().GetRate(rate));
    EXPECT_EQ(rate, 60);
    ASSERT_TRUE(MainService<cltMinisterQueries>().GetDismantleBonus(bonus));
    EXPECT_EQ(bonus, 4);

    // a character asks: it gets the record as the answer to its request
    EXPECT_TRUE(izo->SendInfo(1));
    EXPECT_FALSE(izo->SendInfo(2));  // nobody there
    ASSERT_EQ(Client(1).All().size(), 1u);
    const std::vector<UI8> msg = Client(1).All()[0];
    EXPECT_EQ(GetPacketType(msg.data()), GAMEMSG_RESPONSE_GETIZOINFO);
    // The client gets the plain record straight after the packet header, with nothing between or
    // behind.
    ASSERT_EQ(msg.size(), kPacketHeaderSize + sizeof(sIzoInfo));
    EXPECT_EQ(std::memcmp(msg.data() + kPacketHeaderSize, &info, sizeof info), 0);

    // a set answer takes the new record and shows it to the character that asked
    info.siTaxRate = 20;
    // The last two arguments are the result and the character that asked. With result 0 the call
    // fails and the client still has one message.
    EXPECT_FALSE(izo->SetInfoResult(MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, info, 0, 1).data()));
    EXPECT_EQ(Client(1).All().size(), 1u);
    EXPECT_TRUE(izo->SetInfoResult(MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, info, 1, 1).data()));
    EXPECT_EQ(izo->GetMerchantTaxRate(), 20);
    EXPECT_EQ(Client(1).All().size(), 2u);
}

TEST_F(MinisterTest, SpendingTheBudgetSendsTheNegatedAmountAndANegativeAmountNothing) {
    cltMinister* vardun = ministers->GetMinister(MINISTER_VARDUN);
    EXPECT_TRUE(vardun->SpendBudget(500));
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].session, 0);
    // The amount starts at byte 8 as a 64-bit number, low byte first: 0xFE0C is 65036, which is
    // 65536 - 500, and the other bytes carry the sign.
    EXPECT_EQ(db[0].bytes, (std::vector<UI8>{16, 0, 0, 0xC6, 0x16, 0, 0, 0,  // size 16, type 5830
                                             0x0C, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));  // -500
    EXPECT_FALSE(vardun->SpendBudget(-1));
    EXPECT_TRUE(vardun->SpendBudget(0));  // nothing to charge, but charged
    EXPECT_EQ(db.size(), 2u);

    // the collected tax takes what is not negative
    vardun->AddTax(300);
    // Left out, not subtracted: the total stays 300 and does not fall to 100.
    vardun->AddTax(-200);
    vardun->AddTax(0);
    EXPECT_EQ(vardun->GetTax(), 300);
}

TEST_F(MinisterTest, TheWorksMinistryGivesTheMakingRateOfAClassWhileItLiesInZeroToFifty) {
    sGongzoInfo info{};
    info.siRate[1] = 50;
    info.siRate[2] = 51;
    info.siRate[3] = -1;
    info.siRate[13] = 7;
    info.siRate[0] = 9;  // not a class
    ASSERT_TRUE(ministers->GetGongzo()->SetInfoFromDB(MinisterInfoRecord(DBMSG_RESPONSE_GETGONGZOINFO, info).data()));
    // 50 is still allowed, while 51 and -1 give 0. Classes run from 1 to 13, so 0 gives nothing
    // although its slot holds 9, and 14 lies past the end. Class 4 was never set.
    const struct {
        SI32 makeClass, rate;
    } cases[] = {{1, 50}, {2, 0}, {3, 0}, {13, 7}, {0, 0}, {14, 0}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(ministers->GetGongzo()->GetMakeRate(c.makeClass), c.rate) << c.makeClass;
    // other ministries set no rates
    EXPECT_EQ(ministers->GetMinister(MINISTER_IZO)->GetMakeRate(1), 0);
}

TEST_F(MinisterTest, TheHozoKeepsItsShopLimitInZeroToFortyAndRaisesItsLimitsOnly) {
    cltHozo* hozo = ministers->GetHozo();
    EXPECT_EQ(hozo->GetShopLimit(), 40);  // at creation
    // A full record clamps the shop limit and may lower it, as the step from 40 to 0 shows. The
    // last pass leaves 12 shops and 120 residents, the starting point for the limits below.
    for (const auto& [given, kept] : {std::pair{55, 40}, {-3, 0}, {12, 12}}) {
        sHozoInfo info{};
        info.siShopLimit = given;
        info.siResidentLimit = 120;
        ASSERT_TRUE(hozo->SetInfoFromDB(MinisterInfoRecord(DBMSG_RESPONSE_GETHOZOINFO, info).data()));
        EXPECT_EQ(hozo->GetShopLimit(), kept) << given;
    }
    // Residents first, then shops. Both lie under the stored 120 and 12, so the call succeeds but
    // changes nothing.
    const SI32 lower[2] = {110, 5};
    ASSERT_TRUE(hozo->SetLimits(MinisterRecord(DBMSG_RESPONSE_SETHOZOLIMITS, 12, lower, sizeof lower).data()));
    EXPECT_EQ(hozo->GetResidentLimit(), 120);
    EXPECT_EQ(hozo->GetShopLimit(), 12);
    // 130 is taken as it is. 60 is above 12 but is cut to the maximum of 40.
    const SI32 higher[2] = {130, 60};
    ASSERT_TRUE(hozo->SetLimits(MinisterRecord(DBMSG_RESPONSE_SETHOZOLIMITS, 12, higher, sizeof higher).data()));
    EXPECT_EQ(hozo->GetResidentLimit(), 130);
    EXPECT_EQ(hozo->GetShopLimit(), 40);
    EXPECT_FALSE(hozo->SetLimits(MinisterRecord(DBMSG_RESPONSE_SETHOZOLIMITS, 12, higher, 4).data()));  // cut short
}

TEST_F(MinisterTest, TheListsAreStoredAsTheyCome) {
    std::vector<UI8> angels(HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE);
    // Counting bytes show a shifted copy, which a constant fill would hide. They also make byte 5
    // nonzero, so the zero read after the two refused answers proves that nothing was stored.
    for (size_t i = 0; i < angels.size(); ++i) angels[i] = static_cast<UI8>(i);
    cltHozo* hozo = ministers->GetHozo();
    const UI32 at = dbministry::kListEntries;
    const UI32 size = static_cast<UI32>(angels.size());
    EXPECT_FALSE(hozo->SetAngelList(MinisterRecord(DBMSG_RESPONSE_GETHOZOANGELLIST, at, angels.data(), size, 0).data()));
    EXPECT_FALSE(hozo->SetAngelList(MinisterRecord(DBMSG_RESPONSE_GETHOZOANGELLIST, at, angels.data(), size - 1).data()));
    EXPECT_EQ(hozo->GetAngelList()[5], 0);
    ASSERT_TRUE(hozo->SetAngelList(MinisterRecord(DBMSG_RESPONSE_GETHOZOANGELLIST, at, angels.data(), size).data()));
    EXPECT_EQ(std::memcmp(hozo->GetAngelList(), angels.data(), size), 0);
    ASSERT_TRUE(hozo->SetAngelApplyerList(MinisterRecord(DBMSG_RESPONSE_GETHOZOANGELAPPLYERLIST, at, angels.data(), size).data()));
    EXPECT_EQ(std::memcmp(hozo->GetAngelApplyerList(), angels.data(), size), 0);

    // the police come whatever the result; the criminal list only from a successful answer
    cltHyungzo* hyungzo = ministers->GetHyungzo();
    std::vector<UI8> police(HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE, 7);
    std::vector<UI8> criminals(HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE, 9);
    EXPECT_TRUE(hyungzo->SetPoliceList(
        MinisterRecord(DBMSG_RESPONSE_GETHYUNGZOPOLICELIST, at, police.data(), static_cast<UI32>(police.size()), 0).data()));
    // The last byte is checked to show that the list was copied to its end.
    EXPECT_EQ(hyungzo->GetPoliceList()[HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE - 1], 7);
    const UI32 criminalSize = static_cast<UI32>(criminals.size());
    EXPECT_FALSE(hyungzo->SetCriminalList(
        MinisterRecord(DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST, at, criminals.data(), criminalSize, 0).data()));
    EXPECT_TRUE(hyungzo->SetCriminalList(
        MinisterRecord(DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST, at, criminals.data(), criminalSize).data()));
    EXPECT_EQ(hyungzo->GetCriminalList()[0], 9);
}

TEST_F(MinisterTest, TheAutoHuntingReportsReadTheJusticeMinistrysSettings) {
    sAutoHuntSettings settings{};
    EXPECT_FALSE(cltAutoHuntingWorld::Current().Minister(&settings));  // nothing from the database yet
    sHyungzoInfo info{};
    // The values differ from each other, so a setting read from the wrong field would show.
    info.uiStealLimit = 5;
    info.uiAutoHuntSeconds = 120;
    info.uiPrisonMinutes = 30;
    info.uiPenaltyFactor = 60;
    ASSERT_TRUE(ministers->GetHyungzo()->SetInfoFromDB(MinisterInfoRecord(DBMSG_RESPONSE_GETHYUNGZOINFO, info).data()));
    ASSERT_TRUE(cltAutoHuntingWorld::Current().Minister(&settings));
    EXPECT_EQ(settings.siTimeLimit, 120);
    EXPECT_EQ(settings.siPrisonMinutes, 30);
    EXPECT_EQ(settings.siPenaltyFactor, 60);
}
