// Closing the dialogs of a world, the data dumps, the debug tool windows and the community page
// addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NProfiler.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/ClientToolWindows.h"
#include "client/dialogtable/CommunityPages.h"
#include "client/dialogtable/DialogTable.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"

namespace {

// ---- Closing the dialogs of a world ----

constexpr std::array<SI16, 44> kClosedDialogs = {184, 183, 163, 173, 176, 177, 180, 178, 179, 174, 172, 185, 169, 182, 171,
                                                 248, 170, 104, 103, 101, 62,  59,  314, 326, 102, 61,  60,  58,  125, 230,
                                                 225, 111, 129, 233, 269, 344, 133, 335, 363, 378, 384, 152, 300, 310};
// Numbers of the deleted panels, in deletion order. The panels' destructors write here, so SetUp
// empties it last, after anything that may already have deleted a panel.
std::vector<SI16> g_deleted;

// A panel that notes its deletion.
class NotingDlg : public testsupport::RecordingPanel {
public:
    // The index is handed to the base class because the destructor reads it back through GetIndex.
    // That still works there, since the base part is destroyed after this body has run.
    explicit NotingDlg(SI16 index) : RecordingPanel(index) {}
    ~NotingDlg() override { g_deleted.push_back(GetIndex()); }
};

// N is a position in kClosedDialogs, not a dialog number: MakeNoting<0> builds the panel for
// dialog 184. The class table is given a plain function pointer without arguments, so each dialog
// needs its own instantiation with the position compiled in.
template <size_t N>
CDialogBase* MakeNoting() {
    return new NotingDlg(kClosedDialogs[N]);
}
// The fold over the comma operator makes one Set call per position, from left to right. The two
// null entries beside the maker leave the other two slots of the table row unset.
template <size_t... N>
void RegisterNoting(std::index_sequence<N...>) {
    (DialogClasses().Set(kClosedDialogs[N], {&MakeNoting<N>, nullptr, nullptr}), ...);
}

class WorldDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The switch belongs to the whole process. It is saved before it is changed, so that
        // TearDown hands the next test the value found here.
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        // The reset has to come before the registration; the other way round it would throw the
        // noting classes out again.
        DialogClasses().ResetToDefaults();
        RegisterNoting(std::make_index_sequence<kClosedDialogs.size()>());
        client = std::make_unique<cltClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        // Last step on purpose: the list then holds only what the test body deletes, not the
        // leftovers of an earlier test's teardown.
        g_deleted.clear();
    }
    void TearDown() override {
        // The client goes first, while the settings, the class table and the folder of the test
        // are still as it knew them. Its remaining noting panels write to g_deleted once more
        // here, which the next SetUp clears.
        client.reset();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    // Declared after the folder and the code page, so that even without the explicit reset it
    // would be destroyed before them.
    std::unique_ptr<cltClient> client;
    CInterfaceMgr* mgr = nullptr;

private:
    bool m_savedSwitch = false;
};

}  // namespace

// Builds what the table allows, closes the world and compares the deletions with the build order.
// The last three entries of kClosedDialogs, 152, 300 and 310, take other paths than deletion and
// are checked one by one.
TEST_F(WorldDialogsTest, TheDialogsOfTheWorldLeftBehindAreDeletedInTheirOrder) {
    std::vector<SI16> built;
    for (SI16 index : kClosedDialogs) {
        client->CreateInterface(index, false);
        // A row may hold no class, and then no dialog appears. Only those really built are
        // collected, because only they can be deleted later.
        if (client->GetDialog(index)) built.push_back(index);
    }
    // Guards against an empty success: if hardly any dialog were built, the comparison of two
    // short lists below would prove little.
    ASSERT_GT(built.size(), 30u);  // rows that hold a class
    auto* reopened = dynamic_cast<NotingDlg*>(client->GetDialog(DLG_DAILYQUEST));
    ASSERT_NE(reopened, nullptr);
    // The count so far is kept because building the dialog may already have raised it; the checks
    // below look at the difference only.
    const SI32 creates = reopened->siCreateCalls;

    // Closing and deleting are two steps. The list is compared after ProcessDeletes has run, and
    // the surviving pointer is used only after that too.
    client->CloseWorldDialogs();
    mgr->ProcessDeletes();
    std::vector<SI16> expected;
    for (SI16 index : built)
        if (index != 152 && index != 300 && index != 310) expected.push_back(index);
    // Vector equality compares the order as well as the members, so a changed closing order fails
    // here even when the same dialogs go.
    EXPECT_EQ(g_deleted, expected);
    // the open 152 is asked for again, 300 and 310 are hidden
    EXPECT_EQ(client->GetDialog(DLG_DAILYQUEST), reopened);
    // The same object was asked to create itself exactly once more; it was not deleted and built
    // anew.
    EXPECT_EQ(reopened->siCreateCalls, creates + 1);
    // These two may be absent when their row holds no class, so the hidden state is checked only
    // for a dialog that exists.
    for (SI16 index : {300, 310}) {
        if (CDialogBase* d = client->GetDialog(index)) {
            EXPECT_FALSE(d->IsShown()) << index;
        }
    }

    // a hidden 152 is left as it is
    reopened->Show(false);
    // The second closing finds the dialog hidden. The count stays at creates + 1, the one call
    // made by the first closing.
    client->CloseWorldDialogs();
    EXPECT_EQ(reopened->siCreateCalls, creates + 1);
}

