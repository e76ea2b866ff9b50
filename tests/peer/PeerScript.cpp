/*
 * Turns the text of a peer script into a list of steps and builds the message bodies those steps
 * describe. ParseScript cuts comments, skips blank lines and gives each other line to ParseLine,
 * which reads the verb, link and type and leaves the remaining words to ParseField for send and
 * on, or to ParseCondition for expect. Plain bytes are fixed while parsing; worlds, echo and chat
 * parts are only noted, and BuildBody fills them in once the game port and the request are known.
 * A parse failure travels up as false with a reason, to which ParseScript adds the line number.
 */
#include "tests/peer/PeerScript.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "NLib/NWorldList.h"
#include "common/protocol/Msg0100Person.h"
#include "tests/net/EchoMessages.h"

namespace peer {

namespace {
// The order must match the values of Link: LinkName indexes with them, and ParseLink casts an
// index back. ParseLink reads up to and including index kLinkCount, so that entry has to exist.
const char* const kLinkNames[] = {"front", "game", "db0", "db1", "db2", "db3", "db4", "dblink2", "logdb", "master", "trade", "db"};
}  // namespace

const char* LinkName(Link link) { return kLinkNames[static_cast<SI32>(link)]; }

std::string ToHex(const UI8* bytes, size_t n) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 15];
    }
    return out;
}

// Two digits make one byte, so an odd length fails. Empty text succeeds with no bytes; after a bad
// pair, out keeps the bytes read before it.
bool FromHex(const std::string& hex, std::vector<UI8>* out) {
    if (hex.size() % 2) return false;
    out->clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        char pair[3] = {hex[i], hex[i + 1], 0};
        char* end = nullptr;
        const unsigned long v = std::strtoul(pair, &end, 16);
        // strtoul stops at the first character it cannot use: for "4G" end points at the G, not at
        // the closing zero.
        if (*end) return false;
        out->push_back(static_cast<UI8>(v));
    }
    return true;
}

