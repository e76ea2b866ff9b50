/*
 * Resets, fills and copies the character description and the small records nested in it. Set
 * clears both halves, packs the plain arguments into their bit ranges and copies the nested
 * records it was given; the header's getters read the same ranges back. The fields fall into a
 * head and a tail, so Copy can carry the head alone and reset the rest, while CopyAll carries
 * both. Packed words are changed only within their owned bits, except in sCharMakeInfo::Init,
 * which wipes the whole record first.
 */
#include "common/records/CharMakeInfo.h"

#include <cstring>

// Leaves the summon index and the owner's char unique as they were, so on a reused record they
// still hold their earlier values.
void sCharIdentity::Set(UI8 identity, SI32 ownerPersonId) {
    uiIdentity = identity;
    siOwnerPersonID = ownerPersonId;
}

void sCharIdentity::Set(UI8 identity, SI32 summonAndOwner, SI32 ownerPersonId) {
    uiIdentity = identity;
    // Unsigned, so the shift brings in zeros rather than the sign. 0x00050002 gives summon index 2
    // and owner char unique 5.
    UI32 packed = static_cast<UI32>(summonAndOwner);
    siSummonIndex = static_cast<SI16>(packed & 0xFFFFu);
    siOwnerCharUnique = static_cast<SI16>(packed >> 16);
    siOwnerPersonID = ownerPersonId;
}

void sCharIdentity::Copy(const sCharIdentity* other) {
    if (!other) return;
    uiIdentity = other->uiIdentity;
    siSummonIndex = other->siSummonIndex;
    siOwnerCharUnique = other->siOwnerCharUnique;
    siOwnerPersonID = other->siOwnerPersonID;
}

void sCharStatus::Init() {
    siStatus = 0;
    siValue1 = 0;
    siValue2 = 0;
    PutBits(uiFlagWord, 0, CHARSTATUS_FLAG_COUNT, 0);
    siValue3 = 0;
}

void sCharStatus::Set(SI32 status, const sShortPair* pair, UI32 flagWord, SI16 value3) {
    siStatus = status;
    // Without a pair both values become 0 instead of keeping their old contents.
    siValue1 = pair ? pair->siFirst : 0;
    siValue2 = pair ? pair->siSecond : 0;
    // Takes over the seven flags bit by bit and ignores the rest of the argument: 0x85 sets flags
    // 0 and 2, while its bit 7 is dropped.
    for (SI32 i = 0; i < CHARSTATUS_FLAG_COUNT; ++i) PutBits(uiFlagWord, i, 1, BitsOf(flagWord, i, 1));
    siValue3 = value3;
}

void sCharStatus::Copy(const sCharStatus* other) {
    if (!other) return;
    sShortPair pair;
    // Going through Set keeps bits 7-31 of this record's own flag word, which a plain assignment
    // would overwrite.
    pair.Set(other->siValue1, other->siValue2);
    Set(other->siStatus, &pair, other->uiFlagWord, other->siValue3);
}

void sPackedEntry::Init() {
    siValue = 0;
    // The mask clears the three fields in bits 0-11 and keeps the top four bits.
    uiBits = static_cast<UI16>(uiBits & 0xF000u);
}

void sPackedEntry::Set(SI16 value, UI32 bits3, UI32 bits4, UI32 bits5) {
    siValue = value;
    // PutBits needs a 32-bit word, so the 16 bits are widened here and narrowed again at the end.
    // The 5-bit value sits between the other two: 5, 2 and 9 for bits3, bits4 and bits5 give 5 +
    // (9 << 3) + (2 << 8) = 0x24D when the top bits are clear.
    UI32 w = uiBits;
    PutBits(w, 0, 3, bits3);
    PutBits(w, 3, 5, bits5);
    PutBits(w, 8, 4, bits4);
    uiBits = static_cast<UI16>(w);
}

void sPackedEntry::Copy(const sPackedEntry* other) {
    // The getters follow Set's argument order, not the bit order; swapping the last two would
    // still compile but mix up the fields.
    if (other) Set(other->siValue, other->Get3(), other->Get4(), other->Get5());
}

void sPackedCharInfo::Init() {
    for (sPackedEntry& e : clEntry) e.Init();
    PutBits(uiFlagWord, 0, 7, 0);
    std::memset(uiByte, 0, sizeof uiByte);
    std::memset(siValue, 0, sizeof siValue);
}

