/*
 * Fills, copies, compares and dumps the fixed-layout record of a person's basic information and
 * its parts: teacher link, guild data, buffs and time-use slots. The parts have their own Init and
 * Copy, which cltBasicInfo uses when it handles the whole record. Buffs are held twice, as entries
 * and as a bit set of active kinds, and the methods that change an entry also bring the set into
 * step. Slots and buffs need Init before use, since a zero or stale state is given meaning by
 * later lookups.
 */
#include "common/records/PersonBasicInfo.h"

#include <cstring>

#include "NLib/NString.h"
#include "NLib/TagWriter.h"
#include "platform/Clock.h"

void cltTeacherLink::Init() {
    // Zeroing has to come first, or it would wipe the name written next.
    ZeroRecord(this);
    CopyStringN(szName, kNoPersonName, MAX_PLAYER_NAME);
}

// Goes field by field, so uiPad keeps the destination's old bytes.
void cltTeacherLink::Copy(const cltTeacherLink* other) {
    if (!other || other == this) return;
    siPersonID = other->siPersonID;
    CopyRecordText(szName, other->szName);
    CopyRecordText(szText, other->szText);
    uiValue1 = other->uiValue1;
    uiValue2 = other->uiValue2;
    siValue1 = other->siValue1;
    siValue2 = other->siValue2;
}

void sPersonGuildInfo::Init() {
    ZeroRecord(this);
    // The one field here that does not start at zero, so it is set after the clearing.
    uiGrade = 3;
}

void sPersonGuildInfo::Set(UI8 status, SI32 village, SI32 guildUnique, const char* name, UI8 grade, SI32 value1,
                           SI32 value2, SI32 value3) {
    uiStatus = status;
    siVillageUnique = village;
    siGuildUnique = guildUnique;
    CopyStringN(szGuildName, name, MAX_GUILD_NAME);
    uiGrade = grade;
    siValue[0] = value1;
    siValue[1] = value2;
    siValue[2] = value3;
}

void sPersonGuildInfo::Copy(const sPersonGuildInfo* other) {
    if (!other || other == this) return;
    uiStatus = other->uiStatus;
    siVillageUnique = other->siVillageUnique;
    siGuildUnique = other->siGuildUnique;
    CopyRecordText(szGuildName, other->szGuildName);
    uiGrade = other->uiGrade;
    for (SI32 i = 0; i < 3; ++i) siValue[i] = other->siValue[i];
}

// siValue[1] stays outside the comparison: records that differ only there count as the same. Names
// are compared up to their terminator, so stray bytes behind it do not matter.
bool sPersonGuildInfo::IsSame(const sPersonGuildInfo* other) const {
    if (!other) return false;
    return uiStatus == other->uiStatus && siVillageUnique == other->siVillageUnique &&
           siGuildUnique == other->siGuildUnique &&
           std::strncmp(szGuildName, other->szGuildName, MAX_GUILD_NAME) == 0 && uiGrade == other->uiGrade &&
           siValue[0] == other->siValue[0] && siValue[2] == other->siValue[2];
}

// ---- buffs ----

namespace {
// Kinds that own a bit in clActive. 0 marks a free entry and has none.
bool IsBitKind(SI32 kind) { return kind >= 1 && kind <= MAX_BUF_KIND; }
// Queries also accept 0, which lets FindIndex(0) return the first free entry.
bool IsQueryKind(SI32 kind) { return kind >= 0 && kind <= MAX_BUF_KIND; }
}  // namespace

void cltBufInfo::Init() {
    std::memset(static_cast<void*>(m_stBuf), 0, sizeof m_stBuf);
    clActive.Init();
}

void cltBufInfo::Copy(const cltBufInfo* other) {
    if (!other || other == this) return;
    // The set is rebuilt from the copied entries: bits the destination held before must not survive.
    clActive.Init();
    for (SI32 i = 0; i < MAX_BUF_COUNT; ++i) {
        m_stBuf[i].siKind = other->m_stBuf[i].siKind;
        m_stBuf[i].siPower = other->m_stBuf[i].siPower;
        m_stBuf[i].siType = other->m_stBuf[i].siType;
        m_stBuf[i].siOverTime = other->m_stBuf[i].siOverTime;
        // An entry with a kind outside the bit range is still copied, but gets no bit.
        if (IsBitKind(m_stBuf[i].siKind)) clActive.SetBit(m_stBuf[i].siKind);
    }
}

