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
#include "common/characters/CharClientServices.h"
#include "common/records/TupleRecords.h"
#include "common/items/ItemServices.h"
#include "common/logic/CommonManagers.h"
#include "common/map/MapClientServices.h"
#include "common/services/ServiceList.h"
#include "interface/CDialogController.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/FakeBlackWarQueries.h"
#include "tests/support/TestServerObject.h"
#include "tests/support/ItemFixtureFolder.h"

namespace {

// Not yet owned: the service interfaces whose slots the null objects answer, and the stub methods
// that report themselves through NotBuilt. Each line names its owner and the old hooks it replaces;
// the issue that builds an owner implements what replaced them and takes the line out.
const std::set<std::string> kNotYetOwned = {
    "cltQuestManager::GetQuestStatusText",        // game systems: quest progress texts; was ScreenMsgServices.GetQuestStatusText
    "cltQuestManager::DrawQuestGuide",            // game systems: quest guidance; was CharClientServices.DrawQuestGuide
    "cltQuestManager::HasChristmasQuestCounter",  // missing field: the person's Christmas-quest slots; was WorldInputServices.HasChristmasQuestCounter
    "cltQuestManager::SetNpcTalkFlag",            // game systems: quests; was WorldInputServices.SetNpcTalkFlag
    "cltQuestManager::DrawGuide",                 // game systems: quests; was FrameServices.DrawQuestGuide
    "cltQuestManager::GetQuestTarget",            // game systems: quests; was FrameServices.GetQuestTarget
    // game systems: the city hall's own Part (the city-hall manager answers cltVillageQueries)
    "cltCityHallManager::GetVillageLevel",   // was KindQueryServices.GetVillageLevel
    "cltCityHallManager::GetVillageTowers",  // was CharRuleServices.GetVillageTowers
    "cltCityHallManager::HasMine",           // was CharRuleServices.HasMine
    "cltCityHallManager::GetGuardVillage",   // was CharRuleServices.GetGuardVillage
    "cltCityHallManager::HasEventStatue",    // was CharParamServices.HasEventStatue
    "cltCityHallManager::GetRankNameText",   // was CharClientServices.GetRankNameText
    "cltFeastManager::StepEffects",           // game systems: feast effects; was FrameServices.StepFeastEffects
    "cltFeastManager::DrawEffects",           // game systems: feast effects; was FrameServices.DrawFeastEffects
    "cltBlackWarQueries",  // game systems: black-army war; was CharServices.IsBlackWarRunning, ScreenMsgServices.SetBlackWarRanking
    "cltBlackWarManager::DrawEvent",          // game systems: black-army war; was FrameServices.DrawBlackWarEvent
    "cltBlackWarManager::DrawDisplay",        // game systems: black-army war; was FrameServices.DrawBlackWarDisplay
    "cltGuildManager::DrawWarDisplay",        // game systems: guild war; was FrameServices.DrawGuildWarDisplay
    "cltPartyManager::IsMyPartyMember",         // social dialogs: the client's own party; was CharRuleServices.PartyDlgHasMember
    "cltPartyManager::IsMyPartyMemberPresent",  // social dialogs: the client's own party; was CharClientServices.PartyDlgIsMember
    // game systems: guilds, matches and arenas; was MapEventServices.GetGuildRecord,
    // MapEventServices.SetGuildRecord, MapEventServices.FindGuildLeaderName, CharServices.ArenaRevive,
    // CharRuleServices.IsInSameMatch, CharParamServices.GetGuildStatus
    "cltGuildQueries",
    "cltEventTimeManager::GetEventState",     // game systems: events; was ClientUtilServices.GetEventState
    // game systems: server events; was MapEventServices.GetEventStartTime,
    // MapEventServices.AddEventQuestProgress, MapEventServices.ReportEventInstanceResult
    "cltServerEventQueries",
    "cltNPCGroupQueries",  // game systems: NPC groups; was KindQueryServices.GetNPCGroupLevel, KindQueryServices.GetNPCGroupKinds
    "cltNPCGroupManager::GetNPCGroupList",    // game systems: NPC groups; was ClientCommandServices.ForEachHuntGroundOfKind
    "cltGachaQueries",                        // game systems: gacha; was ItemServices.IsRareGachaItem
    // game systems: ministries (the server's minister table); was ItemServices.GetMinisterDismantleBonus,
    // ItemServices.GetMinisterRate
    "cltMinisterQueries",
    "cltMarketQueries",                       // game systems: market; was ItemServices.GetItemMarketPrice
    "cltRestoreListQueries",                  // game systems: restore lists; was ItemServices.GetRestoreLists
    "cltItemManager::TestQuestItems",             // items: quest item test; was CharRuleServices.TestQuestItems
    "cltItemManager::GetSetItemImage",            // items: set items; was CharClientServices.GetSetItemImage
    // the item information names no hero-image code; was CharClientServices.GetItemHeroCode
    "cltItemInfo hero-image code field (missing)",
    "cltItemManager::UpdateWeaponSkill",          // items: weapon skills; was CharClientServices.UpdateWeaponSkill
    // the character names no fields for these description values (the settings at 242, 244 and 245,
    // bit 20 at 72; the client values at 68, 72, 106, 246, 248, 250 and 340; the riding record at 72,
    // 120 and 124; the summon values 312 to 336)
    "cltCharCommon::KeepSetupValues",             // characters: set-up; was CharPlacementHooks.KeepSetupValues
    "cltCharCommon::CopyClientValues",            // characters: client character; was CharPlacementHooks.CopyClientValues
    "cltCharCommon::SetRideRecord",               // characters: riding; was CharPlacementHooks.SetRideRecord
    "cltCharCommon::SetSummonRecord",             // characters: summons; was CharPlacementHooks.SetSummonRecord
    "cltClient::ShowMiniMapImage",       // menus, panels and inventory: minimap; was MapClientServices.SetMiniMapImage
    "cltClient::SetMiniMapMode",         // menus, panels and inventory: minimap; was MapClientServices.SetMiniMode
    "cltClient::ClearInterfaceDrawList",  // menus, panels and inventory: interface draw list; was MapClientServices.ClearInterfaceDrawList
    "cltClient::NoteSeenNpc",            // menus, panels and inventory: minimap; was CharClientServices.AddSeenNpc
    "cltCharStatusEquipFace::MoveItem",      // entry, character and status dialogs: equipment page's move of a dropped item
    "cltCharStatusEquipFace::ExchangeItem",  // entry, character and status dialogs: equipment page's exchange of a dropped item
    "cltClient::IsHideOwnChar",          // client core: options; was CharClientServices.IsHideOwnChar
    "cltClient::GetTextFontFace",        // client core: fonts; was CharClientServices.GetTextFontFace
    "cltClient::GetTextLanguage",        // missing field: the client's text language; was CharClientServices.GetTextLanguage
    "cltClient::RadioStopped",           // dialogs: internet-radio dialog; was WebPageServices.ClearRadioPlaying
    "cltClient::ReadBannerCookie",       // client core: the web site's cookie store; was cltClient.ReadBannerCookie
    // characters: the client character; missing field: the record names none yet for the value
    "cltCharClient::GetRestrictionByte",      // missing field: the three restriction bytes; was WorldInputServices.GetRestrictionByte
    "cltCharClient::GetCommandedSummonSlot",  // missing field: the commanded-summon slot; was WorldInputServices.GetCommandedSummonSlot
    "cltCharClient::GetEventFlag",            // missing field: the event flag byte; was WorldInputServices.GetEventFlag
    "cltCharClient::IsSkippedByPicking",      // missing field: the player's 16-bit picking field; was WorldInputServices.IsSkippedByPicking
    "cltCharClient::IsHoverHidden",           // missing field: the display byte; was WorldInputServices.IsHoverHidden
    "cltCharClient::HasQuestBit",             // game systems: quests (the person's quest bits); was WorldInputServices.HasQuestBit
    "cltCharClient::SetHoverMark",            // characters: client character drawing (the hover mark); was WorldInputServices.SetHoverMark
    "cltCharClient::GetPersonEventValue",     // missing field: the person record's event value; was WorldInputServices.GetPersonEventValue
    "cltCharClient::GetOwnKindOutlawValue",   // missing field: the kind record's outlaw field; was WorldInputServices.GetOwnKindOutlawValue
    "cltCharClient::GetEventEntryState",      // missing field: cltPersonInfo's event entries; was ClientUtilServices.GetEventEntryState
    "cltCharClient::GetSecondChatByte",       // missing field: the second chat byte; was ClientCommandServices.GetSecondChatByte
    "cltCharClient::GetSwapFlag",             // missing field: the weapon-swap flag; was ClientCommandServices.GetSwapFlag
    "cltCharClient::GetChatChannel",          // missing field: cltPersonInfo's chat channel byte; was ClientCommandServices.GetChatChannel
    "cltCharClient::CheckWeaponSkill",        // records: person skills (the weapon-skill test); was ClientCommandServices.CheckWeaponSkill
    "cltCharClient::DrawSpecialOverlay",      // characters: client character drawing; was FrameServices.DrawPlayerOverlay
    "cltCharClient::GetEventOverlay",         // missing field: the person's event flag, kinds and notice; was FrameServices.GetEventOverlay
    "cltCharClient::GetHealthWarnings",       // missing field: cltHealthInfo's warning bits; was FrameServices.GetHealthWarnings
    "cltCharClient::IsCarryFull",             // missing field: the carried amount and its limit; was FrameServices.IsCarryFull
    "cltCharClient::IsHealthValueLow",        // missing field: the health record's value below 100; was FrameServices.IsHealthValueLow
    "cltCharClient::TellEvent",               // characters: client character events; was FrameServices.TellPlayerEvent
    "cltClient::SendProgressReport",          // client core: the start-up progress report
    "cltClient::SetMailMark",                 // client core: the mail mark
    "cltLetterFace::AddLetter",               // menus, panels and inventory: CNLetterDlg
    "cltResidentsFace::AddChatLine",          // social dialogs: CNResidentsDlg (135)
    "cltPartyFace::IsMember",                 // social dialogs: CNPartyDlg (30)
    "cltPartyFace::AddChatLine",              // social dialogs: CNPartyDlg (30)
    "cltPrivateChatManager::Receive",         // social dialogs: the whisper windows
    "cltPrivateChatManager::PartnerGone",     // social dialogs: the whisper windows
    "cltDeathFace::SetDeathInfo",             // entry, character and status dialogs: CNDeathDlg (38)
    "cltMagicCoolTimeFace::Start",            // item mall, gacha and event dialogs: CNMagicCoolTimeDlg (375)
    "cltIndunScoreFace::SetMapIndex",         // quest, skill, summon and artifact dialogs: CNIndunScoreDlg (336)
    "cltSiegeWinFace::SetText",               // entry, character and status dialogs: CNSiegeWinDlg (56)
    "cltNewNotifyFace::Show",                 // item mall, gacha and event dialogs: CNNewNotifyDlg (287)
    "cltQuestNoticeFace::Refresh",            // quest, skill, summon and artifact dialogs: CNQuestNoticeDlg (349)
    "cltSkillManager::GetSkillLevelUpText",   // records: the skills' level-up texts
    "cltCharListFace::SetCharInfo",           // menus, panels and inventory: CNCharListDlg (219)
    "cltSoundOnOffFace::ApplyOptions",        // entry, character and status dialogs: CNSoundOnOffDlg (32), the stored options
    "cltTreasureBoxFace::ShowPrize",          // item mall dialogs: CNOpenBigItemBoxDlg (329), CNTreasureBoxDlg (260)
    "cltTreasureBox2Face::ShowPrize",         // item mall dialogs: CNTreasureBox2Dlg (341)
    "cltPartyFace::Reset",                    // social dialogs: CNPartyDlg (30)
    "cltGetPresentFace::SetPresent",          // menus, panels and inventory: CNGetPresentDlg (220)
    "cltThanksPresentFace::SetThanks",        // menus, panels and inventory: CNThanksPresentDlg (221)
    "cltRecommendPersonFace::Open",           // menus, panels and inventory: CNRecommendPersonDlg (53)
    "cltRecommendPersonFace::Close",          // menus, panels and inventory: CNRecommendPersonDlg (53)
    "cltMapClient::SetObjectState",           // maps: the field-object operation of the current map
    "cltRouletteFace::SetResult",             // item mall dialogs: CNRouletteGameDlg (157)
    "cltEventNoticeFace::SetNotice",          // menus, panels and inventory: CNEventNoticeDlg (40)
    "cltPrivateChatManager::AddLineToPartner",  // social dialogs: the whisper windows
    "cltHeadChat::SetEventLine",              // client core: the head chat's event line
    "cltSpaceBoxFace::Refresh",               // menus, panels and inventory: CNSpaceBoxDlg (304)
    "cltWeaponSkillFace::OnResult",           // menus, panels and inventory: CNHongGilDongDlg (133)
    "cltItemManager::SetNPCItemPrices",       // items: the NPC price table of two prices per item
    "cltPersonInfo::SetPartner",              // records: the person record's partner fields
    "cltPersonalInfoFace::SetInfo",           // menus, panels and inventory: CNPersonalInfoDlg (108)
    "cltCharCommon::UpdateSummonInfo",        // characters: the summon information after a weapon change
    "cltLetterUnit::GetText",                 // game systems: the letters' texts
    "cltQuestManager::Refresh",               // game systems: quests (the refresh after the quest record)
    "cltNewMarketBuyFace::OnBought",          // trade dialogs: CNNewMarketUserBuySubDlg (385)
    "cltInfoParentFace::RefreshPage",         // menus, panels and inventory: CNItemInfoDlg (23), CNInfoParentDlg (227)
    "cltClient::RefreshMapDialogs",           // client core: the dialogs that depend on the map
    "cltRareItemFace::ShowItem",              // entry, character and status dialogs: CNRareItemDlg (46)
    "cltRareItemFace::ShowItemByUnique",      // entry, character and status dialogs: CNRareItemDlg (46)
    "cltRareItemFace::ShowNotice",            // entry, character and status dialogs: CNRareItemDlg (46)
    "cltDismantleFace::SetResult",            // trade dialogs: CNWennyManDlg (111); quest, skill, summon and artifact dialogs: CNArtifactBaseDlg (305)
    "cltCharStatusFace::RefreshHorsePage",    // entry, character and status dialogs: CNCharStatusDlg (92), its horse page
    "cltMasterFace::SetList",                 // social dialogs: CNMasterDlg (43)
    "cltNPCRepairFace::SetResultText",        // trade dialogs: CNNPCRepairDlg (102)
    "cltResidentsInfoFace::SetPlaces",        // entry, character and status dialogs: CNResidentsInfoDlg, the pages of CNInfoParentDlg (227, 231)
    "cltForeignMerchantNormalFace::SetList",  // trade dialogs: CNForeignMerchantNormalDlg (61)
    "cltStockDistributionFace::Open",         // quest, skill, summon and artifact dialogs: CNStockDistributionDlg (155)
    "cltGeneralMeetingLetterFace::SetVillages",  // government and city-hall dialogs: CNGeneralMeetingLetterDlg (200)
    "cltGeneralMeetingLetterFace::Close",        // government and city-hall dialogs: CNGeneralMeetingLetterDlg (200)
    "cltGeneralMeetingFace::AddChatLine",        // government and city-hall dialogs: CNCityhallGeneralMeeting2Dlg (201)
    "cltGeneralMeetingFace::Open",               // government and city-hall dialogs: CNCityhallGeneralMeeting2Dlg (201)
    "cltCityHallFace::SetDonations",             // government and city-hall dialogs: CNCityhallDlg (163)
    "cltVillageWarInfoFace::SetResult",          // government and city-hall dialogs: CNVillageWarInfoDlg (41)
    "cltVillageInfoPageFace::SetDetailText",     // menus, panels and inventory: CNInfoParentDlg (227), CNVillageinfoDlg
    "cltAutoHuntingFace::Close",                 // menus, panels and inventory: CNAutoHuntingDlg (100)
    "cltMyGuildFace::SetGuildInfo",              // social dialogs: CNMyGuildBaseDlg
    "cltGuildDungeonApplyFace::SetList",         // social dialogs: CNGuildDungeonApplyDlg
    "cltMinistryFace::SetInfo",                  // government and city-hall dialogs: the ministry windows (64, 73, 74, 76, 77, 78, 83, 218)
    "CFeastEffectManager::Start",                // village structure dialogs: the feast effects
    "cltServerEventRankFace::SetRankInfo",       // item mall, gacha and event dialogs: CNServerEventRankDlg (337)
    "cltServerEventRankFace::SetRankList",       // item mall, gacha and event dialogs: CNServerEventRankDlg (337)
    "cltServerEventQuestFace::SetQuest",         // item mall, gacha and event dialogs: CNServerEventQuestDlg (338)
    "cltServerEventQuestFace::SetProgress",      // item mall, gacha and event dialogs: CNServerEventQuestDlg (338)
    "cltServerEventQuestFace::MarkWord",         // item mall, gacha and event dialogs: CNServerEventQuestDlg (338)
    "cltServerEventBonusFace::SetBonus",         // item mall, gacha and event dialogs: CNServerEventBonusDlg (339)
    "cltServerEventBonusFace::ShowMessage",      // item mall, gacha and event dialogs: CNServerEventBonusDlg (339)
    "cltServerEventIndunInfoFace::SetInfo",      // item mall, gacha and event dialogs: CNServerEventIndunInfoDlg (340)
    "cltPVPLeagueFace::SetLines",                // item mall, gacha and event dialogs: CNPVPLeagueDlg (376)
    "cltWebItemMallFace::IsInUse",            // item mall dialogs: the web item mall; was ClientCommandServices.IsWebItemMallInUse
    "cltItemMallFace::SetFlag",               // item mall dialogs: CNItemMallDlg (122); was FrameServices.SetItemMallFlag
    "cltMiniMapFace::SetText",                // menus, panels and inventory: CNMiniMapDlg; was FrameServices.SetMiniMapText
    "cltResidentsFace::AddNotice",            // social dialogs: CNResidentsDlg (135), the chat window's notice lines
    "cltHintFace::ShowTopic",                 // menus, panels and inventory: CNHintDlg (124); was ClientUtilServices.ShowHintTopic
    "cltStatusBarFace::IsLinkSet",            // dialogs: CNStatusBarDlg's link byte; was WorldInputServices.IsStatusBarLinkSet
    "cltMouseObject::FollowPlayerOrigin",     // client core: mouse object (the Japanese view origin); was FrameServices.FollowPlayerOrigin
    "cltMapClient::HitStructureImage",        // world map: client map drawing (structure images); was WorldInputServices.HitStructureImage
    "cltMapClient::GetStructureName",         // world map: client map drawing (structure images); was WorldInputServices.GetStructureName
    "cltMapManager::GetMapMonsters",          // world map: map monster entries; was ClientCommandServices.GetMapMonsters
    // server core (the server's main object sets the slot once it is built); was
    // ItemServices.GetItemRemainDays, MapEventServices.StartInstance, MapEventServices.ReleaseInstance,
    // MapEventServices.GetWaveEntryMap, MapEventServices.GetServerValue, CharServices.FindNameHash,
    // CharServices.FindPersonHash
    "cltServerCore",
    "cltCharServer::CreateNPC",              // server characters: NPC creation; was ServerCharHooks.CreateNPC
    "cltCharServer::RemoveNPC",              // server characters: NPC removal; was ServerCharHooks.RemoveNPC
    "cltCharServer::WarpToMap",              // server characters: warps; was ServerCharHooks.WarpToMap
    "cltCharManager::GetInstanceCounters",   // server characters: instance counters; was MapEventServices.GetInstanceCounters
    // menus, panels and inventory: CNNewInventoryDlg (197), what the making window takes of it
};
// The client's own interfaces: the server's main object answers through their null objects.
const std::set<std::string> kClientServices = {"cltClientCore", "CGraphicsHost"};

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
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), kNotYetOwned), std::vector<std::string>{});
    EXPECT_TRUE(NotBuiltReached().count("cltQuestManager::DrawGuide"));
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

