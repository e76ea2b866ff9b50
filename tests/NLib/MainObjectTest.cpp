#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NRegistry.h"
#include "NLib/NStartupFiles.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltGlobalValueTable.h"
#include "platform/ErrorSink.h"
#include "platform/KeyStore.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

using testsupport::FileForm;

namespace {

constexpr UI32 kAllAreas[] = {ConstServiceArea_Korea,  ConstServiceArea_China,  ConstServiceArea_Japan,
                              ConstServiceArea_English, ConstServiceArea_Taiwan, ConstServiceArea_USA,
                              ConstServiceArea_QZTChina, ConstServiceArea_Europe};

// A run's start in a scratch game folder with a scratch key store.
class MainObjectStart : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // VERSION under the key, or -1 when the key holds none.
    static int64_t RegistryVersion(const std::string& key) {
        NRegistry registry;
        if (!registry.Create(platform::KeyRoot::CurrentUser, key.c_str(), NREGISTRY_KEY_READ)) return -1;
        UI32 v = 0;
        return registry.ReadDword("VERSION", v) ? static_cast<int64_t>(v) : -1;
    }

    testsupport::TempGameFolder dir;
    testsupport::ScopedEnv config{"XDG_CONFIG_HOME", dir.Path() + "/keys"};
    testsupport::CodePageScope codePage{platform::GetCodePage()};
};

}  // namespace

TEST_F(MainObjectStart, TheEditionsVersionGoesUnderItsKeyWithTheRunModesSuffixAndIntoVersionDat) {
    struct Case {
        UI32 area;
        SI32 runMode;
        const char* key;
        int64_t version;
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, 4, "Software\\Tevrak\\VardunS", 460},
        {ConstServiceArea_China, 1, "Software\\Tevrak\\ZAZUVADEZAV_debug", 149},
        {ConstServiceArea_Japan, 2, "Software\\Lindrop\\Brisel Online_test", 275},
        {ConstServiceArea_English, 3, "Software\\Tevrak\\VardunEng_beta", 357},
        {ConstServiceArea_Taiwan, 5, "Software\\Tevrak\\VardunTaiwan_inside", 505},
        {ConstServiceArea_USA, 7, "Software\\Tevrak\\Solmarin", 538},
        {ConstServiceArea_QZTChina, 4, "Software\\Tevrak\\VardunC", 612},
        {ConstServiceArea_Europe, 4, "Software\\Tevrak\\VardunEUROPE", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, c.area, c.runMode);
        EXPECT_EQ(main.siVersion, c.version);
        EXPECT_EQ(RegistryVersion(c.key), c.version);
        EXPECT_EQ(ReadVersion(), c.version);
        EXPECT_STREQ(main.szWindowClassName, "Vardun");
    }
    // run mode 5 writes under the suffixed key only
    cltCommonLogic inside("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, ConstServiceArea_Europe, 5);
    EXPECT_EQ(RegistryVersion("Software\\Tevrak\\VardunEUROPE_inside"), 100);
    EXPECT_EQ(RegistryVersion("Software\\Tevrak\\VardunTaiwan"), -1);
}

TEST_F(MainObjectStart, AnAreaOutsideTheTableWritesNoVersionButVersionDatHolds100) {
    cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, 0, 5);
    EXPECT_EQ(main.siVersion, 100);
    EXPECT_FALSE(std::filesystem::exists(platform::KeyStoreRoot(platform::KeyRoot::CurrentUser)));
    EXPECT_EQ(ReadVersion(), 100);
}

TEST_F(MainObjectStart, MasterDatGivesTheRegionOnlyForTheBareWord) {
    struct Case {
        const char* text;  // null: no file
        SI32 region;
    };
    const Case cases[] = {{"korea", DEVREGION_KOREA}, {"japan", DEVREGION_JAPAN},   {"global", DEVREGION_GLOBAL},
                          {"taiwan", DEVREGION_TAIWAN}, {"usa", DEVREGION_USA},     {"korea\n", DEVREGION_NONE},
                          {"Korea", DEVREGION_NONE},    {"", DEVREGION_NONE},       {nullptr, DEVREGION_NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        std::filesystem::remove(dir.Path() + "/Config/master.dat");
        if (c.text) dir.Write("Config/master.dat", c.text);
        cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, ConstServiceArea_Korea, 4);
        EXPECT_EQ(main.siDevRegion, c.region);
    }
}

