/*
 * Decides which items a kill yields and who gets them. GetItem serves a lone killer and
 * PartyGetItem a party: both roll the drop, adjust its count by luck and strength, settle claims,
 * may turn the value into hunting ground earnings, and otherwise lay the item on the ground. Both
 * go on to a capture roll unless a lost claim ends them first. The event and rare item rolls stand
 * apart and put their items straight into the killer's hands through Give. Chances come from
 * clSettings and the world's events, and characters are looked up by id on each call.
 */
#include "common/combat/cltKillRewards.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/NotBuilt.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NStatistics.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBattleWorld.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300EventMonsterNotice.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

// The rules live as long as the main object: the instance reports and the statistics entries keep
// their last kMaxRecords.
constexpr size_t kMaxRecords = 1000;

constexpr SI32 kMapNoEventItems = 108;
constexpr SI32 kResponseNoRoom = 19000;
constexpr SI32 kSkillCapture = 31;
constexpr SI32 kPartyRange = 30;
constexpr SI32 kMaxLuck = 100;
constexpr SI32 kFourLeafBuff = 12;
constexpr UI32 kFourLeafClock = 10000;
constexpr SI32 kBigRaccoonDropText = 7610;
constexpr SI32 kTreasureNoticeKind = 3;      // the treasure notice's kind that carries a text
constexpr UI32 kTreasureNoticeTextSize = 256;

SI32 Rand() { return platform::GameRand(); }
// The 30-bit roll of two draws; non-negative by construction (each draw is 0..32,767).
SI32 Rand30() { return (Rand() << 16) | Rand(); }

// Minutes and smaller fields stay 0, so an end time of hour 23 means 23:00 sharp and 23:30 is
// already outside.
platform::SYSTEMTIME Time(int y, int mo, int d, int h) {
    platform::SYSTEMTIME t{};
    t.wYear = static_cast<uint16_t>(y);
    t.wMonth = static_cast<uint16_t>(mo);
    t.wDay = static_cast<uint16_t>(d);
    t.wHour = static_cast<uint16_t>(h);
    return t;
}

// Orders two times by their calendar fields, day of week ignored.
long long Key(const platform::SYSTEMTIME& t) {
    // The factors 13 and 32 lie above the highest month and day, so a lower field can never spill
    // over a higher one. The result is good for comparing only; the difference of two keys is no
    // duration.
    return ((((static_cast<long long>(t.wYear) * 13 + t.wMonth) * 32 + t.wDay) * 24 + t.wHour) * 60 + t.wMinute) *
               60000LL +
           t.wSecond * 1000LL + t.wMilliseconds;
}

// Both ends belong to the period, and a start later than the end gives a period that never holds.
bool Between(const platform::SYSTEMTIME& now, const platform::SYSTEMTIME& a, const platform::SYSTEMTIME& b) {
    return Key(now) >= Key(a) && Key(now) <= Key(b);
}

bool IsPerson(const cltCharCommon& c) { return IsPersonCharUnique(c.GetCharUnique()); }

SI32 Luck(const cltCharCommon& c) { return c.clParam.clTotalBA.siLuk; }
SI32 Strength(const cltCharCommon& c) { return c.clParam.clTotalBA.siStr; }
// These are the person's own ability values, as opposed to the totals that Luck and Strength read.
// The result is null without person info, so callers must check it.
const cltBasicAbility* Base(const cltCharCommon& c) {
    const cltPersonInfo* p = c.GetPersonInfo();
    return p ? &p->clIP.clCommon.clBA : nullptr;
}

// Status bit 0x200000 of the status word with status flag 16: a target that leaves nothing.
bool LeavesNothing(const cltCharCommon& t) {
    return (t.clStatus.siStatus & 0x200000) != 0 && (t.clStatus.siStatus & 16) != 0;
}

// The count bonus of a luck: b = luck / 30; when b > 0 one more when min(rand() % b + 1, 15) >=
// rand() % 100 + 1.
SI32 CountBonus(SI32 luck) {
    // Luck below 30 never gives a bonus. At 90, b is 3 and the first roll gives 1 to 3, so the
    // chance is 1 to 3 percent, 2 on average. The cap of 15 begins to matter above luck 450.
    const SI32 b = luck / 30;
    if (b <= 0) return 0;
    const SI32 r = Rand() % b;
    return std::min(r + 1, 15) >= Rand() % 100 + 1 ? 1 : 0;
}

