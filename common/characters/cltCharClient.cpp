/*
 * Keeps one character's client side: its size and screen boxes, effects, chat balloon, hero
 * picture, led horse and death. InitClientChar resets a slot for a new character and measures its
 * image; CalcBodyBox turns that size into a body box, and CalcPixelPos needs that box plus the
 * offsets left by UpdateMoveDraw. ClientAction is the periodic step that advances effects and
 * timers and sends requests once their conditions hold. Character slot 1 is the player throughout,
 * and Player() reads it for money, level and quest data. Many paths test pclClient, pclCI or an
 * effect pointer first and quietly do nothing when it is null.
 */
#include "common/characters/RankMarkTable.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/CharEffects.h"
#include "common/characters/cltCharClient.h"
#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "common/characters/QuestClearCond.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/characters/SightTree.h"
#include "common/records/cltEmoticonInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltIDManager.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapClient.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ClientCore.h"
#include "common/services/EffectObjects.h"
#include "common/services/MagicEffects.h"
#include "common/services/PartyQueries.h"
#include "common/services/SmokeEffects.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/DrawCharName.h"
#include "common/records/DialogIndexTrade.h"

namespace {

// One bob cycle, up to 4 and back; CalcPixelPos indexes it with a value masked to 0..7, so the
// length must stay 8.
constexpr SI32 kBobTable[8] = {0, 1, 2, 3, 4, 3, 2, 1};
constexpr SI32 kHoldLastFrame = 8;
// Loaded into siBlinkCounter, which StepFlash counts down to end a blink.
constexpr SI32 kBlinkHalfPeriods = 6;
constexpr UI32 kPVPStartDelay = 7000;
// Three minutes in milliseconds, compared with differences of the client clock.
constexpr UI32 kPVPWaitDelay = 180000;
constexpr SI32 kMaxLedHorseType = 19;
constexpr SI32 kDieNoticeLevel = 10;
constexpr SI32 kJarSmoke = 22;
constexpr SI32 kElephantHorseType = 15;
constexpr SI32 kQuestReportFrames = 100;
constexpr SI32 kSpecialQuestTypes[4] = {0, 20, 21, 41};
constexpr const char* kDieMusic = "./Music/Music_HeroDie1.ogg";

// Without a client object the clock and the frame both read 0, so callers need no null test of
// their own.
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }
UI32 Frame() { return pclClient ? pclClient->uiFrame : 0; }
const cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

SI32 Sign(SI32 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The skill a weapon type trains (0 none).
SI32 WeaponSkillOfType(SI32 type) { return type == 2 ? 16 : type == 3 ? 17 : type == 4 ? 19 : 0; }

// src, cut to what the code holds.
void CopyCode(char (&dst)[HEROPART_CODE_SIZE], const char* src) {
    // n stops at the terminator or at HEROPART_CODE_SIZE - 1, which leaves room for the closing
    // zero. A null src gives an empty code.
    size_t n = 0;
    if (src)
        while (n < HEROPART_CODE_SIZE - 1 && src[n]) ++n;
    if (n > 0) std::memcpy(dst, src, n);
    dst[n] = 0;
}

void Send(cltCharCommon& from, UI16 type, const void* body, SI32 size) {
    cltMsg msg(type, size, body);
    from.SendNetMsg(msg);
}

// The main object's send: the client character's own messages go there.
void SendToMain(UI16 type, const void* body, SI32 size) {
    if (!pclClient) return;
    cltMsg msg(type, size, body);
    pclClient->SendMsg(msg);
}

}  // namespace

namespace {
// The client side of the character table: its slots hold client characters.
cltCharCommon* MakeClientChar() { return new (std::nothrow) cltCharClient(); }
// The comma expression runs InstallSide for its effect while the program's statics are initialised
// and then yields true; the constant itself carries no other information.
const bool kSideInstalled = (cltCharManager::InstallSide(false, {&MakeClientChar, nullptr, nullptr, nullptr}), true);
}  // namespace

// Named by the library's link options, so that every program linking the side installs it.
extern "C" const int vardun_characters_client_side = kSideInstalled ? 1 : 0;

cltCharClient* cltCharManager::GetCharClient(SI32 id) const {
    // the game client's table only (the map editor's gives none)
    if (GetProgramMode() != PROGRAMMODE_CLIENT || !IsValidCharId(id)) return nullptr;
    // The cast gives null both for an empty slot and for a slot that holds some other character
    // class.
    return dynamic_cast<cltCharClient*>(GetChar(id));
}

cltCharClient::cltCharClient() = default;

bool cltCharClient::TakeWaitPoseTurn(UI32 now, UI32 frame, UI32 waitMs) {
    // The unsigned difference stays right when the millisecond clock wraps past zero. The limit is
    // strict: with waitMs 3000 a turn is refused at exactly 3000 and granted at 3001, and a
    // granted turn restarts the wait.
    if (now - uiWaitClock <= waitMs) return false;
    uiWaitClock = now;
    uiWaitStartFrame = frame;
    return true;
}

void cltCharClient::SayHeadChat(const char* text) {
    clHeadChat.SetText(MainService<cltClientCore>().GetChatSurface(), text, true, 0, 0, nullptr);
}

SI32 cltCharClient::GetHeadChatCategory() const { return clHeadChat.GetCategory(); }

const cltFriendList* cltCharClient::GetFriendList() {
    return IsPlayer() ? MainService<cltClientCore>().GetFriendList() : nullptr;
}

void cltCharClient::SetShownEquip(const sPackedCharInfo& packed) {
    // The copy below is a raw memory copy, so a change to either layout's size has to fail at
    // compile time.
    static_assert(sizeof clShown.uiWord == sizeof packed.clEntry);
    std::memcpy(clShown.uiWord, packed.clEntry, sizeof clShown.uiWord);
}

// Effects, balloon, tag and rank mark go with their unique pointers in member order; the base's
// destructor runs after.
cltCharClient::~cltCharClient() = default;

