#pragma once
// The one object that knows every item: the item types, up to 1,499 item information records reached
// through a table of item uniques, the learned price tables, the daily statistics, the reference price
// and the NPC rate. The main object owns exactly one, in its client or its server form.
#include <memory>
#include <string>

#include "NLib/AtbNameTable.h"
#include "NLib/NDataTypes.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItem.h"
#include "common/items/cltItemBitmap.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemPrice.h"
#include "common/items/cltItemType.h"
#include "common/records/cltItemLookup.h"
#include "platform/SystemTime.h"

class cltCommonLogic;
class cltDiseaseTable;
class cltItemFileRow;
class cltSetItemInfo;
class cltSetItemStepInfo;
struct cltItemFileLayout;
class TextTableReader;

// Bits of an item information's attribute word.
enum : UI32 {
    ITEMINFOATB_CANUSEITEM = 0x4,
    ITEMINFOATB_ITEMMALL = 0x20,
    ITEMINFOATB_NOTDAILYQUEST = 0x40,
    ITEMINFOATB_NOTWENNYOLDMAN = 0x80,
    ITEMINFOATB_NOTTRADE = 0x100,
    CANUSEITEM_TYPE_EAST = 0x200,
    CANUSEITEM_TYPE_WEST = 0x400,
    ITEMINFOATB_FIRSTACTION = 0x1000,
    ITEMINFOATB_SPECIAL_JAPAN = 0x2000,
    ITEMINFOATB_SPECIAL_GLOBAL = 0x4000,
    ITEMINFOATB_SPECIAL_KOREA = 0x8000,
    ITEMINFOATB_WENNYOLDMAN_MATERIAL = 0x10000,
    ITEMINFOATB_NOTSELL = 0x20000,
    ITEMINFOATB_CRYSTAL_REMOVE = 0x100000,
    ITEMINFOATB_CRYSTAL_SLOT_CREATE = 0x200000,
    ITEMINFOATB_RARE_SUMMONDOLL = 0x400000,
    ITEMINFOATB_NOTSHOW_MARKETCONFITIONS = 0x800000,
};


constexpr SI32 MAX_ITEM_STATISTIC_COLUMN = 16;
constexpr SI32 MAX_ENCHANT_STATISTIC_BLOCK = 9;
constexpr SI32 MAX_ENCHANT_STATISTIC_LEVEL = 10;
constexpr SI32 MAX_DAILY_PRICE_HISTORY = 9;

// The price and statistics block, saved and restored whole.
struct cltItemStatisticBlock {
    SI64 siReferencePrice;
    SI32 siNPCPriceRate;  // percent, 0 until first computed
    UI8 bNPCRateComputed;
    UI8 uiReserved[3];
    SI32 siItemStatistic[MAX_ITEM_STATISTIC_COLUMN][MAX_ITEMINFO_NUMBER];
};
static_assert(sizeof(cltItemStatisticBlock) == 96016);
static_assert(offsetof(cltItemStatisticBlock, siItemStatistic) == 16);

// One logged price of a daily price history.
struct cltDailyItemPrice {
    SI16 siUnique;
    SI64 siPrice;
};

// The item pictures lie in seven global image files of these frame counts.
constexpr SI32 ITEM_GIMG_FIRST_FILE = 155;
constexpr SI32 ITEM_GIMG_FILE_NUMBER = 7;
constexpr SI32 ITEM_GIMG_FRAMES[ITEM_GIMG_FILE_NUMBER] = {200, 191, 210, 210, 200, 200, 200};

class cltItemManager : public cltItemLookup {
public:
    cltItemManager();
    ~cltItemManager() override;
    cltItemManager(const cltItemManager&) = delete;
    cltItemManager& operator=(const cltItemManager&) = delete;

    // The operations the two forms give their own bodies.
    virtual bool MakeDropItem(SI32 unused, SI32 bonusPercent, const void* dropTable, cltItem* out);
    virtual SI32 GetBmpImageIndex(const char* path);
    virtual SI32 GetExplain(const cltItem* item, char* output, SI32 reserved, bool noWarning,
                            bool colour, SI32 kind, bool withWeight);
    virtual void LoadItemImageBigList();
    virtual void LoadItemImageList();
    virtual const char* GetImageName(SI32 imageIndex);
    // The caller owns the bitmap; the surfaces' pixel format stands in for a device context.
    virtual std::unique_ptr<cltItemBitmap> LoadBmpFile(const char* path);
    virtual std::unique_ptr<cltItemBitmap> LoadImageBmp(SI32 imageIndex);
    virtual SI32 FindImageIndex(const char* name);
    virtual void PlayEffect(SI32 effect);
    virtual void PlayItemSound(SI32 itemUnique, SI32 action);