// The strength rule: a strong target takes 3 or 2 off, the count staying at least 1.
SI32 StrengthRule(SI32 count, SI32 p, SI32 t) {
    // The percent is the target's strength over the killer's, so a weak target costs items: 60
    // against 200 is 30 percent and takes 3 off, 100 is 50 percent and takes 2, and from 70
    // percent nothing goes. Testing p for 0 first keeps the division from failing.
    if (p < 0) return count;
    if (p == 0 || static_cast<SI64>(t) * 100 / p < 40)
        count -= 3;
    else if (static_cast<SI64>(t) * 100 / p < 70)
        count -= 2;
    return std::max(count, 1);
}

}  // namespace

cltKillRewards::cltKillRewards(cltCommonLogic& main, cltBattleWorld& world) : m_main(main), m_world(world) {}

// Gives null for an invalid id or a missing manager, so callers need to test just the pointer.
cltCharCommon* cltKillRewards::Char(SI32 id) const {
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    return cm && cm->IsValidCharId(id) ? cm->GetChar(id) : nullptr;
}
// Callers read a character's state through Char but pay it through this one, and a null here means
// that there is nobody to pay.
cltCharCommon* cltKillRewards::Server(SI32 id) const {
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    return cm && cm->IsValidCharId(id) ? cm->GetCharOnServer(id) : nullptr;
}

bool cltKillRewards::HasBuff(const cltCharCommon& c, SI32 buff) {
    const cltPersonInfo* person = c.GetPersonInfo();
    return person && person->clBI.clBufInfo.IsHave(buff);
}
bool cltKillRewards::IsServerEventRewardMap(SI32) {
    NotBuilt("cltKillRewards::IsServerEventRewardMap");
    return false;
}
bool cltKillRewards::IsNoCaptureMap(SI32) {
    NotBuilt("cltKillRewards::IsNoCaptureMap");
    return false;
}
// Without the party manager (the main object's form asks it) the killer takes the drop.
SI32 cltKillRewards::PartyItemRule(SI32) { return 2; }
// An item stands for a monster kind when it is that kind's doll.
SI32 cltKillRewards::CaptureItem(SI32 kind) {
    const cltItemManager* items = MainManager<cltItemManager>(&m_main);
    if (!items || kind <= 0) return 0;
    SI32 unique = 0;
    // The loop runs to the end, so if several items name the kind the last one wins. Kinds of 0 or
    // less are refused above, since items with a use value of 0 would match them.
    for (const cltItemInfo* info : items->pclItemInfo)
        if (info && info->siUseValue8 == kind) unique = info->GetUnique();
    return unique;
}
const cltKindInfo* cltKillRewards::SummonKindInfo(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&m_main);
    return kinds ? kinds->GetSummonKindInfo(kind) : nullptr;
}
bool cltKillRewards::HasFixedRateMark(const cltKindInfo&) {
    NotBuilt("cltKillRewards::HasFixedRateMark");
    return false;
}
SI32 cltKillRewards::NextItemTaker(SI32, const SI32*, SI32) { return 0; }
bool cltKillRewards::RollDrop(const cltCharCommon& target, cltItem* item) {
    cltItemManager* items = MainManager<cltItemManager>(&m_main);
    const cltKindInfo* kind = target.GetOwnKindInfo();
    // A missing manager or kind record looks the same as a roll without a drop, and the callers
    // treat both alike.
    return items && kind && items->MakeDropItem(0, 0, kind, item);
}
SI64 cltKillRewards::ItemPrice(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(&m_main);
    // A price of 0 also keeps the drop out of the hunting ground earnings in HuntAndInstance.
    return items ? items->GetItemPriceValue(unique) : 0;
}
// Nobody dropped it: the ground item keeps no person id.
void cltKillRewards::HandOverDropItem(cltCharCommon&, const cltCharCommon& target, const cltItem& item, SI32) {
    // The item lies where the target stands. The receiver has already had its effect by then,
    // through the tired rate and buffs that set the count.
    MainService<cltServerCore>().PlaceGroundItem(target.GetMapIndex(), target.GetX(), target.GetY(), item, 0);
}
bool cltKillRewards::IsFourLeafItem(SI32) { return false; }

bool cltKillRewards::Give(cltCharCommon& receiver, SI32 unique, SI32 count) {
    // Any answer but 1 counts as a failure, and the receiver is told that there was no room.
    const SI32 answer = receiver.GiveRandItem(unique, count, 1, 0);
    if (answer == 1) return true;
    m_world.SendServerResponse(kResponseNoRoom, unique, 0, receiver.GetCharUnique());
    return false;
}

