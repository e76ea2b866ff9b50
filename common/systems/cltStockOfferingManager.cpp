/*
 * Runs village stock offerings from a fixed pool of nodes and follows a calendar that requests new
 * ones and sends notices. AddOffering fills a free node and announces it; AddSold and Age return
 * the node to the pool when it is sold out or too old. ScheduleStep opens nothing itself: it sends
 * a database request, and the pool changes when AddOffering is called. Searches walk the index
 * array and skip idle nodes, so a node's place in the pool's lists does not matter to them.
 */
#include "common/systems/cltStockOfferingManager.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/DbMsg1300StockOffering.h"
#include "common/protocol/Msg5300StockDistribution.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltVillageSystem.h"

namespace {

constexpr SI32 kScheduledTotal = 100000;
constexpr SI32 kScheduledBatch = 20;
constexpr SI64 kScheduledPrice = 5000;

// Null covers a missing manager, a village of 0 or below and an empty name alike; ScheduleStep
// takes it as a reason to stay silent.
const char* VillageName(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const char* name = villages && village > 0 ? villages->GetName(village) : nullptr;
    return name && *name ? name : nullptr;
}

SI32 FirstVillageWithoutStocks() {
    // The cast gives null when the manager is of another type, and the result is then 0, which
    // callers treat as no village.
    auto* villages = dynamic_cast<cltVillageSystem*>(MainManager<cltVillageManager>());
    return villages ? villages->FirstVillageWithoutChief() : 0;
}

}  // namespace

// The index is left alone, since it ties the node to its slot in the manager's array for good.
// State 0 is what makes IsRunning false.
void cltStockOffering::Reset() {
    siState = 0;
    siVillage = 0;
    siTotal = 0;
    siBatch = 0;
    siPrice = 0;
    siSold = 0;
    siAge = 0;
    uiResidentsOnly = 0;
}

cltStockOfferingManager::cltStockOfferingManager() : NNodePool(false) {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i) {
        m_offering[i] = new cltStockOffering(i);
        PutFree(m_offering[i]);
    }
}

// An idle node is returned too, so a caller has to ask IsRunning before using its values.
cltStockOffering* cltStockOfferingManager::GetOffering(SI32 index) const {
    return index >= 1 && index <= MAX_STOCKOFFERING_NUMBER ? m_offering[index] : nullptr;
}

SI32 cltStockOfferingManager::AddOffering(SI32 village, SI32 total, SI32 batch, SI64 price, UI8 residentsOnly,
                                          SI32 residentsVillage) {
    // The check is on village and flag together, so one village can run an open offering and a
    // residents' offering side by side. It comes before GetFree, so a refusal takes no node from
    // the pool.
    if (FindOffering(village, residentsOnly)) return -2;
    auto* offering = static_cast<cltStockOffering*>(GetFree());
    if (!offering) return -1;
    offering->Reset();
    offering->siVillage = village;
    offering->siTotal = total;
    offering->siBatch = batch;
    offering->siPrice = price;
    offering->uiResidentsOnly = residentsOnly;
    offering->siState = 1;

    sMsgStockDistribution body = {};
    body.siVillage = village;
    body.siTotal = total;
    body.siBatch = batch;
    body.siPrice = price;
    body.uiResidentsOnly = residentsOnly;
    cltMsg msg(GAMEMSG_RESPONSE_STOCKDISTRIBUTION, sizeof body, &body);
    Announce(msg, residentsOnly, residentsVillage);
    return offering->GetIndex();
}

void cltStockOfferingManager::Announce(cltMsg& msg, UI8 residentsOnly, SI32 residentsVillage) {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars) return;
    // A residents' offering with a village of 0 or below is announced to nobody, though it has
    // been opened.
    if (residentsOnly == 0) chars->SendMsgToAllChars(msg);
    else if (residentsVillage > 0) chars->SendMsgToVillageResidents(msg, residentsVillage);
}

cltStockOffering* cltStockOfferingManager::FindOffering(SI32 village, UI8 residentsOnly) {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i) {
        cltStockOffering* o = m_offering[i];
        if (o->IsRunning() && o->siVillage == village && o->uiResidentsOnly == residentsOnly) return o;
    }
    return nullptr;
}

// The node is not deleted: a pointer kept by a caller stays valid but reads as idle, and later as
// whatever offering reuses the node. It has to leave the used list before PutFree links it
// elsewhere.
void cltStockOfferingManager::Free(cltStockOffering* offering) {
    offering->Reset();
    GetUsedList()->Remove(offering);
    PutFree(offering);
}