// The same call is made with the switch off and then on, so the switch is the only difference
// between the results 0 and 1.
TEST_F(WorldDialogsTest, TheCharacterStatusNeedsTheInterfaceSwitch) {
    g_clClientSettings.bInterfaceSwitch = false;
    EXPECT_EQ(client->OpenCharStatus(), 0);
    g_clClientSettings.bInterfaceSwitch = true;
    EXPECT_EQ(client->OpenCharStatus(), 1);  // the stand-in of dialog 92 is built and shown
    ASSERT_NE(client->GetDialog(DLG_CHARSTATUS), nullptr);
    EXPECT_TRUE(client->GetDialog(DLG_CHARSTATUS)->IsShown());
}

// ---- The data dumps ----

namespace {

// Splits a dump into the pieces that end in a newline; what follows the last newline is dropped.
// So "a\n\nb\n" gives "a", "" and "b", while "a\nb" gives "a" alone. A dump that forgets its final
// newline therefore shows up as a missing row, and an empty file gives no rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    return out;
}

}  // namespace

// The two dumps show the same links from both ends: the first lists the materials of each item,
// the second lists the items that use each material.
TEST(ClientDumps, MaterialsAndUsesOfTheItems) {
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject none;  // pclClient for the item manager's reports
    cltClient client;
    auto* items = client.Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
    items->InitItemTypes();
    itemtest::Register(*items, {5000, ITEMTYPE_MINERAL, "Ore"});
    itemtest::Register(*items, {5001, ITEMTYPE_MINERAL, "Coal"});
    itemtest::Register(*items, {1100, ITEMTYPE_SWORD, "Blade"});
    itemtest::Register(*items, {1101, ITEMTYPE_SWORD, "Saber"});
    // Drops what the set-up reported, so that it does not stay in the global error record.
    platform::TakeRecordedErrors();
    // the blade's materials start at slot 0, the saber's at slot 1
    items->GetItemInfo(1100)->clMaterial[0] = {5000, 3};
    // Slot 1 stays empty between two used ones. The dump must skip the gap and go on, not stop at
    // the first empty slot.
    items->GetItemInfo(1100)->clMaterial[2] = {5001, 1};
    items->GetItemInfo(1100)->siProductionCount = 2;
    items->GetItemInfo(1101)->clMaterial[1] = {5000, 4};

    // The item's number, name and production count stand only on the row of slot 0; a row from a
    // later slot starts with four tabs. The saber has nothing in slot 0, so its single row has no
    // head. An empty line closes each item.
    client.DumpItemMaterialData();
    EXPECT_EQ(Lines(dir.Read("MakeItemMaterial.txt")),
              (std::vector<std::string>{"1100\tBlade\t2\t\t5000\tOre\t3", "\t\t\t\t5001\tCoal\t1", "",
                                        "\t\t\t\t5000\tOre\t4", ""}));

    // Here the first user shares the row with the material and further users start with four tabs.
    // The material number is padded to six characters and the amount to three, as in "  5000" and
    // "  3". A line of two tabs closes each material.
    client.DumpItemMakeData();
    EXPECT_EQ(Lines(dir.Read("MakeItemMakeData.txt")),
              (std::vector<std::string>{"  5000 Ore\t\t\t\tBlade\t  3", "\t\t\t\tSaber\t  4", "\t\t",
                                        "  5001 Coal\t\t\t\tBlade\t  1", "\t\t"}));
}