cltCharClient* cltCharClient::Player() const {
    // Slot 1 belongs to the player. The result is null before the manager exists or while that
    // slot holds no client character, so callers test it.
    return pclCM ? dynamic_cast<cltCharClient*>(pclCM->GetChar(1)) : nullptr;
}

// A sleeping character is drawn and measured with its own kind; otherwise the kind comes from
// GetKindInfo(true).
const cltKindInfo* cltCharClient::GetDrawKind() const { return IsSleeping() ? pclKindInfo : GetKindInfo(true); }

SI32 cltCharClient::GetFootLine() const {
    // Screen y grows downwards, so the hit box's bottom margin is taken off the image's lower
    // edge: draw y 100, height 240 and margin 20 give 320. GetHeadLine and GetHalfHeadLine build
    // on this value.
    const cltKindInfo* kind = GetDrawKind();
    return siDrawY + siImageHeight - (kind ? kind->GetHitBoxBottom() : 0);
}

SI32 cltCharClient::GetHeadLine() const { return GetFootLine() - siImageHeight * siBodyHeightPercent / 100; }

SI32 cltCharClient::GetHalfHeadLine() const {
    return GetFootLine() - (siImageHeight * siBodyHeightPercent / 100) / 2;
}

SI32 cltCharClient::GetShownItem(SI32 slot, SI32 shownWord) const {
    if (pclCI && slot >= 0 && slot < MAX_ITEM_PER_PERSON) {
        const SI32 unique = pclCI->clCharItem.clItem[slot].siUnique;
        if (unique != 0) return unique;
    }
    return shownWord >= 0 && shownWord < 4 ? sShownEquipWords::Item(clShown.uiWord[shownWord]) : 0;
}

// ---- set-up ----

bool cltCharClient::MeasureFirstAnimation(const cltKindInfo* kind) {
    // Takes the size of the first animation present, searching from type 1. If there is none, the
    // error is reported and the old width and height stay.
    if (kind) {
        auto& animations = const_cast<cltCharAnimationManager&>(kind->clCharAniManager);
        for (SI32 type = 1; type < cltCharAnimationManager::kMaxAnimations; ++type) {
            if (!animations.GetAnimation(type)) continue;
            siImageWidth = animations.GetImageXsize(type, Now());
            siImageHeight = animations.GetImageYsize(type, Now());
            return true;
        }
    }
    ReportError("fd9jfd", "fd9jf:%s", GetName());
    return false;
}

void cltCharClient::RecreateEffects() {
    // Each assignment destroys the previous object, so effects still running from the slot's
    // former use end here.
    pclEffects.reset(MainService<cltEffectObjects>().MakeCharEffects());
    pclHitEffect = std::make_unique<CHitEffect>();
    pclCriticalEffect = std::make_unique<CCriticalEffect>();
    pclJimMark = std::make_unique<CJimMark>();
}

// Brings a slot to a known state for a new character. The death flags must be cleared here, or
// DyingStep would skip its one-time work for the next character in the same slot. The image size
// is set before sight is revealed, but the body box stays all zero until CalcBodyBox runs.
void cltCharClient::InitClientChar() {
    // 1.
    for (SI32 i = 0; i < 5; ++i) CopyCode(szHeroCode[i], i < 3 ? "KOR01" : "");
    // 2.
    uiDeathHandled = uiDieMusicPlayed = 0;
    pclBodyImage = nullptr;
    siBodyFrame = 0;
    siLightFrame = -1;
    siSecondAni = 0;
    siSecondFrame = -1;
    siVisible = 1;
    siBodyWidthPercent = siBodyHeightPercent = 100;
    uiLastDrawnFrame = 0;
    uiMirror = 0;
    for (SI32& v : siBodyBox) v = 0;
    // 3.
    RecreateEffects();
    siShopTextColor = 0;
    std::memset(szShopTitle, 0, sizeof szShopTitle);
    std::memset(szShopNote, 0, sizeof szShopNote);
    uiHitStateCopy = 0;
    siSeatValue = 0;
    if (pclPartyMark) pclPartyMark->Reset();
    else pclPartyMark = std::make_unique<CPartyMark>();
    // an empty balloon is already clear: hiding it would only tell the server again
    if (clHeadChat.IsVisible()) clHeadChat.Hide();
    pclNameTag = std::make_unique<CDrawCharName>();
    clState = sCharClientState();
    clShown = sShownEquipWords();

    // 4.
    const cltKindInfo* display = GetDrawKind();
    // Heroes use a fixed 320 by 240 canvas and take blend, alpha and bobbing from their own kind;
    // others take them from GetKindInfo() and their size from the first animation.
    if (display && display->IsAtb(ATB_HERO)) {
        const cltKindInfo* own = pclKindInfo;
        siBlendMode = own ? own->siLayoutMode : 1;
        siAlphaLevel = own ? static_cast<SI8>(own->uiAlpha) : 0;
        siBobbing = own ? own->siKindValueC : 0;
        siImageWidth = 320;
        siImageHeight = 240;
        siBobOffset = 0;
    } else {
        const cltKindInfo* looks = GetKindInfo();
        siBlendMode = looks ? looks->siLayoutMode : 1;
        siAlphaLevel = looks ? static_cast<SI8>(looks->uiAlpha) : 0;
        siBobbing = looks ? looks->siKindValueC : 0;
        MeasureFirstAnimation(display);
    }

    // 5.
    if (IsPersonCharUnique(siCharUnique) && pclCI) {
        std::memset(pclCI->clBI.clPerson.szName, 0, sizeof pclCI->clBI.clPerson.szName);
        // Only the player's character announces itself to the server, in this order: ready, then
        // its char unique, then its state.
        if (IsPlayer()) {
            SendToMain(GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0);
            const SI32 unique = siCharUnique;
            SendToMain(GAMEMSG_REQUEST_CHAR_UNIQUE, &unique, sizeof unique);
            const SI32 zero = 0;
            SendToMain(GAMEMSG_REQUEST_CHAR_STATE, &zero, sizeof zero);
        }
    }

    // 6.
    siLedHorseOwner = 0;
    siLedHorse = 0;
    siLastNameFrame = 0;
    std::memset(szNameText, 0, sizeof szNameText);
    uiSetupClock = Now();
    uiHealClock = 0;
    uiMakeItemBar = 0;
    uiMakeItemStart = uiMakeItemDuration = 0;

    // 7.
    RevealSight();
}

