/*
 * Implements the small fixed-layout records that messages and game logic share. Setters narrow or
 * mask their arguments to the field widths, and copies from another record ignore a null source.
 * Lookups in the small tables scan from the front and stop at the first match. The records own no
 * memory, so they can be sent and copied as plain bytes.
 */
#include "common/records/BasicRecords.h"

#include <limits>

#include "NLib/NString.h"
#include "common/records/cltItemLookup.h"
#include "platform/CodePage.h"

const char* const kNoPersonName = "NOPERSONNAME";

void sPersonIdName::Init() {
    siPersonID = 0;
    // Clears the whole field first, so no bytes of an earlier name remain behind the terminator.
    std::memset(szName, 0, sizeof szName);
    CopyStringN(szName, kNoPersonName, MAX_PLAYER_NAME);
}

void sPersonIdName::Set(const sPersonIdName* other) {
    // A self-copy would hand the text copy the same buffer as source and destination.
    if (!other || other == this) return;
    siPersonID = other->siPersonID;
    CopyStringN(szName, other->szName, MAX_PLAYER_NAME);
}

void sPersonIdName::Set(SI32 personId, const char* name) {
    siPersonID = personId;
    CopyStringN(szName, name, MAX_PLAYER_NAME);
}

void sPersonIdName::SetName(const char* name) { CopyStringN(szName, name, MAX_PLAYER_NAME); }

sPersonIdName& sPersonIdName::InitWithName(const char* name) {
    siPersonID = 0;
    std::memset(szName, 0, sizeof szName);
    if (name) platform::CopyText(szName, sizeof szName, name);
    return *this;
}

void sName20::Set(const char* name) {
    if (!name) return;
    std::memset(szName, 0, sizeof szName);
    platform::CopyText(szName, sizeof szName, name);
}

void sWarpInfo::Init() {
    Set(0, 0, 0, 0, 0, 0, -1, -1);
}

// Each argument keeps only the low bits its field can hold, without clamping: map index 512
// becomes 0, x 1030 becomes 6, and x -1 becomes 1023. Callers must pass values already in range.
void sWarpInfo::Set(SI32 warp, SI32 mapIndex, SI32 flag1, SI32 flag2, SI32 x, SI32 y, SI16 a, SI16 b) {
    uiWarp = static_cast<UI32>(warp) & 0x1u;
    uiMapIndex = static_cast<UI32>(mapIndex) & 0x1FFu;
    uiFlag1 = static_cast<UI32>(flag1) & 0x1u;
    uiFlag2 = static_cast<UI32>(flag2) & 0x1u;
    uiX = static_cast<UI32>(x) & 0x3FFu;
    uiY = static_cast<UI32>(y) & 0x3FFu;
    siValueA = a;
    siValueB = b;
}

void sWarpInfo::Copy(const sWarpInfo* other) {
    if (!other) return;
    uiWarp = other->uiWarp;
    uiMapIndex = other->uiMapIndex;
    uiFlag1 = other->uiFlag1;
    uiFlag2 = other->uiFlag2;
    uiX = other->uiX;
    uiY = other->uiY;
    siValueA = other->siValueA;
    siValueB = other->siValueB;
}

void sEffectValue::Set(SI32 statusBit, bool on, SI32 value1, SI32 value2, SI32 value3) {
    siStatusBit = statusBit;
    uiOn = on ? 1 : 0;
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
}

// False for kind 0, for a kind already listed and when all ten entries are taken. Entries fill
// from the front, so no duplicate can lie beyond the first free one and the scan may stop there.
bool cltTransformInfo::Add(SI16 kind) {
    if (kind == 0) return false;
    for (cltTransformEntry& e : clEntry) {
        if (e.siKind == kind) return false;
        if (e.siKind == 0) {
            e.siKind = kind;
            return true;
        }
    }
    return false;
}

bool cltTransformInfo::Has(SI16 kind) const {
    if (kind == 0) return false;
    for (const cltTransformEntry& e : clEntry)
        if (e.siKind == kind) return true;
    return false;
}

SI32 cltTransformInfo::AddTime(SI16 kind, SI32 seconds) {
    // Kind 0 marks free entries, so without this test it would match the first of them and give it
    // time.
    if (kind == 0) return 0;
    for (cltTransformEntry& e : clEntry) {
        if (e.siKind != kind) continue;
        // Summed in 64 bits so that the limits below saturate the total instead of letting a
        // 32-bit addition overflow.
        SI64 total = static_cast<SI64>(e.siSeconds) + seconds;
        if (total > std::numeric_limits<SI32>::max()) total = std::numeric_limits<SI32>::max();
        if (total < std::numeric_limits<SI32>::min()) total = std::numeric_limits<SI32>::min();
        e.siSeconds = static_cast<SI32>(total);
        return e.siSeconds;
    }
    return 0;
}

float cltTransformInfo::Rate(SI16 kind) const {
    if (kind == 0) return 0.0f;
    for (const cltTransformEntry& e : clEntry) {
        if (e.siKind != kind) continue;
        SI32 seconds = e.siSeconds > MAX_TRANSFORM_SECONDS ? MAX_TRANSFORM_SECONDS : e.siSeconds;
        // The factor is 100 / MAX_TRANSFORM_SECONDS: 1425600 seconds, half the maximum, give about
        // 50. The cap below absorbs any rounding above 100.
        float rate = static_cast<float>(seconds) * 0.000035072953f;
        return rate > 100.0f ? 100.0f : rate;
    }
    return 0.0f;
}

