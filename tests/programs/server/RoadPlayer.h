#pragma once
// A player on the game link at the message level, for the end-to-end tests against the own server.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/CharSlotInfo.h"
#include "tests/net/EchoClient.h"

namespace programtest {

// A player on the game link at the message level: the project's framing and coders, the requests
// the client sends on the road.
class Player {
public:
    bool Connect(UI16 port) {
        return client.ConnectAndKey("127.0.0.1", port, 5000, [&](const UI8* m) { Keep(m); });
    }
    void Pump() { client.Pump([&](const UI8* m) { Keep(m); }); }
    bool Send(UI16 type, const void* body, size_t size) {
        std::vector<UI8> msg(kPacketHeaderSize + size);
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        if (size) std::memcpy(msg.data() + kPacketHeaderSize, body, size);
        return client.SendMsg(msg.data()) == 1;
    }
    bool LogIn(const char* account) {
        sRequest_GameLogIn login{};
        std::strncpy(login.szAccount, account, sizeof login.szAccount - 1);
        std::strncpy(login.szPassword, "any", sizeof login.szPassword - 1);
        return Send(GAMEMSG_REQUEST_GAMELOGIN, &login, sizeof login);
    }
    bool Select(SI32 slot) { return Send(GAMEMSG_REQUEST_SELECTCHAR, &slot, sizeof slot); }
    size_t Count(UI16 type) const {
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [&](const std::vector<UI8>& m) { return GetPacketType(m.data()) == type; }));
    }
    // The last message of the type; empty when none came.
    std::vector<UI8> Last(UI16 type) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (GetPacketType(it->data()) == type) return *it;
        return {};
    }
    std::vector<sCharSlotInfo> Slots() const {
        std::vector<sCharSlotInfo> out;
        for (const auto& m : received)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHARLISTENTRY && m.size() >= kPacketHeaderSize + sizeof(sCharSlotInfo)) {
                out.emplace_back();
                std::memcpy(static_cast<void*>(&out.back()), m.data() + kPacketHeaderSize, sizeof(sCharSlotInfo));
            }
        return out;
    }
    void Drop() { client.Link()->Disconnect(); }
    // The types that came, in order (for the failure messages).
    std::string Types() const {
        std::string out;
        for (const auto& m : received) out += std::to_string(GetPacketType(m.data())) + " ";
        return out;
    }
    // The player's own character as it entered.
    sCharMakeInfo Own() const {
        sCharMakeInfo own;
        const std::vector<UI8> m = Last(GAMEMSG_RESPONSE_SETMYCHAR);
        if (m.size() >= kPacketHeaderSize + sizeof own) std::memcpy(static_cast<void*>(&own), m.data() + kPacketHeaderSize, sizeof own);
        return own;
    }
    // Whether a character-in-sight message named the char unique (a run of whole records and heads).
    bool Saw(SI16 unique) const {
        for (const auto& m : received) {
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_MAKECHAR) continue;
            for (size_t at = kPacketHeaderSize; at + kCharMakeHeadSize <= m.size();) {
                SI16 u = 0;
                std::memcpy(&u, m.data() + at + 4, sizeof u);
                if (u == unique) return true;
                at += (m[at] & 1) ? kCharMakeFullSize : kCharMakeHeadSize;
            }
        }
        return false;
    }
    // Whether an order notice for the char unique came.
    bool SawOrder(SI16 unique, UI8 kind) const {
        for (const auto& m : received) {
            sOrder o;
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_ORDER || m.size() < kPacketHeaderSize + sizeof o) continue;
            std::memcpy(static_cast<void*>(&o), m.data() + kPacketHeaderSize, sizeof o);
            if (o.siCharUnique == unique && o.clOrder.uiKind == kind) return true;
        }
        return false;
    }
    // Whether a chat line with the text came.
    bool Heard(const char* text) const {
        const size_t n = std::strlen(text);
        for (const auto& m : received)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHAT &&
                std::search(m.begin(), m.end(), text, text + n) != m.end())
                return true;
        return false;
    }
    // Whether a leave notice for the char unique came.
    bool SawLeave(SI16 unique) const {
        for (const auto& m : received) {
            SI32 u = 0;
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_DELCHAR || m.size() < kPacketHeaderSize + 4) continue;
            std::memcpy(&u, m.data() + kPacketHeaderSize, sizeof u);
            if (u == unique) return true;
        }
        return false;
    }
    bool Walk(SI32 x, SI32 y) {
        sOrder o;
        o.clOrder.Set(ORDER_MOVE, 0, PackOrderPlace(x, y), 0, 0, 0);
        o.siCharUnique = Own().siCharUnique;
        return Send(GAMEMSG_REQUEST_ORDER, &o, sizeof o);
    }
    bool Say(const char* text) {
        sChatRequest r{};
        std::strncpy(r.szText, text, sizeof r.szText - 1);
        r.uiSize = static_cast<UI16>(std::strlen(r.szText) + 9);
        return Send(kMsgChat, &r, offsetof(sChatRequest, szText) + std::strlen(r.szText) + 1);
    }

    echo::EchoClient client;
    std::vector<std::vector<UI8>> received;

private:
    void Keep(const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); }
};

}  // namespace programtest
