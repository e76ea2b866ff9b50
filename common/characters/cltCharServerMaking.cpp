// Making and enchanting on the server: the checks of an order, the materials taken, the roll, the
// one request to the database that carries it all, and the stops.
#include <algorithm>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NStatistics.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/items/cltItemRules.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

// This is a single bit of siStatus, tested with a mask, so other status bits may be set beside it
// without blocking an order.
constexpr SI32 kMakeBlockedStatus = 32;
// Both ends are inclusive, which gives 78 - 15 + 1 = 64 slots. Material searches stay inside this
// range, and CanMakeItem passes the same span to GetMakeCount.
constexpr SI32 kInvFirst = 15, kInvLast = 78;
// CanMakeItem refuses an order expected to exceed this, while UsedMakeMtrl clamps to it after
// bonuses are added. Change both uses together.
constexpr SI32 kMaxMadeCount = 10000;
constexpr SI32 kSuccessBuf = 10;  // HEALEFT_SUCCESS_MANUFACTURE
constexpr SI16 kSuccessTool = 5395;
constexpr SI32 kCrystalType = 25;
constexpr SI32 kQuestMake = 87, kQuestMakeGroup = 191;
constexpr SI32 kShopSelling = 2, kShopMakeOrder = 3;
constexpr SI32 kAnnounceOnly = -1;
constexpr SI32 kMadeNothing = 8;
constexpr SI32 kGuildPointsOfRare = 100, kGuildReasonOfRare = 3;

// The kCode values go back to the caller through the code pointer, and the kEnchant values go to
// the client through StopEnchant. kNoticeSpecial is no refusal: CanMakeItem can return true with
// it set.
enum : SI32 {
    kCodeBlocked = 22503,
    kCodeEnchantBlocked = 22504,
    kCodeSkill = 41,
    kCodeMaterial = 42,
    kCodeMaterialOther = 43,
    kCodeShopListed = 17001,
    kCodeTooFew = 44,
    kCodeTooMany = 1701,
    kCodeNoRoom = 46,
    kNoticeSpecial = 30200,
    kEnchantMax = 24,
    kEnchantNoRule = 25,
    kEnchantMaterial = 26,
    kEnchantSkill = 28,
    kEnchantFee = 29,
    kEnchantProtection = 31,
};

// The result is null while there is no client object, so callers test it before use.
cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }
bool CountrySwitch(SI32 n) { return pclClient && pclClient->IsCountrySwitch(n); }
// The lowest attribute bit marks an object item. The making code produces such an item one at a
// time and does not scale its count by bonus. The items pointer must not be null.
bool IsObjectItem(const cltItemManager* items, SI32 unique) { return (static_cast<UI64>(items->GetItemAtb(unique)) & 1) != 0; }

// A listing counts only while the shop is open in selling mode. Entries left in clShopData after
// closing, or held in another mode, do not block a make.
bool ListsInShop(const cltCharServer& c, SI32 unique) {
    if (!c.IsShopOpen() || c.clShopData.siShopMode != kShopSelling) return false;
    for (const cltItem& entry : c.clShopData.clItem)
        if (entry.siUnique == unique) return true;
    return false;
}

// The material rows of a make: the running quest's own list when it brings one, else the item's.
const cltItemMaterial* MakeMaterials(const cltItemInfo& info, bool questMake, const cltQuestGoing& going,
                                     cltItemMaterial (&questRows)[MAX_MATERIAL_NUMBER]) {
    if (!questMake) return info.clMaterial;
    // Clear the rows before the query fills them, because the loops over materials skip a row
    // whose unique is 0. A row the query leaves alone then asks for nothing.
    for (cltItemMaterial& row : questRows) row = {0, 0};
    // The returned pointer may refer to the caller's questRows, so that array has to outlive every
    // use of the result.
    return MainService<cltQuestQueries>().GetMakeMaterials(going.siQuestUnique, going.siPara1, questRows)
               ? questRows
               : info.clMaterial;
}

void SendDB(const void* request, size_t size) {
    if (pclClient) pclClient->SendDBMsg(0, request, size);
}

