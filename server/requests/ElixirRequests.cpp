#include "server/requests/ElixirRequests.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/cltServer.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kElixirItem = 13634;
constexpr SI32 kMaxElixirAmount = 10000;
constexpr SI32 kLastItemSlot = 79;
constexpr SI32 kElixirMonths = 12;

SI32 PointSum(const cltElixirInfo& e) {
    return SI32{e.siBonus} + e.siStr + e.siDex + e.siLife + e.siMag + e.siHnd + e.siWis;
}

bool SlotHolds(const cltPItemInfo& items, SI32 slot, SI32 unique) {
    return unique > 0 && slot >= 0 && slot <= kLastItemSlot && items.clItem[slot].siUnique == unique;
}

// The use: both items where the body says, the elixir first, and as much water as level and grade ask.
bool UseRecord(cltServer* server, const cltCharServer& c, const sElixirRequest& r, cltElixirInfo& out) {
    const cltPItemInfo& items = c.GetPersonInfo()->clCharItem;
    if (!SlotHolds(items, r.siElixirPos, r.siElixirUnique) || !SlotHolds(items, r.siWaterPos, r.siWaterUnique)) return false;
    const SI32 grade = r.clElixir.uiMultiple;
    if (grade < 1 || grade > 3) return false;
    if (r.siWaterNum != std::min(c.GetLevel() * grade * 10, kMaxElixirAmount)) return false;
    if (r.siElixirUnique != kElixirItem || items.clItem[r.siWaterPos].siItemNum < r.siWaterNum) return false;
    cltDate end = server->clDate;
    end.AddMonth(kElixirMonths);
    out = cltElixirInfo{};
    out.uiEndDate = static_cast<UI32>(end.GetMinuteCount());
    out.uiMultiple = static_cast<UI8>(grade);
    out.siBonus = static_cast<SI16>(c.GetLevel() * grade);
    return true;
}

// The redistribution: the server's record with its points moved, none made or lost.
bool RedistributedRecord(const cltCharServer& c, const cltElixirInfo& asked, cltElixirInfo& out) {
    const cltElixirInfo* held = c.pclElixir.get();
    if (!held || held->uiMultiple < 1 || held->uiMultiple > 3) return false;
    const SI16 points[] = {asked.siBonus, asked.siStr, asked.siDex, asked.siLife, asked.siMag, asked.siHnd, asked.siWis};
    if (std::any_of(std::begin(points), std::end(points), [](SI16 p) { return p < 0; })) return false;
    if (PointSum(asked) != PointSum(*held)) return false;
    out = asked;
    out.uiEndDate = held->uiEndDate;
    out.uiMultiple = held->uiMultiple;
    out.uiReserved = 0;
    return true;
}

void DoMsg_GAMEMSG_REQUEST_ELIXIR_SET(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo()) return;
    const sElixirRequest r = MsgPrefix<sElixirRequest>(msg, kPacketHeaderSize);
    sDBRequest_ElixirSet out;
    const bool use = r.uiForm == ELIXIR_REQUEST_USE;
    if (use ? !UseRecord(server, *c, r, out.clElixir) : !RedistributedRecord(*c, r.clElixir, out.clElixir)) return;
    out.clHead.usCharID = static_cast<UI16>(senderId);
    out.siPersonID = c->GetPersonID();
    out.siFirstUnique = r.siElixirUnique;
    out.siFirstSlot = r.siElixirPos;
    out.siSecondUnique = r.siWaterUnique;
    out.siSecondSlot = r.siWaterPos;
    out.siAmount = r.siWaterNum;
    out.uiUse = r.uiForm;
    SendDBRequest(server, 0, &out);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_ELIXIR_SET, "DoMsg_GAMEMSG_REQUEST_ELIXIR_SET", &DoMsg_GAMEMSG_REQUEST_ELIXIR_SET, 41},
};

}  // namespace

ServerRequestRows ElixirRequestRows() { return kRows; }
