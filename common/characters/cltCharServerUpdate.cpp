// The parts of the person record a server step marked, each sent whole once per pass to the
// person's own client.
#include <cstddef>
#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"

namespace {


// 215: the char unique (32 bits), 4 bytes, then the level-and-ability record.
constexpr size_t kStatusAbilityAt = 8;
constexpr size_t kStatusBody = kStatusAbilityAt + sizeof(cltPIPInfo);
// The record is copied into the message byte for byte, so a change in its size would alter the
// message. This stops the build instead.
static_assert(kStatusBody + kPacketHeaderSize == 77);
// 220: the bank money, the account, the value behind it and its pad.
constexpr size_t kBankPart = 24;
// The bank part is cut out of the person record as one run of bytes. A field added or resized
// between clBankMoney and clStockAccount would shift it, and this check catches that.
static_assert(offsetof(cltPersonInfo, clStockAccount) - offsetof(cltPersonInfo, clBankMoney) == kBankPart);
// The holdings message takes this many bytes from the start of clStockAccount, whatever the size
// of that member.
constexpr size_t kStockHoldings = 164;

// The order the switches are handled in.
using K = eUpdateKind;
// SendUpdatedInfo walks this table and not the enum, so a kind left out here would never be sent
// or cleared by it.
constexpr eUpdateKind kOrder[kUpdateSwitchCount] = {
    K::CharFlag,      K::Status, K::Health,     K::Skills,        K::Items, K::Bank,
    K::StockHoldings, K::StockOrders, K::Unsent15, K::Unsent16,  K::WorldMoney, K::MarketAccount,
    K::Rank,          K::RealEstate, K::Quests,   K::Horses,      K::Summons, K::NameValue};

static_assert(4 + sizeof(sStoredSummon) == kSummonBonusBody && kSummonBonusBody + kPacketHeaderSize == 29);

// The owner's bonus entry of the summon takes its level and goes to the owner (8120).
void SendSummonBonus(cltCharCommon& owner, cltSummonInfo& summons, SI32 summonId, SI16 level) {
    // id 0 would find a free entry, not this summon's
    const SI32 index = summonId > 0 ? summons.GetStoredIndexById(summonId) : -1;
    // Without a stored bonus entry for this summon there is nothing to update or send.
    if (index < 0) return;
    sStoredSummon& bonus = summons.clStored[index];
    // Only the level changes, and it changes in the owner's record itself. The other bonus values
    // go out as they were.
    bonus.siLevel = level;
    UI8 body[kSummonBonusBody] = {};
    // This message has room for the low 16 bits of the unique, followed by the index in byte 2.
    // Byte 3 stays zero from the initializer and the record starts at 4.
    const SI16 unique = static_cast<SI16>(owner.GetCharUnique());
    std::memcpy(body, &unique, sizeof unique);
    body[2] = static_cast<UI8>(index);
    std::memcpy(body + 4, &bonus, sizeof bonus);
    cltMsg msg(GAMEMSG_RESPONSE_SUMMONBONUS, sizeof body, body);
    owner.SendNetMsg(msg);
}

}  // namespace

// Sends one summon entry to the given character; ownerUnique tells the client whose summon it is,
// and index which of that owner's entries. The body starts zeroed, so bytes between the fields go
// out as zero.
void SendSummonUpdate(cltCharCommon& to, SI32 ownerUnique, SI32 index, const sSummon& summon) {
    UI8 body[kSummonUpdateBody] = {};
    const SI16 unique = static_cast<SI16>(ownerUnique);
    std::memcpy(body, &unique, sizeof unique);
    body[kSummonIndexAt] = static_cast<UI8>(index);
    std::memcpy(body + kSummonRecordAt, &summon, sizeof summon);
    cltMsg msg(GAMEMSG_RESPONSE_SUMMONUPDATE, sizeof body, body);
    to.SendNetMsg(msg);
}

// Called on a summon, it writes the summon's present level and abilities back into its owner's
// entry and shows the owner the result. It does nothing for a character that isn't a summon or
// whose owner can't be found. Unlike the Status case of SendUpdatedInfo, it leaves the bonus entry
// alone.
void cltCharServer::RefreshOwnerRecord() {
    const cltPersonInfo* own = GetPersonInfo();
    if (!IsSummon() || !pclCM || !own) return;
    const SI32 ownerId = GetParentCharId();
    cltCharServer* owner = ownerId ? pclCM->GetCharServer(ownerId) : nullptr;
    cltPersonInfo* ownerInfo = owner ? owner->GetPersonInfo() : nullptr;
    const SI32 index = GetSummonIndex();
    sSummon* entry = ownerInfo ? ownerInfo->clSummonInfo.GetSummon(index) : nullptr;
    // The index alone isn't enough: the entry must still hold a summon, or abilities would be
    // written into an empty one.
    if (!entry || !entry->IsSummon()) return;
    // The entry lies in the owner's record, so it has to be updated before it is sent.
    entry->clIP = own->clIP.clCommon;
    SendSummonUpdate(*owner, owner->GetCharUnique(), index, *entry);
}

// Sends size bytes from part as they lie in memory, with an 8-byte head holding the char unique
// when withUnique is set. The head and the part together must fit in kMsgDataCapacity.
void cltCharServer::SendPart(UI16 type, const void* part, size_t size, bool withUnique) {
    UI8 body[kMsgDataCapacity];
    size_t at = 0;
    if (withUnique) {
        const SI32 unique = GetCharUnique();
        std::memcpy(body, &unique, sizeof unique);
        // The body isn't initialized, so the 4 bytes after the unique are cleared to keep leftover
        // stack contents out of the message.
        std::memset(body + sizeof unique, 0, kStatusAbilityAt - sizeof unique);
        at = kStatusAbilityAt;
    }
    std::memcpy(body + at, part, size);
    cltMsg msg(type, static_cast<UI32>(at + size), body);
    SendNetMsg(msg);
}