    // Start-up: image lists, item types, the data files of the service area, material and tool
    // lists, price tables and (with the set-item switch) the set-item step table.
    void Init();
    // Curing items to diseases, after the quest files: by the disease name text, then by the code
    // text, which overwrites (also with 0 when the code is unknown).
    void SetDiseaseByName(const cltDiseaseTable* diseases);
    void SetDiseaseByCode(const cltDiseaseTable* diseases);

    // Item-type data files: the files of the main object's service area, in their order.
    void LoadItemTypeFiles();
    // Reads one file with a layout (the folder word and type index override the layout's when
    // given); a file that cannot be read is reported under the loader's name and skipped.
    void LoadItemTypeFile(const char* fileName, const cltItemFileLayout& layout,
                          const char* folder = nullptr, SI32 type = 0);
    // The rows of a table already loaded.
    void ReadItemTypeTable(TextTableReader& table, const cltItemFileLayout& layout, const char* folder,
                           SI32 type);
    // Registers one row the common way; 0 for a skipped row, -1 when no slot is free, else the slot.
    SI32 AddItemFromRow(const cltItemFileRow& row, const cltItemFileLayout& layout, const char* folder,
                        SI32 type);

    // One loader per file layout.
    void AddSwordItem(const char* fileName);
    void AddSpearItem(const char* fileName);
    void AddStaffItem(const char* fileName);
    void AddAxeItem(const char* fileName);
    void AddBowItem(const char* fileName);
    void AddGunItem(const char* fileName);
    void AddArmourItem(const char* fileName);
    void AddHelmetItem(const char* fileName);
    void AddBeltItem(const char* fileName);
    void AddNeckItem(const char* fileName);
    void AddShoesItem(const char* fileName);
    void AddRingItem(const char* fileName);
    void AddDressItem(const char* fileName);
    void AddHatItem(const char* fileName);
    void AddBagItem(const char* fileName);
    void AddMantleItem(const char* fileName);
    void AddHealItem(const char* fileName);
    void AddFoodItem(const char* fileName);
    void AddSeaFoodItem(const char* fileName);
    void AddBookItem(const char* fileName);
    void AddDollItem(const char* fileName);
    void AddTicketItem(const char* fileName);
    void AddScrollItem(const char* fileName);
    void AddMineral(const char* fileName);
    void AddAnimalItem(const char* fileName);
    void AddItem(const char* fileName, const char* folder, SI32 type);  // tree and cloth
    void AddPaperItem(const char* fileName);
    void AddEtcItem(const char* fileName, const char* folder, SI32 type);
    void AddIronItem(const char* fileName);
    void AddDishItem(const char* fileName);
    void AddFishingRodItem(const char* fileName);
    void AddQuestItem(const char* fileName);
    void AddCrystalItem(const char* fileName);
    void AddCompositionManterial(const char* fileName, const char* folder, SI32 type);
    void AddEventitem(const char* fileName, const char* folder, SI32 type);
    void AddBox(const char* fileName, const char* folder, SI32 type);
    void AddPremium(const char* fileName, const char* folder, SI32 type);

    // The set-item step table: created zeroed and loaded from its file; freed with the manager.
    void CreateSetItemStepInfo();
    void DeleteSetItemStepInfo();

    // Item types.
    SI32 SetItemType(SI32 itemType, SI64 atb, SI64 equipAtb, const char* code, const char* name);
    void InitItemTypes();
    const cltItemType* GetItemTypeInfo(SI32 itemType) const;
    SI32 FindItemTypeFromName(const char* name) const;
    SI32 FindItemTypeFromCode(const char* code) const;

    // Registration: returns the slot used, -1 when the 1,499 slots are taken.
    SI32 AddItemInfo(SI32 imageIndex, SI32 value1, const char* name, SI32 type, SI32 weight,
                     const cltItemMakeInfo* make, const cltItemConditionInfo* condition,
                     const char* secondName, const char* materialText, const char* toolText,
                     SI32 productionCount, SI32 soundType, const cltItem* defaultItem, SI32 value2,
                     SI32 value3, const cltItemRandomOption* randomOptions, bool market, SI32 unused);
    SI32 GetItemInfoCount() const { return siItemInfoNum; }

