/*
 * Starts timed makes of items and runs the mini game that sets their bonus, with all state held in
 * the character's own fields. MakeItem vets an order, stores it and sets the three step flags,
 * which decide what the later messages may do. While the game is open, point messages add to
 * siMakeBonus; the score message then closes the game and keeps that sum only if the client
 * reports the same total. The number board uses fields of its own and touches neither the step
 * flags nor the bonus.
 */
#include "server/requests/MakingRequests.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg0300MiniGame.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// Both ends are inclusive, so a search from kInvFirst to kInvLast visits 64 slots.
constexpr SI32 kInvFirst = 15, kInvLast = 78;
constexpr SI32 kServiceMakeMs = 60000, kFastMakeMs = 1000;
constexpr UI32 kMaxDBDelayMs = 3000;
// CanMakeItem can report this code even when it allows the make; MakeItem then leaves out the
// check for sealed materials.
constexpr SI32 kMaterialSearchSkipped = 30200;
constexpr SI32 kShopMakeOrder = 3;
constexpr SI16 kOptionGatedUnique = 17160;
constexpr SI32 kOptionMakeGated = 24;
constexpr SI16 kChuseokUniques[] = {13047, 13048, 23114, 23496};
constexpr const char* kChuseokEvent = "Chuseok_Monster_Appear";
constexpr SI32 kMaxScore = 10000;
constexpr SI32 kScoreLogFrom = 1000;
constexpr UI32 kScoreLogArea = 2;
// The block game sends one step's blocks (at most its 8 x 8 field) or -1 for a penalty.
constexpr SI32 kMinStepPoints = -1, kMaxStepPoints = 64;
constexpr SI32 kBoardCells = 25, kBoardDraws = 5;
constexpr UI32 kBoardMs = 30000;
// Entries of siMakeMaterialSlot that a client may set: indexes 0 to 28.
constexpr SI32 kMakeListSize = 29;

// The action step's flags of a make (cltCharServer::bTimedStep).
enum : SI32 { kStepNoGame = 0, kStepScored = 1, kStepMade = 2 };

bool IsMaking(const cltCharServer& c) { return c.bTimedState != 0; }

// Tells whether an item may not be made at present. Item 17160 is refused while server option 24
// is 0, and the four Chuseok items are refused outside their event's local time. Other items pass.
bool Refused(cltServer* server, SI32 unique) {
    if (unique == kOptionGatedUnique && server->uiServerOption[kOptionMakeGated] == 0) return true;
    if (std::find(std::begin(kChuseokUniques), std::end(kChuseokUniques), unique) == std::end(kChuseokUniques)) return false;
    return !IsEventTimeAtLocalTime(kChuseokEvent);
}

// A partner gives his materials only while his own making shop is open for this make.
bool PartnerServes(cltServer* server, SI32 partnerId) {
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltCharServer* partner = chars ? chars->GetCharServer(partnerId) : nullptr;
    return partner && partner->GetLife() > 0 && partner->IsShopOpen() && partner->clShopData.siShopMode == kShopMakeOrder;
}

// Each material must lie in an unsealed inventory slot when it lies in the inventory at all.
bool MaterialsUnsealed(const cltItemManager* items, const cltItemInfo& info, const cltPersonInfo& person) {
    // Looks for one usable slot per material and does not count amounts. A material held sealed in
    // slot 20 and unsealed in slot 31 passes; held only in slot 20 it fails. One found in no slot
    // passes here, since seen stays false.
    for (const cltItemMaterial& need : info.clMaterial) {
        if (need.siUnique <= 0) continue;
        bool seen = false, usable = false;
        for (SI32 s = kInvFirst; s <= kInvLast && !usable; ++s) {
            const cltItem& held = person.clCharItem.clItem[s];
            if (held.siUnique != need.siUnique) continue;
            seen = true;
            // A slot is usable when IsNotEnchanted returns false; the first such slot ends the
            // search for this material.
            usable = !held.IsNotEnchanted(items);
        }
        if (seen && !usable) return false;
    }
    return true;
}

void DoMsg_GAMEMSG_REQUEST_MAKEITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    sMakeOrder order = MsgValue<sMakeOrder>(msg, kPacketHeaderSize);
    // only the server's own services skip the mini game and the material search
    order.bServiceMake = 0;
    MakeItem(server, *c, order);
}

void DoMsg_GAMEMSG_REQUEST_SETMAKESTATE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    // a running make keeps the character busy until its end
    if (!c || IsMaking(*c)) return;
    SetMakingState(*c, MsgValue<UI8>(msg, kPacketHeaderSize));
}

// The mini game is open: a make waits for its score.
bool GameRunning(const cltCharServer& c) {
    return IsMaking(c) && !c.bTimedStep[kStepNoGame] && !c.bTimedStep[kStepScored] && !c.bTimedStep[kStepMade];
}

