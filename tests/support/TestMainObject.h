#pragma once
// A main object configured for a test.
#include "NLib/cltCommonLogic.h"

namespace testsupport {

// A main object for tests: program mode and service area set, log writer created.
class TestMainObject : public cltCommonLogic {
public:
    explicit TestMainObject(SI32 programMode = PROGRAMMODE_MAPEDIT, UI32 serviceArea = 0) {
        siProgramMode = programMode;
        uiServiceArea = serviceArea;
        Create();
    }
};

}  // namespace testsupport
