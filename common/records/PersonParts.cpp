/*
 * Implements the parts of the person record that hold health, daily quests, holdings and quest
 * progress. Health turns the hunger value and four organ values into one flag word, and changes
 * organs within fixed limits. The holdings are fixed arrays whose lookups check the slot or search
 * by key. Quest progress combines the person's own state per quest type with a cltQuestDataSource
 * that the caller passes in: GetGoingQuestData picks the description of the going quest, and the
 * search and counting methods build on it.
 */
#include "common/records/PersonParts.h"

#include <cstring>

#include "NLib/TagWriter.h"
#include "platform/Random.h"

namespace {
constexpr SI32 kOrganMin = -100;
constexpr SI32 kOrganMax = 100;

SI64 Clamp(SI64 v, SI64 lo, SI64 hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void cltHealthInfo::Init() {
    ZeroRecord(this);
    uiHealthPoint = 100;
}

// The one place that maps organ numbers 1..4 to fields; the null for other numbers is what the
// callers test.
SI8* cltHealthInfo::Organ(SI32 n) {
    switch (n) {
        case 1: return &siInnerOrg1;
        case 2: return &siInnerOrg2;
        case 3: return &siInnerOrg3;
        case 4: return &siInnerOrg4;
        default: return nullptr;
    }
}

// Sorts hunger into nine bands whose borders depend on the level, held to 30..100. For level 60, L
// is 60, b is 80 and third is 20: above 220 gives 1, above 140 gives 2, above 60 gives 4, above 20
// gives 520, above -20 gives 528, down to -60 gives 544, down to -140 gives 64, down to -220 gives
// 128, and lower gives 256.
SI32 cltHealthInfo::GetDiseaseLevel(SI32 level) const {
    const SI32 L = level < 30 ? 30 : level > 100 ? 100 : level;
    const SI32 b = (300 - L) / 3;
    const SI32 third = L / 3;
    const SI32 h = siHungry;
    if (h > L + 2 * b) return 1;
    if (h > L + b) return 2;
    if (h > L) return 4;
    // The three middle bands share bit 512, combined with 8, 16 or 32; the outer bands are single
    // bits without it. The tests run from high to low, so their order matters.
    if (h > third) return 520;
    if (h > -third) return 528;
    if (h >= -L) return 544;
    if (h >= -(L + b)) return 64;
    if (h >= -(L + 2 * b)) return 128;
    return 256;
}

SI32 cltHealthInfo::GetHealthFlags(SI32 level) const {
    SI32 flags = GetDiseaseLevel(level);
    for (SI32 n = 1; n <= 4; ++n) {
        const SI32 v = GetOrgan(n);
        const SI32 band = v < -80 ? 0x1000 : v < -50 ? 0x2000 : v < -20 ? 0x4000 : 0x8000;
        // Each organ sets one bit in its own group of four, starting at bit 12, above the largest
        // hunger value of 544. Organ 2 at -60 falls in band 0x2000 and is shifted by 4, giving
        // 0x20000.
        flags |= band << (4 * (n - 1));
    }
    return flags;
}

SI32 cltHealthInfo::GetOrgan(SI32 n) const {
    // The const_cast only lets the lookup in Organ be shared; the value is read, not written.
    const SI8* organ = const_cast<cltHealthInfo*>(this)->Organ(n);
    return organ ? *organ : 0;
}

// Adds the amount and answers the stored result; 0 can mean either an unknown organ or a value of
// 0. The sum is made in 64 bits, so a large amount cannot overflow before it is held to -100..100.
SI32 cltHealthInfo::AddOrgan(SI32 n, SI32 amount) {
    SI8* organ = Organ(n);
    if (!organ) return 0;
    *organ = static_cast<SI8>(Clamp(static_cast<SI64>(*organ) + amount, kOrganMin, kOrganMax));
    return *organ;
}

// Takes the amount off the organ, so a positive amount lowers it, the opposite of AddOrgan.
// Answers whether the stored value changed.
bool cltHealthInfo::ChangeOrgan(SI32 n, SI32 amount, SI32 level, bool noResist) {
    SI8* organ = Organ(n);
    if (!organ) return false;
    // The level narrows the range on both sides. At level 50 the limit is 50, so an organ at 10
    // with an amount of 80 goes to -70 and is stored as -50.
    SI64 limit = level / 2 + 25;
    // The random number is drawn before noResist is looked at, so each call with a valid organ
    // uses up one number. Resisting only helps an organ that is already below 0.
    bool resist = (platform::GameRand() & 1) != 0 && !noResist;
    SI32 before = *organ;
    if (before < 0 && resist) return false;
    SI64 v = Clamp(static_cast<SI64>(before) - amount, kOrganMin, kOrganMax);
    if (v > limit) v = limit;
    if (v < -limit) v = -limit;
    *organ = static_cast<SI8>(v);
    return *organ != before;
}

void cltHealthInfo::Dump(TagWriter* writer) const {
    if (!writer) return;
    writer->OpenTag("HealthInfo");
    writer->AddInt("hungry", siHungry);
    writer->AddInt("innerorg1", siInnerOrg1);
    writer->AddInt("innerorg2", siInnerOrg2);
    writer->AddInt("innerorg3", siInnerOrg3);
    writer->AddInt("innerorg4", siInnerOrg4);
    writer->AddInt("org1disease", uiOrg1Disease);
    writer->AddInt("org2disease", uiOrg2Disease);
    writer->AddInt("org3disease", uiOrg3Disease);
    writer->AddInt("org4disease", uiOrg4Disease);
    writer->AddInt("healthpoint", uiHealthPoint);
    writer->CloseTag("HealthInfo");
}

// ---- daily quests ----

namespace {
// The three daily quest records name these fields alike without sharing a base, so templates serve
// them all.
template <class Q>
void SetCommon(Q& q, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3, SI32 w4, SI16 shortValue, SI32 last) {
    q.siValue[0] = v1;
    q.siValue[1] = v2;
    q.siValue[2] = v3;
    q.siValue2[0] = w1;
    q.siValue2[1] = w2;
    q.siValue2[2] = w3;
    q.siValue2[3] = w4;
    q.siShort2 = shortValue;
    q.siLast = last;
}

// The first two entries of siValue and siLast are left out, so records that differ only there
// still count as the same.
template <class Q>
bool SameCommon(const Q& a, const Q& b) {
    return a.siValue[2] == b.siValue[2] && std::memcmp(a.siValue2, b.siValue2, sizeof a.siValue2) == 0 &&
           a.siShort2 == b.siShort2;
}
}  // namespace

void sDailyQuestInfo::Set(SI16 s1, SI16 s2, SI16 s3, SI16 s4, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3,
                          SI32 w4, SI16 shortValue, SI32 last) {
    siShort[0] = s1;
    siShort[1] = s2;
    siShort[2] = s3;
    siShort[3] = s4;
    SetCommon(*this, v1, v2, v3, w1, w2, w3, w4, shortValue, last);
}

bool sDailyQuestInfo::IsSame(const sDailyQuestInfo* other) const {
    return other && std::memcmp(siShort, other->siShort, sizeof siShort) == 0 && SameCommon(*this, *other);
}

void sDailyQuest2Info::Set(SI16 s1, SI16 s2, SI16 s3, SI16 s4, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2,
                           SI32 w3, SI32 w4, SI16 shortValue, SI32 last, UI8 byteValue) {
    siShort[0] = s1;
    siShort[1] = s2;
    siShort[2] = s3;
    siShort[3] = s4;
    SetCommon(*this, v1, v2, v3, w1, w2, w3, w4, shortValue, last);
    uiByte = byteValue;
}

// uiByte takes no part in the comparison, here or in sDailyQuest3Info.
bool sDailyQuest2Info::IsSame(const sDailyQuest2Info* other) const {
    return other && std::memcmp(siShort, other->siShort, sizeof siShort) == 0 && SameCommon(*this, *other);
}

void sDailyQuest3Info::Set(SI32 lead1, SI32 lead2, SI32 v1, SI32 v2, SI32 v3, SI32 w1, SI32 w2, SI32 w3, SI32 w4,
                           SI16 shortValue, SI32 last, UI8 byteValue) {
    siLead[0] = lead1;
    siLead[1] = lead2;
    SetCommon(*this, v1, v2, v3, w1, w2, w3, w4, shortValue, last);
    uiByte = byteValue;
}

bool sDailyQuest3Info::IsSame(const sDailyQuest3Info* other) const {
    return other && siLead[0] == other->siLead[0] && siLead[1] == other->siLead[1] && SameCommon(*this, *other);
}

// ---- holdings ----

void cltItemMallBox::Init() {
    ZeroRecord(this);
    for (cltItem& item : clItem) item.Init();
}

// Answers a copy, so changing it does not touch the box; a slot out of range gives a freshly
// initialised item.
cltItem cltItemMallBox::GetStorageItem(SI32 slot) const {
    if (slot >= 0 && slot < MAX_ITEMMALL_BOX) return clItem[slot];
    cltItem none;
    none.Init();
    return none;
}

SI32 cltItemMallBox::GetStorageEntry(SI32 slot) const { return slot >= 0 && slot < MAX_ITEMMALL_BOX ? siValue[slot] : 0; }

void cltStockOrder::Init() {
    siValue1 = siValue2 = 0;
    std::memset(siValue, 0, sizeof siValue);
    uiByte = 0;
    std::memset(uiPad, 0, sizeof uiPad);
    clItem.Init();
    std::memset(uiTail, 0, sizeof uiTail);
}

// Init leaves the item to the item's own Init, so its bytes are zeroed beforehand, padding
// included.
void cltStockOrder::Reset() {
    std::memset(static_cast<void*>(&clItem), 0, sizeof clItem);
    Init();
}

void cltMarketAccount::Init() {
    for (cltMoney& price : clPrice) price.Set(SI64{0});
    for (cltItem& item : clItem) item.Init();
}

void sAccountEntryList::Init() {
    for (cltRentHouse& e : clEntry) {
        e.Clear();
        e.clContract.Clear();
    }
}

// Updates the entry with these three keys or claims a free one. A key1 of 0 is refused because it
// marks a free entry; when the list is full nothing changes and the answer is false.
bool sAccountEntryList::Set(SI32 key1, SI32 key2, SI32 key3, const cltRentContract* contract) {
    if (key1 == 0) return false;
    // Find takes key2 before key1, unlike Set and Remove; all three are SI32, so the compiler
    // would not notice a swap.
    cltRentHouse* entry = Find(key2, key1, key3);
    if (!entry) {
        const SI32 free = FindFree();
        if (free < 0) return false;
        entry = &clEntry[free];
        entry->siKey1 = key1;
        entry->siKey2 = key2;
        entry->siKey3 = key3;
    }
    // A null contract empties the entry's contract but keeps the entry and its keys.
    if (contract) entry->clContract.Copy(contract);
    else entry->clContract.Clear();
    return true;
}

bool sAccountEntryList::Remove(SI32 key1, SI32 key2, SI32 key3) {
    cltRentHouse* entry = Find(key2, key1, key3);
    if (!entry) return false;
    entry->Clear();
    entry->clContract.Clear();
    return true;
}

SI32 sAccountEntryList::FindFree() const {
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i)
        if (clEntry[i].siKey1 == 0) return i;
    return -1;
}

const cltRentHouse* sAccountEntryList::Find(SI32 key2, SI32 key1, SI32 key3) const {
    // a free entry is never found, whatever keys are asked
    if (key1 == 0) return nullptr;
    for (const cltRentHouse& e : clEntry)
        if (e.siKey1 == key1 && e.siKey2 == key2 && e.siKey3 == key3) return &e;
    return nullptr;
}

cltRentHouse* sAccountEntryList::Find(SI32 key2, SI32 key1, SI32 key3) {
    return const_cast<cltRentHouse*>(static_cast<const sAccountEntryList*>(this)->Find(key2, key1, key3));
}

// True when a quest of the type is going or at least one bit of the cleared mask in siValue1 is
// set.
bool cltPersonQuestInfo::HasQuest(SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return false;
    return clQuest[questType].siValue1 != 0 || clQuest[questType].siCurQuestUnique != 0;
}

void cltPersonQuestInfo::ClearLetters() {
    for (UI8& b : bLetter) b = 0;
    uiLetterPad[0] = uiLetterPad[1] = 0;
}

// Types 0, 20, 21 and 41 answer a record inside this object, so the pointer lives no longer than
// the object and its contents change with it. Other types are looked up in the source by the
// quest's unique number.
const cltQuestCommonInfo* cltPersonQuestInfo::GetGoingQuestData(const cltQuestDataSource& data,
                                                                SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return nullptr;
    const SI32 unique = clQuest[questType].siCurQuestUnique;
    if (unique == 0) return nullptr;
    switch (questType) {
        case 0: return &clSpecialQuestInfo;
        case 20: return &clNamingQuestInfo;
        case 21: return &clKindbloomQuestInfo;
        case 41: return &clMissionQuestInfo;
        default: return data.GetQuestCommon(unique);
    }
}

// Finds the next going quest with the clear kind, starting at *iterator. With matches at types 3
// and 7, an iterator of 0 yields 3 and becomes 4, then yields 7 and becomes 8, then the call
// answers false and puts it back to 0. Without an iterator the first match is answered each time.
bool cltPersonQuestInfo::IsQuestGoing(const cltQuestDataSource& data, SI32 clearKind, SI16* questType,
                                      SI16* questUnique, SI16* para1, SI16* para2, SI32* iterator) const {
    const SI32 from = iterator ? *iterator : 0;
    // the rules ask this on every action: the source's table of clear kinds passes over the going
    // quests of other kinds without a lookup each
    SI32 kindCount = 0;
    // The table is only a shortcut: when it is null, or the unique number lies outside it, the
    // full lookup below decides.
    const SI16* kinds = data.ClearKinds(kindCount);
    for (SI32 t = from < 0 ? 0 : from; t < MAX_QUEST_TYPE; ++t) {
        const SI32 unique = clQuest[t].siCurQuestUnique;
        if (unique == 0) continue;
        // the types with the person's own record (see GetGoingQuestData) are not in the table
        if (kinds && unique > 0 && unique < kindCount && t != 0 && t != 20 && t != 21 && t != 41 &&
            kinds[unique] != clearKind)
            continue;
        const cltQuestCommonInfo* info = GetGoingQuestData(data, t);
        if (!info || info->clClearCond.siKind != clearKind) continue;
        if (questType) *questType = static_cast<SI16>(t);
        if (questUnique) *questUnique = clQuest[t].siCurQuestUnique;
        if (para1) {
            *para1 = static_cast<SI16>(info->clClearCond.siPara1);
            // para2 is filled only when para1 is asked for as well.
            if (para2) *para2 = static_cast<SI16>(info->clClearCond.siPara2);
        }
        if (iterator) *iterator = t + 1;
        return true;
    }
    if (iterator) *iterator = 0;
    return false;
}

// Counts progress for the going quest of the type. A siPara1 of 0 accepts any value; otherwise the
// value must equal it, or nothing is counted.
bool cltPersonQuestInfo::IncQuestPara(const cltQuestDataSource& data, SI32 questType, SI32 value, SI32 amount) {
    const cltQuestCommonInfo* info = GetGoingQuestData(data, questType);
    if (!info) return false;
    if (info->clClearCond.siPara1 != 0 && info->clClearCond.siPara1 != value) return false;
    SI16& count = clQuest[questType].siValue[3];
    // Added in 32 bits so that the upper limit can be tested before narrowing: 32760 plus 10 is
    // stored as 32767.
    const SI32 sum = static_cast<SI32>(count) + amount;
    count = static_cast<SI16>(sum >= 32768 ? 32767 : sum);
    return true;
}

// Bit i of siValue1 stands for the quest at index i of the type. With quests at indexes 0, 1 and 2
// and a mask of 5, index 1 is missing and the answer is false. Indexes without a quest are passed
// over, so a type with no quests at all answers true.
bool cltPersonQuestInfo::IsAllClear(const cltQuestDataSource& data, SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return false;
    const UI32 mask = static_cast<UI32>(clQuest[questType].siValue1);
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
        if (data.GetQuestUniqueAt(questType, i) != 0 && !(mask & (1u << i))) return false;
    return true;
}

// Bits whose index has no quest in the source are not counted, so the result can be lower than the
// number of bits set.
SI32 cltPersonQuestInfo::GetClearCount(const cltQuestDataSource& data, SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return 0;
    const UI32 mask = static_cast<UI32>(clQuest[questType].siValue1);
    SI32 n = 0;
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
        if (data.GetQuestUniqueAt(questType, i) != 0 && (mask & (1u << i))) ++n;
    return n;
}

bool cltPersonQuestInfo::IsClear(const cltQuestDataSource& data, SI32 questUnique) const {
    SI32 type = 0, index = 0;
    if (!data.FindQuestIndex(questUnique, type, index)) return false;
    // The type and index come from the source, so they are checked before they are used to index
    // clQuest and to shift.
    if (type < 0 || type >= MAX_QUEST_TYPE || index < 0 || index >= MAX_QUEST_TYPE_INDEX) return false;
    return (static_cast<UI32>(clQuest[type].siValue1) & (1u << index)) != 0;
}
