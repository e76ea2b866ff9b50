/*
 * Works out which of the four icon places a minimised window occupies and which one is still free.
 * IconPlaceOf asks the holder's dialog, or the private chat manager for whispers, and
 * FirstFreeIconPlace uses it for the holders other than the caller and takes the lowest place not
 * reported. Nothing is stored here, so the answers follow the present state of the holders.
 */
#include "dialogs/social/IconPlaces.h"

#include "NLib/cltCommonLogic.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr SI32 kSwitchHelpButton = 23;
constexpr SI16 kPlaces = 4;

SI16 PlaceOfDialog(SI16 index) {
    auto* holder = dynamic_cast<const cltMinimisedPlaceFace*>(DialogHost().GetDialog(index));
    return holder ? holder->GetMinimisedPlace() : 0;
}

}  // namespace

SI16 IconPlaceOf(cltCommonLogic* c, eIconHolder holder) {
    if (!c) return 0;
    switch (holder) {
    case eIconHolder::Party: return PlaceOfDialog(DLG_PARTY);
    case eIconHolder::Letter: return PlaceOfDialog(DLG_LETTER0);
    case eIconHolder::HelpButton: return PlaceOfDialog(DLG_HELPBUTTON);
    case eIconHolder::Whisper: return SocialHost().GetPrivateChats() ? SocialHost().GetPrivateChats()->GetIconPlace() : 0;
    }
    return 0;
}

SI16 FirstFreeIconPlace(cltCommonLogic* c, eIconHolder self) {
    SI16 taken[4] = {};
    SI32 n = 0;
    for (eIconHolder h : {eIconHolder::Party, eIconHolder::Letter, eIconHolder::HelpButton, eIconHolder::Whisper}) {
        if (h == self) continue;
        if (h == eIconHolder::HelpButton && !(c && c->IsCountrySwitch(kSwitchHelpButton))) continue;
        taken[n++] = IconPlaceOf(c, h);
    }
    // A holder in no place reports 0, which matches no place from 1 to 4. With 1 and 3 reported,
    // place 2 is returned.
    for (SI16 place = 1; place <= kPlaces; ++place) {
        bool free = true;
        for (SI32 i = 0; i < n; ++i) free = free && taken[i] != place;
        if (free) return place;
    }
    return 0;
}
