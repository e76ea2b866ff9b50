// The server's timed map events: the pirate-ship gate put on the world every half hour, the Santa
// gate of the Christmas event, and the steps of the running instances, every 10,000 ms.
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg1100Village.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/CharacterServices.h"
#include "common/services/EventTimeQueries.h"
#include "platform/Random.h"

namespace {

constexpr SI32 TEXT_PIRATESHIP_GATE = 2040;
constexpr SI32 kEventGateMap = 0;
struct sTile {
    SI32 x, y;
};
constexpr sTile kPirateShipGateTile[12] = {{160, 160}, {169, 96},  {214, 286}, {176, 339}, {360, 251}, {414, 104},
                                           {214, 423}, {437, 371}, {291, 529}, {269, 717}, {475, 714}, {578, 574}};
// The Santa gate's tile on the world map: the data's choice, kept here until the event data say.
constexpr sTile kSantaGateTile = {200, 200};

// The id still names a character of the kind.
bool IsCharOfKind(SI32 id, SI32 kind) {
    cltCharTable* chars = pclClient ? pclClient->pclCharTable : nullptr;
    const cltPersonInfo* p = chars ? chars->GetPersonInfo(id) : nullptr;
    return p && kind > 0 && p->clBI.GetKind() == kind;
}

bool IsCharId(SI32 id) {
    cltCharTable* chars = pclClient ? pclClient->pclCharTable : nullptr;
    return chars && chars->IsValidCharId(id);
}

// Removes the gate character when the id still names one of the kind; the id is cleared when the
// delete succeeds.
void RemoveGate(SI32& id, SI32 kind) {
    if (!IsCharOfKind(id, kind)) return;
    if (MainService<cltCharacterServices>().RemoveNPC(id)) id = 0;
}

}  // namespace

void cltMapManager::EventStep() {
    // the map events run on the server
    if (m_runMode != PROGRAMMODE_SERVER || !pclClient || !bEventTimerOn) return;
    const UI32 now = pclClient->CurrentClock;
    if (now - uiEventTimerStart < uiEventTimerPeriod) return;
    uiEventTimerStart = now;

    if (Switch(Switch_PirateShip)) {
        platform::SYSTEMTIME local{};
        platform::GetLocalTime(&local);
        PirateShipGateStep(local.wMinute);
    }
    SantaGateStep(IsEventTimeAtLocalTime("ChristmasEvent"));

    for (SI32 m = 0; m < MAX_MAPINFO_NUMBER; ++m) {
        switch (m_info[m].siInstanceKind) {
            case 1: InstanceStep1(m); break;
            case 2: PirateShipStep(m); break;
            case 4: WaveStep(m); break;
            default: break;
        }
    }
}

void cltMapManager::PirateShipGateStep(SI32 minute) {
    if (!pclClient) return;
    cltCharacterServices& chars = MainService<cltCharacterServices>();
    const SI32 kind = pclClient->GetUniqueFromHash("KIND_PIRATESHIP_GATE");
    if (minute == 0 || minute == 30) {
        if (IsCharOfKind(siPirateShipGateId, kind) || kind <= 0) return;
        const sTile tile = kPirateShipGateTile[platform::GameRand() % 12];
        const SI32 id = chars.CreateNPC(kind, kEventGateMap, tile.x, tile.y);
        if (id <= 0) return;
        siPirateShipGateId = id;
        sShort4 notice;
        notice.Set(0, TEXT_PIRATESHIP_GATE, static_cast<SI16>(tile.x), static_cast<SI16>(tile.y));
        cltMsg msg(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE, sizeof notice, &notice);
        chars.SendToAllChars(msg);
    } else if (minute == 10 || minute == 40) {
        RemoveGate(siPirateShipGateId, kind);
    }
}

void cltMapManager::SantaGateStep(bool eventOn) {
    if (!pclClient) return;
    const SI32 kind = pclClient->GetUniqueFromHash("KIND_SANTAGATE");
    if (!eventOn) {
        RemoveGate(siSantaGateId, kind);
        return;
    }
    if (IsCharId(siSantaGateId) || kind <= 0) return;
    const SI32 id = MainService<cltCharacterServices>().CreateNPC(kind, kEventGateMap, kSantaGateTile.x, kSantaGateTile.y);
    if (id > 0) siSantaGateId = id;
}
