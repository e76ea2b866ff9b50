/*
 * Builds the managers of a program in one long sequence and installs them in the main object's
 * manager set. The order is the substance of it: a manager that reads names, items, kinds or
 * another manager's pointer must come after its source. The program mode picks server or client
 * variants and decides which slots are filled at all. Four early checks can stop the sequence with
 * false; otherwise it ends with the network, the player's characters and the gift table.
 */
#include "common/logic/CommonManagers.h"

#include <memory>
#include <type_traits>

#include "NLib/CWordFilter.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltConfigDat.h"
#include "NLib/cltDataFileCheckList.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/Services.h"
#include "NLib/cltManagerSet.h"
#include "NLib/NStatistics.h"
#include "common/characters/SightTree.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltEffectMaker.h"
#include "common/combat/cltSmokeManager.h"
#include "common/items/ItemServices.h"
#include "common/items/cltBookBox.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltGodHandItemList.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "common/logic/StandInManagers.h"
#include "common/systems/cltGachaManager.h"
#include "common/systems/cltRestoreListManager.h"
#include "common/map/cltFatherList.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltAutoHuntingManager.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltKindPriceTable.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltSkillRankManager.h"
#include "common/systems/cltServerRewardTables.h"
#include "common/systems/cltStockOfferingManager.h"
#include "common/systems/cltVillageSystem.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/services/RecordServicesForwarder.h"
#include "graphics/CursorManager.h"
#include "platform/ErrorSink.h"

// One shared set of hooks for the whole program, built on first use. A progress hook has to be set
// before the managers are created, or the early steps go unseen.
cltCreateStepHooks& CreateStepHooks() {
    static cltCreateStepHooks hooks;
    return hooks;
}

