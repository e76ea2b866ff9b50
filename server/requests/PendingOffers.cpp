/*
 * Keeps waiting offers in one flat vector and searches it by inviter, invitee and kind. Offer
 * stores an entry, Decline marks it, and Take or OnPersonLeave removes it. The caller supplies the
 * clock, and an expired entry can stay in the vector until a later Offer or Take removes it, so
 * lookups test the expiry themselves.
 */
#include "server/requests/PendingOffers.h"

#include <algorithm>

namespace {

// The signed difference survives the wrap of the 32-bit clock: expiry 5 at clock 4294967290 gives
// 11, so the offer still waits. An expiry equal to now counts as expired.
bool Expired(const cltPendingOffers::sOffer& o, UI32 now) { return static_cast<SI32>(o.uiExpiry - now) <= 0; }

}  // namespace

void cltPendingOffers::Offer(SI32 inviter, SI32 invitee, SI32 kind, const sOfferKey& key, UI32 now, UI32 lifeMs) {
    std::erase_if(clOffers, [&](const sOffer& o) {
        return Expired(o, now) || (o.siInviter == inviter && o.siInvitee == invitee && o.siKind == kind);
    });
    clOffers.push_back({inviter, invitee, kind, key, now + lifeMs});
}

bool cltPendingOffers::Take(SI32 inviter, SI32 invitee, SI32 kind, const sOfferKey& key, UI32 now) {
    const auto it = std::find_if(clOffers.begin(), clOffers.end(), [&](const sOffer& o) {
        return o.siInviter == inviter && o.siInvitee == invitee && o.siKind == kind;
    });
    if (it == clOffers.end()) return false;
    const bool expired = Expired(*it, now);
    // The key matters only for a live offer; an expired one is erased below whatever key the
    // answer names.
    if (!expired && it->clKey != key) return false;
    clOffers.erase(it);
    return !expired;
}

bool cltPendingOffers::IsPending(SI32 inviter, SI32 invitee, SI32 kind, UI32 now) const {
    return std::any_of(clOffers.begin(), clOffers.end(), [&](const sOffer& o) {
        return o.siInviter == inviter && o.siInvitee == invitee && o.siKind == kind && !Expired(o, now);
    });
}

bool cltPendingOffers::Decline(SI32 inviter, SI32 invitee, SI32 kind, UI32 now) {
    const auto it = std::find_if(clOffers.begin(), clOffers.end(), [&](const sOffer& o) {
        return o.siInviter == inviter && o.siInvitee == invitee && o.siKind == kind && !Expired(o, now);
    });
    if (it == clOffers.end() || it->bDeclined) return false;
    it->bDeclined = true;
    return true;
}

void cltPendingOffers::OnPersonLeave(SI32 personId) {
    std::erase_if(clOffers, [&](const sOffer& o) { return o.siInviter == personId || o.siInvitee == personId; });
}

cltPendingOffers& PendingOffers(cltServer* server) {
    if (!server->pclPendingOffers) server->pclPendingOffers = std::make_unique<cltPendingOffers>();
    return static_cast<cltPendingOffers&>(*server->pclPendingOffers);
}
