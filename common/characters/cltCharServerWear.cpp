// The wear of a character's and a summon's equipment, the changed marks the timed saves turn into
// database writes, and the messages that show the slots' values.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltSetItemInfo.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI32 kInventoryPositions = 80;
constexpr SI32 kEquipPositions = 15;
constexpr SI32 kSummonSlots = 3;
// The positions a hit wears, in order.
constexpr SI16 kArmourPositions[] = {0, 1, 3, 4, 5, 6, 7, 9, 11, 12};
// The positions whose slot values are always sent; the weapon follows separately because its
// position varies.
constexpr SI16 kShownSlotPositions[] = {0, 1, 6, 7};
constexpr SI32 kWeaponSkillGradeEffect = 22;
// The two positions a weapon is used from. Neither is among the armour positions, so a hit taken
// does not wear the weapon.
constexpr SI32 kWeaponPosFirst = 2, kWeaponPosSecond = 8;
// The weapon skills whose equipment bonuses the looks carry, in the looks' order.
constexpr SI32 kEquipAtbSkills[cltCharServer::kEquipAtbCount] = {16, 17, 19, 20, 18, 21};
constexpr SI32 kMantlePosition = 9;
// The two body positions stand in for each other, and so do the two head positions.
constexpr SI16 kBodyPositions[2] = {1, 12};
constexpr SI16 kHeadPositions[2] = {0, 11};
// While the new-year event runs these weapons, and items of this item-information attribute, shine
// in grade 7; a weapon of grade 6 keeps its own.
constexpr const char* kNewYearEvent = "NewYearEvent";
constexpr SI16 kNewYearWeapons[] = {97, 172, 272, 372, 468, 568};
constexpr UI32 kNewYearItemAtb = 32;
constexpr UI32 kNewYearGrade = 7;
constexpr SI32 kGradeKeptOverNewYear = 6;
// Looks entries as the clients read them.
enum : SI32 { kLookHead = 0, kLookBody = 1, kLookMantle = 2, kLookWeapon = 3 };

bool IsEquipPosition(SI32 pos) { return pos >= 0 && pos < kEquipPositions; }

}  // namespace

// A flag of 0 clears the mark of one position but leaves bItemChanged set, since other positions
// may still be waiting for a save.
void cltCharServer::MarkItemChanged(SI32 pos, UI8 flag) {
    if (pos < 0 || pos >= kInventoryPositions) return;
    clStep.bItemDirty[pos] = flag;
    if (flag) clStep.bItemChanged = 1;
}

// There is no range check here; both callers test the position with IsEquipPosition first.
void cltCharServer::MarkEquipChanged(SI32 pos) {
    clStep.bEquipDirty[pos] = 1;
    clStep.bEquipChanged = 1;
}

// The position is marked only when WearCrystals reports a change, so an item that did not wear
// causes no database write.
void cltCharServer::WearEquip(SI16 pos, SI32 amount) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsEquipPosition(pos)) return;
    cltItem& item = person->clCharItem.clItem[pos];
    if (item.siUnique > 0 && item.WearCrystals(amount)) MarkEquipChanged(pos);
}

// siEquipSlot[0] holds the position of the weapon in use, not the item itself.
void cltCharServer::WearWeapon(SI32 amount) { WearEquip(siEquipSlot[0], amount); }

// The amount is not shared out: each of the ten positions is worn by the full amount.
void cltCharServer::WearArmour(SI32 amount) {
    for (SI16 pos : kArmourPositions) WearEquip(pos, amount);
}

// The owner's stored equipment of this summon, null without a valid owner or for an index outside 0..2.
cltItemList15* cltCharServer::SummonEquipment() const {
    if (!IsSummon() || !pclCM) return nullptr;
    const SI32 index = GetSummonIndex();
    const SI32 ownerId = GetParentCharId();
    cltCharCommon* owner = ownerId ? pclCM->GetChar(ownerId) : nullptr;
    cltPersonInfo* info = owner ? owner->GetPersonInfo() : nullptr;
    if (!info || index < 0 || index >= kSummonSlots) return nullptr;
    return info->clSummonInfo.GetEquipItems(index);
}

