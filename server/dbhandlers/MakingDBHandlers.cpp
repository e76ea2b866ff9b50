/*
 * Finishes the making of an item once the database has answered. The handler finds the maker and
 * the receiver, who may be the same person, puts the item into the receiver's slot and stops there
 * if the making failed. Otherwise it works out person and skill experience, answers the maker,
 * passes on slot and money changes, then feeds quests, statistics and the receiver's shop order.
 * The order of steps matters: the slot message points at the stored item, and the shop is served
 * last and only when maker and receiver differ.
 */
#include "server/dbhandlers/MakingDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltServerEventManager.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/PersonDBHandlers.h"
#include "server/dbhandlers/PersonalShopDBHandlers.h"

namespace {

// Result 2 puts the item back and ends the handling; 1 and 3 both count as a finished making, and
// other values change nothing beyond the slot value.
enum : SI32 { kMadeFailed = 2 };
constexpr SI32 kExpReasonMaking = 4;
constexpr SI32 kMoneyReasonMaking = 18;
constexpr SI32 kVillageExpSession = 4;
constexpr SI32 kSkillExpLogFrom = 3000;
constexpr SI32 kMinisterOfMaking = 6;
constexpr SI32 kServiceMaking = 2;  // the item-making entry of the person's service dates
// Byte offset into the person's clBI, read raw in MakingExperience, so a change to the layout of
// clBI moves what is read.
constexpr size_t kSkillBonusByte = 193;
constexpr SI32 kShopMakeOrder = 3;
constexpr SI16 kShopClosedOrderDone = 2;

// Quest conditions of a make.
enum : SI32 {
    kQuestMakeItem = 4,
    kQuestMakeItem87 = 87,
    kQuestMakeLevel = 180,
    kQuestMakeLevel191 = 191,
    kQuestMakeType19 = 97,
    kQuestMakeSpecial = 133,
    kQuestMakeRare = 173,
    kQuestMakeSetGroup = 188,
};
constexpr SI32 kServerEventMakeLevel = 6;
constexpr SI32 kServerEventMakeRare = 7;

// The order counts: FirstBonus takes the first of these that is running and looks no further.
const char* const kMakeBonusEvents[] = {"VardunDay_MakeExpBonus150_6", "VardunDay_MakeExpBonus150_12",
                                        "VardunDay_MakeExpBonus200_21"};

// Clamps instead of wrapping, so an oversized 64-bit result ends at the SI32 limit.
SI32 ToS32(SI64 v) { return static_cast<SI32>(std::clamp<SI64>(v, INT32_MIN, INT32_MAX)); }
// Multiplies in 64 bits before dividing, so large values don't overflow; the fraction is cut off.
// For example 15 with 50 percent gives 15 + 7 = 22.
SI32 AddPercent(SI32 value, SI32 percent) { return ToS32(SI64{value} + SI64{percent} * value / 100); }

// A percentage set on the server beats the area table. Below that the first matching area bit
// decides, so the order of the tests matters if several bits are set.
SI32 EditionMakeBonus(const cltServer& server) {
    if (server.siMakeBonusPercent > 0) return server.siMakeBonusPercent;
    const UI32 area = server.uiServiceArea;
    if (area & ConstServiceArea_Korea) return 50;
    if (area & ConstServiceArea_Japan) return 20;
    if (area & (ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe)) return 30;
    // 30 needs both uiUSAException set and uiUSAException2 different from 1; any other combination
    // gives 100.
    if (area & ConstServiceArea_USA) return server.uiUSAException && server.uiUSAException2 != 1 ? 30 : 100;
    if (area & (ConstServiceArea_China | ConstServiceArea_Taiwan)) return 100;
    return 0;
}

// The first part of the bonus: the switch, the making service, buff 18, then a running bonus event.
SI32 FirstBonus(cltServer* server, const cltPersonInfo& person) {
    SI32 b = 0;
    const cltBufInfo& buffs = person.clBI.clBufInfo;
    // Only one of the three sources counts, and the switch wins even where the edition's bonus is
    // 0.
    if (server->bMakeBonusSwitch) b = EditionMakeBonus(*server);
    else if (person.clBI.clPremium[kServiceMaking].uiUse) b = 20;
    else if (buffs.IsHave(18) && buffs.GetPower(18) >= 0) b = buffs.GetPower(18);
    // A running event replaces the bonus found so far instead of adding to it, even if it is
    // smaller. Without event data the earlier value stays.
    if (cltEventTimeManager* events = MainManager<cltEventTimeManager>(server)) {
        for (const char* name : kMakeBonusEvents) {
            if (!events->IsEventTime(name, &server->sTime)) continue;
            if (const sEventTimeInfo* event = events->GetEvent(name)) b = event->siBonus;
            break;
        }
    }
    return b;
}

// Buffs 4, 7 and 8 compete and the largest counts, while 9, 27 and 32 add on top. With buff 4 at
// power 30, buff 7 and buff 9, the result is 100 + 100 = 200.
SI32 BuffBonus(const cltBufInfo& buffs) {
    SI32 b = 0;
    // Since b is still 0 here, a negative power is ignored.
    if (buffs.IsHave(4) && buffs.GetPower(4) >= b) b = buffs.GetPower(4);
    const bool b7 = buffs.IsHave(7), b8 = buffs.IsHave(8);
    if (b7 && b8) b = std::max(b, 150);
    else if (b7) b = std::max(b, 100);
    else if (b8) b = std::max(b, 50);
    if (buffs.IsHave(9)) b += 100;
    if (buffs.IsHave(27)) b += 100;
    if (buffs.IsHave(32)) b += 50;
    return b;
}

// The ministry's making class of the skills 3 to 12; 0 for any other skill.
SI32 MakeClassOfSkill(SI32 skill) {
    // Indexed by skill - 3, so skill 5 gives class 1; the range test below must match the table's
    // length.
    static constexpr SI32 kClass[] = {11, 7, 1, 2, 4, 3, 5, 6, 8, 9};
    return skill >= 3 && skill <= 12 ? kClass[skill - 3] : 0;
}

// Percentage added to skill experience by the minister in office. A skill without a class, a
// missing manager or a missing minister gives 0.
SI32 MinistryRate(cltServer* server, SI32 skill) {
    const SI32 makeClass = MakeClassOfSkill(skill);
    cltMinisterMgr* ministers = makeClass ? MainManager<cltMinisterMgr>(server) : nullptr;
    cltMinister* minister = ministers ? ministers->GetMinister(kMinisterOfMaking) : nullptr;
    const SI32 rate = minister ? minister->GetMakeRate(makeClass) : 0;
    // A rate outside 0 to 50 is dropped to 0, not clamped to the nearest limit.
    return rate >= 0 && rate <= 50 ? rate : 0;
}

// Year, month and day sit in separate decimal places, so comparing two numbers compares the dates.
SI32 DateNumber(const platform::SYSTEMTIME& t) { return t.wYear * 10000 + t.wMonth * 100 + t.wDay; }

bool GetsEventGift(SI32 type) {
    return (type >= 1 && type <= 10) || (type >= 17 && type <= 19) || (type >= 28 && type <= 30);
}

// Each of the two periods is tested and rolled on its own, so a making during an overlap can bring
// two gifts. Start and end days both belong to the period.
void MakingEventGifts(cltServer* server, cltCharServer& maker, SI32 itemType, SI32 skillExp) {
    const SI32 today = DateNumber(server->sTime);
    for (SI32 period = 0; period < 2; ++period) {
        const cltServer::sMakingEventPeriod& p = server->clMakingEvent[period];
        if (today < p.siStartDate || today > p.siEndDate) continue;
        // A tenth of the skill experience is the percent chance, at least 1 and at most the
        // period's cap: 250 experience gives 25, or 10 with a cap of 10.
        const SI32 chance = std::min(p.siChanceCap, std::max(1, skillExp / 10));
        if (platform::GameRand() % 100 >= chance) continue;
        SI32 unique = 0;
        // The second period has one fixed gift; the first splits between two, with rolls 0 to 50
        // giving 13012 and 51 to 99 giving 13007.
        if (GetsEventGift(itemType)) unique = period == 1 ? 13017 : (platform::GameRand() % 100 <= 50 ? 13012 : 13007);
        maker.GiveRandItem(unique, 1, 0, 0);
    }
}

// All zeros stand for a making that earned nothing.
struct sMakeExp {
    SI32 siExp = 0, siSkill = 0, siSkillExp = 0;
};

// Person experience and skill experience of a make of count items.
sMakeExp MakingExperience(cltServer* server, cltCharServer& maker, const sDBResponse_MakeItem& r) {
    sMakeExp out;
    cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = r.clItem.siUnique;
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    const cltItemPriceEntry* price = items ? items->GetItemPrice(unique) : nullptr;
    cltPersonInfo* person = maker.GetPersonInfo();
    // An item that needs no making skill, or lacks info or a price, earns nothing and stays out of
    // the price total.
    if (!info || !info->NeedsMakeSkill() || !price || !person) return out;
    server->siMadeItemPriceTotal += price->siPrice;
    const SI32 skill = info->sMake.siMakeSkill;
    out.siSkill = skill;
    const SI32 count = r.siMadeNum;
    // Picks one of three formula pairs, used for both person and skill experience. Switch 158 with
    // item type 17 or 18 goes before switch 108; the last form is the only one that takes the
    // price.
    const bool foodForm = server->IsCountrySwitch(158) && (info->siType == 17 || info->siType == 18);
    const bool secondForm = !foodForm && server->IsCountrySwitch(108);

    SI32 e = foodForm     ? server->GetMakeExp3(&maker, skill, unique, count)
             : secondForm ? server->GetMakeExp2(&maker, skill, unique, count)
                          : server->GetMakeExp(&maker, skill, unique, count, price->siPrice);
    // The tired rate is applied before the award, so the amount reported to the client is the
    // amount given.
    e = ToS32(maker.ApplyTiredRate(e));
    if (r.bNoExp) e = 0;
    else if (e > 0) maker.IncreaseExp(e, kExpReasonMaking);
    out.siExp = e;

    SI32 s = foodForm     ? server->GetMakeSkillExp3(&maker, skill, unique, count)
             : secondForm ? server->GetMakeSkillExp2(&maker, skill, unique, count)
                          : server->GetMakeSkillExp(&maker, skill, unique, count, price->siPrice);
    // The bonuses compound, each working on the result of the one before. 100 experience with a
    // first bonus of 50, a second of 100 and a ministry rate of 10 goes 150, 300, 330.
    const SI32 first = FirstBonus(server, *person);
    if (first > 0) s = AddPercent(s, first);
    const SI32 second = BuffBonus(person->clBI.clBufInfo);
    if (second > 0) s = AddPercent(s, second);
    s = std::max(0, AddPercent(s, MinistryRate(server, skill)));
    UI8 skillBonus = 0;
    std::memcpy(&skillBonus, reinterpret_cast<const UI8*>(&person->clBI) + kSkillBonusByte, 1);
    if (r.bNoExp) s = 0;
    else if (skillBonus == 1) s = AddPercent(s, 50);
    s = ToS32(maker.ApplyTiredRate(s));
    out.siSkillExp = s;
    // Person experience is already granted and stored in out; without skill experience there is no
    // village share, event gift or log line.
    if (s == 0) return out;

    maker.AddSkillExp(skill, s);
    if (person->clBI.siHomeVillage > 0) {
        // The home village gets a hundredth, rounded down: 250 sends 2, and anything under 100
        // sends 0.
        const sDBRequest_VillageMakeExp share(maker.GetPersonID(), s / 100, person->clBI.siHomeVillage);
        server->SendDBMsg(kVillageExpSession, &share, sizeof share);
    }
    MakingEventGifts(server, maker, info->siType, s);
    if (s >= kSkillExpLogFrom)
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config\\SkillExp.log", "Name:%s Exp:%d Item:%d Num:%d Item2:%d Result:%d", maker.GetName(),
                       static_cast<int>(s), static_cast<int>(unique), static_cast<int>(r.siMadeNum),
                       static_cast<int>(r.siOrderUnique), static_cast<int>(r.siResult));
    return out;
}