    // Lookups: an unknown or out-of-range unique answers 0, false or null and is never reported.
    SI32 GetItemRef(SI32 itemUnique) const;
    cltItemInfo* GetItemInfo(SI32 itemUnique) const;
    const char* GetName(SI32 itemUnique) const;
    SI32 GetItemType(SI32 itemUnique) const;
    SI32 GetItemValue2(SI32 itemUnique) const;
    SI32 GetItemValue8(SI32 itemUnique) const;
    SI64 GetItemAtb(SI32 itemUnique) const;
    bool IsItemInfoAtb(SI32 itemUnique, UI32 mask) const;
    bool IsObjectItem(SI32 itemUnique) const;
    bool CanTrade(SI32 itemUnique) const;
    bool CanPile(SI32 itemUnique) const;
    bool HasMaterial(SI32 itemUnique) const;
    SI32 IsMarketItem(SI32 itemUnique) const;
    bool IsWeaponOrArmour(SI32 itemUnique) const;
    bool CanHaveCrystal(SI32 itemUnique) const;
    SI32 GetUniqueForKind(SI32 kind) const;
    SI32 FindUniqueFromName(const char* name) const;
    bool GetItemGImgNum(SI32 itemUnique, SI32& file, SI32& frame) const;
    UI8 GetUseKind(SI32 itemUnique) const;
    UI8 GetEquipKind(SI32 itemUnique) const;
    // The sprite file and frame of an item's large picture; false (path empty, frame -1) when the
    // number is in no position of the client's big image list.
    bool GetBigImage(SI32 bigImageNumber, std::string& path, SI32& frame) const;
    // The sprite file and frame of an 80x80 or a 90x20 interface picture.
    void GetImageC80Path(SI32 number, char* path, SI32 size, SI32& frame) const;
    void GetImage90x20Path(SI32 number, char* path, SI32 size, SI32& frame) const;
    // "Item\<folder>\<name>.bmp" through the form's bitmap index.
    SI32 GetItemImageIndex(const char* folder, const char* imageName);

    // The records' view of the manager.
    bool IsRegisteredItem(SI32 itemUnique) const override { return GetItemRef(itemUnique) > 0; }
    SI32 GetScrollFunction(SI32 itemUnique) const override;

    // Prices.
    void CreatePriceTables();
    cltItemPriceEntry* GetItemPrice(SI32 itemUnique);
    cltItemPriceEntry* GetItemPrice2(SI32 itemUnique);
    SI32 SetItemPrice(SI32 itemUnique, SI64 price, SI32 count, bool force);
    SI32 SetItemPrice2(SI32 itemUnique, SI64 price, SI32 count, bool force);
    SI64 GetSystemBuyPrice(SI32 itemUnique) const;
    SI16 GetDismantleResult(const cltItem* item, SI16* percent);
    bool RollItemChance(const cltItem* item);

    // Members, in the order of the manager's record.
    cltItemType* pclItemTypeInfo[MAX_ITEMTYPE_NUMBER];
    cltItemInfo* pclItemInfo[MAX_ITEMINFO_NUMBER];
    cltItemPriceTable* pclItemPrice = nullptr;
    cltItemPriceTable* pclItemPrice2 = nullptr;
    cltSetItemStepInfo* pclSetItemStepInfo = nullptr;  // only with the set-item switch
    cltItemStatisticBlock clStatistic;
    UI8 bFirstNPCRate = 0;
    SI32 siEnchantStatistic[MAX_ENCHANT_STATISTIC_BLOCK][MAX_ENCHANT_STATISTIC_LEVEL * MAX_ITEMINFO_NUMBER];
    std::unique_ptr<std::unique_ptr<cltDailyItemPrice>[]> pclDailyPrice[MAX_DAILY_PRICE_HISTORY];
    platform::SYSTEMTIME stDailyPriceDate = {};
    AtbNameTable clItemInfoAtb;
    SI16 siItemRef[MAX_ITEM_UNIQUE];
    SI32 siItemInfoNum = 0;
    bool bCanMakeRareItem = true;
    SI32 siLastRareItemClock = 0;

    // --- Random item making (cltItemMaking.cpp) and the making and enchanting rules
    // (cltItemRules.cpp). Forward-named types: cltCharTable, cltPersonInfo, cltPItemInfo,
    // cltBasicAbility (records) and cltEnchantParam (cltItemRules.h).

