#pragma once
// The request families' harness: the server as the program registers it (every family's rows),
// without links, on the fake clock and a scripted random source. What leaves the server is kept by
// link: database requests with their session, and the front, local-agent and trade-server messages
// whole; each can be made to refuse, as a lost link does. Senders are connected persons built with
// a person record, items and a place on the test map; tests send bytes and compare what came out
// (the sender's answers, the links' records, each log file's lines) as golden bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "programs/server/ServerRoot.h"
#include "tests/server/core/ServerFixture.h"

namespace requesttest {

using Bytes = std::vector<UI8>;

class RequestServer : public servertest::RecordingServer {
public:
    using RecordingServer::RecordingServer;
    bool SendDBMsg(SI32 session, const void* packet, size_t size) override {
        if (bRefuseDB) return false;
        return RecordingServer::SendDBMsg(session, packet, size);
    }
    bool SendAgentMsg(const void* msg) override { return Keep(agentSent, bRefuseAgent, msg); }
    bool SendFrontMsg(const void* msg) override { return Keep(frontSent, bRefuseFront, msg); }
    bool SendTradeMsg(const void* msg) override { return Keep(tradeSent, bRefuseTrade, msg); }
    bool IsTradeLinkUp() const override { return bTradeLinkUp; }
    // The database requests of one session, in order.
    std::vector<Bytes> DBOn(SI32 session) const {
        std::vector<Bytes> out;
        for (const Sent& s : dbSent)
            if (s.session == session) out.push_back(s.bytes);
        return out;
    }

    // The database requests of one type, in order.
    std::vector<Bytes> DBOfType(UI16 type) const {
        std::vector<Bytes> out;
        for (const Sent& s : dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }

    std::vector<Bytes> agentSent, frontSent, tradeSent;
    bool bRefuseDB = false, bRefuseAgent = false, bRefuseFront = false, bRefuseTrade = false;
    bool bTradeLinkUp = false;

private:
    static bool Keep(std::vector<Bytes>& into, bool refuse, const void* msg) {
        if (refuse || !msg) return false;
        const UI8* b = static_cast<const UI8*>(msg);
        into.emplace_back(b, b + GetPacketSize(b));
        return true;
    }
};

// A message as a client sends it: the header and the body's bytes.
inline Bytes RequestMsg(UI16 type, const Bytes& body) {
    Bytes msg(kPacketHeaderSize + body.size(), 0);
    SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
    SetPacketType(msg.data(), type);
    if (!body.empty()) std::memcpy(msg.data() + kPacketHeaderSize, body.data(), body.size());
    return msg;
}

// A body (or record) of a size to be filled in place; Self is the builder its setters return, so
// that a record builder on it chains as itself.
template <class Self>
struct BasicBodyBuilder {
    Bytes bytes;
    explicit BasicBodyBuilder(size_t size) : bytes(size, 0) {}
    template <class T>
    Self& Put(size_t at, T value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return static_cast<Self&>(*this);
    }
    // The text's bytes at the offset, without a terminator (the zeros around stay).
    Self& Text(size_t at, const std::string& text) {
        std::memcpy(bytes.data() + at, text.data(), text.size());
        return static_cast<Self&>(*this);
    }
};
struct BodyBuilder : BasicBodyBuilder<BodyBuilder> {
    using BasicBodyBuilder::BasicBodyBuilder;
};

// A record's bytes as they lie (a body to send).
template <class T>
Bytes RawBytes(const T& record) {
    const UI8* b = reinterpret_cast<const UI8*>(&record);
    return Bytes(b, b + sizeof record);
}

// A fixed-size value of a message or record at its offset.
template <class T>
T At(const Bytes& bytes, size_t at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

class RequestTest : public servertest::ServerTest {
protected:
    void SetUp() override {
        RegisterServerProgram(families);
        platform::SetFakeClock(kStartClock);
        ServerTest::SetUp();
        server->CurrentClock = kStartClock;
    }
    void TearDown() override {
        ServerTest::TearDown();
        platform::ClearFakeClock();
        platform::ClearGameRandScript();
    }
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<RequestServer>(); }
    RequestServer& Server() { return static_cast<RequestServer&>(*server); }

    // The loop clock of the next pass, on the fake clock too.
    void SetClock(UI32 ms) {
        platform::SetFakeClock(ms);
        server->CurrentClock = ms;
    }
    void Advance(UI32 ms) { SetClock(server->CurrentClock + ms); }
    void ScriptRandom(std::initializer_list<int> values) { platform::ScriptGameRand(values); }

    // A connected person with items in inventory slots {slot, unique, count}.
    struct sSlotItem {
        SI32 siSlot;
        SI16 siUnique;
        SI16 siCount;
    };
    servertest::OnlinePerson& Sender(SI32 id, SI32 personId, const char* name = "Someone",
                                     std::initializer_list<sSlotItem> items = {}) {
        servertest::OnlinePerson& p = Online(id, personId, name);
        for (const sSlotItem& it : items) {
            cltItem& item = p.character.GetPersonInfo()->clCharItem.clItem[it.siSlot];
            item.siUnique = it.siUnique;
            item.siItemNum = it.siCount;
        }
        return p;
    }
    // The client's message handed to the dispatcher as the session pass hands it: its answer.
    SI32 Send(SI32 senderId, UI16 type, const Bytes& body) {
        const Bytes msg = RequestMsg(type, body);
        return server->InBufferMessageOperation(msg.data(), senderId);
    }

    static constexpr UI32 kStartClock = 1000000;
};

}  // namespace requesttest
