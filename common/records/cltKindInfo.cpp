/*
 * Fills and queries the data of one character kind: boss items, drops, chat lines, attack
 * animations, sounds and capture rate. The constructor copies the creation values; the Add methods
 * and ParseDropText then append to small fixed lists, checking the bound before each write. The
 * weighted picks share one pattern: draw a number, add up the rates in stored order and take the
 * first entry whose running sum exceeds the draw. Stored order therefore decides which part of the
 * range belongs to an entry.
 */
#include "common/records/cltKindInfo.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/KindConstants.h"
#include "common/records/cltItem.h"
#include "common/records/cltItemLookup.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

namespace {

// The integer at the start of a text the way atoi reads it, held within the 32-bit range.
SI32 TextToInt(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    SI64 v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        v = v * 10 + (*s - '0');
        // Capping at 2147483648 after each digit keeps a long run of digits from overflowing the
        // 64-bit sum. The cap is one above INT32_MAX so that "-2147483648" still comes out exact;
        // without the sign it is clamped to 2147483647.
        if (v > 0x80000000LL) v = 0x80000000LL;
    }
    if (negative) v = -v;
    return static_cast<SI32>(std::clamp<SI64>(v, INT32_MIN, INT32_MAX));
}

// The copy includes the terminating zero. A failed allocation gives a null pointer instead of an
// exception, and the callers report it.
std::unique_ptr<char[]> CopyLine(const char* text) {
    size_t len = std::strlen(text);
    std::unique_ptr<char[]> line(new (std::nothrow) char[len + 1]);
    if (line) std::memcpy(line.get(), text, len + 1);
    return line;
}

// A smallest count above the largest falls back to 1, with no swap: largest 3 and smallest 7
// become 3 and 1, while 50 and 30 are both cut to 20 first and stay equal.
void NormaliseCounts(SI32& maxNum, SI32& minNum) {
    maxNum = std::clamp(maxNum, 1, MAX_KIND_DROP_COUNT);
    minNum = std::clamp(minNum, 1, MAX_KIND_DROP_COUNT);
    if (minNum > maxNum) minNum = 1;
}

}  // namespace

// The two texts are copied into the record's own buffers, so the caller's pointers need to live
// only during the call; a null one becomes an empty text. Fields not set here keep their defaults
// from the class.
cltKindInfo::cltKindInfo(const cltKindCreateValues& v) {
    platform::CopyText(szName, sizeof szName, v.pszDisplayName ? v.pszDisplayName : "");
    platform::CopyText(szCode, sizeof szCode, v.pszCode ? v.pszCode : "");
    siGroupValue = v.siGroupValue;
    siPrice = v.siPrice;
    siRateValue = v.siRateValue;
    siValueA = v.siValueA;
    siSize = v.siSize;
    siBlock = v.siBlock;
    uiAtb = v.uiAtb;
    uiServiceAreaAtb = v.uiServiceAreaAtb;
    siKindValueB = v.siKindValueB;
    siKindValueC = v.siKindValueC;
    siCreateValueD = v.siCreateValueD;
    std::memcpy(siLayout, v.siLayout, sizeof siLayout);
    siLayoutMode = v.siLayoutMode;
    bNoFootImage = v.bNoFootImage;
    uiAlpha = 0;
    std::memcpy(siSound, v.siSound, sizeof siSound);
}

bool cltKindInfo::AddBossItem(SI16 itemUnique, SI16 rate) {
    if (clBossItem.siCount < 0 || clBossItem.siCount >= MAX_KIND_BOSSITEM) return false;
    clBossItem.clItem[clBossItem.siCount++] = {itemUnique, rate};
    return true;
}

// With rates 3000 and 2000, draws 0 to 2999 give the first item, 3000 to 4999 the second, and from
// 5000 on nothing. On false the outputs are left untouched, and either pointer may be null.
bool cltKindInfo::RollBossItem(SI32* itemUnique, SI32* count) const {
    if (clBossItem.siCount <= 0 || clBossItem.siCount > MAX_KIND_BOSSITEM) return false;
    SI32 r = platform::GameRand() % 10000;
    SI32 sum = 0;
    for (SI32 i = 0; i < clBossItem.siCount; ++i) {
        sum += clBossItem.clItem[i].siRate;
        if (sum > r) {
            if (itemUnique) *itemUnique = clBossItem.clItem[i].siItemUnique;
            if (count) *count = 1;
            return true;
        }
    }
    return false;
}