// Four kinds differ only in their attribute bits, so each dump's choice can be read from the kind
// numbers it writes.
TEST(ClientDumps, TheKindDumpsPickTheirKindsForTheEdition) {
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    platform::SetErrorEcho(false);
    testsupport::WriteTable("data/kindinfo_Unique.txt",
                            "<data>\nnumber\tname\n1\tKIND_SHOPKEEPER\n2\tKIND_PRISONER\n3\tKIND_WOLF\n4\tKIND_GHOST\n");
    testsupport::WriteTable("Data/KindInfo_Create.txt",
                            "<data>\nkind\tcode\nKIND_SHOPKEEPER\tSHOP\t0\t0\t1\nKIND_PRISONER\tPRISON\t0\t0\t1\n"
                            "KIND_WOLF\tWOLF\t0\t0\t1\nKIND_GHOST\tGHOST\t0\t0\t1\n");
    cltClient client;
    client.uiServiceArea = 0;
    // The name table comes first: the rows of the create file name their kinds by text such as
    // KIND_WOLF, and the numbers for those names stand in the other file.
    CreateNameValueTable(&client);
    cltKindInfoSet* kinds = CreateKindInfoSet(&client);
    ASSERT_NE(kinds, nullptr);
    platform::TakeRecordedErrors();
    // The bits are set by hand after loading, so the outcome does not depend on what the loader
    // makes of the short rows. Kinds 1 and 2 carry 512 and land in the first dump; kind 3 carries
    // 0x4000 and lands in the second.
    kinds->GetKindInfo(1)->uiAtb = 512;
    kinds->GetKindInfo(2)->uiAtb = 512;
    kinds->GetKindInfo(3)->uiAtb = 0x4000;
    kinds->GetKindInfo(4)->uiAtb = 0x4000 | 0x80000;  // excluded
    for (SI32 k = 1; k <= 4; ++k) std::strcpy(kinds->GetKindInfo(k)->szName, ("Kind" + std::to_string(k)).c_str());
    // Each row is number, name and a remark, with the tab written even when the remark is empty.
    // Kind 2 gets text 2386 as its remark and kind 1 none, though their attribute bits are the
    // same.
    client.DumpNPCData();
    EXPECT_EQ(Lines(dir.Read("makenpcdata.txt")),
              (std::vector<std::string>{"1\tKind1\t", std::string("2\tKind2\t") + GetTxtFromMgr(2386)}));
    client.DumpMonsterData();
    EXPECT_EQ(Lines(dir.Read("makemondata.txt")), std::vector<std::string>{"3\tKind3\t"});
    // an edition takes only the kinds marked for it
    client.uiServiceArea = ConstServiceArea_Japan;
    kinds->GetKindInfo(3)->uiServiceAreaAtb = SERVICEAREA_ATB_KOREA;
    client.DumpMonsterData();
    // The earlier dump left a row in this very file. Reading an empty text proves that the file
    // was written anew and not left alone or appended to.
    EXPECT_EQ(dir.Read("makemondata.txt"), "");
}

// ---- The tool windows ----

namespace {

// Catches the debug output in a list, so that the tests can compare what a tool window shows with
// what it traces.
class ToolWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The callback holds a pointer to this fixture. TearDown must take it out again, or later
        // debug output would be written into a destroyed list.
        platform::SetDebugSink([this](const char* text) { trace.emplace_back(text); });
    }
    void TearDown() override {
        platform::SetDebugSink(nullptr);
        platform::TakeRecordedErrors();
    }
    testsupport::TempGameFolder dir;
    std::vector<std::string> trace;
};

// Gives null both when the main object has no window n and when that window is of another class.
template <class T>
T* Window(cltCommonLogic& main, SI32 n) {
    return dynamic_cast<T*>(main.GetToolWindow(n));
}

}  // namespace

