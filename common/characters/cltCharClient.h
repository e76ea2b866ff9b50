#pragma once
// The client's character. A bare form until the client character's own Parts are built: it has no
// set-up of its own, no body box and no name tag.
#include "common/characters/cltCharCommon.h"
#include "graphics/DrawChat.h"

class cltCharClient : public cltCharCommon {
public:
    bool AfterOrderStep() override { return false; }

    // The client's part of the set-up, and the body box computed after it.
    void SetupOnSetCharInfo() {}
    void CalcBodyBox() {}
    // Rebuilds the name tag, as seen by another character (null: its own tag).
    void MakeNameText(const cltCharCommon* other) {
        (void)other;
        ++siNameTextCount;
    }

    // The client character's own per-frame work, run by the order dispatcher; counted.
    void ClientAction() { ++siClientActionCount; }

    SI32 siNameTextCount = 0;
    SI32 siClientActionCount = 0;

    // The idle step's state: the main clock and the frame counter when the last ANITYPE_WAIT1
    // started, and the character this one follows (0: none).
    UI32 uiWaitClock = 0;
    UI32 uiWaitStartFrame = 0;
    SI32 siLeaderId = 0;
    // The speech balloon over the character's head.
    CDrawChatBalloon clHeadChat;
};