// Fills siBodyBox in image coordinates, ordered left, right, top, bottom. An image of 320 by 240
// with 25 percent width, 50 percent height and bottom margin 20 gives 120, 200, 100, 220. The
// image size must already be set; without a kind the old box stays.
void cltCharClient::CalcBodyBox() {
    const cltKindInfo* kind = GetDrawKind();
    if (!kind) return;
    siBodyWidthPercent = kind->GetHitBoxWidth();
    siBodyHeightPercent = kind->GetHitBoxHeight();
    const SI32 width = siImageWidth * siBodyWidthPercent / 100;
    siBodyBox[0] = (siImageWidth - width) / 2;
    siBodyBox[1] = siBodyBox[0] + width;
    siBodyBox[3] = siImageHeight - kind->GetHitBoxBottom();
    siBodyBox[2] = siBodyBox[3] - siBodyHeightPercent * siImageHeight / 100;
}

// ---- position ----

void cltCharClient::CalcPixelPos() {
    if (siBobbing == 1) {
        // The shift holds each table step for four frames, so a cycle takes 32. Adding the id puts
        // characters out of step with each other: id 5 in frame 15 gives 20 >> 2 = 5, an offset of
        // 3.
        const UI32 index = ((static_cast<UI16>(siID) + Frame()) >> 2) & 7;
        siBobOffset = kBobTable[index];
    }
    SI32 px = 0, py = 0;
    if (pclMap) pclMap->GetPixelPos(GetX(), GetY(), px, py);
    // The map gives the tile's pixel position, to which the walking offset is added. The y value
    // is raised by half the body height, less 5 pixels, so it lies near the middle of the body.
    clPixelPos.siX = px + siMoveDrawX;
    clPixelPos.siY = py + siMoveDrawY - (siBodyBox[3] - siBodyBox[2]) / 2 + 5;
    // siScreenBox is ordered left, top, right, bottom, unlike siBodyBox. The body is centred on
    // the x position with its lower edge 20 pixels below the tile's y: a body 80 wide and 120 high
    // at (500, 300) without offset covers 460, 200, 540, 320.
    siScreenBox[0] = px + siMoveDrawX - (siBodyBox[1] - siBodyBox[0]) / 2;
    siScreenBox[2] = siScreenBox[0] - siBodyBox[0] + siBodyBox[1];
    siScreenBox[3] = py + siMoveDrawY + 20;
    siScreenBox[1] = siScreenBox[3] + siBodyBox[2] - siBodyBox[3];
}

SI32 cltCharClient::IsPointInView(SI32 x, SI32 y, SI32* distance) {
    const SI16 px = static_cast<SI16>(x);
    const SI16 py = static_cast<SI16>(y);
    // The borders themselves do not count as inside. On a miss the function returns before writing
    // distance.
    if (!(px > siScreenBox[0] && px < siScreenBox[2] && py > siScreenBox[1] && py < siScreenBox[3])) return 0;
    if (distance) {
        // The distance is the larger of the two axis differences from the body's middle, not the
        // straight-line length: 30 across and 10 down gives 30.
        const SI32 d = std::max(std::abs(px - clPixelPos.siX), std::abs(py - clPixelPos.siY));
        *distance = static_cast<SI16>(d);
    }
    return 1;
}

// Adds back the half body height that CalcPixelPos subtracted, which leaves the tile's y plus the
// walking offset plus 5. It relies on the body box being the one CalcPixelPos used.
void cltCharClient::GetDrawAnchor(sPixelPos* anchor) {
    if (!anchor) return;
    anchor->siX = clPixelPos.siX;
    anchor->siY = clPixelPos.siY + (siBodyBox[3] - siBodyBox[2]) / 2;
}

// The two points are kept in tile coordinates; UpdateMoveDraw converts them to screen pixels each
// time it runs.
void cltCharClient::SetMoveDraw(SI32 x1, SI32 y1, SI32 x2, SI32 y2) {
    siMovePoint[0] = x1;
    siMovePoint[1] = y1;
    siMovePoint[2] = x2;
    siMovePoint[3] = y2;
}

// Lists the points of a line from (x1, y1) to (x2, y2) as offsets from its start and picks the one
// at the given percentage. Percent must lie in 0..100, as UpdateMoveDraw ensures, because it
// becomes an array index.
void cltCharClient::WalkPoint(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 percent, SI32& ox, SI32& oy) {
    constexpr SI32 kMaxPoints = 100;
    SI32 px[kMaxPoints], py[kMaxPoints];
    SI32 count = 0;
    const SI32 dx = x2 - x1, dy = y2 - y1;
    const SI32 m = std::max(std::abs(dx), std::abs(dy));
    SI32 e1 = 0, e2 = 0, x = 0, y = 0;
    for (SI32 i = 0; i < m + 2; ++i) {
        if (count < kMaxPoints) {
            px[count] = x;
            py[count] = y;
            ++count;
        }
        // Each axis adds its length to an error sum and moves one pixel when the sum exceeds the
        // longer length. For (4, 2) the points are (0,0), (0,0), (1,0), (2,1), (3,1), (4,2): the
        // first pass moves neither axis, which is why the loop runs m + 2 times to record the end.
        e1 += std::abs(dx);
        if (e1 > m) {
            e1 -= m;
            x += Sign(dx);
        }
        e2 += std::abs(dy);
        if (e2 > m) {
            e2 -= m;
            y += Sign(dy);
        }
    }
    // At least two points are always recorded, even for a zero-length line, so index 0 exists.
    // With the six points above, 50 percent gives 50 * 5 / 100 = 2, the point (1,0).
    const SI32 index = percent * (count - 1) / 100;
    ox = px[index];
    oy = py[index];
}

