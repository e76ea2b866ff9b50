#pragma once
// The client's main object. What only the client has lives here; the shared game code reaches it
// through the base's virtual slots or through the small interfaces of the lower layers that Create
// installs.
#include "NLib/cltCommonLogic.h"

class cltClient : public cltCommonLogic {
public:
    cltClient();
    ~cltClient() override;

    // The base's create step (log, texts), then the client's hooks, then the shared managers.
    bool Create() override;

    // Slot 10. Nothing is sent until the game-server link exists.
    SI32 SendMsg(cltMsg& msg) override;
};
