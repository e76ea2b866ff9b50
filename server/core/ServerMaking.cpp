// The making experience of a make, from the maker's skill and the item's needs.
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/MakingRules.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerMaking.h"
#include "server/core/cltServer.h"

namespace {
constexpr SI32 kCrystalType = 25;
}  // namespace

// Gathers the inputs of the making rules in two stages, each of which may end early. An unknown
// item, or no item manager, gives the struct's defaults; a missing maker or one without a person
// gives the item's part alone, with the levels and the worth left at their defaults.
sMakeRuleInput MakeRuleInput(cltServer* server, cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price) {
    sMakeRuleInput in;
    cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    if (!info) return in;
    in.bObject = (static_cast<UI64>(items->GetItemAtb(unique)) & 1) != 0;
    in.bCrystal = info->siType == kCrystalType;
    in.siNeedLevel = info->sMake.siMakeSkillLevel;
    in.siCount = count;
    in.siPrice = price;
    in.siPriceRate = items->GetNPCPriceRate();
    cltPersonInfo* person = maker ? maker->GetPersonInfo() : nullptr;
    if (!person) return in;
    // Two levels of the same skill are handed on: the total, worked out with the person's items
    // and the maker, and the one from the skill record alone.
    in.siSkillLevel = GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, maker->GetCharManager(), maker->GetId());
    in.siBaseLevel = GetSkillLevel(&person->clCharSkill, skill);
    in.siPersonLevel = maker->GetLevel();
    // The worth is taken from the whole batch: 10 pieces at a price of 500 ask for the experience
    // of 5,000 at the maker's level.
    in.siWorthSkillExp = items->GetMakeExp2(SI64{count} * price, in.siPersonLevel);
    return in;
}

// The order decides when both switches are on: a type 17 item gets Food, a type 5 item Skill. With
// 158 alone, the type 5 item falls to Default. Without an item manager the type is 0, so Food is
// never chosen.
eMakeRule cltServer::MakeRuleOf(SI32 unique) const {
    const cltItemManager* items = MainManager<cltItemManager>(const_cast<cltServer*>(this));
    const SI32 type = items ? items->GetItemType(unique) : 0;
    if (IsCountrySwitch(158) && (type == 17 || type == 18)) return eMakeRule::Food;
    return IsCountrySwitch(108) ? eMakeRule::Skill : eMakeRule::Default;
}

// The time picks its rule from the item and the switches, whereas the experience methods below
// each fix theirs, so their caller has to choose the variant.
SI32 cltServer::GetMakeTime(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price) {
    return GetMakeTimeMs(MakeRuleOf(unique), MakeRuleInput(this, maker, skill, unique, count, price));
}

SI32 cltServer::GetMakeExp(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price) {
    return GetMakeExpOf(eMakeRule::Default, MakeRuleInput(this, maker, skill, unique, count, price));
}
// No price is taken here, so the rule sees a price of 0 and a worth worked out from 0.
SI32 cltServer::GetMakeExp2(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count) {
    return GetMakeExpOf(eMakeRule::Skill, MakeRuleInput(this, maker, skill, unique, count, 0));
}
SI32 cltServer::GetMakeExp3(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count) {
    return GetMakeExpOf(eMakeRule::Food, MakeRuleInput(this, maker, skill, unique, count, 0));
}
SI32 cltServer::GetMakeSkillExp(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price) {
    return GetMakeSkillExpOf(eMakeRule::Default, MakeRuleInput(this, maker, skill, unique, count, price));
}
SI32 cltServer::GetMakeSkillExp2(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count) {
    return GetMakeSkillExpOf(eMakeRule::Skill, MakeRuleInput(this, maker, skill, unique, count, 0));
}
SI32 cltServer::GetMakeSkillExp3(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count) {
    return GetMakeSkillExpOf(eMakeRule::Food, MakeRuleInput(this, maker, skill, unique, count, 0));
}
