#pragma once
// One character kind: names, attribute words, size and blocking ground, sounds, drawing layout,
// animations, chat lines, attack data, abilities, drop and boss-item lists, summon and capture data.
// Built by the kind loader from one KindInfo_Create row, completed by the other kind tables and the
// per-area files, then only read (the kill statistics aside).
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltCharAnimationManager.h"

constexpr SI32 MAX_KIND_DROP_ENTRY = 5;
constexpr SI32 MAX_KIND_BOSSITEM = 30;
constexpr SI32 MAX_KIND_CHAT_LINE = 5;
constexpr SI32 MAX_KIND_ATTACK_ANI = 5;
constexpr SI32 MAX_KIND_DROP_COUNT = 20;   // largest count of one drop
constexpr SI32 MAX_KIND_DROP_PART = 100;   // characters of one part of a drop text
constexpr SI32 KIND_DISPLAYNAME_SIZE = 50;
constexpr SI32 KIND_CODE_SIZE = 50;

// The "test" name of a kind whose display-name text number is 0 (code page 949 bytes).
inline constexpr char KIND_TEST_NAME[] = "\xC5\xD7\xBD\xBA\xC6\xAE";

// The seven abilities of a kind (the order of the person's basic ability).
struct cltKindAbility {
    SI32 siStr;
    SI32 siDex;
    SI32 siVit;
    SI32 siMag;
    SI32 siHnd;
    SI32 siLuk;
    SI32 siWis;
};

struct cltKindDropEntry {
    SI32 siItemUnique;  // 0: free
    SI32 siRate;        // per 10,000
    SI32 siMaxNum;
    SI32 siMinNum;

    bool operator==(const cltKindDropEntry&) const = default;
};

struct cltKindBossItem {
    SI16 siItemUnique;
    SI16 siRate;  // per 10,000
};

struct cltKindBossItemList {
    SI32 siCount;
    cltKindBossItem clItem[MAX_KIND_BOSSITEM];
};

// General chat lines (KindInfo_Chat type 0).
struct cltKindChatList {
    SI32 siCount = 0;
    std::unique_ptr<char[]> pszText[MAX_KIND_CHAT_LINE];
};

// Map chat lines: type 2 and type 1, shown only on the one map of their condition.
struct cltKindMapChatList {
    SI32 siCount2 = 0;
    SI32 siCount1 = 0;
    std::unique_ptr<char[]> pszText2[MAX_KIND_CHAT_LINE];
    std::unique_ptr<char[]> pszText1[MAX_KIND_CHAT_LINE];
    SI32 siMapIndex = 0;  // 0: not yet set
};

// The values of one KindInfo_Create row that a record is built from.
struct cltKindCreateValues {
    const char* pszDisplayName = nullptr;
    const char* pszCode = nullptr;
    SI32 siGroupValue = 0;
    SI64 siPrice = 0;
    SI32 siRateValue = 0;
    SI32 siValueA = 0;
    SI32 siSize = 0;
    SI32 siBlock = 0;
    UI32 uiAtb = 0;
    UI32 uiServiceAreaAtb = 0;
    SI32 siKindValueB = 0;
    SI16 siKindValueC = 0;
    SI32 siCreateValueD = 0;
    SI32 siLayout[5] = {};
    SI16 siLayoutMode = 0;
    UI8 bNoFootImage = 0;
    SI32 siSound[7] = {};
};

// One listing line of the drop dialogs; the lines follow one another without gaps.
struct sKindDropListing {
    char szName[60];
    char szCountText[20];
    char szRateText[15];

    void Clear() {
        szName[0] = 0;
        szCountText[0] = 0;
        szRateText[0] = 0;
    }
};
static_assert(sizeof(sKindDropListing) == 95);
static_assert(offsetof(sKindDropListing, szCountText) == 60);
static_assert(offsetof(sKindDropListing, szRateText) == 80);
static_assert(std::is_trivially_copyable_v<sKindDropListing>);

// What the character parameters write for the dialogs of a kind (its last character's values): two
// display values, the enchant armour of the helmet and hat, the equipment's enchant defence of the
// elements 1, 3, 5 and 7, and the weapon's enchant element.
struct cltKindAttackDisplay {
    SI16 siValueA;
    SI16 siValueB;
    SI32 siEnchantArmour;
    SI32 siEnchantDefence;
    SI32 siWeaponElement;
};

