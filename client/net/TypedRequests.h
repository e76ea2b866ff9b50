#pragma once
// A request whose type is known when compiled, sent through the given client: the pair (type, size)
// is kept for the table that holds the client's requests against the server's request rows. The
// client's header is not needed here: the send goes through SendBytesOn.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/SentBodies.h"

class cltClient;

// The client's SendBytes: one message of the type with the size bytes at data as its body.
bool SendBytesOn(cltClient& client, SI32 type, const void* data, size_t size);

template <UI16 Type, class Body>
bool SendRequest(cltClient& client, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>);
    (void)sSentBodySite<Type, sizeof(Body), eSentKind::kRequest>::kKept;
    return SendBytesOn(client, Type, &body, sizeof body);
}
// A request without a body; the pair (type, 0) is kept.
template <UI16 Type>
bool SendEmptyRequest(cltClient& client) {
    (void)sSentBodySite<Type, 0, eSentKind::kRequest>::kKept;
    return SendBytesOn(client, Type, nullptr, 0);
}
