/*
 * Stands in for the game window during a test: it keeps a copy of what an engine sends or plays,
 * counts closes, and answers ticket queries from two plain fields. A test sets itemUnique_ and
 * itemCount_ before the engine asks, then reads the records back through Sent and Played or
 * directly.
 */
#pragma once
// A recording host for the mini-game engines: what they send, play and ask for.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "dialogs/menus/games/MiniGame.h"

struct sSentMsg {
    UI16 type = 0;
    UI16 size = 0;
    std::vector<UI8> body;
    // Reads the body as consecutive 4-byte values, so Word(2) covers bytes 8 to 11. There is no
    // range check: the body must hold at least index * 4 + 4 bytes.
    SI32 Word(size_t index) const {
        SI32 value = 0;
        std::memcpy(&value, body.data() + index * 4, sizeof(value));
        return value;
    }
};

class cltRecordingGameHost : public cltMiniGameHost {
public:
    void SendGameMsg(cltMsg& msg) override {
        sSentMsg sent;
        sent.type = msg.GetType();
        sent.size = msg.GetSize();
        // The payload is copied because the caller's message may be gone when the test looks at
        // it.
        sent.body.assign(msg.Data(), msg.Data() + msg.GetDataSize());
        sent_.push_back(sent);
    }
    void PlayGameSound(const char* name) override { sounds_.emplace_back(name); }
    void CloseHost() override { ++closed_; }
    SI32 ItemCount(SI32 unique) override { return unique == itemUnique_ ? itemCount_ : 0; }
    void EnableSpinButton(bool on) override { spinEnabled_ = on; }

    std::vector<sSentMsg> Sent(UI16 type) const {
        std::vector<sSentMsg> out;
        for (const sSentMsg& m : sent_)
            if (m.type == type) out.push_back(m);
        return out;
    }
    bool Played(const std::string& name) const {
        for (const std::string& s : sounds_)
            if (s == name) return true;
        return false;
    }

    std::vector<sSentMsg> sent_;
    std::vector<std::string> sounds_;
    int closed_ = 0;
    SI32 itemUnique_ = 0;
    SI32 itemCount_ = 0;
    bool spinEnabled_ = false;
};