// The slot is indexed without a check, so the caller must test it first, and the item must already
// be stored because the message is filled from the receiver's own slot. A lucky making takes
// precedence over the shop tool when the option is chosen.
void SendMadeSlot(cltCharServer& receiver, const sDBResponse_MakeItem& r, SI32 exp) {
    const SI32 option = r.bLucky == 1 ? 7 : (r.siShopTool != 0 ? 9 : 2);
    sPersonItemChange change;
    change.Set(r.siItemPos, option, r.siMadeNum, exp, &receiver.GetPersonInfo()->clCharItem.clItem[r.siItemPos], 0, 0);
    SendToOwnClient(receiver, kMsgPersonItemChange, change);
}

void MakeQuestSteps(cltServer* server, cltCharServer& maker, const sDBResponse_MakeItem& r, const cltItemInfo* info) {
    const SI32 unique = r.clItem.siUnique;
    const SI32 level = info ? info->sCondition.siLevel : 0;
    maker.UpdateTimedRecord(kQuestMakeItem, unique, r.siMadeNum);
    maker.UpdateTimedRecord(kQuestMakeItem87, unique, r.siMadeNum);
    maker.UpdateTimedRecord(kQuestMakeLevel, level, r.siMadeNum);
    maker.UpdateTimedRecord(kQuestMakeLevel191, level, r.siMadeNum);
    if (info && info->siType == 19) {
        maker.SaveQuestCondition(kQuestMakeType19);
        if (info->siValue1 == 20) maker.SaveQuestCondition(kQuestMakeSpecial);
    }
    // The override can only raise the count: 3 made with an override of 5 counts as 5, 8 made
    // stays 8. Only the set group and the server event use n; the other steps take the number
    // really made.
    const SI32 n = std::max<SI32>(r.siMadeNum, maker.siQuestCountOverride);
    cltServerEventManager* events = server->IsCountrySwitch(124) ? MainManager<cltServerEventManager>(server) : nullptr;
    cltServerEventQuest* quest = events ? events->GetQuest() : nullptr;
    if (quest) quest->AddProgress(kServerEventMakeLevel, level, n);
    if (const SI32 group = r.clItem.GetUniqueGroup()) maker.UpdateTimedRecord(kQuestMakeSetGroup, group, n);
    const SI32 rare = r.clItem.GetRareGrade();
    maker.CountMadeForItemQuest(unique, r.siMadeNum, rare);
    // Only rare grades 1, 2 and 5 count as a rare making.
    if (rare == 1 || rare == 2 || rare == 5) {
        maker.UpdateTimedRecord(kQuestMakeRare, unique, r.siMadeNum);
        if (quest) quest->AddProgress(kServerEventMakeRare, 0, n);
    }
}