namespace {

// Base 0 takes the notation from the prefix: 16, 0x10 and 020 all give sixteen. The whole word
// must be used up, so "16ms" fails.
bool ParseNumber(const std::string& text, long long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    *out = std::strtoll(text.c_str(), &end, 0);
    return *end == 0;
}

bool ParseLink(const std::string& word, Link* link) {
    for (SI32 i = 0; i <= kLinkCount; ++i)
        if (word == kLinkNames[i]) {
            *link = static_cast<Link>(i);
            return true;
        }
    return false;
}

template <class T>
void Append(std::vector<UI8>* out, T v) {
    // The data pointer is taken only after the resize, which may move the storage. The value is
    // stored in the machine's own byte order: w:258 gives 02 01 on a little-endian one.
    const size_t at = out->size();
    out->resize(at + sizeof v);
    std::memcpy(out->data() + at, &v, sizeof v);
}

// One body field; false when it does not parse. The request's fields only in a reply.
bool ParseField(const std::string& field, std::vector<BodyPart>* body, bool reply) {
    // A bare echo keeps the part's default range; echo:FROM:LENGTH below sets one.
    if (reply && field == "echo") {
        BodyPart part;
        part.kind = BodyPart::Kind::Echo;
        body->push_back(std::move(part));
        return true;
    }
    // Only the first colon ends the key; the value may hold more, as in s:8:a:b, whose text is
    // "a:b".
    const size_t colon = field.find(':');
    if (colon == std::string::npos) return false;
    const std::string key = field.substr(0, colon);
    const std::string value = field.substr(colon + 1);
    BodyPart part;
    long long n = 0;
    if (key == "x") {
        if (!FromHex(value, &part.bytes)) return false;
    } else if (key == "z") {
        if (!ParseNumber(value, &n) || n < 0 || n > 65000) return false;
        part.bytes.assign(static_cast<size_t>(n), 0);
    } else if (key == "b" || key == "w" || key == "d") {
        // The number is cut to the field's width, so b:-1 and b:255 both give the byte FF.
        if (!ParseNumber(value, &n)) return false;
        if (key == "b") Append(&part.bytes, static_cast<UI8>(n));
        else if (key == "w") Append(&part.bytes, static_cast<UI16>(n));
        else Append(&part.bytes, static_cast<SI32>(n));
    } else if (key == "s") {
        const size_t second = value.find(':');
        if (second == std::string::npos || !ParseNumber(value.substr(0, second), &n) || n < 1 || n > 65000)
            return false;
        const std::string text = value.substr(second + 1);
        // The text must be shorter than the field, so at least one zero follows it: s:4:abc gives
        // 61 62 63 00, while s:4:abcd is refused.
        if (text.size() >= static_cast<size_t>(n)) return false;
        part.bytes.assign(static_cast<size_t>(n), 0);
        std::memcpy(part.bytes.data(), text.data(), text.size());
    } else if (key == "rand") {
        const size_t second = value.find(':');
        long long seed = 1;
        if (second == std::string::npos || !ParseNumber(value.substr(0, second), &n) || n < 0 || n > 65000 ||
            !ParseNumber(value.substr(second + 1), &seed))
            return false;
        // The state starts from the seed alone, with the product wrapping at 64 bits; seed 0
        // starts at 1. Each byte is the top eight bits of one NextRandom result.
        UI64 state = static_cast<UI64>(seed) * 0x9E3779B97F4A7C15ull + 1;
        part.bytes.resize(static_cast<size_t>(n));
        for (UI8& byte : part.bytes) byte = static_cast<UI8>(echo::NextRandom(state) >> 56);
    } else if (reply && key == "echo") {
        const size_t second = value.find(':');
        long long length = 0;
        if (second == std::string::npos || !ParseNumber(value.substr(0, second), &n) || n < 0 || n > 65000 ||
            !ParseNumber(value.substr(second + 1), &length) || length < 0 || length > 65000)
            return false;
        part.kind = BodyPart::Kind::Echo;
        // Counted from the start of the request's body, without its header: echo:2:4 stands for
        // body bytes 2 to 5.
        part.from = static_cast<UI32>(n);
        part.length = static_cast<UI32>(length);
    } else if (reply && key == "chat") {
        // Splits at the last colon, so a name may contain colons itself: chat:a:b:7 has the name
        // "a:b" and the number 7. The name needs at least one character and must stay below
        // MAX_PLAYER_NAME.
        const size_t second = value.rfind(':');
        if (second == std::string::npos || second == 0 || second >= MAX_PLAYER_NAME ||
            !ParseNumber(value.substr(second + 1), &n) || n < 0 || n > 0x7FFF)
            return false;
        part.kind = BodyPart::Kind::Chat;
        part.bytes.assign(value.begin(), value.begin() + static_cast<long>(second));
        part.unique = static_cast<SI16>(n);
    } else if (key == "worlds") {
        if (!ParseNumber(value, &n) || n < 0 || n > 100) return false;
        part.kind = BodyPart::Kind::Worlds;
        part.worlds = static_cast<UI16>(n);
    } else {
        return false;
    }
    body->push_back(std::move(part));
    return true;
}

// The predicate of an expect step from its size:N and at:OFF:HEX words.
bool ParseCondition(const std::string& word, std::vector<std::function<bool(const UI8*, UI16)>>* tests,
                    UI32* limitMs) {
    long long n = 0;
    if (word.rfind("size:", 0) == 0) {
        if (!ParseNumber(word.substr(5), &n)) return false;
        const UI16 size = static_cast<UI16>(n);
        tests->push_back([size](const UI8*, UI16 got) { return got == size; });
        return true;
    }
    if (word.rfind("within:", 0) == 0) {
        // Sets the step's time limit instead of adding a test, so it has no part in whether a
        // message matches.
        if (!ParseNumber(word.substr(7), &n) || n < 0) return false;
        *limitMs = static_cast<UI32>(n);
        return true;
    }
    if (word.rfind("at:", 0) == 0) {
        const std::string rest = word.substr(3);
        const size_t colon = rest.find(':');
        std::vector<UI8> bytes;
        if (colon == std::string::npos || !ParseNumber(rest.substr(0, colon), &n) || n < 0 ||
            !FromHex(rest.substr(colon + 1), &bytes))
            return false;
        const size_t at = static_cast<size_t>(n);
        tests->push_back([at, bytes](const UI8* msg, UI16 size) {
            // The length is compared first, so a short message fails without being read past its
            // end. For at:4:0A0B a message of 6 bytes is long enough and one of 5 is not.
            return at + bytes.size() <= size && std::memcmp(msg + at, bytes.data(), bytes.size()) == 0;
        });
        return true;
    }
    return false;
}

// Fills step from one line. Each failure assigns the reason and, through the comma operator,
// returns false; step may then be half filled, and ParseScript discards it.
bool ParseLine(const std::string& line, Step* step, std::string* why) {
    std::istringstream in(line);
    std::string verb, word;
    in >> verb;
    step->text = line;
    long long n = 0;
    if (verb == "wait") {
        step->kind = Step::Kind::Wait;
        if (!(in >> word) || !ParseNumber(word, &n) || n < 0) return *why = "wait needs a time", false;
        // For a wait step the limit is the waiting time itself.
        step->limitMs = static_cast<UI32>(n);
        return true;
    }
    if (verb == "repeat") {
        step->kind = Step::Kind::Repeat;
        if (in >> word) return *why = "repeat takes nothing", false;
        return true;
    }
    // The verbs from here on name a link as their second word.
    if (!(in >> word) || !ParseLink(word, &step->link)) return *why = "no link", false;
    if (step->link == Link::Db && verb != "on") return *why = "db names every database session only in an on step", false;
    if (verb == "drop" || verb == "hold" || verb == "release") {
        step->kind = verb == "drop" ? Step::Kind::Drop : verb == "hold" ? Step::Kind::Hold : Step::Kind::Release;
        return true;
    }
    if (verb == "connected") {
        step->kind = Step::Kind::Connected;
        if (!(in >> word) || !ParseNumber(word, &n) || n < 1) return *why = "connected needs a count", false;
        step->count = static_cast<UI32>(n);
        while (in >> word) {
            if (word.rfind("within:", 0) != 0 || !ParseNumber(word.substr(7), &n) || n < 0)
                return *why = "bad " + word, false;
            step->limitMs = static_cast<UI32>(n);
        }
        return true;
    }
    if (verb != "send" && verb != "expect" && verb != "on") return *why = "unknown step " + verb, false;
    if (!(in >> word) || !ParseNumber(word, &n) || n < 0 || n > 0xFFFF) return *why = "no type", false;
    // Fits 16 bits after the range check above; the number may also be written in hex, as 0x3EB
    // for 1003.
    step->type = static_cast<UI16>(n);
    const bool reply = verb == "on";
    if (reply) {
        if (!(in >> word) || word != "reply" || !(in >> word) || !ParseNumber(word, &n) || n < 0 || n > 0xFFFF)
            return *why = "on needs reply TYPE", false;
        step->replyType = static_cast<UI16>(n);
    }
    if (verb == "send" || reply) {
        step->kind = reply ? Step::Kind::On : Step::Kind::Send;
        // Flags and fields may be mixed in any order, but the fields build the body in the order
        // written. The last argument lets echo and chat through for on steps only, since a send
        // step has no request to draw on.
        while (in >> word) {
            if (word == "packed") step->packed = true;
            else if (word == "corrupt") step->corrupt = true;
            else if (word == "raw") step->raw = true;
            else if (word.rfind("within:", 0) == 0) {
                if (!ParseNumber(word.substr(7), &n) || n < 0) return *why = "bad " + word, false;
                step->limitMs = static_cast<UI32>(n);
            } else if (!ParseField(word, &step->body, reply)) return *why = "bad field " + word, false;
        }
        return true;
    }
    step->kind = Step::Kind::Expect;
    std::vector<std::function<bool(const UI8*, UI16)>> tests;
    while (in >> word)
        if (!ParseCondition(word, &tests, &step->limitMs)) return *why = "bad condition " + word, false;
    // The predicate holds its own copy of the tests, because it outlives this call. All of them
    // must pass; an expect step without conditions accepts whatever message it is given.
    step->predicate = [tests](const UI8* msg, UI16 size) {
        for (const auto& t : tests)
            if (!t(msg, size)) return false;
        return true;
    };
    return true;
}

}  // namespace

