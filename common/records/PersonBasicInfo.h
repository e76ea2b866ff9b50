#pragma once
// The first two parts of the person record: the basic information (identity, position, teacher,
// guild, premiums, buffs, time-use slots) and the abilities with level, fame and money. Wire layouts.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/RecordText.h"
#include "common/records/TupleRecords.h"

class TagWriter;

// A timed service the player bought: running while the flag is set, until the end date.
struct cltPremiumPair {
    UI8 uiUse;
    UI8 uiPad[3];
    cltDate clEndDate;

    void Init() { ZeroRecord(this); }
    void Set(bool use, const cltDate* endDate) {
        uiUse = use ? 1 : 0;
        clEndDate.Set(endDate);
    }
};
VARDUN_WIRE_RECORD(cltPremiumPair, 8);
static_assert(offsetof(cltPremiumPair, clEndDate) == 4);

// The person's teacher.
struct cltTeacherLink {
    SI32 siPersonID;
    char szName[MAX_PLAYER_NAME];
    char szText[MAX_PLAYER_NAME];
    UI8 uiValue1;
    UI8 uiValue2;
    UI8 uiPad[2];
    SI32 siValue1;
    SI32 siValue2;

    void Init();
    void Copy(const cltTeacherLink* other);
};
VARDUN_WIRE_RECORD(cltTeacherLink, 56);
static_assert(offsetof(cltTeacherLink, szText) == 24 && offsetof(cltTeacherLink, uiValue1) == 44 &&
              offsetof(cltTeacherLink, siValue1) == 48);

constexpr SI32 MAX_GUILD_NAME = 13;
constexpr UI8 GUILDSTATUS_NONE = 3;

// The person's guild. Shared with the character description.
struct sPersonGuildInfo {
    UI8 uiStatus;        // 3 = no guild
    UI8 uiPad0[3];
    SI32 siVillageUnique;
    SI32 siGuildUnique;
    char szGuildName[MAX_GUILD_NAME];
    UI8 uiGrade;         // the confirm byte, 3 at init
    UI8 uiPad1[2];
    SI32 siValue[3];

    sPersonGuildInfo() { Init(); }
    void Init();
    void Set(UI8 status, SI32 village, SI32 guildUnique, const char* name, UI8 grade, SI32 value1, SI32 value2,
             SI32 value3);
    void Copy(const sPersonGuildInfo* other);
    bool IsMember() const {
        return uiStatus != GUILDSTATUS_NONE && siVillageUnique > 0 && siGuildUnique > 0 && uiGrade != 0;
    }
    // Status, village, unique, name, grade and the first and third values.
    bool IsSame(const sPersonGuildInfo* other) const;
    // Values 1..3; others answer 0 or change nothing.
    SI32 GetValue(SI32 n) const { return n >= 1 && n <= 3 ? siValue[n - 1] : 0; }
    void SetValue(SI32 n, SI32 v) {
        if (n >= 1 && n <= 3) siValue[n - 1] = v;
    }
    const char* GetName() const { return szGuildName; }
};
VARDUN_WIRE_RECORD(sPersonGuildInfo, 40);
static_assert(offsetof(sPersonGuildInfo, siVillageUnique) == 4 && offsetof(sPersonGuildInfo, siGuildUnique) == 8 &&
              offsetof(sPersonGuildInfo, szGuildName) == 12 && offsetof(sPersonGuildInfo, uiGrade) == 25 &&
              offsetof(sPersonGuildInfo, siValue) == 28);

// One buff: kind 1..33 (0 = free entry).
struct stBuf {
    SI16 siKind;
    SI16 siPower;
    SI16 siType;
    UI8 uiPad[2];
    SI32 siOverTime;  // end time, a count of game hours

    void Set(SI16 kind, SI16 power, SI32 overTime, SI16 type) {
        siKind = kind;
        siPower = power;
        siOverTime = overTime;
        siType = type;
    }
};
VARDUN_WIRE_RECORD(stBuf, 12);
static_assert(offsetof(stBuf, siType) == 4 && offsetof(stBuf, siOverTime) == 8);

constexpr SI32 MAX_BUF_COUNT = 12;
constexpr SI32 MAX_BUF_KIND = 33;