// The item worn lies in the owner's person record, but the marks are set on the summon itself,
// whose own save reads them.
void cltCharServer::WearSummonEquip(SI16 pos, SI32 amount) {
    cltItemList15* equip = IsEquipPosition(pos) ? SummonEquipment() : nullptr;
    if (!equip) return;
    cltItem& item = equip->clItem[pos];
    if (item.siUnique <= 0 || !item.WearCrystals(amount)) return;
    MarkEquipChanged(pos);
    clStep.bStepFlag = 1;  // a summon's changed mark: its periodic save writes the marked positions
}

void cltCharServer::WearSummonWeapon(SI32 amount) { WearSummonEquip(siEquipSlot[0], amount); }

void cltCharServer::WearSummonArmour(SI32 amount) {
    for (SI16 pos : kArmourPositions) WearSummonEquip(pos, amount);
}

void cltCharServer::SendSlotInfo(SI16 pos) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsEquipPosition(pos)) return;
    const cltItem& item = person->clCharItem.clItem[pos];
    // An empty position or an item without crystal slots sends nothing. Otherwise all five
    // durabilities go out together.
    if (item.siUnique <= 0 || !item.HasCrystalSlot()) return;
    sMsgItemSlotValues body;
    body.siSlot = pos;
    for (SI32 i = 0; i < 5; ++i) body.siValue[i] = item.clCrystal[i].siDurability;
    cltMsg msg(GAMEMSG_RESPONSE_ITEM_SLOTVALUES, sizeof body, &body);
    SendNetMsg(msg);
}

void cltCharServer::SendWeaponSlotInfo() {
    for (SI16 pos : kShownSlotPositions) SendSlotInfo(pos);
    SendSlotInfo(siEquipSlot[0]);
}

void cltCharServer::SendSummonEquip() {
    const cltItemList15* equip = SummonEquipment();
    // SummonEquipment returns null without pclCM, so a non-null result also proves that pclCM can
    // be used here.
    cltCharCommon* owner = equip ? pclCM->GetChar(GetParentCharId()) : nullptr;
    if (!owner) return;
    for (SI32 pos = 0; pos < kEquipPositions; ++pos) {
        const cltItem& item = equip->clItem[pos];
        if (item.siItemNum <= 0 || !item.HasCrystalSlot()) continue;
        sSummonItemChange change;
        change.Set(GetSummonIndex(), pos, &item);
        cltMsg msg(kMsgSummonItemChange, sizeof change, &change);
        // The messages go through the owner, in whose record this equipment is kept.
        owner->SendNetMsg(msg);
    }
}

// Only the position of the weapon in use matters, and only while a grade is set. An item whose
// type belongs to a weapon skill keeps the grade; otherwise it falls to 0 and the change is sent.
void cltCharServer::DropWeaponSkillGrade(SI32 pos, const cltItem& item) {
    if (pos != siEquipSlot[0] || !uiWeaponSkillGrade) return;
    if (GetUseWeaponSkill(item.GetType(pclClient ? MainManager<cltItemManager>() : nullptr)) > 0) return;
    uiWeaponSkillGrade = 0;
    SendStatus(kWeaponSkillGradeEffect, false, 0, 0, 0);
}

// With a skill of 0 or more, the answer is the grade at the given level, or -1 if the weapon uses
// another skill. With a negative skill, level is ignored and the person's own level in the
// weapon's skill is used. A result of -1 means there is no grade to apply.
SI32 cltCharServer::WeaponSkillGradeAt(SI32 skill, SI32 level) const {
    const SI32 pos = siEquipSlot[0];
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || (pos != kWeaponPosFirst && pos != kWeaponPosSecond) || !pclClient) return -1;
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    if (!items || !skills) return -1;
    const SI32 type = person->clCharItem.clItem[pos].GetType(items);
    const SI32 weaponSkill = GetUseWeaponSkill(type);
    if (skill >= 0) return weaponSkill == skill ? skills->GetWeaponGrade(type, level) : -1;
    return skills->GetWeaponGrade(type, GetSkillExpLevel(&person->clCharSkill, weaponSkill));
}