enum : SI32 {
    KIND_SOUND_HIT = 0,
    KIND_SOUND_ATTACK = 1,
    KIND_SOUND_ATTACK2 = 2,
    KIND_SOUND_DYING = 3,
    KIND_SOUND_SELECT1 = 4,  // three selection sounds
};

class cltKindInfo {
public:
    explicit cltKindInfo(const cltKindCreateValues& values);
    ~cltKindInfo() = default;
    cltKindInfo(const cltKindInfo&) = delete;
    cltKindInfo& operator=(const cltKindInfo&) = delete;

    const char* GetName() const { return szName; }
    const char* GetCode() const { return szCode; }
    bool IsAtb(UI32 mask) const { return (uiAtb & mask) != 0; }
    bool IsServiceAreaAtb(UI32 mask) const { return (uiServiceAreaAtb & mask) != 0; }

    // Boss items: 30 at most; further entries are ignored (false).
    bool AddBossItem(SI16 itemUnique, SI16 rate);
    // r = rand() mod 10,000 against the running sum of the rates; the item comes with count 1.
    bool RollBossItem(SI32* itemUnique, SI32* count) const;

    // Chat lines: at most five per list; a map line for another map than the list's is ignored.
    // False when the line is not kept (allocation failures are reported).
    bool AddChatLine(const char* text);
    bool AddMapChatLine(SI32 type, SI32 mapIndex, const char* text);
    const char* GetChatText() const;
    const char* GetMapChatText(SI32 mapIndex) const;   // type 2
    const char* GetMapChatText2(SI32 mapIndex) const;  // type 1

    // Attack animations: the first five recorded; each attack plays one at random.
    bool AddAttackAnimation(SI32 aniType);
    SI32 PickAttackAnimation() const;
    // A selection sound: one of the three at random among as many as are set; 0 for none.
    SI32 PickSelectSound() const;

    SI32 GetLayoutValue() const { return siLayout[0]; }
    SI32 GetHitBoxBottom() const { return siLayout[2]; }
    SI32 GetHitBoxWidth() const { return siLayout[3]; }
    SI32 GetHitBoxHeight() const { return siLayout[4]; }

    SI32 GetAttackType() const { return siAttackData[0]; }
    SI32 GetAttackRange() const { return siAttackData[1]; }
    SI32 GetAttackData3() const { return siAttackData[2]; }
    SI32 GetAttackData4() const { return siAttackData[3]; }
    SI32 GetAttackData5() const { return siAttackData[4]; }

    // The values the character parameters take from the kind. The tables name the range and the
    // attack interval (attack value 2) only; the others are read from the unnamed columns, one
    // choice each, here: damage range = attack data 3 and 4, armour = attack data 5, critical
    // value = attack value 3, movement speed = attack value 4, the staff-damage flag = etc value
    // 9 and the fixed summon stamina = etc value 8.
    SI32 GetMinDamage() const { return siAttackData[2]; }
    SI32 GetMaxDamage() const { return siAttackData[3]; }
    SI32 GetArmour() const { return siAttackData[4]; }
    SI32 GetAttackInterval() const { return siAttackValue2; }
    SI32 GetCriticalValue() const { return siAttackValue3; }
    SI32 GetMoveSpeed() const { return siAttackValue4; }
    SI32 GetEtcFlag() const { return siEtcValue9; }
    // The kind's experience value, the worth a kill of it starts from: the creation table's value A,
    // the one integer of that table whose meaning the kind data leave to the rules that read it.
    SI32 GetExpValue() const { return siValueA; }
    SI32 GetFixedSummonStamina() const { return siEtcValue8; }
    // A summon kind the summon merchant does not buy: the first of the etc table's further columns.
    bool IsUnsellableSummon() const { return siMoreEtcValue[0] != 0; }
    // The summon market's fields, the etc table's further columns 2 to 5: the summon class (below 99
    // an ordinary summon, 99 a pet, 100 on a boss), the market's exclusion flag, the catalogue
    // number (1..399) and the portrait frame of the market's portrait sprite.
    SI32 GetSummonClass() const { return siMoreEtcValue[1]; }
    bool IsSummonMarketExcluded() const { return siMoreEtcValue[2] == 1; }
    SI32 GetSummonCatalogue() const { return siMoreEtcValue[3]; }
    SI32 GetSummonPortraitFrame() const { return siMoreEtcValue[4]; }