TEST_F(MainObjectStart, TheEnglishEditionEndsWithCode1OnceItsNewLauncherIsInPlace) {
    dir.Write("VardunRun.exe", "old launcher");
    dir.Write("VardunRun1.exe", "new launcher");
    EXPECT_EXIT(
        {
            platform::SetErrorEcho(true);
            cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, ConstServiceArea_English, 4);
        },
        ::testing::ExitedWithCode(1), "\\[ warning\\] Game file has been updated\\. Please restart the game\\.");
    EXPECT_EQ(dir.Read("VardunRun.exe"), "new launcher");
    EXPECT_FALSE(dir.Exists("VardunRun1.exe"));
    // the next start finds nothing and goes on
    cltCommonLogic next("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, ConstServiceArea_English, 4);
    EXPECT_EQ(next.siVersion, 357);
}

TEST_F(MainObjectStart, OtherEditionsReplaceTheirOwnLauncherAndGoOn) {
    struct Case {
        UI32 area;
        const char* newCopy;
        const char* launcher;
    };
    const Case cases[] = {{ConstServiceArea_Korea, "VardunRun1.exe", "VardunRun.exe"},
                          {ConstServiceArea_Japan, "BriselRun1.exe", "BriselRun.exe"},
                          {ConstServiceArea_USA, "SolmarinRun1.exe", "SolmarinRun.exe"},
                          {ConstServiceArea_Europe, "SolmarinRun1.exe", "SolmarinRun.exe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        dir.Write(c.launcher, "old");
        dir.Write(c.newCopy, "new");
        cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, c.area, 4);
        EXPECT_EQ(dir.Read(c.launcher), "new");
        EXPECT_FALSE(dir.Exists(c.newCopy));
    }
}

TEST_F(MainObjectStart, AFailedLauncherRenameKeepsBothFilesAndIsLogged) {
    dir.MakeDir("VardunRun.exe/inside");  // a folder in the way: the rename cannot happen
    dir.Write("VardunRun1.exe", "new launcher");
    cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_SERVER, ConstServiceArea_Korea, 4);
    EXPECT_EQ(dir.Read("VardunRun1.exe"), "new launcher");
    EXPECT_TRUE(dir.Exists("VardunRun.exe/inside"));
    EXPECT_NE(dir.Read("Config/ErrorLog.log").find("VardunRun1.exe"), std::string::npos);
}

TEST_F(MainObjectStart, TheEnglishEditionGoesOnWhenItsLauncherCouldNotBeReplaced) {
    dir.MakeDir("VardunRun.exe/inside");
    dir.Write("VardunRun1.exe", "new launcher");
    // no "updated, restart" box and no exit: the update did not happen
    cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, ConstServiceArea_English, 4);
    EXPECT_EQ(main.siVersion, 357);
    EXPECT_EQ(dir.Read("VardunRun1.exe"), "new launcher");
}