// Derives one bit from the entries, which are the authority. It must run after the entry has
// changed, since an earlier scan would still find the old kind.
void cltBufInfo::RefreshBit(SI32 kind) {
    if (!IsBitKind(kind)) return;
    for (const stBuf& b : m_stBuf) {
        if (b.siKind == kind) {
            clActive.SetBit(kind);
            return;
        }
    }
    clActive.ClearBit(kind);
}

// Overwrites the entry whatever it held. Only the index is checked: neither CanAdd nor a duplicate
// kind is looked at, so the caller does that first.
void cltBufInfo::SetBuf(SI32 index, SI16 kind, SI16 power, SI16 type, SI32 overTime) {
    if (index < 0 || index >= MAX_BUF_COUNT) return;
    // Kept before the overwrite, because the old kind's bit may have to go.
    SI32 replaced = m_stBuf[index].siKind;
    m_stBuf[index].siKind = kind;
    m_stBuf[index].siPower = power;
    m_stBuf[index].siType = type;
    m_stBuf[index].siOverTime = overTime;
    if (IsBitKind(kind)) clActive.SetBit(kind);
    // If an entry changes from kind 5 to 9, bit 9 is set above and bit 5 is cleared here, unless
    // another entry still holds 5. With an unchanged kind the bit is already right.
    if (replaced != kind) RefreshBit(replaced);
}

void cltBufInfo::DeleteBuf(SI32 index) {
    if (index < 0 || index >= MAX_BUF_COUNT) return;
    // Read before the wipe, after which the entry would only say 0.
    SI32 kind = m_stBuf[index].siKind;
    std::memset(static_cast<void*>(&m_stBuf[index]), 0, sizeof m_stBuf[index]);
    // Another entry may still hold the kind.
    RefreshBit(kind);
}

// Answers from the bit set without scanning the entries. Kind 0 passes the range test, but no
// method here sets its bit.
bool cltBufInfo::IsHave(SI32 kind) const { return IsQueryKind(kind) && clActive.IsSet(kind); }

// When several entries hold the kind, the lowest index wins; GetBuf, GetPower and GetOverTime
// therefore see that entry alone.
SI32 cltBufInfo::FindIndex(SI32 kind) const {
    if (!IsQueryKind(kind)) return -1;
    for (SI32 i = 0; i < MAX_BUF_COUNT; ++i)
        if (m_stBuf[i].siKind == kind) return i;
    return -1;
}

// The type is tested against the limits for kinds. Cleared entries have type 0, so a search for 0
// can land on a free one.
SI32 cltBufInfo::FindIndexByType(SI32 type) const {
    if (!IsQueryKind(type)) return -1;
    for (SI32 i = 0; i < MAX_BUF_COUNT; ++i)
        if (m_stBuf[i].siType == type) return i;
    return -1;
}

// Points into this object, so a later SetBuf, DeleteBuf, Copy or Init changes what the caller
// sees.
const stBuf* cltBufInfo::GetBuf(SI32 kind) const {
    SI32 i = FindIndex(kind);
    return i < 0 ? nullptr : &m_stBuf[i];
}

// 0 can mean no entry or an entry with power 0; IsHave tells the two apart.
SI32 cltBufInfo::GetPower(SI32 kind) const {
    const stBuf* b = GetBuf(kind);
    return b ? b->siPower : 0;
}

SI32 cltBufInfo::GetOverTime(SI32 kind) const {
    const stBuf* b = GetBuf(kind);
    return b ? b->siOverTime : 0;
}

// Only finds the place; SetBuf has to fill it. -1 means either that the kind is already active or
// that the list is full.
SI32 cltBufInfo::FindFree(SI32 kind) const {
    if (IsHave(kind)) return -1;
    for (SI32 i = 0; i < MAX_BUF_COUNT; ++i)
        if (m_stBuf[i].siKind == 0) return i;
    return -1;
}

