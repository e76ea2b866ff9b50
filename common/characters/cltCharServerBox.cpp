// The server character's boxes and random-content items: the new items are made at once, their
// slots found and locked, and the database manager asked to swap the box for them in one request.
#include <algorithm>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/BoxContents.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

using namespace boxcontent;

namespace {

// The slots a new item may take.
constexpr SI32 kFirstBoxSlot = 15;
// Both ends are included, which makes 64 slots. OpenBox holds only the boxes not marked single to
// this range.
constexpr SI32 kLastBoxSlot = 78;

SI32 Rand() { return platform::GameRand(); }

// The row count and the weight total both come from the table itself, so a row can be added to a
// table without touching the callers. They test the returned pointer for null before reading it.
template <size_t N>
const sBoxRecord* Pick(const sBoxRecord (&rows)[N]) {
    return PickEntryByWeight(rows, static_cast<SI32>(N), static_cast<SI32>(Total(rows)));
}

template <size_t N>
SI32 PickUnique(const SI32 (&list)[N]) {
    return PickRandomValue(list, static_cast<SI32>(N));
}

bool IsOddHero(SI32 kind) { return kind == 5 || kind == 7; }
bool IsEvenHero(SI32 kind) { return kind == 6 || kind == 8; }

// The eleven uniques of the lucky box and its count roll.
constexpr SI32 k13301Uniques[] = {24000, 7860, 24020, 2710, 2700, 5350, 5355, 5360, 5365, 24045, 3865};
// With s from 1 to 100, the shares are 30, 35, 25, 5 and 5 percent for the counts 1 to 5. A roll
// of 65 still gives 2, while 66 gives 3.
SI32 LuckyBoxCount() {
    const SI32 s = Rand() % 100 + 1;
    return s <= 30 ? 1 : s <= 65 ? 2 : s <= 90 ? 3 : s <= 95 ? 4 : 5;
}

// The paired boxes: the pair of hero kinds 5 and 7, then that of kinds 6 and 8.
struct sBoxPair {
    SI32 box;
    // Index 0 becomes the first item and index 1 the second, except where UseBoxItem reverses the
    // pair.
    SI32 odd[2];
    SI32 even[2];
};
// UseBoxItem dereferences its search in this table without testing for the end, so each box number
// in that case group needs a row here.
constexpr sBoxPair kPairs[] = {
    {13306, {23392, 23692}, {23390, 23690}}, {13313, {23388, 23688}, {23386, 23686}},
    {13323, {23095, 23705}, {23096, 23710}}, {13332, {23112, 23729}, {23113, 23730}},
    {13341, {23115, 23734}, {23116, 23735}},
};

// The count of a range box's row: the lowest count, or a draw within the range.
SI32 RangeCount(SI32 lo, SI32 hi) {
    const SI32 span = hi - lo + 1;
    // The span counts both ends, so 10 to 20 gives 11. An empty range has to leave here, because a
    // span of 0 would make the modulo below divide by zero.
    if (span <= 0) return lo;
    return Rand() % span > 0 ? lo + Rand() % span : lo + 1;
}

}  // namespace

// Entry i of made belongs in slot at[i], so the two arrays must be filled in step. With a count of
// 1 the second item's fields stay as the request's constructor left them.
void cltCharServer::SendOpenBox(const cltItem& box, SI32 slot, const cltItem* made, const SI32* at, SI32 count) {
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    sDBRequest_OpenBoxItem request(GetPersonID(), static_cast<SI16>(slot), box);
    if (count >= 1) {
        request.siPos1 = static_cast<SI16>(at[0]);
        request.clItem1 = made[0];
        // One flag is asked by the item's unique and the other of the made item itself. Without an
        // item manager they fall back to 1 and 0.
        request.bNotObject1 = items && items->IsObjectItem(made[0].siUnique) ? 0 : 1;
        request.bIsObject1 = items && made[0].IsObject(items) ? 1 : 0;
    }
    if (count >= 2) {
        request.siPos2 = static_cast<SI16>(at[1]);
        request.clItem2 = made[1];
        request.bNotObject2 = items && items->IsObjectItem(made[1].siUnique) ? 0 : 1;
        request.bIsObject2 = items && made[1].IsObject(items) ? 1 : 0;
    }
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

// The output is reset before anything can fail, so after a false result it holds no earlier item.
// The grade is passed because the call takes its address; it is not read afterwards.
bool cltCharServer::MakeBoxItem(const sBoxDraw& draw, cltItem* out) {
    cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    out->Init();
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(draw.unique, out, 0, 0, &grade, 0, 0, 0, 0, 0, draw.period)) return false;
    out->SetItemNum(draw.count);
    return true;
}