    // A rate in percent around base; high lets it reach 280 instead of 250; luck shapes the spread.
    static SI32 GetRandomRate(SI32 base, bool high, SI32 luck);
    // Copies the unique's default item and, with a rate above 0, rolls its values and its rare grade
    // (written to *grade, which the caller initialises). rate1..rate3 and dayRate are used when they
    // lie in 1..500; bonus (1/100,000) raises at most one rate; days above 0 gives an object a period.
    bool MakeRandItem(SI32 unique, cltItem* item, SI32 rate, SI32 luck, SI16* grade, SI32 rate1 = 0,
                      SI32 rate2 = 0, SI32 rate3 = 0, SI32 dayRate = 0, SI32 bonus = 0, SI32 days = 0);
    // Turns a made object item into a strong one: kind 0 at random, 1 damage or armour, 2 magic.
    bool MakeRareItem(cltItem* item, SI32 kind);
    // Rolls one of the crystal's options into it; the value set, 0 when none was chosen.
    SI32 MakeCrystalAbility(cltItem* crystal);
    // Quality rank 0..499 on the cross-server market, and the item of a rank (1, or 0 on failure).
    SI32 GetTradeServerObjectRank(const cltItem* item) const;
    SI32 MakeTradeServerObjectForRank(cltItem* item, SI32 unique, SI32 count, SI32 rank, SI32 rareGrade,
                                      SI32 enchantType, SI32 enchantLevel);
    static SI32 GetTradeRankRate(SI32 rank);  // the rank table; 0 outside 0..499
    // The element (results[0]) and powder (results[1]) given back for dismantling the source, a unique
    // with a class byte 0..8; the person's artifact skill scales the counts.
    bool MakeRestoreItem(SI32 sourceUnique, SI32 sourceClass, cltItem* results,
                         const class cltPersonInfo* person);

    // 100..125 for making the unique (0 unknown); levels receives the levels over the required one
    // plus 1,000 times the hand part.
    SI32 GetMakeRate(SI32 unique, class cltCharTable* chars, SI32 charId, SI32* levels);
    // The makeable items of the offered list: {unique, number} pairs, at most 100; false when none.
    // Without a character every item is tried.
    bool GetMakeableList(class cltCharTable* chars, SI32 charId, const class cltPItemInfo* items,
                         const struct cltBasicAbility* ability, SI32 listCount, const cltItem* list,
                         SI32* count, std::unique_ptr<cltItemMaterial[]>& pairs, bool skipTools);
    SI32 GetMakeExp(SI64 totalPrice, SI32 level) const;
    SI32 GetMakeExp2(SI64 totalPrice, SI32 level) const;
    // Items of the type that have materials and a price, with the minister's price; up to capacity.
    bool GetNPCSellList(SI32 type, SI32* uniques, SI64* prices, SI32* count, SI32 capacity);
    SI64 GetUseDateCost(const cltItem* item);
    SI32 GetPriceGrade10(SI32 unique);
    SI32 GetPriceGrade30(SI32 unique);
    bool CanApplyScroll(SI32 scrollUnique, SI32 itemUnique) const;
    // reason: 1 at the maximum, 2 the scroll does not fit, 3 no free option; value the maximum.
    bool ApplyScroll(cltItem* item, SI32 scrollUnique, SI32* reason, SI32* value, SI32* kind);
    void GetEnchantParam(cltItem item, struct cltEnchantParam* param, SI32 bonusCount, bool useStones,
                         bool secondBonus) const;
    bool CheckEnchantSkill(cltItem item, class cltCharTable* chars, SI32 charId) const;
    static SI32 GetLevelValue(SI32 level);
    // Fills an empty array with the 14 farming items; false when it already holds them.
    static bool GetFarmingItemList(SI32* count, std::unique_ptr<SI32[]>& array);
    // Adds what dismantling the unique gives, at percent of each material, into 20 items.
    bool GetDisassembleMaterials(SI32 percent, SI32 unique, cltItem* items) const;
    void MakeProfitRanking(bool rebuild);

    // The item ranking of the profit ranking.
    static constexpr SI32 MAX_ITEM_RANKING = 50;
    struct cltItemRanking {
        SI32 siUnique;
        SI32 siUnused;
        SI64 siPrice;
        SI64 siProfit;
        SI64 siMaterialPrice[MAX_MATERIAL_NUMBER];
    };
    static_assert(sizeof(cltItemRanking) == 104);
    cltItemRanking clItemRanking[MAX_ITEM_RANKING] = {};
    cltSetItemInfo* pclSetItemInfo = nullptr;  // the server form's own
};

// Builds the main object's item manager (the server form in program mode 1, the client form
// otherwise), hands it to the main object and makes it the records' item lookup. The create step
// runs its load sequence (Init) right after.
cltItemManager* CreateItemManager(cltCommonLogic* main, void* mainWindow);