TEST_F(CreateStepHooksTest, TheServerCreateStepLeavesOnlyTheNotYetOwnedHooksEmpty) {
    auto server = std::make_unique<testsupport::TestServerObject>(ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(server.get(), nullptr));
    std::set<std::string> expected = kNotYetOwnedShared;
    expected.insert(kClientOnly.begin(), kClientOnly.end());
    EXPECT_EQ(Visit(false), expected);
    // a short run: the script functions and a strike that lands on nobody
    EXPECT_TRUE(server->RegisterLuaFunctions());
    EXPECT_FALSE(server->HitOperation(1, nullptr, 1, nullptr, nullptr));
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()), std::vector<std::string>{});
}

TEST_F(CreateStepHooksTest, TheCheckFailsWhenAnOwnedInterfaceGoesOrAListedOneIsInstalled) {
    auto server = std::make_unique<testsupport::TestServerObject>(ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(server.get(), nullptr));
    ASSERT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()), std::vector<std::string>{});

    // a listed interface installed
    auto wars = std::make_unique<testsupport::FakeBlackWarQueries>();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltBlackWarQueries is owned: take its line out"});
    // as the owner's issue leaves it: installed and its line out
    std::set<std::string> owned = NotYetOwnedWithoutClient();
    owned.erase("cltBlackWarQueries");
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned), std::vector<std::string>{});
    // then the owned interface taken out
    wars.reset();
    EXPECT_EQ(NotYetOwnedProblems(CurrentOwnership(), owned),
              std::vector<std::string>{"cltBlackWarQueries answers with its null object but is not listed"});
}

