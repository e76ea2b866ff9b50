#pragma once
// Block 100: the chat notice (112) the server sends over the game screen and, with its flag, into
// the chat window: kind 9 (32 bits), the title's length (32 bits), the show-in-chat flag, then the
// title's bytes and the zero-terminated text.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg0100Connection.h"  // GAMEMSG_RESPONSE_NAMED_LINE

struct sChatNoticeInfo {
    static constexpr SI32 kKind = 9;
    static constexpr size_t kTitleMax = 20;
    static constexpr size_t kTextMax = 127;
    static constexpr size_t kTitleAt = 9;

    // Both texts cut to their room; a null one counts as empty.
    void Set(const char* title, const char* text, bool showInChat);
    const UI8* Body() const { return uiBytes; }
    UI32 BodySize() const { return uiSize; }

    UI8 uiBytes[kTitleAt + kTitleMax + kTextMax + 1] = {};
    UI32 uiSize = 0;
};
