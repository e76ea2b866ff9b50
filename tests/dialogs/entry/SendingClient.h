#pragma once
// A client for the entry dialogs' tests: it keeps what it sends and the progress steps it reports.
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "client/cltClient.h"

namespace entrytest {

class SendingClient : public cltClient {
public:
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }
    void SendProgressReport(const char* step) override { reports.emplace_back(step); }
    std::vector<std::vector<UI8>> sent;
    std::vector<std::string> reports;
};

}  // namespace entrytest