void cltKillRewards::LogGet(const char* file, const char* what, const cltCharCommon& k, SI32 unique, SI32 count) {
    cltLog* log = MainManager<cltLog>(&m_main);
    if (!log) return;
    log->Write(file, "%s Get User : \t[%s]\t / RareItem Unique, Num : \t[%d]\t[%d]", what, k.GetName(),
               static_cast<int>(unique), static_cast<int>(count));
}

bool cltKillRewards::InHuntingGround(const cltCharCommon& c) const {
    const SI32 m = c.GetMapIndex();
    // The range is half open, so a map that passes gives an index from 0 to KILLREWARD_HUNT_MAPS -
    // 1 once the first map is subtracted, as HuntAndInstance does.
    return m >= KILLREWARD_FIRST_HUNT_MAP && m < KILLREWARD_FIRST_HUNT_MAP + KILLREWARD_HUNT_MAPS;
}

// ---------------------------------------------------------------------------------------------
// The event items and rare items

bool cltKillRewards::NewYearMonsterItem(SI32 killerId, SI32 targetId) {
    cltCharCommon* k = Char(killerId);
    if (!k || !Char(targetId)) return false;
    cltCharCommon* ks = Server(killerId);
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    bool result = false;
    static constexpr SI32 kFirstItems[3] = {13006, 13010, 13009};
    // The two periods are checked independently, each with its own chance, so where they overlap
    // one kill can give an item from both.
    for (SI32 w = 0; w < 2; ++w) {
        if (!Between(now, clSettings.clNewYearStart[w], clSettings.clNewYearEnd[w])) continue;
        if (!IsPerson(*k) || InHuntingGround(*k) || k->GetMapIndex() == kMapNoEventItems) continue;
        if (k->GetLevel() < 1) return false;
        if (Rand() % 100 < clSettings.siNewYearChance[w]) {
            const SI32 unique = w == 0 ? kFirstItems[Rand() % 3] : 13016;
            if (ks && Give(*ks, unique, 1)) result = true;
        }
    }
    // This event does not depend on the two periods above, nor on their person and map conditions.
    if (m_world.IsEventTime("NewYearEvent") && ks) {
        static constexpr sValueWeight kNewYearItem[1] = {{13303, 1}};
        if (PickByWeight(kNewYearItem, 1, 300) == 13303 && Give(*ks, 13303, 1)) {
            LogGet("Config\\NewYearItemInMonster.log", "RareItem", *k, 13303, 1);
            result = true;
        }
    }
    return result;
}

// The result counts in 20000ths, as the caller rolls it. Luck 60 gives 140 x 60 / 18 = 466, about
// 2.3 percent, and luck 100 gives 882, about 4.4 percent. The cap at 100 also protects the
// divisor, which would shrink to about zero at luck 168.
SI32 cltKillRewards::RareItemChance(SI32 luck) {
    const double L = std::min(luck, kMaxLuck);
    const double divisor = static_cast<double>(28.0f) - L * static_cast<double>(0.16666667f);
    return static_cast<SI32>((200.0 - L) * L / divisor);
}

bool cltKillRewards::RareItemInMonster(SI32 killerId, SI32 targetId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* t = Char(targetId);
    cltCharCommon* ks = Server(killerId);
    if (!k || !t || !ks) return false;
    // Targets below level 25 give nothing, and the levels may differ by 30 at most.
    if (t->GetLevel() < 25 || std::abs(k->GetLevel() - t->GetLevel()) >= 31) return false;
    if (Rand() % 20000 >= RareItemChance(Luck(*k))) return false;
    return Give(*ks, 13325, 1);
}

SI32 cltKillRewards::RareGrade(UI32 share) {
    static constexpr SI32 kGrades[] = {0, 10, 25, 35, 45, 60, 80, 100, 125, 150};
    // Every 3 points of share move one step up the table: 14 gives step 4 and grade 45. From 27 on
    // the last grade, 150, holds.
    const UI32 step = std::min<UI32>(share / 3, 9);
    return kGrades[step];
}

