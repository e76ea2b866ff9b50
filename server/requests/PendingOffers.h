#pragma once
// Offers one person makes another that wait for the other's answer: one per pair and kind, each
// with its key (what was offered) and an expiry on the loop clock. The answer, the expiry or
// either side's leave ends an offer.
#include <array>
#include <vector>

#include "NLib/NDataTypes.h"
#include "server/core/ServerApi.h"

constexpr SI32 kOfferGuildWar = 1;

using sOfferKey = std::array<SI32, 4>;

class cltPendingOffers : public cltLeaveListener {
public:
    struct sOffer {
        SI32 siInviter;
        SI32 siInvitee;
        SI32 siKind;
        sOfferKey clKey;
        UI32 uiExpiry;
        bool bDeclined = false;
    };

    // Replaces the pair's offer of the kind.
    void Offer(SI32 inviter, SI32 invitee, SI32 kind, const sOfferKey& key, UI32 now, UI32 lifeMs);
    // The invitee's answer: true when that very offer waits and has not expired; it ends then, as
    // an expired one does. An answer naming another key leaves the offer waiting.
    bool Take(SI32 inviter, SI32 invitee, SI32 kind, const sOfferKey& key, UI32 now);
    bool IsPending(SI32 inviter, SI32 invitee, SI32 kind, UI32 now) const;
    // The invitee's no: true the first time for a waiting offer, so that the inviter hears it once;
    // the offer keeps waiting, as the invitee may still say yes before it expires.
    bool Decline(SI32 inviter, SI32 invitee, SI32 kind, UI32 now);
    void OnPersonLeave(SI32 personId) override;
    size_t Count() const { return clOffers.size(); }

private:
    std::vector<sOffer> clOffers;
};

// The server's registry, made on first use.
cltPendingOffers& PendingOffers(cltServer* server);

// The community offers: a party invitation (either form), a friend request, a pupil's ask of a
// teacher, a duel challenge and an empire invitation.
constexpr SI32 kOfferParty = 11;
constexpr SI32 kOfferFriend = 12;
constexpr SI32 kOfferTeacher = 13;
constexpr SI32 kOfferDuel = 14;
constexpr SI32 kOfferEmpire = 15;
// How long a community offer waits for its answer.
constexpr UI32 kCommunityOfferMs = 60000;