// The item manager's count is kept even when the statistics object is missing. The slot counter
// grows by one per answer, not per item made.
void CountMade(cltServer* server, const sDBResponse_MakeItem& r) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = r.clItem.siUnique;
    if (items) items->AddItemStatMakeNum(unique, r.siMadeNum);
    NStatistics* statistics = MainManager<NStatistics>(server);
    if (!statistics) return;
    statistics->AddValue("Item", unique, "MakeNum", r.siMadeNum);
    statistics->SetValue("Item", unique, "Name", items ? items->GetName(unique) : nullptr);
    if (r.clItem.uiCrystalSlotNum >= 1)
        statistics->AddValue("Item", unique, ("Slot" + std::to_string(r.clItem.uiCrystalSlotNum)).c_str(), 1);
}

// The receiver's making order at its shop counts the made items down; a finished order closes it.
void ServeMakeOrder(cltCharServer& maker, cltCharServer& receiver, const sDBResponse_MakeItem& r) {
    sPersonShopData& shop = receiver.clShopData;
    cltItem& order = shop.clItem[0];
    // The order is always the shop's first item. An open shop with another mode or another item is
    // left untouched, and the maker is only sent its current data.
    if (receiver.IsShopOpen() && shop.siShopMode == kShopMakeOrder && order.siUnique == r.siOrderUnique) {
        receiver.SetUpdateSwitch(eUpdateKind::Status, 1, 0);
        // With items made, the maker is told and the order's count stays as it is here. With none
        // made, the response's add-back count returns to the order, held between 0 and the pile
        // limit: 5 left plus 3 gives 8.
        if (r.siMadeNum > 0) {
            const sMakeOrderDoneBody done{static_cast<SI16>(maker.GetId()), 1, r.siOrderUnique, r.siMadeNum};
            SendAnswer<GAMEMSG_RESPONSE_MAKEPERSONALSHOP>(maker, done);
        } else {
            order.SetItemNum(std::clamp<SI32>(SI32{order.siItemNum} + r.siAddBackCount, 0, MAX_ITEM_PILE_NUMBER));
        }
        // An order with something left is shown again to the receiver; at zero the shop is emptied
        // and closed.
        if (order.siItemNum > 0) {
            SendShopData(receiver, static_cast<SI16>(receiver.GetId()), shop);
        } else {
            shop.Clear();
            receiver.SetShopMode(0, nullptr);
            receiver.uiPersonalShop[0] = receiver.uiPersonalShop[1] = 0;
            sShopClosedBody closed{receiver.GetCharUnique(), receiver.GetPersonID(), kShopClosedOrderDone, {}};
            cltMsg msg = SentMsg<GAMEMSG_RESPONSE_STOPPERSONALSHOP>(closed);
            receiver.SendClientMsg(msg, 1);
        }
    } else if (!receiver.IsShopOpen()) {
        shop.siShopMode = 0;
    }
    // Sent after every branch, so the maker also sees a shop that has just been cleared or was
    // already closed.
    SendShopData(maker, static_cast<SI16>(receiver.GetId()), shop);
}

