/*
 * Records the path, checksum and size of data files and checks other entries against them.
 * GetDataFileCheckNames picks the edition's names, and the caller passes them one by one to Add,
 * which reads each file and appends an entry. Compare, Get and CopyEntries then work on the
 * entries below m_siCount, which are always filled. Entries are only appended, so an index stays
 * valid for the life of the list.
 */
#include "NLib/cltDataFileCheckList.h"

#include <cstring>
#include <iterator>

#include "NLib/NFileChecksum.h"
#include "NLib/ServiceArea.h"

SI32 cltDataFileCheckList::Add(const char* path) {
    if (!path || m_siCount >= MAX_DATAFILE_CHECK) return 0;
    UI32 size = 0;
    const UI32 checksum = ChecksumOfPath(path, &size);
    // Zero is what marks a file that could not be read, so an empty file is left out too.
    if (checksum == 0 || size == 0) return 0;
    auto entry = std::make_unique<sDataFileCheck>();
    // Entries are copied out as raw bytes, so the unused end of the path must be zero. The path
    // copy below brings no terminator of its own and relies on this.
    std::memset(entry.get(), 0, sizeof *entry);
    // At most 127 characters are taken, which keeps the last byte as the terminator; a longer path
    // is cut.
    const size_t len = strnlen(path, DATAFILE_CHECK_PATH_SIZE - 1);
    std::memcpy(entry->szPath, path, len);
    entry->uiChecksum = checksum;
    entry->uiSize = size;
    // The entry is in place before the count goes up, so the loops over the list need no null
    // test.
    m_pclEntry[m_siCount] = std::move(entry);
    return m_siCount++;
}

bool cltDataFileCheckList::Compare(const sDataFileCheck& entry) const {
    // The given entry may come from a message and have no terminator, so the search stops at the
    // end of the array.
    const size_t len = strnlen(entry.szPath, DATAFILE_CHECK_PATH_SIZE);
    for (SI32 i = 0; i < m_siCount; ++i) {
        const sDataFileCheck& e = *m_pclEntry[i];
        // The two numbers are compared first, which spares the path comparison for most entries
        // that differ.
        if (e.uiChecksum != entry.uiChecksum || e.uiSize != entry.uiSize) continue;
        // The lengths must agree before the bytes are compared; otherwise a path that is only the
        // beginning of another would match it.
        if (strnlen(e.szPath, DATAFILE_CHECK_PATH_SIZE) == len && std::memcmp(e.szPath, entry.szPath, len) == 0)
            return true;
    }
    return false;
}

// The list keeps ownership of the entry; the pointer is good only as long as the list exists.
const sDataFileCheck* cltDataFileCheckList::Get(SI32 index) const {
    return index >= 0 && index < m_siCount ? m_pclEntry[index].get() : nullptr;
}

void cltDataFileCheckList::CopyEntries(sDataFileCheck* out, SI32 capacity) const {
    if (!out) return;
    // Stops at the smaller of the count and the capacity and does not report how many were
    // written; the caller works that out from GetCount.
    for (SI32 i = 0; i < m_siCount && i < capacity; ++i) out[i] = *m_pclEntry[i];
}