// Rows without a positive unique are skipped, so both callers can pass the whole fixed array and
// not just the filled part. Item use is still counted when the statistics manager is absent.
void CountMaterials(cltItemManager* items, const sMakeMaterialRow* rows, SI32 count, const char* column) {
    NStatistics* statistics = pclClient ? MainManager<NStatistics>() : nullptr;
    for (SI32 i = 0; i < count; ++i) {
        const sMakeMaterialRow& row = rows[i];
        if (row.siUnique <= 0) continue;
        if (items) items->AddItemStatUseNum(row.siUnique, row.siAmount);
        if (!statistics) continue;
        statistics->AddValue("Item", row.siUnique, column, row.siAmount);
        statistics->SetValue("Item", row.siUnique, "Name", items ? items->GetName(row.siUnique) : nullptr);
    }
}

}  // namespace

// ---- the order ----

bool cltCharServer::SetMakeOrder(SI32 time, const sMakeOrder& order) {
    // Only the order, its start and its length are stored here; no material is checked or taken. A
    // negative time becomes 0.
    bTimedState = 1;
    dwTimedDuration = static_cast<UI32>(std::max(0, time));
    dwTimedStart = Now();
    clTimedRecord = order;
    return true;
}

void cltCharServer::SetMakingEffect(UI8 on) {
    uiMakingState = on;
    SendEffectByte();
}

// The body is built by offsets: the character's unique is copied in as raw bytes and the making
// state fills one byte. SetMakingEffect must therefore store the new state before calling this.
void cltCharServer::SendEffectByte() {
    UI8 body[msg7213::kSize] = {};
    const SI32 unique = GetCharUnique();
    std::memcpy(body + msg7213::kCharUnique, &unique, sizeof unique);
    body[msg7213::kForm] = uiMakingState;
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_FORM, sizeof body, body);
    SendClientMsg(msg, 1);
}

// The result is false in every case, so a failing step can end with "return StopMake()". The
// character's own client gets the stop flag first, then the effect byte is cleared and sent.
bool cltCharServer::StopMake() {
    const sMsgMakingFlag stop{0};
    cltMsg msg(GAMEMSG_RESPONSE_OWN_FORM, sizeof stop, &stop);
    SendNetMsg(msg);
    SetMakingEffect(0);
    return false;
}

// ---- making ----

bool cltCharServer::CanMakeItem(const sMakeOrder& order, SI32* code, SI32* value) {
    // Both out pointers may be null. A refusal with code 0 means the order cannot be judged at
    // all, for example because the item, the person or a living customer was not found.
    SI32 outCode = 0, outValue = 0;
    auto refuse = [&](SI32 c, SI32 v = 0) {
        if (code) *code = c;
        if (value) *value = v;
        return false;
    };
    cltItemManager* items = Items();
    cltCharServer* owner = this;
    // For a customer's order the materials and the free slot are looked up on the customer, while
    // skill and blocked status are still those of the maker.
    if (order.siCustomerId != 0) {
        owner = pclCM ? pclCM->GetCharServer(order.siCustomerId) : nullptr;
        if (!owner || owner->GetLife() <= 0) return refuse(0);
    }
    const cltItemInfo* info = items ? items->GetItemInfo(order.siItemUnique) : nullptr;
    cltPersonInfo* person = GetPersonInfo();
    cltPersonInfo* ownerInfo = owner->GetPersonInfo();
    if (!info || !person || !ownerInfo) return refuse(0);
    if (clStatus.siStatus & kMakeBlockedStatus) return refuse(kCodeBlocked);
    bool questMake = false;
    cltQuestGoing going;
    if (order.siCustomerId == 0) {
        cltQuestQueries& quests = MainService<cltQuestQueries>();
        // One quest names the exact item and the other names a group matched against siValue1. The
        // going record stays filled for MakeMaterials, which needs its quest unique and parameter.
        questMake = (quests.IsQuestGoing(GetId(), kQuestMake, &going) && going.siPara1 == order.siItemUnique) ||
                    (quests.IsQuestGoing(GetId(), kQuestMakeGroup, &going) && going.siPara1 == info->siValue1);
    }
    // A quest make and a service make both skip the skill requirement; the material and room
    // checks below still apply to them.
    if (!questMake && !order.bServiceMake && !info->CanMake(pclCM, GetId(), &person->clCharItem, &person->clIP.clCommon.clBA))
        return refuse(kCodeSkill);
    cltItemMaterial questRows[MAX_MATERIAL_NUMBER];
    const cltItemMaterial* materials = MakeMaterials(*info, questMake, going, questRows);
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i)
        if (materials[i].siUnique > 0 && ListsInShop(*this, materials[i].siUnique))
            return refuse(kCodeShopListed, materials[i].siUnique);
    SI32 allowed = 0, reason = 0, missing = 0;
    const cltItem* inventory = &ownerInfo->clCharItem.clItem[kInvFirst];
    // the tools, and the special material, are looked for in the same slots as the materials
    if (!info->GetMakeCount(kInvLast - kInvFirst + 1, inventory, inventory, &allowed, &reason, &missing, false, true,
                            true, materials))
        return refuse(reason == MAKEREASON_MATERIAL ? kCodeMaterial
                      : reason == MAKEREASON_LOCKED ? kCodeShopListed
                                                    : kCodeMaterialOther,
                      missing);
    // GetMakeCount succeeded here, so the special reason is kept as a notice and the checks go on.
    if (reason == MAKEREASON_SPECIAL) outCode = kNoticeSpecial;
    if (allowed < order.siItemNum) return refuse(kCodeTooFew);
    if (info->siProductionCount <= 0) return refuse(outCode);
    // Below a sure success rate this is a random draw, used only to judge limit and room.
    // UsedMakeMtrl draws again for the real count, so the two numbers can differ.
    const SI32 expected = questMake ? order.siItemNum
                                    : MakeCountBySkill(info->sMake.siMakeSkill, info->sMake.siMakeSkillLevel,
                                                       order.siItemUnique, order.siItemNum);
    if (expected > kMaxMadeCount) return refuse(kCodeTooMany, expected);
    cltItem made = info->clItem;
    // Room is asked for at least one piece even if the draw gave 0, since the later draw may still
    // produce something.
    made.SetItemNum(std::max(1, expected));
    if (owner->FindItemPlace(made, 5) < 0) return refuse(kCodeNoRoom);
    if (code) *code = outCode;
    if (value) *value = outValue;
    return true;
}