// Each path returns false, also the one that has sent the request, so callers cannot read the
// result as success or failure.
bool cltCharServer::OpenBox(const cltItem& box, SI32 slot, const sBoxDraw (&draws)[2], bool single, SI32 packedShift) {
    sBoxDraw wanted[2];
    SI32 n = 0;
    // Draws with no unique or no count are dropped and the rest move up, so made[0] is in use
    // whenever there is anything to give. A case in UseBoxItem can therefore refuse a hero simply
    // by leaving the unique at 0.
    for (const sBoxDraw& d : draws)
        if (d.unique > 0 && d.count > 0) wanted[n++] = d;
    if (n == 0) return false;
    // One empty slot is asked for per item, before anything is made. Only a single box answers the
    // client when there is no room; the others stop without a message.
    if (!HasEmptySlots(n, INVSECTION_ALL)) {
        if (single) MainService<cltServerCore>().SendServerResponse(0, 0, 0, GetId());
        return false;
    }
    cltItem made[2];
    SI32 at[2] = {};
    for (SI32 i = 0; i < n; ++i) {
        if (!MakeBoxItem(wanted[i], &made[i])) return false;
        // The draw gives 6 to 15, and 15 is the largest value that 4 bits can hold. A wider draw
        // would not fit the field.
        if (packedShift >= 0)
            cltItem::SetField(made[i].uiTypeValue, packedShift, 4, static_cast<UI32>(Rand() % 10 + 6));
        // The start date is written only on an item that has a number of use days.
        if (wanted[i].stampDate && made[i].uiDateUseDay > 0) {
            platform::SYSTEMTIME now;
            platform::GetLocalTime(&now);
            // The year is kept as an offset from 2000 in one byte, so 2024 is stored as 24. The
            // test keeps a clock set to 2000 or earlier from giving a zero or wrapped offset.
            if (now.wYear > 2000) {
                made[i].uiDateYear = static_cast<UI8>(now.wYear - 2000);
                made[i].uiDateMonth = static_cast<UI8>(now.wMonth);
                made[i].uiDateDay = static_cast<UI8>(now.wDay);
            }
        }
    }
    // Slots are looked for only after all items exist, so a failure while making one leaves no
    // slot locked.
    for (SI32 i = 0; i < n; ++i) {
        at[i] = FindItemPlace(made[i], INVSECTION_ALL);
        // A single box accepts any slot that is not negative and takes no lock. That suffices
        // because the cases that set the flag fill just one draw.
        if (single) {
            if (at[i] < 0) return false;
            continue;
        }
        // A negative result, meaning no place was found, also falls below the first slot and is
        // caught by the same test.
        if (at[i] < kFirstBoxSlot || at[i] > kLastBoxSlot) return false;
        // the second item must not be offered the first one's empty slot
        SetSlotValue(at[i], static_cast<SI32>(NowClock()));
    }
    SendOpenBox(box, slot, made, at, n);
    return false;
}

// No prize is drawn here: the client gets the list to show, the database manager gets the box
// number with the person and character, and the use is then closed.
bool cltCharServer::UsePrizeWheel(const cltItem& box) {
    if (!HasEmptySlots(1, INVSECTION_ALL)) return false;
    sMsgRouletteBoxList list{};
    // Both ends of the copy must come from the same table, hence the same condition twice.
    std::copy(std::begin(box.siUnique == 13334 ? kWheel1 : kWheel2), std::end(box.siUnique == 13334 ? kWheel1 : kWheel2),
              list.clPrize);
    // The count sent is the constant and not the number of rows copied, so both wheel tables have
    // to match it.
    list.siCount = MAX_ROULETTE_PRIZE;
    list.siBoxUnique = box.siUnique;
    cltMsg msg(GAMEMSG_RESPONSE_ROULETTEBOXLIST, sizeof list, &list);
    SendNetMsg(msg);
    const sDBRequest_ItemUseValues request(GetPersonID(), GetId(), box.siUnique);
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
    return CloseUse(box);
}

