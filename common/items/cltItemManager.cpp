/*
 * Keeps the item tables that the rest of the program queries by item unique. Item types go into an
 * array indexed by type number, item records into the first free slot, and siItemRef maps a unique
 * to its slot. Most queries go from unique to slot to record through GetItemInfo, and those on
 * type attributes go one step further to the record's type. So types and records must be
 * registered before a query can find them; until then lookups give 0, null, false or a default
 * code. CreateItemManager picks the server or client subclass and attaches it to the main logic
 * object.
 */
#include "common/items/cltItemManager.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "common/items/cltSetItemInfo.h"
#include "platform/ErrorSink.h"
#include "platform/CodePage.h"

namespace {

struct AtbName {
    const char* name;
    UI32 value;
};
// Loaded into clItemInfoAtb by the constructor. The two CANUSEITEM_TYPE entries share that map
// with the ITEMINFOATB flags, so a name must be unique across both groups.
constexpr AtbName kItemInfoAtbNames[] = {
    {"ITEMINFOATB_ITEMMALL", ITEMINFOATB_ITEMMALL},
    {"ITEMINFOATB_CANUSEITEM", ITEMINFOATB_CANUSEITEM},
    {"ITEMINFOATB_NOTDAILYQUEST", ITEMINFOATB_NOTDAILYQUEST},
    {"ITEMINFOATB_NOTWENNYOLDMAN", ITEMINFOATB_NOTWENNYOLDMAN},
    {"ITEMINFOATB_NOTTRADE", ITEMINFOATB_NOTTRADE},
    {"ITEMINFOATB_FIRSTACTION", ITEMINFOATB_FIRSTACTION},
    {"ITEMINFOATB_SPECIAL_JAPAN", ITEMINFOATB_SPECIAL_JAPAN},
    {"ITEMINFOATB_SPECIAL_GLOBAL", ITEMINFOATB_SPECIAL_GLOBAL},
    {"ITEMINFOATB_SPECIAL_KOREA", ITEMINFOATB_SPECIAL_KOREA},
    {"ITEMINFOATB_WENNYOLDMAN_MATERIAL", ITEMINFOATB_WENNYOLDMAN_MATERIAL},
    {"ITEMINFOATB_NOTSELL", ITEMINFOATB_NOTSELL},
    {"ITEMINFOATB_NOTSHOW_MARKETCONFITIONS", ITEMINFOATB_NOTSHOW_MARKETCONFITIONS},
    {"CANUSEITEM_TYPE_EAST", CANUSEITEM_TYPE_EAST},
    {"CANUSEITEM_TYPE_WEST", CANUSEITEM_TYPE_WEST},
    {"ITEMINFOATB_CRYSTAL_SLOT_CREATE", ITEMINFOATB_CRYSTAL_SLOT_CREATE},
    {"ITEMINFOATB_CRYSTAL_REMOVE", ITEMINFOATB_CRYSTAL_REMOVE},
    {"ITEMINFOATB_RARE_SUMMONDOLL", ITEMINFOATB_RARE_SUMMONDOLL},
};

// One row holds the arguments of one SetItemType call. The name is given as a text number because
// it is fetched from the text manager at registration. The attributes need 64 bits: a value such
// as 0x100000000000 does not fit in 32.
struct TypeRow {
    SI32 type;
    const char* code;
    SI32 textNum;
    SI64 atb;
    SI64 equipAtb;
};
// Types 25 and 26 follow the artifact switch and are registered apart.
constexpr TypeRow kTypesBefore[] = {
    {ITEMTYPE_SWORD, "SWORD", 2366, 0x10091, 0x1003},
    {ITEMTYPE_SPEAR, "SPEAR", 2368, 0x40091, 0x1003},
    {ITEMTYPE_AXE, "AXE", 2370, 0x100091, 0x1003},
    {ITEMTYPE_BOW, "BOW", 2372, 0x8111, 0x2003},
    {ITEMTYPE_GUN, "GUN", 2374, 0x20111, 0x2003},
    {ITEMTYPE_STAFF, "STAFF", 2376, 0x80191, 0x2003},
    {ITEMTYPE_HELMET, "HELMET", 1024, 0x100000261LL, 0x4085},
    {ITEMTYPE_ARMOUR, "ARMOUR", 1026, 0x100000061LL, 0x4005},
    {ITEMTYPE_BELT, "BELT", 1029, 0x100000421LL, 0x25},
    {ITEMTYPE_SHOES, "SHOES", 1030, 0x2021, 0x45},
    {ITEMTYPE_NECK, "NECK", 1031, 0x1001, 0x9},
    {ITEMTYPE_RING, "RING", 1028, 0x801, 0x11},
    {ITEMTYPE_BAG, "BAG", 1033, 0x21, 0x201},
    {ITEMTYPE_HAT, "HAT", 1025, 0x4061, 0x4105},
    {ITEMTYPE_DRESS, "DRESS", 1027, 0x61, 0x4805},
    {ITEMTYPE_MANTLE, "MANTLE", 1032, 0x20000021, 0x401},
    {ITEMTYPE_FOOD, "FOOD", 2885, 0xC, 0},
    {ITEMTYPE_HEAL, "HEAL", 2887, 0x10040000CLL, 0},
    {ITEMTYPE_BOOK, "BOOK", 2888, 0x800008, 0},
    {ITEMTYPE_BOX, "Box", 5720, 0x80000000000LL, 0},
    {ITEMTYPE_MINERAL, "MINERAL", 2889, 0x101000008LL, 0},
    {ITEMTYPE_TREE, "TREE", 2891, 0x100000008LL, 0},
    {ITEMTYPE_CLOTH, "CLOTH", 2892, 0x104000008LL, 0},
    {ITEMTYPE_SEAFOOD, "SEAFOOD", 2886, 0xC, 0},
};
// A row's place does not decide where its type ends up, since SetItemType indexes by the type
// number. Order would matter only if two rows had the same type, in which case the first would
// win.
constexpr TypeRow kTypesAfter[] = {
    {ITEMTYPE_PAPER, "PAPER", 2470, 0x1, 0x1},
    {ITEMTYPE_IRON, "IRON", 2399, 0x1, 0x1},
    {ITEMTYPE_DISH, "DISH", 2398, 0x1, 0x1},
    {ITEMTYPE_FISHINGROD, "FISHINGROD", 2471, 0x1, 0x1},
    {ITEMTYPE_DOLL, "DOLL", 2895, 0x40000008, 0},
    {ITEMTYPE_ANIMAL, "ANIMAL", 2890, 0x2000008, 0},
    {ITEMTYPE_TICKET, "TICKET", 2896, 0x80000000LL, 0},
    {ITEMTYPE_PREMIUM, "Premium", 6615, 0x100000000000LL, 0},
    {ITEMTYPE_EVENTITEM, "Eventitem", 3469, 0x40000000000LL, 0},
    {ITEMTYPE_ETC, "ETC", 2894, 0x110000008LL, 0},
    {ITEMTYPE_SCROLL, "SCROLL", 2893, 0x208000000LL, 0},
    {ITEMTYPE_QUEST, "QUEST", 6139, 0x200000002LL, 0},
};

}  // namespace

