#pragma once
// The server's main object as the tests stand it in, until the server core builds its own: the
// game-logic class in program mode 1, its log writer created.
#include "NLib/ServiceArea.h"
#include "common/logic/cltGameLogic.h"

namespace testsupport {

class TestServerObject : public cltGameLogic {
public:
    explicit TestServerObject(UI32 serviceArea = 0) {
        siProgramMode = PROGRAMMODE_SERVER;
        uiServiceArea = serviceArea;
        Create();
    }
};

}  // namespace testsupport