void sPackedCharInfo::Set(const sPackedEntry* entries, UI32 flags, const UI8* bytes, const SI16* values) {
    // Clearing first gives omitted arrays their zeros. The arrays must therefore not point into
    // this record, or they would be wiped before being read.
    Init();
    if (entries)
        for (SI32 i = 0; i < PACKEDCHAR_ENTRY_COUNT; ++i) clEntry[i].Copy(&entries[i]);
    PutBits(uiFlagWord, 0, 7, flags);
    if (bytes) std::memcpy(uiByte, bytes, sizeof uiByte);
    if (values) std::memcpy(siValue, values, sizeof siValue);
}

void sPackedCharInfo::Copy(const sPackedCharInfo* other) {
    // The self test also keeps memcpy from being given overlapping ranges.
    if (!other || other == this) return;
    for (SI32 i = 0; i < PACKEDCHAR_ENTRY_COUNT; ++i) clEntry[i].Copy(&other->clEntry[i]);
    PutBits(uiFlagWord, 0, 7, BitsOf(other->uiFlagWord, 0, 7));
    std::memcpy(uiByte, other->uiByte, sizeof uiByte);
    std::memcpy(siValue, other->siValue, sizeof siValue);
}

// ---- the description ----

void sCharMakeInfo::Init() {
    // Must come first: the order and guild records have non-zero start values that the wipe would
    // erase.
    ZeroRecord(this);
    clOrder.Init();
    clGuild.Init();
}

void sCharMakeInfo::InitHead() {
    // 17 bits cover the person bit and the 16-bit kind; the widths below are likewise sums, 20 +
    // 10 for life and x, 10 + 10 + 6 for y, map index and the last value.
    PutBits(uiKindWord, 0, 17, 0);
    siCharUnique = 0;
    uiLevel = 0;
    PutBits(uiLifeXWord, 0, 30, 0);
    PutBits(uiYMapWord, 0, 26, 0);
    uiHomeVillage = 0;
    siValue5 = 0;
    clOrder.Init();
    clIdentity.Clear();
    clStatus.Init();
}

void sCharMakeInfo::CopyHead(const sCharMakeInfo* other) {
    if (!other || other == this) return;
    PutBits(uiKindWord, 0, 17, BitsOf(other->uiKindWord, 0, 17));
    siCharUnique = other->siCharUnique;
    uiLevel = other->uiLevel;
    PutBits(uiLifeXWord, 0, 30, BitsOf(other->uiLifeXWord, 0, 30));
    PutBits(uiYMapWord, 0, 26, BitsOf(other->uiYMapWord, 0, 26));
    uiHomeVillage = other->uiHomeVillage;
    siValue5 = other->siValue5;
    clOrder.Copy(&other->clOrder);
    clIdentity.Copy(&other->clIdentity);
    clStatus.Copy(&other->clStatus);
}

void sCharMakeInfo::InitTail() {
    // 16 + 3 + 8 bits here and 8 + 10 + 5 in the next word.
    PutBits(uiWord9, 0, 27, 0);
    PutBits(uiWord10, 0, 23, 0);
    std::memset(uiValue11, 0, sizeof uiValue11);
    siValue11 = 0;
    clPacked.Init();
    clRank.Init();
    std::memset(siValue14, 0, sizeof siValue14);
    std::memset(uiValue14, 0, sizeof uiValue14);
    clGuild.Init();
    clBlock68.Init();
    uiValue17a = 0;
    siValue17a = 0;
    std::memset(uiValue17b, 0, sizeof uiValue17b);
    std::memset(siValue17b, 0, sizeof siValue17b);
    clEffect.Clear();
    std::memset(uiReserved, 0, sizeof uiReserved);
    std::memset(siValue19, 0, sizeof siValue19);
    uiValue19 = 0;
}

// The reserved bytes are not carried over; this record keeps its own.
void sCharMakeInfo::CopyTail(const sCharMakeInfo* other) {
    if (!other || other == this) return;
    PutBits(uiWord9, 0, 27, BitsOf(other->uiWord9, 0, 27));
    PutBits(uiWord10, 0, 23, BitsOf(other->uiWord10, 0, 23));
    std::memcpy(uiValue11, other->uiValue11, sizeof uiValue11);
    siValue11 = other->siValue11;
    clPacked.Copy(&other->clPacked);
    clRank = other->clRank;
    std::memcpy(siValue14, other->siValue14, sizeof siValue14);
    std::memcpy(uiValue14, other->uiValue14, sizeof uiValue14);
    clGuild.Copy(&other->clGuild);
    clBlock68.Copy(&other->clBlock68);
    uiValue17a = other->uiValue17a;
    siValue17a = other->siValue17a;
    std::memcpy(uiValue17b, other->uiValue17b, sizeof uiValue17b);
    std::memcpy(siValue17b, other->siValue17b, sizeof siValue17b);
    clEffect.Copy(&other->clEffect);
    std::memcpy(siValue19, other->siValue19, sizeof siValue19);
    uiValue19 = other->uiValue19;
}

