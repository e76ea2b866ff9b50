/*
 * Fills, copies and prints the small character records. Most of them are flat blocks that are
 * zeroed or copied as bytes, so the copy functions guard against a null or identical source. The
 * shop record is the centre: Set takes one over field by field, GetText turns it into the shop
 * text by way of PriceText and Append, and From reduces it to the compact view. The rest are small
 * state keepers for search entries, the move path and progress, the claim and the interval timer,
 * each changed only through its own checks.
 */
#include "common/characters/CharRecords.h"

#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/records/PersonBasicInfo.h"
#include "platform/CodePage.h"

// ---- personal shop ----

namespace {

// A text field of a record into another of the same size: read no further than the field (a name
// that fills it has no terminator), cut to size - 1 bytes without splitting a character, the rest
// zeroed.
void CopyField(char* dst, const char* src, size_t size) {
    // The cut leaves n at size - 1 or less, so the memset below writes at least one zero and the
    // copy is terminated even when the source was not. The memmove allows dst and src to be the
    // same field.
    const size_t n = platform::SafeCutLength(src, strnlen(src, size), size - 1);
    std::memmove(dst, src, n);
    std::memset(dst + n, 0, size - n);
}

}  // namespace

void sPersonShopData::Clear() {
    ClearItems();
    clSignItem.Init();
    Zero();
}

// A null source leaves the record as it was. The padding bytes are not copied.
void sPersonShopData::Set(const sPersonShopData* other) {
    if (!other) return;
    siShopMode = other->siShopMode;
    siValue = other->siValue;
    CopyField(szName, other->szName, sizeof szName);
    CopyField(szTitle, other->szTitle, sizeof szTitle);
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        clItem[i] = other->clItem[i];
        siItemValue[i] = other->siItemValue[i];
        siPrice[i] = other->siPrice[i];
        siRefValue[i][0] = other->siRefValue[i][0];
        siRefValue[i][1] = other->siRefValue[i][1];
    }
    // the make order's points and the premium flag travel with the start request too
    siValue1 = other->siValue1;
    siValue2 = other->siValue2;
    uiTitleFlag = other->uiTitleFlag;
    clSignItem = other->clSignItem;
    siValue3 = other->siValue3;
}

// The shop mode, the title, the reference values and the sign item stay as well.
void sPersonShopData::ClearItems() {
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        clItem[i].Init();
        siItemValue[i] = 0;
        siPrice[i] = 0;
    }
}

void sPersonShopData::ZeroSmall() { std::memset(static_cast<void*>(this), 0, 88); }

void sPersonShopData::CopySmall(const sPersonShopData* other) {
    if (other && other != this) std::memcpy(static_cast<void*>(this), other, 88);
}

namespace {

// The price with text 611 behind it: the comma form, except in Japan when the money-unit form is not
// longer.
void PriceText(SI64 price, char* out, UI16 size) {
    const char* unit = GetTxtFromMgr(611);
    char units[128], commas[128];
    FormatNumberWithUnits(price, units, sizeof units, unit);
    FormatNumberWithCommas(price, commas, sizeof commas, unit);
    const bool japan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    // On equal length Japan gets the money-unit form.
    CopyStringN(out, japan && std::strlen(units) <= std::strlen(commas) ? units : commas, size);
}

void Append(char* out, size_t size, const char* text) {
    size_t used = std::strlen(out);
    // Without this test a full buffer would make the unsigned room below wrap round to a huge
    // number. The room leaves one byte for the terminator that strncat adds itself.
    if (used + 1 >= size) return;
    std::strncat(out, text, size - used - 1);
}

}  // namespace