// Checks which kinds exclude each other, not whether there is room, which is FindFree's part. The
// rule runs one way: 4 is refused while 7, 8 or 9 is active, yet 7 is not refused while 4 is. Kind
// 28 stands in its own list and so blocks a second 28, while 26 does not block itself.
bool cltBufInfo::CanAdd(SI32 kind) const {
    if (!IsQueryKind(kind)) return false;
    if (kind == 4 && (IsHave(7) || IsHave(8) || IsHave(9))) return false;
    if ((kind == 26 || kind == 28) &&
        (IsHave(21) || IsHave(22) || IsHave(24) || IsHave(25) || IsHave(28)))
        return false;
    return true;
}

// Each matching entry adds its percentage of the original value, without compounding: 200 with
// powers 10 and 25 gives 200 + 20 + 50 = 270. Each share is cut on its own, so 15 with power 10
// gains 1.
SI32 cltBufInfo::ApplyPower(SI32 kind, SI32 value) const {
    SI64 total = value;
    for (const stBuf& b : m_stBuf)
        if (b.siKind == kind) total += static_cast<SI64>(value) * b.siPower / 100;
    return static_cast<SI32>(total);
}

void cltBufInfo::Dump(TagWriter* writer) const {
    if (!writer) return;
    writer->OpenTag("BufInfo");
    for (const stBuf& b : m_stBuf) {
        // Free entries still write an empty tag, so the position in the dump equals the entry's
        // index.
        writer->OpenTag("buf");
        if (b.siKind > 0) {
            writer->AddInt("type", b.siType);
            writer->AddInt("overtime", b.siOverTime);
        }
        writer->CloseTag("buf");
    }
    writer->CloseTag("BufInfo");
}

// ---- time-use slots ----

void cltTimeUseInfo::Init() {
    ZeroRecord(this);
    // Each slot carries its own index, and Find refuses a slot whose number does not match.
    for (SI32 i = 0; i < MAX_TIMEUSE_SLOT; ++i) clSlot[i].siSlot = static_cast<SI16>(i);
}

// siSlot is not copied, so the destination must already have its numbers from Init, or Find will
// not return its slots.
void cltTimeUseInfo::Copy(const cltTimeUseInfo* other) {
    if (!other || other == this) return;
    for (SI32 i = 0; i < MAX_TIMEUSE_SLOT; ++i) {
        clSlot[i].siRemain = other->clSlot[i].siRemain;
        clSlot[i].siInUse = other->clSlot[i].siInUse;
        clSlot[i].uiStartTick = other->clSlot[i].uiStartTick;
    }
}

// Only slots 1 and 2 can be reached; slot 0 is never handed out. The other methods go through
// here, so a bad number ends in 0 or false for them.
const cltTimeUseSlot* cltTimeUseInfo::Find(SI32 n) const {
    if (n < 1 || n > 2) return nullptr;
    return clSlot[n].siSlot == n ? &clSlot[n] : nullptr;
}

// The cast only gives back the write access that this non-const method already has.
cltTimeUseSlot* cltTimeUseInfo::GetSlot(SI32 n) { return const_cast<cltTimeUseSlot*>(Find(n)); }

SI32 cltTimeUseInfo::GetValue(SI32 n) const {
    const cltTimeUseSlot* s = Find(n);
    return s ? s->siRemain : 0;
}

bool cltTimeUseInfo::Start(SI32 n) {
    cltTimeUseSlot* s = GetSlot(n);
    // Starting needs an idle slot with something left: no start tick, no use counted and a
    // positive remainder.
    if (!s || s->uiStartTick != 0 || s->siInUse >= 1 || s->siRemain <= 0) return false;
    s->uiStartTick = platform::GetMilliseconds();
    return true;
}

// Clears both signs of running but takes nothing from siRemain; only Consume lowers that. Stopping
// an idle slot returns false.
bool cltTimeUseInfo::Stop(SI32 n) {
    cltTimeUseSlot* s = GetSlot(n);
    if (!s || (s->uiStartTick == 0 && s->siInUse == 0)) return false;
    s->uiStartTick = 0;
    s->siInUse = 0;
    return true;
}

// Raises the use count alone. Once it is positive, IsRunning answers true and Start refuses until
// Stop clears it.
bool cltTimeUseInfo::Add(SI32 n, SI32 amount) {
    cltTimeUseSlot* s = GetSlot(n);
    if (!s) return false;
    s->siInUse += amount;
    return true;
}