// Refreshes the walking offset that CalcPixelPos adds, so it has to run first for a position to be
// current. If the map is not a client map both ends stay at zero and so does the offset.
void cltCharClient::UpdateMoveDraw() {
    SI32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (const auto* map = dynamic_cast<const cltMapClient*>(pclMap)) {
        map->TileToScreen(siMovePoint[0], siMovePoint[1], x1, y1);
        map->TileToScreen(siMovePoint[2], siMovePoint[3], x2, y2);
    }
    // The sign of the progress chooses the direction: 30 lies 30 percent of the way from the first
    // point to the second, -30 lies 30 percent of the way from the second back to the first.
    // Offsets count from whichever end the walk starts at.
    const SI32 p = GetMoveProgress();
    if (p >= 0) WalkPoint(x1, y1, x2, y2, std::min(p, 100), siMoveDrawX, siMoveDrawY);
    else WalkPoint(x2, y2, x1, y1, std::min(-p, 100), siMoveDrawX, siMoveDrawY);
}

// ---- effects ----

void cltCharClient::StepBossMarkEffect() {
    if (pclEffects) pclEffects->StepBossMark();
}
void cltCharClient::StepWarpEffect() {
    if (pclEffects) pclEffects->StepWarp();
}
void cltCharClient::StartWarpEffect() {
    if (pclEffects) pclEffects->StartWarp();
}
void cltCharClient::StepHitEffect() {
    if (pclHitEffect) pclHitEffect->Step();
}
void cltCharClient::StartHitEffect(SI32 weaponKind) {
    // Weapon kinds outside 0..10 start nothing.
    if (pclHitEffect && weaponKind >= 0 && weaponKind <= 10) pclHitEffect->Start(weaponKind);
}
// The pose flag and the animation step are set even when there is no effect set, so the special
// pose starts from its first step either way.
void cltCharClient::StartLevelUpEffect() {
    if (pclEffects) pclEffects->StartLevelUp();
    uiSpecialPose = 1;
    clAni.siAniStep = 0;
}
void cltCharClient::StartMVPEffect() {
    if (pclEffects) pclEffects->StartMVP();
}

// Code 0 clears the effect before the kind is looked at, so it works for any kind. Kinds 5 and 7
// use effects 1 and 2, kinds 6 and 8 use 3 and 4, with 'e' choosing the lower and 'f' the higher;
// kind 6 with 'f' gives 4. Other kinds or codes change nothing.
void cltCharClient::StartEnchantEffect(SI32 code) {
    if (!pclEffects) return;
    if (code == 0) {
        pclEffects->SetEnchant(0);
        return;
    }
    const SI32 kind = GetKind();
    SI32 number;
    if (kind == 5 || kind == 7) number = 1;
    else if (kind == 6 || kind == 8) number = 3;
    else return;
    if (code == 'e') pclEffects->SetEnchant(number);
    else if (code == 'f') pclEffects->SetEnchant(number + 1);
}

void cltCharClient::StartQuestReceiveEffect() {
    if (pclEffects) pclEffects->StartQuestReceive(30);
}
void cltCharClient::StartQuestClearEffect() {
    if (pclEffects) pclEffects->StartQuestClear();
}
void cltCharClient::StartSkillUpEffect() {
    if (pclEffects) pclEffects->StartSkillLevelUp();
    uiSpecialPose = 1;
    clAni.siAniStep = 0;
}

void cltCharClient::SetEmoticon(SI32 number) {
    const cltEmoticonInfo* table = pclClient ? MainManager<cltEmoticonInfo>() : nullptr;
    if (!pclEffects || !table || number < 0 || number >= MAX_EMOTICON_NUMBER) return;
    const SI16 index = static_cast<SI16>(number);
    const SI32 first = table->GetFirstFrame(index);
    // The last frame is inclusive, hence the minus one: first frame 20 with 5 frames runs from 20
    // to 24.
    pclEffects->SetEmoticon(first, first + table->GetFrameCount(index) - 1, table->GetHoldCount(index));
}

// Only 1 and 0 have a meaning; other values leave the blink as it is. Starting again during a
// blink reloads the counter.
void cltCharClient::SetBlinkState(SI32 on) {
    if (on == 1) {
        uiBlink = 1;
        siBlinkCounter = kBlinkHalfPeriods;
    } else if (on == 0) {
        uiBlink = 0;
        siBlinkCounter = 0;
    }
}

void cltCharClient::SetFlashState(SI32 on) {
    if (on == 1) {
        // A running blink takes precedence, so a flash request made during it is dropped rather
        // than delayed.
        if (uiBlink) return;
        uiFlash = 1;
        siFlashCounter = 1;
    } else if (on == 0) {
        uiFlash = 0;
        siFlashCounter = 0;
    }
}

// Counts only in every second 50 ms window: at 120 ms the quotient is 2 and counters drop, at 70
// ms it is 1 and they hold. Every call inside a counting window takes one off, so the duration
// depends on the call rate as well as on the clock.
void cltCharClient::StepFlash() {
    if ((Now() / 50) % 2 != 0) return;
    if (uiBlink && --siBlinkCounter <= 0) {
        siBlinkCounter = 0;
        uiBlink = 0;
    }
    if (uiFlash && --siFlashCounter <= 0) {
        siFlashCounter = 0;
        uiFlash = 0;
    }
}