TEST_F(MainObjectStart, TheCountrySwitchesAreLoadedFromTheEditionsContainer) {
    testsupport::WriteTable("Data\\CountrySwitch.txt",
                            "<data>\nname\tstate\n"
                            "Switch_Sound\t1\nSwitch_AddCapitalRemove\t1\nSwitch_NewGuildHuntMapWar\t1\n"
                            "Switch_Summon_Separate\t1\nSwitch_Summon_Separate\t0\n"
                            "Switch_Helper\t2\nswitch_sound\t1\nSwitch_Unknown\t1\n<end>\n",
                            FileForm::Container);
    cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, ConstServiceArea_Korea, 4);
    EXPECT_TRUE(main.IsCountrySwitch(Switch_Sound));
    EXPECT_TRUE(main.IsCountrySwitch(1));
    EXPECT_TRUE(main.IsCountrySwitch(160));
    EXPECT_FALSE(main.IsCountrySwitch(Switch_Summon_Separate));  // the later row wins
    EXPECT_FALSE(main.IsCountrySwitch(Switch_Helper));           // only 1 turns a switch on
    SI32 on = 0;
    for (SI32 n = 1; n <= MAX_COUNTRY_SWITCH; ++n) on += main.IsCountrySwitch(n) ? 1 : 0;
    EXPECT_EQ(on, 3);  // the names of another case and unknown names change nothing
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(MainObjectStart, AMissingSwitchFileIsReportedAndLeavesEverySwitchOff) {
    // a plain file is not read while an edition is set
    testsupport::WriteTable("Data\\CountrySwitch.txt", "<data>\nname\tstate\nSwitch_Sound\t1\n<end>\n");
    cltCommonLogic main("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, ConstServiceArea_Japan, 4);
    EXPECT_FALSE(main.IsCountrySwitch(Switch_Sound));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "LoadSwichCountry()");
    EXPECT_EQ(errors[0].text, "LoadError:[Data\\CountrySwitch.txt]");
    // without an edition the plain file is the one read
    cltCommonLogic plain("Vardun", nullptr, nullptr, PROGRAMMODE_CLIENT, 0, 4);
    EXPECT_TRUE(plain.IsCountrySwitch(Switch_Sound));
}

TEST(CountrySwitches, NumbersOutside1To160AreNeverOnAndStateTwoTurnsASwitchOff) {
    cltCommonLogic main;
    for (SI32 n = -1; n <= 200; ++n) main.SetCountrySwitch(n, true);
    EXPECT_FALSE(main.IsCountrySwitch(0));
    EXPECT_FALSE(main.IsCountrySwitch(161));
    EXPECT_FALSE(main.IsCountrySwitch(-1));
    EXPECT_TRUE(main.IsCountrySwitch(32));
    EXPECT_TRUE(main.IsCountrySwitch(160));
    main.SetCountrySwitch(33, false);
    EXPECT_FALSE(main.IsCountrySwitch(Switch_Sound));
    EXPECT_TRUE(main.IsCountrySwitch(32));
    EXPECT_TRUE(main.IsCountrySwitch(34));
}

TEST(CountrySwitches, NamesMapToTheirFixedNumbersExactly) {
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_AddCapitalRemove"), 1);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_Sound"), 33);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_RecommendPointPerLevel"), Switch_RecommendPointPerLevel);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_Summon_Separate"), 122);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_NewGuildHuntMapWar"), 160);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("SWITCH_SOUND"), 0);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber("Switch_Sound "), 0);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber(""), 0);
    EXPECT_EQ(cltCommonLogic::SwitchNameToNumber(nullptr), 0);
}

TEST(EditionRules, EveryEditionPassesMask255AndNoneMask0) {
    for (UI32 area : kAllAreas) {
        cltCommonLogic main;
        main.uiServiceArea = area;
        EXPECT_FALSE(main.IsWhereServiceArea(0)) << area;
        EXPECT_TRUE(main.IsWhereServiceArea(255)) << area;
    }
}

TEST(EditionRules, NationCodeOnlyForTheEnglishAndJapaneseEditions) {
    cltCommonLogic main;
    char code[8];
    main.uiServiceArea = ConstServiceArea_English;
    ASSERT_TRUE(main.GetNationCode(code, sizeof code));
    EXPECT_STREQ(code, "eng");
    EXPECT_FALSE(main.GetNationCode(nullptr, 8));
    EXPECT_FALSE(main.GetNationCode(code, 0));
    main.uiServiceArea = ConstServiceArea_Japan;
    ASSERT_TRUE(main.GetNationCode(code, sizeof code));
    EXPECT_STREQ(code, "jpn");
    for (UI32 area : {UI32{ConstServiceArea_Korea}, UI32{ConstServiceArea_USA}, UI32{ConstServiceArea_Europe}, UI32{0}}) {
        main.uiServiceArea = area;
        EXPECT_FALSE(main.GetNationCode(code, sizeof code)) << area;
    }
}