// Counts the use and charges it: with 10 left, consuming 15 leaves 0, while siInUse still grows by
// the full 15. The slot is not stopped when it runs out.
bool cltTimeUseInfo::Consume(SI32 n, SI32 amount) {
    cltTimeUseSlot* s = GetSlot(n);
    if (!s) return false;
    s->siInUse += amount;
    s->siRemain -= amount;
    if (s->siRemain < 0) s->siRemain = 0;
    return true;
}

bool cltTimeUseInfo::IsRunning(SI32 n) const {
    const cltTimeUseSlot* s = Find(n);
    return s && (s->uiStartTick != 0 || s->siInUse > 0);
}

// ---- basic information ----

void cltBasicInfo::Init() {
    // Clears everything first, then lets the parts set the defaults that are not zero, such as the
    // guild grade and the slot numbers.
    ZeroRecord(this);
    clPerson.Init();
    clTeacher.Init();
    clRecommender.Init();
    siCountryCode = -1;
    clGuild.Init();
    clBufInfo.Init();
    clTimeUse.Init();
    siValue652 = 1;
}

namespace {

// The entry of a bought service kept as an entry; none for service 4 and unknown numbers.
cltPremiumPair* ServiceEntry(cltBasicInfo& bi, SI32 n) {
    // Not in numeric order: service 3 is element 2 and service 5 is element 1. GetService and
    // SetService both use this mapping, so they reach the same entry.
    switch (n) {
        case 1: return &bi.clPremium0;
        case 2: return &bi.clPremium2[0];
        case 3: return &bi.clPremium2[2];
        case 5: return &bi.clPremium2[1];
        default: return nullptr;
    }
}

}  // namespace

// Returns a copy, so changing it does not change the record. An unknown number gives a freshly
// initialised pair, not an error.
cltPremiumPair cltBasicInfo::GetService(SI32 n) const {
    cltPremiumPair out;
    out.Init();
    if (n == 4) {
        out.uiUse = uiValue816;
        // Service 4 is kept as two loose fields, its date as a raw word that is unpacked only
        // here.
        out.clEndDate.MakeFromWord(static_cast<UI32>(siValue820));
    } else if (const cltPremiumPair* entry = ServiceEntry(const_cast<cltBasicInfo&>(*this), n)) {
        out = *entry;
    }
    return out;
}

// An unknown number returns false and writes nothing.
bool cltBasicInfo::SetService(SI32 n, UI8 use, SI32 endDate) {
    if (n == 4) {
        uiValue816 = use;
        siValue820 = endDate;
        return true;
    }
    cltPremiumPair* entry = ServiceEntry(*this, n);
    if (!entry) return false;
    entry->uiUse = use;
    entry->clEndDate.MakeFromWord(static_cast<UI32>(endDate));
    return true;
}

// clBlock68 is not among the fields assigned below, so the destination keeps its own. A new field
// in the record needs a line here as well as in Set.
void cltBasicInfo::Copy(const cltBasicInfo* other) {
    if (!other || other == this) return;
    // Everything but the texts, the buffs, the time-use slots and the 68-byte block moves as bytes,
    // field by field in the order of the record.
    siIDNum = other->siIDNum;
    CopyRecordText(szAccountID, other->szAccountID);
    uiIndex = other->uiIndex;
    uiValue25 = other->uiValue25;
    uiKind = other->uiKind;
    siHomeVillage = other->siHomeVillage;
    uiGRank = other->uiGRank;
    uiAngel = other->uiAngel;
    uiPolice = other->uiPolice;
    siMapIndex = other->siMapIndex;
    siX = other->siX;
    siY = other->siY;
    siPosValue = other->siPosValue;
    std::memcpy(siValue40, other->siValue40, sizeof siValue40);
    clPerson.siPersonID = other->clPerson.siPersonID;
    CopyRecordText(clPerson.szName, other->clPerson.szName);
    clTeacher.Copy(&other->clTeacher);
    clRecommender.siPersonID = other->clRecommender.siPersonID;
    CopyRecordText(clRecommender.szName, other->clRecommender.szName);
    siValue180 = other->siValue180;
    std::memcpy(uiValue182, other->uiValue182, sizeof uiValue182);
    clPremium0 = other->clPremium0;
    std::memcpy(uiValue196, other->uiValue196, sizeof uiValue196);
    CopyRecordText(szText199, other->szText199);
    uiValue215 = other->uiValue215;
    CopyRecordText(szText216, other->szText216);
    siCountryCode = other->siCountryCode;
    uiShowCountry = other->uiShowCountry;
    uiValue349 = other->uiValue349;
    clGuild.Copy(&other->clGuild);
    for (SI32 i = 0; i < MAX_PREMIUM_PAIR; ++i) clPremium[i] = other->clPremium[i];
    clBlock16 = other->clBlock16;
    clBufInfo.Copy(&other->clBufInfo);
    clTimeUse.Copy(&other->clTimeUse);
    siValue652 = other->siValue652;
    std::memcpy(siValue656, other->siValue656, sizeof siValue656);
    CopyRecordText(szText668, other->szText668);
    for (SI32 i = 0; i < MAX_PREMIUM_PAIR2; ++i) clPremium2[i] = other->clPremium2[i];
    std::memcpy(uiOption, other->uiOption, sizeof uiOption);
    siValue788 = other->siValue788;
    clPair = other->clPair;
    std::memcpy(siValue800, other->siValue800, sizeof siValue800);
    uiValue816 = other->uiValue816;
    siValue820 = other->siValue820;
}

