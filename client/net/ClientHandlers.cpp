/*
 * Turns the registered families' rows into the client's dispatch table and reports messages that
 * have no handler of their own. Families register spans, and filling the table points each slot at
 * a row inside them, so registration comes first and the row tables must outlive the slots.
 * Unclaimed types reach the default handler, which logs through the client's report object.
 */
#include "client/net/ClientHandlers.h"

#include <algorithm>
#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "client/cltClient.h"

namespace {
constexpr char kMsgReportLog[] = "Config\\MsgBoxError.log";
}  // namespace

void cltClientHandlerFamilies::Register(ClientHandlerRows rows) {
    if (rows.empty()) return;
    // A table is known by its address, not its contents: two equal tables at different addresses
    // are both added.
    const bool known = std::any_of(m_families.begin(), m_families.end(),
                                   [&](ClientHandlerRows r) { return r.data() == rows.data(); });
    if (!known) m_families.push_back(rows);
}

cltClientHandlerFamilies& ClientHandlerFamilies() {
    static cltClientHandlerFamilies families;
    return families;
}

void DefaultClientHandler(cltClient* client, const UI8* msg) {
    if (!client || !msg) return;
    char text[256];
    std::snprintf(text, sizeof text, "Msg:%d Size:%d", static_cast<int>(GetPacketType(msg)),
                  static_cast<int>(GetPacketSize(msg)));
    client->clMsgReports.Report(GetPacketType(msg), "InBufferMessageOperation", text);
}

const sClientHandlerRow kDefaultClientHandlerRow = {0, "DoMsg_Default", &DefaultClientHandler, 0};

void FillClientHandlerTable(cltClient* client) {
    for (const sClientHandlerRow*& slot : client->pHandler) slot = &kDefaultClientHandlerRow;
    // For a type listed twice the later row wins. A row with type 8209 or above, or without a
    // handler, is passed over.
    for (ClientHandlerRows rows : ClientHandlerFamilies().Get())
        for (const sClientHandlerRow& row : rows)
            if (row.uiType < kClientMsgTypeCount && row.pHandler) client->pHandler[row.uiType] = &row;
}

void cltClientMsgReports::Log(const char* caption, const char* text) {
    if (cltLog* log = pclClient ? MainManager<cltLog>() : nullptr) log->Write(kMsgReportLog, "%s %s", caption, text);
}

void cltClientMsgReports::Report(UI16 type, const char* caption, const char* text) {
    ++m_uiLogged;
    Log(caption, text);
    // The set has a bit for each 16-bit value, so types beyond the handler table can be tested
    // too.
    if (m_shown.test(type)) return;
    m_shown.set(type);
    ReportError(caption, "%s", text);
}