// Null pointers mark free places for SetItemType and AddItemInfo, and a zero in siItemRef means no
// record, so these arrays must be cleared before anything is registered. clStatistic is cleared
// bytewise and must therefore stay plain data: a member with its own constructor would be
// overwritten.
cltItemManager::cltItemManager() {
    std::memset(&clStatistic, 0, sizeof clStatistic);
    std::memset(siEnchantStatistic, 0, sizeof siEnchantStatistic);
    for (cltItemType*& t : pclItemTypeInfo) t = nullptr;
    for (cltItemInfo*& i : pclItemInfo) i = nullptr;
    std::memset(siItemRef, 0, sizeof siItemRef);
    for (const AtbName& a : kItemInfoAtbNames) clItemInfoAtb.Add(a.name, a.value);
}

// The manager owns its price objects, item records, types and daily price histories. Pointers
// obtained from GetItemInfo or GetItemTypeInfo are therefore dead once it is destroyed.
cltItemManager::~cltItemManager() {
    delete pclItemPrice;
    pclItemPrice = nullptr;
    delete pclItemPrice2;
    pclItemPrice2 = nullptr;
    DeleteSetItemStepInfo();
    for (cltItemInfo*& i : pclItemInfo) {
        delete i;
        i = nullptr;
    }
    for (cltItemType*& t : pclItemTypeInfo) {
        delete t;
        t = nullptr;
    }
    for (auto& history : pclDailyPrice) history.reset();
}

