#pragma once
// The item manager of the game server: set-item information and monster drop items.
#include "common/items/cltItemManager.h"

class cltItemManagerServer : public cltItemManager {
public:
    // The program mode is not kept.
    explicit cltItemManagerServer(SI32 programMode);
    ~cltItemManagerServer() override;

    // One reward item from a kind's drop table (a cltKindInfo) with the bonus; the first value is
    // handed on unused (cltItemManagerServerDrop.cpp).
    bool MakeDropItem(SI32 unused, SI32 bonusPercent, const void* dropTable, cltItem* out) override;
};