void sCharMakeInfo::Copy(const sCharMakeInfo* other) {
    // Without the self test, copying a record onto itself would wipe its tail.
    if (!other || other == this) return;
    InitTail();
    CopyHead(other);
}

void sCharMakeInfo::CopyAll(const sCharMakeInfo* other) {
    if (!other || other == this) return;
    CopyHead(other);
    CopyTail(other);
}

void sCharMakeInfo::Set(const sCharMakeArgs& a) {
    // Both halves are reset before any argument is read, so the optional pointers must not refer
    // to parts of this record.
    InitHead();
    InitTail();
    // Tested on the full 32-bit argument, before it is narrowed: 1 and 2999 are persons, 0 and
    // 3000 are not.
    bool person = a.siCharUnique >= 1 && a.siCharUnique <= 2999;
    PutBits(uiKindWord, 0, 1, person ? 1u : 0u);
    PutBits(uiKindWord, 1, 16, static_cast<UI32>(a.siKind));
    siCharUnique = static_cast<SI16>(a.siCharUnique);
    uiLevel = static_cast<UI8>(a.siLevel);
    // Life fits up to 1048575. Callers must stay within that, since 1048576 masks to 0, which
    // means full life.
    PutBits(uiLifeXWord, 0, 20, static_cast<UI32>(a.siLife));
    // Tile x, tile y and the map index have 10 bits each, so 1023 is the largest value that
    // survives.
    PutBits(uiLifeXWord, 20, 10, static_cast<UI32>(a.siX));
    PutBits(uiYMapWord, 0, 10, static_cast<UI32>(a.siY));
    PutBits(uiYMapWord, 10, 10, static_cast<UI32>(a.siMapIndex));
    PutBits(uiYMapWord, 20, 6, static_cast<UI32>(a.siValue4));
    uiHomeVillage = static_cast<UI8>(a.siHomeVillage);
    siValue5 = a.siValue5;
    // A null pointer leaves the record at the start values set by InitHead.
    if (a.pclOrder) clOrder.Copy(a.pclOrder);
    if (a.pclIdentity) clIdentity.Copy(a.pclIdentity);
    if (a.pclStatus) clStatus.Copy(a.pclStatus);

    // A negative value is stored as its 16-bit pattern, and GetValue9 casts it back: -1 becomes
    // 0xFFFF and reads as -1.
    PutBits(uiWord9, 0, 16, static_cast<UI16>(a.siValue9));
    PutBits(uiWord9, 16, 3, a.uiBits9);
    PutBits(uiWord9, 19, 8, a.uiFlags9);
    PutBits(uiWord10, 0, 8, static_cast<UI32>(a.siHorseType));
    PutBits(uiWord10, 8, 10, a.uiValue10);
    PutBits(uiWord10, 18, 5, a.uiFlags10);
    std::memcpy(uiValue11, a.uiValue11, sizeof uiValue11);
    siValue11 = a.siValue11;
    if (a.pclPacked) clPacked.Copy(a.pclPacked);
    if (a.pclRank) clRank = *a.pclRank;
    std::memcpy(siValue14, a.siValue14, sizeof siValue14);
    std::memcpy(uiValue14, a.uiValue14, sizeof uiValue14);
    if (a.pclGuild) clGuild.Copy(a.pclGuild);
    if (a.pclBlock68) clBlock68.Copy(a.pclBlock68);
    uiValue17a = a.uiValue17a;
    siValue17a = a.siValue17a;
    std::memcpy(uiValue17b, a.uiValue17b, sizeof uiValue17b);
    std::memcpy(siValue17b, a.siValue17b, sizeof siValue17b);
    if (a.pclEffect) clEffect.Copy(a.pclEffect);
    std::memcpy(siValue19, a.siValue19, sizeof siValue19);
    uiValue19 = a.uiValue19;
}