// Base bodies of the form operations.
bool cltItemManager::TakeWindowMessage(const void*) { return false; }
bool cltItemManager::MakeDropItem(SI32, SI32, const void*, cltItem*) { return false; }
SI32 cltItemManager::GetBmpImageIndex(const char*) { return 0; }
// Returns 0 without writing to the buffer, not even a terminator, so the caller must not read the
// text on the strength of this call.
SI32 cltItemManager::GetExplain(const cltItem*, std::span<char>, SI32, bool, bool, SI32, bool) { return 0; }
void cltItemManager::LoadItemImageBigList() {}
void cltItemManager::LoadItemImageList() {}
const char* cltItemManager::GetImageName(SI32) { return nullptr; }
std::unique_ptr<cltItemBitmap> cltItemManager::LoadBmpFile(const char*) { return nullptr; }
std::unique_ptr<cltItemBitmap> cltItemManager::LoadImageBmp(SI32) { return nullptr; }
// Not found is -1 here, whereas GetBmpImageIndex above answers 0; the two results cannot be tested
// the same way.
SI32 cltItemManager::FindImageIndex(const char*) { return -1; }
void cltItemManager::PlayEffect(SI32) {}
void cltItemManager::PlayItemSound(SI32, SI32) {}

// Returns 1 only when a new type was stored. An out-of-range number, a type already registered and
// a failed allocation all give 0. The first registration stays, so pointers already handed out for
// that type remain valid.
SI32 cltItemManager::SetItemType(SI32 itemType, SI64 atb, SI64 equipAtb, const char* code,
                                 const char* name) {
    if (itemType < 0 || itemType >= MAX_ITEMTYPE_NUMBER) {
        char title[256];
        std::snprintf(title, sizeof title, "SetItemType(SI32 itemtype, SI64 siatb) %d %d", itemType,
                      static_cast<SI32>(atb));
        // a box would stop the server, which has no one to read it
        if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER)
            platform::ShowError(title, "Error");
        return 0;
    }
    if (pclItemTypeInfo[itemType]) return 0;
    pclItemTypeInfo[itemType] = new (std::nothrow) cltItemType(itemType, atb, equipAtb, code, name);
    return pclItemTypeInfo[itemType] ? 1 : 0;
}

// The text manager must already hold its texts, because the names are fetched here. Running this
// again changes nothing for types already present, since SetItemType leaves filled places alone; a
// later change of language or of the artifact switch is not picked up.
void cltItemManager::InitItemTypes() {
    for (const TypeRow& r : kTypesBefore) SetItemType(r.type, r.atb, r.equipAtb, r.code, GetTxtFromMgr(r.textNum));
    const bool artifact = Switch(Switch_Artifact);
    // With the switch off, both types gain the bit 0x200000000, and the crystal also gains bit
    // 0x1: 0x10000000000 + 0x200000000 + 0x1 = 0x10200000001.
    SetItemType(ITEMTYPE_CRYSTAL, artifact ? 0x10000000000LL : 0x10200000001LL, 0, "ATIFACTCRYSTAL",
                GetTxtFromMgr(8062));
    SetItemType(ITEMTYPE_COMPOSITIONMATERIAL, artifact ? 0x20000000000LL : 0x20200000000LL, 0,
                "CompositionManterial", GetTxtFromMgr(8063));
    for (const TypeRow& r : kTypesAfter) SetItemType(r.type, r.atb, r.equipAtb, r.code, GetTxtFromMgr(r.textNum));
}

// Null covers both a number outside the array and a type that was never registered.
const cltItemType* cltItemManager::GetItemTypeInfo(SI32 itemType) const {
    if (itemType < 0 || itemType >= MAX_ITEMTYPE_NUMBER) return nullptr;
    return pclItemTypeInfo[itemType];
}

// Compares with the name from the text manager, so the match depends on the loaded texts. Use
// FindItemTypeFromCode for a key that does not change with them.
SI32 cltItemManager::FindItemTypeFromName(const char* name) const {
    if (!name) return -1;
    for (SI32 i = 0; i < MAX_ITEMTYPE_NUMBER; ++i)
        if (pclItemTypeInfo[i] && std::strcmp(pclItemTypeInfo[i]->szName, name) == 0) return i;
    return -1;
}

