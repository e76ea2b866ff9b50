/*
 * Answers a request for one village measure with a body of fixed size: the kind, then a table
 * indexed by village number. The handler limits how often a sender may ask, then Fill picks the
 * source by kind: a structure manager, the succession states, the hunt structures, or the village
 * and city hall records. The body starts as zeros, so villages that Fill passes over read as 0.
 * Structure fees and rents go out plus 1, which keeps a structure with a fee of 0 apart from no
 * structure.
 */
#include "server/requests/VillageDataRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "common/systems/cltRentalManagers.h"
#include "common/systems/cltStockManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// The widest layout, 100 values of eight bytes, takes 800 of these bytes.
constexpr UI32 kBodySize = 808;
constexpr SI32 kVillages = kVillageRankingCount;
constexpr SI32 kSortResidentQuest = 140;  // the quests' clear condition SORTRESIDENT
// Sent for village 0 and for a village without a city hall record.
constexpr UI8 kNoCityHallState = 5;

// One answer: the kind, then the values by village in the kind's layout.
struct sRankingBody {
    UI8 bytes[kBodySize] = {};
    template <class T>
    void Put(SI32 village, T value, UI32 table = 0) {
        // The type T sets the spacing of the table, so callers name it outright: village 3 lies 6
        // bytes in as SI16 but 24 bytes in as SI64. The index is not checked here; Fill's loops
        // keep it below kVillages.
        std::memcpy(bytes + kVillageRankingValues + table + sizeof(T) * static_cast<UI32>(village), &value, sizeof value);
    }
};

// The handler tests only for None, which means no answer; the other names tell the width that Fill
// wrote.
enum class Layout { None, I32, I64, Byte, TwoI16 };

// The structure managers by the kinds that report a fee rate (+1) or a monthly rent (+1).
struct sStructureKind {
    SI16 siKind;
    // The structure number for IsStructureBuilt, which is not the requested kind: kind 16 asks
    // about structure 3.
    SI32 siRankType;
    bool bRent;
    cltStrManager* (*manager)(cltServer*);
};
// Gives the lookups of the different manager types one signature, so that the table can hold them
// as plain function pointers and find the manager of the given server at each request.
template <class M>
cltStrManager* ManagerOf(cltServer* s) {
    return MainManager<M>(s);
}
const sStructureKind kStructureKinds[] = {
    {15, 9, false, &ManagerOf<cltHorseMarketManager>},   {16, 3, false, &ManagerOf<cltStockManager>},
    {17, 10, false, &ManagerOf<cltRealEstateMarketManager>}, {18, 11, false, &ManagerOf<cltSummonMarketManager>},
    {19, 15, false, &ManagerOf<cltSummonHeroMarketManager>}, {20, 13, true, &ManagerOf<cltLandManager>},
    {21, 14, true, &ManagerOf<cltFeastManager>},          {22, 16, true, &ManagerOf<cltMineManager>},
    {26, 18, false, &ManagerOf<cltNewMarketManager>},
};
// The hunt structures stay out of the table because their value lies behind the fee record, not in
// it.
constexpr SI16 kHuntKind = 13;
constexpr SI32 kHuntRankType = 6;

// The fee record, or a rental's contract, opens the structure's own part.
SI64 FeeValue(const cltStrInfo& info, bool rent) {
    // The structure's part is raw bytes, so the flag decides how they are read: an eight-byte rent
    // from a contract or a four-byte rate from a fee record.
    if (rent) {
        SI64 fee = 0;
        std::memcpy(&fee, info.uiKindPart.uiBytes + offsetof(cltRentContract, siRentFee), sizeof fee);
        return fee;
    }
    SI32 rate = 0;
    std::memcpy(&rate, info.uiKindPart.uiBytes + offsetof(cltFee, siFeeRate), sizeof rate);
    return rate;
}

// The started hundreds of residents, at least 1.
SI32 ResidentHundreds(SI32 residents) {
    // 200 residents give 2, 201 give 3 and 0 gives 1. The lower bound matters because kind 9
    // divides by the result.
    const SI32 d = residents / 100 + (residents % 100 >= 1 ? 1 : 0);
    return d < 1 ? 1 : d;
}

// Whether the city hall's account book holds a transaction.
bool HasAccountEntries(const cltCityHallPart& hall) {
    SI32 count = 0;
    std::memcpy(&count, hall.uiAccountBook + offsetof(cltAccountBook, siCount), sizeof count);
    return count > 0;
}

// The year is the caller's choice and is compared with the low byte of each entry's date. Several
// entries of one year add up. In year 0 the caller passes -1, which no low byte equals, so the sum
// is 0.
SI64 LastYearDividends(const cltCityHallPart& hall, SI32 year) {
    cltDividendList list;
    std::memcpy(&list, hall.uiDividends, sizeof list);
    SI64 sum = 0;
    for (const sDividendEntry& e : list.clEntry)
        if ((e.siDate & 0xFF) == year) sum += e.siPerShare;
    return sum;
}

// The layout of a kind read from the village and city-hall records.
Layout RecordLayout(SI16 kind) {
    // Kinds that Fill settles earlier are absent here. A new record kind needs a case here and one
    // in Fill's last switch; with this one alone, its table would go out as zeros.
    switch (kind) {
        case 2: case 8: case 9: case 10: case 11: return Layout::I32;
        case 3: case 4: case 5: case 6: case 7: case 12: return Layout::I64;
        case 25: return Layout::TwoI16;
        default: return Layout::None;
    }
}

