// The wear of a character's and a summon's equipment, the changed marks the timed saves turn into
// database writes, and the messages that show the slots' values.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPersonInfo.h"

namespace {

constexpr SI32 kInventoryPositions = 80;
constexpr SI32 kEquipPositions = 15;
constexpr SI32 kSummonSlots = 3;
// The positions a hit wears, in order.
constexpr SI16 kArmourPositions[] = {0, 1, 3, 4, 5, 6, 7, 9, 11, 12};
constexpr SI16 kShownSlotPositions[] = {0, 1, 6, 7};
constexpr SI32 kWeaponSkillGradeEffect = 22;

bool IsEquipPosition(SI32 pos) { return pos >= 0 && pos < kEquipPositions; }

}  // namespace

void cltCharServer::MarkItemChanged(SI32 pos, UI8 flag) {
    if (pos < 0 || pos >= kInventoryPositions) return;
    clStep.bItemDirty[pos] = flag;
    if (flag) clStep.bItemChanged = 1;
}

void cltCharServer::MarkEquipChanged(SI32 pos) {
    clStep.bEquipDirty[pos] = 1;
    clStep.bEquipChanged = 1;
}

void cltCharServer::WearEquip(SI16 pos, SI32 amount) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsEquipPosition(pos)) return;
    cltItem& item = person->clCharItem.clItem[pos];
    if (item.siUnique > 0 && item.WearCrystals(amount)) MarkEquipChanged(pos);
}

void cltCharServer::WearWeapon(SI32 amount) { WearEquip(siEquipSlot[0], amount); }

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

void cltCharServer::WearSummonEquip(SI16 pos, SI32 amount) {
    cltItemList15* equip = IsEquipPosition(pos) ? SummonEquipment() : nullptr;
    if (!equip) return;
    cltItem& item = equip->clItem[pos];
    if (item.siUnique > 0 && item.WearCrystals(amount)) MarkEquipChanged(pos);
}

void cltCharServer::WearSummonWeapon(SI32 amount) { WearSummonEquip(siEquipSlot[0], amount); }

void cltCharServer::WearSummonArmour(SI32 amount) {
    for (SI16 pos : kArmourPositions) WearSummonEquip(pos, amount);
}

void cltCharServer::SendSlotInfo(SI16 pos) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsEquipPosition(pos)) return;
    const cltItem& item = person->clCharItem.clItem[pos];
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
    cltCharCommon* owner = equip ? pclCM->GetChar(GetParentCharId()) : nullptr;
    if (!owner) return;
    for (SI32 pos = 0; pos < kEquipPositions; ++pos) {
        const cltItem& item = equip->clItem[pos];
        if (item.siItemNum <= 0 || !item.HasCrystalSlot()) continue;
        sSummonItemChange change;
        change.Set(GetSummonIndex(), pos, &item);
        cltMsg msg(kMsgSummonItemChange, sizeof change, &change);
        owner->SendNetMsg(msg);
    }
}

void cltCharServer::DropWeaponSkillGrade(SI32 pos, const cltItem& item) {
    if (pos != siEquipSlot[0] || !uiWeaponSkillGrade) return;
    if (GetUseWeaponSkill(item.GetType(pclClient ? MainManager<cltItemManager>() : nullptr)) > 0) return;
    uiWeaponSkillGrade = 0;
    SendStatus(kWeaponSkillGradeEffect, false, 0, 0, 0);
}