// The rate is scaled so that 1000 is certain. Below that, each piece is drawn separately: with r =
// 500, a remainder of 0 to 500 makes one. From 1000 up, a pile grows with the rate, so 10 pieces
// at r = 1250 give 12500 / 1000 = 12, while an object item keeps its count.
SI32 cltCharServer::MakeCountBySkill(SI32 skill, SI32 skillFlag, SI32 unique, SI32 count) {
    cltItemManager* items = Items();
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    if (!info) return 0;
    // An item that needs no skill, or a missing pclCI, gives the full count without a draw. An
    // unknown item gives 0 just above.
    if (skill <= 0 || skillFlag == 0 || !pclCI) return count;
    const SI32 level = GetTotalSkillLevel(&pclCI->clCharSkill, skill, 0, 0, &pclCI->clCharItem, pclCM, GetId());
    const SI32 r = static_cast<SI32>(info->GetMakeSuccessRate(level) * 10);
    if (r < 1000) {
        SI32 made = 0;
        for (SI32 i = 0; i < count; ++i)
            if (r >= platform::GameRand() % 1000) ++made;
        return made;
    }
    return IsObjectItem(items, unique) ? count : static_cast<SI32>(SI64{count} * r / 1000);
}

// Crystals have no chance of failure here; skill only raises the count. A level under 30,
// including the 0 used when pclCI is missing, leaves the count as it is.
SI32 cltCharServer::CrystalCountBySkill(SI32 skill, SI32, SI32, SI32 count) {
    const SI32 level = pclCI ? GetTotalSkillLevel(&pclCI->clCharSkill, skill, 0, 0, &pclCI->clCharItem, pclCM, GetId()) : 0;
    if (level < 30 || level > 100) return count;
    if (level == 100) return count * 2000 / 1000;
    struct sBand {
        SI32 siTo, siFloor, siAdd;
    };
    // Bands must stay in rising order of siTo, because the first one that reaches the level wins.
    // For level 50 and count 100 the second band gives max(140, 100 * (650 + 815) / 1000) = 146.
    static constexpr sBand kBands[] = {{44, 1200, 810}, {59, 1400, 815}, {74, 1600, 820}, {99, 1800, 825}};
    for (const sBand& b : kBands)
        if (level <= b.siTo) return std::max(count * b.siFloor / 1000, count * (13 * level + b.siAdd) / 1000);
    return count;
}

