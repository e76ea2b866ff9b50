#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/input/ClientCommandServices.h"
#include "client/ClientMapServices.h"
#include "client/ClientUtilServices.h"
#include "client/frame/FrameServices.h"
#include "client/frame/MainWindow.h"
#include "client/input/WorldInputServices.h"
#include "client/cltClient.h"
#include "common/characters/CharRuleServices.h"
#include "common/characters/CharParamServices.h"
#include "common/characters/CharClientServices.h"
#include "common/characters/CharServices.h"
#include "common/characters/ScreenMsgServices.h"
#include "common/items/ItemCharServices.h"
#include "common/items/ItemClientServices.h"
#include "common/items/ItemRuleServices.h"
#include "common/items/ItemServices.h"
#include "common/logic/CharPlacement.h"
#include "common/logic/CommonManagers.h"
#include "common/map/MapClientServices.h"
#include "common/map/MapEventServices.h"
#include "common/records/KindQueryServices.h"
#include "common/records/KindServices.h"
#include "common/services/ServiceList.h"
#include "graphics/DrawTextServices.h"
#include "graphics/SoundServices.h"
#include "graphics/WebPageServices.h"
#include "interface/InterfaceHooks.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/TestServerObject.h"
#include "tests/support/ItemFixtureFolder.h"

