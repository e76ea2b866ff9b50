/*
 * Moves the ministries' state between the database, memory and the clients. An entry sends its get
 * request, and TakeInfo copies the answer into the record that the derived class supplies through
 * InfoRecord and InfoSize; OnInfo then corrects the values. The manager owns the seven entries and
 * answers the items' queries from their records. Queries that need a received record fail until
 * one has come, while the shop limit has a starting value and can be asked at once.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltMinisterMgr.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/protocol/MsgView.h"

namespace {

// A null record gives a view of length 0, so the packet size is not read through a null pointer.
MsgView RecordView(const UI8* record) { return MsgView(record, record ? GetPacketSize(record) : 0); }

bool SendToDB(const void* packet, size_t size) { return pclClient && pclClient->SendDBMsg(0, packet, size); }

// A list answer's entries into the store, when the record holds them all.
bool TakeList(const UI8* record, UI8* store, UI32 size, bool needResult) {
    const MsgView rec = RecordView(record);
    // Any nonzero result passes here, whereas TakeInfo asks for kSuccess. Without needResult the
    // result is not looked at.
    if (needResult && rec.Get<SI32>(dbministry::kResult) == 0) return false;
    return rec.Copy(dbministry::kListEntries, store, size);
}

// A record as the database gave it, header included.
void KeepRecord(const UI8* record, std::vector<UI8>& store) {
    // The length comes from the record's own header. A null record leaves the previous answer in
    // place.
    if (record) store.assign(record, record + GetPacketSize(record));
}

}  // namespace

// ---- every entry ----

cltMinisterBase::cltMinisterBase(SI32 index, UI16 getRequest, UI16 infoMessage)
    : siIndex(index), uiGetRequest(getRequest), uiInfoMessage(infoMessage) {}

bool cltMinisterBase::InitializeDB() {
    // the Hyungzo's get request is the header alone; the others name an asking character (none here)
    if (uiGetRequest == DBMSG_REQUEST_GETHYUNGZOINFO) {
        sPacketHeader header{};
        header.uiSize = sizeof header;
        header.uiType = uiGetRequest;
        return SendToDB(&header, sizeof header);
    }
    const sDBRequest_GetMinisterInfo request(uiGetRequest);
    return SendToDB(&request, sizeof request);
}

// The result is checked before anything is copied, and the flag is set only after the copy.
// Nothing resets the flag, so after a later failed answer the entry goes on with the record it
// had.
bool cltMinisterBase::TakeInfo(const UI8* record) {
    const MsgView rec = RecordView(record);
    if (rec.Get<SI32>(dbministry::kResult) != dbministry::kSuccess) return false;
    if (!rec.Copy(dbministry::kInfo, InfoRecord(), InfoSize())) return false;
    bInfo = true;
    OnInfo();
    return true;
}

bool cltMinisterBase::SetInfoFromDB(const UI8* record) { return TakeInfo(record); }

bool cltMinisterBase::SetInfoResult(const UI8* record) {
    if (!TakeInfo(record)) return false;
    // Sent after TakeInfo, so the character sees the values as OnInfo left them. Whether it could
    // be sent does not matter: the new record stands even if the character has gone.
    SendInfo(RecordView(record).Get<UI16>(dbministry::kCharId));
    return true;
}

void cltMinisterBase::SetInfo(const UI8*, SI32) { ++siSetRequests; }

bool cltMinisterBase::SendInfo(SI32 charId) const {
    cltCharManager* chars = MainManager<cltCharManager>();
    // The id is tested for a live character before the lookup, since the character may have left
    // while the database was answering.
    cltCharCommon* c = chars && chars->IsLiveCharId(charId) ? chars->GetCharOnServer(charId) : nullptr;
    if (!c) return false;
    cltMsg msg(uiInfoMessage, InfoSize(), InfoRecord());
    c->SendNetMsg(msg);
    return true;
}

bool cltMinisterBase::SpendBudget(SI64 amount) {
    // The amount is negated for the request, so 500 goes out as -500; a negative amount would go
    // out as a positive one.
    if (amount < 0) return false;
    const sDBRequest_VardunRefresh request(-amount);
    SendToDB(&request, sizeof request);  // a lost request is the link's to log
    return true;
}

// Without the test above 0, person 0 would count as the holder of a post whose head holds 0.
bool cltMinisterBase::IsHolder(SI32 personId) const { return personId > 0 && GetHead().siPersonID == personId; }

void cltMinister::AddTax(SI64 amount) {
    // The room left is compared before adding, so the sum cannot overflow: at 10 below the
    // maximum, adding 50 gives the maximum. This needs siTax to be 0 or more, which holds because
    // it starts at 0 and only grows.
    if (amount > 0) siTax = amount > std::numeric_limits<SI64>::max() - siTax ? std::numeric_limits<SI64>::max() : siTax + amount;
}

SI32 cltMinister::GetMakeRate(SI32) const { return 0; }

// ---- the ministries ----

cltIzo::cltIzo() : cltMinisterOf(MINISTER_IZO, DBMSG_REQUEST_GETIZOINFO, GAMEMSG_RESPONSE_GETIZOINFO) {}

cltHozo::cltHozo() : cltMinisterOf(MINISTER_HOZO, DBMSG_REQUEST_GETHOZOINFO, GAMEMSG_RESPONSE_GETHOZOINFO) {
    // Stands until the database answers; GetShopLimit in the manager can therefore reply without a
    // received record.
    clInfo.siShopLimit = kMaxShopLimit;
}

// Keeps the shop limit in 0..40: 55 becomes 40 and -3 becomes 0. It runs after a full record and
// also after SetLimits.
void cltHozo::OnInfo() { clInfo.siShopLimit = std::clamp(clInfo.siShopLimit, 0, kMaxShopLimit); }

bool cltHozo::SetAngelApplyerList(const UI8* record) { return TakeList(record, uiApplyer, sizeof uiApplyer, true); }

bool cltHozo::SetAngelList(const UI8* record) { return TakeList(record, uiAngel, sizeof uiAngel, true); }

bool cltHozo::SetLimits(const UI8* record) {
    const MsgView rec = RecordView(record);
    // The shop limit's four bytes must be present before either limit is changed.
    if (rec.Get<SI32>(dbministry::kResult) != dbministry::kSuccess || !rec.Has(dbministry::kShopLimit, 4)) return false;
    clInfo.siResidentLimit = std::max(clInfo.siResidentLimit, rec.Get<SI32>(dbministry::kResidentLimit));
    // With 20 kept, an answer of 15 leaves 20, and one of 55 gives 55, which OnInfo cuts to 40. A
    // limit can go down only through a full record in TakeInfo.
    clInfo.siShopLimit = std::max(clInfo.siShopLimit, rec.Get<SI32>(dbministry::kShopLimit));
    OnInfo();
    return true;
}

void cltHozo::SetAngelApplyer(const UI8* record) { KeepRecord(record, clApplyerAnswer); }

void cltHozo::SetAngel(const UI8* record) { KeepRecord(record, clAngelAnswer); }

cltYezo::cltYezo() : cltMinisterOf(MINISTER_YEZO, DBMSG_REQUEST_GETYEZOINFO, GAMEMSG_RESPONSE_GETYEZOINFO) {}

cltByungzo::cltByungzo()
    : cltMinisterOf(MINISTER_BYUNGZO, DBMSG_REQUEST_GETBYUNGZOINFO, GAMEMSG_RESPONSE_GETBYUNGZOINFO) {}

cltHyungzo::cltHyungzo()
    : cltMinisterOf(MINISTER_HYUNGZO, DBMSG_REQUEST_GETHYUNGZOINFO, GAMEMSG_RESPONSE_GETHYUNGZOINFO) {}

// The one list taken without a look at its result.
bool cltHyungzo::SetPoliceList(const UI8* record) { return TakeList(record, uiPolice, sizeof uiPolice, false); }

bool cltHyungzo::SetCriminalList(const UI8* record) { return TakeList(record, uiCriminal, sizeof uiCriminal, true); }

void cltHyungzo::SetPolice(const UI8* record) { KeepRecord(record, clPoliceAnswer); }

void cltHyungzo::SetCriminal(const UI8* record) { KeepRecord(record, clCriminalAnswer); }

cltGongzo::cltGongzo()
    : cltMinisterOf(MINISTER_GONGZO, DBMSG_REQUEST_GETGONGZOINFO, GAMEMSG_RESPONSE_GETGONGZOINFO) {}

SI32 cltGongzo::GetMakeRate(SI32 makeClass) const {
    // Tested before the array is read, so the class cannot index outside it.
    if (makeClass < 1 || makeClass >= GONGZO_RATE_CLASSES) return 0;
    const SI32 rate = clInfo.siRate[makeClass];
    // A rate out of range counts as none and is not brought to the nearest bound: 50 is kept, 51
    // gives 0.
    return rate >= 0 && rate <= 50 ? rate : 0;
}

cltVardun::cltVardun() : cltMinisterOf(MINISTER_VARDUN, DBMSG_REQUEST_GETVARDUNINFO, GAMEMSG_RESPONSE_GETVARDUNINFO) {}

// ---- the table ----

cltMinisterMgr::cltMinisterMgr() {
    // Each entry goes to the slot of its own index less one, so entry 6 lands in slot 5. The slot
    // owns it; the pointer returned keeps the concrete type, owns nothing and must not be deleted.
    auto keep = [this](auto* entry) {
        pclMinister[entry->GetIndex() - 1].reset(entry);
        return entry;
    };
    pclIzo = keep(new cltIzo());
    pclHozo = keep(new cltHozo());
    // Kept in the table only, so it is reached through GetMinister.
    keep(new cltYezo());
    pclByungzo = keep(new cltByungzo());
    pclHyungzo = keep(new cltHyungzo());
    pclGongzo = keep(new cltGongzo());
    pclVardun = keep(new cltVardun());
}

cltMinisterMgr::~cltMinisterMgr() = default;

cltMinister* cltMinisterMgr::GetMinister(SI32 index) const {
    return index >= 1 && index <= MINISTER_COUNT ? pclMinister[index - 1].get() : nullptr;
}

void cltMinisterMgr::InitializeDB() {
    // No null test is needed, as the constructor fills all seven slots with the indexes 1 to 7.
    for (const auto& entry : pclMinister) entry->InitializeDB();
}

bool cltMinisterMgr::GetDismantleBonus(SI16& bonus) {
    // On false the caller's variable is left untouched, so a default set beforehand survives; the
    // other queries do the same.
    if (!pclIzo->HasInfo()) return false;
    bonus = pclIzo->GetDismantleBonus();
    return true;
}

bool cltMinisterMgr::GetRate(SI32& rate) {
    if (!pclIzo->HasInfo()) return false;
    rate = pclIzo->GetPriceRate();
    return true;
}

bool cltMinisterMgr::GetLevelBonus(SI64& units) {
    if (!pclHozo->HasInfo()) return false;
    units = pclHozo->clInfo.siPrize2;
    return true;
}

bool cltMinisterMgr::GetShopLimit(SI32& limit) {
    if (!pclHozo) return false;
    limit = pclHozo->GetShopLimit();
    return true;
}

bool cltMinisterMgr::GetSkillBonusRate(SI64& rate) {
    if (!pclGongzo->HasInfo()) return false;
    rate = pclGongzo->clInfo.siValue;
    return true;
}

// True means only that the amount was not negative, not that the request reached the database.
bool cltMinisterMgr::ChargeRuler(SI64 amount) { return pclVardun->SpendBudget(amount); }

bool cltMinisterMgr::GetTutorialBonus(SI64& units) {
    if (!pclHozo->HasInfo()) return false;
    units = pclHozo->clInfo.siTutorialDividend;
    return true;
}
