// The level gifts of a person who joined on a recommendation, and of the person who recommended him,
// sent by post and each announced by a letter.
#include <cstring>

#include "NLib/NString.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"

namespace {

// Finds the gift row of the level reached, posts the person's own items first and the
// recommender's after them, and sends a letter with each gift. GiveRecommendGifts drives this: the
// person must carry a recommender's ID above zero, and some rows also depend on a country switch.
// Each count passes through the tired rate of the character who receives it, if pclCM finds one,
// and SendRecommendLetter reports the count left after that rate.
constexpr SI32 kGiftReason = 21;

struct sGift {
    SI32 siUnique, siCount;
};
// A row matches its exact level, so 55 or 65 gives nothing. An item unique of zero means no gift
// in that place: level 30 pays the recommender alone.
struct sGiftRow {
    SI32 siLevel;
    bool bNeedsSwitch;
    sGift clOwn[2];
    sGift clRecommender;
};
// A second own gift of a row that needs no switch comes only with switch 48 (level 35).
constexpr sGiftRow kGiftRows[] = {
    {20, false, {{7980, 5}, {}}, {7980, 10}},      {25, true, {{15900, 1}, {}}, {}},
    {30, false, {{}, {}}, {7985, 10}},             {35, false, {{7985, 5}, {5017, 10}}, {}},
    {40, false, {{}, {}}, {7990, 10}},             {45, true, {{13606, 10}, {}}, {}},
    {50, false, {{7990, 5}, {}}, {}},              {60, true, {{13314, 2}, {}}, {13314, 2}},
    {70, true, {{5370, 20}, {}}, {5370, 20}},
};

}  // namespace

void cltCharServer::SendRecommendLetter(SI32 personId, UI8 receiver, UI8 tired, const char* name, SI32 level,
                                        const sRecommendGift& gift) {
    sLetterRecommendGift letter{};
    letter.uiKind = LETTER_RECOMMEND_GIFT;
    letter.uiSize = sizeof letter;
    letter.uiReceiver = receiver;
    letter.uiTiredState = tired;
    // With a null name the field stays empty, since the letter starts zeroed; the person's own
    // letters are sent that way.
    if (name) CopyStringN(letter.szName, name, sizeof letter.szName);
    letter.siLevel = level;
    letter.siItemUnique = gift.siUnique;
    letter.siCount = gift.siCount;
    MainService<cltServerCore>().SendLetterMsg(personId, &letter, sizeof letter);
}

void cltCharServer::GiveRecommendGifts(SI32 level) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient || level < 20 || level > 70) return;
    const SI32 recommender = person->clBI.clRecommender.siPersonID;
    if (recommender <= 0) return;
    const sGiftRow* row = nullptr;
    for (const sGiftRow& r : kGiftRows)
        if (r.siLevel == level) row = &r;
    const bool on = pclClient->IsCountrySwitch(Switch_TeacherLevelReward);
    if (!row || (row->bNeedsSwitch && !on)) return;
    for (SI32 i = 0; i < 2; ++i) {
        const sGift& g = row->clOwn[i];
        if (g.siUnique == 0 || (i == 1 && !on)) continue;
        const SI32 count = static_cast<SI32>(ApplyTiredRate(g.siCount));
        // A rate that brings the count to zero stops the post but not the letter, which then
        // reports 0.
        if (count > 0) PostItemTo(GetPersonID(), g.siUnique, count, kGiftReason);
        SendRecommendLetter(GetPersonID(), 1, uiTiredState, nullptr, level, {g.siUnique, count});
    }
    const sGift& g = row->clRecommender;
    if (g.siUnique == 0) return;
    const cltCharServer* other = nullptr;
    if (pclCM) other = pclCM->GetCharServer(pclCM->CharIdFromPersonId(recommender));
    // The character found must carry the recommender's person ID; otherwise he counts as absent
    // and gets the full count with a tired state of 0.
    if (other && other->GetPersonID() != recommender) other = nullptr;
    const SI32 count = other ? other->ApplyTiredRate16(static_cast<SI16>(g.siCount)) : g.siCount;
    if (count > 0) PostItemTo(recommender, g.siUnique, count, kGiftReason);
    SendRecommendLetter(recommender, 0, other ? other->uiTiredState : 0, GetName(), level, {g.siUnique, count});
}
