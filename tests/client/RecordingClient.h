#pragma once
// A client object that records what the main loop and the window procedure ask of it. The record
// outlives the object, which the window's destruction frees.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "client/cltClient.h"

namespace testsupport {

struct ClientRecord {
    std::vector<std::string> calls;  // "NetPass", "Action", "Command 40011", in order
    std::vector<sMouseEvent> events;
    std::vector<std::vector<UI8>> sent;  // whole records, header first
    bool destroyed = false;
    bool deathNoticePending = false;  // what the client answers
};

class RecordingClient : public cltClient {
public:
    explicit RecordingClient(ClientRecord& record) : m_record(record) {}
    ~RecordingClient() override { m_record.destroyed = true; }

    void Action() override { m_record.calls.push_back("Action"); }
    void NetPass() override { m_record.calls.push_back("NetPass"); }
    void PushMouseEvent(const sMouseEvent& event) override { m_record.events.push_back(event); }
    bool OnCommand(UI16 id) override {
        m_record.calls.push_back("Command " + std::to_string(id));
        return true;
    }
    bool IsDeathNoticePending() const override { return m_record.deathNoticePending; }
    void OpenDeathNotice() override { m_record.calls.push_back("OpenDeathNotice"); }
    void RestoreSurfaces(bool again) override { m_record.calls.push_back(again ? "RestoreSurfaces again" : "RestoreSurfaces"); }
    void RestoreDisplayMode() override { m_record.calls.push_back("RestoreDisplayMode"); }
    SI32 SendMsg(cltMsg& msg) override {
        m_record.sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }

private:
    ClientRecord& m_record;
};

}  // namespace testsupport
