/*
 * Applies the database's answers about enchanted and upgraded items to the characters online and
 * tells their clients. A handler copies its record, looks the character up again and takes the new
 * item and balances from the record instead of working them out. An enchant can concern two
 * characters, the enchanter and the item's owner, which may be one and the same object; without
 * the enchanter nothing happens, while the owner may be missing. The owner's slot is settled
 * before the notices, money, statistics and quest steps that follow. The table at the end ties
 * message numbers to record types and handlers.
 */
#include "server/dbhandlers/EnchantDBHandlers.h"

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/PersonDBHandlers.h"

namespace {

// The values of siMode. With any other value the handler stops after resetting the owner's slot
// value.
enum : SI32 { kEnchantDone = 1, kEnchantRefused = 2 };
constexpr SI32 kRefusedOption = 23;
constexpr SI32 kMoneyReasonEnchant = 18;
constexpr SI32 kNoticeKindEnchant = 9;
constexpr SI32 kQuestEnchantItem = 93;
constexpr SI32 kQuestEnchanted = 117;
constexpr SI32 kQuestEnchantWeapon = 184;
constexpr SI32 kQuestUpgraded = 50;

// Points for the guild and the reason number sent along with them; 0 points means that nothing is
// asked for.
struct sGuildReward {
    SI32 siPoints, siReason;
};
// The guild's points of a successful grade 5..10; none for any other grade.
sGuildReward GuildRewardOfGrade(SI32 grade) {
    // Indexed by grade minus 5: grade 7 reads kRewards[2], 100 points with reason 6. The range
    // tested in the return has to match the six entries, so a new grade needs both changed.
    static constexpr sGuildReward kRewards[] = {{20, 4}, {50, 5}, {100, 6}, {300, 15}, {700, 16}, {1500, 17}};
    return grade >= 5 && grade <= 10 ? kRewards[grade - 5] : sGuildReward{0, 0};
}

// The points go to the enchanter's guild, whoever owns the item, and only for a result above 0.
// Nothing is added in memory here: the points travel to the database as a request.
void GuildReward(cltServer* server, cltCharServer& enchanter, const sDBResponse_EnchantItem& r) {
    if (r.siResult <= 0) return;
    const sPersonGuildInfo& guildInfo = enchanter.GetPersonInfo()->clBI.clGuild;
    // The manager is fetched for a member only, so the null test below covers both a person
    // without a guild and a missing manager.
    cltGuildManager* guilds = guildInfo.IsMember() ? MainManager<cltGuildManager>(server) : nullptr;
    if (!guilds || !guilds->GetGuild(guildInfo.siGuildUnique)) return;
    const sGuildReward reward = GuildRewardOfGrade(r.clItem.siEnchantLevel);
    if (reward.siPoints == 0) return;
    sDBRequest_GuildAddPoint request{};
    request.clHead.clHeader.uiSize = sizeof request;
    request.clHead.clHeader.uiType = DBMSG_REQUEST_GUILD_ADDPOINT;
    request.siGuildUnique = guildInfo.siGuildUnique;
    request.siPersonID = enchanter.GetPersonID();
    request.siValue[0] = reward.siPoints;
    request.siValue[1] = reward.siReason;
    server->SendDBMsg(0, &request, sizeof request);
}

// The result travels as siKind, so success and failure reach the client through the same message.
void SendNotice(cltCharServer& to, const sDBResponse_EnchantItem& r) {
    sEnchantNoticeBody notice{};
    notice.clItem = r.clItem;
    notice.siKind = r.siResult;
    SendAnswer<GAMEMSG_RESPONSE_ENCHANTNOTICE>(to, notice);
}

// Reads the item out of the person's own slot, so it has to run after PutItem has stored the new
// one.
void SendOwnerSlot(cltCharServer& owner, UI16 type, SI32 pos, SI32 option) {
    sPersonItemChange change;
    change.Set(pos, option, 0, 0, &owner.GetPersonInfo()->clCharItem.clItem[pos], 0, 0);
    SendToOwnClient(owner, type, change);
}

// Runs for any finished enchant, as the caller does not look at siResult first. The third step
// counts by the level in the item's condition, not by its unique, and only for types 1 to 6.
void EnchantQuestSteps(cltServer* server, cltCharServer& enchanter, const cltItem& item) {
    enchanter.UpdateTimedRecord(kQuestEnchantItem, item.siUnique, 1);
    enchanter.SaveQuestCondition(kQuestEnchanted);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemInfo* info = items ? items->GetItemInfo(item.siUnique) : nullptr;
    if (info && info->siType >= 1 && info->siType <= 6)
        enchanter.UpdateTimedRecord(kQuestEnchantWeapon, info->sCondition.siLevel, 1);
}

void Announce(cltServer* server, cltCharServer& owner, const sDBResponse_EnchantItem& r) {
    // A value of 0 or less turns the announcement off. With 8, a successful grade 8 is announced
    // and a grade 7 is not.
    const SI64 level = server->GetGlobalValue("GV_Enchant_Success_NoticeLevel");
    if (r.siResult != 1 || level <= 0 || r.clItem.siEnchantLevel < level) return;
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm) return;
    cltItemGiveRecord notice;
    CopyName20(notice.szName, owner.GetName());
    notice.siPersonID = owner.GetPersonID();
    notice.clItem = r.clItem;
    notice.siReason = kNoticeKindEnchant;
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_MAKE_RARENOTICE>(notice);
    cm->SendMsgToAllChars(msg);
}