bool cltKindInfo::AddChatLine(const char* text) {
    if (!text) return false;
    if (!pclChat) {
        pclChat.reset(new (std::nothrow) cltKindChatList());
        if (!pclChat) {
            ReportError("vdfef", "vdfddf:%s", text);
            return false;
        }
    }
    if (pclChat->siCount >= MAX_KIND_CHAT_LINE) return false;
    std::unique_ptr<char[]> line = CopyLine(text);
    if (!line) {
        ReportError("vdfef", "vdfddf:%s", text);
        return false;
    }
    pclChat->pszText[pclChat->siCount++] = std::move(line);
    return true;
}

bool cltKindInfo::AddMapChatLine(SI32 type, SI32 mapIndex, const char* text) {
    if (!text || (type != 1 && type != 2)) return false;
    const char* caption = type == 1 ? "vdffs" : "vdwsd";
    if (!pclMapChat) {
        pclMapChat.reset(new (std::nothrow) cltKindMapChatList());
        if (!pclMapChat) {
            ReportError(caption, type == 1 ? "vdfwwsf:%s" : "vdsawsx:%s", text);
            return false;
        }
    }
    cltKindMapChatList& list = *pclMapChat;
    // The first line fixes the map for lines of both types, since they share one list object.
    // Index 0 counts as not yet set.
    if (list.siMapIndex == 0) list.siMapIndex = mapIndex;
    if (list.siMapIndex != mapIndex) return false;
    SI32& count = type == 1 ? list.siCount1 : list.siCount2;
    std::unique_ptr<char[]>* lines = type == 1 ? list.pszText1 : list.pszText2;
    if (count >= MAX_KIND_CHAT_LINE) return false;
    std::unique_ptr<char[]> line = CopyLine(text);
    if (!line) {
        ReportError(caption, type == 1 ? "vdfwwsf:%s" : "vdsawsx:%s", text);
        return false;
    }
    lines[count++] = std::move(line);
    return true;
}

// The text stays owned by the record; the result is null when there are no general lines.
const char* cltKindInfo::GetChatText() const {
    if (!pclChat || pclChat->siCount < 1 || pclChat->siCount > MAX_KIND_CHAT_LINE) return nullptr;
    return pclChat->pszText[platform::GameRand() % pclChat->siCount].get();
}

const char* cltKindInfo::GetMapChatText(SI32 mapIndex) const {
    if (!pclMapChat || pclMapChat->siMapIndex != mapIndex) return nullptr;
    SI32 n = pclMapChat->siCount2;
    if (n < 1 || n > MAX_KIND_CHAT_LINE) return nullptr;
    return pclMapChat->pszText2[platform::GameRand() % n].get();
}

const char* cltKindInfo::GetMapChatText2(SI32 mapIndex) const {
    if (!pclMapChat || pclMapChat->siMapIndex != mapIndex) return nullptr;
    SI32 n = pclMapChat->siCount1;
    if (n < 1 || n > MAX_KIND_CHAT_LINE) return nullptr;
    return pclMapChat->pszText1[platform::GameRand() % n].get();
}

bool cltKindInfo::AddAttackAnimation(SI32 aniType) {
    if (siAttackAniCount < 0 || siAttackAniCount >= MAX_KIND_ATTACK_ANI) return false;
    siAttackAni[siAttackAniCount++] = aniType;
    return true;
}

SI32 cltKindInfo::PickAttackAnimation() const {
    if (siAttackAniCount <= 0 || siAttackAniCount > MAX_KIND_ATTACK_ANI) return ANITYPE_ATTACK;
    return siAttackAni[platform::GameRand() % siAttackAniCount];
}

SI32 cltKindInfo::PickSelectSound() const {
    const SI32* select = &siSound[KIND_SOUND_SELECT1];
    SI32 n = 0;
    for (SI32 i = 0; i < 3; ++i) n += select[i] > 0 ? 1 : 0;
    if (n == 0) return 0;
    // the draw lands on the first n columns, set or not
    SI32 s = select[platform::GameRand() % n];
    return s > 0 ? s : 0;
}