// Fills the kind's values; the layout, None for a kind without an answer.
Layout Fill(cltServer* server, SI16 kind, sRankingBody& out) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    const auto hallOf = [&](SI32 v) -> cltStrInfo* { return halls ? halls->GetStrUnit(v) : nullptr; };
    for (const sStructureKind& s : kStructureKinds) {
        if (s.siKind != kind) continue;
        cltStrManager* manager = s.manager(server);
        for (SI32 v = 0; v < kVillages; ++v) {
            // Kind 26 skips the test for a built structure and relies on the manager's unit alone.
            const bool has = kind == 26 || (villages && villages->GetVillage(v) && villages->IsStructureBuilt(v, s.siRankType));
            const cltStrInfo* info = has && manager ? manager->GetStrUnit(v) : nullptr;
            if (info) out.Put<SI64>(v, FeeValue(*info, s.bRent) + 1);
        }
        // The answer goes out even without a manager, with zeros for all villages.
        return Layout::I64;
    }
    if (kind == 24) {
        for (SI32 v = 0; v < kVillages; ++v) {
            // Village 0 is not looked up, so it gets the state for no city hall.
            const cltStrInfo* hall = v > 0 ? hallOf(v) : nullptr;
            out.Put<UI8>(v, hall ? hall->CityHall()->uiSuccessionState : kNoCityHallState);
        }
        return Layout::Byte;
    }
    if (kind == kHuntKind) {
        cltHuntManager* hunts = MainManager<cltHuntManager>(server);
        for (SI32 v = 0; v < kVillages; ++v) {
            const cltStrInfo* info = hunts && villages && villages->GetVillage(v) && villages->IsStructureBuilt(v, kHuntRankType)
                                         ? hunts->GetStrUnit(v)
                                         : nullptr;
            SI32 value = 0;
            // The value follows directly after the fee record at the front of the structure's
            // part.
            if (info) std::memcpy(&value, info->uiKindPart.uiBytes + sizeof(cltFee), sizeof value);
            if (info) out.Put<SI64>(v, SI64{value} + 1);
        }
        return Layout::I64;
    }
    const Layout layout = RecordLayout(kind);
    // For None the loop does not run at all, and the handler then sends nothing.
    for (SI32 v = 0; layout != Layout::None && v < kVillages; ++v) {
        const cltVillageInfo* village = villages ? villages->GetVillage(v) : nullptr;
        if (!village) continue;
        const cltStrInfo* info = hallOf(v);
        const cltCityHallPart* hall = info ? info->CityHall() : nullptr;
        switch (kind) {
            case 2: out.Put<SI32>(v, village->siVillageScore); break;
            case 3: out.Put<SI64>(v, village->siRankValue); break;
            // Price and city hall money are sent in whole thousands: 2500 becomes 2.
            case 4: out.Put<SI64>(v, hall ? SI64{static_cast<SI32>(hall->siCurrentPrice / 1000)} : 0); break;
            case 5: out.Put<SI64>(v, info ? info->clMoney.itMoney / 1000 : 0); break;
            case 6: out.Put<SI64>(v, hall ? hall->siTotalStock : 0); break;
            case 7:
                out.Put<SI64>(v, hall && HasAccountEntries(*hall) ? 1 : 0);
                break;
            case 8: out.Put<SI32>(v, village->siRankCount[0]); break;
            case 9:
                // The count per started hundred of residents: 45 with 250 residents gives 45 / 3 =
                // 15. Without a city hall the plain count is sent.
                out.Put<SI32>(v, hall ? village->siRankCount[0] / ResidentHundreds(hall->siResidentNum) : village->siRankCount[0]);
                break;
            case 10: out.Put<SI32>(v, hall ? hall->siResidentNum : 0); break;
            case 11: out.Put<SI32>(v, village->siRankCount[1]); break;
            case 12:
                out.Put<SI64>(v, hall ? LastYearDividends(*hall, static_cast<SI32>(server->clDate.uiYear) - 1) : 0);
                break;
            case 25:
                // Two tables of 16-bit values, both indexed by village, the second at its own
                // offset.
                out.Put<SI16>(v, hall ? hall->siValues[0] : 0);
                out.Put<SI16>(v, hall ? hall->siValues[1] : 0, kVillageRankingSecondTable);
                break;
            default: break;
        }
    }
    return layout;
}

void DoMsg_GAMEMSG_REQUEST_VILLAGEDATALIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // Sender 0 is exempt from the interval between requests.
    if (!c || (senderId != 0 && IsRequestTooSoon(*c, 1000))) return;
    const SI16 kind = MsgValue<SI16>(msg, kPacketHeaderSize);
    sRankingBody body;
    std::memcpy(body.bytes, &kind, sizeof kind);
    if (Fill(server, kind, body) == Layout::None) return;
    // The quest counts only the residents' ranking, and only once its values have been filled.
    if (kind == 10) c->IncQuestPara(kSortResidentQuest);
    cltMsg out(GAMEMSG_RESPONSE_SIEGE_INFO, kBodySize, body.bytes);
    c->SendNetMsg(out);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_SIEGE_INFO, "DoMsg_GAMEMSG_REQUEST_VILLAGEDATALIST", &DoMsg_GAMEMSG_REQUEST_VILLAGEDATALIST,
     sizeof(sMsgVillageRankingRequest)},
};

}  // namespace

ServerRequestRows VillageDataRequestRows() { return kRows; }