// The Show call is a toggle and returns the new state: true when it opened the window, false when
// it closed it.
TEST_F(ToolWindowsTest, TogglingOpensClosesAndReopensAtTheRememberedRectangle) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    CreateClientToolWindows(&main);
    auto* window = Window<CToolWindow>(main, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetResource(), 257);
    EXPECT_TRUE(main.ShowCharInfoWindow());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetRect(), CToolWindow::kDefaultRect);
    const sToolWindowRect moved{40, 50, 360, 290};
    // The rectangle must be changed while the window is open. Closing then remembers it, and the
    // next opening takes it in place of the default.
    window->MoveTo(moved);
    EXPECT_FALSE(main.ShowCharInfoWindow());
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(window->HasRememberedRect());
    EXPECT_TRUE(main.ShowCharInfoWindow());
    EXPECT_EQ(window->GetRect(), moved);
    // OK and Cancel close it too
    EXPECT_TRUE(window->PressButton(2));
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(ToolWindowsTest, WindowFourIsTheServersAndWindowFiveTheClients) {
    {
        // The inner block ends the client's main object before the server's one is created, so the
        // two never exist together.
        testsupport::TestMainObject client(PROGRAMMODE_CLIENT, ConstServiceArea_USA);
        CreateClientToolWindows(&client);
        EXPECT_EQ(client.GetToolWindow(4), nullptr);
        EXPECT_FALSE(client.ShowCommandLogWindow());
        EXPECT_TRUE(client.ShowCharListWindow());
        EXPECT_TRUE(client.ShowProfileWindow());
        EXPECT_TRUE(client.ShowInfoWindow());
    }
    testsupport::TestMainObject server(PROGRAMMODE_SERVER, ConstServiceArea_USA);
    CreateClientToolWindows(&server);
    // The sides are not symmetric: a client has no window 4 at all, while a server does have
    // window 5 but its toggle refuses to open it.
    ASSERT_NE(server.GetToolWindow(5), nullptr);
    EXPECT_FALSE(server.ShowCharListWindow());
    EXPECT_FALSE(Window<CToolWindow>(server, 5)->IsOpen());
    // the USA server's command log opens hidden
    EXPECT_TRUE(server.ShowCommandLogWindow());
    auto* log = Window<CCommandLogWindow>(server, 4);
    EXPECT_TRUE(log->IsOpen());
    EXPECT_FALSE(log->IsShown());
    log->AddRow("12:00", "/warp");
    EXPECT_EQ(log->GetLines(), std::vector<std::string>{"12:00\t/warp"});
    // The press only raises a flag that can be asked for; this check does not say that the rows
    // are gone.
    EXPECT_TRUE(log->PressButton(CCommandLogWindow::kResetButton));
    EXPECT_TRUE(log->IsResetAsked());
    // The toggle goes by open, not by shown. The log was never visible here, yet this call counts
    // as the closing one.
    EXPECT_FALSE(server.ShowCommandLogWindow());
    // The edition is read at each opening, so changing it on the living object is enough to make
    // the same window come up visible.
    server.uiServiceArea = ConstServiceArea_Korea;
    EXPECT_TRUE(server.ShowCommandLogWindow());
    EXPECT_TRUE(log->IsShown());
}

// Covers the way from the edit field through the confirm button to the chosen number, and from
// there through the one-second step to the shown and traced text.
TEST_F(ToolWindowsTest, TheCharacterWindowKeepsItsChoiceAndWritesWhatItShows) {
    testsupport::WriteTable("TextMgr\\TextMgr.txt",
                            "<data>\nnum\tK\n3095\t atb:%d\n3096\t sets:%d\n3097\t objects:%d\n",
                            testsupport::FileForm::Container);
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    main.Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    CreateClientToolWindows(&main);
    auto* window = Window<CCharInfoWindow>(main, 1);
    ASSERT_TRUE(main.ShowCharInfoWindow());
    main.CurrentClock = 1000;
    // This step writes nothing but still starts the interval. Otherwise the step at 1500 would
    // already be due.
    StepToolWindows(&main, main.CurrentClock);
    EXPECT_TRUE(trace.empty());  // nothing chosen yet
    window->SetEditText("4321");
    window->PressButton(CCharInfoWindow::kConfirmButton);
    EXPECT_EQ(window->GetSelectedValue(), 4321);
    // Zero, a number beyond the range and a text that is no number are refused, and the choice
    // made before stays in force.
    for (const char* text : {"0", "20000", "x"}) {
        window->SetEditText(text);
        window->PressButton(CCharInfoWindow::kConfirmButton);
        EXPECT_EQ(window->GetSelectedValue(), 4321) << text;
    }
    StepToolWindows(&main, 1500);  // not a second yet
    EXPECT_TRUE(trace.empty());
    // Exactly 1,000 ms after the step at 1000 is enough. No character 4321 exists in the manager,
    // hence the replacement text with zero counts.
    StepToolWindows(&main, 2000);
    EXPECT_EQ(window->GetInfoText(), "NO PROPER CHAR atb:0 sets:0 objects:0");
    EXPECT_EQ(trace, std::vector<std::string>{"NO PROPER CHAR atb:0 sets:0 objects:0"});
    // closed, it writes nothing
    main.ShowCharInfoWindow();
    StepToolWindows(&main, 5000);
    EXPECT_EQ(trace.size(), 1u);
}