void cltCharServer::RefreshWeaponSkillGrade(SI32 skill, SI32 level) {
    const SI32 grade = WeaponSkillGradeAt(skill, level);
    // A missing answer leaves the present grade alone, and an equal one is not sent again.
    if (grade < 0 || grade == uiWeaponSkillGrade) return;
    uiWeaponSkillGrade = static_cast<UI8>(grade);
    SendStatus(kWeaponSkillGradeEffect, false, grade, 0, 0);
}

void cltCharServer::SetEquipAtb(const cltItemManager* items) {
    const cltPersonInfo* person = GetPersonInfo();
    for (SI32 i = 0; i < kEquipAtbCount; ++i) {
        // Without a person or item manager every bonus becomes 0. The looks carry one byte for
        // each, so a bonus of 300 is kept as 255.
        const SI32 value = person && items ? person->clCharItem.GetEquipOptionSkillBonus(items, kEquipAtbSkills[i]) : 0;
        bEquipAtb[i] = value != 0 ? 1 : 0;
        siEquipAtb[i] = value != 0 ? static_cast<UI8>(std::clamp<SI32>(value, 0, 255)) : 0;
    }
}

namespace {

sPackedEntry LookOf(const cltItem* item, UI32 grade) {
    sPackedEntry look;
    look.Init();
    if (item && item->siUnique != 0)
        look.Set(item->siUnique, grade, item->uiEnchantType, static_cast<UI32>(std::max<SI32>(item->siEnchantLevel, 0)));
    return look;
}

// A position outside the pair yields the second one.
SI16 OtherOf(const SI16 (&pair)[2], SI16 pos) { return pos == pair[1] ? pair[0] : pair[1]; }

}  // namespace

// Fills the looks from the worn equipment and refreshes the bonus and set fields on the way.
// Without a person record the looks stay empty.
void cltCharServer::BuildLooks(sPackedCharInfo& looks) {
    looks.Init();
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return;
    const cltItem* items = person->clCharItem.clItem;
    const cltItemManager* manager = pclClient ? MainManager<cltItemManager>() : nullptr;
    const bool newYear = IsEventTimeAtLocalTime(kNewYearEvent);
    // Gives null for a position outside 0 to 14 as well as for an empty one, so the equip slots
    // can be passed in unchecked.
    auto at = [items](SI32 pos) -> const cltItem* {
        return pos >= 0 && pos < kEquipPositions && items[pos].siUnique != 0 ? &items[pos] : nullptr;
    };
    // Used for body and head only. The mantle keeps its own grade, and the weapon follows a list
    // of its own.
    auto shownGrade = [&](const cltItem* item) -> UI32 {
        if (item && newYear && manager && manager->IsItemInfoAtb(item->siUnique, kNewYearItemAtb)) return kNewYearGrade;
        return item ? static_cast<UI32>(item->GetRareGrade()) : 0;
    };
    sPackedEntry entries[PACKEDCHAR_ENTRY_COUNT];
    // an expired costume shows what is worn under it
    const SI16 bodyPos = siEquipSlot[1];
    const cltItem* body = at(bodyPos);
    SI32 days = 0;
    // Zero remaining days still shows the costume; only a negative count hides it. If the
    // remaining days cannot be found, it stays visible.
    if (body && MainService<cltServerCore>().GetItemRemainDays(body, days) && days < 0) body = nullptr;
    if (!body) body = at(OtherOf(kBodyPositions, bodyPos));
    entries[kLookBody] = LookOf(body, shownGrade(body));
    const SI16 headPos = siEquipSlot[2];
    const cltItem* head = at(headPos);
    if (!head) head = at(headPos == kHeadPositions[0] ? kHeadPositions[1] : kHeadPositions[0]);
    entries[kLookHead] = LookOf(head, shownGrade(head));
    const cltItem* mantle = at(kMantlePosition);
    entries[kLookMantle] = LookOf(mantle, mantle ? static_cast<UI32>(mantle->GetRareGrade()) : 0);
    const cltItem* weapon = at(siEquipSlot[0]);
    UI32 weaponGrade = weapon ? static_cast<UI32>(weapon->GetRareGrade()) : 0;
    // Weapon 172 of grade 3 is shown in grade 7 during the event, while the same weapon of grade 6
    // stays at 6.
    if (weapon && newYear && weaponGrade != kGradeKeptOverNewYear &&
        std::find(std::begin(kNewYearWeapons), std::end(kNewYearWeapons), weapon->siUnique) != std::end(kNewYearWeapons))
        weaponGrade = kNewYearGrade;
    entries[kLookWeapon] = LookOf(weapon, weaponGrade);
    // SetEquipAtb and RefreshSetItems must both run before looks.Set, which reads the fields they
    // fill.
    SetEquipAtb(manager);
    // Bit i stands for entry i of kEquipAtbSkills. Bonuses for skills 16 and 19, at entries 0 and
    // 2, give 1 + 4 = 5.
    UI32 flags = 0;
    for (SI32 i = 0; i < kEquipAtbCount; ++i)
        if (bEquipAtb[i]) flags |= 1u << i;
    RefreshSetItems();
    looks.Set(entries, flags, siEquipAtb, siSetItem);
}

