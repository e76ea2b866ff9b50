/*
 * Holds one program-wide list of distinct kind, type and size triples, created on first use
 * because static initialisers elsewhere add to it before main.
 */
#include "common/protocol/SentBodies.h"

#include <vector>

namespace {

std::vector<sSentBody>& Kept() {
    static std::vector<sSentBody> kept;
    return kept;
}

}  // namespace

std::span<const sSentBody> SentBodies() { return Kept(); }

bool KeepSentBody(eSentKind kind, UI16 type, UI32 size) {
    for (const sSentBody& b : Kept())
        if (b.eKind == kind && b.uiType == type && b.uiSize == size) return true;
    Kept().push_back({kind, type, size});
    return true;
}