// The person's buffs and the set of active kinds. The set is kept equal to the kinds the entries
// hold: a copy rebuilds it, and a removed or replaced entry clears its kind only when no other entry
// still holds it.
class cltBufInfo {
public:
    cltBufInfo() { Init(); }
    void Init();
    void Copy(const cltBufInfo* other);
    // Index 0..11; others are ignored.
    void SetBuf(SI32 index, SI16 kind, SI16 power, SI16 type, SI32 overTime);
    void DeleteBuf(SI32 index);
    bool IsHave(SI32 kind) const;
    // The first entry holding the kind; 0 or null when none or the kind is outside 0..33.
    SI32 GetPower(SI32 kind) const;
    const stBuf* GetBuf(SI32 kind) const;
    SI32 GetOverTime(SI32 kind) const;
    SI32 FindIndex(SI32 kind) const;
    SI32 FindIndexByType(SI32 type) const;
    // -1 when the kind is already active or all twelve entries are used.
    SI32 FindFree(SI32 kind) const;
    bool CanAdd(SI32 kind) const;
    // value + value × power ÷ 100 for every entry of the kind.
    SI32 ApplyPower(SI32 kind, SI32 value) const;
    void Dump(TagWriter* writer) const;

    stBuf m_stBuf[MAX_BUF_COUNT];
    cltBitSet34 clActive;

private:
    void RefreshBit(SI32 kind);
};
VARDUN_WIRE_RECORD(cltBufInfo, 156);
static_assert(offsetof(cltBufInfo, clActive) == 144);

// A metered service: slots 1 and 2 are used, slot 0 only carries its number.
struct cltTimeUseSlot {
    SI16 siSlot;  // fixed by construction
    UI8 uiPad[2];
    SI32 siRemain;
    SI32 siInUse;
    UI32 uiStartTick;  // milliseconds; 0 = not running
};
VARDUN_WIRE_RECORD(cltTimeUseSlot, 16);
static_assert(offsetof(cltTimeUseSlot, siRemain) == 4 && offsetof(cltTimeUseSlot, uiStartTick) == 12);

constexpr SI32 MAX_TIMEUSE_SLOT = 3;

class cltTimeUseInfo {
public:
    cltTimeUseInfo() { Init(); }
    void Init();
    // Copies the amounts and the start tick of each slot; the slot numbers stay.
    void Copy(const cltTimeUseInfo* other);
    // Slot numbers outside 1..2, and a slot whose number does not match, are refused.
    cltTimeUseSlot* GetSlot(SI32 n);
    SI32 GetValue(SI32 n) const;
    bool Start(SI32 n);
    bool Stop(SI32 n);
    bool Add(SI32 n, SI32 amount);
    bool Consume(SI32 n, SI32 amount);
    bool IsRunning(SI32 n) const;

    cltTimeUseSlot clSlot[MAX_TIMEUSE_SLOT];

private:
    const cltTimeUseSlot* Find(SI32 n) const;
};
VARDUN_WIRE_RECORD(cltTimeUseInfo, 48);

// Fifteen values and a 64-bit value kept as two halves, low first; 4-aligned, copied as 17 words.
// The person record and the character description carry the same block.
struct cltValueBlock68 {
    SI32 siValue[15];
    UI32 uiLow;
    UI32 uiHigh;

    void Init() { ZeroRecord(this); }
    void Copy(const cltValueBlock68* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    SI64 Get64() const { return static_cast<SI64>((static_cast<UI64>(uiHigh) << 32) | uiLow); }
    void Set64(SI64 v) {
        uiLow = static_cast<UI32>(static_cast<UI64>(v));
        uiHigh = static_cast<UI32>(static_cast<UI64>(v) >> 32);
    }
};
VARDUN_WIRE_RECORD(cltValueBlock68, 68);
static_assert(alignof(cltValueBlock68) == 4 && offsetof(cltValueBlock68, uiLow) == 60);

// Three values and two short values, set and copied as a unit.
struct cltBlock16 {
    SI32 siValue[3];
    SI16 siShort[2];
};
VARDUN_WIRE_RECORD(cltBlock16, 16);

constexpr SI32 MAX_ACCOUNT_ID = 20;
constexpr SI32 MAX_PREMIUM_PAIR = 5;
constexpr SI32 MAX_PREMIUM_PAIR2 = 3;

// Listed with 4 padding bytes after the 16-byte block; they are left out so the record is 824 bytes.
class cltBasicInfo {
public:
    cltBasicInfo() { Init(); }
    void Init();
    // Every field; the 68-byte block stays as it is, the time-use slots keep their numbers.
    void Copy(const cltBasicInfo* other);
    // Every field from the arguments, in the record's order. A list argument holds as many values as
    // its field (the count in its name's comment). Texts are cut to their fields; a null text leaves
    // its field empty, a null record or list leaves its field as Init makes it. Buffs and time-use
    // slots are taken as their Copy takes them (the slot numbers stay).
    void Set(SI32 idNum, const char* accountId, UI8 index, UI8 value25, UI16 kind, SI8 homeVillage, UI8 gRank,
             const UI8* postFlags /*2: angel, police*/, SI16 mapIndex, SI16 x, SI16 y, SI16 posValue,
             const SI32* values40 /*5*/,
             const SI32* values60 /*4*/, const sPersonIdName* person, const cltTeacherLink* teacher,
             const sPersonIdName* recommender, SI16 value180, const UI8* values182 /*4*/,
             const cltPremiumPair* premium0, const UI8* values196 /*3*/, const char* text199, UI8 value215,
             const char* text216, SI32 countryCode, UI8 showCountry, UI8 value349, const sPersonGuildInfo* guild,
             const cltPremiumPair* premiums /*5*/, const cltBlock16* block16, const cltBufInfo* buffs,
             const cltTimeUseInfo* timeUse, SI32 value652, const SI32* values656 /*3*/, const char* text668,
             const cltPremiumPair* premiums2 /*3*/, const cltValueBlock68* block68, const UI8* options /*7*/,
             SI32 value788, const sIntPair* pair, const SI32* values800 /*4*/, UI8 value816, SI32 value820);
    void Dump(TagWriter* writer) const;