// One slot has to hold the whole amount; two smaller stacks are not added up. The slots listed for
// this make are tried first, then the full range in order. On failure *pos is left untouched.
bool cltCharServer::FindMakeMaterial(const cltItem* slots, SI32 unique, SI32 amount, SI16* pos) const {
    for (SI16 listed : siMakeMaterialSlot)
        if (listed >= kInvFirst && listed <= kInvLast && slots[listed].siUnique == unique && slots[listed].siItemNum >= amount) {
            *pos = listed;
            return true;
        }
    for (SI16 s = kInvFirst; s <= kInvLast; ++s)
        if (slots[s].siUnique == unique && slots[s].siItemNum >= amount) {
            *pos = s;
            return true;
        }
    return false;
}

// Carries out a make from start to finish: it gathers material rows from the owner, settles the
// count, builds the item, finds a slot and works out the fee. Material stacks are not reduced in
// memory here; the request names their slots and amounts. Each failed step leaves through
// StopMake.
bool cltCharServer::UsedMakeMtrl(const sMakeOrder& order) {
    cltItemManager* items = Items();
    cltPersonInfo* person = GetPersonInfo();
    if (!items || !person || GetPersonID() <= 0) return StopMake();
    cltCharServer* customer = nullptr;
    // This aid can come from the buff on the maker, the buff on the customer, or the tool found
    // among the listed slots below. It cancels a bad skill draw.
    bool aid = person->clBI.clBufInfo.IsHave(kSuccessBuf);
    if (order.siCustomerId != 0) {
        customer = pclCM ? pclCM->GetCharServer(order.siCustomerId) : nullptr;
        if (!customer || customer->GetLife() <= 0 || !customer->GetPersonInfo()) return StopMake();
        aid = aid || customer->GetPersonInfo()->clBI.clBufInfo.IsHave(kSuccessBuf);
        // Both characters flush their waiting changes before any slot is read for the order.
        for (cltCharServer* c : {this, customer}) c->FlushItemChanges(), c->FlushPendingUpdates();
    }
    cltCharServer& owner = customer ? *customer : *this;
    // From here on slots belong to the customer when there is one, so positions put into the
    // request are positions in that person's inventory.
    cltItem* slots = owner.GetPersonInfo()->clCharItem.clItem;
    const cltItemInfo* info = items->GetItemInfo(order.siItemUnique);
    if (!info) return StopMake();
    const bool object = IsObjectItem(items, order.siItemUnique);
    SI32 count = object ? 1 : order.siItemNum;

    bool questMake = false;
    SI32 notice = 0;
    cltQuestGoing going;
    if (!customer) {
        cltQuestQueries& quests = MainService<cltQuestQueries>();
        questMake = quests.IsQuestGoing(GetId(), kQuestMake, &going) &&
                    (going.siPara1 == order.siItemUnique || going.siPara1 == info->siValue1);
        SI32 value = 0;
        if (questMake && !CanMakeItem(order, &notice, &value)) return StopMake();
    }
    const SI32 unit = std::max(1, info->siProductionCount);
    // The count is rounded down to whole batches, but never below one. With a unit of 5, an order
    // of 12 gives 10 in 2 batches, and an order of 3 gives 5 in 1 batch. Materials are charged by
    // batch.
    count = unit * std::max(1, count / unit);
    const SI32 batches = count / unit;

    sDBRequest_MakeItem request;
    SI32 rows = 0;
    cltItemMaterial questRows[MAX_MATERIAL_NUMBER];
    const cltItemMaterial* materials = MakeMaterials(*info, questMake, going, questRows);
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) {
        const cltItemMaterial& need = materials[i];
        if (need.siUnique <= 0 || rows >= kMakeMaterialRows) continue;
        const SI32 amount = need.siNum * batches;
        SI16 pos = 0;
        // A missing material stops the make while the request is still only a local variable, so
        // nothing has been charged.
        if (!FindMakeMaterial(slots, need.siUnique, amount, &pos)) return StopMake();
        request.clMaterial[rows++] = {pos, {}, need.siUnique, amount};
    }
    for (SI16 listed : siMakeMaterialSlot)
        if (listed >= kInvFirst && listed <= kInvLast && slots[listed].siUnique == kSuccessTool && rows < kMakeMaterialRows) {
            request.clMaterial[rows++] = {listed, {}, kSuccessTool, 1};
            aid = true;
        }
    // The special item gets a row of its own, and its position is searched in the maker's
    // inventory. When it is not found the row is simply left out.
    if (notice == kNoticeSpecial && rows < kMakeMaterialRows) {
        const SI32 pos = person->clCharItem.FindItemPos(MAKE_SPECIAL_ITEM);
        if (pos >= 0) request.clMaterial[rows++] = {static_cast<SI16>(pos), {}, MAKE_SPECIAL_ITEM, 1};
    }

    const SI32 type = info->siType;
    // Quest and service makes are not subject to the skill draw, and crystals use their own
    // formula further down.
    if (!questMake && !order.bServiceMake && type != kCrystalType) {
        const SI32 bySkill = MakeCountBySkill(info->sMake.siMakeSkill, info->sMake.siMakeSkillLevel, order.siItemUnique, count);
        // With aid the draw can raise the count but not lower it: from 10, a draw of 7 leaves 10
        // and a draw of 12 gives 12.
        if (!(aid && bySkill < count)) count = bySkill;
    }
    siMakeBonus = std::min(siMakeBonus, 10000);
    if (!object) {
        // The bonus is worth at most a tenth of the count either way. A siMakeBonus of 5000 gives
        // b = 500, so 50 pieces gain 50 * 500 / 10000 = 2, the fraction being dropped.
        const SI32 b = std::clamp(siMakeBonus / 10, -1000, 1000);
        count = static_cast<SI32>(count + SI64{b} * count / 10000);
    }
    if (type == kCrystalType) count = CrystalCountBySkill(info->sMake.siMakeSkill, 1, order.siItemUnique, count);
    SI32 extra = 0;
    SI32 rate = items->GetMakeRate(order.siItemUnique, pclCM, GetId(), &extra);
    // Under this switch a failed object make still yields one item, with the normal rate replaced
    // by a drawn one. It has to run before MakeRandItem, which takes that rate.
    if (CountrySwitch(9) && count == 0 && object) {
        count = 1;
        rate = 10 + platform::GameRand() % 41;
        request.bLucky = 1;
    }
    cltItem made;
    SI16 grade = 0;
    if (!items->MakeRandItem(order.siItemUnique, &made, rate, extra, &grade, 0, 0, 0, 0, siMakeBonus)) return StopMake();
    // The server value is recorded only for an item that MarkRareGrade stamped with its maker.
    if (MarkRareGrade(made, grade, GetPersonID(), pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China)))
        request.siServerUnique = static_cast<SI16>(MainService<cltServerCore>().GetServerValue());
    if (grade == 1 || grade == 2) {
        const sPersonGuildInfo& guild = person->clBI.clGuild;
        if (guild.IsMember()) {
            sDBRequest_GuildAddPoint points{};
            points.clHead.clHeader.uiSize = sizeof points;
            points.clHead.clHeader.uiType = DBMSG_REQUEST_GUILD_ADDPOINT;
            points.siGuildUnique = guild.siGuildUnique;
            points.siPersonID = GetPersonID();
            points.siValue[0] = kGuildPointsOfRare;
            points.siValue[1] = kGuildReasonOfRare;
            SendDB(&points, sizeof points);
        }
    }
    count = std::clamp(count, 0, kMaxMadeCount);
    made.SetItemNum(count);
    // There is no return in this branch on purpose of the flow below: the client is told that
    // nothing was made, then the request is still built and sent so the materials are spent.
    if (count == 0) {
        cltItem only;
        only.InitUnique(order.siItemUnique);
        sPersonItemChange change;
        change.Set(kAnnounceOnly, kMadeNothing, 0, 0, &only, 0, 0);
        cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
        SendNetMsg(msg);
        StopMake();
    }
    // a make of nothing still spends its materials: it asks for no slot
    SI32 slot = -1, full = 0;
    cltItem slotItem;
    if (count != 0 && !owner.FindItemPlace(5, made, &slot, &slotItem, &full)) return StopMake();
    SpendHunger(0);
    // The fee covers pieces both ordered and made: of 5 ordered, 7 made are paid as 5, and 3 made
    // are paid as 3.
    const SI32 paid = std::min<SI32>(order.siItemNum, count);
    SI64 feeEach = 0;
    if (customer) {
        sPersonShopData& shop = customer->clShopData;
        cltItem& ordered = shop.clItem[0];
        // The customer's shop is compared with the order once more, since it may have changed
        // while the timed make was running. Entry 0 is the one that holds the make order.
        if (!customer->IsShopOpen() || shop.siShopMode != kShopMakeOrder || ordered.siUnique != order.siItemUnique ||
            ordered.siItemNum < paid)
            return StopMake();
        ordered.SetItemNum(ordered.siItemNum - paid);
        feeEach = shop.siPrice[0];
    } else if (order.bServiceMake) {
        const cltItemPriceEntry* price = items->GetItemPrice(order.siItemUnique);
        if (!price) return StopMake();
        // Integer division drops the rest, so a list price of 1234 gives a fee of 123 for each
        // piece.
        feeEach = price->siPrice / 10;
    }
    const SI64 fee = paid * feeEach;

    // A make of nothing has slot -1 and must not touch any slot.
    if (slot >= 0) owner.SetSlotValue(slot, static_cast<SI32>(Now()));
    request.clHead.usCharID = static_cast<UI16>(GetId());
    request.siPersonID = GetPersonID();
    // The maker and the owner of the materials are sent apart. They are the same person unless a
    // customer placed the order.
    request.siMaterialPersonID = owner.GetPersonID();
    request.siOutputPos = static_cast<SI16>(slot);
    request.clItem = made;
    request.bCanPile = made.CanPile(items) ? 1 : 0;
    request.bObject = object ? 1 : 0;
    // The 64-bit fee travels as two 32-bit halves: 5000000000 becomes high 1 and low 705032704.
    request.uiFeeLow = static_cast<UI32>(static_cast<UI64>(fee) & 0xFFFFFFFFu);
    request.uiFeeHigh = static_cast<UI32>(static_cast<UI64>(fee) >> 32);
    request.siPaidCount = static_cast<SI16>(paid);
    request.siOrderUnique = order.siItemUnique;
    request.bService = order.bServiceMake;
    SendDB(&request, sizeof request);
    CountMaterials(items, request.clMaterial, kMakeMaterialRows, "UsedMakeMtrl");
    // Tools, weapon and armour wear once for each make that reaches the request, even if it
    // produced nothing.
    WearMakeTools(info->sMake.siMakeSkill, false);
    WearWeapon(10);
    WearArmour(10);

    const SI32 rare = made.GetRareGrade();
    // Grades 1 and 2 go to one log and 5 to the other. MarkRareGrade turns a drawn grade 3 into 5,
    // which is why 3 is not looked for.
    const char* logFile = rare == 1 || rare == 2 ? "config\\RareItemRecord.log" : rare == 5 ? "config\\RareItemRecord_HighGrade.log" : nullptr;
    if (count > 0 && logFile)
        if (cltLog* log = pclClient ? MainManager<cltLog>() : nullptr) {
            char name[128] = {};
            made.GetFullName(items, name, sizeof name);
            log->Write(logFile, "Person:[%s]\titem:[%s]\tstiwch[%d]\tuseday[%d]\tExtraSkill[%d]\tExtraHand[%d]", GetName(), name, 1,
                       static_cast<int>(made.uiDateUseDay), static_cast<int>(extra % 1000), static_cast<int>(extra / 5000));
        }
    if (notice != 0) {
        MainService<cltServerCore>().SendServerResponse(notice, 0, 0, GetId());
        siMakeBonus = 0;
        dwMakeGameClock = 0;
    }
    return true;
}

