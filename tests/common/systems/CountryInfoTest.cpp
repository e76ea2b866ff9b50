/*
 * Checks the country table: lookups by name and code, a name too long to keep, the extra city
 * table and files that are not there. The tests load the table from fixture files in a temporary
 * game folder or straight from a buffer, then read it back. Faults show up in the recorded
 * platform errors, which SetUp empties so that a test counts just its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "NLib/cltManagerSet.h"
#include "common/logic/CommonManagers.h"
#include "common/systems/cltCountryInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

class CountryInfoTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false), platform::TakeRecordedErrors(); }
    testsupport::TempGameFolder dir;
};

TEST_F(CountryInfoTest, LookupsFindTheFirstEntryAndUnfilledEntriesAnswerEmpty) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    testsupport::WriteTableFromFixture(cltCountryInfo::kCountryFile, "events/CountryInfo.txt");
    cltCountryInfo info;
    // Asked before Load on purpose: an empty table answers with an empty string, not with null.
    EXPECT_STREQ(info.GetCountryName(82), "");
    ASSERT_TRUE(info.Load(1));
    EXPECT_EQ(info.FindCode("Japan"), 81);
    // A name has to match in full; the first letters of "Japan" find nothing.
    EXPECT_EQ(info.FindCode("Jap"), -1);
    EXPECT_EQ(info.FindCode(nullptr), -1);
    EXPECT_STREQ(info.GetCountryName(82), "Korea");
    EXPECT_STREQ(info.GetCountryName(1), "United States");
    EXPECT_EQ(info.GetNumber(1), 4);  // the row after a cut one still takes its own entry
    EXPECT_EQ(info.GetNumber(7), -1);
    // Korea is found by code 82 above but by 0 here, so this argument is not a country code.
    EXPECT_STREQ(info.GetShortText(0), "KR");
    // the cut row's entry stays unfilled: code -1 finds it, with its empty name
    EXPECT_STREQ(info.GetCountryName(-1), "");
    EXPECT_EQ(info.GetNumber(-1), 0);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "CountryInfo");
}

TEST_F(CountryInfoTest, ANameOfMoreThan31CharactersIsCutSoTheFullNameFindsNothing) {
    const std::string full(40, 'N');
    const std::string bytes = testsupport::TableBytes("<data>\nc\tn\ts\tnum\n5\t" + full + "\tNN\t1\n");
    cltCountryInfo info;
    ASSERT_TRUE(info.LoadBuffer(bytes.data(), bytes.size()));
    EXPECT_EQ(info.FindCode(full.c_str()), -1);
    // The table keeps the first 31 of the 40 letters, so the shortened name is the one that leads
    // back to code 5.
    EXPECT_EQ(info.FindCode(full.substr(0, 31).c_str()), 5);
}

TEST_F(CountryInfoTest, TheJapaneseEditionAlsoLoadsTheCityTable) {
    testsupport::WriteTableFromFixture(cltCountryInfo::kCountryFile, "events/CountryInfo.txt",
                                       testsupport::FileForm::Container);
    testsupport::WriteTableFromFixture(cltCountryInfo::kJapanCityFile, "events/JapanCity_Info.txt",
                                       testsupport::FileForm::Container);
    {
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Japan);
        // Both files must be written before this call, because the managers load their tables
        // inside it.
        ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
        ASSERT_NE(main.Managers().pclJapanCountryInfo, nullptr);
        EXPECT_STREQ(main.Managers().pclJapanCountryInfo->GetCountryName(13), "Tokyo");
        EXPECT_STREQ(main.Managers().pclCountryInfo->GetCountryName(81), "Japan");
    }
}

TEST_F(CountryInfoTest, AMissingFileIsReported) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    // Drops whatever setting up main recorded, so the two errors counted below come from the two
    // failed loads.
    platform::TakeRecordedErrors();
    cltCountryInfo info;
    EXPECT_FALSE(info.Load(1));
    EXPECT_FALSE(info.Load(2));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& e : errors) {
        EXPECT_EQ(e.caption, "Not LoadFromFile CountryInfo");
        EXPECT_EQ(e.text, "Error");
    }
    EXPECT_EQ(info.FindCode("Korea"), -1);
}

}  // namespace
