#pragma once
// What every client-request handler shares: the sender's server character and its common tests in
// their order (a valid sender, a loaded person, the one request clock), texts read within the
// message, and database requests whose pending mark does not outlive a send the link refused.
#include <algorithm>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

class cltServer;
class cltCharServer;

// The sender's server character: the valid id's character when it is a server character.
cltCharServer* GetRequestSender(cltServer* server, SI32 senderId);
// A person loaded from the database has a person id above 0.
bool HasPerson(const cltCharServer& sender);
// True (the request is dropped) while less than ms lie between the loop clock and the sender's
// request clock; a request that passes restarts the clock, even when a later check drops it.
bool IsRequestTooSoon(cltCharServer& sender, SI32 ms);

// The common tests: a valid sender; with bPerson a person id above 0; with an interval above 0
// not too soon. The sender when every test passes, null otherwise.
struct sRequestTests {
    bool bPerson = true;
    SI32 siIntervalMs = 0;
};
cltCharServer* PassRequestTests(cltServer* server, SI32 senderId, sRequestTests tests);

// A text field of a message (at a message offset, header included): its bytes cut at the field's
// size less one, at the message's end and at the buffer's size less one, then 0. The length.
size_t CopyMsgText(const UI8* msg, UI32 at, UI32 field, char* out, size_t size);
// The same for a field at a body offset.
inline size_t CopyBodyText(const UI8* msg, UI32 at, UI32 field, char* out, size_t size) {
    return CopyMsgText(msg, kPacketHeaderSize + at, field, out, size);
}
// A fixed-size value at a message offset; zeros past the message's end.
template <class T>
T MsgValue(const UI8* msg, UI32 at) {
    T value{};
    if (at + sizeof(T) <= GetPacketSize(msg)) std::memcpy(&value, msg + at, sizeof(T));
    return value;
}

// A record at a message offset of which the message may hold only the first bytes (a least body
// shorter than the record): the bytes it holds, zeros after.
template <class T>
T MsgPrefix(const UI8* msg, UI32 at) {
    T value{};
    const UI32 size = GetPacketSize(msg);
    if (at < size) std::memcpy(static_cast<void*>(&value), msg + at, std::min<size_t>(sizeof(T), size - at));
    return value;
}

// A database request on a session (its size from its header). With a pending byte, the byte is
// set before the send and cleared again when the link did not take the request. The link's answer.
bool SendDBRequest(cltServer* server, SI32 session, const void* record, UI8* pending = nullptr);