void sCharOrder::Init() {
    // Zeroing the whole record also clears the padding, which is sent along with the fields.
    ZeroRecord(this);
    uiKind = ORDER_WAIT;
}

void sCharOrder::Set(SI32 kind, SI32 autoFlag, SI32 place, SI16 target, SI16 valueA, SI16 valueB) {
    uiKind = static_cast<UI8>(kind);
    uiAutoFlag = static_cast<UI8>(autoFlag);
    siPlace = place;
    siTarget = target;
    siValueA = valueA;
    siValueB = valueB;
    // Set has no parameter for this field, so a value left from an earlier order is dropped here.
    siExtra = 0;
}

void sCharOrder::Copy(const sCharOrder* other) {
    if (!other) return;
    uiKind = other->uiKind;
    uiAutoFlag = other->uiAutoFlag;
    siPlace = other->siPlace;
    siTarget = other->siTarget;
    siValueA = other->siValueA;
    siValueB = other->siValueB;
    siExtra = other->siExtra;
}

void sOrder::Init() {
    ZeroRecord(this);
    clOrder.uiKind = ORDER_WAIT;
}

// A null order still changes the char unique, but the order already held stays.
void sOrder::Set(SI32 charUnique, const sCharOrder* order) {
    siCharUnique = charUnique;
    clOrder.Copy(order);
}

// Both slots are tested independently, so two scrolls with the same function add up: values 3 and
// 4 under the asked code give 7, and 3 if only the first matches.
SI32 cltScrollPair::Value(const cltItemLookup* items, SI32 code) const {
    if (!items) return 0;
    auto matches = [&](SI32 unique) {
        // The range and registration tests come first, so the function code is asked only for
        // registered items.
        return unique >= 0 && unique < 30000 && items->IsRegisteredItem(unique) &&
               items->GetScrollFunction(unique) == code;
    };
    SI32 sum = 0;
    if (matches(siUnique1)) sum += siValue1;
    if (matches(siUnique2)) sum += siValue2;
    return sum;
}

// The first slot wins if both hold the key. A fresh table has both keys 0, so key 0 counts as
// present there with value 0.
SI32 cltTwoKeyTable::Get(SI16 key) const {
    for (SI32 i = 0; i < 2; ++i)
        if (siKey[i] == key) return siValue[i];
    return -1;
}

bool cltTwoKeyTable::Has(SI16 key) const { return siKey[0] == key || siKey[1] == key; }

// Changes the value of a key already present; an absent key is not added and gives false.
bool cltTwoKeyTable::Set(SI16 key, SI16 value) {
    for (SI32 i = 0; i < 2; ++i) {
        if (siKey[i] == key) {
            siValue[i] = value;
            return true;
        }
    }
    return false;
}

bool cltTwoKeyTable::Add(SI16 key, SI16 amount) {
    for (SI32 i = 0; i < 2; ++i) {
        if (siKey[i] == key) {
            siValue[i] = static_cast<SI16>(siValue[i] + amount);
            return true;
        }
    }
    return false;
}

void cltBitSet34::SetBit(SI32 bit) {
    if (bit < 0 || bit > 33) return;
    // Bits 0 to 31 lie in word 0, the last two in word 1: bit 33 sets mask 2 of word 1. The range
    // test must come first, as a negative bit would give a bad index and shift.
    uiWord[bit / 32] |= 1u << (bit % 32);
}

void cltBitSet34::ClearBit(SI32 bit) {
    if (bit < 0 || bit > 33) return;
    uiWord[bit / 32] &= ~(1u << (bit % 32));
}

bool cltBitSet34::IsSet(SI32 bit) const {
    if (bit < 0 || bit > 33) return false;
    return (uiWord[bit / 32] & (1u << (bit % 32))) != 0;
}

void cltBitSet34::ClearAll() {
    // The count arrives in messages; it must not send the clear past the record.
    SI32 n = siWordCount < 0 ? 0 : (siWordCount > BITSET34_WORDS ? BITSET34_WORDS : siWordCount);
    for (SI32 i = 0; i < n; ++i) uiWord[i] = 0;
}

void cltBasicAbility::Set(SI32 str, SI32 dex, SI32 vit, SI32 mag, SI32 hnd, SI32 luk, SI32 wis) {
    siStr = str;
    siDex = dex;
    siVit = vit;
    siMag = mag;
    siHnd = hnd;
    siLuk = luk;
    siWis = wis;
}

void cltPIPInfoCommon::Init() {
    clBA.Set(5, 5, 5, 5, 0, 5, 0);
    siLevel = 1;
    siBonus = 5;
    siLife = 20;
    siMana = 20;
    siExp = 0;
}

SI32 cltPIPInfoCommon::DecreaseMana(SI32 amount) {
    // Mana 20 less 30 gives 0, not -10.
    siMana = siMana > amount ? siMana - amount : 0;
    return siMana;
}

void ConstructArray(void* array, size_t elementSize, SI32 count, void (*constructor)(void*)) {
    if (!array || !constructor || count < 1) return;
    char* p = static_cast<char*>(array);
    // Runs front to back over storage the caller supplies, which must span count * elementSize
    // bytes. Widening the index first keeps the offset out of 32-bit signed arithmetic.
    for (SI32 i = 0; i < count; ++i) constructor(p + static_cast<size_t>(i) * elementSize);
}