// Returns true only when the maker's id was written. Grade -1 sets rare grade 6 yet returns false
// and leaves the maker alone; grade 3 counts only outside the China service area.
bool cltCharServer::MarkRareGrade(cltItem& item, SI32 grade, SI32 makerPersonId, bool china) {
    if (grade == -1) item.SetRareGrade(6);
    if (!(grade == 1 || grade == 2 || (grade == 3 && !china))) return false;
    item.SetRareGrade(grade == 3 ? 5 : static_cast<UI32>(grade));
    item.siMakerPersonID = makerPersonId;
    return true;
}

// ---- enchanting ----

bool cltCharServer::CanEnchantItem(const sMakeOrder& order, SI32* code) {
    // The code is cleared first, so an unknown item returns false with code 0, while the other
    // refusals carry a reason.
    if (code) *code = 0;
    const cltItemManager* items = Items();
    if (!items || !items->GetItemInfo(order.siItemUnique)) return false;
    auto refuse = [&](SI32 c) {
        if (code) *code = c;
        return false;
    };
    if (clStatus.siStatus & kMakeBlockedStatus) return refuse(kCodeEnchantBlocked);
    if (ListsInShop(*this, order.siItemUnique)) return refuse(kCodeShopListed);
    return true;
}

// Tells the client the reason together with the item, then ends the making state. It returns false
// like StopMake, so callers can return it directly.
bool cltCharServer::StopEnchant(SI32 code, const cltItem& item) {
    sPersonItemChange change;
    change.Set(kAnnounceOnly, code, 0, 0, &item, 0, 0);
    cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
    SendNetMsg(msg);
    return StopMake();
}

