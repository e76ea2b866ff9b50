// The bank accounts: the fee of an empty account, the rates' floor, the account change's results and
// its stock flag, the refused results, a character gone and a village without a bank.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg1200Bank.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBankManager.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;

// Hand-built database answers go to the server through Db, and the tests read back what each one
// left behind. An answer can touch the acting character's person info, one or two bank units, the
// responses kept by the test server and the reports. The records are filled by byte offset, so the
// fixture's builders must stay in step with the response structs. Most tests first bring the
// acting person online, since an answer is applied through that character.
constexpr UI16 kActing = 3;
// It differs from the character id, so a handler that mixed the two up would fail the stock
// request's check of 3 at offset 6 and 40 at offset 8.
constexpr SI32 kPerson = 40;

class BankDB : public villagetest::VillageDBTest {
protected:
    void SetUp() override {
        // The base must run first: the lines below already use its server and cm.
        VillageDBTest::SetUp();
        banks = server->Install(MainManagerMember<cltBankManager>(), new cltBankManager(cm, RANKTYPE_BANK, ""));
        // Only villages 4 and 6 get a bank. Change names them as first and second village, and 9
        // stays free as a village without one.
        banks->MakeUnit(4);
        banks->MakeUnit(6);
    }
    // Each amount is different, so a value stored in the wrong field shows. Of those checked, 5000
    // ends in clBankMoney, 17 in siSecond, 9 in siValue9, 250 in the person's siMoney, 11 in
    // village 4's clMoney2 and 44 in the second village's clMoney.
    static Record Change(SI32 result, UI8 stockFlag = 0, SI32 secondVillage = 6) {
        return Record(DBMSG_RESPONSE_CHANGEBANKACCOUNT, sizeof(sDBResponse_ChangeBankAccount), kActing).Put<SI32>(8, result)
            .Put<SI64>(16, 5000).Put<SI32>(24, 4).Put<SI32>(28, 17).Put<SI32>(32, 9).Put<SI64>(40, 250).Put<SI64>(48, 11)
            .Put<SI64>(56, 22).Put<SI32>(64, secondVillage).Put<SI64>(72, 33).Put<SI64>(80, 44).Put<UI8>(88, stockFlag);
    }
    // The rate is at offset 24 and the least fee, fixed at 100, at offset 32; both are meant for
    // village 4.
    static Record Rate(SI32 result, SI32 first) {
        return Record(DBMSG_RESPONSE_SETBANKRATE, sizeof(sDBResponse_SetBankRate), kActing).Put<SI32>(8, result).Put<SI32>(16, 4)
            .Put<SI32>(24, first).Put<SI64>(32, 100);
    }
    cltPersonInfo& PersonOf(servertest::OnlinePerson& p) { return *p.character.GetPersonInfo(); }
    cltBankManager* banks = nullptr;
};

}  // namespace

TEST_F(BankDB, AFeeOnAnEmptyAccountDoesNothing) {
    servertest::OnlinePerson& p = Online(kActing, kPerson);
    PersonOf(p).clIP.siMoney = 70;
    Record fee(DBMSG_RESPONSE_BANKACCOUNTFEE, sizeof(sDBResponse_BankAccountFee), kActing);
    // Offset 16 is left out here: the handler takes that as the empty account, so neither 999 nor
    // 12 may be stored.
    fee.Put<SI32>(8, 1).Put<SI32>(24, 4).Put<SI64>(40, 999).Put<SI64>(56, 12);
    Db(fee);
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 70);
    EXPECT_EQ(banks->GetBankUnit(4)->clStrInfo.clMoney.itMoney, 0);
    EXPECT_TRUE(Server().responses.empty());
    // Put changes the same record in place, so offset 16 is the one difference from the first
    // pass, and it alone lets the fee through.
    Db(fee.Put<SI64>(16, 1));
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 999);
    EXPECT_EQ(banks->GetBankUnit(4)->clStrInfo.clMoney.itMoney, 12);
    EXPECT_EQ(Server().responses.size(), 1u);
}

TEST_F(BankDB, AFirstRateOfZeroIsStoredAsOneAndAnotherResultIsReported) {
    Online(kActing, kPerson);
    Db(Rate(1, 0));
    // The rate was sent as 0 and is raised to 1, while the least fee is kept as sent.
    EXPECT_EQ(banks->GetBankUnit(4)->Bank()->clFee.siFeeRate, 1);
    EXPECT_EQ(banks->GetBankUnit(4)->Bank()->clFee.siMinFee, 100);
    EXPECT_EQ(Server().responses.size(), 1u);
    Db(Rate(2, 30));
    EXPECT_EQ(Reports(), std::vector<std::string>{"fdd:2"});
    // Still the one response from result 1: a result that is reported sends no answer as well.
    EXPECT_EQ(Server().responses.size(), 1u);
}