TEST(GlobalValues, BucketsPoolAndRepeatedNames) {
    cltGlobalValueTable table;
    EXPECT_EQ(table.GetBucketOf("ab"), 293);
    EXPECT_FALSE(table.Set("", 5));
    EXPECT_TRUE(table.Set("GV_FeeLimit", 10));
    EXPECT_TRUE(table.Set("GV_FeeLimit", 20));
    EXPECT_EQ(table.Get("GV_FeeLimit"), 20);
    EXPECT_EQ(table.Get("gv_feelimit"), 0);
    for (SI32 i = 1; i < cltGlobalValueTable::kEntryCount; ++i)
        ASSERT_TRUE(table.Set(("GV_" + std::to_string(i)).c_str(), i));
    EXPECT_EQ(table.GetUsedCount(), 5000);
    EXPECT_FALSE(table.Set("GV_OneTooMany", 1));  // the 5,001st name is dropped
    EXPECT_EQ(table.Get("GV_OneTooMany"), 0);
    EXPECT_TRUE(table.Set("GV_FeeLimit", 30));  // a known name still takes its new value
    EXPECT_EQ(table.Get("GV_FeeLimit"), 30);
}

TEST_F(MainObjectStart, GlobalValuesLoadFromTheirFileAndTheLaterRowWins) {
    testsupport::WriteTable("Data/GlobalValue.dat",
                            "<data>\nname\tvalue\nGV_MarketMoneyLimit\t20000000000\nGV_FeeLimit\t5\n"
                            "GV_FeeLimit\t7\n<end>\n",
                            FileForm::Container);
    cltCommonLogic main;
    main.uiServiceArea = ConstServiceArea_Taiwan;
    EXPECT_EQ(main.GetGlobalValue("GV_FeeLimit"), 0);  // no table yet
    main.Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
    EXPECT_TRUE(main.LoadGlobalValues());
    EXPECT_EQ(main.GetGlobalValue("GV_MarketMoneyLimit"), 20000000000LL);
    EXPECT_EQ(main.GetGlobalValue("GV_FeeLimit"), 7);
    EXPECT_EQ(main.GetGlobalValue(""), 0);
    EXPECT_EQ(main.GetGlobalValue(nullptr), 0);
    EXPECT_EQ(main.GetGlobalValue("GV_NewYearValue"), 0);
}

TEST_F(MainObjectStart, AMissingGlobalValueFileShowsABoxExceptInTheServer) {
    cltCommonLogic main;
    main.uiServiceArea = ConstServiceArea_Korea;
    main.siProgramMode = PROGRAMMODE_SERVER;
    EXPECT_TRUE(main.LoadGlobalValues());
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    main.siProgramMode = PROGRAMMODE_CLIENT;
    EXPECT_TRUE(main.LoadGlobalValues());
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Error");
    EXPECT_EQ(errors[0].text, "GlobalValue Load Error");
}