// Samples are taken before and after the opening, so the reset made by opening the window can be
// told from the later one made by the button.
TEST_F(ToolWindowsTest, TheProfilerWindowWritesARowPerSampleAndResetsOnTheButton) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    CreateClientToolWindows(&main);
    auto* window = Window<CProfileWindow>(main, 3);
    BeginSample("draw");
    EndSample();
    ASSERT_TRUE(main.ShowProfileWindow());  // opening resets the profiler
    // Both samples use one static array, so the name has the same address each time and stays
    // valid for the whole run, whether names are matched by pointer or by text.
    static const char kStep[] = "step";
    BeginSample(kStep);
    EndSample();
    BeginSample(kStep);
    EndSample();
    // Finds a row by its name followed by a tab, so that "step" does not match a longer name.
    // Without a match the result is empty, and the prefix checks on it fail.
    auto rowOf = [&](const char* name) {
        for (const std::string& row : window->GetLines())
            if (row.rfind(std::string(name) + "\t", 0) == 0) return row;
        return std::string();
    };
    StepToolWindows(&main, 1000);
    const std::string row = rowOf("step");
    EXPECT_EQ(row.rfind("step\t2\t", 0), 0u) << row;
    // Four tabs make five columns: the name, the count and three more whose values are not
    // checked, as measured figures differ from run to run.
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 4);
    EXPECT_EQ(rowOf("draw").rfind("draw\t0\t", 0), 0u);  // counted before the window opened
    EXPECT_EQ(trace, window->GetLines());
    window->PressButton(CProfileWindow::kResetButton);
    // The button asks for a reset that the next step carries out after writing. So the step at
    // 2000 still shows 2, and the one at 3000 is the first to show 0.
    StepToolWindows(&main, 2000);  // the rows, then the reset
    EXPECT_EQ(rowOf("step").rfind("step\t2\t", 0), 0u);
    StepToolWindows(&main, 3000);
    EXPECT_EQ(rowOf("step").rfind("step\t0\t", 0), 0u);
}

TEST_F(ToolWindowsTest, TheCharacterListShowsTheCharactersOnThePlayersMap) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    auto* cm = main.Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    std::vector<std::unique_ptr<cltCharClient>> own;
    // Puts a character on a map. Id 1 is the player and needs a cltCharClient handed in from here;
    // the other ids use the objects the manager already has. ASSERT_TRUE is allowed inside because
    // the lambda returns nothing.
    auto place = [&](SI32 id, SI32 mapIndex, SI16 x, SI16 y, const char* name) {
        if (id == 1) {
            own.push_back(std::make_unique<cltCharClient>());
            ASSERT_TRUE(cm->SetForeignChar(1, own.back().get()));
        }
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        person.clBI.SetX(x);
        person.clBI.SetY(y);
        person.clBI.SetName(name);
        cm->GetChar(id)->SetCharInfo(id, 3000 + id, 0, 0, 1, nullptr, nullptr, &person, nullptr);
    };
    CreateClientToolWindows(&main);
    auto* window = Window<CCharListWindow>(main, 5);
    ASSERT_TRUE(main.ShowCharListWindow());
    window->PressButton(CCharListWindow::kRefreshButton);
    EXPECT_TRUE(window->GetLines().empty());  // no player
    place(1, 7, 3, 4, "Me");
    place(10, 7, 5, 6, "Wolf");
    place(11, 8, 1, 1, "Elsewhere");
    // The step fills the list without another press of the refresh button. The player's own row is
    // included, and the character on map 8 is left out because the player stands on map 7.
    StepToolWindows(&main, 3000);
    EXPECT_EQ(window->GetLines(), (std::vector<std::string>{"Me\t3\t4", "Wolf\t5\t6"}));
    EXPECT_EQ(trace, window->GetLines());
    EXPECT_FALSE(window->PressButton(1));  // OK does not close it
    EXPECT_TRUE(window->IsOpen());
}