// Appends the parts in order and returns the body without a packet header. The request is expected
// with its header, as the echo and chat parts skip kPacketHeaderSize bytes of it.
std::vector<UI8> BuildBody(const std::vector<BodyPart>& parts, UI16 gamePort, const std::vector<UI8>& request) {
    std::vector<UI8> out;
    for (const BodyPart& part : parts) {
        switch (part.kind) {
            case BodyPart::Kind::Bytes:
                out.insert(out.end(), part.bytes.begin(), part.bytes.end());
                break;
            case BodyPart::Kind::Worlds: {
                const UI16 count = part.worlds;
                const size_t at = out.size();
                // Makes room for the 16-bit count and all records at once; the loop then copies
                // each record to its place by offset.
                out.resize(at + 2 + count * sizeof(sWorldInfo));
                std::memcpy(out.data() + at, &count, 2);
                for (UI16 i = 0; i < count; ++i) {
                    sWorldInfo w;
                    // The record goes out as raw memory, so fields not set below and any padding
                    // must be zero, not leftover stack bytes.
                    std::memset(&w, 0, sizeof w);
                    w.uiWorldNo = static_cast<UI16>(i + 1);
                    std::snprintf(w.szName, sizeof w.szName, "World%u", static_cast<unsigned>(i + 1));
                    w.uiWorldKey = i + 1u;
                    std::snprintf(w.szIP, sizeof w.szIP, "127.0.0.1");
                    // Each listed world leads to the same port on this machine, whichever one the
                    // client picks.
                    w.uiPort = gamePort;
                    // what the world list shows of the chosen world: its picture, words and figures
                    w.stStatus.uiPicture = 1;
                    if (i == 0) std::snprintf(w.szTitle, sizeof w.szTitle, "Oakridge");
                    else std::snprintf(w.szTitle, sizeof w.szTitle, "Oakridge %u", static_cast<unsigned>(i + 1));
                    std::snprintf(w.szExplain, sizeof w.szExplain, "%s",
                                  "The village of Oakridge: a well on its square,\r\na shop beside it and "
                                  "raccoons in the meadow\r\nsouth-west of it.");
                    w.siInfoA = 0;     // players on it now
                    w.siInfoB = 1000;  // the most at once
                    w.siCrowd = 0;
                    std::memcpy(out.data() + at + 2 + i * sizeof w, &w, sizeof w);
                }
                break;
            }
            case BodyPart::Kind::Echo: {
                const size_t body = request.size() > kPacketHeaderSize ? request.size() - kPacketHeaderSize : 0;
                // The length 0xFFFFFFFF means the rest of the body: with 10 body bytes, from 4
                // gives 6 bytes and from 12 gives none.
                const size_t length = part.length == 0xFFFFFFFF ? (body > part.from ? body - part.from : 0) : part.length;
                for (size_t i = 0; i < length; ++i) {
                    const size_t at = part.from + i;
                    // An explicit length is always met, with zeros past the request's end:
                    // echo:8:4 on a 10-byte body gives two of its bytes and two zeros.
                    out.push_back(at < body ? request[kPacketHeaderSize + at] : 0);
                }
                break;
            }
            case BodyPart::Kind::Chat: {
                char text[CHAT_REQUEST_TEXT_SIZE] = {};
                constexpr size_t kTextAt = kPacketHeaderSize + offsetof(sChatRequest, szText);
                // Copies up to a zero, the request's end or one byte short of the buffer. The
                // buffer starts zeroed, so the text stays terminated even if the request's own
                // text is not.
                for (size_t i = 0; i + 1 < sizeof text && kTextAt + i < request.size() && request[kTextAt + i]; ++i)
                    text[i] = static_cast<char>(request[kTextAt + i]);
                const std::string name(part.bytes.begin(), part.bytes.end());
                sMsgChat chat;
                // A chat that Set refuses adds nothing; the break leaves the switch, and the next
                // part is still built.
                if (!chat.Set(part.unique, name.c_str(), text, 0)) break;
                const auto* bytes = reinterpret_cast<const UI8*>(&chat);
                out.insert(out.end(), bytes, bytes + chat.GetBodySize());
                break;
            }
        }
    }
    return out;
}