// The comparison is case-sensitive and the codes are not uniform: "Box" and "Premium" are
// registered in mixed case, so "BOX" finds nothing and gives -1.
SI32 cltItemManager::FindItemTypeFromCode(const char* code) const {
    if (!code) return -1;
    for (SI32 i = 0; i < MAX_ITEMTYPE_NUMBER; ++i)
        if (pclItemTypeInfo[i] && std::strcmp(pclItemTypeInfo[i]->szCode, code) == 0) return i;
    return -1;
}

// Returns the slot, not the unique, or -1 when the table is full. The search starts at slot 1
// because slot 0 stands for "no item" in siItemRef. For example, unique 300 stored in an empty
// table takes slot 1 and, if within MAX_ITEM_UNIQUE, sets siItemRef[300] to 1. Adding the same
// unique again takes another slot and redirects the map to it.
SI32 cltItemManager::AddItemInfo(SI32 imageIndex, SI32 value1, const char* name, SI32 type,
                                 SI32 weight, const cltItemMakeInfo* make,
                                 const cltItemConditionInfo* condition, const char* secondName,
                                 const char* materialText, const char* toolText,
                                 SI32 productionCount, SI32 soundType, const cltItem* defaultItem,
                                 SI32 value2, SI32 value3, const cltItemRandomOption* randomOptions,
                                 bool market, SI32 unused) {
    const SI32 unique = defaultItem ? defaultItem->siUnique : 0;
    // A missing default item counts as unique 0. This only reports: the record is still stored and
    // counted, but without a map entry only scans over the slots can reach it.
    if (unique <= 0) ReportError("fsdf", "Vsdf:%d", unique);

    for (SI32 slot = 1; slot < MAX_ITEMINFO_NUMBER; ++slot) {
        if (pclItemInfo[slot]) continue;
        pclItemInfo[slot] = new cltItemInfo(imageIndex, value1, name, type, weight, make, condition,
                                            secondName, materialText, toolText, productionCount,
                                            soundType, defaultItem, value2, value3, randomOptions,
                                            market, unused);
        // Unique 0 is the empty record: mapping it would let empty slots resolve to this item.
        if (unique >= 1 && unique < MAX_ITEM_UNIQUE) siItemRef[unique] = static_cast<SI16>(slot);
        ++siItemInfoNum;
        return slot;
    }
    ReportError("Item Num Exceed", "Item Num Exceed");
    return -1;
}

// Slot numbers are held as SI16, so MAX_ITEMINFO_NUMBER must not grow beyond 32768. Result 0 means
// an out-of-range or unmapped unique.
SI32 cltItemManager::GetItemRef(SI32 itemUnique) const {
    if (itemUnique < 0 || itemUnique >= MAX_ITEM_UNIQUE) return 0;
    return siItemRef[itemUnique];
}

// Slot 0 is refused here, which is how unknown uniques become null for the methods that build on
// this one.
cltItemInfo* cltItemManager::GetItemInfo(SI32 itemUnique) const {
    SI32 ref = GetItemRef(itemUnique);
    if (ref <= 0 || ref >= MAX_ITEMINFO_NUMBER) return nullptr;
    return pclItemInfo[ref];
}

const char* cltItemManager::GetName(SI32 itemUnique) const {
    if (itemUnique <= 0) return nullptr;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->szName : nullptr;
}

SI32 cltItemManager::GetItemType(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->siType : 0;
}

SI32 cltItemManager::GetItemValue2(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->siValue2 : 0;
}

// Reads siAttackRange, not siUseValue8, the field that GetUniqueForKind searches.
SI32 cltItemManager::GetItemValue8(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->siAttackRange : 0;
}

// These flags belong to the type and are shared by its items; the flags tested by IsItemInfoAtb
// belong to the single record. ITEMATB masks fit only this value, ITEMINFOATB masks only the
// other.
SI64 cltItemManager::GetItemAtb(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return 0;
    const cltItemType* type = GetItemTypeInfo(info->siType);
    return type ? type->siatb : 0;
}

// One matching bit is enough when the mask combines several flags.
bool cltItemManager::IsItemInfoAtb(SI32 itemUnique, UI32 mask) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info && (info->uiAtb & mask) != 0;
}