    UI8 GetIndex() const { return uiIndex; }
    void SetIndex(UI8 v) { uiIndex = v; }
    UI16 GetKind() const { return uiKind; }
    void SetKind(UI16 v) { uiKind = v; }
    SI16 GetMapIndex() const { return siMapIndex; }
    void SetMapIndex(SI16 v) { siMapIndex = v; }
    SI16 GetX() const { return siX; }
    void SetX(SI16 v) { siX = v; }
    SI16 GetY() const { return siY; }
    void SetY(SI16 v) { siY = v; }
    const char* GetName() const { return clPerson.GetName(); }
    void SetName(const char* name) { clPerson.SetName(name); }
    // The person's vote: 0 none, else the candidate number 1..20. It lives in the first short of the
    // 16-byte block, which nothing else reads.
    SI16 GetVote() const { return clBlock16.siShort[0]; }
    void SetVote(SI16 v) { clBlock16.siShort[0] = v; }
    UI8 GetValue215() const { return uiValue215; }
    void SetValue215(UI8 v) { uiValue215 = v; }
    // Map index, x, y and the fourth position value.
    sShort4 GetPos() const;
    // The bought services 1..5, each an in-use byte and an end-date word: 1 the first service
    // entry, 2, 5 and 3 the three entries at 688, 4 the byte at 816 with the value at 820. An empty
    // entry for another number.
    cltPremiumPair GetService(SI32 n) const;
    // Stores a service's byte and end-date word as the database and the server's message carry
    // them; false (nothing stored) for another number.
    bool SetService(SI32 n, UI8 use, SI32 endDate);

