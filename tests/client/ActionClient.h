#pragma once
// A client whose send and sound slots are recorded, for the tests of the in-game input and actions.
#include <vector>

#include "NLib/NPacket.h"
#include "client/cltClient.h"

namespace testsupport {

class ActionClient : public cltClient {
public:
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }
    SI32 PlaySoundEffect(SI32 effect, SI32, SI32) override {
        sounds.push_back(effect);
        return 1;
    }
    // The main loop's in-game pass (the frame logic with its keep-alive) stays off, so that what a
    // test sees sent is its input's own; a test that wants the pass turns it on.
    bool HasCurrentMap() const override { return bInGamePass && cltClient::HasCurrentMap(); }
    std::vector<std::vector<UI8>> sent;  // whole records, header first
    bool bInGamePass = false;
    std::vector<SI32> sounds;
};

}  // namespace testsupport
