#pragma once
// What a person does apart from items and skills: leaving the game, whispers, another person's
// head message, the four refusal flags, the masters of a skill, the free warp of the low levels and
// the return home with a warp ticket. The chat line shares the whisper's rules (PersonTalk below).
#include <cstddef>

#include "server/core/ServerHandlers.h"

class cltServer;
class cltCharServer;
class cltCharCommon;
struct sMsgChat;
class cltMsg;

ServerRequestRows PersonRequestRows();

// ---- shared with the chat line ----
constexpr SI32 kChatIntervalMs = 400;
constexpr SI32 kGameMasterLevel = 100;
// A game master of level 100 or more whose person record has its game-master mode on.
bool IsGameMasterMode(const cltCharCommon& c);
// Less than 400 ms since the last delivered chat line.
bool IsChatTooSoon(const cltServer* server, const cltCharServer& c);
// A whisper record of kind 2 from the speaker: its char unique, name, game-master flag and level
// and the first 100 characters of the text.
void MakeWhisperRecord(sMsgChat& chat, const cltCharCommon& speaker, bool gameMaster, const char* text);
// The whisper result 120 to the speaker: the result, the name (at most 19 characters), the value.
void SendWhisperResult(cltCharCommon& to, SI16 result, const char* name, SI32 value);
// At most maxBytes of the text into out (of size bytes), never half of a double-byte character.
void CutText(char* out, size_t size, const char* text, size_t maxBytes);
// The head message 122 of a char unique: at most 127 characters.
cltMsg HeadMsgAnswer(SI32 charUnique, const char* text);
// The server's count of whispers.
void CountWhisper(cltServer* server);