// A positive duration starts the bar from the current clock; zero or less removes it and clears
// both times. The result is true either way.
bool cltCharClient::SetMakingProgress(SI32 durationMs) {
    if (durationMs > 0) {
        uiMakeItemBar = 1;
        uiMakeItemStart = Now();
        uiMakeItemDuration = static_cast<UI32>(durationMs);
    } else {
        uiMakeItemBar = 0;
        uiMakeItemStart = uiMakeItemDuration = 0;
    }
    return true;
}

// ---- the per-frame step ----

void cltCharClient::ClientAction() {
    const UI32 now = Now();
    cltCharClient* player = Player();

    // 1. and 2. the PVP clocks
    if (clState.uiPVPStartClock != 0 && now - clState.uiPVPStartClock >= kPVPStartDelay) {
        // A start clock of 0 means no start is pending. Clearing it after sending makes the
        // request go out once per start, with a person id of 0 if there is no player.
        sMsgPVPStep body{1, {}, player ? player->GetPersonID() : 0};
        SendToMain(GAMEMSG_REQUEST_PVP_STEP, &body, sizeof body);
        clState.uiPVPStartClock = 0;
    }
    // The request is held back while the player has league info and a positive marker. The clock
    // is not cleared in that case, so the test repeats on later steps and can still succeed.
    if (clState.uiPVPWaitClock != 0 && now - clState.uiPVPWaitClock >= kPVPWaitDelay &&
        (!player || !player->GetPVPLeagueInfo() || player->GetPVPMarker() <= 0)) {
        sMsgPVPStep body{7, {}, player ? player->clState.siFieldPK : 0};
        SendToMain(GAMEMSG_REQUEST_PVP_STEP, &body, sizeof body);
        clState.uiPVPWaitClock = 0;
    }

    // 3. and 4.
    StepWarpEffect();
    StepHitEffect();
    StepBossMarkEffect();
    if (pclEffects) pclEffects->StepLoops(clState.uiHeart, clState.uiFourLeaf);
    // The seat counts only while the current order is sitting; any other order passes 0 to the
    // cushions.
    const SI32 seat = GetCurrentOrder() == ORDER_SIT ? siSeatValue : 0;
    if (pclEffects) {
        pclEffects->StepCushions(seat, GetKind(), siDirection);
        pclEffects->StepNumbers();
    }
    if (pclJimMark) pclJimMark->Step();

    // 5. the balloon, with the shop title or the election speech
    clHeadChat.Step();
    CDrawChatSurface* chat = MainService<cltClientCore>().GetChatSurface();
    // A title is set only when no balloon is showing, so ordinary chat is read out first and the
    // title returns after it. An open shop comes before a stump speech, which waits in the else
    // branch.
    if (uiPersonalShop[0] == 1 && !clHeadChat.IsVisible()) {
        if (clState.uiShopKind == 1) clHeadChat.SetText(chat, szShopTitle, true, 5, siShopTextColor, szShopNote);
        else clHeadChat.SetText(chat, szShopTitle, true, 4, siShopTextColor, nullptr);
    } else if (clState.uiElectionSpeech == 1 && !clHeadChat.IsVisible()) {
        clHeadChat.SetText(chat, szNameText2, true, 6, 2, szNameText1);
    }

    // 6.
    if (pclCriticalEffect) pclCriticalEffect->Step();
    StepFlash();

    // 7. persons
    if (IsPersonCharUnique(siCharUnique)) {
        MainService<cltMagicEffects>().ExpireState(*this);
        StepLedHorse();
        // One check per 100 frames keeps the quest conditions from being evaluated, and possibly
        // reported, on every step.
        if (IsPlayer() && Frame() % kQuestReportFrames == 0) ReportQuests();
        // While the farming order lasts, a closed farming dialog is opened again on the next step.
        if (IsPlayer() && GetCurrentOrder() == ORDER_FARM && !MainService<cltClientCore>().HasDialog(DLG_FARMING))
            MainService<cltClientCore>().OpenDialog(DLG_FARMING);
    }

    // 8.
    if (siShopCheckPending == 1) CheckShopMoney();
}

// Keeps a second character beside its owner for the current horse, as long as the owner is not
// riding. An existing one is checked first, and a new one is made only when siLedHorse is 0 or no
// longer a valid id.
void cltCharClient::StepLedHorse() {
    if (!pclCM || !pclCI) return;
    const cltHorse* horse = pclCI->clHorseInfo.GetCurrentHorse();
    if (siLedHorse != 0 && pclCM->IsValidCharId(siLedHorse)) {
        auto* led = dynamic_cast<cltCharClient*>(pclCM->GetChar(siLedHorse));
        // The slot may since have gone to another character. The owner link proves it is still
        // ours; if not, the id is only forgotten and the character there is left alone.
        if (!led || led->siLedHorseOwner != siID) {
            siLedHorse = 0;
        } else if (!horse || horse->siHorseType <= 0 || IsRiding()) {
            pclCM->DeleteChar(siLedHorse);
            siLedHorse = 0;
        }
        // Leaving here means a replacement is created on a later step at the earliest, never in
        // the same call as a deletion.
        return;
    }
    // Only horse types 1 to 19 are led; a type outside that range gets no extra character.
    if (IsRiding() || !horse || horse->siHorseType < 1 || horse->siHorseType > kMaxLedHorseType) return;
    const cltHorseTypeInfo* type =
        pclClient && MainManager<cltHorseManager>() ? MainManager<cltHorseManager>()->GetHorseTypeInfo(horse->siHorseType)
                                                : nullptr;
    const SI32 id = pclCM->GetIDManager() ? pclCM->GetIDManager()->FindFreeId(3) : 0;
    // An id of 0 stands for no free slot or no id manager. Nothing has been changed yet, so the
    // attempt simply repeats on the next step.
    if (!type || type->siKind <= 0 || id <= 0) return;
    auto person = std::make_unique<cltPersonInfo>();
    person->clBI.SetKind(static_cast<UI16>(type->siKind));
    person->clBI.SetMapIndex(static_cast<SI16>(GetMapIndex()));
    person->clBI.SetX(GetX());
    person->clBI.SetY(GetY());
    person->clHorseInfo.siCurrentHorseIndex = pclCI->clHorseInfo.siCurrentHorseIndex;
    person->clHorseInfo.uiRiding = pclCI->clHorseInfo.uiRiding;
    // the led horse has no char unique of the server's
    if (SetChar(id, 0, 0, 0, nullptr, person.get(), &clStatus) != id) return;
    auto* led = dynamic_cast<cltCharClient*>(pclCM->GetChar(id));
    if (!led) return;
    // Both links are needed: the horse's owner id lets the check above recognise it, and the
    // owner's siLedHorse is what DeleteChild removes. They are set only once the character really
    // exists.
    led->siLedHorseOwner = siID;
    siLedHorse = id;
}