namespace {

// A text into a text field, cut to the field (double-byte characters kept whole), the rest of the
// field zero; null empties it.
template <size_t N>
void SetFieldText(char (&dst)[N], const char* src, size_t srcSize) {
    // The field is cleared before src is read, so src must not point into dst; Set meets this by
    // filling a separate record.
    std::memset(dst, 0, N);
    // strnlen stops at srcSize, so a source field without a terminator is not read past its end.
    if (src) CopyRecordText(dst, N, src, strnlen(src, srcSize));
}
template <size_t N>
void SetFieldText(char (&dst)[N], const char* src) {
    // Reading at most N bytes is enough, as more would not fit the field.
    SetFieldText(dst, src, N);
}

template <class T, size_t N>
void SetFieldValues(T (&dst)[N], const T* src) {
    // The source must hold at least N elements. Null leaves the field as it is.
    if (src) std::memcpy(dst, src, sizeof dst);
}

// The id and the name, read within its field.
void SetIdName(sPersonIdName& dst, const sPersonIdName* src) {
    if (!src) return;
    dst.siPersonID = src->siPersonID;
    SetFieldText(dst.szName, src->szName, sizeof src->szName);
}

void SetTeacher(cltTeacherLink& dst, const cltTeacherLink* src) {
    if (!src) return;
    // Takes all fields at once, then clears the padding and rewrites the texts, so that bytes
    // behind a terminator in the source do not come along.
    dst = *src;
    std::memset(dst.uiPad, 0, sizeof dst.uiPad);
    SetFieldText(dst.szName, src->szName, sizeof src->szName);
    SetFieldText(dst.szText, src->szText, sizeof src->szText);
}

}  // namespace