// Makes up to three rolls in a row: ticket, box and rare item. A box that was handed over ends the
// function, so no rare item can follow it. The result speaks of the box and the rare item; a
// ticket leaves it unchanged.
bool cltKillRewards::RareItemInMonster2(SI32 killerId, SI32 targetId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* t = Char(targetId);
    cltCharCommon* ks = Server(killerId);
    if (!k || !t || !ks) return false;
    bool result = false;
    if (m_main.IsCountrySwitch(Switch_DropBookBox) && IsPerson(*k)) {
        if (k->GetLevel() < 1) return false;
        if (Rand() % 1000 < clSettings.siEventTicketChance) {
            // The tired rate can bring a single item down to 0, which is why the count is tested
            // before Give.
            const SI32 count = static_cast<SI32>(ks->ApplyTiredRate(1));
            if (count > 0) Give(*ks, 7975, count);
        }
    }
    if (m_main.IsCountrySwitch(Switch_MaterialBox) && IsPerson(*k)) {
        if (k->GetLevel() < 1) return false;
        // A single draw ends at 32,767, far short of a million, so this roll needs the 30-bit one.
        // One value in the million wins.
        if (Rand30() % 1000000 == 1) {
            const bool china = m_main.IsWhereServiceArea(ConstServiceArea_China);
            // The China area gets 13314 every time; elsewhere it comes 30 times in 100 and 13315
            // otherwise.
            const SI32 unique = (Rand() % 100 < 30 || china) ? 13314 : 13315;
            const SI32 count = static_cast<SI32>(ks->ApplyTiredRate(1));
            if (count > 0 && Give(*ks, unique, count)) {
                LogGet("Config\\TreasureBoxDrop.log", "BookBox", *k, unique, count);
                return true;
            }
        }
    }
    if (m_main.IsWhereServiceArea(ConstServiceArea_China)) return result;
    if (!IsPerson(*k) || InHuntingGround(*k) || k->GetMapIndex() == kMapNoEventItems) return result;
    if (k->GetLevel() < 1) return false;

    bool comes = false;
    if (m_main.IsCountrySwitch(Switch_ManufactureRevitalize)) {
        const SI32 luck = Luck(*k);
        if (m_main.IsWhereServiceArea(ConstServiceArea_USA)) {
            // Luck turns straight into odds: 100 gives one in 250. Luck below 8 counts as 8, which
            // holds the odds at one in 3125.
            comes = Rand() % (25000 / std::max(luck, 8)) == 0;
        } else {
            // Luck 100 gives one in 5000. The odds get no better than one in 500, reached at luck
            // 1000.
            const SI32 n = std::max(500000 / std::max(luck, 1), 500);
            comes = Rand() % n == 0;
        }
    } else {
        const cltBasicAbility* base = Base(*k);
        // Six points per level is the yardstick for luck, hand and the target's strength alike. It
        // cannot be 0, because levels below 1 have already returned.
        const UI32 v = static_cast<UI32>(k->GetLevel()) * 6;
        const UI32 a = base ? static_cast<UI32>(base->siLuk) * 100 / v : 0;
        const UI32 h = base ? static_cast<UI32>(base->siHnd) * 100 / v : 0;
        // Luck weighs 70 percent and hand 30. At level 50 the yardstick is 300: luck 60 is 20
        // percent and grade 80, hand 30 is 10 percent and grade 35, so g is 66.
        const SI32 g = static_cast<SI32>(0.7 * RareGrade(a) + 0.3 * RareGrade(h));
        // A target weak for the killer's level lowers the grade in steps. With the yardstick at
        // 300, strength 96 gives r = 32, so a g of 66 falls to 26. From 45 on the grade stays
        // whole.
        const SI64 r = static_cast<SI64>(Strength(*t)) * 100 / static_cast<SI64>(v);
        SI32 e = g;
        if (r < 25)
            e = 0;
        else if (r < 30)
            e = static_cast<SI32>(0.2 * g);
        else if (r < 35)
            e = static_cast<SI32>(0.4 * g);
        else if (r < 40)
            e = static_cast<SI32>(0.6 * g);
        else if (r < 45)
            e = static_cast<SI32>(0.8 * g);
        // e is the chance in a million, so a grade of 66 means 66 in 1,000,000.
        comes = Rand30() % 1000000 < e;
    }
    if (!comes) return result;
    static constexpr SI32 kRareItems[4] = {5350, 5355, 5360, 5365};
    const SI32 unique = kRareItems[Rand() % 4];
    const SI32 count = static_cast<SI32>(ks->ApplyTiredRate(1));
    if (count > 0 && Give(*ks, unique, count)) {
        LogGet("Config\\RareItemInMonster.v", "RareItem", *k, unique, count);
        result = true;
    }
    return result;
}