// Looks at four quest slots, where the type is also the index into clQuest, and asks the server to
// clear each quest whose condition is met. Nothing here records the request, so it is sent again
// at the next report while the quest is still current and fulfilled.
void cltCharClient::ReportQuests() {
    if (!pclCI) return;
    cltQuestQueries& quests = MainService<cltQuestQueries>();
    for (SI32 type : kSpecialQuestTypes) {
        const SI32 unique = pclCI->clQuestInfo.clQuest[type].siCurQuestUnique;
        if (unique == 0) continue;
        cltQuestClearCond cond;
        SI32 recordType = 0;
        if (!quests.GetQuestClearCond(*pclCI, type, unique, cond, recordType) || !IsQuestClearCond(type, &cond)) continue;
        sMsgQuestClear body{static_cast<SI16>(type), static_cast<SI16>(unique), 40, 0};
        Send(*this, GAMEMSG_REQUEST_QUEST_CLEAR, &body, sizeof body);
    }
}

// Adds up count times price over the shop list and closes the shop when the player cannot pay it.
// Three pieces at 200 need 600: with 500 the shop closes, with exactly 600 it stays.
void cltCharClient::CheckShopMoney() {
    SI64 total = 0;
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        const SI32 count = clShopData.clItem[i].GetItemNum();
        if (count <= 0) continue;
        // a price list that does not fit 64 bits can never be paid
        SI64 line = 0;
        // After an overflow the total sits at INT64_MAX, and any further positive line overflows
        // again and keeps it there.
        if (__builtin_mul_overflow(static_cast<SI64>(count), clShopData.siPrice[i], &line) ||
            __builtin_add_overflow(total, line, &total))
            total = INT64_MAX;
    }
    const cltCharClient* player = Player();
    const SI64 money = player && player->GetPersonInfo() ? player->GetPersonInfo()->clIP.siMoney : 0;
    // With enough money the pending flag stays set, so ClientAction repeats the check on its next
    // step. A missing player counts as having no money.
    if (money >= total) return;
    cltClientCore& core = MainService<cltClientCore>();
    core.ShowText(GetTxtFromMgr(5118), GetTxtFromMgr(5119));
    const SI16 unique = static_cast<SI16>(player ? player->GetCharUnique() : 0);
    SendToMain(GAMEMSG_REQUEST_SHOP_CLOSE, &unique, sizeof unique);
    if (core.HasDialog(DLG_PERSONALSHOPNEW)) core.CloseDialog(DLG_PERSONALSHOPNEW);
    // Emptying the list and dropping the flag end the check until something sets it pending again.
    clShopData.Zero();
    siShopCheckPending = 0;
}

// ---- death ----

bool cltCharClient::DyingStep() {
    // Called repeatedly while the character dies. The first call does the one-time work of notice,
    // sounds and smoke; later calls only drive the animation. It returns true once, on the call
    // that finds the last frame reached, and false on all others.
    cltCharCommon::DyingStep();
    if (!uiDeathHandled) {
        uiDeathHandled = 1;
        const bool mine = pclClient && pclClient->IsMyId(siCharUnique);
        const cltCharClient* player = Player();
        // The notice is for the player's own character below level 10: level 9 gets it, level 10
        // does not.
        if (mine && player && player->GetLevel() < kDieNoticeLevel)
            MainService<cltClientCore>().ShowText(GetTxtFromMgr(5612), GetTxtFromMgr(5613));
        const cltKindInfo* looks = GetKindInfo();
        if (looks && looks->siSound[3] > 0 && pclClient) pclClient->PlaySoundEffect(looks->siSound[3], GetX(), GetY());
        // A lookup result of 0 is ruled out below, so it cannot match a character whose kind is 0.
        const SI32 jar = pclClient ? pclClient->GetUniqueFromHash("KIND_JAR") : 0;
        if ((clStatus.uiFlagWord & 0x200000u) && (clStatus.siStatus & 16) && jar != 0 && GetKind() == jar)
            MainService<cltSmokeEffects>().SetSmoke(kJarSmoke, clPixelPos.siX, clPixelPos.siY, pclMap);
        const cltHorse* horse = pclCI ? pclCI->clHorseInfo.GetCurrentHorse() : nullptr;
        if (IsRiding() && horse && horse->siHorseType == kElephantHorseType && pclClient) {
            const SI32 sound = pclClient->GetUniqueFromHash("SOUND_EFFECT_ELEPHANT_DIE");
            if (sound != 0) pclClient->PlaySoundEffect(sound, GetX(), GetY());
        }
    }
    SetAnimation(ANITYPE_DYING);
    if (GetFrameNum(kHoldLastFrame) == 1 && clAni.IsAtLimit() && !uiDieMusicPlayed) {
        // The flag is set for every character, not just the one the music plays for, because it
        // also keeps this branch from returning true a second time.
        uiDieMusicPlayed = 1;
        if (pclClient && pclClient->IsMyId(siCharUnique) && MainManager<CSoundManager>() &&
            MainManager<CSoundManager>()->GetDevice())
            MainManager<CSoundManager>()->GetDevice()->PlayMusic(kDieMusic, false, true);
        return true;
    }
    return false;
}