namespace {

// L must be a string literal, because the name is joined from adjacent literals: with "K" the axe
// file becomes Item\Data\ItemTypeAxeK.txt. Names written without L are the same in every edition.
#define VARDUN_ITEM_TYPES(L)                                                                                    \
    "Item\\Data\\ItemTypeAnimal" L ".txt", "Item\\Data\\ItemTypeArmour" L ".txt", "Item\\Data\\ItemTypeAxe" L ".txt", \
        "Item\\Data\\ItemTypeBag" L ".txt", "Item\\Data\\ItemTypeBelt" L ".txt", "Item\\Data\\ItemTypeBook" L ".txt",    \
        "Item\\Data\\ItemTypeBow" L ".txt", "Item\\Data\\ItemTypeCloth" L ".txt", "Item\\Data\\ItemTypeDish" L ".txt",   \
        "Item\\Data\\ItemTypeDoll" L ".txt", "Item\\Data\\ItemTypeDress" L ".txt", "Item\\Data\\ItemTypeEtc" L ".txt",   \
        "Item\\Data\\ItemTypeFishingRod" L ".txt", "Item\\Data\\ItemTypeFood" L ".txt",                                \
        "Item\\Data\\ItemTypeGun" L ".txt", "Item\\Data\\ItemTypeHat" L ".txt", "Item\\Data\\ItemTypeHeal" L ".txt",     \
        "Item\\Data\\ItemTypeHelmet" L ".txt", "Item\\Data\\ItemTypeIron" L ".txt",                                    \
        "Item\\Data\\ItemTypeMantle" L ".txt", "Item\\Data\\ItemTypeMineral" L ".txt",                                 \
        "Item\\Data\\ItemTypeNeck" L ".txt", "Item\\Data\\ItemTypePaper" L ".txt", "Item\\Data\\ItemTypeQuest" L ".txt", \
        "Item\\Data\\ItemTypeRing" L ".txt", "Item\\Data\\ItemTypeScroll" L ".txt",                                    \
        "Item\\Data\\ItemTypeSeafood" L ".txt", "Item\\Data\\ItemTypeShoes" L ".txt",                                  \
        "Item\\Data\\ItemTypeSpear" L ".txt", "Item\\Data\\ItemTypeStaff" L ".txt", "Item\\Data\\ItemTypeSword" L ".txt", \
        "Item\\Data\\ItemTypeTicket" L ".txt", "Item\\Data\\ItemTypeTree" L ".txt"

// The edition's list; village is the letter of the village file.
#define VARDUN_CHECK_LIST(L, VILLAGE)                                                                          \
    "Item\\Data\\CashItemBuyInfo" L ".txt", "Item\\Data\\GachaRareItemList" L ".txt", VARDUN_ITEM_TYPES(L),    \
        "Item\\Data\\SetItemInfo.txt", "Item\\Data\\TradeRank.txt", "Data\\BookBox.txt", "Data\\CountryInfo.txt", \
        "Data\\EmoticonInfo.txt", "Data\\EventStructure.txt", "Data\\FieldObjectSetInfo.txt",                   \
        "Data\\FieldObjectTypeInfo.txt", "Data\\GateInfo" L ".txt", "Data\\GlobalValue.dat", "Data\\GMInfo.dat", \
        "Data\\GuildDungeonItem.txt", "Data\\HuntMapInfo.txt", "Data\\KindInfo_BossItem.txt",                    \
        "Data\\KindInfo_Chat.txt", "Data\\KindInfo_Create.txt", "Data\\KindInfo_SetFile.txt",                    \
        "Data\\KindInfo_SetShadow.txt", "Data\\KindInfo_Unique.txt", "Data\\mapinfo" L ".txt",                   \
        "Data\\MapTypeInfo.txt", "Data\\MapTypeInfo_Village.txt", "Data\\MonsterHome.txt",                       \
        "Data\\OpeningBanner.txt", "Data\\RecommandProduct" L ".txt", "Data\\SkillLimitInfo.txt",                \
        "Data\\SoundInfo.txt", "Data\\SoundInfo_Unique.txt", "Data\\TileSetInfo.txt",                            \
        "Data\\villageinfo" VILLAGE ".txt", "fishkind\\fishkind" L ".txt", "gimg\\mirror1.txt", "gimg\\mirror2.txt"

constexpr const char* kKoreaList[] = {VARDUN_CHECK_LIST("K", "K")};
constexpr const char* kEnglishList[] = {VARDUN_CHECK_LIST("E", "E")};
// The one list whose two letters differ: it names fishkindC.txt but villageinfoE.txt.
constexpr const char* kQZTChinaList[] = {VARDUN_CHECK_LIST("C", "E")};
constexpr const char* kEuropeList[] = {VARDUN_CHECK_LIST("G", "G")};
#undef VARDUN_CHECK_LIST
#undef VARDUN_ITEM_TYPES

// One count serves all four lists, as they come from the same macro. A name added to the macro or
// taken from it must change this number too, or the assertion below stops the build.
constexpr SI32 kCheckNameCount = 68;
static_assert(std::size(kKoreaList) == kCheckNameCount && std::size(kEnglishList) == kCheckNameCount &&
              std::size(kQZTChinaList) == kCheckNameCount && std::size(kEuropeList) == kCheckNameCount);

}  // namespace

// Tests single bits of the area, so the first match wins when several are set: English and Korea
// together give the English list. An area with none of the four bits gets null.
const char* const* GetDataFileCheckNames(UI32 serviceArea, SI32* count) {
    const char* const* list = nullptr;
    // the order of the tests is the edition table's
    if (serviceArea & ConstServiceArea_English) list = kEnglishList;
    else if (serviceArea & ConstServiceArea_Korea) list = kKoreaList;
    else if (serviceArea & ConstServiceArea_QZTChina) list = kQZTChinaList;
    else if (serviceArea & ConstServiceArea_Europe) list = kEuropeList;
    // The count goes to 0 together with a null list, so a loop over the names ends before it reads
    // the pointer.
    if (count) *count = list ? kCheckNameCount : 0;
    return list;
}
