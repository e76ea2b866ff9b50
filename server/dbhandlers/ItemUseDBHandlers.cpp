#include "server/dbhandlers/ItemUseDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0300ItemUse.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltLetterUnit.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr SI32 kLossWithLetters = 2;
constexpr UI8 kModeBothLetters = 1;
constexpr SI32 kReasonDateOver = 1;
constexpr SI32 kReasonVillageShare = 6;
constexpr SI64 kVillageShare = 5000;
constexpr UI32 kNoEffectTypeAtb = 4;
constexpr UI32 kNoEffectInfoAtb = 4096;

void CountItem(cltServer* server, SI32 unique, const char* column, SI64 amount) {
    NStatistics* statistics = MainManager<NStatistics>(server);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (!statistics) return;
    statistics->AddValue("Item", unique, column, amount);
    statistics->SetValue("Item", unique, "Name", items ? items->GetName(unique) : nullptr);
}

sLetterPKDestroyItem LossLetter(UI8 side, UI8 addressee, const char* name1, const char* name2, UI8 mode, SI16 unique) {
    sLetterPKDestroyItem letter{};
    letter.uiKind = LETTER_PKDESTROYITEM;
    letter.uiSize = sizeof letter;
    letter.uiSide = side;
    letter.uiAddressee = addressee;
    CopyName20(letter.szName1, name1);
    CopyName20(letter.szName2, name2);
    letter.uiMode = mode;
    letter.siItemUnique = unique;
    return letter;
}

void Send(cltServer* server, SI32 personId, const sLetterPKDestroyItem& letter) {
    server->SendLetterMsg(personId, &letter, sizeof letter);
}

// Name fields of the record end at their first zero or their twentieth byte.
std::string NameOf(const char (&name)[20]) { return std::string(name, strnlen(name, sizeof name)); }

void LetterLoserSide(cltServer* server, cltCharServer& a, const sDBResponse_PKDestroyItem& r) {
    const std::string nameB = NameOf(r.szNameB);
    const sLetterPKDestroyItem toSide = LossLetter(0, 3, nameB.c_str(), a.GetName(), r.uiMode, r.siItemUnique);
    const SI32 village = a.GetPersonInfo()->clBI.siHomeVillage;
    if (cltCharManager* cm = village > 0 ? MainManager<cltCharManager>(server) : nullptr) {
        for (SI32 id = 1; id < MAX_PERSON_NUMBER; ++id) {
            cltCharServer* other = cm->GetCharServer(id);
            if (!other || other == &a || !HasClientSession(*other) || !other->GetPersonInfo() ||
                other->GetPersonInfo()->clBI.siHomeVillage != village)
                continue;
            Send(server, other->GetPersonID(), toSide);
        }
    }
    const sPersonGuildInfo& guildInfo = a.GetPersonInfo()->clBI.clGuild;
    cltGuildManager* guilds = guildInfo.IsMember() ? MainManager<cltGuildManager>(server) : nullptr;
    if (cltGuild* guild = guilds ? guilds->GetGuild(guildInfo.siGuildUnique) : nullptr) {
        for (const sGuildMember& member : guild->clMember)
            if (member.siPersonID > 0) Send(server, member.siPersonID, toSide);
    }
    Send(server, a.GetPersonID(), LossLetter(0, 1, nameB.c_str(), a.GetName(), r.uiMode, r.siItemUnique));
}

void DoMsg_DBMSG_RESPONSE_PKDESTROYITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PKDestroyItem>(record);
    if (!PassesDBResult(r.clHead.siResult, eDBResultTest::One)) return;
    CountItem(server, r.siItemUnique, "PKDestroy", 1);
    const bool letters = r.siKind == kLossWithLetters;
    if (cltCharServer* a = DBOnlinePerson(server, r.siPersonA)) {
        a->PutItem(r.siPosA, r.clItemA);
        if (letters) {
            LetterLoserSide(server, *a, r);
            a->DropWeaponSkillGrade(r.siPosA, r.clItemA);
        }
    }
    if (cltCharServer* b = DBOnlinePerson(server, r.siPersonB)) {
        if (letters) {
            const std::string nameA = NameOf(r.szNameA);
            Send(server, r.siPersonB, LossLetter(1, 0, b->GetName(), nameA.c_str(), r.uiMode, r.siItemUnique));
            if (r.uiMode == kModeBothLetters)
                Send(server, r.siPersonA, LossLetter(0, 1, b->GetName(), nameA.c_str(), r.uiMode, r.siItemUnique));
        }
        b->PutItem(r.siPosB, r.clItemB);
    }
}

bool AppliesEffect(const cltItemManager* items, const cltItem& used, SI32 reason) {
    if (reason == 1 || reason == 2 || reason == 5 || reason == 15) return false;
    if (!items) return false;
    return (static_cast<UI64>(items->GetItemAtb(used.siUnique)) & kNoEffectTypeAtb) == 0 &&
           !items->IsItemInfoAtb(used.siUnique, kNoEffectInfoAtb);
}

void DoMsg_DBMSG_RESPONSE_USEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UseItem>(record);
    if (!PassesDBResult(r.clSlot.clHead.siResult, eDBResultTest::One)) return;
    if (r.siUseReason == kReasonDateOver) CountItem(server, r.clUsed.siUnique, "DateOver", r.clUsed.siItemNum);
    cltCharServer* c = DBCharOfPerson(server, r.clSlot.clHead.clHead.usCharID, r.clSlot.siPersonID);
    if (!c || !IsPersonItemSlot(r.clSlot.siItemPos)) return;
    c->PutItem(r.clSlot.siItemPos, r.clSlot.clItem);
    cltItemManager* items = MainManager<cltItemManager>(server);
    if (AppliesEffect(items, r.clUsed, r.siUseReason)) c->UseItem(r.clUsed, r.clSlot.siItemPos);
    if (r.siUseReason == kReasonVillageShare) {
        cltMapManager* maps = MainManager<cltMapManager>(server);
        const SI32 village = maps ? maps->GetMapTypeUnique(c->GetMapIndex()) : 0;
        if (village >= 1 && village <= 99) SendCityHallProfit(server, village, kVillageShare);
    }
    if (items) items->AddItemStatUseNum(r.clUsed.siUnique, r.clUsed.siItemNum);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_PKDestroyItem>(DBMSG_RESPONSE_PKDESTROYITEM, "DBMSG_RESPONSE_PKDESTROYITEM",
                                     &DoMsg_DBMSG_RESPONSE_PKDESTROYITEM),
    DBRow<sDBResponse_UseItem>(DBMSG_RESPONSE_USEITEM, "DBMSG_RESPONSE_USEITEM", &DoMsg_DBMSG_RESPONSE_USEITEM),
};

}  // namespace

ServerDBRows ItemUseDBRows() { return kRows; }

void SendCityHallProfit(cltServer* server, SI32 village, SI64 amount) {
    sMsgCharValue request;
    request.Init(1, 0, village, amount);
    server->SendDBMsg(0, &request, sizeof request);
}