bool cltItemManager::IsObjectItem(SI32 itemUnique) const {
    return (GetItemAtb(itemUnique) & ITEMATB_OBJECT) != 0;
}

// An unknown item is not tradable; negating IsItemInfoAtb instead would answer true for it.
bool cltItemManager::CanTrade(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info && (info->uiAtb & ITEMINFOATB_NOTTRADE) == 0;
}

// Items with a use period and items of an object type do not pile. If the record exists but its
// type is not registered, GetItemAtb gives 0 and the object test does not exclude it.
bool cltItemManager::CanPile(SI32 itemUnique) const {
    if (itemUnique <= 0) return false;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info || info->clItem.uiDateUseDay != 0) return false;
    return (GetItemAtb(itemUnique) & ITEMATB_OBJECT) == 0;
}

// Only the first material entry is examined, so materials must be filled from index 0; a record
// with that entry empty counts as having none.
bool cltItemManager::HasMaterial(SI32 itemUnique) const {
    if (itemUnique <= 0) return false;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info && info->clMaterial[0].siUnique > 0;
}

SI32 cltItemManager::IsMarketItem(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->bMarket : 0;
}

SI32 cltItemManager::GetNameColor(SI32 itemUnique) const {
    constexpr UI32 kSpecial = ITEMINFOATB_SPECIAL_JAPAN | ITEMINFOATB_SPECIAL_GLOBAL | ITEMINFOATB_SPECIAL_KOREA;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info && (info->uiAtb & kSpecial) ? 13 : 1;
}

// An inclusive range over type numbers, so it relies on their order: a new type numbered between
// SWORD and SHOES would count as weapon or armour too.
bool cltItemManager::IsWeaponOrArmour(SI32 itemUnique) const {
    if (itemUnique == 0) return false;
    SI32 type = GetItemType(itemUnique);
    return type >= ITEMTYPE_SWORD && type <= ITEMTYPE_SHOES;
}

// Unique 1 is accepted before any lookup, whatever its type and even if no record exists for it.
bool cltItemManager::CanHaveCrystal(SI32 itemUnique) const {
    if (itemUnique == 1) return true;
    return IsWeaponOrArmour(itemUnique);
}

// Several records may share a kind; the one in the lowest slot wins, which makes the order of
// AddItemInfo calls matter. Kind 0 is not refused and matches the first record whose siUseValue8
// is 0.
SI32 cltItemManager::GetUniqueForKind(SI32 kind) const {
    for (const cltItemInfo* info : pclItemInfo)
        if (info && info->siUseValue8 == kind) return info->GetUnique();
    return 0;
}

// The word "NULL" in any letter case means no item, but real names must match exactly. With
// duplicate names the lowest slot wins.
SI32 cltItemManager::FindUniqueFromName(const char* name) const {
    if (!name || platform::EqualNoCaseAscii(name, "NULL")) return 0;
    for (SI32 slot = 1; slot < MAX_ITEMINFO_NUMBER; ++slot) {
        const cltItemInfo* info = pclItemInfo[slot];
        if (info && std::strcmp(info->szName, name) == 0) return info->GetUnique();
    }
    return 0;
}

// Turns the record's running image index into a file and a frame within it. On false, file and
// frame are left untouched.
bool cltItemManager::GetItemGImgNum(SI32 itemUnique, SI32& file, SI32& frame) const {
    if (itemUnique <= 0) return false;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    if (!info) return false;
    const SI32 n = info->siImageIndex;
    if (n < 0) return false;
    SI32 before = 0;
    for (SI32 i = 0; i < ITEM_GIMG_FILE_NUMBER; ++i) {
        // The sum is the last index held by file i. If the first two files had 100 and 50 frames,
        // index 120 would fail against 99, then pass against 100 + 50 - 1 = 149, giving the second
        // file and frame 120 - 100 = 20.
        if (before + ITEM_GIMG_FRAMES[i] - 1 >= n) {
            file = ITEM_GIMG_FIRST_FILE + i;
            frame = n - before;
            return true;
        }
        before += ITEM_GIMG_FRAMES[i];
    }
    return false;
}