void sPersonShopData::GetText(const cltItemManager* items, char (&out)[SHOP_TEXT_SIZE],
                              char (&titleOut)[MAX_SHOP_TITLE]) const {
    // built in a larger buffer and cut, so a long list loses its tail rather than a whole line
    char text[2048] = {};
    switch (siShopMode) {
        case 1: CopyStringN(text, GetTxtFromMgr(3323), sizeof text); break;
        case 2: CopyStringN(text, GetTxtFromMgr(3324), sizeof text); break;
        case 3: CopyStringN(text, GetTxtFromMgr(3809), sizeof text); break;
        default: break;
    }
    // With any other flag titleOut is not touched, so the caller has to give it a starting value.
    if (uiTitleFlag == 1) CopyField(titleOut, szTitle, sizeof titleOut);

    if (siShopMode == 1 || siShopMode == 2) {
        const bool cutNames = pclClient && pclClient->IsWhereServiceArea(200);
        for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
            if (clItem[i].siUnique == 0 || !items) continue;
            const char* name = items->GetName(clItem[i].siUnique);
            if (!name) continue;
            char shown[64];
            CopyStringN(shown, name, sizeof shown);
            // A name of 14 bytes stays whole; one of 20 single-byte characters becomes 13 of them
            // plus the two dots, 15 bytes in all. A multi-byte character lying across the limit is
            // dropped whole.
            if (cutNames && std::strlen(shown) > 14) {
                shown[platform::SafeCutLength(shown, std::strlen(shown), 13)] = 0;
                Append(shown, sizeof shown, "..");
            }
            char price[128], line[256];
            PriceText(siPrice[i], price, sizeof price);
            std::snprintf(line, sizeof line, "\r\n%s:%s", shown, price);
            Append(text, sizeof text, line);
        }
    } else if (siShopMode == 3) {
        const bool crlf = pclClient && pclClient->IsWhereServiceArea(136);
        const bool luck = Switch(Switch_ManufactureInfluenceLuck);
        // The text is chosen once for the whole list, and each line gets the same two make-order
        // values; only name and price differ.
        const char* format = GetTxtFromMgr(luck ? 9864 : 3512);
        for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
            if (clItem[i].siUnique == 0 || !items) continue;
            const char* name = items->GetName(clItem[i].siUnique);
            if (!name) continue;
            char price[128], line[256];
            PriceText(siPrice[i], price, sizeof price);
            // a data text that does not take these arguments gives no line
            if (!FormatDataText(line, sizeof line, format,
                                {name, static_cast<const char*>(price), static_cast<SI32>(siValue1),
                                 static_cast<SI32>(siValue2)}))
                continue;
            Append(text, sizeof text, crlf ? "\r\n" : "/");
            Append(text, sizeof text, line);
        }
    }
    const size_t len = std::strlen(text);
    // At most 255 bytes are kept, so the terminator below lands on index 255 at the latest.
    const size_t keep = platform::SafeCutLength(text, len, SHOP_TEXT_SIZE - 1);
    std::memcpy(out, text, keep);
    out[keep] = 0;
}

void sPersonShopView::From(const sPersonShopData& shop) {
    ZeroRecord(this);
    uiShopMode = static_cast<UI8>(shop.siShopMode);
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        // A sold-out entry keeps its place with unique 0, so indexes in the view match those of
        // the shop. Its price is copied all the same.
        siItemUnique[i] = shop.clItem[i].siItemNum > 0 ? shop.clItem[i].siUnique : 0;
        siPrice[i] = shop.siPrice[i];
    }
    siValue1 = shop.siValue1;
    siValue2 = shop.siValue2;
    std::memcpy(szTitle, shop.szTitle, sizeof szTitle);
    uiTitleFlag = shop.uiTitleFlag;
}

// ---- shop-search list ----

void sShopSearchList::CopyHeader(const sShopSearchList* other) {
    if (other) std::memcpy(siHeader, other->siHeader, sizeof siHeader);
}

void sShopSearchList::Copy(const sShopSearchList* other) {
    if (other && other != this) std::memcpy(static_cast<void*>(this), other, sizeof *this);
}

void sShopSearchList::CopyEntry(SI32 a, const sShopSearchList* other, SI32 b) {
    if (!other || a < 0 || a >= MAX_SHOP_SEARCH || b < 0 || b >= MAX_SHOP_SEARCH) return;
    std::memcpy(szName[a], other->szName[b], sizeof szName[a]);
    siValue1[a] = other->siValue1[b];
    siValue2[a] = other->siValue2[b];
    siValue3[a] = other->siValue3[b];
    siValue4[a] = other->siValue4[b];
    clItem[a] = other->clItem[b];
    siPrice[a] = other->siPrice[b];
    siValue5[a] = other->siValue5[b];
    siValue6[a] = other->siValue6[b];
}

void sShopSearchList::ClearEntry(SI32 a) {
    if (a < 0 || a >= MAX_SHOP_SEARCH) return;
    std::memset(szName[a], 0, sizeof szName[a]);
    siValue1[a] = 0;
    siValue2[a] = 0;
    siValue3[a] = 0;
    siValue4[a] = 0;
    clItem[a].Init();
    siPrice[a] = 0;
    siValue5[a] = 0;
    siValue6[a] = 0;
}