namespace {

// Not yet owned: the service interfaces whose slots the null objects answer, and the stub methods
// that report themselves through NotBuilt. Each line names its owner and the old hooks it replaces;
// the issue that builds an owner implements what replaced them and takes the line out.
const std::set<std::string> kNotYetOwned = {
    // game systems: quests (the quest manager is a stand-in; the null object answers); was
    // NPCServices.FindQuestType, ItemServices.GetQuestGoing, ItemRuleServices.IsQuestGoing,
    // CharClientServices.FindGoingQuest, CharRuleServices.FindQuest, CharRuleServices.GetQuestOrder,
    // CharRuleServices.CheckQuestRecord, ScreenMsgServices.GetQuestStatusText,
    // ScreenMsgServices.GetQuestNPCKind, ScreenMsgServices.GetQuestClearCond,
    // ScreenMsgServices.IsAllClear, CharClientServices.DrawQuestGuide
    "cltQuestQueries",
    "cltQuestManager::IsQuestGoing",              // game systems: quests; was WorldInputServices.IsQuestGoing
    "cltQuestManager::HasChristmasQuestCounter",  // game systems: quests; was WorldInputServices.HasChristmasQuestCounter
    "cltQuestManager::SetNpcTalkFlag",            // game systems: quests; was WorldInputServices.SetNpcTalkFlag
    "cltQuestManager::DrawGuide",                 // game systems: quests; was FrameServices.DrawQuestGuide
    "cltQuestManager::GetQuestTarget",            // game systems: quests; was FrameServices.GetQuestTarget
    "cltGameLogic::HitOperation",                 // combat: battle rules; was CharServices.HitOperation
    "cltBulletEffects",  // combat: bullets; was CharServices.SetBullet, MapClientServices.DrawBullets
    // combat: smoke; was MapClientServices.SetSmoke, MapClientServices.DrawSmoke, CharClientServices.SetSmoke
    "cltSmokeEffects",
    "cltMagicEffects",  // combat: magic kinds and drawing; was KindServices.clMagicKinds, MapClientServices.DrawMagic
    "cltMagicManager::ExpireState",        // combat: magic state; was CharClientServices.ExpireMagicState
    "cltMagicManager::DrawState",          // combat: magic state; was CharClientServices.DrawMagicState
    "cltMagicManager::GetBlessLifeBonus",  // combat: blessing magic; was CharParamServices.GetBlessLifeBonus
    "cltBulletManager::Action",            // combat: bullets; was FrameServices.StepEffects
    "cltSmokeManager::Action",             // combat: smoke; was FrameServices.StepEffects
    "cltMagicManager::Action",             // combat: magic; was FrameServices.StepEffects
    "cltAmbienceSet::Step",                // combat: map ambience; was FrameServices.StepAmbience
    "cltAmbienceSet::Draw",                // combat: map ambience; was FrameServices.DrawAmbience
    // server core (the server's main object sets the slot once it is built); was
    // ItemServices.GetItemRemainDays, MapEventServices.StartInstance, MapEventServices.ReleaseInstance,
    // MapEventServices.GetWaveEntryMap, MapEventServices.GetServerValue, CharServices.FindNameHash,
    // CharServices.FindPersonHash
    "cltServerCore",
    "cltCharServer::CreateNPC",              // server characters: NPC creation; was ServerCharHooks.CreateNPC
    "cltCharServer::RemoveNPC",              // server characters: NPC removal; was ServerCharHooks.RemoveNPC
    "cltCharServer::WarpToMap",              // server characters: warps; was ServerCharHooks.WarpToMap
    "cltCharManager::GetInstanceCounters",   // server characters: instance counters; was MapEventServices.GetInstanceCounters
    "cltGameLogic::ToggleVillageManager",    // world map: villages; was BaseObjectHooks.ToggleVillageManager
};

// Hooks that stand in for owners not built yet, and the subsystem that will install each. The issue
// that builds an owner installs its hooks and takes their lines out; the test fails while a line
// names an installed hook, and when a hook that is not listed is left empty.
const std::set<std::string> kNotYetOwnedShared = {
    "ItemServices.IsRareGachaItem",            // game systems: gacha
    "ItemServices.GetMinisterDismantleBonus",  // game systems: ministries
    "ItemServices.GetMinisterRate",            // game systems: ministries
    "ItemServices.GetItemMarketPrice",         // game systems: market
    "ItemServices.GetRestoreLists",            // game systems: restore lists
    "ItemRuleServices.IsEventTime",            // game systems: timed events
    "KindQueryServices.GetNPCGroupLevel",      // game systems: NPC groups
    "KindQueryServices.GetNPCGroupKinds",      // game systems: NPC groups
    "KindQueryServices.GetVillageLevel",       // game systems: villages
    "KindServices.clAttackTypes",              // client core: attack-type table
    "DrawTextServices.GetEmoticonEntry",       // combat: emoticon table
    "WebPageServices.ClearRadioPlaying",       // dialogs: internet-radio dialog
    "MainWindowHooks.IsDeathNoticePending",    // client message handlers: the player's death
    "MainWindowHooks.OpenDeathNotice",         // menus, panels and inventory: the notice box's Open
    "MainWindowHooks.FocusChatInput",          // social dialogs: the chat window's input line
    "MainWindowHooks.CursorPressed",           // graphics: mouse cursors
    "CharServices.IsBlackWarRunning",          // game systems: black-army war
    "CharServices.GetVillageWorldPos",         // game systems: villages
    "CharServices.ArenaRevive",                // game systems: match arenas
    "InterfaceHooks.DropOutside",              // menus, panels and inventory: inventory dialog
    "CharRuleServices.GetVillageTowers",       // game systems: village structures
    "CharRuleServices.IsWarBetween",           // game systems: villages
    "CharRuleServices.IsWorldWar",             // game systems: villages
    "CharRuleServices.IsInSameMatch",          // game systems: match arenas
    "CharRuleServices.NotifyPartyMove",        // game systems: parties
    "CharRuleServices.HasMine",                // game systems: mines
    "CharRuleServices.GetGuardVillage",        // game systems: village guard
    "CharRuleServices.IsPartyMember",          // game systems: parties
    "CharRuleServices.GetEventVillage",        // game systems: village events
    "CharRuleServices.TestQuestItems",         // items: item manager
    "CharRuleServices.PartyDlgHasMember",      // social dialogs: party dialog
    "CharParamServices.GetGuildStatus",        // game systems: guilds
    "CharParamServices.HasEventStatue",        // game systems: village structures
    "CharParamServices.GetNamingQuestPercents",  // game systems: naming quests
    "ScreenMsgServices.SetBlackWarRanking",    // dialogs: black-army war dialog
    "MapEventServices.GetEventStartTime",      // server core: server event manager
    "MapEventServices.AddEventQuestProgress",  // server core: server event quest
    "MapEventServices.ReportEventInstanceResult",  // server core: server event manager
    "MapEventServices.GetPartyMembers",        // game systems: parties
    "MapEventServices.GetGuildRecord",         // game systems: guilds
    "MapEventServices.SetGuildRecord",         // game systems: guilds
    "MapEventServices.FindGuildLeaderName",    // game systems: guilds
    "MapClientServices.SetMiniMapImage",       // menus, panels and inventory: minimap dialog
    "MapClientServices.SetMiniMode",           // menus, panels and inventory: minimap dialog
    "MapClientServices.ClearInterfaceDrawList",  // menus, panels and inventory: interface draw list
    "CharClientServices.IsHideOwnChar",           // client core: options
    "CharClientServices.GetInspectedCharUnique",  // client core: character-inspection tool
    "CharClientServices.GetTextLanguage",         // client core: text language
    "CharClientServices.GetTextFontFace",         // client core: fonts
    "CharClientServices.PartyDlgIsMember",        // social dialogs: party dialog
    "CharClientServices.AddSeenNpc",              // menus, panels and inventory: minimap
    "CharClientServices.GetRankNameText",         // game systems: village posts
    "CharClientServices.GetNamingTitle",          // game systems: naming quests
    "CharClientServices.GetMarkSpr",              // game systems: village marks
    "CharClientServices.GetSetItemImage",         // items: set items
    "CharClientServices.GetItemHeroCode",         // items: item information
    "CharClientServices.UpdateWeaponSkill",       // items: weapon skills
    "WorldInputServices.HitTestChar",          // characters: client character
    "WorldInputServices.SetHoverMark",         // characters: client character
    "WorldInputServices.GetRestrictionByte",   // characters: client character
    "WorldInputServices.GetCommandedSummonSlot",  // characters: client character
    "WorldInputServices.GetEventFlag",         // characters: client character
    "WorldInputServices.IsSkippedByPicking",   // characters: client character
    "WorldInputServices.IsHoverHidden",        // characters: client character
    "WorldInputServices.HasQuestBit",          // characters: client character
    "WorldInputServices.GetPersonEventValue",  // game records: person record
    "WorldInputServices.GetOwnKindOutlawValue",  // game records: kinds
    "WorldInputServices.HitStructureImage",    // world map: client map drawing
    "WorldInputServices.GetStructureName",     // world map: client map drawing
    "WorldInputServices.GetStructureValue",    // game systems: villages
    "WorldInputServices.IsStatusBarLinkSet",   // dialogs: status bar
    "FrameServices.StepVillages",           // game systems: villages
    "FrameServices.FollowPlayerOrigin",     // client core: mouse object
    "FrameServices.DrawPanel",              // menus, panels and inventory: panel object
    "FrameServices.PanelNeedsRedraw",       // menus, panels and inventory: panel object
    "FrameServices.DrawBlackWarEvent",      // game systems: black-army war
    "FrameServices.DrawBlackWarDisplay",    // game systems: black-army war
    "FrameServices.DrawGuildWarDisplay",    // game systems: guild war
    "FrameServices.DrawPlayerOverlay",      // characters: client character
    "FrameServices.GetEventOverlay",        // characters: client character
    "FrameServices.StepFeastEffects",       // village structure dialogs: feast effects
    "FrameServices.DrawFeastEffects",       // village structure dialogs: feast effects
    "FrameServices.RunHandlerTask",         // client message handlers
    "FrameServices.GetHealthWarnings",      // characters: health
    "FrameServices.IsCarryFull",            // characters: client character
    "FrameServices.IsHealthValueLow",       // characters: health
    "FrameServices.TellPlayerEvent",        // characters: client character
    "FrameServices.SetMiniMapText",         // client core: dialog table
    "FrameServices.SetItemMallFlag",        // client core: dialog table
    "FrameServices.EnsureCoolTimeDialog",   // client core: dialog table
    "FrameServices.IsEntryDialogShown",     // client core: dialog table
    "ClientCommandServices.GetSecondChatByte",   // characters: client character
    "ClientCommandServices.GetSwapFlag",         // characters: client character
    "ClientCommandServices.GetMuteEnd",          // characters: client character
    "ClientCommandServices.GetChatChannel",      // records: person record
    "ClientCommandServices.CheckWeaponSkill",    // records: person skills
    "ClientCommandServices.GetServerTime",       // client message handlers: server time
    "ClientCommandServices.IsWebItemMallInUse",  // item mall dialogs: web item mall
    "ClientCommandServices.ForEachHuntGroundOfKind",  // game systems: NPC groups
    "ClientCommandServices.GetMapMonsters",      // world map: map monster entries
    "CharPlacementHooks.KeepSetupValues",      // characters: character set-up
    "CharPlacementHooks.CopyClientValues",     // characters: client character
    "CharPlacementHooks.SetRideRecord",        // characters: riding
    "CharPlacementHooks.SetSummonRecord",      // characters: summons
    "ClientUtilServices.GetEventState",        // game systems: events
    "ClientUtilServices.GetEventEntryState",   // game systems: events
    "ClientUtilServices.ShowHintTopic",        // menus, panels and inventory: hint dialog
};
// Only the client installs these.
const std::set<std::string> kClientOnly = {
    "ItemClientServices.RequestPersonName", "ItemClientServices.RequestPersonRecord",
    "ItemClientServices.pclCharTable",
    "MainWindowHooks.InterfaceMsgProc",    "MainWindowHooks.InterfaceTimer",
    "MainWindowHooks.ImeOpenStatusChanged", "InterfaceHooks.GetCursorPos",
    "InterfaceHooks.SetMouseCapture",      "InterfaceHooks.GetScreenXSize",
    "InterfaceHooks.GetScreenYSize",       "InterfaceHooks.GetStatusBarHeight",
    "SoundServices.GetGameStatus",
    "ClientMapServices.IsVillageMap",      "ClientMapServices.GetMapName",
    "ClientMapServices.GetMapMusicFile",   "ClientMapServices.GetMapFileName",
    "ClientMapServices.FindNearVillage",   "ClientMapServices.GetVillageName",
    "ClientMapServices.GetVillagePosition", "DrawTextServices.SendHeadChatHide",
    "ItemClientServices.pclNameHash",      "ItemClientServices.pclPersonHash",
    "CreateStepHooks.Progress",            "WebPageServices.IsFullScreen",
    "WebPageServices.GetScreenSizeSetting", "WebPageServices.GetDesktopSize",
    "MainWindowHooks.OpenExitDialog",      "MainWindowHooks.Paint",
    "MainWindowHooks.IsGraphicsReady",     "MainWindowHooks.RestoreSurfaces",
    "MainWindowHooks.RestoreDisplayMode",  "CharServices.pclChatSurface",
    "InterfaceHooks.AdjustMouse",          "InterfaceHooks.GetGlobalImage",
    "InterfaceHooks.DestroyInterface",     "InterfaceHooks.CreateInterface",
    "CharServices.GetPointedCharId",
    "ItemRuleServices.GetClientItemRemainDays", "FrameServices.UpdateCamera", "FrameServices.GetHorseCharId",
    "CharClientServices.SetQuitClock",     "CharClientServices.GetScreenMode",
    "CharClientServices.HasInterface",     "CharClientServices.CreateInterface",
    "CharClientServices.DestroyInterface", "CharClientServices.pclNameSurface",
    "CharRuleServices.ShowNotice",         "MapClientServices.IsKeyHeld",
};

std::set<std::string> Visit(bool installed) {
    std::set<std::string> out;
    auto collect = [&](const char* set) {
        return [&out, set, installed](const char* name, bool isSet) {
            if (isSet == installed) out.insert(std::string(set) + "." + name);
        };
    };
    ItemServices().VisitHooks(collect("ItemServices"));
    ItemRuleServices().VisitHooks(collect("ItemRuleServices"));
    ItemCharServices().VisitHooks(collect("ItemCharServices"));
    ItemClientServices().VisitHooks(collect("ItemClientServices"));
    KindQueryServices().VisitHooks(collect("KindQueryServices"));
    KindServices().VisitHooks(collect("KindServices"));
    CreateStepHooks().VisitHooks(collect("CreateStepHooks"));
    SoundServices().VisitHooks(collect("SoundServices"));
    DrawTextServices().VisitHooks(collect("DrawTextServices"));
    WebPageServices().VisitHooks(collect("WebPageServices"));
    ClientMapServices().VisitHooks(collect("ClientMapServices"));
    MainWindowHooks().VisitHooks(collect("MainWindowHooks"));
    CharServices().VisitHooks(collect("CharServices"));
    InterfaceHooks().VisitHooks(collect("InterfaceHooks"));
    CharRuleServices().VisitHooks(collect("CharRuleServices"));
    CharParamServices().VisitHooks(collect("CharParamServices"));
    ScreenMsgServices().VisitHooks(collect("ScreenMsgServices"));
    MapEventServices().VisitHooks(collect("MapEventServices"));
    MapClientServices().VisitHooks(collect("MapClientServices"));
    CharClientServices().VisitHooks(collect("CharClientServices"));
    WorldInputServices().VisitHooks(collect("WorldInputServices"));
    FrameServices().VisitHooks(collect("FrameServices"));
    ClientCommandServices().VisitHooks(collect("ClientCommandServices"));
    CharPlacementHooks().VisitHooks(collect("CharPlacementHooks"));
    ClientUtilServices().VisitHooks(collect("ClientUtilServices"));
    return out;
}

// ---- The not-yet-owned check ----

// What is owned in a program mode: each interface of the service list with whether its slot is
// filled, the NotBuilt names the product sources hold and the ones reached at run time.
struct sOwnership {
    std::vector<std::pair<std::string, bool>> services;
    std::set<std::string> stubs;
    std::set<std::string> reached;
};

// Every NotBuilt("...") name in the product sources (the test, tool and benchmark folders and the
// build folders are no product); read once per test program.
std::set<std::string> ScanStubs(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::string call = "NotBuilt(\"";
    std::set<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (it.depth() == 0 && (name == "tests" || name == "tools" || name == "bench" || name[0] == '.' ||
                                    name.rfind("build", 0) == 0))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(it->path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
            const size_t first = at + call.size();
            const size_t last = text.find('"', first);
            if (last != std::string::npos && text.compare(last, 2, "\")") == 0) out.insert(text.substr(first, last - first));
        }
    }
    return out;
}