// ---- The community page addresses ----

TEST(CommunityPages, PartnerIdsTakeThePartnersHostAndTheirBareId) {
    // A reference to the global host table; the copy below puts it back at the end. The checks in
    // between are EXPECT ones, which go on after a failure, so the restoring line is still
    // reached.
    sCommunityHosts& hosts = CommunityHosts();
    const sCommunityHosts saved = hosts;
    hosts.strCommunity = "http://c";
    hosts.strPartnerCommunity = "http://p";
    hosts.strHome = "http://h";
    hosts.strPartnerHome = "http://ph";
    hosts.strHelp = "http://help";
    hosts.strPartnerHelpPage = "http://p/cs";
    hosts.strSignUp = "http://sign";
    hosts.strPartnerLogin = "http://plogin";
    // The builders get no size with the buffer, so it must have the full kCommunityAddressSize.
    char out[kCommunityAddressSize];
    // A partner id starts with "s_" in either case. "sa_kim" has the underscore one place too
    // late, and "s" is too short to have one.
    EXPECT_TRUE(IsPartnerId("s_kim"));
    EXPECT_TRUE(IsPartnerId("S_kim"));
    EXPECT_FALSE(IsPartnerId("sa_kim"));
    EXPECT_FALSE(IsPartnerId("s"));

    struct Case {
        bool (*build)(const char*, char*);
        const char* id;
        const char* address;
    };
    // Partner ids lose their "s_" in the mini home and room addresses but keep it in the profile
    // image and introduction ones. A room page is filed under the first two characters of the bare
    // id, k/i for kim. The partner's sign-up goes through the login page, with the colon of the
    // return address written as %3A.
    const Case cases[] = {
        {&GetMiniHomeAddress, "s_kim", "http://p/mh/main_for_vardun.asp?uid=kim"},
        {&GetMiniHomeAddress, "lee", "http://c/mh/main_for_vardun.asp?uid=lee"},
        {&GetRoomPageAddress, "S_kim", "http://p/mh/image/darak/s_mydk/k/i/kim/kim.html"},
        {&GetRoomPageAddress, "lee", "http://c/mh/image/darak/mydk/l/e/lee/lee.html"},
        {&GetProfileImageAddress, "s_kim", "http://p/mh/profile_image.asp?user_id=s_kim"},
        {&GetIntroductionAddress, "s_kim", "http://p/mh/intro_info.asp?user_id=s_kim"},
        {&GetIntroductionAddress, "lee", "http://c/mh/intro_info.asp?user_id=lee"},
        {&GetHomePageAddress, "s_kim", "http://ph"},
        {&GetHelpPageAddress, "s_kim", "http://p/cs"},
        {&GetHelpPageAddress, "lee", "http://help/VARDUN/index.asp"},
        {&GetSignUpAddress, "lee", "http://sign/update/recheck.asp?type=B"},
        {&GetSignUpAddress, "s_kim",
         "http://plogin/Login/Login.jhtml?Login_ReturnURL=http%3A//ph/member/update/update_Index.jhtml"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.build(c.id, out)) << c.address;
        EXPECT_STREQ(out, c.address);
    }
    // The visitor, named first, decides the host; the second id is the page's owner. A partner
    // visitor sees a partner owner under the bare id and another owner with "i_" in front. For any
    // other visitor the owner's id stays whole, even "s_kim".
    EXPECT_TRUE(GetVisitorMiniHomeAddress("s_a", "s_kim", out));
    EXPECT_STREQ(out, "http://p/mh/main_for_vardun.asp?uid=kim");
    EXPECT_TRUE(GetVisitorMiniHomeAddress("s_a", "lee", out));
    EXPECT_STREQ(out, "http://p/mh/main_for_vardun.asp?uid=i_lee");
    EXPECT_TRUE(GetVisitorMiniHomeAddress("a", "s_kim", out));
    EXPECT_STREQ(out, "http://c/mh/main_for_vardun.asp?uid=s_kim");
    EXPECT_TRUE(GetHomePageOf("/x.asp", "lee", out));
    EXPECT_STREQ(out, "http://h/x.asp");
    // a room page needs two characters; an address that does not fit is refused
    EXPECT_FALSE(GetRoomPageAddress("s_k", out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(GetMiniHomeAddress(std::string(300, 'a').c_str(), out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(GetMiniHomeAddress(nullptr, out));
    hosts = saved;
}