namespace {

void Progress(SI32 step) {
    // The hook is optional; without one the step numbers are simply dropped.
    if (CreateStepHooks().Progress) CreateStepHooks().Progress(step);
}

// The member pointer decides both the class to build and the slot it goes into, so the two cannot
// disagree. The class must have a constructor taking these four arguments.
template <class T>
void InstallStructure(cltCommonLogic* main, T* cltManagerSet::*member, cltCharManager* chars, SI32 rankType,
                      const char* portrait) {
    main->Install(member, new T(chars, main->siProgramMode, rankType, portrait));
}

// Shared by the post office and the structure managers from the horse market to the guild.
constexpr char kPortraitPostOffice[] = "Interface/Portrait/Portrait_PostOffice.bmp";

// Row by row: the list's third column is the interface the manager's class names (`using
// ServiceInterface`), and a row without one names a class without one.
#define VARDUN_FIRST_COLUMN(first, ...) first
// For a row without a third column, __VA_OPT__ drops the comma and void becomes the first
// argument, so void is what gets compared with the class. With a third column, that column comes
// first and the trailing void is ignored.
#define VARDUN_CHECK_SERVICE_COLUMN(type, member, ...)                                                  \
    static_assert(std::is_same_v<ServiceInterfaceOf<type>, VARDUN_FIRST_COLUMN(__VA_ARGS__ __VA_OPT__(, ) void)>, \
                  #member ": the manager list's interface differs from the one its class names");
// Expands to compile-time checks only. A mismatch stops the build with the slot's name in the
// message.
VARDUN_MANAGERS(VARDUN_CHECK_SERVICE_COLUMN)
#undef VARDUN_CHECK_SERVICE_COLUMN
#undef VARDUN_FIRST_COLUMN

}  // namespace

// Copies the structure managers' pointers as they stand at this moment, so those sixteen must be
// installed before the call. One installed later would be missing from the village system.
cltVillageSystem* CreateVillageManager(cltCommonLogic* main) {
    using M = cltManagerSet;
    M& m = main->Managers();
    // The position in this array is not the rank type given to the manager: the bank is at 0 with
    // type 2, the city hall at 2 with type 1. Too many entries fail to compile, but too few would
    // leave null pointers at the end.
    cltStrManager* const structures[kStructureManagerCount] = {
        m.pclBankManager,         m.pclStockManager,          m.pclCityHallManager,         m.pclMarketManager,
        m.pclHouseManager,        m.pclHuntManager,           m.pclPostOfficeManager,       m.pclHorseMarketManager,
        m.pclRealEstateMarketManager, m.pclSummonMarketManager, m.pclLandManager,           m.pclFeastManager,
        m.pclSummonHeroMarketManager, m.pclMineManager,       m.pclGuildManager,            m.pclNewMarketManager,
    };
    // Install gives back the derived type, so the loader can be called on it directly, while the
    // slot itself is typed for the base class.
    auto* villages = main->Install(&M::pclVillageManager, new cltVillageSystem(main->siProgramMode, structures));
    villages->LoadVillageInfo(main->siProgramMode, main->uiServiceArea);
    return villages;
}

// On false, the managers installed up to that point stay in the main object; nothing is taken back
// here. A name table that is already installed is kept, so a caller may create it beforehand. The
// window is used only for the item manager.
bool CreateCommonManagers(cltCommonLogic* main, void* mainWindow) {
    if (!main) return false;
    using M = cltManagerSet;
    const SI32 mode = main->siProgramMode;
    // one create step for every program: each manager's side and what only one program reads are chosen by it
    const bool server = mode == PROGRAMMODE_SERVER;
    // the kind and NPC tables ask the managers above them through it while they load
    InstallRecordServicesForwarder();

    // Constant names must resolve before any table that names them loads.
    if (!main->Managers().pclNameValueTable && !CreateNameValueTable(main)) return false;
    // Installed right after the constant names, before any of the table loaders below run.
    main->Install(&M::pclGlobalValueTable, new cltGlobalValueTable());
    Progress(0);
    main->CreateLogWriter();
    // the hero images' tables, layer files and cache: their loaders report by program mode, so they
    // come right after the main object (and its log writer)
    CreateHeroImageObjects(main);
    main->Install(&M::pclConfigDat, new cltConfigDat("Config.Dat"));
    main->LoadTexts();

    main->Install(&M::pclGMInfo, new cltGMInfoManager());
    main->Install(&M::pclOrderBuffer, new cltOrderBuffer());
    main->Install(&M::pclHeadChatManager, new cltScreenMsg());
    // Install returns the new object, which allows building or loading it in the same statement;
    // the same form is used further down.
    main->Install(&M::pclAttackTypeInfo, new cltAttackTypeInfo())->Build();

    // From here to step 10 the managers are only constructed; no loader is called on them in this
    // stretch.
    Progress(5);
    main->Install(&M::pclTimedSlotTable, new cltTimedSlotTable());
    main->Install(&M::pclPrivateTradeManager, new cltPrivateTradeManager());
    main->Install(&M::pclPartyManager, new cltPartyManager());
    main->Install(&M::pclPooledListManager, new cltSmallGroupManager());
    main->Install(&M::pclStockOfferingManager, new cltStockOfferingManager());
    main->Install(&M::pclKindPriceTable, new cltKindPriceTable());
    main->Install(&M::pclWorldMoneyMarket, new cltWorldMoneyMarket());
    main->Install(&M::pclDailyQuestBoard, new cltDailyQuestBoard());
    main->Install(&M::pclDailyQuest2Board, new cltDailyQuest2Board());
    main->Install(&M::pclFeeDailyQuestBoard, new cltFeeDailyQuestBoard());
    main->Install(&M::pclSkillMasterList, new cltSkillMasterList());
    main->Install(&M::pclVoteTable, new cltVoteTable());
    main->Install(&M::pclGuildDungeonItemInfo, new cltGuildDungeonItemInfo());

    Progress(10);
    main->Install(&M::pclVoteRecordPool, new cltVoteRecordPool());
    main->Install(&M::pclBlackWarRecordTable, new cltBlackWarRecordTable());
    main->Install(&M::pclBlackWarReformManager, new cltBlackWarReformManager());
    // The returned pointer is kept because two loaders have to run on the same object.
    auto* league = main->Install(&M::pclPVPLeagueManager, new cltPVPLeagueManager());
    league->LoadMapInfo();
    league->LoadGradeInfo();
    auto* autoHunting = main->Install(&M::pclAutoHuntingManager, new cltAutoHuntingManager());
    // Only the server resets it here; other programs keep it as the constructor left it.
    if (server) autoHunting->Clear();

    // The item manager loads itself before the kinds, whose tables name items.
    Progress(11);
    cltItemManager* items = CreateItemManager(main, mainWindow);
    // Checked before Init, and the pointer is used again for the NPC items, the curing items and
    // the event structures, so nothing below could go on without it.
    if (!items) return false;
    items->Init();

    // the tile sets and field objects the maps borrow
    Progress(15);
    main->Install(&M::pclTileSetManager, new cltTileSetManager(nullptr));
    // Step numbers do not rise steadily: 11 is followed by 15, 12, 13, 14 and then 20. A progress
    // hook must not take a smaller number for a restart.
    Progress(12);
    main->Install(&M::pclFieldObjectInfo, new cltFieldObjectInfo(mode));
    Progress(13);
    main->Install(&M::pclSkillManager, new cltSkillManager());
    // The skills are initialised before the magic manager and the kinds are created.
    main->Managers().pclSkillManager->Init();
    Progress(14);
    main->Install(&M::pclMagicManager, new cltMagicManager(mode));
    // The last of the early exits; every later step runs through to the end.
    if (!CreateKindInfoSet(main)) return false;
    // the merchant, trader and product tables read KIND_ names, so they follow the kinds
    main->Install(&M::pclForeignMerchantManager, new cltForeignMerchantManager());
    main->Install(&M::pclTraderManager, new cltTraderManager());
    main->Install(&M::pclRecommandProductInfo, new cltRecommandProductInfo());
    // Loading is a separate call after the install, and it needs the kinds created above because
    // the table names them.
    main->Managers().pclRecommandProductInfo->LoadRecommandProductInfo();
    cltNPCItemList* npcItems = main->Install(&M::pclNPCItemList, new cltNPCItemList());
    // The list must be given the item manager before it makes its items.
    npcItems->Init(items);
    npcItems->MakeItems(0);
    // Created here but bound to the items only at step 28, so until then the curing items do not
    // know their diseases.
    main->Install(&M::pclDiseaseManager, new cltDiseaseManager());
    CreateHorseManager(main);

    // The characters bind the item manager and read the kinds, so they come after both.
    cltCharManager* chars = main->Install(&M::pclCM, new cltCharManager(mode));
    // The main object reaches the characters by two routes, this pointer and the manager slot.
    // Both must name the same object, so replacing one means replacing the other.
    main->pclCharTable = chars;

    // tool window 4 is the server's command log, open from the start
    main->CreateToolWindows();
    // The window has to exist before it can be shown, so this follows CreateToolWindows.
    if (server) main->ShowCommandLogWindow();

    Progress(20);
    main->Install(&M::pclRankManager, new cltRankManager());
    // Only the server has this manager; elsewhere the slot is not filled here.
    if (server) main->Install(&M::pclSkillRankManager, new cltSkillRankManager());
    // The bank's constructor takes no program mode, so it cannot go through InstallStructure like
    // the others.
    main->Install(&M::pclBankManager, new cltBankManager(chars, 2, "Interface/Portrait/Portrait_Bank.bmp"));
    // The number after the characters is the rank type. Each structure manager has its own, the
    // bank's being 2, and 8 and 12 are not given out here.
    InstallStructure(main, &M::pclStockManager, chars, 3, "Interface/Portrait/Portrait_Stock.bmp");
    Progress(21);
    InstallStructure(main, &M::pclCityHallManager, chars, 1, "Interface/Portrait/Portrait_CityHall.bmp");
    InstallStructure(main, &M::pclMarketManager, chars, 4, "Interface/Portrait/Portrait_Market.bmp");
    Progress(22);
    InstallStructure(main, &M::pclHouseManager, chars, 5, "Interface/Portrait/Portrait_House.bmp");
    // Hunt and house share one portrait but keep separate rank types, 6 and 5.
    InstallStructure(main, &M::pclHuntManager, chars, 6, "Interface/Portrait/Portrait_House.bmp");
    Progress(23);
    InstallStructure(main, &M::pclPostOfficeManager, chars, 7, kPortraitPostOffice);
    Progress(24);
    InstallStructure(main, &M::pclHorseMarketManager, chars, 9, kPortraitPostOffice);
    InstallStructure(main, &M::pclRealEstateMarketManager, chars, 10, kPortraitPostOffice);
    InstallStructure(main, &M::pclSummonMarketManager, chars, 11, kPortraitPostOffice);
    InstallStructure(main, &M::pclLandManager, chars, 13, kPortraitPostOffice);
    InstallStructure(main, &M::pclFeastManager, chars, 14, kPortraitPostOffice);
    InstallStructure(main, &M::pclSummonHeroMarketManager, chars, 15, kPortraitPostOffice);
    InstallStructure(main, &M::pclMineManager, chars, 16, kPortraitPostOffice);
    InstallStructure(main, &M::pclGuildManager, chars, 17, kPortraitPostOffice);
    // The last of the structure managers; all sixteen are now in place for the village system to
    // collect.
    InstallStructure(main, &M::pclNewMarketManager, chars, 18, "Interface/Portrait/Portrait_Market.bmp");

    // the structure kinds and the villages the village maps are built from, then the map manager
    main->Install(&M::pclStrKindSet, new cltStrKindSet())->Build();
    // Has to stay between the structure managers, whose pointers it copies, and the map manager,
    // which is given the village manager's pointer.
    CreateVillageManager(main);
    Progress(25);
    // The village manager is read from its slot as this line runs, so moving the line above
    // CreateVillageManager would pass on an empty slot.
    cltMapManager* maps = main->Install(&M::pclMapManager, new cltMapManager(mode, main->uiServiceArea, main->Managers().pclVillageManager));
    // The gate manager needs the finished map manager, so it cannot be built in that constructor
    // call. The map manager takes ownership, while the gate manager keeps working with the maps it
    // was given.
    maps->SetInstantGateManager(std::make_unique<cltInstantGateManager>(maps));
    main->Install(&M::pclFatherList, new cltFatherList());
    // The sight tree is reached through its own accessor and has no slot in the manager set, but
    // it still has to be built for the program's mode.
    SightTree().Build(mode);

    Progress(26);
    // Bullets, smoke and magic all take the program mode, so one class serves both the server and
    // the other programs.
    main->Install(&M::pclBulletManager, new cltBulletManager(mode));
    main->Install(&M::pclSmokeManager, new cltSmokeManager(mode));
    // the client maps and characters make their particle fields and effect objects through it
    SetService<cltEffectObjects>(&cltEffectMaker::Instance());
    Progress(27);
    main->Install(&M::pclQuestManager, new cltQuestManager());
    // The list is loaded in the same statement, using the file name the class itself provides.
    main->Install(&M::pclNamingQuestManager, new cltNamingQuestManager())
        ->LoadNamingQuest(cltNamingQuestManager::kListFile);
    // the system NPCs' table names the quest types they give, which the quest manager reads
    CreateSystemNPCManager(main);

    // the curing items are bound once the quest files are read
    Progress(28);
    // Both bindings take the disease manager from its slot, so it must have been installed above;
    // one goes by name, the other by code.
    items->SetDiseaseByName(main->Managers().pclDiseaseManager);
    items->SetDiseaseByCode(main->Managers().pclDiseaseManager);

    // the cursors come from the installed cursor device: none with the null one (tests); a program
    // without a pointer reads no cursor file
    Progress(29);
    // Without cursors the slot is not filled, so code using it has to allow for that.
    if (main->HasMouseCursors()) main->Install(&M::pclCursorManager, new CCursorManager());

    Progress(30);
    main->Install(&M::pclServerRecordList, new cltServerRecordList());
    main->Install(&M::pclBlackWarManager, new cltBlackWarManager());
    main->Install(&M::pclKoinoboryManager, new cltKoinoboryManager());
    main->Install(&M::pclSantaRaccoonManager, new cltSantaRaccoonManager());
    main->Install(&M::pclKoinoboryFamilyManager, new cltKoinoboryFamilyManager());
    main->Install(&M::pclGachaManager, new cltGachaManager());
    main->Install(&M::pclGacha2Manager, new cltGacha2Manager());
    main->Install(&M::pclRestoreListManager, new cltRestoreListManager());
    main->Install(&M::pclFourLeafManager, new cltFourLeafManager());
    if (server)
        main->Install(&M::pclGuardSpawner,
                      new cltGuardSpawner([](SI32 kind, SI32 mapIndex, SI32 level, SI32 x, SI32 y, const sCharStatus& status) {
                          // The make function is looked up on each spawn and not stored, so it may
                          // be registered after this step. The arguments change places on the way:
                          // the spawner gives the level before x and y, the make function takes it
                          // after the status.
                          const auto make = cltCharManager::GetSide(true).pfMakeChar;
                          // With no make function registered the spawn gives 0 and no character is
                          // made.
                          return make ? make(kind, mapIndex, x, y, nullptr, &status, level, 0, nullptr) : 0;
                      }));

    Progress(35);
    // The group manager is built around the character manager, so it is created only when that
    // slot is filled.
    if (main->Managers().pclCM) {
        // Every program that is not the server, the editor included, gets the client variant.
        // Loading then goes through the common slot type and is the same call for both.
        if (server) main->Install(&M::pclNPCGroupManager, new cltNPCGroupManagerServer(main->Managers().pclCM));
        else main->Install(&M::pclNPCGroupManager, new cltNPCGroupManagerClient(main->Managers().pclCM));
        main->Managers().pclNPCGroupManager->LoadGroups();
    } else if (!server) {
        // Reached only by a program other than the server when there is no character manager.
        platform::ShowError("2038222", "fd0832");
    }

    main->Install(&M::pclFishKindManager, new cltFishKindManager());
    main->Install(&M::pclMineItemList, new cltMineItemManager());
    main->Install(&M::pclBuyCashItemInfo, new cltBuyCashItemInfo());
    // Loaded through the slot once the table is installed.
    main->Managers().pclBuyCashItemInfo->LoadBuyCashItemInfo();
    main->Install(&M::pclVillageEventManager, new cltVillageEventManager());
    main->Install(&M::pclMofuMofuEvent, new cltMofuMofuEvent());
    main->Install(&M::pclMonsterAttackEvent, new cltMonsterAttackEvent());
    main->Install(&M::pclMineWorkList, new cltGatherItemList());
    main->Install(&M::pclMineInfo, new cltMineInfo());
    main->Install(&M::pclEventCharTable, new cltEventCharTable());
    main->Install(&M::pclEventRankTable, new cltEventRankTable());

    // Both country tables are of the same class and differ by the number given to Load. The second
    // exists only in the Japan service area, so its slot is not filled elsewhere.
    main->Install(&M::pclCountryInfo, new cltCountryInfo())->Load(1);
    if (main->uiServiceArea == ConstServiceArea_Japan)
        main->Install(&M::pclJapanCountryInfo, new cltCountryInfo())->Load(2);

    // Every program gets the object, but only the server loads the list below; elsewhere it stays
    // as constructed.
    cltGodHandItemList* godHand = main->Install(&M::pclGodHandItemList, new cltGodHandItemList());
    // the server's own lists: the god-hand items and, in the China edition, the book box
    if (server) {
        godHand->LoadGodHandItemList();
        main->Install(&M::pclBookBox, new cltBookBox())->Load();
    }
    // Built around the item manager, which therefore has to exist first.
    main->Install(&M::pclEventStructureInfo, new cltEventStructureInfo(items));
    main->Install(&M::pclEventTimeManager, new cltEventTimeManager())->LoadEventFiles();
    main->Install(&M::pclDataFileCheckList, new cltDataFileCheckList());
    // Runs after the check list object is installed.
    main->BuildDataFileCheckList();

    main->Install(&M::pclVoteManager, new cltVoteManager());
    main->Install(&M::pclVoteResult, new cltVoteResult());
    // Reads the forbidden and the allowed words in one call, so both files belong to the same
    // filter.
    main->Install(&M::pclWordFilter, new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
    main->Install(&M::pclServerEventManager, new cltServerEventManager());
    main->Install(&M::pclServerRewardTables, new cltServerRewardTables());
    // what the game server keeps of the database's state, and its statistics
    if (server) {
        // These three slots are filled only on the server, so shared code must not count on them.
        main->Install(&M::pclMinisterMgr, new cltMinisterMgr());
        main->Install(&M::pclEmpireManager, new cltEmpireManager());
        main->Install(&M::pclStatistics, new NStatistics());
    }

    // The links come last: the network pass needs the managers built above.
    main->InitNetwork();
    // Runs after the network has been set up and long after the character manager was installed.
    main->SetupMyChars();
    // The last and highest step number reported, so a progress display can be scaled to 45.
    Progress(45);
    main->FillGiftTable();
    // Reached only when the name table, the item manager and the kinds were all created. The
    // results of the other loaders are not looked at here, so true does not say that every data
    // file was read.
    return true;
}