void DoMsg_DBMSG_RESPONSE_MAKEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MakeItem>(record);
    cltCharServer* maker = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!maker || !maker->GetPersonInfo()) return;
    // The same person gives the same pointer, which the last step relies on to tell a making for
    // oneself from one for another. If either is gone, nothing is handled.
    cltCharServer* receiver = r.siPersonID == r.siReceiverPersonID ? maker : DBOnlinePerson(server, r.siReceiverPersonID);
    if (!receiver || !receiver->GetPersonInfo()) return;
    // Done before the result is looked at, so a failed making resets the slot value as well.
    receiver->SetSlotValue(r.siItemPos, 0);
    if (r.siResult == kMadeFailed) {
        receiver->PutItem(r.siItemPos, r.clItem);
        return;
    }
    if (r.siResult != 1 && r.siResult != 3) return;
    // told after the making's answer, with the count made and the experience
    receiver->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);

    // A finished answer with no items made still runs the steps below, but with zero experience.
    const sMakeExp exp = r.siMadeNum != 0 ? MakingExperience(server, *maker, r) : sMakeExp{};
    sMakeItemResultBody result{};
    result.clItem = r.clItem;
    // Only the copy in the answer carries the number made; r.clItem keeps the count that was
    // stored in the slot.
    result.clItem.siItemNum = r.siMadeNum;
    result.siExp = exp.siExp;
    result.siSkill = exp.siSkill;
    result.siSkillExp = exp.siSkillExp;
    result.siMakeLogValue = maker->siMakeLogValue1;
    SendAnswer<GAMEMSG_RESPONSE_MAKEITEM_INFO>(*maker, result);
    // Cleared only after the first value has gone into the answer above.
    maker->siMakeLogValue1 = maker->siMakeLogValue2 = 0;
    if (IsPersonItemSlot(r.siItemPos)) SendMadeSlot(*receiver, r, exp.siExp);

    // Both amounts come ready from the response and are set, not added up here. The setting is
    // silent because SendMoney tells each client itself, with the making as the reason.
    if (r.siChangedMoney != 0) {
        maker->SetMoneyFromAnswer(r.siMakerMoney, eRecordNotice::Silent);
        SendMoney(*maker, r.siMakerMoney, 0, kMoneyReasonMaking);
        receiver->SetMoneyFromAnswer(r.siReceiverMoney, eRecordNotice::Silent);
        SendMoney(*receiver, r.siReceiverMoney, 0, kMoneyReasonMaking);
    }
    const cltItemManager* items = MainManager<cltItemManager>(server);
    MakeQuestSteps(server, *maker, r, items ? items->GetItemInfo(r.clItem.siUnique) : nullptr);
    CountMade(server, r);
    if (maker != receiver) ServeMakeOrder(*maker, *receiver, r);
}

// Ties the message number to its record type and handler; a further response of this group needs
// its own row here.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_MakeItem>(DBMSG_RESPONSE_MAKEITEM, "DBMSG_RESPONSE_MAKEITEM", &DoMsg_DBMSG_RESPONSE_MAKEITEM),
};

}  // namespace

ServerDBRows MakingDBRows() { return kRows; }