TEST(CommonRules, GameCalendarMinutes) {
    struct Case {
        uint16_t year, month, day, hour, minute;
        UI32 minutes;
    };
    const Case cases[] = {{2000, 1, 1, 0, 0, 0},       {2000, 1, 1, 0, 59, 59},     {2000, 2, 1, 0, 0, 43200},
                          {2001, 1, 1, 0, 0, 518400},  {2100, 1, 1, 0, 0, 0},       {2000, 1, 31, 0, 0, 43200},
                          {2099, 12, 30, 23, 59, 51839999}};
    for (const Case& c : cases) {
        platform::SYSTEMTIME t{c.year, c.month, 3, c.day, c.hour, c.minute, 45, 999};
        EXPECT_EQ(cltCommonLogic::SystemTimeToMinutes(t), c.minutes) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(CommonRules, MinutesBackToADate) {
    struct Case {
        UI32 minutes;
        uint16_t year, month, day, hour, minute;
    };
    const Case cases[] = {{0, 0, 0, 0, 0, 0},
                          {1, 2000, 1, 1, 0, 1},
                          {43199, 2000, 1, 30, 23, 59},
                          {518400, 2001, 1, 1, 0, 0},
                          {51839999, 2099, 12, 30, 23, 59}};
    for (const Case& c : cases) {
        platform::SYSTEMTIME t{1, 1, 1, 1, 1, 1, 1, 1};
        MinutesToSystemTime(&t, c.minutes);
        EXPECT_EQ(t.wYear, c.year) << c.minutes;
        EXPECT_EQ(t.wMonth, c.month) << c.minutes;
        EXPECT_EQ(t.wDay, c.day) << c.minutes;
        EXPECT_EQ(t.wHour, c.hour) << c.minutes;
        EXPECT_EQ(t.wMinute, c.minute) << c.minutes;
        EXPECT_EQ(t.wDayOfWeek + t.wSecond + t.wMilliseconds, 0) << c.minutes;
        if (c.minutes) {
            EXPECT_EQ(cltCommonLogic::SystemTimeToMinutes(t), c.minutes);
        }
    }
}

TEST(CommonRules, RecommendPointsWithAndWithoutThePerLevelSwitch) {
    struct Case {
        UI32 area;
        bool perLevel;
        SI32 level, points;
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, true, 20, 0},      {ConstServiceArea_Korea, true, 21, 10},
        {ConstServiceArea_Korea, true, 22, 4},      {ConstServiceArea_Korea, true, 55, 55},
        {ConstServiceArea_Korea, true, 89, 330},    {ConstServiceArea_Korea, true, 120, 1000},
        {ConstServiceArea_Korea, true, 121, 0},     {ConstServiceArea_Japan, true, -1, 0},
        {ConstServiceArea_Japan, false, 0, 1},      {ConstServiceArea_Japan, false, 11, 2},
        {ConstServiceArea_Japan, false, 45, 55},    {ConstServiceArea_Japan, false, 79, 250},
        {ConstServiceArea_Korea, false, 0, 0},      {ConstServiceArea_Korea, false, 10, 1},
        {ConstServiceArea_Korea, false, 25, 6},     {ConstServiceArea_Korea, false, 35, 26},
        {ConstServiceArea_Korea, false, 79, 253},   {ConstServiceArea_English, false, 80, 260},
        {ConstServiceArea_Japan, false, 85, 360},   {ConstServiceArea_Korea, false, 95, 710},
        {ConstServiceArea_Korea, false, 100, 960},  {ConstServiceArea_Korea, false, 101, 0},
    };
    for (const Case& c : cases) {
        cltCommonLogic main;
        main.uiServiceArea = c.area;
        main.SetCountrySwitch(Switch_RecommendPointPerLevel, c.perLevel);
        EXPECT_EQ(main.GetRecommendPoint(c.level), c.points)
            << "area " << c.area << " switch " << c.perLevel << " level " << c.level;
    }
}

TEST(CommonRules, ServerNames) {
    struct Case {
        const char* code;
        SI32 number;
        const char* name;
    };
    const Case cases[] = {{"jpn", 5, "NONE"},  {"eng", 2, "NONE"},  {"eng", 1, "GLOBAL"},  {"jpn", 1, "ENARET"},
                          {"jpn", 4, "FELBURG"}, {"tst", 1, "TEST-01"}, {"tst", 20, "TEST-20"}, {"tst", 21, "NONE"},
                          {"tst", 0, "NONE"},  {"tgl", 7, "TESTGLOBAL-07"}, {"net", 3, "GUMGANG"},
                          {"kor", 13, "NONE"}, {"xyz", 1, "NONE"},  {"tstx", 1, "NONE"}};
    for (const Case& c : cases) {
        char name[20] = "garbage";
        cltCommonLogic::GetServerName(c.code, c.number, name);
        EXPECT_STREQ(name, c.name) << c.code << " " << c.number;
    }
    // the twelve Korean worlds are upper-case names of 4 to 10 letters
    for (SI32 n = 1; n <= 12; ++n) {
        char name[20];
        cltCommonLogic::GetServerName("kor", n, name);
        const std::string s = name;
        EXPECT_NE(s, "NONE");
        EXPECT_GE(s.size(), 4u);
        EXPECT_LE(s.size(), 10u);
        for (char ch : s) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << s;
    }
}