namespace {
// Gives failures one shape: empty file name, frame -1, result false. It accepts a null or
// zero-sized buffer because GetItemImage passes its arguments on unchecked in that case.
bool NoImage(char* file, size_t size, SI32* frame) {
    if (file && size > 0) file[0] = 0;
    if (frame) *frame = -1;
    return false;
}
}  // namespace

bool cltItemManager::GetItemImage(SI32 itemUnique, char* file, size_t size, SI32* frame) const {
    SI32 gimg = 0, f = 0;
    if (!file || size == 0 || !GetItemGImgNum(itemUnique, gimg, f)) return NoImage(file, size, frame);
    // File names count from 1: ITEM_GIMG_FIRST_FILE becomes ItemImg01.spr and the file after it
    // ItemImg02.spr.
    std::snprintf(file, size, "GImg/ItemImg%02d.spr", static_cast<int>(gimg - (ITEM_GIMG_FIRST_FILE - 1)));
    if (frame) *frame = f;
    return true;
}

bool cltItemManager::GetItemNameImage(SI32, char* file, size_t size, SI32* frame) const {
    NotBuilt("cltItemInfo name-image field (missing)");
    return NoImage(file, size, frame);
}

bool cltItemManager::HasFixedUseDays(SI32) const {
    NotBuilt("cltItemInfo fixed-days byte (missing)");
    return false;
}

UI8 cltItemManager::GetUseKind(SI32 itemUnique) const {
    if (itemUnique == 0) return 0;
    switch (GetItemType(itemUnique)) {
        case ITEMTYPE_FOOD:
        case ITEMTYPE_SEAFOOD: return 3;
        case ITEMTYPE_HEAL:
        case ITEMTYPE_DOLL: return 2;
        case ITEMTYPE_CRYSTAL: return 101;
        default: return 1;
    }
}

// Value 13 lies between the two ranges and gives 101, while 12 and 14 give 102. An unknown item is
// treated as value 0 and also gives 101; only unique 0 gives 0.
UI8 cltItemManager::GetItemValueByte(SI32 itemUnique) const {
    if (itemUnique == 0) return 0;
    const cltItemInfo* info = GetItemInfo(itemUnique);
    const SI32 v = info ? info->siValue1 : 0;
    return (v >= 7 && v <= 12) || (v >= 14 && v <= 16) ? 102 : 101;
}

// Both ranges depend on the order of the type numbers. A type numbered between RING and HAT falls
// through to 101, as do the weapons.
UI8 cltItemManager::GetEquipKind(SI32 itemUnique) const {
    if (itemUnique == 0) return 0;
    SI32 type = GetItemType(itemUnique);
    if ((type >= ITEMTYPE_HELMET && type <= ITEMTYPE_RING) || (type >= ITEMTYPE_HAT && type <= ITEMTYPE_MANTLE))
        return 102;
    return 101;
}

// A null folder or name becomes an empty part of the path, and a path over 255 characters is cut.
// The index comes from the virtual GetBmpImageIndex, whose base body answers 0.
SI32 cltItemManager::GetItemImageIndex(const char* folder, const char* imageName) {
    char path[256];
    std::snprintf(path, sizeof path, "Item\\%s\\%s.bmp", folder ? folder : "", imageName ? imageName : "");
    return GetBmpImageIndex(path);
}

SI32 cltItemManager::GetScrollFunction(SI32 itemUnique) const {
    const cltItemInfo* info = GetItemInfo(itemUnique);
    return info ? info->siUseValue4 : 0;
}

cltItemManager* CreateItemManager(cltCommonLogic* main, void* mainWindow) {
    if (!main) return nullptr;
    cltItemManager* manager;
    // the server's manager or the client's (the editor's too): the side is chosen here
    if (main->siProgramMode == PROGRAMMODE_SERVER)
        manager = new cltItemManagerServer(main->siProgramMode);
    else
        manager = new cltItemManagerClient(mainWindow, main->siProgramMode);
    // Install and pclItemLookup receive the same object, so replacing the manager means updating
    // both; otherwise lookups would go on using the old one.
    main->Install(MainManagerMember<cltItemManager>(), manager);
    main->pclItemLookup = manager;
    return manager;
}

void cltItemManager::SetNPCItemPrices(SI32, SI32, SI32) { NotBuilt("cltItemManager::SetNPCItemPrices"); }