// ---- hero parts and horses ----

bool cltCharClient::SetHeroImage(SI32 part, SI32 item) {
    if (part < 0 || part > 14 || !pclCI) return false;
    // Turns an item into its picture code. No item, an unknown item and an item with an empty code
    // all give the fallback, so the part always has a defined look.
    auto heroCode = [&](SI32 unique, const char* fallback) {
        const char* code =
            unique != 0 && Items() && Items()->HasItemInfo(unique) ? Items()->GetItemHeroCode(unique) : nullptr;
        return code && *code ? code : fallback;
    };
    const cltItem* items = pclCI->clCharItem.clItem;
    bool codeSet = false;
    // 1. helmet and armour: the shown slot's item unless this part is the one shown
    if (part == 0 || part == 11 || part == 1 || part == 12) {
        const bool helmet = part == 0 || part == 11;
        const SI32 shown = helmet ? siEquipSlot[2] : siEquipSlot[1];
        const SI32 other = helmet ? (shown == 11 ? 0 : 11) : (shown == 12 ? 1 : 12);
        // Helmet and armour have two slots each and only one is shown. If slot 11 is shown and
        // slot 0 changes, the passed item is ignored: the code comes from slot 11, or from slot 0
        // when 11 is empty.
        if (item == 0 || part != shown) {
            item = shown >= 0 && shown < MAX_ITEM_PER_PERSON ? items[shown].siUnique : 0;
            if (item == 0 && other >= 0 && other < MAX_ITEM_PER_PERSON) item = items[other].siUnique;
        }
        CopyCode(szHeroCode[helmet ? HEROCODE_HELMET : HEROCODE_ARMOUR], heroCode(item, "KOR01"));
        codeSet = true;
    }
    // 2. weapon of the active slot, mantle
    if ((part == 2 || part == 8) && part == siEquipSlot[0]) {
        // Only the active weapon slot changes the picture; an item put into the other one leaves
        // the weapon code alone.
        CopyCode(szHeroCode[HEROCODE_WEAPON], heroCode(item, "KOR01"));
        codeSet = true;
    } else if (part == 9) {
        CopyCode(szHeroCode[HEROCODE_MANTLE], heroCode(item, ""));
        codeSet = true;
    }
    // 3.
    const SI32 weaponSlot = siEquipSlot[0] == 8 ? 8 : 2;
    const SI32 weapon = items[weaponSlot].siUnique;
    const SI32 weaponType = weapon != 0 && Items() ? Items()->GetItemType(weapon) : 0;
    if (IsPlayer() && weapon != 0 && Items() && Items()->HasItemInfo(weapon)) {
        // The player's weapon type selects the skill to update, and the code then goes on to
        // rebuild the picture even if no part code changed.
        Items()->UpdateWeaponSkill(*pclCI, WeaponSkillOfType(weaponType));
    } else if (!codeSet && (IsPlayer() || weaponType < 2 || weaponType > 4 || items[weaponSlot].siEnchantLevel <= 0)) {
        // Nothing visible changed, so the rebuild is skipped. Another character holding an
        // enchanted weapon of type 2 to 4 does not stop here.
        return true;
    }
    // 4.
    if (pclHeroImage)
        pclHeroImage->SetParts(GetKind(), szHeroCode[HEROCODE_HELMET], szHeroCode[HEROCODE_ARMOUR],
                               szHeroCode[HEROCODE_WEAPON], szHeroCode[HEROCODE_MANTLE],
                               IsRiding() ? szHeroCode[HEROCODE_HORSE] : "");
    // A weapon change affects the parameters, so they are refreshed before the current animation
    // is set again.
    if (part == 2 || part == 8) {
        UpdateParam();
        SetAnimation(siAnimation);
    }
    return true;
}

// Rebuilds the hero picture for mounting (horseType above 0) or dismounting, and sets the riding
// flag to match. Without a hero image or person info it returns before touching the flag.
void cltCharClient::ChangeHeroImage(SI32 horseType, const SI32* premiumValue, SI32 premiumCount) {
    if (!pclHeroImage || !pclCI) return;
    const cltItem* items = pclCI->clCharItem.clItem;
    const SI32 weapon = items[siEquipSlot[0] == 8 ? 8 : 2].siUnique;
    if (IsPlayer() && weapon != 0 && Items() && Items()->HasItemInfo(weapon))
        Items()->UpdateWeaponSkill(*pclCI, WeaponSkillOfType(Items()->GetItemType(weapon)));
    cltPersonHorseInfo& horses = pclCI->clHorseInfo;
    if (horseType > 0) {
        horses.uiRiding = 1;
        const cltHorseTypeInfo* info =
            pclClient && MainManager<cltHorseManager>() ? MainManager<cltHorseManager>()->GetHorseTypeInfo(horseType) : nullptr;
        // An unknown horse type gives an empty code, so the hero is drawn without a horse part
        // although the riding flag is set.
        CopyCode(szHeroCode[HEROCODE_HORSE], info ? info->szCode : "");
        pclHeroImage->SetParts(GetKind(), szHeroCode[HEROCODE_HELMET], szHeroCode[HEROCODE_ARMOUR],
                               szHeroCode[HEROCODE_WEAPON], szHeroCode[HEROCODE_MANTLE], szHeroCode[HEROCODE_HORSE]);
        cltHorse* horse = horses.GetCurrentHorse();
        // A null premiumValue, as RideHorse passes, leaves the horse's own parts as they are.
        if (premiumValue && premiumCount >= 0 && horse) {
            horse->clPart[0].siItemUnique = *premiumValue;
            horse->siPartsInUse = premiumCount;
        }
    } else {
        horses.uiRiding = 0;
        szHeroCode[HEROCODE_HORSE][0] = 0;
        pclHeroImage->SetParts(GetKind(), szHeroCode[HEROCODE_HELMET], szHeroCode[HEROCODE_ARMOUR],
                               szHeroCode[HEROCODE_WEAPON], szHeroCode[HEROCODE_MANTLE], "");
    }
    SetAnimation(siAnimation);
}

