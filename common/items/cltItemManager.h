#pragma once
// The one object that knows every item: the item types, up to 1,499 item information records reached
// through a table of item uniques, the learned price tables, the daily statistics, the reference price
// and the NPC rate. The main object owns exactly one, in its client or its server form.
#include <memory>
#include <span>
#include <string>

#include "NLib/AtbNameTable.h"
#include "NLib/NDataTypes.h"
#include "NLib/ServiceArea.h"
#include "common/items/cltItemBitmap.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemPrice.h"
#include "common/items/cltItemType.h"
#include "common/records/cltItem.h"
#include "common/records/cltItemLookup.h"
#include "platform/SystemTime.h"

class cltCommonLogic;
class cltDiseaseManager;
class cltItemFileRow;
class cltSetItemInfo;
struct cltPersonHashRecord;
struct sSummon;
class cltCharTable;
class cltKindInfo;
class cltPSkillInfo;
class cltPItemInfo;
class cltPersonInfo;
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

// Reasons of the summon equipment test beside the use-condition codes.
constexpr SI32 SUMMONEQUIP_LEVEL = 15;
constexpr SI32 SUMMONEQUIP_WRONGWEAPON = 16;

// Buffers of the explanation texts.
constexpr SI32 CRYSTAL_ABILITY_TEXT_SIZE = 50;
constexpr SI32 EXPLAIN_OUTPUT_SIZE = 512;
constexpr SI32 EXPLAIN_BODY_SIZE = 1024;
constexpr SI32 EXPLAIN_NAME_SIZE = 128;

// One row of the list of items a material goes into.
struct cltItemUsedInRow {
    char szName[60];
    char szCount[20];  // decimal
};
static_assert(sizeof(cltItemUsedInRow) == 80);

class cltItemManager : public cltItemLookup {
public:
    cltItemManager();
    ~cltItemManager() override;
    cltItemManager(const cltItemManager&) = delete;
    cltItemManager& operator=(const cltItemManager&) = delete;