// Carries out an enchant: it checks the chosen slot again, derives a rule from the listed
// materials, collects their rows, draws the result and sends one request. Refusals return before
// that request, but a failed draw goes on to it, because its materials are spent too.
bool cltCharServer::UsedEnchantMtrl(const sMakeOrder& order) {
    cltItemManager* items = Items();
    cltPersonInfo* person = GetPersonInfo();
    if (!items || !person || GetPersonID() <= 0) return StopMake();
    cltCharServer* owner = this;
    if (order.siCustomerId != 0) {
        owner = pclCM ? pclCM->GetCharServer(order.siCustomerId) : nullptr;
        if (!owner || owner->GetLife() <= 0 || !owner->GetPersonInfo()) return StopMake();
        owner->FlushItemChanges();
    }
    FlushItemChanges();
    SI32 code = 0;
    if (!items->GetItemInfo(order.siItemUnique) || !CanEnchantItem(order, &code) ||
        items->GetItemInfo(order.siItemUnique)->siProductionCount < 1)
        return StopMake();
    cltItem* slots = owner->GetPersonInfo()->clCharItem.clItem;
    const SI32 itemPos = siEnchantItemSlot;
    // The chosen slot may hold something else by now, so its range and its item are both checked
    // against the order.
    if (itemPos < 0 || itemPos >= MAX_ITEM_PER_PERSON || slots[itemPos].siUnique != order.siItemUnique) return StopMake();
    // Work continues on a copy. The result is written into the copy and sent, while the slot in
    // memory keeps the old item.
    cltItem item = slots[itemPos];

    bool stones = false, protection = false;
    SI32 power = 0;
    for (SI16 pos : siEnchantMaterialSlot) {
        if (pos < 0 || pos >= MAX_ITEM_PER_PERSON) continue;
        const cltItem& m = slots[pos];
        if (m.siUnique == ENCHANT_STONE_UNIQUE) stones = true;
        // Bonus pieces add up over the slots and stop at 10, so stacks of 7 and 6 count as 10.
        if (m.siUnique == ENCHANT_BONUS_UNIQUE) power = std::min(10, power + m.siItemNum);
        // Protection is noted only for an item that already has an enchant level; at level 0 the
        // material is ignored.
        if (m.siUnique == ENCHANT_BONUS2_UNIQUE && item.siEnchantLevel > 0) protection = true;
    }
    cltEnchantParam rule;
    items->GetEnchantParam(item, &rule, power, stones, protection);
    // A rate of 1.0 puts the success limit at 1000, above any roll from 0 to 999, so the result is
    // then certain.
    if (bSureEnchant && GetLevel() > 100) rule.fSuccessRate = 1.0f, rule.siRequiredSkillLevel = 0;
    if (!CountrySwitch(5) && item.siEnchantLevel > 0 && !protection) return StopEnchant(kEnchantProtection, item);
    if (item.siEnchantLevel >= items->GetMaxEnchantGrade(item.siUnique)) return StopEnchant(kEnchantMax, item);

    sDBRequest_EnchantItem request;
    const struct {
        SI32 unique, amount;
    } needs[] = {{rule.siElementUnique, rule.siElementNum},
                 {rule.siStoneUnique, rule.siStoneNum},
                 {rule.siBonusUnique, rule.siBonusNum},
                 {rule.siBonus2Unique, rule.siBonus2Flag}};
    SI32 rows = 0;
    // Every needed material must lie in one of the listed slots, with the full amount in that
    // slot; the rest of the inventory is not searched. Needs with no unique or no amount are
    // skipped, so at most four rows are written.
    for (const auto& need : needs) {
        if (need.unique <= 0 || need.amount <= 0) continue;
        SI16 found = -1;
        for (SI16 pos : siEnchantMaterialSlot)
            if (pos >= 0 && pos < MAX_ITEM_PER_PERSON && slots[pos].siUnique == need.unique && slots[pos].siItemNum >= need.amount) {
                found = pos;
                break;
            }
        if (found < 0) return StopEnchant(kEnchantMaterial, item);
        request.clMaterial[rows++] = {found, {}, need.unique, need.amount};
    }
    if (rule.siItemUnique <= 0) return StopEnchant(kEnchantNoRule, item);
    SpendHunger(0);
    if (!items->CheckEnchantSkill(item, pclCM, GetId()) && !bSureEnchant) return StopEnchant(kEnchantSkill, item);

    // the roll adds the clock in 64 bits: the sum of a draw and a 32-bit clock can pass 2^31
    const SI64 roll = std::llabs(SI64{platform::GameRand()} + static_cast<SI64>(Now())) % 1000;
    // The limits are cumulative over a roll of 0 to 999. With rates 0.5, 0.25 and 0.125 they are
    // 500, 750 and 875: below 500 succeeds, 500 to 749 loses a level, 750 to 874 destroys the
    // item, and the rest fails without changing it.
    const double success = rule.fSuccessRate * 1000.0, loss = success + rule.fRate2 * 1000.0,
                 destroy = loss + rule.fRate3 * 1000.0;
    const SI32 result = roll < success ? 1 : roll < loss ? -1 : roll < destroy ? -2 : 0;

    const cltItemPriceEntry* price = items->GetItemPrice(item.siUnique);
    // Only work on another person's item has a fee, 5 percent of the list price: 1990 gives 99. An
    // item without a price entry costs nothing.
    const SI64 fee = owner != this && price ? price->siPrice * 5 / 100 : 0;
    if (owner->GetPersonInfo()->clIP.siMoney < fee) return StopEnchant(kEnchantFee, item);
    cltItemManager::cltEnchantMaterialUse used[cltItemManager::MAX_ENCHANT_MATERIAL_USE] = {};
    for (SI32 i = 0; i < std::min(rows, cltItemManager::MAX_ENCHANT_MATERIAL_USE); ++i)
        used[i] = {request.clMaterial[i].siPos, request.clMaterial[i].siUnique, request.clMaterial[i].siAmount};
    // The statistics need the level before the enchant, so this runs before the result changes the
    // copy.
    items->AddEnchantResultStat(item.siUnique, item.siEnchantLevel, used, result, Now(), pclClient ? pclClient->uiFrame : 0);

    if (result == 1) {
        item.siEnchantLevel = static_cast<SI16>(rule.siTargetLevel);
    } else {
        // The client is told of the failure with the item as it was. The return value is ignored
        // so that the request below still goes out.
        StopEnchant(kEnchantNoRule, item);
        if (result == -2) {
            item = cltItem{};
        } else if (result == -1) {
            item.siEnchantLevel = static_cast<SI16>(std::max(0, item.siEnchantLevel - 1));
            // Falling from level 1 to 0 removes the enchant type as well, so no type remains
            // without a level.
            if (item.siEnchantLevel == 0) item.uiEnchantType = 0;
        }
    }
    request.clHead.usCharID = static_cast<UI16>(GetId());
    request.siResult = result;
    request.siPersonID = GetPersonID();
    request.siOwnerPersonID = owner->GetPersonID();
    request.siItemPos = static_cast<SI16>(itemPos);
    request.clItem = item;
    request.uiFeeLow = static_cast<UI32>(static_cast<UI64>(fee) & 0xFFFFFFFFu);
    request.uiFeeHigh = static_cast<UI32>(static_cast<UI64>(fee) >> 32);
    // Ask the slot and not the copy: after a destroying result the copy is an empty item.
    request.bObject = slots[itemPos].IsObject(items) ? 1 : 0;
    SendDB(&request, sizeof request);
    CountMaterials(items, request.clMaterial, kEnchantMaterialRows, "UsedEnchantMtrl");
    if (code != 0) siMakeBonus = 0, dwMakeGameClock = 0;
    return true;
}
