#pragma once
// The steps the scripted test peer runs, and their text form (one step a line, '#' starts a
// comment):
//   send LINK TYPE [packed] [corrupt] [raw] FIELD...   a message; waits for the link to be up
//   expect LINK TYPE [size:N] [at:OFF:HEX]... [within:MS]
//                        the next message of that type that meets the predicate (others are
//                        passed over); offsets count from the start of the message
//   drop LINK            closes the link
//   connected LINK N [within:MS]
//                        waits until the link has been connected N times in all
//   wait MS
// LINK is front or game. FIELDs build the body in order: x:HEX bytes, z:N zero bytes, b:V u8,
// w:V u16, d:V i32, s:N:TEXT a text in an N-byte field, rand:N:SEED N bytes that do not compress,
// worlds:N a world list (u16 count, then N world records naming the peer's game server).
// "packed" compresses the body (bit 15 of the type); game messages are coded with coder B unless
// "raw"; "corrupt" damages the check byte after coding. Every step has a time limit (within:MS,
// 5,000 ms unless given).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

namespace peer {

enum class Link { Front, Game };
const char* LinkName(Link link);

// Parts of a body that are filled in when the peer runs.
struct BodyPart {
    enum class Kind { Bytes, Worlds } kind = Kind::Bytes;
    std::vector<UI8> bytes;
    UI16 worlds = 0;
};

struct Step {
    enum class Kind { Send, Expect, Drop, Wait, Connected } kind = Kind::Wait;
    Link link = Link::Front;
    UI16 type = 0;
    std::vector<BodyPart> body;  // Send
    bool packed = false;
    bool corrupt = false;
    bool raw = false;
    // Expect: true when the whole decoded message (bit 15 of its type clear) is the one.
    std::function<bool(const UI8* msg, UI16 size)> predicate;
    UI32 limitMs = 5000;  // Send, Expect and Connected; Wait: the time waited
    UI32 count = 0;       // Connected
    std::string text;     // the line it came from
};

using Script = std::vector<Step>;

// False, with the line number and the reason in *error, for a line that does not parse.
bool ParseScript(const std::string& text, Script* script, std::string* error);

// Bytes as two hexadecimal digits each, upper case.
std::string ToHex(const UI8* bytes, size_t n);
bool FromHex(const std::string& hex, std::vector<UI8>* out);

}  // namespace peer