void cltStockOfferingManager::AddSold(SI32 village, SI32 count) {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i) {
        cltStockOffering* o = m_offering[i];
        if (!o->IsRunning() || o->siVillage != village) continue;
        // The sum is made in 64 bits so that it cannot overflow before the cap. With a total of
        // 100 and 90 sold, a count of 20 gives 110, is stored as 100 and closes the offering.
        const SI64 sold = static_cast<SI64>(o->siSold) + count;
        o->siSold = static_cast<SI32>(sold > o->siTotal ? o->siTotal : sold);
        if (o->siSold >= o->siTotal) Free(o);
        // One offering takes the whole count, the one with the lowest index whatever its flag; an
        // excess is not carried to the village's other offering.
        return;
    }
}

bool cltStockOfferingManager::IsVillageFree(SI32 village) const {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i)
        if (m_offering[i]->IsRunning() && m_offering[i]->siVillage == village) return false;
    return true;
}

bool cltStockOfferingManager::HasOpenOffering() const {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i)
        if (m_offering[i]->IsRunning() && m_offering[i]->uiResidentsOnly == 0) return true;
    return false;
}

void cltStockOfferingManager::Age() {
    for (SI32 i = 1; i <= MAX_STOCKOFFERING_NUMBER; ++i) {
        cltStockOffering* o = m_offering[i];
        if (!o->IsRunning()) continue;
        // The age is raised before the test, so an offering survives 6,000 calls and closes on the
        // next. Freeing inside the loop is harmless because the loop walks the array, not the used
        // list.
        if (++o->siAge > kMaxAge) Free(o);
    }
}

void cltStockOfferingManager::RequestOffering(SI32 village, SI32 total, SI32 batch, SI64 price, UI8 residentsOnly,
                                              UI8 open, SI32 residentsVillage) {
    sDBRequest_StockOffering request;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_STOCKOFFERING;
    request.siVillage = village;
    request.siTotal = total;
    request.siBatch = batch;
    request.siPrice = price;
    request.uiResidentsOnly = residentsOnly;
    request.uiOpen = open;
    request.siResidentsVillage = residentsVillage;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

void cltStockOfferingManager::Notice(const char* text) { MainService<cltServerCore>().SendNoticeMsg(-1, 0, 0, text ? text : ""); }

// The pair high and low picks the action: 32 with 17 or 20 sends a request and returns, and the
// other accepted pairs lead to a notice about one village.
void cltStockOfferingManager::ScheduleStep(SI32 step, SI32 value, SI32 high, SI32 low, SI32 minute) {
    if (value != 0 && value != 5) return;
    auto request = [this](SI32 village) {
        RequestOffering(village, kScheduledTotal, kScheduledBatch, kScheduledPrice, 0, 1, 0);
    };
    if (high == 32 && low == 17) {
        const SI32 first = FirstVillageWithoutStocks();
        // One open offering of any village is enough to hold back the request.
        if (!HasOpenOffering() && first > 0 && !FindOffering(first, 0)) request(first);
        return;
    }
    if (high == 32 && low == 20) {
        if (siCurrentVillage > 0 && VillageName(siCurrentVillage) && !FindOffering(siCurrentVillage, 0))
            request(siCurrentVillage);
        return;
    }

    // Before the request at 17 the notices name the village next in line, afterwards
    // siCurrentVillage. Pairs that fit no branch end here.
    SI32 village = 0;
    if (low == 20 && high < 32) village = siCurrentVillage;
    else if (low < 17 || (low == 17 && high < 32)) village = FirstVillageWithoutStocks();
    else if (low == 18 || low == 19) village = siCurrentVillage;
    else return;
    const char* name = VillageName(village);
    if (!name) return;

    SI32 text = 0;
    if (low == 17 || low == 20) {
        // Each multiple of 2,400 is also one of 20, so when high is 30 or 31 the minute notices
        // take those steps and the texts below are left to other values of high.
        if ((high == 30 || high == 31) && step % 20 == 0) {
            SendMinuteNotice(high, minute);
            return;
        }
        if (step % 2400 == 0) text = low == 17 && high < 30 ? 3613 : 3614;
    } else if (step % 6000 == 0) {
        text = low < 17 ? 3615 : 3616;
    }
    if (text == 0) return;
    char notice[1024] = {};
    FormatDataText(notice, sizeof notice, GetTxtFromMgr(text), {name});
    Notice(notice);
}

void cltStockOfferingManager::SendMinuteNotice(SI32 high, SI32 minute) {
    if (minute < 0 || minute > 45 || minute % 15 != 0) return;
    // Minutes 0, 15, 30 and 45 give slots 0 to 3, each with its own text: high 31 at minute 30
    // sends 3628. Minute 45 sends 3629 and then 3630.
    const SI32 slot = minute / 15;
    if (high == 30) {
        Notice(GetTxtFromMgr(3622 + slot));
    } else if (high == 31) {
        Notice(GetTxtFromMgr(3626 + (slot < 3 ? slot : 3)));
        if (slot == 3) Notice(GetTxtFromMgr(3630));
    }
}