// The result does not tell whether anything dropped. True is also the answer when a character is
// missing or the killer is no person; false comes from a killer below level 1 at one of the
// switched rolls.
bool cltKillRewards::ScrollDropInMonster(SI32 killerId, SI32 targetId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* ks = Server(killerId);
    if (!k || !Char(targetId) || !ks || !IsPerson(*k)) return true;
    // Both switches below call this, so with both on the killer gets two separate ticket rolls.
    auto ticket = [&] {
        if (k->GetLevel() < 1) return false;
        if (Rand() % 1000 < clSettings.siEventTicketChance) {
            const SI32 count = static_cast<SI32>(ks->ApplyTiredRate(1));
            if (count > 0) Give(*ks, 7975, count);
        }
        return true;
    };
    if (m_main.IsCountrySwitch(Switch_MaterialBox) && !ticket()) return false;
    if (m_main.IsCountrySwitch(Switch_DropBookBox) && !ticket()) return false;
    const cltMapManager* maps = MainManager<cltMapManager>(&m_main);
    if (m_main.IsCountrySwitch(Switch_Server_Event) && maps && maps->GetParentMap(k->GetMapIndex()) == 4) {
        if (k->GetLevel() < 1) return false;
        // The roll runs from 1 to 100, so a chance of 5 wins 5 times in 100 and a chance of 0
        // never.
        if (clSettings.siEventScrollChance >= Rand() % 100 + 1 && Give(*ks, 13043, 1))
            LogGet("Config\\TKEScroll.log", "TKEScroll", *k, 13043, 1);
    }
    if (m_main.IsCountrySwitch(Switch_BaekNyeonSam) && m_world.MapFlagE(k->GetMapIndex())) {
        if (k->GetLevel() < 1) return false;
        // A divisor of 0 switches the roll off, and testing it first keeps the remainder from
        // dividing by zero.
        if (clSettings.siGinsengDivisor > 0 && Rand() % clSettings.siGinsengDivisor == 0 && Give(*ks, 2765, 1))
            LogGet("Config\\BackNeyonSam.log", "BackNeyonSam", *k, 2765, 1);
    }
    return true;
}

bool cltKillRewards::IsNewYearEventPeriod(UI32 serviceArea, const platform::SYSTEMTIME& utc) {
    platform::SYSTEMTIME a{}, b{};
    // The first matching area decides, so with several area bits set the order of the branches
    // picks the period.
    if (serviceArea & ConstServiceArea_Korea) {
        a = Time(2007, 12, 27, 0), b = Time(2008, 1, 10, 23);
    } else if (serviceArea & ConstServiceArea_Japan) {
        a = Time(2007, 12, 26, 0), b = Time(2008, 1, 10, 11);
    } else if (serviceArea & (ConstServiceArea_English | ConstServiceArea_Europe)) {
        a = Time(2008, 11, 10, 3), b = Time(2008, 12, 31, 2);
    } else if (serviceArea & (ConstServiceArea_Taiwan | ConstServiceArea_USA)) {
        a = Time(2007, 12, 26, 0), b = Time(2008, 1, 9, 23);
    } else if (serviceArea & ConstServiceArea_QZTChina) {
        a = Time(2007, 12, 27, 3), b = Time(2008, 1, 8, 2);
    } else {
        return false;
    }
    return Between(utc, a, b);
}

// ---------------------------------------------------------------------------------------------
// The monster's own drop

bool cltKillRewards::HuntAndInstance(const cltCharCommon& k, const cltItem& item) {
    // Returns true when the drop has been turned into earnings of the hunting ground, which
    // happens to about one valued drop in five there. The caller must then not hand the item out.
    // A false leaves the item to the caller, also after an instance report was written.
    const SI64 value = ItemPrice(item.siUnique) * item.GetItemNum();
    if (InHuntingGround(k) && Rand() % 5 == 0 && value != 0) {
        MainService<cltServerCore>().AddHuntEarnings(k.GetMapIndex() - KILLREWARD_FIRST_HUNT_MAP, value);
        return true;
    }
    if (m_world.MapFlagC(k.GetMapIndex())) {
        // The oldest report makes room for the new one, so the list stays at 1000 entries.
        if (clInstanceReports.size() >= kMaxRecords) clInstanceReports.erase(clInstanceReports.begin());
        clInstanceReports.emplace_back(k.GetMapIndex(), value);
    }
    return false;
}

bool cltKillRewards::ClaimLoss(const cltCharCommon& claimant, const cltCharCommon& target, bool summonTable) {
    const cltKindInfo* own = claimant.GetOwnKindInfo();
    const cltKindInfo* t = target.GetOwnKindInfo();
    if (!own || !t) return false;
    const cltKindInfo* record = own;
    // With the switch on, the summon record's base level counts for the comparison; a kind without
    // such a record keeps its own.
    if (summonTable && m_main.IsCountrySwitch(Switch_Summon_Separate))
        if (const cltKindInfo* s = SummonKindInfo(claimant.GetKind())) record = s;
    const SI32 m = record->siBaseLevel - t->siBaseLevel;
    // Up to 17 base levels above the target a claim is never lost.
    if (m <= 17 || HasFixedRateMark(*record)) return false;
    // The loss grows by 3 percent per base level: a lead of 18 gives the edge 970 and a loss of 3
    // percent, a lead of 30 gives 610 and 39 percent. From 51 on the edge is negative and the
    // claim is always lost.
    return Rand() % 1000 >= 1510 - 30 * m;
}

