// What a person who comes into view of others learns of them: the make records of every character
// in the person's neighbourhood, in messages of at most 11,000 bytes.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "server/core/ServerSectorGrid.h"
#include "server/core/cltServer.h"
#include "server/core/ServerLog.h"

namespace {

constexpr UI32 kMaxOthersMsgSize = 11000;
constexpr UI32 kOthersBodySize = kMaxOthersMsgSize - kPacketHeaderSize;

// The make records of every character in the cells to the person, in messages of at most 11,000
// bytes.
void SendMakeRecords(cltCharServer& person, NSectorCell* const* cells, SI32 count) {
    UI8 body[kOthersBodySize];
    UI32 used = 0;
    auto flush = [&] {
        if (used == 0) return;
        cltMsg msg(GAMEMSG_RESPONSE_MAKECHAR, used, body);
        person.SendNetMsg(msg);
        used = 0;
    };
    for (SI32 n = 0; n < count; ++n) {
        const NSectorCell* near = cells[n];
        if (!near) continue;
        near->ForEachUser([&](NSectorUser* user) {
            auto* other = dynamic_cast<cltCharServer*>(user);
            if (!other) {
                ServerLogError(nullptr, "SendNewOthersInfoToPerson()");
                return;
            }
            sCharMakeInfo info;
            if (!other->GetMakeInfo(&info, true, 0)) return;
            // a person's record travels whole, any other character's as its head
            const UI32 size = info.IsPerson() ? kCharMakeFullSize : kCharMakeHeadSize;
            if (used + size > kOthersBodySize) flush();
            std::memcpy(body + used, &info, size);
            used += size;
        });
    }
    flush();
}

// The message to every other character with a connection in the cells.
void SendToCells(const cltCharServer* mover, cltMsg& msg, NSectorCell* const* cells, SI32 count) {
    for (SI32 n = 0; n < count; ++n) {
        if (!cells[n]) continue;
        cells[n]->ForEachUser([&](NSectorUser* user) {
            auto* other = dynamic_cast<cltCharServer*>(user);
            if (other && other != mover && other->GetSession()) other->SendNetMsg(msg);
        });
    }
}

}  // namespace

void cltServer::SendNewOthersInfoToPerson(SI32 charId) {
    cltCharManager* cm = MainManager<cltCharManager>(this);
    cltCharServer* person = cm ? cm->GetCharServer(charId) : nullptr;
    const NSectorCell* cell = person ? person->pclSectorCell : nullptr;
    if (cell) SendMakeRecords(*person, cell->pclNeighbours, cell->siNeighbourCount);
}

void cltServerSectorGrid::NotifyEnter(NSectorUser* user, void*) {
    auto* mover = dynamic_cast<cltCharServer*>(user);
    sCharMakeInfo info;
    if (!mover || !mover->GetMakeInfo(&info, true, 0)) return;
    cltMsg msg(GAMEMSG_RESPONSE_MAKECHAR, info.IsPerson() ? kCharMakeFullSize : kCharMakeHeadSize, &info);
    SendToCells(mover, msg, pclEnteredCells, siEnteredCellCount);
}

void cltServerSectorGrid::NotifyLeave(NSectorUser* user) {
    auto* mover = dynamic_cast<cltCharServer*>(user);
    if (!mover) return;
    const SI32 unique = mover->GetCharUnique();
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_DELCHAR>(unique);
    SendToCells(mover, msg, pclLeftCells, siLeftCellCount);
}

void cltServerSectorGrid::NotifyEnterUsers(NSectorUser* user) {
    auto* mover = dynamic_cast<cltCharServer*>(user);
    if (mover && mover->GetSession()) SendMakeRecords(*mover, pclEnteredCells, siEnteredCellCount);
}