TEST_F(BankDB, AnAccountChangeStoresAndAnswersForEveryListedResult) {
    servertest::OnlinePerson& p = Online(kActing, kPerson);
    for (SI32 result : {1, -3}) {
        // Cleared on each pass, so the 5000 seen after result -3 comes from that answer and is not
        // left over from result 1.
        PersonOf(p).clBankMoney.Set(SI64{0});
        Db(Change(result));
        EXPECT_EQ(PersonOf(p).clBankMoney.itMoney, 5000) << result;
        EXPECT_EQ(PersonOf(p).clBankAccount.siSecond, 17);
        EXPECT_EQ(PersonOf(p).siValue9, 9);
        EXPECT_EQ(PersonOf(p).clIP.siMoney, 250);
    }
    EXPECT_EQ(Server().responses.size(), 2u);
    EXPECT_EQ(banks->GetBankUnit(4)->clStrInfo.clMoney2.itMoney, 11);
    EXPECT_EQ(banks->GetBankUnit(6)->clStrInfo.clMoney.itMoney, 44);
    // result 5 is reported and changes nothing; 0 ends quietly
    PersonOf(p).clIP.siMoney = 1;
    // The record carries 250 for the person's money, so the 1 set just above would be overwritten
    // if result 5 or 0 were applied.
    Db(Change(5));
    Db(Change(0));
    EXPECT_EQ(Reports(), std::vector<std::string>{"fld9j:5"});
    EXPECT_EQ(PersonOf(p).clIP.siMoney, 1);
    EXPECT_EQ(Server().responses.size(), 2u);
}

TEST_F(BankDB, TheStockFlagAsksTheStocksAndClosesTheAccountOnce) {
    servertest::OnlinePerson& p = Online(kActing, kPerson);
    // The second argument is the stock flag at offset 88; everything else equals an ordinary
    // successful change.
    Db(Change(1, 1));
    const auto asked = DbSent(DBMSG_REQUEST_GETPERSONSTOCKINFO);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(requesttest::At<UI16>(asked[0], 6), kActing);
    EXPECT_EQ(requesttest::At<SI32>(asked[0], 8), kPerson);
    // The whole list is compared, so a second notice to the same person would fail here too.
    EXPECT_EQ(Types(p.TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_VILLAGENOTICE_A});
}

TEST_F(BankDB, AGoneCharacterChangesNothingAndAVillageWithoutABankIsSkipped) {
    // Nobody is online yet, so character 3 named in both records does not exist. Bank 4 does
    // exist, and still it must not take the 11 or the rate of 30.
    Db(Change(1, 1));
    Db(Rate(1, 30));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(banks->GetBankUnit(4)->clStrInfo.clMoney2.itMoney, 0);
    EXPECT_EQ(banks->GetBankUnit(4)->Bank()->clFee.siFeeRate, 0);
    // the second bank's village has none: the first is still stored
    Online(kActing, kPerson);
    // Village 9 has no bank unit: its 44 is dropped and must not land in unit 6, while village 4
    // still gets its 11.
    Db(Change(1, 0, 9));
    EXPECT_EQ(banks->GetBankUnit(4)->clStrInfo.clMoney2.itMoney, 11);
    EXPECT_EQ(banks->GetBankUnit(6)->clStrInfo.clMoney.itMoney, 0);
}

TEST_F(BankDB, EachAnswerOneByteShortIsDropped) {
    // Each pair is an answer's type and the least size accepted for it; taking sizeof keeps the
    // test right when a struct grows.
    ExpectShortDropped({{DBMSG_RESPONSE_SETBANKACCOUNT, sizeof(sDBResponse_SetBankAccount)},
                        {DBMSG_RESPONSE_BANKACCOUNTMONEY, sizeof(sDBResponse_BankAccountMoney)},
                        {DBMSG_RESPONSE_BANKACCOUNTFEE, sizeof(sDBResponse_BankAccountFee)},
                        {DBMSG_RESPONSE_CHANGEBANKACCOUNT, sizeof(sDBResponse_ChangeBankAccount)},
                        {DBMSG_RESPONSE_SETBANKRATE, sizeof(sDBResponse_SetBankRate)}});
}