const std::set<std::string>& SourceStubs() {
    static const std::set<std::string> stubs = ScanStubs(VARDUN_SOURCE_ROOT);
    return stubs;
}

sOwnership CurrentOwnership() {
    sOwnership state;
    size_t count = 0;
    const sServiceEntry* entries = ServiceEntries(&count);
    for (size_t i = 0; i < count; ++i) state.services.emplace_back(entries[i].szInterface, entries[i].Installed());
    state.stubs = SourceStubs();
    state.reached = NotBuiltReached();
    return state;
}

// The problems of a state against the list: an owned entry still listed, an unowned one not listed,
// a stub reached that the sources do not hold, a listed name that is neither.
std::vector<std::string> NotYetOwnedProblems(const sOwnership& state, const std::set<std::string>& listed) {
    std::vector<std::string> problems;
    std::set<std::string> known;
    for (const auto& [name, installed] : state.services) {
        known.insert(name);
        if (installed && listed.count(name)) problems.push_back(name + " is owned: take its line out");
        if (!installed && !listed.count(name)) problems.push_back(name + " answers with its null object but is not listed");
    }
    for (const std::string& name : state.stubs) {
        known.insert(name);
        if (!listed.count(name)) problems.push_back(name + " is a NotBuilt stub but is not listed");
    }
    for (const std::string& name : state.reached)
        if (!state.stubs.count(name)) problems.push_back(name + " was reached but no product source holds its stub");
    for (const std::string& name : listed)
        if (!known.count(name)) problems.push_back(name + " is listed but is neither an unowned interface nor a stub: owned?");
    return problems;
}

class CreateStepHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteItemFixtureFolder();
        ClearNotBuiltReached();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
};

}  // namespace

// Per program mode: the client, and the server as the tests stand its main object in. The map
// editor builds no main object of its own yet, so its mode has no check until it does.
TEST_F(CreateStepHooksTest, TheClientInstallsEveryHookItOwns) {
    auto client = std::make_unique<cltClient>();
    client->uiServiceArea = ConstServiceArea_Korea;
    ASSERT_TRUE(client->Create());
    EXPECT_EQ(Visit(false), kNotYetOwnedShared);
    // a short run: two frames of the frame logic and of the interface drawing
    for (SI32 frame = 1; frame <= 2; ++frame) {
        client->CurrentClock = 4000 * 50 * static_cast<UI32>(frame);
        client->uiFrame = static_cast<UI32>(frame);
        client->FrameLogic();
        client->DrawInterfaceAndPresent();
    }
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), kNotYetOwned), std::vector<std::string>{});
    EXPECT_TRUE(NotBuiltReached().count("cltQuestManager::DrawGuide"));
    client.reset();
    // nothing points at a freed client
    for (const std::string& hook : kClientOnly) EXPECT_EQ(Visit(false).count(hook), 1u) << hook;
}

TEST_F(CreateStepHooksTest, TheServerCreateStepLeavesOnlyTheNotYetOwnedHooksEmpty) {
    auto server = std::make_unique<testsupport::TestServerObject>(ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(server.get(), nullptr));
    std::set<std::string> expected = kNotYetOwnedShared;
    expected.insert(kClientOnly.begin(), kClientOnly.end());
    EXPECT_EQ(Visit(false), expected);
    // a short run: the script functions and a strike that lands on nobody
    EXPECT_TRUE(server->RegisterLuaFunctions());
    server->HitOperation(1, nullptr, 1, nullptr, nullptr);
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), kNotYetOwned), std::vector<std::string>{});
    EXPECT_TRUE(NotBuiltReached().count("cltGameLogic::HitOperation"));
}

