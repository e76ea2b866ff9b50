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
#include "client/cltClient.h"
#include "common/characters/RankMarkTable.h"
#include "common/records/TupleRecords.h"
#include "common/items/ItemServices.h"
#include "common/logic/CommonManagers.h"
#include "common/map/MapClientServices.h"
#include "common/services/ServiceList.h"
#include "interface/CDialogController.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ItemFixtureFolder.h"

namespace {

// Not yet owned: the service interfaces whose slots the null objects answer, and the stub methods
// that report themselves through NotBuilt. Each line names its owner and the old hooks it replaces;
// the issue that builds an owner implements what replaced them and takes the line out.
const std::set<std::string> kNotYetOwned = {
    "cltMapEditor::OpenTerrainGuide",  // map editor: the terrain guide tool window
    // missing field: no record keeps the bank, market and post-office places on the world map that the
    // quest guide points at
    "cltVillageManager world-map structure position field (missing)",
    // missing field: the first minister's record has no place for the horse market's monthly percentage
    "cltMinisterMgr horse-market percentage field (missing)",
    "cltKindInfoSet::GetInfoText",  // missing field: no Part gives the kind table's description texts (the monster page)
    "cltQuestManager::HasChristmasQuestCounter",  // missing field: the person record's layout has no place for its three Christmas-quest slots; was WorldInputServices.HasChristmasQuestCounter
    // game systems: the city hall's own Part (the city-hall manager answers cltVillageQueries)
    "cltCityHallManager::GetVillageLevel",   // was KindQueryServices.GetVillageLevel
    "cltCityHallManager::GetGuardVillage",   // was CharRuleServices.GetGuardVillage
    "cltFeastManager::StepEffects",           // game systems: feast effects; was FrameServices.StepFeastEffects
    "cltFeastManager::DrawEffects",           // game systems: feast effects; was FrameServices.DrawFeastEffects
    // missing field: the event times keep no event state, and nothing names the object the client's
    // event-entry test asks; was ClientUtilServices.GetEventState
    "cltEventTimeManager::GetEventState",
    "cltServerEventManager::GetEventStartTime",          // game systems: server events (the event instances' schedule)
    "cltServerEventManager::ReportEventInstanceResult",  // game systems: server events (an event instance's result)
    "cltItemManager::TestQuestItems",             // items: quest item test; was CharRuleServices.TestQuestItems
    "cltItemManager::GetSetItemImage",            // items: set items; was CharClientServices.GetSetItemImage
    "cltItemManager::UpdateWeaponSkill",          // items: weapon skills; was CharClientServices.UpdateWeaponSkill
    // the character names no fields for these description values (the settings at 242, 244 and 245,
    // bit 20 at 72; the client values at 68, 72, 106, 246, 248, 250 and 340; the riding record at 72,
    // 120 and 124; the summon values 312 to 336)
    "cltCharCommon::KeepSetupValues",             // characters: set-up; was CharPlacementHooks.KeepSetupValues
    "cltCharCommon::CopyClientValues",            // characters: client character; was CharPlacementHooks.CopyClientValues
    "cltCharCommon::SetRideRecord",               // characters: riding; was CharPlacementHooks.SetRideRecord
    "cltCharCommon::SetSummonRecord",             // characters: summons; was CharPlacementHooks.SetSummonRecord
    "cltClient::ClearInterfaceDrawList",  // menus, panels and inventory: interface draw list; was MapClientServices.ClearInterfaceDrawList
    "cltClient::IsHideOwnChar",          // client core: options; was CharClientServices.IsHideOwnChar
    "cltClient::GetTextFontFace",        // client core: fonts; was CharClientServices.GetTextFontFace
    "cltClient::GetTextLanguage",        // missing field: nothing sets the client's text language (the language file gives 1 or 2, never 4); was CharClientServices.GetTextLanguage
    "cltClient::ReadBannerCookie",       // client core: the web site's cookie store; was cltClient.ReadBannerCookie
    // characters: the client character; missing field: neither the person record's layout nor any
    // message gives these values a place or a setter
    "cltCharClient::GetRestrictionByte",      // missing field: the three restriction bytes; was WorldInputServices.GetRestrictionByte
    "cltCharClient::GetCommandedSummonSlot",  // missing field: the commanded-summon slot; was WorldInputServices.GetCommandedSummonSlot
    "cltCharClient::GetEventFlag",            // missing field: the event flag byte; was WorldInputServices.GetEventFlag
    "cltCharClient::IsSkippedByPicking",      // missing field: the player's 16-bit picking field; was WorldInputServices.IsSkippedByPicking
    "cltCharClient::GetPersonEventValue",     // missing field: the person record's layout has no place for its event value; was WorldInputServices.GetPersonEventValue
    "cltCharClient::GetOwnKindOutlawValue",   // missing field: the kind record names no outlaw field; was WorldInputServices.GetOwnKindOutlawValue
    "cltCharClient::GetEventEntryState",      // missing field: cltPersonInfo's event entries; was ClientUtilServices.GetEventEntryState
    "cltCharClient::GetSecondChatByte",       // missing field: the second chat byte; was ClientCommandServices.GetSecondChatByte
    "cltCharClient::GetSwapFlag",             // missing field: the weapon-swap flag; was ClientCommandServices.GetSwapFlag
    "cltCharClient::GetChatChannel",          // missing field: cltPersonInfo's layout has no place for its chat channel byte; was ClientCommandServices.GetChatChannel
    "cltCharClient::DrawSpecialOverlay",      // characters: client character drawing; was FrameServices.DrawPlayerOverlay
    "cltCharClient::GetEventOverlay",         // missing field: the person's event flag, kinds and notice; was FrameServices.GetEventOverlay
    "cltCharClient::IsCarryFull",             // missing field: no record holds a carried amount or its limit; was FrameServices.IsCarryFull
    "cltCharClient::TellEvent",               // characters: client character events; was FrameServices.TellPlayerEvent
    "cltClient::SetMailMark",                 // client core: the mail mark
    "cltSkillManager::GetSkillLevelUpText",   // records: the skills' level-up texts
    "cltItemManager::SetNPCItemPrices",       // items: the NPC price table of two prices per item
    "cltPersonInfo::SetPartner",              // records: the person record's partner fields
    "CNNewMarketUserBuySubDlg::OnBought",     // trade dialogs: CNNewMarketUserBuySubDlg (385); was cltNewMarketBuyFace::OnBought
    "cltClient::RefreshMapDialogs",           // client core: the dialogs that depend on the map
    "CNPartyHallDlg::Refresh",                   // village structure dialogs: CNPartyHallDlg (180); was cltPartyHallFace::Refresh
    "CNPartyHallInBaseDlg::SetGuestList",        // village structure dialogs: CNPartyHallInBaseDlg (310), its guest page; was cltPartyHallGuestFace::SetList
    "CFeastEffectManager::Start",                // village structure dialogs: the feast effects
    "cltClient::IsWebItemMallInUse",          // item mall dialogs: the web item mall; was cltWebItemMallFace::IsInUse, ClientCommandServices.IsWebItemMallInUse
    "cltMouseObject::FollowPlayerOrigin",     // client core: mouse object (the Japanese view origin); was FrameServices.FollowPlayerOrigin
    "cltMapManager::GetMapMonsters",          // world map: the maps' 25 monster entries (no Part gives them); was ClientCommandServices.GetMapMonsters
    // server core: the instance manager (no Part gives it); was MapEventServices.StartInstance,
    // MapEventServices.ReleaseInstance, MapEventServices.GetWaveEntryMap
    "cltServer::StartInstance",
    "cltServer::ReleaseInstance",
    "cltServer::GetWaveEntryMap",
    "cltServer::HoldsInstanceSlot",
    // server core: the server's spawn areas, the event structures and seasonal characters of a
    // village slot (no Part places them), and the refusals whose answers name no result code
    "cltServer::IsInSpawnArea",
    "cltServer::SetEventStructure",
    "cltServer::SetVillageKindChar",
    "cltServer::SendServerResponseStub",
    // menus, panels and inventory: CNNewInventoryDlg (197), what the making window takes of it
    // ---- the server's response values ----
    "cltPersonInfo::SetResponseByte",         // game records: the person record's one-byte value of 9011 and 9012
    // the person record has no start time for the mall's English-edition limits, and nothing sets one
    "cltPersonInfo start time field (missing)",
    // the item information names no name picture (the new mall's product names)
    "cltItemInfo name-image field (missing)",
    // the item information names no fixed-days byte (a necklace that keeps its days when unsealed)
    "cltItemInfo fixed-days byte (missing)",
    // the person record names no flag byte for the tutorial village's candidacy rule
    "cltPersonInfo tutorial candidacy flag field (missing)",
    // no message gives the client the election campaign flag that lets item 24080 open the stump window
    "cltClient election flag field (missing)",
    // no record names the person's flag byte that buff icon 13 shows
    "cltPersonInfo buff-panel flag byte field (missing)",
    "cltPersonInfo::IsKindChangeBlocked",     // game records: the two person-record fields that block a kind change
    "CNCityhallDlg::SetEmpireList",           // government and city-hall dialogs: CNCityhallDlg (163)
    "CNCityhallDlg::SetEmpireCombo",          // government and city-hall dialogs: CNCityhallDlg (163)
    "cltPersonInfo::SetEmpireValues",         // game records: the person record's empire values
    // village structure dialogs: the new market (384, 385)
    "CNNewMarketUserSellDlg::SetInfo",                // was cltNewMarketUserSellFace::SetInfo
    "CNNewMarketUserBuySubDlg::SetList",              // was cltNewMarketBuyFace::SetList
    // missing field: the person record's wealth rank and total, wealth assessment day, battle wins and
    // defeat score, best run and guild rank kind, which the asset page shows (no place in the record)
    "CNCharStatusAssetDlg::ReadAssetView",
    "cltBlackWarWorld::CountWorldMoney",      // server core: the statistics' world money of reason 5
    "cltBlackWarWorld::AddWarPayout",         // server core: the statistics' total of war payouts
    "cltBlackWarWorld::LowerWarFee",          // server core: the statistics' war-fee total
    // missing field: the client's screen flag that lowers the war result picture is named, but nothing
    // sets it or gives it a place
    "cltBlackWarWorld::ScreenFlag",
    "cltVillageEventWorld::CountHuntingEvent",  // server core: the statistics' count of hunting events
    "cltKillRewards::IsServerEventRewardMap",  // game systems: server events (the reward maps)
    "cltKillRewards::IsNoCaptureMap",         // missing field: the map records carry no no-capture flag
    "cltKillRewards::HasFixedRateMark",       // missing field: the kind record lists no fixed-rate mark
    "cltPVPEnd::RecordDuelReward",            // server core: the database manager's duel-reward request (type not known)
    "cltBattleWorld::ElementResist",          // missing field: the parameters hold no elemental resistance
    "cltBattleWorld::EquipChances",           // missing field: the equipment totals give no poison, ice or drain chances
    "cltBattleWorld::CountGuildKill",         // missing field: the kill statistics by kind (the item statistics count items)
    "cltBattleWorld::AddGuildExp",            // missing field: the guild record's experience total
    "cltItemManagerClient::TakeWindowMessage",  // items: the client item manager's modeless windows
    // missing field: no record names the two structure families whose village units give the
    // welcome notices of texts 2819 and 10182 on arrival in a village
    "cltCharServer::SendVillageStructureNotices",
    // missing field: the map records hold neither the flag nor the mother-map value that choose an
    // event map's revival place (its dead go to the start village)
    "cltCharServer::ReviveOnEventMap",
    // server core: the day statistics name no counter of the gifts announced to everybody
    "cltServerStatistics announced-gift count field (missing)",
    // items: no record names the four fixed uniques of the random reward item
    "cltItemManager::GetRandomRewardUnique",
    // missing field: the basic record's strong-attack flag byte, which the person page's damage range reads
    "cltBasicInfo strong-attack flag field (missing)",
};
// The client's own interfaces: the server's main object answers through their null objects.
const std::set<std::string> kClientServices = {"cltClientCore", "CGraphicsHost", "cltPersonCache"};
// The game server's own interfaces (its main object's and its managers'): the client answers through
// their null objects.
const std::set<std::string> kServerServices = {"cltServerCore", "cltMinisterQueries", "cltItemPriceStore"};

// What the client's check lists: the not-yet-owned and the server's interfaces.
std::set<std::string> NotYetOwnedInClient() {
    std::set<std::string> listed = kNotYetOwned;
    listed.insert(kServerServices.begin(), kServerServices.end());
    return listed;
}

// What a check without a client lists (the server's, and one with no main object): the not-yet-owned
// and the client's interfaces.
std::set<std::string> NotYetOwnedWithoutClient() {
    std::set<std::string> listed = kNotYetOwned;
    listed.insert(kClientServices.begin(), kClientServices.end());
    return listed;
}

// Hooks that stand in for owners not built yet, and the subsystem that will install each. The issue
// that builds an owner installs its hooks and takes their lines out; the test fails while a line
// names an installed hook, and when a hook that is not listed is left empty.
const std::set<std::string> kNotYetOwnedShared = {
};
// Only the client installs these.
const std::set<std::string> kClientOnly = {
    "CreateStepHooks.Progress",
};

std::set<std::string> Visit(bool installed) {
    std::set<std::string> out;
    auto collect = [&](const char* set) {
        return [&out, set, installed](const char* name, bool isSet) {
            if (isSet == installed) out.insert(std::string(set) + "." + name);
        };
    };
    CreateStepHooks().VisitHooks(collect("CreateStepHooks"));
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

class NotYetOwnedTest : public ::testing::Test {
protected:
    static std::unique_ptr<cltServer> MakeServer() {
        cltServerSettings settings;
        settings.uiServiceArea = ConstServiceArea_Korea;
        return std::make_unique<cltServer>(settings);
    }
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

// Per program mode: the client, and the server without its links. The map editor builds no main
// object of its own yet, so its mode has no check until it does.
TEST_F(NotYetOwnedTest, TheClientInstallsEveryHookItOwns) {
    auto client = std::make_unique<cltClient>();
    client->uiServiceArea = ConstServiceArea_Korea;
    ASSERT_TRUE(client->Create());
    EXPECT_EQ(Visit(false), kNotYetOwnedShared);
    // a short run: two frames of the frame logic and of the interface drawing, past the entry
    // dialogs (while one is shown the quest guide is not drawn)
    for (SI32 index : {47, 49, 42})
        if (CDialogBase* entry = client->GetDialog(index)) client->DestroyInterface(entry);
    for (SI32 frame = 1; frame <= 2; ++frame) {
        client->CurrentClock = 4000 * 50 * static_cast<UI32>(frame);
        client->uiFrame = static_cast<UI32>(frame);
        client->FrameLogic();
        client->DrawInterfaceAndPresent();
    }
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedInClient()), std::vector<std::string>{});
    client.reset();
    // nothing points at a freed client
    for (const std::string& hook : kClientOnly) EXPECT_EQ(Visit(false).count(hook), 1u) << hook;
    const sOwnership after = CurrentOwnership();
    for (const auto& [name, installed] : after.services) {
        if (kClientServices.count(name)) {
            EXPECT_FALSE(installed) << name;
        }
    }
}

TEST_F(NotYetOwnedTest, TheServerCreateStepLeavesOnlyTheNotYetOwnedHooksEmpty) {
    auto server = MakeServer();
    ASSERT_TRUE(server->Create());
    std::set<std::string> expected = kNotYetOwnedShared;
    expected.insert(kClientOnly.begin(), kClientOnly.end());
    EXPECT_EQ(Visit(false), expected);
    // a short run: the script functions and a strike that lands on nobody
    EXPECT_TRUE(server->RegisterLuaFunctions());
    EXPECT_FALSE(server->HitOperation(1, nullptr, 1, nullptr, nullptr));
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()), std::vector<std::string>{});
}