// Answers who may take the drop. A 0 has two meanings that the caller must keep apart through
// lost: either nobody holds a valid claim, or a summon held one and lost the roll.
SI32 cltKillRewards::ClaimReceiver(const cltCharCommon& target, bool summonTable, bool rollLoss, bool* lost) {
    *lost = false;
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    if (!cm || target.clClaim.siClaimer == 0) return 0;
    const SI32 id = cm->CharIdFromUnique(target.clClaim.siClaimer);
    const cltCharCommon* claimant = Char(id);
    // The claim has to hold from both sides. If the claimant's own record no longer names this
    // target, the claim counts as absent.
    if (!claimant || claimant->clClaim.siClaimant != target.GetCharUnique()) return 0;
    if (const SI32 owner = claimant->GetParentCharId()) {
        // The loss roll exists for claimants with an owner, that is for summons; a claimant
        // without one keeps its claim.
        if (rollLoss && ClaimLoss(*claimant, target, summonTable)) {
            *lost = true;
            return 0;
        }
        return owner;
    }
    return id;
}

void cltKillRewards::CountDrop(const cltItem& item, SI32 count) {
    cltItemManager* items = MainManager<cltItemManager>(&m_main);
    if (items) items->AddItemStatMonNum(item.siUnique, count);
    if (NStatistics* statistics = MainManager<NStatistics>(&m_main)) {
        statistics->AddValue("Item", item.siUnique, "MonNum", count);
        const char* name = items ? items->GetName(item.siUnique) : nullptr;
        statistics->SetValue("Item", item.siUnique, "Name", name ? name : "");
    }
}

// The lone killer's drop. The killer must be a person or have an owner, and a person as target
// leaves nothing. Without a drop the capture roll still takes place.
void cltKillRewards::GetItem(SI32 killerId, SI32 targetId) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* t = Char(targetId);
    if (!k || !t) return;
    if (!IsPerson(*k) && k->GetParentCharId() == 0) return;
    if (IsPerson(*t) || LeavesNothing(*t)) return;
    cltItem item;
    if (RollDrop(*t, &item)) {
        SI32 count = item.GetItemNum() + CountBonus(Luck(*k));
        // The strength rule spares summons and persons up to level 30, who keep the count as
        // rolled.
        if (IsPerson(*k) && k->GetLevel() > 30) count = StrengthRule(count, Strength(*k), Strength(*t));
        item.SetItemNum(count);
        bool lost = false;
        SI32 receiver = ClaimReceiver(*t, true, true, &lost);
        // A lost claim ends everything here, the capture roll included.
        if (lost) return;
        // Without a claim the drop goes to the killer, or to its owner when the killer is a
        // summon.
        if (receiver == 0) receiver = k->GetParentCharId() ? k->GetParentCharId() : killerId;
        if (!HuntAndInstance(*k, item)) HandOver(receiver, *t, item);
    }
    Capture(*k, *t);
}