void cltBasicInfo::Set(SI32 idNum, const char* accountId, UI8 index, UI8 value25, UI16 kind, SI8 homeVillage,
                       UI8 gRank, const UI8* postFlags, SI16 mapIndex, SI16 x, SI16 y, SI16 posValue,
                       const SI32* values40, const SI32* values60, const sPersonIdName* person,
                       const cltTeacherLink* teacher, const sPersonIdName* recommender, SI16 value180,
                       const UI8* values182, const cltPremiumPair* premium0, const UI8* values196,
                       const char* text199, UI8 value215, const char* text216, SI32 countryCode, UI8 showCountry,
                       UI8 value349, const sPersonGuildInfo* guild, const cltPremiumPair* premiums,
                       const cltBlock16* block16, const cltBufInfo* buffs, const cltTimeUseInfo* timeUse,
                       SI32 value652, const SI32* values656, const char* text668, const cltPremiumPair* premiums2,
                       const cltValueBlock68* block68, const UI8* options, SI32 value788, const sIntPair* pair,
                       const SI32* values800, UI8 value816, SI32 value820) {
    // Built apart and then taken whole, so that arguments pointing into this record read as they were.
    cltBasicInfo r;
    // From here on a null array, person, teacher or guild pointer leaves that part as the new
    // record has it, while a null text empties its field.
    r.siIDNum = idNum;
    SetFieldText(r.szAccountID, accountId);
    r.uiIndex = index;
    r.uiValue25 = value25;
    r.uiKind = kind;
    r.siHomeVillage = homeVillage;
    r.uiGRank = gRank;
    if (postFlags) {
        // postFlags must hold two bytes, the first for uiAngel and the second for uiPolice.
        r.uiAngel = postFlags[0];
        r.uiPolice = postFlags[1];
    }
    r.siMapIndex = mapIndex;
    r.siX = x;
    r.siY = y;
    r.siPosValue = posValue;
    // Two arguments share one array: values40 fills elements 0 to 4 and values60 elements 5 to 8.
    if (values40) std::memcpy(r.siValue40, values40, 5 * sizeof(SI32));
    if (values60) std::memcpy(r.siValue40 + 5, values60, 4 * sizeof(SI32));
    SetIdName(r.clPerson, person);
    SetTeacher(r.clTeacher, teacher);
    SetIdName(r.clRecommender, recommender);
    r.siValue180 = value180;
    SetFieldValues(r.uiValue182, values182);
    if (premium0) r.clPremium0 = *premium0;
    SetFieldValues(r.uiValue196, values196);
    SetFieldText(r.szText199, text199);
    r.uiValue215 = value215;
    SetFieldText(r.szText216, text216);
    r.siCountryCode = countryCode;
    r.uiShowCountry = showCountry;
    r.uiValue349 = value349;
    r.clGuild.Copy(guild);
    SetFieldValues(r.clPremium, premiums);
    if (block16) r.clBlock16 = *block16;
    // Also rebuilds the set of active kinds from the copied entries.
    r.clBufInfo.Copy(buffs);
    // The slot numbers do not come from the argument; they stay those of the new record.
    r.clTimeUse.Copy(timeUse);
    r.siValue652 = value652;
    SetFieldValues(r.siValue656, values656);
    SetFieldText(r.szText668, text668);
    SetFieldValues(r.clPremium2, premiums2);
    r.clBlock68.Copy(block68);
    SetFieldValues(r.uiOption, options);
    r.siValue788 = value788;
    r.clPair.Copy(pair);
    SetFieldValues(r.siValue800, values800);
    r.uiValue816 = value816;
    r.siValue820 = value820;
    // Replaces the whole record, including parts whose argument was null. A byte copy is enough
    // only while no field owns memory through a pointer.
    std::memcpy(static_cast<void*>(this), &r, sizeof r);
}

sShort4 cltBasicInfo::GetPos() const {
    sShort4 pos;
    pos.Set(siMapIndex, siX, siY, siPosValue);
    return pos;
}

void cltBasicInfo::Dump(TagWriter* writer) const {
    if (!writer) return;
    // The texts may lack their terminator when the record came off the wire.
    char account[MAX_ACCOUNT_ID + 1];
    // The extra char in each buffer leaves room for a terminator behind a text of full length.
    char name[MAX_PLAYER_NAME + 1];
    char guild[MAX_GUILD_NAME + 1];
    CopyRecordText(account, szAccountID);
    CopyRecordText(name, clPerson.szName);
    CopyRecordText(guild, clGuild.szGuildName);
    writer->OpenTag("BasicInfo");
    writer->AddInt("idnum", siIDNum);
    writer->AddText("accountid", account);
    writer->AddInt("kind", uiKind);
    writer->AddInt("home", siHomeVillage);
    writer->AddInt("personid", clPerson.siPersonID);
    writer->AddText("name", name);
    writer->AddText("guildname", guild);
    writer->AddInt("guildvillage", clGuild.siVillageUnique);
    writer->CloseTag("BasicInfo");
}

void DumpBasicAbility(const cltBasicAbility& ability, TagWriter* writer) {
    if (!writer) return;
    writer->OpenTag("BasicAbility");
    writer->AddInt("str", ability.siStr);
    writer->AddInt("dex", ability.siDex);
    writer->AddInt("vit", ability.siVit);
    writer->AddInt("mag", ability.siMag);
    writer->AddInt("hnd", ability.siHnd);
    writer->AddInt("luk", ability.siLuk);
    writer->AddInt("wis", ability.siWis);
    writer->CloseTag("BasicAbility");
}

void cltPIPInfo::Init() {
    clCommon.Init();
    // Comes after clCommon.Init so that the 5 stands whatever that call writes.
    clCommon.clBA.siHnd = 5;
    siFameLevel = 0;
    siSkillBonus = 1;
    siFameExp = 0;
    siMoney = 0;
}
