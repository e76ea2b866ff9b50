#pragma once
// Every manager the main object owns, once: X(class, member) or, for a manager that answers a
// service interface of common/services, X(class, member, interface). The manager set's members,
// their forward declarations, MainManager<T> and its instantiations come from this list; a macro
// given to it takes (type, member, ...) so that a further column changes no reader. The create
// step checks that a row's interface is the one its class names. Only the main
// object's own sources, the create step and the tests of the list include it: everything else
// reads a manager through NLib/Managers.h.
#define VARDUN_MANAGERS(X)                                      \
    X(cltLog, pclLog)                                           \
    X(cltNameValueTable, pclNameValueTable)                     \
    X(cltGlobalValueTable, pclGlobalValueTable)                 \
    X(cltConfigDat, pclConfigDat)                               \
    X(cltGMInfoManager, pclGMInfo)                              \
    X(cltOrderBuffer, pclOrderBuffer)                           \
    X(cltScreenMsg, pclHeadChatManager)                         \
    X(cltAttackTypeInfo, pclAttackTypeInfo)                     \
    X(cltTimedSlotTable, pclTimedSlotTable)                     \
    X(cltPrivateTradeManager, pclPrivateTradeManager)           \
    X(cltPartyManager, pclPartyManager, cltPartyQueries)        \
    X(cltSmallGroupManager, pclPooledListManager)               \
    X(cltSkillMasterList, pclSkillMasterList)                   \
    X(cltVoteTable, pclVoteTable)                               \
    X(cltVoteRecordPool, pclVoteRecordPool)                     \
    X(cltBlackWarRecordTable, pclBlackWarRecordTable)           \
    X(cltBlackWarReformManager, pclBlackWarReformManager)       \
    X(cltPVPLeagueManager, pclPVPLeagueManager)                 \
    X(cltAutoHuntingManager, pclAutoHuntingManager)             \
    X(cltItemManager, pclItemManager)                           \
    X(cltSkillManager, pclSkillManager)                         \
    X(cltKindInfoSet, pclKindInfoSet)                           \
    X(cltHorseManager, pclHorseManager)                         \
    X(cltSystemNPCManager, pclSystemNPCManager)                 \
    X(cltForeignMerchantManager, pclForeignMerchantManager)     \
    X(cltTraderManager, pclTraderManager)                       \
    X(cltRecommandProductInfo, pclRecommandProductInfo)         \
    X(cltBuyCashItemInfo, pclBuyCashItemInfo)                   \
    X(cltGuildDungeonItemInfo, pclGuildDungeonItemInfo)         \
    X(cltEventStructureInfo, pclEventStructureInfo)             \
    X(cltNPCItemList, pclNPCItemList)                           \
    X(cltHeroPartTable, pclHeroPartTable)                       \
    X(cltMinList, pclMinList)                                   \
    X(CHeroSprCache, pclHeroSprCache)                           \
    X(cltCharManager, pclCM, cltCharacterServices)              \
    X(cltMagicManager, pclMagicManager, cltMagicEffects)        \
    X(cltDiseaseManager, pclDiseaseManager)                     \
    X(cltTileSetManager, pclTileSetManager)                     \
    X(cltFieldObjectInfo, pclFieldObjectInfo)                   \
    X(cltStrKindSet, pclStrKindSet)                             \
    X(cltVillageManager, pclVillageManager)                     \
    X(cltMapManager, pclMapManager)                             \
    X(cltBankManager, pclBankManager)                           \
    X(cltStockManager, pclStockManager)                         \
    X(cltCityHallManager, pclCityHallManager, cltVillageQueries) \
    X(cltMarketManager, pclMarketManager, cltMarketQueries)     \
    X(cltHouseManager, pclHouseManager)                         \
    X(cltHuntManager, pclHuntManager)                           \
    X(cltPostOfficeManager, pclPostOfficeManager)               \
    X(cltHorseMarketManager, pclHorseMarketManager)             \
    X(cltRealEstateMarketManager, pclRealEstateMarketManager)   \
    X(cltSummonMarketManager, pclSummonMarketManager)           \
    X(cltLandManager, pclLandManager)                           \
    X(cltFeastManager, pclFeastManager)                         \
    X(cltSummonHeroMarketManager, pclSummonHeroMarketManager)   \
    X(cltMineManager, pclMineManager)                           \
    X(cltGuildManager, pclGuildManager, cltGuildQueries)        \
    X(cltNewMarketManager, pclNewMarketManager)                 \
    X(cltBulletManager, pclBulletManager, cltBulletEffects)     \
    X(cltSmokeManager, pclSmokeManager, cltSmokeEffects)        \
    X(cltEmoticonInfo, pclEmoticonInfo)                         \
    X(cltQuestManager, pclQuestManager, cltQuestQueries)        \
    X(cltNamingQuestManager, pclNamingQuestManager, cltNamingQuestQueries) \
    X(CCursorManager, pclCursorManager)                         \
    X(cltServerRecordList, pclServerRecordList)                 \
    X(cltBlackWarManager, pclBlackWarManager, cltBlackWarQueries) \
    X(cltKoinoboryManager, pclKoinoboryManager)                 \
    X(cltSantaRaccoonManager, pclSantaRaccoonManager)           \
    X(cltKoinoboryFamilyManager, pclKoinoboryFamilyManager)     \
    X(cltGachaManager, pclGachaManager, cltGachaQueries)        \
    X(cltGacha2Manager, pclGacha2Manager)                       \
    X(cltRestoreListManager, pclRestoreListManager, cltRestoreListQueries) \
    X(cltFourLeafManager, pclFourLeafManager)                   \
    X(cltDataFileCheckList, pclDataFileCheckList)               \
    X(cltGuardSpawner, pclGuardSpawner)                         \
    X(cltNPCGroupManager, pclNPCGroupManager, cltNPCGroupQueries) \
    X(cltFishKindManager, pclFishKindManager)                   \
    X(cltMineItemManager, pclMineItemList)                      \
    X(cltVillageEventManager, pclVillageEventManager)           \
    X(cltMofuMofuEvent, pclMofuMofuEvent, cltVillageEventQueries) \
    X(cltMonsterAttackEvent, pclMonsterAttackEvent)             \
    X(cltGatherItemList, pclMineWorkList)                       \
    X(cltMineInfo, pclMineInfo)                                 \
    X(cltEventCharTable, pclEventCharTable)                     \
    X(cltEventRankTable, pclEventRankTable)                     \
    X(cltCountryInfo, pclCountryInfo)                           \
    X(cltCountryInfo, pclJapanCountryInfo)                      \
    X(cltGodHandItemList, pclGodHandItemList)                   \
    X(cltEventTimeManager, pclEventTimeManager, cltEventTimeQueries) \
    X(cltVoteManager, pclVoteManager)                           \
    X(cltVoteResult, pclVoteResult)                             \
    X(CWordFilter, pclWordFilter)                               \
    X(cltServerEventManager, pclServerEventManager, cltServerEventQueries) \
    X(cltServerRewardTables, pclServerRewardTables)             \
    X(cltMinisterMgr, pclMinisterMgr, cltMinisterQueries)       \
    X(cltEmpireManager, pclEmpireManager)                       \
    X(NStatistics, pclStatistics)                               \
    X(cltBookBox, pclBookBox)                                   \
    X(CSoundManager, pclSoundManager)                           \
    X(CInterfaceMgr, pclInterfaceMgr)                           \
    X(cltFatherList, pclFatherList)                             \
    X(cltRankManager, pclRankManager)                           \
    X(cltStockOfferingManager, pclStockOfferingManager)         \
    X(cltKindPriceTable, pclKindPriceTable)                     \
    X(cltWorldMoneyMarket, pclWorldMoneyMarket)                 \
    X(cltDailyQuestBoard, pclDailyQuestBoard)                   \
    X(cltDailyQuest2Board, pclDailyQuest2Board)                 \
    X(cltFeeDailyQuestBoard, pclFeeDailyQuestBoard)             \
    X(cltSkillRankManager, pclSkillRankManager)