// The base class decides whether mounting is allowed; the picture changes only after it agrees.
bool cltCharClient::RideHorse() {
    const cltHorse* horse = pclCI ? pclCI->clHorseInfo.GetCurrentHorse() : nullptr;
    if (!horse || !cltCharCommon::RideHorse()) return false;
    ChangeHeroImage(horse->siHorseType, nullptr, 0);
    return true;
}

bool cltCharClient::UnrideHorse() {
    // If the base refuses, the riding picture stays. Otherwise horse type 0 selects the dismount
    // branch of ChangeHeroImage.
    if (!cltCharCommon::UnrideHorse()) return false;
    ChangeHeroImage(0, nullptr, 0);
    return true;
}

// Removes the led horse if its id is still live. The id is cleared in either case, so StepLedHorse
// starts from having none.
void cltCharClient::DeleteChild() {
    if (siLedHorse != 0 && pclCM && pclCM->IsLiveCharId(siLedHorse)) pclCM->DeleteChar(siLedHorse);
    siLedHorse = 0;
}

// The base keeps the real state; the second call keeps the client's copy equal to it, so changes
// should go through here.
void cltCharClient::SetHitState(SI32 value) {
    cltCharCommon::SetHitState(value);
    SetHitStateCopy(value);
}

// ---- claim mark, quests, sight ----

void cltCharClient::UpdateClaimMark() {
    if (!pclJimMark) return;
    const SI32 claimer = clClaim.siClaimer;
    if (claimer == 0) {
        // Hiding the mark passes the old own-claim value back in, so only its visibility changes.
        pclJimMark->Set(false, pclJimMark->uiOwnClaim);
        return;
    }
    // A claim counts as the player's own if the claimer is the player, a summon whose parent is
    // slot 1, or a party member. The tests run in that order and stop at the first match.
    bool own = pclClient && pclClient->IsMyId(claimer);
    if (!own && pclCM) {
        const SI32 id = pclCM->CharIdFromUnique(claimer);
        // The id is checked before the slot is read, since the claimer may have no character in
        // this client's table.
        const cltCharCommon* c = pclCM->IsValidCharId(id) ? pclCM->GetChar(id) : nullptr;
        own = c && c->IsSummon() && c->GetParentCharId() == 1;
    }
    if (!own) own = MainService<cltPartyQueries>().IsMyPartyMember(claimer);
    pclJimMark->Set(true, own ? 1 : 0);
}

// Works on the player's quests whichever character it is called on, and sends nothing unless a
// quest for this kind is under way. All values travel as 16-bit numbers.
void cltCharClient::ReportQuestCondition(SI32 kind) {
    const cltCharClient* player = Player();
    if (!player || !player->GetPersonInfo()) return;
    cltQuestGoing going;
    if (!MainService<cltQuestQueries>().IsQuestGoing(player->GetId(), kind, &going)) return;
    sMsgQuestProgress body{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                           static_cast<SI16>(kind), static_cast<SI16>(going.siPara1), static_cast<SI16>(going.siPara2)};
    SendToMain(GAMEMSG_REQUEST_QUEST_PROGRESS, &body, sizeof body);
}

// The sight rays from the character's tile clear the fog up to the first tile that blocks sight; the
// player's summon and the members of the player's party see for the player too.
void cltCharClient::RevealSight() {
    if (!IsPlayer() && !(IsSummon() && GetParentCharId() == 1) &&
        !MainService<cltPartyQueries>().IsMyPartyMember(siCharUnique))
        return;
    // Only a client map can be walked for sight; on any other map, or none, nothing is revealed.
    auto* map = dynamic_cast<cltMapClient*>(pclMap);
    if (!map) return;
    SightTree().Walk(map, 0, GetX(), GetY());
}

// ---- items ----

bool cltCharCommon::CheckItemNeed(SI32 count, SI32 area) const {
    if (!pclCI) return false;
    const cltItem* items = pclCI->clCharItem.clItem;
    // A slot is free only if both its item and its count are 0. The range includes both ends, so
    // 15 to 34 is 20 slots and 55 to 66 is 12.
    auto room = [&](SI32 first, SI32 last) {
        SI32 empty = 0;
        for (SI32 i = first; i <= last; ++i)
            if (items[i].siUnique == 0 && items[i].GetItemNum() == 0) ++empty;
        return empty >= count;
    };
    switch (area) {
        case 1: return room(15, 34);
        case 2: return room(35, 54);
        case 3: return room(55, 66);
        case 4: return room(67, 78);
        case 5:
            // Each range must hold the whole count alone; free slots are not added up. With count
            // 5, three free in the first range and four in the second are not enough. The later
            // ranges count only with a horse, an item in slot 10 or an item in slot 13.
            if (room(15, 34)) return true;
            if (HasHorse() && room(35, 54)) return true;
            if (items[10].siUnique != 0 && room(55, 66)) return true;
            return items[13].siUnique != 0 && room(67, 78);
        default: return false;
    }
}

// ClientAction shows the speech as the balloon's text and the candidate as its note. Both are cut
// to their buffers, and the flag is set last, once the texts are in place.
void cltCharClient::SetStumpSpeech(const char* candidate, const char* speech) {
    CopyStringN(szNameText1, candidate, static_cast<SI32>(sizeof szNameText1));
    CopyStringN(szNameText2, speech, static_cast<SI32>(sizeof szNameText2));
    clState.uiElectionSpeech = 1;
}

// Stops ClientAction from putting up the speech again; a balloon already on screen is not hidden
// here.
void cltCharClient::ClearStumpSpeech() {
    std::memset(szNameText1, 0, sizeof szNameText1);
    std::memset(szNameText2, 0, sizeof szNameText2);
    clState.uiElectionSpeech = 0;
}