// A small state machine: outside brackets characters build the item, inside them '-' and ':'
// switch the part being filled, and ')' stores the entry. "5110(300-1:3)" ends as item 5110, rate
// 300, smallest 1, largest 3. A null text is nothing to parse and succeeds.
bool cltKindInfo::ParseDropText(const char* text) {
    if (!text) return true;
    std::string part[4];  // item, rate, smallest, largest
    SI32 target = 0;      // the part characters go to
    bool inside = false;
    bool sawLargest = false;
    auto reset = [&] {
        for (std::string& p : part) p.clear();
        target = 0;
        inside = false;
        sawLargest = false;
    };
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c == ' ') continue;
        if (!inside) {
            if (c == '+') {
                reset();
            } else if (c == '(') {
                inside = true;
                target = 1;
            } else {
                part[0] += c;
            }
        } else if (c == '-') {
            target = 2;
        } else if (c == ':') {
            target = 3;
            sawLargest = true;
        } else if (c == ')') {
            if (part[0] == "NULL") return false;
            SI32 unique = TextToInt(part[0].c_str());
            const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
            if (unique < 0 || unique >= MAX_ITEM_UNIQUE || !items || !items->GetName(unique)) {
                ReportError("NotProperItem", "text:[%s] name:[%s] itemname:[%s]", text, szName, part[0].c_str());
            } else {
                SI32 rate = TextToInt(part[1].c_str());
                SI32 maxNum = 1, minNum = 1;
                // Only a ':' makes the counts take effect; "5120(50-2)" drops exactly one.
                if (sawLargest) {
                    maxNum = TextToInt(part[3].c_str());
                    minNum = TextToInt(part[2].c_str());
                }
                AddDropEntry(unique, rate, maxNum, minNum);
            }
            reset();
            continue;
        } else {
            part[target] += c;
        }
        // Checked after each character, so a runaway part is stopped at its 101st character
        // instead of growing with the text.
        if (part[target].size() > static_cast<size_t>(MAX_KIND_DROP_PART)) return false;
    }
    return true;
}

bool cltKindInfo::AddDropEntry(SI32 itemUnique, SI32 rate, SI32 maxNum, SI32 minNum) {
    // Item 0 marks a free place, so storing it would leave the entry invisible to RollDrop and
    // open to being overwritten.
    if (itemUnique <= 0) return false;
    NormaliseCounts(maxNum, minNum);
    for (cltKindDropEntry& e : clDrop) {
        if (e.siItemUnique != 0) continue;
        e = {itemUnique, rate, maxNum, minNum};
        return true;
    }
    return false;
}

bool cltKindInfo::RollDrop(SI32 bonusPercent, SI32* itemUnique, SI32* count) const {
    SI64 boosted[MAX_KIND_DROP_ENTRY] = {};
    SI64 total = 0;
    for (SI32 i = 0; i < MAX_KIND_DROP_ENTRY; ++i) {
        if (clDrop[i].siItemUnique == 0) continue;
        SI64 rate = clDrop[i].siRate;
        // The bonus is a share of the rate, in whole numbers: rate 300 with bonus 50 becomes 450,
        // rate 50 with bonus 1 stays 50.
        boosted[i] = rate + rate * bonusPercent / 100;
        total += boosted[i];
    }
    // While the total is below 10000 the remainder means no drop; once it reaches 10000 the draw
    // runs over the total itself and some entry is always hit.
    SI64 r = platform::GameRand() % std::max<SI64>(total, 10000);
    SI64 sum = 0;
    for (SI32 i = 0; i < MAX_KIND_DROP_ENTRY; ++i) {
        if (clDrop[i].siItemUnique == 0) continue;
        sum += boosted[i];
        if (sum > r) {
            const cltKindDropEntry& e = clDrop[i];
            // Both ends count: 1 to 3 gives a span of 3 and results 1, 2 or 3. The check on the
            // span avoids a division by zero should the public fields hold counts that
            // AddDropEntry did not put in order.
            SI32 span = e.siMaxNum - e.siMinNum + 1;
            if (itemUnique) *itemUnique = e.siItemUnique;
            if (count) *count = e.siMinNum + (span > 0 ? platform::GameRand() % span : 0);
            return true;
        }
    }
    return false;
}

// The first 30 levels above the minimum count in full, further ones half. With minimum 10, base
// 500 and 20 per level, skill 50 gives 500 + 30 * 20 + 10 * 20 / 2 = 1200.
SI32 cltKindInfo::GetCaptureRate(SI32 skillLevel) const {
    if (skillLevel < siCaptureMinLevel) return 0;
    SI64 d = static_cast<SI64>(skillLevel) - siCaptureMinLevel;
    SI64 rate = siCaptureBaseRate + static_cast<SI64>(siCaptureRatePerLevel) * std::min<SI64>(d, 30);
    if (d > 30) rate += (d - 30) * siCaptureRatePerLevel / 2;
    return static_cast<SI32>(std::clamp<SI64>(rate, INT32_MIN, INT32_MAX));
}
