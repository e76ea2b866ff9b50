/*
 * Checks how a main object creates its managers, runs its later steps and frees everything again.
 * Most tests write a small game folder, run CreateCommonManagers for one program mode and service
 * area, and look at the slots, the progress numbers and the files left behind. RecordingMain
 * stands in for the program by noting calls to its virtual slots and giving answers a test sets,
 * while CountingWindow and Probe note toggles and destruction. The progress hook and the list of
 * freed names are global, so they are reset around the tests that use them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltDataFileCheckList.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltConfigDat.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "common/combat/cltBulletManager.h"
#include "common/items/DBRequests.h"
#include "common/items/ItemServices.h"
#include "common/items/cltBookBox.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltGodHandItemList.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "common/items/cltNPCItemList.h"
#include "common/logic/CommonManagers.h"
#include "common/logic/StandInManagers.h"
#include "common/systems/cltGachaManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "common/services/EventTimeQueries.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ItemFixtureFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::TestMainObject;

namespace {

class CreateStepTest : public ::testing::Test {
protected:
    // The fixture files and the hook have to be in place before a test calls CreateCommonManagers,
    // which reads the files and reports progress as it goes. The tests build main objects for
    // Korea and Japan over this same folder.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        testsupport::ItemFixtureOptions options;
        options.letters = "KEJ";
        testsupport::WriteItemFixtureFolder(options);
        // The hook captures this, so it may be called only while the test object lives; TearDown
        // takes it out again.
        CreateStepHooks().Progress = [this](SI32 step) { progress.push_back(step); };
    }
    void TearDown() override {
        // Assigning fresh hooks drops the lambda. Left installed, it would push into the progress
        // vector of a destroyed test object the next time managers are created.
        CreateStepHooks() = cltCreateStepHooks{};
        platform::TakeRecordedErrors();
    }

    // The progress numbers in the order they were reported, neither sorted nor freed of
    // duplicates.
    std::vector<SI32> progress;
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
};

// A main object whose slots note what the create step and the in-game pass call.
class RecordingMain : public TestMainObject {
public:
    RecordingMain(SI32 mode, UI32 area) : TestMainObject(mode, area) {}
    void InitNetwork() override { calls.push_back("InitNetwork"); }
    void SetupMyChars() override { calls.push_back("SetupMyChars"); }
    // The answer steers CallGameStep: with 0 the frame step follows, with 1 it is skipped.
    SI32 GameAction() override {
        calls.push_back("GameAction");
        return gameActionAnswer;
    }
    SI16 FrameStep() override {
        calls.push_back("FrameStep");
        return 0;
    }
    void SetScreenClip() override { calls.push_back("SetScreenClip"); }
    // Notes the session and the size but not the packet's bytes, so session 3 with nine bytes
    // becomes "SendDBMsg 3 9".
    bool SendDBMsg(SI32 session, const void*, size_t size) override {
        calls.push_back("SendDBMsg " + std::to_string(session) + " " + std::to_string(size));
        return true;
    }
    // The game operations' slots: what they were asked, and the answers a test sets.
    void LoadLevelTables() override { steps.push_back("levels"); }
    void LoadLevelUpReward() override { steps.push_back("rewards"); }
    void LoadWorldMaps() override { steps.push_back("maps"); }
    bool HasCurrentMap() const override { return hasMap; }
    // While ownsVillages is false the base class answers. Otherwise the state flips and removed
    // tells the new one: villages starts true, so the first call sets removed to true and the
    // second sets it back to false.
    bool ToggleVillageManager(bool& removed) override {
        if (!ownsVillages) return cltCommonLogic::ToggleVillageManager(removed);
        villages = !villages;
        removed = !villages;
        return true;
    }
    // The flag is kept apart from the answer, so a test can tell a slot that was not asked from
    // one that was asked and said false.
    bool TakeToolDialogMessage(const void*) override {
        askedToolDialog = true;
        return toolDialogAnswer;
    }
    std::vector<std::string> calls;
    // Separate from calls, so a test can compare either list exactly. The order between an entry
    // here and one in calls is not recorded.
    std::vector<std::string> steps;
    SI32 gameActionAnswer = 0;
    bool hasMap = false;
    bool ownsVillages = false;
    bool villages = true;
    bool askedToolDialog = false;
    bool toolDialogAnswer = true;
};

// A tool window that counts its toggles.
class CountingWindow : public cltToolWindow {
public:
    // With a null list the destructor notes nothing. A list that is given must outlive the window,
    // since it is written to during destruction.
    explicit CountingWindow(std::vector<std::string>* freed = nullptr, std::string name = {})
        : m_freed(freed), m_name(std::move(name)) {}
    ~CountingWindow() override {
        if (m_freed) m_freed->push_back(m_name);
    }
    // Returns the new state, so the first call gives true and the second false. The counter is
    // needed because two toggles leave shown as it was at the start.
    bool Toggle(bool) override {
        shown = !shown;
        ++toggles;
        return shown;
    }
    bool shown = false;
    SI32 toggles = 0;

private:
    // Not owned; it points at the test's list or is null.
    std::vector<std::string>* m_freed;
    std::string m_name;
};

}  // namespace

// Runs the whole creation as a Korean client. It pins the exact progress sequence, the two program
// slots called on the way, and which manager slots are filled or left null in this mode.
TEST_F(CreateStepTest, CreateRunsItsStepsWithTheLoadingScreensProgressAndEndsWithTheLinks) {
    RecordingMain main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    // The numbers do not simply rise: 15 is reported before 12, 13 and 14. The comparison is
    // exact, so moving, adding or dropping a step in the creation means changing this list with
    // it.
    EXPECT_EQ(progress, (std::vector<SI32>{0, 5, 10, 11, 15, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                           30, 35, 45}));
    // The network comes before the characters, and no other slot that writes to calls may be used
    // during creation.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"InitNetwork", "SetupMyChars"}));

    // every manager the step names is there (those of the world map come with its own issue)
    EXPECT_NE(main.Managers().pclGlobalValueTable, nullptr);
    EXPECT_NE(main.Managers().pclHeroPartTable, nullptr);
    EXPECT_NE(main.Managers().pclMinList, nullptr);
    EXPECT_NE(main.Managers().pclHeroSprCache, nullptr);
    EXPECT_NE(main.Managers().pclConfigDat, nullptr);
    EXPECT_NE(main.Managers().pclGMInfo, nullptr);
    EXPECT_NE(main.Managers().pclOrderBuffer, nullptr);
    EXPECT_NE(main.Managers().pclHeadChatManager, nullptr);
    EXPECT_NE(main.Managers().pclMagicManager, nullptr);
    EXPECT_NE(main.Managers().pclPVPLeagueManager, nullptr);
    EXPECT_NE(main.Managers().pclAutoHuntingManager, nullptr);
    EXPECT_NE(main.Managers().pclBulletManager, nullptr);
    EXPECT_NE(main.Managers().pclQuestManager, nullptr);
    EXPECT_NE(main.Managers().pclGodHandItemList, nullptr);
    EXPECT_NE(main.Managers().pclEventTimeManager, nullptr);
    EXPECT_NE(main.Managers().pclServerRewardTables, nullptr);
    EXPECT_NE(main.Managers().pclMofuMofuEvent, nullptr);
    // Null is the expected answer for the guard spawner here, as for the book box, the ministers,
    // the empire and the statistics below; the server test expects those same slots filled.
    EXPECT_EQ(main.Managers().pclGuardSpawner, nullptr);
    // The list object exists in the client but holds nothing, so code using it must cope with an
    // empty list as well as with the server's filled one.
    EXPECT_EQ(main.Managers().pclGodHandItemList->GetCount(), 0u);
    EXPECT_EQ(main.Managers().pclBookBox, nullptr);
    EXPECT_EQ(main.Managers().pclMinisterMgr, nullptr);
    EXPECT_EQ(main.Managers().pclEmpireManager, nullptr);
    EXPECT_EQ(main.Managers().pclStatistics, nullptr);
    ASSERT_NE(main.Managers().pclNPCGroupManager, nullptr);
    EXPECT_FALSE(main.Managers().pclNPCGroupManager->IsServerForm());
    // The group manager must point back at the same main object that the manager set names.
    EXPECT_EQ(main.Managers().pclNPCGroupManager->pclCM, main.Managers().pclCM);
    EXPECT_NE(dynamic_cast<cltItemManagerClient*>(main.Managers().pclItemManager), nullptr);
    EXPECT_NE(main.Managers().pclCountryInfo, nullptr);
    EXPECT_EQ(main.Managers().pclJapanCountryInfo, nullptr);
    EXPECT_EQ(main.Managers().pclBulletManager->GetProgramMode(), PROGRAMMODE_CLIENT);
    // the event-time manager answers its interface; with no event files no event runs
    static_assert(std::is_same_v<ServiceInterfaceOf<cltEventTimeManager>, cltEventTimeQueries>);
    // Asking for the interface must give the very manager in the slot, not a separate object.
    EXPECT_EQ(InstalledService<cltEventTimeQueries>(), main.Managers().pclEventTimeManager);
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    EXPECT_FALSE(MainService<cltEventTimeQueries>().IsEventTime("ChristmasEvent", &now));

    // the NPC item list is the main object's, bound to its item manager, while the main object lives
    ASSERT_NE(main.Managers().pclNPCItemList, nullptr);
    EXPECT_EQ(MainManager<cltNPCItemList>(), main.Managers().pclNPCItemList);
    EXPECT_EQ(main.Managers().pclNPCItemList->pclItemManager, main.Managers().pclItemManager);
    // Frees the managers while the main object is still alive, so the lookup can be asked once
    // more. It must then answer null instead of a pointer to the freed list. The main object's own
    // destructor still runs after this, with the managers already gone.
    main.FreeManagers();
    EXPECT_EQ(MainManager<cltNPCItemList>(), nullptr);
}

// Uses the map editor mode, so the mode a manager was given can be told from a zero left because
// none was passed.
TEST_F(CreateStepTest, TheStructureManagersGetTheirKindsAndPortraits) {
    TestMainObject main(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    // the guilds are a structure manager of their own
    const cltGuildManager* guilds = main.Managers().pclGuildManager;
    ASSERT_NE(guilds, nullptr);
    EXPECT_EQ(guilds->siRankType, 17);
    EXPECT_STREQ(guilds->GetPortrait(), "Interface/Portrait/Portrait_PostOffice.bmp");
    EXPECT_EQ(guilds->pclCM, main.Managers().pclCM);
    EXPECT_EQ(guilds->siProgramMode, PROGRAMMODE_MAPEDIT);
    // the bank, the stock exchange and the markets are structure managers of their own; the bank is
    // given no mode
    const struct {
        const cltStrManager* manager;
        // The mode is copied through each manager's own pointer while the table is built; the loop
        // reads the rank type, the portrait and the main object through the cltStrManager base.
        SI32 rankType, programMode;
        const char* portrait;
    } own[] = {
        {main.Managers().pclBankManager, 2, main.Managers().pclBankManager->siProgramMode, "Interface/Portrait/Portrait_Bank.bmp"},
        {main.Managers().pclStockManager, 3, main.Managers().pclStockManager->siProgramMode, "Interface/Portrait/Portrait_Stock.bmp"},
        {main.Managers().pclMarketManager, 4, main.Managers().pclMarketManager->siProgramMode, "Interface/Portrait/Portrait_Market.bmp"},
        {main.Managers().pclNewMarketManager, 18, main.Managers().pclNewMarketManager->siProgramMode, "Interface/Portrait/Portrait_Market.bmp"},
        {main.Managers().pclFeastManager, 14, main.Managers().pclFeastManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclHouseManager, 5, main.Managers().pclHouseManager->siProgramMode, "Interface/Portrait/Portrait_House.bmp"},
        {main.Managers().pclHorseMarketManager, 9, main.Managers().pclHorseMarketManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclRealEstateMarketManager, 10, main.Managers().pclRealEstateMarketManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclSummonMarketManager, 11, main.Managers().pclSummonMarketManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclSummonHeroMarketManager, 15, main.Managers().pclSummonHeroMarketManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclLandManager, 13, main.Managers().pclLandManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclMineManager, 16, main.Managers().pclMineManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
        {main.Managers().pclHuntManager, 6, main.Managers().pclHuntManager->siProgramMode, "Interface/Portrait/Portrait_House.bmp"},
        {main.Managers().pclPostOfficeManager, 7, main.Managers().pclPostOfficeManager->siProgramMode, "Interface/Portrait/Portrait_PostOffice.bmp"},
    };
    // The rows share the same expectations, so the rank type is added to the messages to show
    // which row failed.
    for (const auto& c : own) {
        EXPECT_EQ(c.manager->siRankType, c.rankType);
        EXPECT_STREQ(c.manager->GetPortrait(), c.portrait) << c.rankType;
        EXPECT_EQ(c.manager->pclCM, main.Managers().pclCM);
        // Rank type 2 is the bank's row, the one expected to hold 0; the other rows must hold the
        // map editor mode.
        EXPECT_EQ(c.programMode, c.rankType == 2 ? 0 : PROGRAMMODE_MAPEDIT) << c.rankType;
    }
    // the city hall is a structure manager of its own
    const cltCityHallManager* hall = main.Managers().pclCityHallManager;
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->siRankType, 1);
    EXPECT_STREQ(hall->GetPortrait(), "Interface/Portrait/Portrait_CityHall.bmp");
    EXPECT_EQ(hall->pclCM, main.Managers().pclCM);
    EXPECT_EQ(hall->siProgramMode, PROGRAMMODE_MAPEDIT);
    EXPECT_NE(main.Managers().pclRankManager, nullptr);
    EXPECT_NE(main.Managers().pclStockOfferingManager, nullptr);
    EXPECT_NE(main.Managers().pclNPCGroupManager, nullptr);
    // The map editor gets the client forms of the NPC groups and of the item manager, and like the
    // client no guard spawner.
    EXPECT_FALSE(main.Managers().pclNPCGroupManager->IsServerForm());
    EXPECT_NE(dynamic_cast<cltItemManagerClient*>(main.Managers().pclItemManager), nullptr);
    EXPECT_EQ(main.Managers().pclGuardSpawner, nullptr);
}

TEST_F(CreateStepTest, TheServerModeBuildsTheServerFormsAndOpensItsCommandLog) {
    // The folder is made before the creation because the two logs read at the end of this test are
    // written into it.
    dir.MakeDir("Config");
    // the program's own tool windows: here only the command log
    struct WithCommandLog : TestMainObject {
        using TestMainObject::TestMainObject;
        // Runs during the creation, after the members are initialised, so log already points at
        // its window. Installing hands the window over to the main object, which frees it.
        void CreateToolWindows() override { InstallToolWindow(4, log); }
        CountingWindow* log = new CountingWindow();
    } main(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    // A plain alias for the checks below, valid as long as main lives.
    CountingWindow* log = main.log;
    // Has to be written before the creation, which reads it; the count of 3 checked further down
    // comes from this file.
    testsupport::WriteTableFromFixture("ServerData/GodHandItemListK.txt", "items/economy/GodHandItemListK.txt");
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    EXPECT_NE(dynamic_cast<cltItemManagerServer*>(main.Managers().pclItemManager), nullptr);
    EXPECT_NE(main.Managers().pclGuardSpawner, nullptr);
    // the server's own lists and what it keeps of the database's state
    ASSERT_NE(main.Managers().pclGodHandItemList, nullptr);
    EXPECT_EQ(main.Managers().pclGodHandItemList->GetCount(), 3u);
    EXPECT_NE(main.Managers().pclBookBox, nullptr);
    EXPECT_EQ(main.Managers().pclNPCItemList->GetCount(), 4);
    EXPECT_NE(main.Managers().pclMinisterMgr, nullptr);
    EXPECT_NE(main.Managers().pclEmpireManager, nullptr);
    EXPECT_NE(main.Managers().pclStatistics, nullptr);
    ASSERT_NE(main.Managers().pclServerEventManager, nullptr);
    EXPECT_NE(main.Managers().pclServerEventManager->GetQuest(), nullptr);
    ASSERT_NE(main.Managers().pclNPCGroupManager, nullptr);
    EXPECT_TRUE(main.Managers().pclNPCGroupManager->IsServerForm());
    // Exactly one toggle: the window starts hidden, so a second one would hide it again.
    EXPECT_EQ(log->toggles, 1);
    EXPECT_TRUE(log->shown);
    // the server notes its start in the error log, once
    const std::string errorLog = dir.Read("Config/ErrorLog.log");
    EXPECT_NE(errorLog.find("===GameStart GameMode:1======"), std::string::npos);
    // The first and the last match being the same place means the text occurs once. The check
    // before it rules out the case where both searches find nothing.
    EXPECT_EQ(errorLog.find("GameStart"), errorLog.rfind("GameStart"));
    // the hero tables are read knowing the mode: the server logs only the helmet and action-code
    // tables missing
    const std::string boxLog = dir.Read("Config/MsgBoxError.log");
    EXPECT_NE(boxLog.find("Load Helmet.txt Error"), std::string::npos);
    EXPECT_NE(boxLog.find("Load ActionCode.txt Error"), std::string::npos);
    EXPECT_EQ(boxLog.find("Load Weapon.txt Error"), std::string::npos);
}

// Covers two results of the creation: the gift table, which must lose what was set before, and the
// list of data files, which must contain a file present in the folder.
TEST_F(CreateStepTest, TheCreateStepFillsTheGiftTableAndBuildsTheCheckList) {
    // The client builds no book box, so the content need not be a real table; the check list just
    // has to find the file.
    dir.Write("Data/BookBox.txt", std::string("books"));
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    main.SetGiftSlot(50, 1, 1, 0);  // cleared first
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    EXPECT_EQ(main.clGiftTable.GetCount(), 7);
    EXPECT_EQ(main.clGiftTable.Get(50), nullptr);
    ASSERT_NE(main.clGiftTable.Get(27), nullptr);
    EXPECT_EQ(main.clGiftTable.Get(27)->siItemUnique, 18170);
    ASSERT_NE(main.Managers().pclDataFileCheckList, nullptr);
    // the fixture's Korean item files and the one data file written here
    bool bookBox = false;
    // The list is searched whole, as the position of the entry is not fixed here. Paths are stored
    // with a backslash, although the file was written with a forward slash.
    for (SI32 i = 0; i < main.Managers().pclDataFileCheckList->GetCount(); ++i)
        bookBox = bookBox || std::string(main.Managers().pclDataFileCheckList->Get(i)->szPath) == "Data\\BookBox.txt";
    EXPECT_TRUE(bookBox);
}

TEST_F(CreateStepTest, OnlyTheItemManagersWindowsTakeWindowMessages) {
    RecordingMain main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    // RecordingMain does not look at the message, so the address of any variable will do.
    const SI32 message = 0;
    // Before the creation the answer is 0 without the slot being asked at all, which the flag on
    // the next line confirms.
    EXPECT_EQ(main.PreTranslateToolDialogs(&message), 0);  // no map manager yet
    EXPECT_FALSE(main.askedToolDialog);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    EXPECT_EQ(main.PreTranslateToolDialogs(&message), 1);
    EXPECT_TRUE(main.askedToolDialog);
    // The slot's own answer decides the result once the managers exist: true gave 1 above, false
    // must give 0.
    main.toolDialogAnswer = false;
    EXPECT_EQ(main.PreTranslateToolDialogs(&message), 0);
}

// The first slot must hold table 1 and the second table 2, so swapping them would fail. The Korean
// client test expects the second slot to be null.
TEST_F(CreateStepTest, OnlyTheJapaneseEditionBuildsTheSecondCountryTable) {
    TestMainObject japan(PROGRAMMODE_CLIENT, ConstServiceArea_Japan);
    ASSERT_TRUE(CreateCommonManagers(&japan, nullptr));
    ASSERT_NE(japan.Managers().pclCountryInfo, nullptr);
    ASSERT_NE(japan.Managers().pclJapanCountryInfo, nullptr);
    EXPECT_EQ(japan.Managers().pclCountryInfo->siTable, 1);
    EXPECT_EQ(japan.Managers().pclJapanCountryInfo->siTable, 2);
}

TEST_F(CreateStepTest, TheDatabaseSendOfTheItemRulesIsTheMainObjectsSlot) {
    RecordingMain main(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    // Nine bytes long with 9 as its first byte; the bytes not listed are zero. That is the size
    // the main object's slot must be told.
    UI8 packet[9] = {9, 0, 0, 1, 0};
    // The call names no main object, so it has to find the current one by itself and pass the
    // session on to it.
    EXPECT_TRUE(SendDBMessage(3, packet));
    // The last entry is checked because the creation has already put its own calls into the list.
    EXPECT_EQ(main.calls.back(), "SendDBMsg 3 9");
}

namespace {

// Global because the probes write to it from their destructors, while the main object is being
// destroyed; it must still exist after that.
std::vector<std::string> g_freed;

// Derives from a real manager class so that it fits that manager's typed slot. Deleting it through
// the base pointer reaches the destructor below, which notes the name.
template <class Base>
struct Probe : Base {
    // The name stays with the probe and the remaining arguments go to the manager's own
    // constructor.
    template <class... A>
    explicit Probe(std::string n, A... args) : Base(args...), name(std::move(n)) {}
    // Runs before the base class's destructor, so the name is noted as the freeing of that manager
    // begins.
    ~Probe() { g_freed.push_back(name); }
    std::string name;
};

}  // namespace

// The first file holds the words to mask and the second the words to leave alone. The line "word"
// in both is the column heading, which is why the counts are 2 and 1 and not 3 and 2.
TEST_F(CreateStepTest, TheWordFilterIsBuiltAndLoadedFromItsTwoLists) {
    testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\nabc\nDEF\n<end>\n", testsupport::FileForm::Container);
    testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\nxabcy\n<end>\n", testsupport::FileForm::Container);
    RecordingMain main(PROGRAMMODE_SERVER, ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    ASSERT_NE(main.Managers().pclWordFilter, nullptr);
    EXPECT_EQ(main.Managers().pclWordFilter->GetBadWordCount(), 2);
    EXPECT_EQ(main.Managers().pclWordFilter->GetAllowedWordCount(), 1);
    // A writable array, since the filter masks the text in place.
    char text[] = "abc xabcy def";
    EXPECT_TRUE(main.Managers().pclWordFilter->Filter(text));
    // "abc" is masked, and "def" matches the listed "DEF" whatever its case. The "abc" inside
    // "xabcy" stays, because the longer word is on the second list.
    EXPECT_STREQ(text, "*** xabcy ***");
}

TEST(MainObjectFreeOrder, TheBaseFreesItsManagersInItsFixedOrderAndTheUnnamedOnesLast) {
    // The list is shared by the whole program, so names from earlier probes must go before this
    // run is compared.
    g_freed.clear();
    {
        // Lives in an inner block, so its destructor has freed everything by the time the order is
        // checked.
        cltCommonLogic main;
        // installed in an order unlike the base's
        main.Install(&cltManagerSet::pclDiseaseManager, new Probe<cltDiseaseManager>("diseases"));
        // The same class as the "quests" probe below but without a slot: being named in the set
        // decides the place, not the class, so this one goes last.
        main.Own(new Probe<cltQuestManager>("unnamed"));
        main.Install(&cltManagerSet::pclHorseManager, new Probe<cltHorseManager>("horses"));
        main.Install(&cltManagerSet::pclSkillManager, new Probe<cltSkillManager>("skills"));
        // Writes to the same list as the probes, which shows where tool windows are freed among
        // the managers: after the bank and before the skills.
        main.InstallToolWindow(2, new CountingWindow(&g_freed, "window 2"));
        main.Install(&cltManagerSet::pclHuntManager,
                     new Probe<cltHuntManager>("hunt", nullptr, 1, 6, "Interface/Portrait/Portrait_House.bmp"));
        // The bank's constructor takes no program mode, so it gets one argument fewer than the
        // hunt manager above.
        main.Install(&cltManagerSet::pclBankManager, new Probe<cltBankManager>("bank", nullptr, 2, "x"));
        main.Install(&cltManagerSet::pclQuestManager, new Probe<cltQuestManager>("quests"));
        main.Install(&cltManagerSet::pclGodHandItemList, new Probe<cltGodHandItemList>("god hand"));
        main.Install(&cltManagerSet::pclPVPLeagueManager, new Probe<cltPVPLeagueManager>("pvp league"));
        main.Install(&cltManagerSet::pclGachaManager, new Probe<cltGachaManager>("gacha"));
        main.Install(&cltManagerSet::pclWordFilter, new Probe<CWordFilter>("word filter"));
    }
    // Neither the order of installing nor its reverse: the diseases went in first but come ninth,
    // and the gacha went in after the horses and is freed after them too. A new slot needs a
    // deliberate place in the base's order.
    EXPECT_EQ(g_freed, (std::vector<std::string>{"word filter", "god hand", "quests", "hunt", "bank", "window 2",
                                                 "skills", "horses", "diseases", "gacha", "pvp league", "unnamed"}));
}

// Nothing here calls a save: the changed value reaches the file through the destruction of the
// main object, and a new cltConfigDat then reads it back.
TEST(MainObjectFreeOrder, ConfigDatIsWrittenBackWhenTheManagersAreFreed) {
    testsupport::TempGameFolder dir;
    {
        cltCommonLogic main;
        cltConfigDat* config = main.Install(&cltManagerSet::pclConfigDat, new cltConfigDat("Config.Dat"));
        // The folder is empty, so nothing was read and the record holds its defaults 10, 2 and 80.
        EXPECT_FALSE(config->WasRead());
        EXPECT_EQ(config->clRecord.siValue[0], 10);
        EXPECT_EQ(config->clRecord.siValue[1], 2);
        EXPECT_EQ(config->clRecord.siValue[2], 80);
        config->clRecord.siValue[1] = 7;
    }
    const std::string bytes = dir.Read("Config.Dat");
    ASSERT_EQ(bytes.size(), 312u);
    // The length 11 is given so that the zero after the ten letters is part of the comparison.
    EXPECT_EQ(bytes.substr(0, 11), std::string("Config.Dat\0", 11));
    cltConfigDat again("Config.Dat");
    EXPECT_TRUE(again.WasRead());
    EXPECT_EQ(again.clRecord.siValue[1], 7);
    // a file of another size is not taken
    dir.Write("Config.Dat", std::string(100, 'x'));
    // The file has 100 bytes where 312 are needed, so it is left unread and the defaults stand,
    // not the 7 saved before.
    cltConfigDat shortFile("Config.Dat");
    EXPECT_FALSE(shortFile.WasRead());
    EXPECT_EQ(shortFile.clRecord.siValue[0], 10);
}

TEST(MainObjectFreeOrder, ConfigDatHoldsItsDefaultsAndIsAlwaysWrittenToConfigDat) {
    testsupport::TempGameFolder dir;
    { cltCommonLogic main; main.Install(&cltManagerSet::pclConfigDat, new cltConfigDat("Config.Dat")); }
    std::string bytes = dir.Read("Config.Dat");
    ASSERT_EQ(bytes.size(), 312u);
    SI32 values[3];
    // The three values start at byte 128 and take four bytes each, ending at 140, where the check
    // for zeros below begins. Copying them avoids reading integers straight out of a character
    // buffer.
    std::memcpy(values, bytes.data() + 128, sizeof values);
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 80);
    EXPECT_EQ(bytes.find_first_not_of('\0', 140), std::string::npos);
    // the name the record carries is kept, and never names the file written
    bytes.replace(0, 11, std::string("x.dat\0\0\0\0\0\0", 11));
    // Eleven bytes replaced eleven, so the size is still 312 and the file is accepted when it is
    // read again.
    dir.Write("Config.Dat", bytes);
    { cltCommonLogic main; main.Install(&cltManagerSet::pclConfigDat, new cltConfigDat("Config.Dat")); }
    // Writing back must use the path given to the constructor. Had the name inside the record been
    // used, x.dat would now exist.
    EXPECT_FALSE(dir.Exists("x.dat"));
    EXPECT_EQ(dir.Read("Config.Dat").substr(0, 6), std::string("x.dat\0", 6));
}

// Installs the global value table alone, without the full creation, so the steps seen in each mode
// come from PostCreate and not from CreateCommonManagers.
TEST_F(CreateStepTest, PostCreateRunsItsStepsByProgramMode) {
    for (SI32 mode : {PROGRAMMODE_SERVER, PROGRAMMODE_CLIENT, PROGRAMMODE_MAPEDIT}) {
        SCOPED_TRACE(mode);
        testsupport::WriteTable("Data/GlobalValue.dat", "<data>\nname\tvalue\nGV_FeeLimit\t12\n<end>\n",
                                testsupport::FileForm::Container);
        RecordingMain main(mode, ConstServiceArea_Korea);
        main.Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable());
        main.PostCreate();
        EXPECT_EQ(main.calls, std::vector<std::string>{"SetScreenClip"});
        // The value must come from the file written at the top of this round.
        EXPECT_EQ(main.GetGlobalValue("GV_FeeLimit"), 12);
        const std::vector<std::string>& steps = main.steps;
        // Level tables are loaded in the three modes. The server adds the rewards and then the
        // maps, the map editor adds just the maps, and the client adds nothing.
        if (mode == PROGRAMMODE_SERVER) EXPECT_EQ(steps, (std::vector<std::string>{"levels", "rewards", "maps"}));
        else if (mode == PROGRAMMODE_MAPEDIT) EXPECT_EQ(steps, (std::vector<std::string>{"levels", "maps"}));
        else EXPECT_EQ(steps, std::vector<std::string>{"levels"});
    }
}

// Goes through four cases: no map, a map with answer 0, a map with answer 1, and the map gone
// again. The list is cleared in between, so each comparison sees a single pass.
TEST_F(CreateStepTest, TheInGamePassRunsOnlyWithACurrentMapAndSkipsTheFrameStepOnAnswer1) {
    RecordingMain main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    main.CallGameStep();
    EXPECT_TRUE(main.calls.empty());
    main.hasMap = true;
    main.CallGameStep();
    EXPECT_EQ(main.calls, (std::vector<std::string>{"GameAction", "FrameStep"}));
    main.calls.clear();
    main.gameActionAnswer = 1;
    main.CallGameStep();
    EXPECT_EQ(main.calls, std::vector<std::string>{"GameAction"});
    main.calls.clear();
    // The answer is still 1 here, but without a map GameAction is not even asked.
    main.hasMap = false;
    main.CallGameStep();
    EXPECT_TRUE(main.calls.empty());
}

TEST_F(CreateStepTest, ToggleVillagesTellsWhatWasDoneInABoxExceptInTheServer) {
    testsupport::WriteTable("TextMgr\\TextMgr.txt", "<data>\nnum\tK\n1434\tvillages off\n1435\tvillages on\n<end>\n",
                            testsupport::FileForm::Container);
    RecordingMain editor(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    // The base class's ToggleVillageManager answers here, so there is no text to return.
    EXPECT_EQ(editor.ToggleVillages(), nullptr);  // nothing owns the villages yet
    editor.ownsVillages = true;
    EXPECT_STREQ(editor.ToggleVillages(), "villages off");
    EXPECT_STREQ(editor.ToggleVillages(), "villages on");
    // Taking the boxes also empties the record, so the last check of this test sees just what the
    // server toggle adds.
    const auto boxes = platform::TakeRecordedErrors();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Info");
    EXPECT_EQ(boxes[0].text, "villages off");
    EXPECT_EQ(boxes[1].text, "villages on");

    // The same object changes its mode. The two toggles above left the villages on, so this one
    // removes them and returns the "off" text, but no box may be recorded.
    editor.siProgramMode = PROGRAMMODE_SERVER;
    EXPECT_STREQ(editor.ToggleVillages(), "villages off");
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(CreateStepTest, ToolWindowSlotsToggleTheirWindowsAndInstanceItemsNeedTheManager) {
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    // False can mean an empty slot or a window that has just been hidden; the toggle counter
    // further down tells the two apart.
    EXPECT_FALSE(main.ShowCharInfoWindow());  // an empty slot
    auto* window = new CountingWindow();
    ASSERT_TRUE(main.InstallToolWindow(5, window));
    // Slot 11 is refused, so callers have to look at the answer.
    EXPECT_FALSE(main.InstallToolWindow(11, new CountingWindow()));
    EXPECT_TRUE(main.ShowCharListWindow());
    // This false is the window's new hidden state, so the count must now be 2.
    EXPECT_FALSE(main.ShowCharListWindow());
    EXPECT_EQ(window->toggles, 2);
    EXPECT_FALSE(main.ShowInfoWindow());

    // Without an NPC group manager the answer is null, not a crash. After the creation the manager
    // exists, but the indexes tried below, a negative one among them, still give null.
    EXPECT_EQ(main.GetInstanceItem(1), nullptr);
    ASSERT_TRUE(CreateCommonManagers(&main, nullptr));
    ASSERT_NE(main.Managers().pclNPCGroupManager, nullptr);
    for (SI32 index : {0, 1, 999, 1000, -1}) EXPECT_EQ(main.GetInstanceItem(index), nullptr) << index;
}