// Settles the final count and item for the receiver, lays the item down and announces two special
// monsters. The item comes by value, so the swaps below do not touch the caller's copy.
void cltKillRewards::HandOver(SI32 receiverId, const cltCharCommon& t, cltItem item) {
    cltCharCommon* r = Server(receiverId);
    if (!r) return;
    SI32 count = item.GetItemNum();
    SI32 multiplier = 1;
    if (HasBuff(*r, kFourLeafBuff)) {
        multiplier = 2;
        // on each ten-thousandth millisecond of the server clock the four-leaf buff pays a hundredfold,
        // but for the list's first ten products
        if (m_main.CurrentClock % kFourLeafClock == 0) multiplier = IsFourLeafItem(item.siUnique) ? 2 : 100;
    }
    if (m_main.IsCountrySwitch(Switch_Server_Event) && IsServerEventRewardMap(r->GetMapIndex())) {
        // Doubles the count 99 times in 100; the remaining roll swaps the drop for a single 2765.
        if (Rand() % 100 > 0) {
            count *= 2;
        } else {
            item.siUnique = 2765;
            count = 1;
            if (cltLog* log = MainManager<cltLog>(&m_main))
                log->Write("config\\ServerEvent.log", "[GetItem]\t%s\tOneHundredGinseng", r->GetName());
        }
    }
    // The event swaps run in order and overwrite each other, so when both hit the later Halloween
    // item stands. A swapped item starts at a count of 1 but still takes the multiplier below.
    if (m_world.IsEventTime("Chuseok_Monster_Appear") && t.GetKind() != m_world.KindNumber("KIND_TURKEY") &&
        Rand() % 100 < 5) {
        item.siUnique = 12526;
        count = 1;
        if (cltLog* log = MainManager<cltLog>(&m_main))
            log->Write("config\\ChuseokEvent.log", "[ATTACK GiveItem] %s : KIND_TURKEY", r->GetName());
    }
    if (m_world.IsEventTime("HalloweenEvent") && Rand() % 100 < 5) {
        item.siUnique = 13049;
        count = 1;
        if (cltLog* log = MainManager<cltLog>(&m_main))
            log->Write("config\\halloweenEvent.log", "[ATTACK GiveItem] %s :  Trick_or_Treat_Candy", r->GetName());
    }
    // From here on the multiplier is replaced, not multiplied: buff 27 sets it to 2 whatever the
    // four-leaf buff gave.
    if (HasBuff(*r, 27)) multiplier = 2;
    // The event's number serves as a plain factor here, so 3 triples the count.
    if (m_world.IsEventTime("VardunDay_HuntItem2_18")) multiplier = m_world.EventPercent("VardunDay_HuntItem2_18");
    count = static_cast<SI16>(r->ApplyTiredRate(static_cast<SI64>(multiplier) * count));
    // Tiredness can eat up the whole drop; then nothing is counted, placed or announced.
    if (count <= 0) return;
    item.SetItemNum(count);
    CountDrop(item, count);
    HandOverDropItem(*r, t, item, 1);
    const SI32 bigRaccoon = m_world.KindNumber("KIND_BIGRACCOON");
    // The test against 0 keeps a kind name without a number from matching a target.
    if (bigRaccoon != 0 && t.GetKind() == bigRaccoon)
        if (cltCharManager* cm = MainManager<cltCharManager>(&m_main)) {
            // everybody hears who took the big raccoon's drop, as a treasure notice of kind 3
            const cltItemManager* items = MainManager<cltItemManager>(&m_main);
            const char* itemName = items ? items->GetName(item.siUnique) : nullptr;
            char text[kTreasureNoticeTextSize] = {};
            FormatDataText(text, sizeof text, GetTxtFromMgr(kBigRaccoonDropText),
                           {r->GetName(), itemName ? itemName : "", count});
            // The body has a fixed size and is cleared first, so the bytes after a short text go
            // out as zeros.
            UI8 body[kTreasureText + kTreasureNoticeTextSize] = {};
            const SI32 kind = kTreasureNoticeKind;
            std::memcpy(body, &kind, sizeof kind);
            std::memcpy(body + kTreasureText, text, sizeof text);
            cltMsg msg(GAMEMSG_RESPONSE_TREASURE_AREA, sizeof body, body);
            cm->SendMsgToAllChars(msg);
        }
    const SI32 kite = m_world.KindNumber("KIND_KITERACCOON");
    if (kite != 0 && t.GetKind() == kite)
        if (cltCharManager* cm = MainManager<cltCharManager>(&m_main)) {
            sMsgEventMonsterNotice body;
            body.uiKind = EVENTMONSTER_NOTICE_DROP;
            body.siMonsterKind = t.GetKind();
            body.siItemUnique = item.siUnique;
            std::strncpy(body.szName, r->GetName(), sizeof body.szName - 1);
            cltMsg msg(GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE, sizeof body, &body);
            cm->SendMsgToAllChars(msg);
        }
}

