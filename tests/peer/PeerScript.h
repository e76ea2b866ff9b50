#pragma once
// The steps the scripted test peer runs, and their text form (one step a line, '#' starts a
// comment):
//   send LINK TYPE [packed] [corrupt] [raw] FIELD...   a message; waits for the link to be up
//   expect LINK TYPE [size:N] [at:OFF:HEX]... [within:MS]
//                        the next message of that type that meets the predicate (others are
//                        passed over); offsets count from the start of the message
//   drop LINK            closes the link
//   hold LINK            from then on the link's messages are left unread (its rings fill up)
//   release LINK         they are read again (hold, drop, release: a database manager that
//                        refuses, drops the session and returns)
//   connected LINK N [within:MS]
//                        waits until the link has been connected N times in all
//   wait MS
//   repeat               runs the script again from its first step: its connected steps then count
//                        the connections from where the last pass's left off, and an on step the
//                        link already holds is not added again (a front server that takes any
//                        number of log-ins, one after another); it needs a connected or expect
//                        step before it
//   on LINK TYPE reply TYPE [packed] [raw] FIELD...
//                        from then on, every message of that type the client sends on the link is
//                        answered at once with the reply (the script goes on meanwhile; the
//                        messages still reach the expect steps)
// LINK is one of the links below. FIELDs build the body in order: x:HEX bytes, z:N zero bytes, b:V u8,
// w:V u16, d:V i32, s:N:TEXT a text in an N-byte field, rand:N:SEED N bytes that do not compress,
// worlds:N a world list (u16 count, then N world records naming the peer's game server, each with
// the sample village's picture number, title, words and figures). In a
// reply also: echo the request's body, echo:FROM:LEN a part of it (past its end as zeros),
// chat:NAME:UNIQUE a chat record (type 118's body) that gives the text of a chat request (type
// 117's body, its text from offset 8) as said by NAME, the character of that char unique.
// "packed" compresses the body (bit 15 of the type); game messages are coded with coder B unless
// "raw"; "corrupt" damages the check byte after coding. Every step has a time limit (within:MS,
// 5,000 ms unless given).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

namespace peer {

// The client's peer: front (its coded front server) and game. The game server's peer: db0..db4 (the
// database manager's five sessions), dblink2, logdb, master, front (a plain front-server stand-in of
// two sessions) and trade; "db" in an on step stands for all five database sessions.
enum class Link { Front, Game, Db0, Db1, Db2, Db3, Db4, DbLink2, LogDb, Master, Trade, Db };
constexpr SI32 kLinkCount = static_cast<SI32>(Link::Db);
const char* LinkName(Link link);
// The database session i's link.
inline Link DbLink(SI32 i) { return static_cast<Link>(static_cast<SI32>(Link::Db0) + i); }

// Parts of a body that are filled in when the peer runs.
struct BodyPart {
    enum class Kind { Bytes, Worlds, Echo, Chat } kind = Kind::Bytes;
    std::vector<UI8> bytes;  // Bytes; Chat: the speaker's name
    UI16 worlds = 0;
    UI32 from = 0, length = 0xFFFFFFFF;  // Echo: the part of the request's body
    SI16 unique = 0;                     // Chat: the speaker's char unique
};

struct Step {
    enum class Kind { Send, Expect, Drop, Hold, Release, Wait, Connected, On, Repeat } kind = Kind::Wait;
    Link link = Link::Front;
    UI16 type = 0;
    UI16 replyType = 0;          // On: the answer's type (type is the request's)
    std::vector<BodyPart> body;  // Send, On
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

// The body of a message from its parts: world lists name the game server's port, the parts of a
// reply are taken from the request's body (empty for a step that answers nothing).
std::vector<UI8> BuildBody(const std::vector<BodyPart>& parts, UI16 gamePort, const std::vector<UI8>& request);

// Bytes as two hexadecimal digits each, upper case.
std::string ToHex(const UI8* bytes, size_t n);
bool FromHex(const std::string& hex, std::vector<UI8>* out);

}  // namespace peer