TEST_F(CreateStepHooksTest, TheCheckFailsWhenAnOwnedInterfaceGoesOrAListedOneIsInstalled) {
    auto server = std::make_unique<testsupport::TestServerObject>(ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(server.get(), nullptr));
    ASSERT_EQ(NotYetOwnedProblems(CurrentOwnership(), kNotYetOwned), std::vector<std::string>{});

    // a listed interface installed
    auto quests = std::make_unique<testsupport::FakeQuestQueries>();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), kNotYetOwned),
              std::vector<std::string>{"cltQuestQueries is owned: take its line out"});
    // as the owner's issue leaves it: installed and its line out
    std::set<std::string> owned = kNotYetOwned;
    owned.erase("cltQuestQueries");
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned), std::vector<std::string>{});
    // then the owned interface taken out
    quests.reset();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned),
              std::vector<std::string>{"cltQuestQueries answers with its null object but is not listed"});
}

TEST_F(CreateStepHooksTest, TheCheckFailsWhenAListedStubIsOwnedOrAnUnlistedOneExistsOrIsReached) {
    const sOwnership real = CurrentOwnership();
    ASSERT_TRUE(real.stubs.count("cltQuestManager::DrawGuide"));
    ASSERT_EQ(NotYetOwnedProblems(real, kNotYetOwned), std::vector<std::string>{});

    sOwnership owned = real;  // the stub's body built: its literal is gone from the sources
    owned.stubs.erase("cltQuestManager::DrawGuide");
    EXPECT_EQ(NotYetOwnedProblems(owned, kNotYetOwned),
              std::vector<std::string>{"cltQuestManager::DrawGuide is listed but is neither an unowned interface nor a stub: owned?"});

    sOwnership unlisted = real;  // a new stub without its line
    unlisted.stubs.insert("cltVillageManager::IsWorldWar");
    EXPECT_EQ(NotYetOwnedProblems(unlisted, kNotYetOwned),
              std::vector<std::string>{"cltVillageManager::IsWorldWar is a NotBuilt stub but is not listed"});

    sOwnership reached = real;  // a name reached that no source holds
    reached.reached.insert("cltNowhere::Method");
    EXPECT_EQ(NotYetOwnedProblems(reached, kNotYetOwned),
              std::vector<std::string>{"cltNowhere::Method was reached but no product source holds its stub"});
}