// 333. The enchanter's own steps run whether or not the owner is still online: the database has
// already taken the money and the item, and the guild points are asked for nowhere else.
void DoMsg_DBMSG_RESPONSE_ENCHANTITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_EnchantItem>(record);
    cltCharServer* enchanter = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!enchanter || !enchanter->GetPersonInfo()) return;
    // The same pointer is reused when both persons are the same, which is what makes the owner !=
    // enchanter test below work.
    cltCharServer* owner = r.siPersonID == r.siOwnerPersonID ? enchanter : DBOnlinePerson(server, r.siOwnerPersonID);
    // An owner without person data counts as offline from here on, so the later steps need to test
    // the pointer only.
    if (owner && !owner->GetPersonInfo()) owner = nullptr;
    // Done before the mode is looked at, so a refused enchant and a finished one both reset the
    // slot's value.
    if (owner) owner->SetSlotValue(r.siItemPos, 0);
    if (r.siMode == kEnchantRefused) {
        // A refusal puts the record's item into the slot and ends there: no notice, money, points
        // or quest step.
        if (owner) owner->PutItem(r.siItemPos, r.clItem, eRecordNotice::Slot, kRefusedOption);
        return;
    }
    if (r.siMode != kEnchantDone) return;
    GuildReward(server, *enchanter, r);
    if (owner && owner->PutItem(r.siItemPos, r.clItem))
        SendOwnerSlot(*owner, GAMEMSG_RESPONSE_MAKE_MATERIALUSED, r.siItemPos, 0);
    SendNotice(*enchanter, r);
    // Without the comparison a person enchanting an own item would get the notice twice.
    if (owner && owner != enchanter) SendNotice(*owner, r);
    // siChangedMoney only decides whether money is handled at all; the amounts set are complete
    // new balances. They are set silently because SendMoney tells the client with the enchant's
    // reason.
    if (r.siChangedMoney != 0) {
        enchanter->SetMoneyFromAnswer(r.siPersonMoney, eRecordNotice::Silent);
        SendMoney(*enchanter, r.siPersonMoney, 0, kMoneyReasonEnchant);
        if (owner) {
            owner->SetMoneyFromAnswer(r.siOwnerMoney, eRecordNotice::Silent);
            SendMoney(*owner, r.siOwnerMoney, 0, kMoneyReasonEnchant);
        }
    }
    // Takes the result as well, so failed enchants are handed to the item manager like successful
    // ones.
    if (cltItemManager* items = MainManager<cltItemManager>(server))
        items->AddEnchantResult(r.clItem.siUnique, r.clItem.siEnchantLevel, nullptr, r.siResult);
    EnchantQuestSteps(server, *enchanter, r.clItem);
    if (owner) Announce(server, *owner, r);
}

// 325.
void DoMsg_DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PerformanceUpgradeItem>(record);
    if (r.siResult != 1) {
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config\\UpgradeItem.log", "DoMsg_DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM pclMsg->siResult = %d",
                       static_cast<int>(r.siResult));
        return;
    }
    if (r.siCharID < 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // Both numbers index the slot array below, so neither item is stored unless both are in range.
    if (IsPersonItemSlot(r.siItemPos) && IsPersonItemSlot(r.siScrollPos)) {
        c->PutItem(r.siItemPos, r.clItem, eRecordNotice::Silent);
        c->PutItem(r.siScrollPos, r.clScroll, eRecordNotice::Silent);
        // The puts above are silent and the body is read back from the slots, so one message shows
        // the client both slots as they now stand.
        const cltItem* slots = c->GetPersonInfo()->clCharItem.clItem;
        sPerformanceUpgradeBody body{};
        body.siItemPos = r.siItemPos;
        body.clItem = slots[r.siItemPos];
        body.siScrollPos = r.siScrollPos;
        body.clScroll = slots[r.siScrollPos];
        SendAnswer<GAMEMSG_RESPONSE_IGNORED322>(*c, body);
    }
    // Stands outside the slot check, so the quest condition is saved even when a slot number was
    // out of range.
    c->SaveQuestCondition(kQuestUpgraded);
}

// The record type in a row has to be the one its handler reads with ReadDBRecord.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_EnchantItem>(DBMSG_RESPONSE_ENCHANTITEM, "DBMSG_RESPONSE_ENCHANTITEM", &DoMsg_DBMSG_RESPONSE_ENCHANTITEM),
    DBRow<sDBResponse_PerformanceUpgradeItem>(DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM, "DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM",
                                              &DoMsg_DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM),
};

}  // namespace

ServerDBRows EnchantDBRows() { return kRows; }
