#pragma once
// The database-response families as the program registers them, on the server without links: a
// response is built as a record of its type (size and type in the header, fields at their offsets)
// and handed to the dispatcher as the link's pump hands it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "programs/server/ServerRoot.h"
#include "tests/server/core/ServerFixture.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace dbtest {

using Bytes = std::vector<UI8>;

// A response record of the size: the header with the type, the character id at 6, the rest zero.
struct Record : requesttest::BasicBodyBuilder<Record> {
    Record(UI16 type, size_t size, UI16 charId = 0) : BasicBodyBuilder(size) {
        SetPacketSize(bytes.data(), static_cast<UI16>(size));
        SetPacketType(bytes.data(), type);
        std::memcpy(bytes.data() + 6, &charId, sizeof charId);
    }
};

class DBHandlerTest : public servertest::ServerTest {
protected:
    void SetUp() override {
        RegisterServerProgram(families);
        ServerTest::SetUp();
    }
    void TearDown() override {
        ServerTest::TearDown();
    }
    void Db(const Record& r) { server->DBMsgOperation(r.bytes.data(), r.bytes.size()); }
    // The database requests of the type the server sent, whole.
    std::vector<std::vector<UI8>> DBSent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // A record one byte short of its type's least size: dropped with the dispatcher's one line.
    void DbShort(const Record& r, size_t fullSize) {
        const UI16 type = GetPacketType(r.bytes.data());
        const size_t lines = LogLines().size();
        Db(r);
        const auto after = LogLines();
        ASSERT_EQ(after.size(), lines + 1);
        EXPECT_EQ(after.back(), "DBMsgOperation: Msg:" + std::to_string(type) + " Size:" + std::to_string(r.bytes.size()) +
                                    " below " + std::to_string(fullSize));
    }
};

inline cltItem Item(SI16 unique, SI16 count) {
    cltItem item;
    item.InitUnique(unique);
    item.SetItemNum(count);
    return item;
}

// The types of the messages sent, in order.
inline std::vector<UI16> Types(const std::vector<std::vector<UI8>>& sent) {
    std::vector<UI16> out;
    for (const auto& m : sent) out.push_back(GetPacketType(m.data()));
    return out;
}

// The body of a game message as it reached the client.
inline Bytes BodyOf(const Bytes& msg) { return Bytes(msg.begin() + kPacketHeaderSize, msg.end()); }

}  // namespace dbtest
