#pragma once
// A main object configured for a test.
#include <functional>

#include "NLib/cltCommonLogic.h"

namespace testsupport {

// A main object for tests: program mode and service area set, log writer created. Its database
// send (slot 2) goes to onSendDBMsg when a test sets it, and is refused as in the base otherwise.
class TestMainObject : public cltCommonLogic {
public:
    explicit TestMainObject(SI32 programMode = PROGRAMMODE_MAPEDIT, UI32 serviceArea = 0) {
        siProgramMode = programMode;
        uiServiceArea = serviceArea;
        Create();
    }
    bool SendDBMsg(SI32 sessionIndex, const void* packet, size_t size) override {
        return onSendDBMsg ? onSendDBMsg(sessionIndex, packet, size)
                           : cltCommonLogic::SendDBMsg(sessionIndex, packet, size);
    }
    std::function<bool(SI32 sessionIndex, const void* packet, size_t size)> onSendDBMsg;
};

}  // namespace testsupport