void DoMsg_GAMEMSG_REQUEST_MINIGAMESCORE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 score = MsgValue<SI32>(msg, kPacketHeaderSize);
    // With no game offered, or with the item already made, a score earns nothing, and bonus and
    // clock are cleared.
    if (c->bTimedStep[kStepNoGame] || c->bTimedStep[kStepMade]) {
        c->siMakeBonus = 0;
        c->dwMakeGameClock = 0;
        return;
    }
    // Set before the totals are compared, so a wrong total costs the bonus but does not leave the
    // make waiting for a score.
    c->bTimedStep[kStepScored] = 1;
    // siMakeBonus holds the sum the server added up from the point messages. The client's figure
    // serves only to confirm it.
    if (score != c->siMakeBonus) {
        c->siMakeBonus = 0;
        return;
    }
    // A score of 12500 is kept as 10000, while the log line below still shows 12500.
    const SI32 kept = std::clamp(score, -kMaxScore, kMaxScore);
    if (server->IsWhereServiceArea(kScoreLogArea) && score >= kScoreLogFrom)
        if (cltLog* log = MainManager<cltLog>(server)) {
            // Needs dwMakeGameClock as MakeItem set it, so the log is written before the clock is
            // zeroed. Whole seconds are kept: 45900 ms gives 45.
            const UI32 seconds = (server->CurrentClock - c->dwMakeGameClock) / 1000;
            log->WriteDated("MiniGameLog", "Name : [%s], Score : [%d] Time : [%d]", c->GetName(), static_cast<int>(score),
                            static_cast<int>(seconds));
        }
    c->siMakeBonus = kept;
    c->dwMakeGameClock = 0;
}

void DoMsg_GAMEMSG_REQUEST_MINIGAMEPOINT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c || !GameRunning(*c)) return;
    const SI32 points = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 multiplier = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    if (multiplier != 10 && multiplier != 20) return;
    if (points < kMinStepPoints || points > kMaxStepPoints) return;
    // Three blocks at multiplier 20 add 60, and a penalty of -1 at multiplier 10 takes 10 away.
    // The sum is formed in 64 bits and clamped, so repeated steps cannot overflow the bonus.
    c->siMakeBonus = static_cast<SI32>(std::clamp<SI64>(SI64{c->siMakeBonus} + SI64{points} * multiplier, INT32_MIN, INT32_MAX));
}

void DoMsg_GAMEMSG_REQUEST_MINIGAMEBOARD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    c->siMakeBoardChosen = 0;
    for (SI32 i = 0; i < kBoardCells; ++i) {
        const auto cell = MsgValue<cltCharServer::sMakeBoardCell>(msg, kPacketHeaderSize + i * sizeof(cltCharServer::sMakeBoardCell));
        // Hits are marked by the server after its draw, so a board that arrives with either mark
        // set is dropped before drawing, and its timer does not start.
        if (cell.uiHit == 1 || cell.uiSecond == 1) return;
        c->clMakeBoard[i] = cell;
        if (cell.uiChosen == 1) ++c->siMakeBoardChosen;
    }
    // Draws five different numbers from 1 to 25. Each new number is looked up among the d drawn
    // before it and drawn again if it is there; the first has nothing to clash with. A random
    // value of 49 gives 49 % 25 + 1 = 25.
    for (SI32 d = 0; d < kBoardDraws; ++d) {
        SI16 n = 0;
        do n = static_cast<SI16>(platform::GameRand() % kBoardCells + 1);
        while (std::find(c->siMakeBoardDrawn, c->siMakeBoardDrawn + d, n) != c->siMakeBoardDrawn + d);
        c->siMakeBoardDrawn[d] = n;
    }
    // Cells are matched by the number they carry, not by their position: if 7 is drawn, the cell
    // whose siNumber is 7 is hit, wherever the client placed it.
    for (auto& cell : c->clMakeBoard)
        if (std::find(std::begin(c->siMakeBoardDrawn), std::end(c->siMakeBoardDrawn), cell.siNumber) != std::end(c->siMakeBoardDrawn))
            cell.uiHit = 1;
    c->uiMakeBoardState = 1;
    c->dwMakeBoardStart = server->CurrentClock;
    c->dwMakeBoardDuration = kBoardMs;
}

void DoMsg_GAMEMSG_REQUEST_MINIGAMERESET(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    c->uiMakeBoardState = 0;
    c->dwMakeBoardStart = c->dwMakeBoardDuration = 0;
    c->siMakeBoardChosen = 0;
    std::fill(std::begin(c->siMakeBoardDrawn), std::end(c->siMakeBoardDrawn), SI16{0});
    // The last field of cell i becomes i + 1, so a reset board runs from 1 to 25 in order, the
    // same range the draws use.
    for (SI32 i = 0; i < kBoardCells; ++i) c->clMakeBoard[i] = {0, 0, 0, 0, 0, 0, static_cast<SI16>(i + 1)};
}