// Several changes to one part between two passes cost one message, since a switch only says that
// the part changed and the current record is sent. The result is 1 whether or not anything was
// sent.
SI32 cltCharServer::SendUpdatedInfo() {
    cltPersonInfo* person = GetPersonInfo();
    for (eUpdateKind kind : kOrder) {
        sUpdateSwitch& s = clUpdateSwitch[static_cast<SI32>(kind)];
        if (s.uiOn != 1) continue;
        const UI8 flag = s.uiOn;
        // Cleared before the sending, so a mark set again while the part is handled is kept for
        // later. The flag is read out first because the CharFlag case passes it on.
        s.Clear();
        if (kind == K::CharFlag) {
            if (pclClient) MainService<cltServerCore>().UpdateCharFlag(GetCharUnique(), flag);
            continue;
        }
        // Only CharFlag works without a person record. For the other kinds the mark is already
        // gone by now, so nothing is left over for a record that appears later.
        if (!person) continue;
        const UI8* base = reinterpret_cast<const UI8*>(person);
        switch (kind) {
            case K::Status: {
                SendPart(GAMEMSG_RESPONSE_PERSON_STATUS, &person->clIP, sizeof person->clIP, true);
                // a summon's owner keeps its own copy of the summon's abilities
                cltCharCommon* owner = IsSummon() && pclCM ? pclCM->GetChar(GetParentCharId()) : nullptr;
                // These breaks leave only the owner's part undone; the character's own status has
                // already been sent.
                if (!owner || !pclCM->IsValidCharId(GetParentCharId()) || !owner->GetPersonInfo()) break;
                const SI32 index = GetSummonIndex();
                sSummon* entry = owner->GetPersonInfo()->clSummonInfo.GetSummon(index);
                if (!entry) break;
                // The owner's entry holds just the common part of the abilities, so clCommon is
                // copied and not the whole of clIP.
                std::memcpy(&entry->clIP, &person->clIP.clCommon, sizeof entry->clIP);
                SendSummonUpdate(*owner, owner->GetCharUnique(), index, *entry);
                // The bonus entries form an array of their own, so the entry is looked up by
                // summon id and not by the index used above.
                SendSummonBonus(*owner, owner->GetPersonInfo()->clSummonInfo, entry->siSummonID,
                                person->clIP.clCommon.siLevel);
                break;
            }
            case K::Health: SendPart(GAMEMSG_RESPONSE_PERSON_TRIPLE, &person->clHealthInfo, sizeof person->clHealthInfo, false); break;
            case K::Skills: SendPart(GAMEMSG_RESPONSE_PERSON_SKILL, &person->clCharSkill, sizeof person->clCharSkill, false); break;
            case K::Items: SendPart(GAMEMSG_RESPONSE_PERSON_ITEM, &person->clCharItem, sizeof person->clCharItem, false); break;
            // The bank values are several neighbouring members and no single one covers them,
            // hence the offset from the start of the record.
            case K::Bank: SendPart(GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES, base + offsetof(cltPersonInfo, clBankMoney), kBankPart, false); break;
            case K::StockHoldings: SendPart(GAMEMSG_RESPONSE_PERSON_BLOCKA1, &person->clStockAccount, kStockHoldings, false); break;
            case K::StockOrders: SendPart(GAMEMSG_RESPONSE_PERSON_BLOCKA2, person->clStockOrder, sizeof person->clStockOrder, false); break;
            // These two marks are cleared like the others but have no message.
            case K::Unsent15:
            case K::Unsent16: break;
            case K::WorldMoney: SendPart(GAMEMSG_RESPONSE_PERSON_SIXVALUES, &person->clWorldMoney, sizeof person->clWorldMoney, false); break;
            case K::MarketAccount: SendPart(GAMEMSG_RESPONSE_PERSON_BLOCKB, &person->clMarketAccount, sizeof person->clMarketAccount, false); break;
            // the boss-mark value is the village post: its first byte is the mark's kind
            case K::Rank: SendPart(GAMEMSG_RESPONSE_BOSSMARK, &person->clCharRank, sizeof person->clCharRank, false); break;
            // The length is the message's fixed body size, counted from clRentHouse, and not the
            // size of that member.
            case K::RealEstate: SendPart(GAMEMSG_RESPONSE_REALESTATELIST, &person->clRentHouse, kRealEstateListBody, false); break;
            case K::Quests: SendPart(GAMEMSG_RESPONSE_PERSON_QUESTINFO, &person->clQuestInfo, sizeof person->clQuestInfo, false); break;
            case K::Horses: SendPart(GAMEMSG_RESPONSE_HORSE_INFO, &person->clHorseInfo, sizeof person->clHorseInfo, false); break;
            case K::Summons:
                // the summon out in the world shows its live abilities
                CopySummonAbility();
                // Each named entry gets its own message with its index, so unnamed entries in
                // between can be skipped.
                for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
                    const sSummon* summon = person->clSummonInfo.GetSummon(i);
                    if (summon && summon->szName[0]) SendSummonUpdate(*this, GetCharUnique(), i, *summon);
                }
                break;
            case K::NameValue: SendPart(GAMEMSG_RESPONSE_PERSON_NAMEVALUE, &person->clNameValue, sizeof person->clNameValue, false); break;
            default: break;
        }
    }
    return 1;
}
