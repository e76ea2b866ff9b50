#pragma once
// What the pre-rendered texts over characters ask of the layers above the graphics core: the
// balloon's hide message to the game server (the client core builds it with the player's own char
// unique) and the codes of the emoticon table (combat and effects; the Chinese edition's balloons
// show emoticons). Until they are installed nothing is sent and no code matches.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 EMOTICON_CODES = 50;

struct cltDrawTextServices {
    std::function<void()> SendHeadChatHide;
    // The index-th 4-byte entry of the emoticon table (0..49); its first three bytes are the code.
    std::function<const char*(SI16 index)> GetEmoticonEntry;

    void HeadChatHidden() const {
        if (SendHeadChatHide) SendHeadChatHide();
    }
    const char* EmoticonEntry(SI16 index) const { return GetEmoticonEntry ? GetEmoticonEntry(index) : nullptr; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SendHeadChatHide", static_cast<bool>(SendHeadChatHide));
        visit("GetEmoticonEntry", static_cast<bool>(GetEmoticonEntry));
    }
};

// The one set the balloons and name tags ask.
cltDrawTextServices& DrawTextServices();
