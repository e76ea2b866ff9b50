// What a person who comes into view of others learns of them: the make records of every character
// in the person's neighbourhood, in messages of at most 11,000 bytes.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0000Welcome.h"
#include "server/core/cltServer.h"

namespace {

constexpr UI32 kMaxOthersMsgSize = 11000;
constexpr UI32 kOthersBodySize = kMaxOthersMsgSize - kPacketHeaderSize;

}  // namespace

void cltServer::SendNewOthersInfoToPerson(SI32 charId) {
    cltCharManager* cm = MainManager<cltCharManager>(this);
    cltCharServer* person = cm ? cm->GetCharServer(charId) : nullptr;
    const NSectorCell* cell = person ? person->pclSectorCell : nullptr;
    if (!cell) return;
    UI8 body[kOthersBodySize];
    UI32 used = 0;
    auto flush = [&] {
        if (used == 0) return;
        cltMsg msg(GAMEMSG_RESPONSE_MAKECHAR, used, body);
        person->SendNetMsg(msg);
        used = 0;
    };
    for (SI32 n = 0; n < cell->siNeighbourCount; ++n) {
        const NSectorCell* near = cell->pclNeighbours[n];
        if (!near) continue;
        near->ForEachUser([&](NSectorUser* user) {
            auto* other = dynamic_cast<cltCharServer*>(user);
            if (!other) {
                LogError("SendNewOthersInfoToPerson()");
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
