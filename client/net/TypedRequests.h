#pragma once
// A request whose type is known when compiled: the record is sent through the client's SendBody and
// the pair (type, size) is kept for the table that holds the client's requests against the
// server's request rows.
#include "client/cltClient.h"
#include "common/protocol/SentBodies.h"

template <UI16 Type, class Body>
bool SendRequest(cltClient& client, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>);
    (void)sSentBodySite<Type, sizeof(Body), eSentKind::kRequest>::kKept;
    return client.SendBody(Type, body);
}
// A request without a body; the pair (type, 0) is kept.
template <UI16 Type>
bool SendEmptyRequest(cltClient& client) {
    (void)sSentBodySite<Type, 0, eSentKind::kRequest>::kKept;
    return client.SendBytes(Type, nullptr, 0);
}