// Each case only fills the draws and options; making the items, finding slots and sending are left
// to OpenBox. The wheels are the exception and return directly.
bool cltCharServer::UseBoxItem(const cltItem& box, SI32 slot) {
    const SI32 unique = box.siUnique;
    const SI32 hero = GetKind();
    const bool japan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    // This is the use period of the box's own item record. Boxes 13326, 13327, 13328 and 13333
    // give it to their prize in place of the row's period.
    const SI32 infoPeriod = info ? info->clItem.uiDateUseDay : 0;
    sBoxDraw d[2];
    bool single = false;
    SI32 packedShift = -1;
    auto fromRow = [&](sBoxDraw& out, const sBoxRecord* row, bool withPeriod) {
        if (!row) return;
        out.unique = row->siUnique;
        out.count = row->siCount;
        out.period = withPeriod ? row->siPeriod : 0;
    };
    switch (unique) {
        case 13334:
        case 13339: return UsePrizeWheel(box);
        case 13300: d[0].unique = 23695, d[1].unique = 23395; break;
        case 13320: d[0].unique = 23718, d[1].unique = 23108; break;
        case 13301: {
            // Rolls 1 to 5 give 18510. Rolls 6 to 10 give 13027 only while the switch is on;
            // otherwise they join 11 to 100 and draw from the list.
            const SI32 r = Rand() % 100 + 1;
            if (r <= 5) d[0] = {18510, 1, 30};
            else if (r <= 10 && Switch(Switch_ArchangelArchdevil)) d[0] = {13027, 1, 7};
            else d[0].unique = PickUnique(k13301Uniques), d[0].count = LuckyBoxCount();
            break;
        }
        case 13302: {
            // China's list is the first 18, Korea's the whole 24, every other area the first 23
            const bool china = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China);
            const bool korea = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea);
            // The area selects a leading part of the list, so the order of k13302 matters: an
            // entry inserted early changes what the shorter parts contain.
            d[0].unique = PickRandomValue(k13302, china ? 18 : korea ? 24 : 23);
            break;
        }
        // The total is given as 100 and not summed from the rows as in Pick, so changed weights
        // must be kept in step with it.
        case 13303: d[0].unique = PickByWeight(k13303, static_cast<SI32>(std::size(k13303)), 100); break;
        case 13304: {
            SI32 known[std::size(k13304)];
            // Only the first n entries of known are filled, so the pick is limited by n and not by
            // the array's size.
            const SI32 n = CollectValidItemUniques(k13304, static_cast<SI32>(std::size(k13304)), known,
                                                   static_cast<SI32>(std::size(known)));
            d[0].unique = PickRandomValue(known, n);
            break;
        }
        case 13305: d[0].unique = hero == 5 ? 13610 : hero == 6 ? 13611 : hero == 7 ? 13608 : hero == 8 ? 13609 : 0; break;
        case 13306:
        case 13313:
        case 13323:
        case 13332:
        case 13341: {
            const sBoxPair& pair = *std::find_if(std::begin(kPairs), std::end(kPairs), [&](const sBoxPair& p) { return p.box == unique; });
            const SI32* chosen = nullptr;
            // With the switch on, the hero's kind decides and a kind outside 5 to 8 gets nothing.
            // With it off, a coin flip decides for every hero.
            if (Switch(Switch_GachaAvatarCorrect)) chosen = IsOddHero(hero) ? pair.odd : IsEvenHero(hero) ? pair.even : nullptr;
            else chosen = Rand() % 2 == 0 ? pair.odd : pair.even;
            if (!chosen) break;
            // For 13306 with the switch off, the even pair is placed as 23690 first and 23390
            // second.
            const bool reversed = unique == 13306 && !Switch(Switch_GachaAvatarCorrect);
            d[0].unique = chosen[reversed ? 1 : 0], d[1].unique = chosen[reversed ? 0 : 1];
            break;
        }
        case 13307: case 13308: case 13309: case 13310: case 13311: case 13312: {
            // Indexed by the box number less 13307. The last two are not in rising order: 13311
            // writes at bit 20 and 13312 at bit 16.
            static constexpr SI32 kShift[] = {0, 4, 8, 12, 20, 16};
            // The uniques lie 5 apart, so 13307 gives 7530 and 13312 gives 7555.
            d[0] = {7530 + (unique - 13307) * 5, 1, 30};
            packedShift = kShift[unique - 13307];
            break;
        }
        case 13314:
        case 13315: {
            // 13314's ten ranges: (10, 20) four times, (1, 5) five times, (5, 10) once; 13315's all (10, 20)
            static constexpr SI32 kRanges[10][2] = {{10, 20}, {10, 20}, {10, 20}, {10, 20}, {1, 5},
                                                    {1, 5},   {1, 5},   {1, 5},   {1, 5},   {5, 10}};
            d[0].unique = unique == 13314 ? PickUnique(k13314) : PickUnique(k13315);
            // The range is drawn apart from the item, so for 13314 any unique can come with any
            // range. A pick of 9 gives the range 5 to 10.
            const SI32 pick = Rand() % 10;
            const SI32* range = unique == 13314 ? kRanges[pick] : kRanges[0];
            d[0].count = RangeCount(range[0], range[1]);
            break;
        }
        case 13316: {
            // Parity is used here and not IsOddHero, so a kind outside 5 to 8 also gets a table.
            const bool odd = hero % 2 == 1;
            const sBoxRecord* row = japan ? (odd ? Pick(k13316JapanOdd) : Pick(k13316JapanEven))
                                          : (odd ? Pick(k13316Odd) : Pick(k13316Even));
            fromRow(d[0], row, true);
            // The swap comes after the draw, so the item keeps its row's weight, count and period.
            if (d[0].unique == 15900 && pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Taiwan)) d[0].unique = 15901;
            d[0].stampDate = true;
            break;
        }
        case 13317:
        case 13330:
        case 13338: {
            static constexpr SI32 kDolls[][2] = {{13615, 13616}, {13623, 13624}, {13633, 13632}};
            const SI32* dolls = kDolls[unique == 13317 ? 0 : unique == 13330 ? 1 : 2];
            const SI32 k = Rand() % 2;
            // If the character already has the drawn doll's summon, the other doll is given,
            // without a second check.
            d[0].unique = KeepsSummonOfDoll(dolls[k]) ? dolls[1 - k] : dolls[k];
            break;
        }
        case 13318: fromRow(d[0], Pick(k13318), true); break;
        case 13319: fromRow(d[0], Pick(k13319), true); break;
        case 13321:
            fromRow(d[0], Pick(k13321), true);
            if (d[0].unique == 2765) d[0].count = Rand() % 5 + 1;
            break;
        case 13322:
            single = true;
            d[0].unique = hero == 5 ? 13617 : hero == 6 ? 13619 : hero == 7 ? 13618 : hero == 8 ? 13620 : 0;
            break;
        case 13324: fromRow(d[0], Pick(k13324), true); break;
        case 13326:
            single = true;
            // The row's count is an upper limit: 10 gives 1 to 10. A row with 0 yields no item,
            // since OpenBox drops it.
            if (const sBoxRecord* row = japan ? Pick(k13326Japan) : Pick(k13326))
                d[0] = {row->siUnique, row->siCount > 0 ? Rand() % row->siCount + 1 : 0, infoPeriod};
            break;
        case 13327:
        case 13328:
            if (const sBoxRecord* row = unique == 13327 ? Pick(k13327) : Pick(k13328))
                d[0] = {row->siUnique, row->siCount, infoPeriod};
            break;
        case 13329: single = true, d[0].unique = PickUnique(k13329); break;
        case 13331:
            fromRow(d[0], Pick(k13331), true);
            // Eight rolls in ten add a second item, and only then are two empty slots needed.
            if (Rand() % 10 >= 2) fromRow(d[1], Pick(k13331Second), true);
            break;
        case 13333:
            // The row's period field serves as the highest count here. A count of 5 with a period
            // of 10 gives 5 to 10; a period not above the count leaves the count fixed.
            if (const sBoxRecord* row = Pick(k13333))
                d[0] = {row->siUnique, row->siCount + (row->siPeriod > row->siCount ? Rand() % (row->siPeriod - row->siCount + 1) : 0),
                        infoPeriod};
            break;
        case 13335: single = true, fromRow(d[0], Pick(k13335), true); break;
        case 13336: single = true, d[0].unique = IsEvenHero(hero) ? 13628 : IsOddHero(hero) ? 13629 : 0; break;
        // Values 0 to 4 of 1000 win 12506, a chance of 5 in 1000.
        case 13337: single = true, d[0].unique = Rand() % 1000 <= 4 ? 12506 : PickUnique(k13337); break;
        case 13342: fromRow(d[0], Pick(k13342), true); break;
        default: return false;
    }
    return OpenBox(box, slot, d, single, packedShift);
}

// The doll's eighth use value is compared with the kind of each summon the person has. A value of
// 0 or less is refused first, so it cannot match an entry whose kind is 0.
bool cltCharServer::KeepsSummonOfDoll(SI32 doll) const {
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    const cltItemInfo* info = items ? items->GetItemInfo(doll) : nullptr;
    const cltPersonInfo* person = GetPersonInfo();
    if (!info || !person || info->siUseValue8 <= 0) return false;
    for (const sSummon& s : person->clSummonInfo.clSummon)
        if (s.siKind == info->siUseValue8) return true;
    return false;
}