void sShopSearchList::MoveEntry(SI32 a, sShopSearchList* source, SI32 b) {
    // The indexes are checked here too, because CopyEntry refuses a bad one silently and the
    // clearing after it would then lose the source entry.
    if (!source || a < 0 || a >= MAX_SHOP_SEARCH || b < 0 || b >= MAX_SHOP_SEARCH) return;
    CopyEntry(a, source, b);
    source->ClearEntry(b);
}

// ---- moving ----

bool sMovePath::IsLast(SI32 x, SI32 y) const {
    // The count is used as an index, so one outside 1..10 is answered with false before the array
    // is read.
    if (siCount <= 0 || siCount > MAX_MOVE_PATH) return false;
    return clPoint[siCount - 1].siX == x && clPoint[siCount - 1].siY == y;
}

void sMovePath::Pop() {
    // Only the count drops; the point's coordinates stay in the array until they are overwritten.
    if (siCount > 0) --siCount;
}

// Past 100 the progress stops at 100 and the rest goes to the overflow: 90 + 25 gives 100 and 15.
// A negative start stops at 0 instead: -10 + 30 gives 0 with overflow 20, and that overflow is
// capped at 100. When nothing runs over, an earlier overflow stays until Clear. The 64-bit sum
// keeps large amounts from wrapping.
SI32 sMoveProgress::Add(SI32 amount) {
    const bool wasNegative = siProgress < 0;
    const SI64 sum = static_cast<SI64>(siProgress) + amount;
    if (wasNegative) {
        if (sum > 0) {
            siOverflow = static_cast<SI32>(sum > 100 ? 100 : sum);
            siProgress = 0;
        } else {
            siProgress = static_cast<SI32>(sum);
        }
    } else if (sum > 100) {
        siOverflow = static_cast<SI32>(sum - 100);
        siProgress = 100;
    } else {
        siProgress = static_cast<SI32>(sum);
    }
    return siProgress;
}

// ---- claim ----

bool sCharClaim::SetClaimant(SI32 value) {
    // Storing 0 answers true but leaves the place free for the next caller.
    if (siClaimant != 0) return false;
    siClaimant = value;
    return true;
}

bool sCharClaim::Claim(SI32 charUnique, UI32 frame) {
    // The first-hit frame is set only while nobody holds the claim: hits by one character at
    // frames 100 and 140 leave first 100 and last 140. A refused character changes neither.
    if (siClaimer == 0) uiFirstHitFrame = frame;
    else if (siClaimer != charUnique) return false;
    siClaimer = charUnique;
    uiLastHitFrame = frame;
    return true;
}

// ---- interval timer ----

bool sIntervalTimer::CheckAndStamp(UI64 now, bool enabled) {
    if (!uiEnabled) return false;
    // A time before the last stamp is refused first, since the unsigned difference would wrap and
    // pass as a long wait. With stamp 1000 and interval 500, 1499 fails and 1500 passes.
    if (now < uiLastStamp || now - uiLastStamp < uiInterval) return false;
    uiLastStamp = now;
    // Passing false makes this the last success until uiEnabled is set again from outside.
    uiEnabled = enabled ? 1 : 0;
    return true;
}

// ---- messages ----

// ---- person list, summons, names, defaults ----

void cltPersonList::Init() {
    for (sPersonIdName& e : clEntry) e.Init();
}

// Either source may be null; its part then stays zeroed.
void cltSummonRecord::Init(const sSummon* summon, const cltItemList15* equip) {
    ZeroRecord(this);
    if (summon) clSummon.Copy(summon);
    if (equip) clEquip.Copy(equip);
}

void cltSummonRecord::CopyFrom(const cltSummonRecord* other) {
    if (other && other != this) std::memcpy(static_cast<void*>(this), other, sizeof *this);
}

// The source must be terminated. Bytes behind the new terminator keep their old content, unlike in
// CopyField.
void CopyName31(char (&dst)[32], const char* src) {
    if (!src) return;
    const size_t keep = platform::SafeCutLength(src, std::strlen(src), 31);
    std::memcpy(dst, src, keep);
    dst[keep] = 0;
}

void SetNewDefaults(cltPIPInfo& info) {
    // Zeroing covers the whole record, so it has to come before the values below.
    ZeroRecord(&info);
    info.clCommon.siLife = 20;
    info.clCommon.siMana = 20;
    info.clCommon.clBA.Set(5, 5, 5, 5, 5, 5, 0);
    info.clCommon.siLevel = 1;
    info.clCommon.siBonus = 5;
    info.siFameLevel = 1;
}