    SI32 siIDNum;                         // the account number
    char szAccountID[MAX_ACCOUNT_ID];
    UI8 uiIndex;                          // position in the account's character list
    UI8 uiValue25;
    UI16 uiKind;
    SI8 siHomeVillage;
    UI8 uiGRank;                          // the government post: 0 none, 1 the ruler, 2..7 the ministers
    UI8 uiAngel;                          // set while the person holds an angel post
    UI8 uiPolice;                         // set while the person is a police officer
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
    SI16 siPosValue;
    SI32 siValue40[9];
    sPersonIdName clPerson;
    cltTeacherLink clTeacher;
    sPersonIdName clRecommender;
    SI16 siValue180;
    UI8 uiValue182[4];
    cltPremiumPair clPremium0;
    UI8 uiValue196[3];
    char szText199[16];
    // The GM state the client draws: 1 GM, 2 hidden GM, 3 war-ranked (the MVP mark), 5 GM with the
    // king effect.
    UI8 uiValue215;
    char szText216[128];
    SI32 siCountryCode;                   // -1 = not chosen
    UI8 uiShowCountry;
    UI8 uiValue349;
    UI8 uiPad350[2];
    sPersonGuildInfo clGuild;
    cltPremiumPair clPremium[MAX_PREMIUM_PAIR];
    cltBlock16 clBlock16;
    cltBufInfo clBufInfo;
    cltTimeUseInfo clTimeUse;
    SI32 siValue652;
    SI32 siValue656[3];
    char szText668[20];
    cltPremiumPair clPremium2[MAX_PREMIUM_PAIR2];
    cltValueBlock68 clBlock68;            // not copied by Copy
    UI8 uiOption[7];
    UI8 uiPad787;
    SI32 siValue788;
    sIntPair clPair;
    SI32 siValue800[4];
    UI8 uiValue816;
    UI8 uiPad817[3];
    SI32 siValue820;
};
VARDUN_WIRE_RECORD(cltBasicInfo, 824);
static_assert(offsetof(cltBasicInfo, szAccountID) == 4 && offsetof(cltBasicInfo, uiIndex) == 24 &&
              offsetof(cltBasicInfo, uiKind) == 26 && offsetof(cltBasicInfo, siHomeVillage) == 28 &&
              offsetof(cltBasicInfo, uiGRank) == 29 && offsetof(cltBasicInfo, uiAngel) == 30 &&
              offsetof(cltBasicInfo, uiPolice) == 31 && offsetof(cltBasicInfo, siMapIndex) == 32 &&
              offsetof(cltBasicInfo, siValue40) == 40 &&
              offsetof(cltBasicInfo, clPerson) == 76 && offsetof(cltBasicInfo, clTeacher) == 100 &&
              offsetof(cltBasicInfo, clRecommender) == 156 && offsetof(cltBasicInfo, clPremium0) == 188 &&
              offsetof(cltBasicInfo, szText199) == 199 && offsetof(cltBasicInfo, szText216) == 216 &&
              offsetof(cltBasicInfo, siCountryCode) == 344 && offsetof(cltBasicInfo, clGuild) == 352 &&
              offsetof(cltBasicInfo, clPremium) == 392 && offsetof(cltBasicInfo, clBlock16) == 432 &&
              offsetof(cltBasicInfo, clBufInfo) == 448 && offsetof(cltBasicInfo, clTimeUse) == 604 &&
              offsetof(cltBasicInfo, siValue652) == 652 && offsetof(cltBasicInfo, szText668) == 668 &&
              offsetof(cltBasicInfo, clPremium2) == 688 && offsetof(cltBasicInfo, clBlock68) == 712 &&
              offsetof(cltBasicInfo, uiOption) == 780 && offsetof(cltBasicInfo, clPair) == 792 &&
              offsetof(cltBasicInfo, uiValue816) == 816 && offsetof(cltBasicInfo, siValue820) == 820);

// Writes "BasicAbility" with the seven abilities; nothing for a null writer.
void DumpBasicAbility(const cltBasicAbility& ability, TagWriter* writer);

// Abilities, level, life, mana and experience, then fame and money.
class cltPIPInfo {
public:
    cltPIPInfo() { Init(); }
    void Init();
    void Copy(const cltPIPInfo* other) {
        if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
    }
    SI16 GetLevel() const { return clCommon.siLevel; }
    SI32 GetLife() const { return clCommon.siLife; }
    SI32 GetMana() const { return clCommon.siMana; }

    // The common part of another record (abilities, level, bonus, life, mana, experience); the fame
    // level, fame experience and money become 0 and the skill bonus 1. Nothing for null.
    void SetFromCommon(const cltPIPInfoCommon* common);
    // "IPInfoCommon" (life, mana, level, bonus, the 64-bit exp); nothing for a null writer.
    void DumpCommon(TagWriter* writer) const;
    // "BasicAbility", then DumpCommon, then "IPInfo" (skillbonus, fameexp, famelevel, money).
    void Dump(TagWriter* writer) const;
    // The classic damage term of the level.
    SI32 GetLevelDamageBonus() const;
    // Adds experience (nothing for an amount of 0 or less; the sum stays within 0..SI64 max); 1 when
    // the level is below 100 and the experience has reached the level table's threshold of it.
    SI32 AddExp(SI64 amount);
    // Takes the amount off the experience and answers it; an experience below the amount becomes 0
    // and the answer is 0.
    SI64 DecreaseExp(SI64 amount);
    // Adds fame experience (a negative amount changes nothing and answers false); whether the fame
    // level the new experience gives lies above the current one.
    bool AddFameExp(SI32 amount);

    cltPIPInfoCommon clCommon;
    SI16 siFameLevel;
    SI16 siSkillBonus;
    SI32 siFameExp;
    SI64 siMoney;
};
VARDUN_WIRE_RECORD(cltPIPInfo, 64);
static_assert(offsetof(cltPIPInfo, siFameLevel) == 48 && offsetof(cltPIPInfo, siSkillBonus) == 50 &&
              offsetof(cltPIPInfo, siFameExp) == 52 && offsetof(cltPIPInfo, siMoney) == 56);

// Clears the destination's 64 bytes and copies the source's; a null source changes nothing.
void CopyRecord64(cltPIPInfo* destination, const cltPIPInfo* source);
