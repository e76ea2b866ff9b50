#pragma once
// The item manager of the game server: set-item information and monster drop items.
#include "common/items/cltItemManager.h"

class cltItemManagerServer : public cltItemManager {
public:
    // The program mode is not kept.
    explicit cltItemManagerServer(SI32 programMode);
    ~cltItemManagerServer() override;
};
