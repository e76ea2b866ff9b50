#pragma once
// The client object of the action tests: its send and sound slots recorded. Tests reach it through
// the narrow handle of tests/client/ActionClient.h; fixtures that stand in more of the client's
// seams derive from it here.
#include <optional>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "client/cltClient.h"
#include "platform/SystemTime.h"

namespace testsupport {

class RecordingActionClient : public cltClient {
public:
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return bSendOnLinks ? cltClient::SendMsg(msg) : 1;
    }
    SI32 PlaySoundEffect(SI32 effect, SI32, SI32) override {
        sounds.push_back(effect);
        return 1;
    }
    // The server's time and the web item mall, once a test sets them.
    void GetServerTime(platform::SYSTEMTIME* now) const override {
        if (serverTime && now) *now = *serverTime;
        else cltClient::GetServerTime(now);
    }
    bool IsWebItemMallInUse() const override { return webItemMallInUse ? *webItemMallInUse : cltClient::IsWebItemMallInUse(); }

    // The main loop's in-game pass (the frame logic with its keep-alive) stays off, so that what a
    // test sees sent is its input's own; a test that wants the pass turns it on.
    bool HasCurrentMap() const override { return bInGamePass && cltClient::HasCurrentMap(); }
    std::vector<std::vector<UI8>> sent;  // whole records, header first
    bool bInGamePass = false;
    bool bSendOnLinks = false;  // the sends go out on the client's links as well
    std::vector<SI32> sounds;
    std::optional<platform::SYSTEMTIME> serverTime;
    std::optional<bool> webItemMallInUse;
    // What a derived client records of the seams it stands in (the handler tests' clients).
    std::vector<std::string> calls, balloons;
    bool whisperWindowOpen = false;  // what the whisper seam answers
};

}  // namespace testsupport