    // The NPC price table of two prices per item (the server's answer 5218); not kept yet.
    void SetNPCItemPrices(SI32 itemUnique, SI32 price, SI32 secondPrice);
    // The window messages of the item manager's own modeless windows: true when one of them took the
    // message. It opens no such window here, so none takes one.
    virtual bool TakeWindowMessage(const void* message);
    // The operations the two forms give their own bodies.
    virtual bool MakeDropItem(SI32 unused, SI32 bonusPercent, const void* dropTable, cltItem* out);
    virtual SI32 GetBmpImageIndex(const char* path);
    // The explanation is cut to the output and to EXPLAIN_OUTPUT_SIZE bytes.
    virtual SI32 GetExplain(const cltItem* item, std::span<char> output, SI32 reserved, bool noWarning,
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
    void SetDiseaseByName(const cltDiseaseManager* diseases);
    void SetDiseaseByCode(const cltDiseaseManager* diseases);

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
    const char* GetName(SI32 itemUnique) const override;
    SI32 GetItemType(SI32 itemUnique) const override;
    SI32 GetItemValue2(SI32 itemUnique) const;
    SI32 GetItemValue8(SI32 itemUnique) const;
    SI64 GetItemAtb(SI32 itemUnique) const override;
    bool IsItemInfoAtb(SI32 itemUnique, UI32 mask) const;
    bool IsObjectItem(SI32 itemUnique) const;
    bool CanTrade(SI32 itemUnique) const;
    // The item information lacks the no-trade attribute (so an item without information is plain).
    bool IsPlainItem(SI32 itemUnique) const { return !IsItemInfoAtb(itemUnique, ITEMINFOATB_NOTTRADE); }
    bool CanPile(SI32 itemUnique) const;
    bool HasMaterial(SI32 itemUnique) const;
    SI32 IsMarketItem(SI32 itemUnique) const;
    // The colour kind (GetColorOfKind) of an item's name in lists: 13 for an item carrying one of
    // the special-edition bits, 1 (plain) otherwise.
    SI32 GetNameColor(SI32 itemUnique) const;
    bool IsWeaponOrArmour(SI32 itemUnique) const;
    bool CanHaveCrystal(SI32 itemUnique) const;
    SI32 GetUniqueForKind(SI32 kind) const override;
    SI32 FindUniqueFromName(const char* name) const;
    bool GetItemGImgNum(SI32 itemUnique, SI32& file, SI32& frame) const;
    // The sprite file ("GImg/ItemImg%02d.spr" of the global image file) and frame of an item's
    // picture; false (file empty, frame -1) when the unique has none.
    bool GetItemImage(SI32 itemUnique, char* file, size_t size, SI32* frame) const;
    // The same of its name picture: the item information names none yet, so always false.
    bool GetItemNameImage(SI32 itemUnique, char* file, size_t size, SI32* frame) const;
    // Whether an item keeps its days of use when unsealed: the item information names no fixed-days
    // byte yet, so always false.
    bool HasFixedUseDays(SI32 itemUnique) const;
    UI8 GetUseKind(SI32 itemUnique) const;
    UI8 GetEquipKind(SI32 itemUnique) const;
    // The value byte of the second special use: 0 for unique 0; 102 when the information's first
    // value is 7 to 12 or 14 to 16, else 101 (an unknown unique included).
    UI8 GetItemValueByte(SI32 itemUnique) const;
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
    bool HasItemInfo(SI32 itemUnique) const override { return GetItemInfo(itemUnique) != nullptr; }
    // Whether an exchanged main item counts toward the exchange quest: any item the manager knows;
    // the quest's own condition picks the items it wants.
    bool IsExchangeQuestItem(const cltItem& item) const {
        return item.siUnique > 0 && HasItemInfo(item.siUnique);
    }
    SI64 GetItemPriceValue(SI32 itemUnique) const override;
    SI32 GetNPCPriceRate() const override { return clStatistic.siNPCPriceRate; }

    // Prices.
    void CreatePriceTables();
    cltItemPriceEntry* GetItemPrice(SI32 itemUnique);
    cltItemPriceEntry* GetItemPrice2(SI32 itemUnique);
    SI32 SetItemPrice(SI32 itemUnique, SI64 price, SI32 count, bool force);
    SI32 SetItemPrice2(SI32 itemUnique, SI64 price, SI32 count, bool force);
    SI64 GetSystemBuyPrice(SI32 itemUnique) const;
    SI16 GetDismantleResult(const cltItem* item, SI16* percent);
    // A tune's share of the unique's recipe: percent x count / 100 of each material (below 1 none),
    // an object material taken apart in turn, merged by unique into the results (each at most
    // 10,000, at most capacity of them). The number of results.
    SI32 GetDismantleResults(SI32 percent, SI32 unique, cltItem* results, SI32 capacity) const;
    // The resolve results of an item drawn from the server's resolve table by its level; false
    // when it cannot be resolved.
    bool ResolveItem(const cltItem& item, cltItem* results, SI32 capacity) const;
    bool RollItemChance(const cltItem* item);

    // --- Equipment totals over a person's (or a summon's) 15 equipment records. ---
    // The worn positions 0, 1, 3, 4, 5, 6, 7, 9, 11, 12 and the active weapon position (2 or 8; any
    // other value counts no weapon); an item counts when present, usable (its period runs) and
    // wearable by the character (its use condition). Sum codes add up; highest codes and the crystal
    // side value keep the largest single item's value.
    SI32 GetEquipTotal(const cltItem* equipment, SI32 weaponPos, cltCharTable* chars, SI32 charId, SI32 code,
                       SI32& side) const;
    SI32 GetTotalStr(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 1); }
    SI32 GetTotalDex(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 2); }
    SI32 GetTotalMag(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 3); }
    SI32 GetTotalVit(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 4); }
    SI32 GetTotalLuk(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 5); }
    SI32 GetTotalHnd(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 6); }
    SI32 GetTotalWis(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const { return GetTotalWithSide(e, w, c, id, 39); }
    // The total; the side value goes to the caller.
    SI32 GetTotalMinDamage(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32& side) const {
        return GetEquipTotal(e, w, c, id, 63, side);
    }
    SI32 GetTotalMaxDamage(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32& side) const {
        return GetEquipTotal(e, w, c, id, 64, side);
    }
    SI32 GetTotalArmourAC(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32& side) const {
        return GetEquipTotal(e, w, c, id, 46, side);
    }
    SI32 GetTotalBonus47(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32& side) const {
        return GetEquipTotal(e, w, c, id, 47, side);
    }
    // The side value alone, for the crystal-only codes 42-45, 48-58, 65, 66 and 78.
    template <SI32 Code>
    SI32 GetTotalBonus(const cltItem* e, SI32 w, cltCharTable* c, SI32 id) const {
        static_assert((Code >= 42 && Code <= 45) || (Code >= 48 && Code <= 58) || Code == 65 || Code == 66 ||
                      Code == 78);
        return GetSideOnly(e, w, c, id, Code);
    }
    // The older ability sums (with Switch_StatusBug): every usable item, no condition, no side value.
    SI32 SumEquipStr(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 1); }
    SI32 SumEquipDex(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 2); }
    SI32 SumEquipMag(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 3); }
    SI32 SumEquipVit(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 4); }
    SI32 SumEquipLuk(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 5); }
    SI32 SumEquipHnd(const cltItem* e, SI32 w) const { return SumEquipAbility(e, w, 6); }
    SI32 GetTotalSecondArmourValue(const cltItem* equipment) const;
    SI32 GetTotalAC(const cltItem* equipment, cltCharTable* chars, SI32 charId) const;
    SI32 GetTotalACAny(const cltItem* equipment) const;
    SI32 GetTotalEnchantAC(const cltItem* equipment, cltCharTable* chars, SI32 charId) const;
    SI32 GetTotalElementAC(const cltItem* equipment, SI32 element) const;
    // In the client the own character's active weapon (read from chars) counts too.
    SI32 GetTotalWeaponEnchantLevel(const cltItem* equipment, SI32 element, cltCharTable* chars = nullptr) const;
    // Base damage of the item at one position (side values dropped).
    SI32 GetMinDamageAt(const cltItem* e, SI32 pos) const { return DamageAt(e, pos, false, true, false, nullptr, 0); }
    SI32 GetMaxDamageAt(const cltItem* e, SI32 pos) const { return DamageAt(e, pos, true, true, false, nullptr, 0); }
    SI32 GetMinDamageAtForWearer(const cltItem* e, SI32 pos, cltCharTable* c, SI32 id) const {
        return DamageAt(e, pos, false, true, true, c, id);
    }
    SI32 GetMaxDamageAtForWearer(const cltItem* e, SI32 pos, cltCharTable* c, SI32 id) const {
        return DamageAt(e, pos, true, true, true, c, id);
    }
    SI32 GetMinDamageAnyAt(const cltItem* e, SI32 pos) const { return DamageAt(e, pos, false, false, false, nullptr, 0); }
    SI32 GetMaxDamageAnyAt(const cltItem* e, SI32 pos) const { return DamageAt(e, pos, true, false, false, nullptr, 0); }
    // The item in an equipment slot (0..14) is present, usable, wearable by the character and a
    // weapon that gives damage.
    bool IsWeaponEffective(const cltItem* equipment, SI32 slot, cltCharTable* chars, SI32 charId) const;
    // The minimum attack of the item in an equipment slot when its type is a weapon type (1 to 6,
    // and the unregistered 39 and 40 accepted beside them); 0 otherwise.
    SI32 GetSlotMinAttack(const cltItem* equipment, SI32 slot) const;
    static bool IsWeaponType(SI32 itemType) {
        return (itemType >= ITEMTYPE_SWORD && itemType <= ITEMTYPE_STAFF) || itemType == 39 || itemType == 40;
    }
    // Whether the person's summon may wear the item; reason 16 (wrong weapon class), 15 (level) or
    // the use condition's code. The item record is not read: the unique decides.
    bool CanSummonEquip(cltCharTable* chars, SI32 personCharId, SI32 itemUnique, const sSummon* summon,
                        const cltItem* item, SI32* reason) const;
    // The equipment class of a summon kind (0: wears nothing, 1: close weapons, 2: ranged weapons).
    static SI32 GetSummonEquipClass(const cltKindInfo& kind);
    // Upgrade rules of a single item (no caller in the game).
    bool CanUpgradeToRare(const cltItem* item) const;
    bool UpgradeToRare(cltItem* item, bool force, SI32 rareKind);
    bool UpgradeArmour(cltItem item, SI32* text, SI32* value, cltItem* result, SI32* reason) const;

    // The object-item request check of the server's handler: refuses every request, so that
    // request is never answered.
    bool CheckObjectItemRequest(SI32 /*personId*/, const cltItem* /*item*/, SI32 /*source*/, cltItem* /*out*/) const {
        return false;
    }

    // --- Explanation texts of the item dialogs (the client form builds the full explanation). ---
    // "%s+%d" (or "%s+%d%" for the percentage codes) with the ability's name, cut to the output and
    // to CRYSTAL_ABILITY_TEXT_SIZE bytes.
    static void GetCrystalAbilityText(SI32 abilityCode, SI32 value, std::span<char> output);
    // The lines of a crystal without ability: required level and the two slot texts.
    void GetCrystalSlotText(SI32 level, char* output, SI32 size) const;
    // The items whose making takes the unique as material or tool; count in: room, out: rows.
    bool GetUsedInList(SI32 itemUnique, cltItemUsedInRow* rows, SI32& count) const;
    // The making lines of an item for a person (skills and item slots); copied when size is above 0.
    bool GetMakeInfoText(SI32 itemUnique, const cltPSkillInfo* skills, const cltPItemInfo* items, char* output,
                         SI32 size) const;
    // The explanation of a crystal's default record, cut to the output and to EXPLAIN_OUTPUT_SIZE
    // bytes; false for other types.
    bool GetCrystalExplain(SI32 itemUnique, std::span<char> output) const;
    // The client's cached name or record of a person; an unknown person is asked of the server
    // (one 9-byte request) and answers false. False outside the client.
    bool GetPersonName(SI32 personId, char* output, SI32 size) const;
    bool GetPersonRecord(SI32 personId, cltPersonHashRecord* output) const;

    // Members, in the order of the manager's record.
    cltItemType* pclItemTypeInfo[MAX_ITEMTYPE_NUMBER];
    cltItemInfo* pclItemInfo[MAX_ITEMINFO_NUMBER];
    cltItemPriceTable* pclItemPrice = nullptr;
    cltItemPriceTable* pclItemPrice2 = nullptr;
    cltSetItemStepInfo* pclSetItemStepInfo = nullptr;  // only with the set-item switch
    cltItemStatisticBlock clStatistic;
    // The investment table the investment NPC shows: an item unique (0 none) and twelve values.
    static constexpr SI32 kInvestmentLines = 50;
    struct sInvestmentLine {
        SI32 siItemUnique;
        UI8 uiPad4[4];
        SI64 siValue[12];
    };
    sInvestmentLine clInvestment[kInvestmentLines] = {};
    // The base of a dismantling's village fee.
    SI32 siDismantleBase = 0;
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
    bool GetNPCSellList(SI32 type, SI32* uniques, SI64* prices, SI32* count, SI32 capacity) const override;
    SI64 GetUseDateCost(const cltItem* item);
    SI32 GetPriceGrade10(SI32 unique);
    SI32 GetPriceGrade30(SI32 unique);
    bool CanApplyScroll(SI32 scrollUnique, SI32 itemUnique) const;
    // reason: 1 at the maximum, 2 the scroll does not fit, 3 no free option; value the maximum.
    bool ApplyScroll(cltItem* item, SI32 scrollUnique, SI32* reason, SI32* value, SI32* kind);
    void GetEnchantParam(cltItem item, struct cltEnchantParam* param, SI32 bonusCount, bool useStones,
                         bool secondBonus) const;
    bool CheckEnchantSkill(cltItem item, class cltCharTable* chars, SI32 charId) const;
    // The highest enchant grade the unique's information allows; 0 for an unknown unique.
    SI32 GetMaxEnchantGrade(SI32 unique) const;
    // Whether stone 5400 may renew the item's material: a known item with a period word, of an
    // enchantable type (1 to 10) under country switch 102, else of rare grade 5.
    bool CanUpdateMaterial(const cltItem& item) const;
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

    // ---- Economy: daily item statistics, enchant statistics, random pickers, the NPC price step ----
    // Bodies in cltItemStatistics.cpp, cltEnchantStatistics.cpp, cltItemPickers.cpp and
    // cltNpcPriceRate.cpp. Main thread only.

    // The daily counters, one column each; a unique outside 1..29,999 or unregistered changes nothing.
    void AddItemStatTradeNum(SI32 itemUnique, SI32 amount);
    void AddItemStatUseNum(SI32 itemUnique, SI32 amount);
    void AddItemStatMakeNum(SI32 itemUnique, SI32 amount);
    void AddItemStatTuneNum(SI32 itemUnique, SI32 amount);
    void AddItemStatFromTuneNum(SI32 itemUnique, SI32 amount);
    void AddItemStatMonNum(SI32 itemUnique, SI32 amount);
    void AddItemStatEquipNum(SI32 itemUnique, SI32 amount);
    void AddItemStatQuest(SI32 itemUnique, SI32 amount);
    void AddItemStatItemMall(SI32 itemUnique, SI32 amount);
    void AddItemStatProductionNum(SI32 itemUnique, SI32 amount);
    void AddItemStatTradeIncome(SI32 itemUnique, SI32 amount);
    void AddItemStatTradeExport(SI32 itemUnique, SI32 amount);
    void AddItemStatForeignMerchant(SI32 itemUnique, SI32 amount);
    void AddItemStatBookBox(SI32 itemUnique, SI32 amount);
    // The server's random item of the event ticket: a book rolled from the main object's book box;
    // 0 when there is none or the roll meets no book.
    SI32 GetRandItemSource() const;
    // One of four fixed reward uniques drawn at random; 0 while no record names the four.
    SI32 GetRandomRewardUnique() const;
    void AddItemStatElixirEquip(SI32 itemUnique, SI32 amount);
    void AddItemStatMagicalNostrum(SI32 itemUnique, SI32 amount);
    SI32 GetItemStat(SI32 column, SI32 itemUnique) const;
    // Restores on the first call, clears the counters on a new day, writes the day's log and the backup.
    void WriteItemStatistics(const platform::SYSTEMTIME& now);
    // Clears the counters, then takes them (and the rate-computed flag) from a backup of that date;
    // the reference price and the NPC rate of memory stay. False when the file is not taken.
    bool RestoreItemStatistics(const char* path, const platform::SYSTEMTIME& date);
    bool RestoreItemStatisticsFrom(const UI8* bytes, size_t size, const platform::SYSTEMTIME& date);
    bool WriteItemStatisticsLog(const platform::SYSTEMTIME& date);
    bool WriteItemStatisticsBackup(const char* path, const platform::SYSTEMTIME& date);
    void ClearItemStatistics();

    // One enchant material entry of an attempt; an attempt carries MAX_ENCHANT_MATERIAL_USE of them.
    struct cltEnchantMaterialUse {
        SI32 siPos;
        SI32 siUnique;
        SI32 siNum;
    };
    static_assert(sizeof(cltEnchantMaterialUse) == 12);
    static constexpr SI32 MAX_ENCHANT_MATERIAL_USE = 4;
    // One enchant attempt at the level before it, with the 4 material entries used (may be null).
    void AddEnchantResult(SI32 itemUnique, SI32 level, const cltEnchantMaterialUse* materials, SI32 result);
    SI32 GetEnchantStat(SI32 block, SI32 level, SI32 itemUnique) const;
    // The same attempt counted from an enchant of the server, which then stamps the counters with the
    // local time on its first attempt and on each one more than 300,000 ms of the clock after the
    // last stamp while the frame count is above 100: the first stamp reads the backup (the attempt
    // counted again when the backup replaced the counters), and every stamp saves.
    void AddEnchantResultStat(SI32 itemUnique, SI32 level, const cltEnchantMaterialUse* materials, SI32 result,
                              UI32 clock, UI32 frame);
    // Reads the backup of that day into the counters (true when it replaced them) and takes the day.
    bool LoadEnchantStatistics(const platform::SYSTEMTIME& time);
    // Loads first unless loaded; a new day clears; writes the day's logs and the backup.
    void SaveEnchantStatistics(bool loaded, const platform::SYSTEMTIME& time);
    bool WriteEnchantLogs(const platform::SYSTEMTIME& time);
    bool WriteEnchantBackup(const char* path, const platform::SYSTEMTIME& time);
    // The counters are replaced only by a whole backup of that date; false otherwise.
    bool ReadEnchantBackup(const char* path, const platform::SYSTEMTIME& time);
    bool ReadEnchantBackupFrom(const UI8* bytes, size_t size, const platform::SYSTEMTIME& time);
    void ClearEnchantStatistics();

    // Random pickers; each answers false (or 0, or null) when no item qualifies.
    bool GetRandomItemByMoney(SI64 money, SI32* itemUnique, SI32* count, SI64* total);
    bool GetRandomQuestItem(SI32* itemUnique, SI32* count, SI64* total);
    bool GetRandomMadeEquip(SI32* itemUnique, SI32* count);
    bool GetRandomMaterial(SI32 count, SI32 level, SI32* itemUnique, SI64* money, SI32* number);
    bool GetRandomMerchantItem(SI32* itemUnique, SI64* buyPrice, SI32* count);
    SI32 GetRandomElementItem() const;
    SI32 GetRandomTuneItem() const;
    const char* GetRandomItemName() const;

    // The server's price step, called by its loop with the local time once a second (on every pass
    // until the first rate).
    void UpdateNpcPrices(const platform::SYSTEMTIME& now);
    static SI32 GetNPCRateForReferencePrice(SI64 referencePrice);

    // What the characters ask of the items that is not built yet: each reports itself and answers
    // neutrally.
    // The test of the person's items for a quest's parameter and count (clear condition 185); false.
    virtual bool TestQuestItems(SI32 charId, SI32 parameter, SI32 count) const;
    // The global image of a character's set-item slot (1 or 2): which 0 the aura, 1 and 2 the two
    // effects over a hero; -1 for none.
    virtual SI32 GetSetItemImage(SI32 charId, SI32 setSlot, SI32 which) const;
    // The hero-image code of an item; null when it has none.
    virtual const char* GetItemHeroCode(SI32 itemUnique) const;
    // Refreshes the weapon skill value of the person's equipment for a skill (0 none).
    virtual void UpdateWeaponSkill(cltPersonInfo& person, SI32 skill) const;

    bool bItemStatisticsStarted = false;  // the first statistics write has restored the backup
    SI32 siItemStatisticsDay = 0;         // day of month the counters belong to
    SI32 siEnchantStatisticsDay = 0;      // day of month the enchant counters belong to; 0 before the first save
    bool bEnchantStatisticsStamped = false;  // an enchant has stamped the counters in this run
    UI32 uiEnchantStampClock = 0;            // main object's clock at the last stamp
    bool bNPCRateClockSet = false;        // the price step's hour gate has its first clock
    UI32 uiNPCRateHourClock = 0;          // main object's clock at the last hourly pass
    bool bNPCRateSet = false;             // the NPC rate has been computed in this run
    bool bNPCMidnightRemade = false;      // the rate was remade in the present minute after midnight

private:
    // Equipment totals.
    bool IsUsable(const cltItem& item) const;
    bool IsWearable(const cltItem& item, cltCharTable* chars, SI32 charId) const;
    bool Counts(const cltItem& item, cltCharTable* chars, SI32 charId) const;
    SI32 GetTotalWithSide(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32 code) const;
    SI32 GetSideOnly(const cltItem* e, SI32 w, cltCharTable* c, SI32 id, SI32 code) const;
    SI32 SumEquipAbility(const cltItem* e, SI32 w, SI32 code) const;
    SI32 DamageAt(const cltItem* e, SI32 pos, bool maximum, bool needPresent, bool needWearable, cltCharTable* c,
                  SI32 id) const;
};

// Builds the main object's item manager (the server form in program mode 1, the client form
// otherwise), hands it to the main object and makes it the records' item lookup. The create step
// runs its load sequence (Init) right after.
cltItemManager* CreateItemManager(cltCommonLogic* main, void* mainWindow);