// Stops at the first bad line and returns false, with the steps before it left in script. The
// error text is optional: a null pointer skips it.
bool ParseScript(const std::string& text, Script* script, std::string* error) {
    script->clear();
    std::istringstream in(text);
    std::string line;
    bool waits = false;  // a step before that waits for the other side
    // Counts blank and comment lines too, so the number in an error matches the line in the script
    // text.
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t hash = line.find('#');
        // A # starts a comment anywhere in a line, even inside the text of an s: field.
        if (hash != std::string::npos) line.erase(hash);
        // The \r covers scripts with Windows line ends, whose blank lines still hold that
        // character.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Step step;
        std::string why;
        if (!ParseLine(line, &step, &why)) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        // a pass that waits for nothing would run again at once, for ever
        if (step.kind == Step::Kind::Repeat && !waits) {
            if (error) *error = "line " + std::to_string(number) + ": repeat needs a connected or expect step before it";
            return false;
        }
        // A wait step does not set this: a script of wait, send and repeat is refused, while one
        // with an expect before the repeat is accepted. Once set, it stays set for the rest of the
        // script.
        waits = waits || step.kind == Step::Kind::Connected || step.kind == Step::Kind::Expect;
        script->push_back(std::move(step));
    }
    return true;
}

}  // namespace peer