TEST_F(CreateStepHooksTest, TheCheckFailsWhenAListedStubIsOwnedOrAnUnlistedOneExistsOrIsReached) {
    // the owned interfaces are installed by the managers of a main object
    auto server = std::make_unique<testsupport::TestServerObject>(ConstServiceArea_Korea);
    ASSERT_TRUE(CreateCommonManagers(server.get(), nullptr));
    const sOwnership real = CurrentOwnership();
    ASSERT_TRUE(real.stubs.count("cltQuestManager::DrawGuide"));
    ASSERT_EQ(NotYetOwnedProblems(real, NotYetOwnedWithoutClient()), std::vector<std::string>{});

    sOwnership owned = real;  // the stub's body built: its literal is gone from the sources
    owned.stubs.erase("cltQuestManager::DrawGuide");
    EXPECT_EQ(NotYetOwnedProblems(owned, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltQuestManager::DrawGuide is listed but is neither an unowned interface nor a stub: owned?"});

    sOwnership unlisted = real;  // a new stub without its line
    unlisted.stubs.insert("cltVillageManager::IsWorldWar");
    EXPECT_EQ(NotYetOwnedProblems(unlisted, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltVillageManager::IsWorldWar is a NotBuilt stub but is not listed"});

    sOwnership reached = real;  // a name reached that no source holds
    reached.reached.insert("cltNowhere::Method");
    EXPECT_EQ(NotYetOwnedProblems(reached, NotYetOwnedWithoutClient()),
              std::vector<std::string>{"cltNowhere::Method was reached but no product source holds its stub"});
}