void cltCharServer::RefreshSetItems() {
    // Cleared first, so that an early return leaves no set from earlier equipment behind.
    std::fill(std::begin(siSetItem), std::end(siSetItem), SI16(0));
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    if (!items || !items->pclSetItemInfo || !pclCM) return;
    const cltSetItemInfo& sets = *items->pclSetItemInfo;
    SI32 matched = 0;
    siSetItem[0] = static_cast<SI16>(sets.FindSetOfPerson(pclCM, GetId(), matched, 0));
    // Without this country switch only the first set is kept, and the other three values stay 0.
    if (!pclClient->IsCountrySwitch(Switch_Set_Item_Add)) return;
    // Both searches write to matched, so the first count has to be stored before the second search
    // runs.
    siSetItem[1] = static_cast<SI16>(matched);
    // the second search skips the set just kept as the character's current one
    siSetItem[2] = static_cast<SI16>(sets.FindSetOfPerson(pclCM, GetId(), matched, 2));
    // The count of a second search that found no set is dropped.
    siSetItem[3] = static_cast<SI16>(siSetItem[2] != 0 ? matched : 0);
}

bool cltCharServer::SendLooks() {
    sMsgCharEquipLook body{};
    body.siCharUnique = GetCharUnique();
    if (const cltHorse* horse = RiddenHorse()) {
        body.siHorseKind = horse->siHorseType;
        body.siHorseRecord = static_cast<SI32>(horse->clPremiumStartDate.GetWord());
        body.siHorseValue = horse->siPremiumYears;
    } else {
        // Without a ridden horse the date field carries a first of January instead of a blank
        // date.
        cltDate firstDay;
        firstDay.uiMonth = 1;
        firstDay.uiDay = 1;
        body.siHorseRecord = static_cast<SI32>(firstDay.GetWord());
    }
    // Only persons have their looks rebuilt from equipment; other characters send the looks
    // already held in clParam.
    if (IsPersonCharUnique(GetCharUnique())) BuildLooks(clParam.clPackedChar);
    body.clPacked.Copy(&clParam.clPackedChar);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_EQUIPLOOK, sizeof body, &body);
    SendClientMsg(msg, 0);
    // The -1 asks for the grade at the person's own skill level, so a weapon change that brings
    // another grade is announced along with the looks.
    RefreshWeaponSkillGrade(-1, 0);
    return true;
}
