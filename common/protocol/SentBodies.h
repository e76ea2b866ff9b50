#pragma once
// The body sizes a program's typed send sites write, by message type: the server's answers and the
// client's requests. A typed send names its type at compile time, so each (type, size) pair it can
// write is kept before main runs, whether or not the site is ever reached; a test holds them
// against the reader's table without driving the writers.
#include <cstddef>
#include <span>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

enum class eSentKind : UI8 { kAnswer, kRequest };

struct sSentBody {
    eSentKind eKind;
    UI16 uiType;
    UI32 uiSize;
};

// Every pair kept so far, each once, in the order first kept.
std::span<const sSentBody> SentBodies();
// Keeps the pair (once); returns true so it can initialise a static.
bool KeepSentBody(eSentKind kind, UI16 type, UI32 size);

template <UI16 Type, size_t Size, eSentKind Kind = eSentKind::kAnswer>
struct sSentBodySite {
    static inline const bool kKept = KeepSentBody(Kind, Type, static_cast<UI32>(Size));
};

// A message of the type with the whole record as its body; the pair is kept.
template <UI16 Type, class Body, eSentKind Kind = eSentKind::kAnswer>
cltMsg SentMsg(const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>);
    (void)sSentBodySite<Type, sizeof(Body), Kind>::kKept;
    return cltMsg(Type, sizeof(Body), &body);
}
// The same for a request of the client.
template <UI16 Type, class Body>
cltMsg RequestMsg(const Body& body) {
    return SentMsg<Type, Body, eSentKind::kRequest>(body);
}
// A request of the client without a body; the pair (type, 0) is kept.
template <UI16 Type>
cltMsg EmptyRequestMsg() {
    (void)sSentBodySite<Type, 0, eSentKind::kRequest>::kKept;
    return cltMsg(Type, 0);
}
