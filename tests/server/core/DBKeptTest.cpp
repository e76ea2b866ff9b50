// The file of database requests a stop kept: its bytes as written, read back whole, and every way a
// damaged or cut file is refused with its reason rather than half read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "server/core/DBKept.h"

namespace {

// A database record of the size and type, its byte 8 the mark.
std::vector<UI8> Record(UI16 size, UI16 type, UI8 mark) {
    // Bytes that neither the setters nor the mark write stay 0, so equal arguments give equal
    // records.
    std::vector<UI8> r(size, 0);
    SetPacketSize(r.data(), size);
    SetPacketType(r.data(), type);
    // A record of 8 bytes has no byte 8 and so carries no mark.
    if (size > 8) r[8] = mark;
    return r;
}

// Session 0 holds 6 and 7 under its next number 8, session 2 holds 2 under 3, and the unnumbered
// request (0) follows session 0's numbered ones. Formatted, that is 36 bytes of head, 24 + 28 + 20
// + 24 of requests and 4 of check: 136.
sDBKept Sample() {
    sDBKept kept;
    kept.uiRun = 0x01020304;
    const UI32 next[kDBKeptSessions] = {8, 1, 3, 1, 1};
    std::memcpy(kept.uiNext, next, sizeof next);
    kept.requests.push_back({0, 6, 900, Record(12, 10, 1)});
    kept.requests.push_back({0, 7, 900, Record(16, 18, 2)});
    kept.requests.push_back({2, 2, 0, Record(8, 5029, 3)});
    kept.requests.push_back({0, 0, 901, Record(12, 10, 4)});
    return kept;
}

// 32-bit FNV-1a, the xor before the multiply and the product wrapping. It is worked out here so
// that the expected check does not come from the code under test.
UI32 Fnv(const std::vector<UI8>& bytes, size_t size) {
    UI32 h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

// The file's check made right again after a change, so that the change itself is what is judged.
std::vector<UI8> Resigned(std::vector<UI8> bytes) {
    // Needs at least 4 bytes, or the unsigned subtraction wraps. The last four bytes are left out
    // of the sum and overwritten, whatever they held.
    const UI32 check = Fnv(bytes, bytes.size() - 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &check, 4);
    return bytes;
}

// V sets how many bytes are written, so callers name it: a bare 200 would be an int and run over
// the two-byte size field. The offset is not checked against the vector's end.
template <class V>
void PutAt(std::vector<UI8>& bytes, size_t at, V value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Where the first request's fields start: mark 8, run 4, five next numbers, count 4.
constexpr size_t kFirst = 8 + 4 + 20 + 4;

}  // namespace

TEST(DBKept, TheFileHoldsItsMarkRunNumbersAndEachRequestWholeInOrder) {
    sDBKept kept;
    kept.uiRun = 0x01020304;
    kept.uiNext[0] = 7;
    kept.requests.push_back({0, 6, 900, Record(8, 10, 0)});
    const std::vector<UI8> expected = Resigned({
        'V', 'D', 'B', 'K', 'E', 'P', 'T', '1',  // the mark
        0x04, 0x03, 0x02, 0x01,                  // the run
        7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // each session's next number
        1, 0, 0, 0,                              // one request
        0, 0, 0, 0, 6, 0, 0, 0, 0x84, 3, 0, 0,   // session 0, number 6, person 900
        8, 0, 0, 10, 0, 0, 0, 0,                 // the request: size 8, its check byte, type 10
        0, 0, 0, 0,                              // the check
    });
    EXPECT_EQ(FormatDBKept(kept), expected);

    const std::vector<UI8> bytes = FormatDBKept(Sample());
    sDBKept read;
    std::string why;
    ASSERT_TRUE(ParseDBKept(bytes.data(), bytes.size(), &read, &why)) << why;
    // Formatting what was read compares every byte of the file, not just the fields picked out
    // below.
    EXPECT_EQ(FormatDBKept(read), bytes);
    ASSERT_EQ(read.requests.size(), 4u);
    EXPECT_EQ(read.requests[1].bytes, Record(16, 18, 2));
    EXPECT_EQ(read.requests[3].siPerson, 901);
    EXPECT_EQ(read.uiNext[2], 3u);
}

TEST(DBKept, ADamagedOrCutFileIsRefusedWithItsReason) {
    const std::vector<UI8> good = FormatDBKept(Sample());
    const size_t second = kFirst + 12 + 12;  // the second request's fields
    struct Case {
        const char* name;
        std::vector<UI8> bytes;
        const char* why;
    };
    std::vector<Case> cases;
    // Each change is made to a fresh copy of the good file, so changes do not add up, and the
    // check is made right so that the parser gets as far as the rule being tested.
    const auto changed = [&](const char* name, auto change, const char* why) {
        std::vector<UI8> b = good;
        change(b);
        cases.push_back({name, Resigned(b), why});
    };
    // An empty vector's data() may be null, so the parser has to judge the size before it reads.
    cases.push_back({"empty", {}, "not a file of kept requests"});
    cases.push_back({"another file", Resigned(std::vector<UI8>(64, 'x')), "not a file of kept requests"});
    {
        std::vector<UI8> b = good;
        b[kFirst + 14] ^= 1;
        cases.push_back({"a changed byte", b, "its check does not match: the file is damaged"});
    }
    // The cut leaves 68 bytes, the mark still whole; the last four, the second request's number 7,
    // now stand where the check is looked for.
    cases.push_back({"cut in half", std::vector<UI8>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
                     "its check does not match: the file is damaged"});
    cases.push_back({"cut in its head", Resigned(std::vector<UI8>(good.begin(), good.begin() + 20)), "it ends in its head"});
    // The count sits just before the first request. The four real requests still read whole, and
    // the fifth finds nothing left before the check.
    changed("a count past the end", [&](std::vector<UI8>& b) { PutAt<UI32>(b, kFirst - 4, 5); }, "request 5 of 5 is cut short");
    // The size is the record's own first two bytes, after 12 bytes of fields; only 84 bytes remain
    // there before the check.
    changed("a request longer than the file", [&](std::vector<UI8>& b) { PutAt<UI16>(b, kFirst + 12, 200); },
            "request 1 of 4 is cut short");
    changed("a request shorter than a record's head", [&](std::vector<UI8>& b) { PutAt<UI16>(b, kFirst + 12, 6); },
            "request 1 of 4 has a size of 6");
    changed("a session outside 0..4", [&](std::vector<UI8>& b) { PutAt<SI32>(b, second, 5); }, "request 2 of 4 names session 5");
    // Equal to the first request's 6: numbers must rise strictly within a session.
    changed("a number that does not rise", [&](std::vector<UI8>& b) { PutAt<UI32>(b, second + 4, 6); },
            "request 2 of 4 has number 6 out of its session's order");
    // Session 0's next number is 8, so a kept number must stay below it.
    changed("a number at the session's next", [&](std::vector<UI8>& b) { PutAt<UI32>(b, second + 4, 8); },
            "request 2 of 4 has number 8 out of its session's order");
    changed("a numbered request after an unnumbered one", [&](std::vector<UI8>& b) { PutAt<UI32>(b, kFirst + 4, 0); },
            "request 2 of 4 has number 7 out of its session's order");
    {
        std::vector<UI8> b = good;
        b.insert(b.end() - 4, {1, 2, 3});
        cases.push_back({"bytes after the last request", Resigned(b), "3 bytes follow the last request"});
    }
    for (const Case& c : cases) {
        sDBKept read;
        // A value that is neither the default nor the sample's run, so any write by a refused
        // parse would show.
        read.uiRun = 5;
        std::string why;
        EXPECT_FALSE(ParseDBKept(c.bytes.data(), c.bytes.size(), &read, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_EQ(read.uiRun, 5u) << c.name << ": nothing is taken from a refused file";
    }
}
