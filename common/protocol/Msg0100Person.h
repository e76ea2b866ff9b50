#pragma once
// Block 100: person, chat, whispers, head messages, notices and the player's refusal options.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 kMsgKeepAlive = 100;  // header only
constexpr UI16 kMsgChat = 117;       // sChatRequest, only its used bytes
constexpr UI16 GAMEMSG_RESPONSE_CHAT = 118;
constexpr UI16 GAMEMSG_REQUEST_WHISPER = 119;
constexpr UI16 GAMEMSG_REQUEST_HIDE_HEADCHAT = 121;  // a char unique, 16 bits
constexpr UI16 GAMEMSG_REQUEST_OPENWHISPER = 123;
constexpr UI16 GAMEMSG_RESPONSE_BIGITEMNOTICE = 138;
// The refusal options, one byte each, and the subtitle choice, 16 bits.
constexpr UI16 GAMEMSG_REQUEST_REFUSE_WHISPER = 148;
constexpr UI16 GAMEMSG_REQUEST_REFUSE_TRADE = 150;
constexpr UI16 GAMEMSG_REQUEST_REFUSE_PARTY = 152;
constexpr UI16 GAMEMSG_REQUEST_REFUSE_FRIEND = 154;
constexpr UI16 GAMEMSG_REQUEST_SUBTITLE = 160;

// 117: the chat request; only the body size and the header go out.
constexpr size_t CHAT_REQUEST_TEXT_SIZE = 256;  // at most 255 characters and the terminator
struct sChatRequest {
    UI16 uiSize;  // text length + 9
    UI16 uiMode;
    SI32 siExtra;
    char szText[CHAT_REQUEST_TEXT_SIZE];
};
static_assert(sizeof(sChatRequest) == 264 && offsetof(sChatRequest, siExtra) == 4 &&
              offsetof(sChatRequest, szText) == 8 && std::is_trivially_copyable_v<sChatRequest>);

// 118: a chat record; only its used bytes are sent (the text ends with its NUL).
constexpr SI16 CHAT_KIND_PARTY = 10;
constexpr SI16 CHAT_KIND_GUILD_NOTICE = 13;
constexpr SI32 CHAT_TEXT_AREA = 256;
struct sMsgChat {
    SI16 siSize;  // the bytes sent
    SI16 siCharId;
    SI16 siNameLength;
    SI16 siKind;
    SI32 siValue[3];
    char szText[CHAT_TEXT_AREA];  // the name, then directly the text

    // The name followed by the text, cut to the area; false for a name of 20 bytes or more.
    bool Set(SI32 charId, const char* name, const char* text, SI16 kind);
    UI32 GetBodySize() const { return static_cast<UI32>(siSize); }
};
VARDUN_WIRE_RECORD(sMsgChat, 276);
static_assert(offsetof(sMsgChat, siValue) == 8 && offsetof(sMsgChat, szText) == 20);

// 123: a whisper opened to a person (by person id, char unique or name).
struct sWhisperRequest {
    SI32 siPersonID;
    SI16 siCharUnique;
    char szName[20];
    char szText[256];
    UI8 uiPad[2];
};
static_assert(sizeof(sWhisperRequest) == 284 && std::is_trivially_copyable_v<sWhisperRequest>);
static_assert(offsetof(sWhisperRequest, siCharUnique) == 4 && offsetof(sWhisperRequest, szName) == 6 &&
              offsetof(sWhisperRequest, szText) == 26);

// 138: the notice of a big item given to a person (121 bytes with the header).
struct cltGameMsgResponse_BigItemNotice {
    char szName[MAX_PLAYER_NAME];
    SI32 siPersonID;
    cltItem clItem;
    SI32 siValue;
    SI16 siReason;
    SI16 siValue2;

    cltGameMsgResponse_BigItemNotice() { ZeroRecord(this); }
    // The item is zeroed, then taken when given; the name is cut to 19 characters.
    void Init(const char* name, SI32 personId, const cltItem* item, SI32 value, SI16 reason, SI16 value2);
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_BigItemNotice, 116);
static_assert(offsetof(cltGameMsgResponse_BigItemNotice, siPersonID) == 20 &&
              offsetof(cltGameMsgResponse_BigItemNotice, clItem) == 24 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siValue) == 108 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siReason) == 112 &&
              offsetof(cltGameMsgResponse_BigItemNotice, siValue2) == 114);

// 139: the notice of an item use (37 bytes with the header).
struct cltGameMsgResponse_ItemUseNotice {
    char szName[MAX_PLAYER_NAME];
    SI32 siValue1;
    SI16 siValue2;
    UI8 uiPad[2];
    SI32 siValue3;

    cltGameMsgResponse_ItemUseNotice() { ZeroRecord(this); }
    // The name is cut to 19 characters.
    void Init(const char* name, SI32 value1, SI16 value2, SI32 value3);
};
VARDUN_WIRE_RECORD(cltGameMsgResponse_ItemUseNotice, 32);
static_assert(offsetof(cltGameMsgResponse_ItemUseNotice, siValue1) == 20 &&
              offsetof(cltGameMsgResponse_ItemUseNotice, siValue2) == 24 &&
              offsetof(cltGameMsgResponse_ItemUseNotice, siValue3) == 28);