    // Drops: "5110(300-1:3)+5120(50)"; false when an entry names "NULL" or a part runs over 100
    // characters (the entries before stay). Entries naming no item are reported and dropped.
    bool ParseDropText(const char* text);
    // Stores the entry in the first free of the five places; the counts are held within
    // 1 <= smallest <= largest <= 20 as the drop text does. False when all five are used.
    bool AddDropEntry(SI32 itemUnique, SI32 rate, SI32 maxNum, SI32 minNum);
    // The rates raised by the bonus per cent, drawn against at least 10,000.
    bool RollDrop(SI32 bonusPercent, SI32* itemUnique, SI32* count) const;
    // In hundredths of a per cent.
    SI32 GetCaptureRate(SI32 skillLevel) const;

    // Village gods (kinds with ATB_GOD or ATB_DEFAULTGOD); other kinds answer 0 or false.
    SI32 GetGodVillageLevel() const;
    SI64 GetGodPrice() const;
    SI64 GetGodPrice20() const;
    bool CanVillageHaveGod(SI32 village) const;

    // Fields, in the record's order.
    char szName[KIND_DISPLAYNAME_SIZE] = {};
    SI32 siDollItem = 0;
    char szCode[KIND_CODE_SIZE] = {};
    SI32 siKillCount = 0;
    SI32 siLifeSpanTotal = 0;
    SI32 siGroupValue = 0;
    cltKindAbility clBA = {};
    SI16 siStartValue[3] = {};
    cltKindDropEntry clDrop[MAX_KIND_DROP_ENTRY] = {};
    SI32 siAttackData[5] = {};  // attack type, range, data 3 to 5
    SI32 siLayout[5] = {};      // columns 23 to 27
    SI16 siLayoutMode = 0;      // drawing mode (TRANSPARENT_MODE_)
    UI8 bNoFootImage = 0;
    UI8 uiAlpha = 0;
    SI32 siSound[7] = {};
    SI64 siPrice = 0;
    SI32 siRateValue = 0;
    cltKindBossItemList clBossItem = {};
    SI32 siValueA = 0;
    SI32 siSize = 0;
    SI32 siBlock = 0;
    SI32 siAttackValue2 = 0;
    SI32 siAttackValue3 = 0;
    UI32 uiAtb = 0;
    UI32 uiServiceAreaAtb = 0;
    SI32 siKindValueB = 0;
    SI16 siKindValueC = 0;
    SI16 siBaseLevel = 0;
    SI32 siAttackValue4 = 0;
    SI32 siMagicKind = 0;
    // Tiles around in which an idle monster of the kind looks for a target; 0: it does not look.
    SI32 siSearchRange = 0;
    SI32 siSkillLevel = 0;
    SI32 siCreateValueD = 0;
    SI32 siEtcValue1 = 0;
    SI32 siSummonRank = 0;
    SI32 siEtcItem1 = 0;
    SI32 siEtcItem2 = 0;
    SI32 siEvolveLevel = 0;
    SI16 siEtcValue6 = 0;
    SI16 siWorkType = 0;
    SI32 siWorkValue = 0;
    SI32 siNoEvolve = 0;
    SI32 siEtcValue7 = 0;
    SI32 siEtcValue8 = 0;
    SI16 siEtcValue9 = 0;
    SI32 siAttackAni[MAX_KIND_ATTACK_ANI] = {};
    SI32 siAttackAniCount = 0;
    cltCharAnimationManager clCharAniManager;
    std::unique_ptr<cltKindChatList> pclChat;
    std::unique_ptr<cltKindMapChatList> pclMapChat;
    SI32 siMoreEtcValue[9] = {};
    SI32 siCaptureMinLevel = 0;
    SI32 siCaptureBaseRate = 0;
    SI32 siCaptureRatePerLevel = 0;
    // What a hit on a live character of the kind may drop: {item unique, chance in 1/10,000}. No kind
    // file carries it; empty unless the server's data sets it.
    std::vector<sValueWeight> clDropOnHit;
    // Shared by every character of the kind; each classic calculation writes it (the last wins).
    mutable cltKindAttackDisplay clAttackDisplay = {};
};