void DoMsg_GAMEMSG_REQUEST_SETMAKELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const SI32 index = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 value = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    if (index < 0 || index >= kMakeListSize) return;
    // a slot number; what a word cannot hold names no slot
    c->siMakeMaterialSlot[index] = value >= INT16_MIN && value <= INT16_MAX ? static_cast<SI16>(value) : SI16{0};
}

// The last figure of a row goes with what its handler reads after the header: 1 for the state
// byte, 8 for the points and their multiplier, 0 for the reset, which reads no body. Change the
// two together.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_MAKEITEM, "DoMsg_GAMEMSG_REQUEST_MAKEITEM", &DoMsg_GAMEMSG_REQUEST_MAKEITEM, sizeof(sMakeOrder)},
    {MSG_MAKING_STATE_OFF, "DoMsg_GAMEMSG_REQUEST_SETMAKESTATE", &DoMsg_GAMEMSG_REQUEST_SETMAKESTATE, 1},
    {GAMEMSG_REQUEST_MINIGAME_RESULT, "DoMsg_GAMEMSG_REQUEST_MINIGAMESCORE", &DoMsg_GAMEMSG_REQUEST_MINIGAMESCORE, 4},
    {GAMEMSG_REQUEST_MINIGAME_SCORE, "DoMsg_GAMEMSG_REQUEST_MINIGAMEPOINT", &DoMsg_GAMEMSG_REQUEST_MINIGAMEPOINT, 8},
    {GAMEMSG_REQUEST_ROULETTE_BET, "DoMsg_GAMEMSG_REQUEST_MINIGAMEBOARD", &DoMsg_GAMEMSG_REQUEST_MINIGAMEBOARD,
     kMiniGameBoardBody},
    {GAMEMSG_REQUEST_ROULETTE_LEAVE, "DoMsg_GAMEMSG_REQUEST_MINIGAMERESET", &DoMsg_GAMEMSG_REQUEST_MINIGAMERESET, 0},
    {MSG_MAKING_SELECT, "DoMsg_GAMEMSG_REQUEST_SETMAKELIST", &DoMsg_GAMEMSG_REQUEST_SETMAKELIST, sizeof(sMsgMakingSelect)},
};

}  // namespace

bool MakeItem(cltServer* server, cltCharServer& c, const sMakeOrder& order) {
    // Tested before the making state is set, so this refusal sends the client nothing and needs no
    // StopMake. Every later refusal must go through StopMake.
    if (Refused(server, order.siItemUnique)) return false;
    SetMakingState(c, order.uiValue);
    if (order.siCustomerId != 0 && !PartnerServes(server, order.siCustomerId)) return c.StopMake();
    SI32 code = 0, value = 0;
    // a refusal without a reason ends the make too: a state left set would hold every item request
    if (!c.CanMakeItem(order, &code, &value)) return c.StopMake();
    cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 unique = order.siItemUnique;
    // The range is tested before the lookup. Item 0 gets through here and is turned away by the
    // next test.
    const cltItemInfo* info = items && unique >= 0 && unique < 30000 ? items->GetItemInfo(unique) : nullptr;
    const cltItemPriceEntry* price = info ? items->GetItemPrice(unique) : nullptr;
    if (!info || server->siDBDelay > kMaxDBDelayMs || unique <= 0 || order.siItemNum <= 0 || !price) return c.StopMake();
    SI32 ms = order.bServiceMake ? kServiceMakeMs
                                 : server->GetMakeTime(&c, info->sMake.siMakeSkill, unique, order.siItemNum, price->siPrice);
    // Overrides both times above, so even a service make drops from 60000 ms to 1000 ms.
    if (c.bFastMake) ms = kFastMakeMs;
    if (!order.bServiceMake && code != kMaterialSearchSkipped && !MaterialsUnsealed(items, *info, *c.GetPersonInfo()))
        return c.StopMake();
    c.SetMakeOrder(ms, order);
    cltMsg time = SentMsg<GAMEMSG_RESPONSE_OWN_SHOWVALUE>(ms);
    c.SendNetMsg(time);
    const bool game = info->bMiniGame && !order.bServiceMake;
    if (game) {
        const UI8 start = 1;
        cltMsg offer = SentMsg<GAMEMSG_RESPONSE_MINIGAMESTART>(start);
        c.SendNetMsg(offer);
    }
    // With a game all three flags end up 0, which is what GameRunning asks for during a make.
    // Without one kStepNoGame is 1, so no score is awaited and point messages are ignored.
    c.bTimedStep[kStepNoGame] = game ? 0 : 1;
    c.bTimedStep[kStepScored] = c.bTimedStep[kStepMade] = 0;
    // Each make starts from zero; points left from an earlier game would otherwise count towards
    // this one and break the comparison with the client's total.
    c.siMakeBonus = 0;
    c.dwMakeGameClock = server->CurrentClock;
    return true;
}

void SetMakingState(cltCharServer& c, UI8 state) {
    const sMsgMakingFlag body{state};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_OWN_FORM>(body);
    c.SendNetMsg(out);
    c.SetMakingEffect(state);
}

ServerRequestRows MakingRequestRows() { return kRows; }