// The party's counterpart of GetItem. Luck, level and strength are averages over the members close
// to the target, and the party's item rule picks the receiver. Its killer must be a person, so
// kills by summons do not pass here.
void cltKillRewards::PartyGetItem(SI32 killerId, SI32 targetId, const cltPartyMemberEntry* members) {
    cltCharCommon* k = Char(killerId);
    cltCharCommon* t = Char(targetId);
    if (!k || !t || !members) return;
    if (!IsPerson(*k) || IsPerson(*t) || LeavesNothing(*t)) return;
    cltItem item;
    // nothing dropped: only the capture roll, whoever of the party stands near
    if (!RollDrop(*t, &item)) return Capture(*k, *t);
    SI32 ids[MAX_PARTY_MEMBER] = {};
    SI32 n = 0;
    SI64 luck = 0, level = 0, strength = 0;
    cltCharManager* cm = MainManager<cltCharManager>(&m_main);
    for (SI32 i = 0; i < MAX_PARTY_MEMBER; ++i) {
        const cltPartyMemberEntry& e = members[i];
        if (!e.bInUse) continue;
        const cltCharCommon* c = Char(e.siCharId);
        if (!c || c->GetPersonID() != e.siPersonID || c->GetMapIndex() != t->GetMapIndex()) continue;
        if (!cm || !cm->IsLiveCharId(e.siCharId) || c->GetLife() <= 0 || !c->IsWithinDistance(targetId, kPartyRange))
            continue;
        ids[n++] = e.siCharId;
        const cltBasicAbility* b = Base(*c);
        luck += b ? b->siLuk : 0;
        level += c->GetLevel();
        strength += Strength(*c);
    }
    // With nobody near, the drop and the capture roll both fall away, and the averages below are
    // spared a division by zero.
    if (n == 0) return;
    // Luck 60 and 120 average to 90, which gives the bonus roll described at CountBonus.
    SI32 count = item.GetItemNum() + CountBonus(static_cast<SI32>(luck / n));
    if (level / n > 30) count = StrengthRule(count, static_cast<SI32>(strength / n), Strength(*t));
    item.SetItemNum(count);
    if (!HuntAndInstance(*k, item)) {
        bool lost = false;
        // In a party a summon's claim can be lost only against a target whose base level is above
        // 0; GetItem always allows the roll.
        const bool roll = t->GetOwnKindInfo() && t->GetOwnKindInfo()->siBaseLevel > 0;
        const SI32 claim = ClaimReceiver(*t, false, roll, &lost);
        if (lost) return;
        // A claim held by one of the members nearby yields to the party's item rule, so the
        // claimant need not be the one who receives. A claim from outside this group stands and
        // takes the drop away from the party.
        const bool inParty = claim == 0 || std::find(ids, ids + n, claim) != ids + n;
        SI32 receiver = claim;
        if (inParty) {
            switch (k->siPartyIndex > 0 ? PartyItemRule(k->siPartyIndex) : 0) {
                case 1: {
                    const SI32 next = NextItemTaker(k->siPartyIndex, ids, n);
                    // An answer below 1 means that no next taker was found, and the killer steps
                    // in.
                    receiver = next < 1 ? killerId : next;
                    break;
                }
                case 2: receiver = killerId; break;
                case 3: receiver = ids[Rand() % n]; break;
                default: receiver = 0; break;
            }
        }
        if (cltCharCommon* r = Server(receiver)) {
            SI32 c = static_cast<SI32>(r->ApplyTiredRate(item.GetItemNum()));
            // The buff doubles what the tired rate has left, whereas HandOver multiplies first.
            // The event swaps and the hundredfold count of HandOver have no counterpart here.
            if (HasBuff(*r, 12)) c *= 2;
            if (c > 0) {
                item.SetItemNum(c);
                CountDrop(item, c);
                HandOverDropItem(*r, *t, item, 1);
            }
        }
    }
    Capture(*k, *t);
}

// Rolls for the target's doll. For a summon's kill the owner's skill counts and the owner receives
// it; if the owner cannot be found, the killer itself is tried.
void cltKillRewards::Capture(const cltCharCommon& k, const cltCharCommon& t) {
    if (IsNoCaptureMap(k.GetMapIndex())) return;
    const SI32 ownerId = k.GetParentCharId();
    const cltCharCommon* capturer = ownerId ? Char(ownerId) : nullptr;
    if (!capturer) capturer = &k;
    cltCharCommon* s = Server(capturer->GetId());
    const cltKindInfo* kind = t.GetOwnKindInfo();
    const SI32 level = m_world.SkillTotal(*capturer, kSkillCapture);
    if (!s || !kind || level <= 0) return;
    // The capture rate counts in ten-thousandths, so a rate of 250 succeeds in 2.5 percent of
    // kills.
    if (Rand() % 10000 >= kind->GetCaptureRate(level)) return;
    const SI32 unique = CaptureItem(t.GetKind());
    if (unique == 0) return;
    const SI32 count = static_cast<SI32>(s->ApplyTiredRate(1));
    if (cltItemManager* items = MainManager<cltItemManager>(&m_main)) items->AddItemStatMonNum(unique, count);
    s->GiveRandItem(unique, count, 1, 0);
    // A fifth of the kind's experience goes to the capture skill, at least 1 before the tired
    // rate: 250 gives 50, and 3 gives 1.
    const SI32 exp = std::max(m_world.Kind(t.GetKind()).siExp / 5, 1);
    s->AddSkillExp(kSkillCapture, static_cast<SI32>(s->ApplyTiredRate(exp)));
}
