#pragma once
// Every manager the main object owns, once: X(class, member). The main object's members, their
// forward declarations and their reset come from this list. Only cltCommonLogic.h includes it;
// a header that needs a manager pointer forward-declares the class itself.
#define VARDUN_MANAGERS(X)                                   \
    X(cltLog, pclLog)                                        \
    X(cltNameValueTable, pclNameValueTable)                  \
    X(cltItemManager, pclItemManager)                        \
    X(cltSkillManager, pclSkillManager)                      \
    X(cltKindInfoSet, pclKindInfoSet)                        \
    X(cltHorseManager, pclHorseManager)                      \
    X(cltSystemNPCManager, pclSystemNPCManager)              \
    X(cltForeignMerchantManager, pclForeignMerchantManager)  \
    X(cltTraderManager, pclTraderManager)                    \
    X(cltRecommandProductInfo, pclRecommandProductInfo)      \
    X(cltBuyCashItemInfo, pclBuyCashItemInfo)                \
    X(cltGuildDungeonItemInfo, pclGuildDungeonItemInfo)      \
    X(cltEventStructureInfo, pclEventStructureInfo)          \
    X(cltTileSetManager, pclTileSetManager)                  \
    X(cltFieldObjectInfo, pclFieldObjectInfo)                \
    X(cltStrKindSet, pclStrKindSet)                          \
    X(cltVillageManager, pclVillageManager)                  \
    X(cltMapManager, pclMapManager)                          \
    X(cltCharManager, pclCM)                                 \
    X(cltMagicManager, pclMagicManager)                      \
    X(cltDiseaseManager, pclDiseaseManager)                  \
    X(cltOrderBuffer, pclOrderBuffer)                        \
    X(CSoundManager, pclSoundManager)                        \
    X(CCursorManager, pclCursorManager)                      \
    X(CInterfaceMgr, pclInterfaceMgr)                        \
    X(cltFatherList, pclFatherList)                          \
    X(cltScreenMsg, pclHeadChatManager)