TEST_F(NotYetOwnedTest, TheCheckFailsWhenAnOwnedInterfaceGoesOrAListedOneIsInstalled) {
    auto server = MakeServer();
    ASSERT_TRUE(server->Create());
    ASSERT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()), std::vector<std::string>{});

    // a listed interface installed (the server's check lists the client's person caches)
    auto caches = std::make_unique<testsupport::FakePersonCache>();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltPersonCache is owned: take its line out"});
    // as the owner's issue leaves it: installed and its line out
    std::set<std::string> owned = NotYetOwnedWithoutClient();
    owned.erase("cltPersonCache");
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned), std::vector<std::string>{});
    // then the owned interface taken out
    caches.reset();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned),
              std::vector<std::string>{"cltPersonCache answers with its null object but is not listed"});
}

TEST_F(NotYetOwnedTest, TheCheckFailsWhenAListedStubIsOwnedOrAnUnlistedOneExistsOrIsReached) {
    // the owned interfaces are installed by the managers of a main object
    auto server = MakeServer();
    ASSERT_TRUE(server->Create());
    const sOwnership real = CurrentOwnership();
    ASSERT_TRUE(real.stubs.count("cltQuestManager::HasChristmasQuestCounter"));
    ASSERT_EQ(NotYetOwnedProblems(real, NotYetOwnedWithoutClient()), std::vector<std::string>{});

    sOwnership owned = real;  // the stub's body built: its literal is gone from the sources
    owned.stubs.erase("cltQuestManager::HasChristmasQuestCounter");
    EXPECT_EQ(NotYetOwnedProblems(owned, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltQuestManager::HasChristmasQuestCounter is listed but is neither an unowned interface nor a stub: owned?"});

    sOwnership unlisted = real;  // a new stub without its line
    unlisted.stubs.insert("cltVillageManager::IsWorldWar");
    EXPECT_EQ(NotYetOwnedProblems(unlisted, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltVillageManager::IsWorldWar is a NotBuilt stub but is not listed"});

    sOwnership reached = real;  // a name reached that no source holds
    reached.reached.insert("cltNowhere::Method");
    EXPECT_EQ(NotYetOwnedProblems(reached, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltNowhere::Method was reached but no product source holds its stub"});
}
