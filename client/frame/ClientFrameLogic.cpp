// The client's own tasks of one logic frame and its timed notices.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientUtil.h"
#include "NLib/NDataTextFormat.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/SentBodies.h"
#include "graphics/FixedSprites.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTrace.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/cltClient.h"
#include "client/input/GameInput.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/DamageNumbers.h"
#include "graphics/PromptTicker.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Terminal.h"
#include "common/records/DialogIndexMenus.h"

namespace {

// Texts of the timed notices.
enum : SI32 {
    TEXT_LOW_LIFE = 941,
    TEXT_BEGINNER_HINT = 942,
    TEXT_CLIENT_HINT = 944,
    TEXT_SERVER_WATCH = 945,
    TEXT_SERVER_FAIL = 946,
    TEXT_TOO_FULL = 947,
    TEXT_ORGAN_WARNING = 533,
    TEXT_HUNGRY = 948,
    TEXT_VERY_HUNGRY = 949,
    TEXT_CARRY_FULL = 950,
    TEXT_HEALTH_LOW = 951,
    TEXT_FIRST_LOGIN = 952,
    TEXT_LEASE_HOUSE = 953,
    TEXT_LEASE_KIND2 = 954,
    TEXT_LEASE_KIND3 = 3240,
    TEXT_MINIMAP_POS = 955,
    TEXT_LEVEL_HINT = 956,
};
constexpr SI32 kPlayerId = 1;
constexpr SI32 kMapNoBeginnerHint = 108;
constexpr SI32 kQuestKindTarget = 19;
constexpr SI32 kPlayerEvent = 30003;
// Periods for Every(), in milliseconds of CurrentClock.
constexpr UI32 kFieldObjectRefreshMs = 10000;
constexpr UI32 kHeroTidyMs = 60000;
constexpr UI32 kServerSilenceMs = 20000;

// A developer trace for the checks that run the real program: the player's tile whenever it
// changes, on stderr and only when asked for.
void TraceOwnCharacter(const cltCharClient& me) {
    const bool on = TraceOn();
    // No tile or map is expected to be -1, so the first traced call prints the starting place. The
    // statics outlive a change of map, which shows up as a changed map number.
    static SI32 lastX = -1, lastY = -1, lastMap = -1;
    if (!on) return;
    const SI32 x = me.GetX(), y = me.GetY(), map = me.GetMapIndex();
    if (x != lastX || y != lastY || map != lastMap) {
        lastX = x;
        lastY = y;
        lastMap = map;
        platform::PrintToTerminal(stderr, "[trace] own tile %d %d map %d\n", static_cast<int>(x), static_cast<int>(y),
                                  static_cast<int>(map));
    }
}

// The same trace of the other characters on the map: whenever one's tile, life or drawn place
// changes, its id, unique, kind, tile, life and the window point at the middle of its drawn body
// (what a click on it would hit, -1 -1 while it is not drawn); "gone" once it has left the client.
void TraceOtherCharacters(const cltClient& client, cltCharManager& chars) {
    const bool on = TraceOn();
    struct sSeen {
        // In order: tile x, tile y, life, window x, window y and char unique. They are compared as
        // one block of memory, so a value added here takes part in the change test without further
        // code.
        SI32 id, values[6];
    };
    static std::vector<sSeen> last;
    if (!on) return;
    std::vector<sSeen> now;
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars.GetActiveId(i);
        // Id 0 marks the end of the active list. The player's own character and ids that are no
        // longer valid are passed over without ending the walk.
        if (id == 0) break;
        const cltCharClient* c = id != kPlayerId && chars.IsValidCharId(id) ? chars.GetCharClient(id) : nullptr;
        if (!c) continue;
        // A character drawn within the last two frames still counts as visible, so one skipped
        // drawing does not turn its point into -1 -1. A stamp of 0 means it has not been drawn.
        const bool drawn = c->uiLastDrawnFrame != 0 && client.uiFrame - c->uiLastDrawnFrame <= 2;
        // The body box holds left, right, top and bottom relative to the drawing place. With a
        // place of 400 and edges of -20 and 30 the middle is 405.
        const SI32 bodyX = c->siDrawX + (c->siBodyBox[0] + c->siBodyBox[1]) / 2;
        const SI32 bodyY = c->siDrawY + (c->siBodyBox[2] + c->siBodyBox[3]) / 2;
        // Drawn places are in back-buffer pixels. Taking off the view margin and the map origin
        // turns them into window pixels, the reverse of what FrameLogic does to the mouse
        // position.
        const SI32 wx = drawn ? bodyX - cltClient::kViewMarginX - client.siMapOriginX : -1;
        const SI32 wy = drawn ? bodyY - cltClient::kViewMarginY - client.siMapOriginY : -1;
        sSeen seen = {id, {c->GetX(), c->GetY(), c->GetLife(), wx, wy, c->GetCharUnique()}};
        now.push_back(seen);
        bool same = false;
        // A character without an entry from the previous call leaves same at false and is
        // therefore printed as new.
        for (const sSeen& old : last)
            if (old.id == id) same = std::memcmp(old.values, seen.values, sizeof seen.values) == 0;
        if (!same)
            platform::PrintToTerminal(stderr, "[trace] char %d unique %d kind %d tile %d %d life %d at %d %d\n",
                                      static_cast<int>(id), static_cast<int>(c->GetCharUnique()),
                                      static_cast<int>(c->GetKind()), static_cast<int>(c->GetX()),
                                      static_cast<int>(c->GetY()), static_cast<int>(c->GetLife()),
                                      static_cast<int>(wx), static_cast<int>(wy));
    }
    for (const sSeen& old : last) {
        bool kept = false;
        for (const sSeen& n : now) kept = kept || n.id == old.id;
        if (!kept) platform::PrintToTerminal(stderr, "[trace] char %d gone\n", static_cast<int>(old.id));
    }
    // This call's list becomes the one the next call compares with. It holds just the characters
    // met this time, so one that left is reported gone once.
    last.swap(now);
}

// And the parts every hero wears in its composed picture (the player's own, id 1, among them): its
// id, char unique and the helmet, armour, weapon and mantle codes whenever one of them changes.
void TraceLooks(cltCharManager& chars) {
    const bool on = TraceOn();
    static std::map<SI32, std::string> last;
    if (!on) return;
    std::map<SI32, std::string> now;
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars.GetActiveId(i);
        if (id == 0) break;
        const cltCharClient* c = chars.IsValidCharId(id) ? chars.GetCharClient(id) : nullptr;
        // Characters that are not heroes, and heroes whose composed picture does not exist yet,
        // have no looks to report.
        const cltHeroImage* hero = c && c->IsAtb(ATB_HERO) ? c->pclHeroImage.get() : nullptr;
        if (!hero) continue;
        char line[160];
        std::snprintf(line, sizeof line, "[trace] looks %d unique %d helmet %s armour %s weapon %s mantle %s",
                      static_cast<int>(id), static_cast<int>(c->GetCharUnique()), hero->szHelmetCode,
                      hero->szArmourCode, hero->szWeaponCode,
                      hero->szMantleMCode[0] ? hero->szMantleMCode : hero->szMantleECode[0] ? hero->szMantleECode : "-");
        // The finished line itself is the stored state: comparing the text covers the codes and
        // the unique together. A hero that leaves drops out of the map silently and is printed
        // again on its return.
        now[id] = line;
        const auto seen = last.find(id);
        if (seen == last.end() || seen->second != now[id]) platform::PrintToTerminal(stderr, "%s\n", line);
    }
    last.swap(now);
}

// And the items lying on the current map's tiles: each one's unique, ground id, tile and the window
// point of its tile's middle whenever one of them changes; "gone" once the tile is empty again.
void TraceGroundItems(const cltClient& client, cltMapClient& map) {
    const bool on = TraceOn();
    static std::vector<std::array<SI32, 6>> last;  // x, y, unique, id, window x, window y
    if (!on) return;
    std::vector<std::array<SI32, 6>> now;
    // Walks through the whole map, which is why the trace switch is tested before this point.
    for (SI32 y = 0; y < map.GetHeight(); ++y) {
        for (SI32 x = 0; x < map.GetWidth(); ++x) {
            const sTileItem* item = map.GetTileItem(x, y);
            if (!item || !item->uiItemUnique) continue;
            SI32 sx = 0, sy = 0;
            map.TileToScreen(x, y, sx, sy);
            // The window point is part of the compared entry, so scrolling the view prints the
            // items again with their new points.
            now.push_back({x, y, item->uiItemUnique, item->uiDropId, sx - cltClient::kViewMarginX - client.siMapOriginX,
                           sy - cltClient::kViewMarginY - client.siMapOriginY});
        }
    }
    for (const auto& n : now)
        if (std::find(last.begin(), last.end(), n) == last.end())
            platform::PrintToTerminal(stderr, "[trace] ground item %d id %d tile %d %d at %d %d\n", static_cast<int>(n[2]),
                                      static_cast<int>(n[3]), static_cast<int>(n[0]), static_cast<int>(n[1]),
                                      static_cast<int>(n[4]), static_cast<int>(n[5]));
    for (const auto& l : last) {
        // Only the tile decides whether an item is gone. If another item takes its place between
        // two calls, the new one is printed above and no "gone" line appears.
        const bool kept = std::any_of(now.begin(), now.end(), [&](const auto& n) { return n[0] == l[0] && n[1] == l[1]; });
        if (!kept)
            platform::PrintToTerminal(stderr, "[trace] ground item gone tile %d %d\n", static_cast<int>(l[0]),
                                      static_cast<int>(l[1]));
    }
    last.swap(now);
}

bool Every(UI32 now, UI32& stamp, UI32 period) {
    // The unsigned difference stays right when the clock wraps: now 100 and a stamp of 4294967196
    // give 200. A stamp of 0 lets the first call through as soon as the clock has reached the
    // period.
    if (now - stamp < period) return false;
    // The stamp moves on as soon as the period is over, whatever the caller tests afterwards.
    // Conditions that should not use up a turn have to stand before the call.
    stamp = now;
    return true;
}

}  // namespace

void cltClient::PostNotice(const char* text) {
    if (!MainManager<cltScreenMsg>(this) || !text) return;
    // The switch picks one of two places: the personal line, or the same head-chat line that
    // PostChatLine uses regardless of the switch.
    if (IsCountrySwitch(Switch_Notice_Separate)) MainManager<cltScreenMsg>(this)->SetPersonalMsg(text);
    else MainManager<cltScreenMsg>(this)->SetMsg(text, nullptr, kDefaultNoticeColor, 0);
}

void cltClient::PostChatLine(const char* text) {
    if (MainManager<cltScreenMsg>(this) && text) MainManager<cltScreenMsg>(this)->SetMsg(text, nullptr, kDefaultNoticeColor, 0);
}

SI32 cltClient::FrameLogic() {
    // 1.
    cltMapClient* map = GetCurrentMapClient();
    // Without a client map the whole logic step is left out, the keep-alive and the interface's
    // Action included. FrameStep does not look at the result.
    if (!map || !MainManager<cltMapManager>(this)) return 0;
    const UI32 now = CurrentClock;
    // Time in slots of 50 ms, so tick % 800 == 0 comes round every 40 seconds, % 2000 every 100
    // seconds and % 6000 every 5 minutes. Frames closer together than 50 ms can hit the same slot
    // twice, and a frame that misses the slot loses that round.
    const UI32 tick = now / 50;
    cltCharClient* me = MainManager<cltCharManager>(this) && MainManager<cltCharManager>(this)->IsValidCharId(kPlayerId) ? MainManager<cltCharManager>(this)->GetCharClient(kPlayerId) : nullptr;
    // Without a player character the level is 0, which passes the "level <= 10" test below. The
    // branches there have to test me for themselves.
    const SI32 level = me ? me->GetLevel() : 0;
    if (me) TraceOwnCharacter(*me);
    if (MainManager<cltCharManager>(this)) TraceOtherCharacters(*this, *MainManager<cltCharManager>(this));
    if (MainManager<cltCharManager>(this)) TraceLooks(*MainManager<cltCharManager>(this));
    TraceGroundItems(*this, *map);
    const bool china = IsWhereServiceArea(ConstServiceArea_China);

    // 2. beginner hints
    if (level <= 10) {
        if (china) {
            if (pclBeginnerGuide && me)
                pclBeginnerGuide->ShowNext(now, [this, me](const char* text) {
                    // The guide chooses the text and the moment; the callback puts the text over
                    // the player's own head and not in a notice line.
                    me->clHeadChat.SetText(pclChatSurface.get(), text, false, 3, 0, nullptr);
                });
        } else {
            if (tick % 800 == 0 && me && me->GetLife() < me->clParam.GetMaxLife() / 2) PostNotice(GetTxtFromMgr(TEXT_LOW_LIFE));
            // Level 10 still gets the low-life notice above but not this hint, and on map 108 the
            // hint is left out as well.
            if (tick % 2000 == 0 && me && level < 10 && me->GetMapIndex() != kMapNoBeginnerHint)
                PostNotice(GetTxtFromMgr(TEXT_BEGINNER_HINT));
        }
    }
    // 3.
    for (bool flag : bHintFlag)
        if (flag && tick % 1000 == 0) PostChatLine(GetTxtFromMgr(TEXT_CLIENT_HINT));
    // 4.
    if (pclDurabilityDisplay) pclDurabilityDisplay->Step();
    // Takes the frame number and not the clock, so it stands still while no logic frames run.
    map->StepBackgroundSound(uiFrame);
    // 5. keep-alive
    if (me && now - clFrame.uiLastKeepAlive > kKeepAliveMs) {
        // Stamped before sending, so the next message waits another full period. The message has
        // no body; its arrival is the whole content.
        clFrame.uiLastKeepAlive = now;
        cltMsg msg(kMsgKeepAlive, 0);
        SendMsg(msg);
    }
    // 6.
    map->StepAmbience(tick % 2 == 0);
    // 7.
    sPromptView view;
    view.originX = GetMapOriginX();
    view.originY = GetMapOriginY();
    // From window to back-buffer pixels: the left margin of 80 and the upper margin of 40 are
    // added, since the prompts are laid out on the larger surface.
    view.mouseX = siMouseX + 80;
    view.mouseY = siMouseY + 40;
    g_PromptMgr.Update(view);
    RunHandlerTask();
    g_DamageNumbers.Step();
    // 8. the server has gone quiet
    if (level > 99 && tick % 100 == 0 && now - uiLastServerAnswer > kServerSilenceMs) {
        // Reached once the silence has passed 20 seconds, and again in each slot that tick % 100
        // meets, about every 5 seconds, until a server message renews uiLastServerAnswer.
        const SI32 sound = GetUniqueFromHash("SOUND_EFFECT_SERVERFAIL");
        // With the watch value at 1 this block runs in addition to the lines after it, so the
        // sound is requested twice and two texts appear.
        if (uiServerWatch == 1) {
            PlaySoundEffect(sound, 0, 0);
            PostChatLine(GetTxtFromMgr(TEXT_SERVER_WATCH));
        }
        PlaySoundEffect(sound, 0, 0);
        PostChatLine(GetTxtFromMgr(TEXT_SERVER_FAIL));
    }
    // 9.
    if (IsCountrySwitch(Switch_FieldObjectPreLoad) && Every(now, clFrame.uiLastFieldObjectRefresh, kFieldObjectRefreshMs) &&
        MainManager<cltFieldObjectInfo>(this))
        MainManager<cltFieldObjectInfo>(this)->FreeOldImages(uiFrame);
    // 10. health warnings
    if (tick % 800 == 0 && me) {
        // The tests below are independent, so one round can post several notices. Bits 0x44, for
        // example, give the organ warning and the hungry notice with its sound. Masks 0x3 and
        // 0x180 are met by either of their two bits.
        const UI32 bits = me->GetHealthWarnings(level);
        const SI32 hungry = GetUniqueFromHash("SOUND_EFFECT_HUNGRY_WARNING");
        if (bits & 0x3) PostNotice(GetTxtFromMgr(TEXT_TOO_FULL));
        if (bits & 0x4) PostNotice(GetTxtFromMgr(TEXT_ORGAN_WARNING));
        if (bits & 0x40) {
            PostNotice(GetTxtFromMgr(TEXT_HUNGRY));
            PlaySoundEffect(hungry, 0, 0);
        }
        if (bits & 0x180) {
            PostNotice(GetTxtFromMgr(TEXT_VERY_HUNGRY));
            PlaySoundEffect(hungry, 0, 0);
        }
        // The carry notice is withheld in the Chinese service area; the health notice after it is
        // not.
        if (!china && me->IsCarryFull()) PostNotice(GetTxtFromMgr(TEXT_CARRY_FULL));
        if (me->IsHealthValueLow()) PostNotice(GetTxtFromMgr(TEXT_HEALTH_LOW));
    }
    // 11. the first login
    if (uiFrame % 1200 == 0 && level < 5 && bFirstLogin) {
        // a player of the kind whose record holds 2 there gets an empty line
        if (!china) PostChatLine(me && me->GetOwnKindOutlawValue() == 2 ? "" : GetTxtFromMgr(TEXT_FIRST_LOGIN));
        if (!clFrame.bFirstLoginEventTold) {
            clFrame.bFirstLoginEventTold = true;
            if (me) me->TellEvent(kPlayerEvent);
        }
    }
    if (me) me->TellEvent(kPlayerEvent);
    // 12. leases ending within 90 days, every 5 minutes
    if (Every(now, clFrame.uiLastLeaseCheck, kLeaseCheckMs) && me && me->GetPersonInfo()) {
        cltDate today;
        // The date the lease ends are compared with is the game's own, not that of the computer.
        today.MakeFromWord(uiGameDate);
        for (const cltRentHouse& e : me->GetPersonInfo()->clRentHouse.clEntry) {
            const SI32 kind = e.siKey1;
            // Entries whose first key lies outside 1 to 3 are passed over, and the remaining ones
            // choose their text by it.
            if (kind < 1 || kind > 3) continue;
            // The rent period counts years of 360 days, which fits the months of 30 days below. A
            // contract of day 10000 with period 1, seen on day 10300, leaves 60 days and is
            // announced as 2 months.
            const SI32 left = e.clContract.clDate.GetDateVary() + e.clContract.siRentPeriod * 360 - today.GetDateVary();
            if (left > kLeaseNoticeDays) continue;
            const char* village = GetVillageName(e.siKey2);
            char index[16], month[16], text[512];
            // The third key counts from 0 and is shown from 1. Months are rounded down, so 89 days
            // left read as 2.
            std::snprintf(index, sizeof index, "%d", e.siKey3 + 1);
            std::snprintf(month, sizeof month, "%d", left / 30);
            const SI32 number = kind == 1 ? TEXT_LEASE_HOUSE : kind == 2 ? TEXT_LEASE_KIND2 : TEXT_LEASE_KIND3;
            // The name of the number's placeholder must match the text: the kind 3 text takes
            // "index", the other two take "num". An unknown village is filled in as an empty name.
            FillTextTemplate(text, sizeof text, GetTxtFromMgr(number), "village", village ? village : "",
                             kind == 3 ? "index" : "num", static_cast<const char*>(index), "month",
                             static_cast<const char*>(month));
            // Posted inside the loop, one notice for each lease that is close to its end.
            PostNotice(text);
        }
    }
    // 13. the horse's unmet need
    if (tick % 800 == 0) ShowOwnBalloon(nullptr);
    // 14. the minimap's position line: the player's tile, in the map editor the mouse's
    const bool editor = siProgramMode == PROGRAMMODE_MAPEDIT;
    if (tick % 10 == 0 && (me || editor)) {
        // The manager was tested at the top of the function, so it is used here without a further
        // test. The name itself may be null and is then shown as empty.
        const char* name = MainManager<cltMapManager>(this)->GetMapName(MainManager<cltMapManager>(this)->GetCurrentMapIndex());
        const cltMouseObject& mouse = GetGameInput().GetMouse();
        // In the map editor there may be no player character. Choosing by editor first keeps me
        // from being dereferenced when it is null.
        const SI32 x = editor ? mouse.siMouseTileX : me->GetX();
        const SI32 y = editor ? mouse.siMouseTileY : me->GetY();
        char text[256];
        // If the text cannot be formatted, or the minimap dialog does not exist, the position line
        // is left as it was.
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_MINIMAP_POS), {name ? name : "", x, y}))
            if (auto* mini = GetDialogFace<cltMiniMapFace>(DLG_MINIMAP)) mini->SetText(text);
    }
    // 15.
    if (Every(now, clFrame.uiLastHeroTidy, kHeroTidyMs) && MainManager<CHeroSprCache>(this)) MainManager<CHeroSprCache>(this)->ExpireUnused();
    // 16. the quest target of kind 19
    cltQuestTarget target;
    cltQuestManager* quests = MainManager<cltQuestManager>(this);
    // Asked about twice a second, and the report goes out again each time while the player stands
    // on a fitting map; nothing here remembers that it was sent.
    if (tick % 10 == 0 && me && quests && quests->GetQuestTarget(&target)) {
        const SI32 mapIndex = me->GetMapIndex();
        // With the switch on, maps 1 to 42 all count as the right place. Otherwise the player has
        // to be on the very map the target names.
        const bool there = IsCountrySwitch(Switch_NoCheckMapIndex_Quest) ? mapIndex >= 1 && mapIndex <= 42
                                                                         : mapIndex == target.siMapIndex;
        if (there) {
            // the quest condition report's layout: type, unique, the kind, its two parameters
            SI16 body[5] = {target.siValue[0], target.siValue[1], kQuestKindTarget, target.siValue[2], target.siValue[3]};
            cltMsg msg = RequestMsg<GAMEMSG_REQUEST_QUEST_PROGRESS>(body);
            SendMsg(msg);
        }
    }
    // 17.
    if (tick % 6000 == 0 && level >= 6 && level <= 9 && !china) {
        char text[512];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_LEVEL_HINT), {10, 30, 10, 30})) PostNotice(text);
    }
    // 18. the screen notices
    if (m_pclScreenObjects) {
        // Moves the notices on by one logic frame. DrawOverlays paints the resulting state later,
        // so the speed of the notices follows the logic and not the drawing.
        m_pclScreenObjects->clFriendLogin.Step();
        m_pclScreenObjects->clVillageWar.Step();
        m_pclScreenObjects->clNewYear.Step();
        m_pclScreenObjects->clResidentLogin.Step();
    }
    // 19. the web answer
    if (tick % 100 != 0 && m_pclScreenObjects && m_pclScreenObjects->clWebAnswerCheck.Poll()) {
        // Reached only when Poll reports that an answer has come in. The result goes out as a full
        // SI32 holding 1 or 0, and the message length is taken from that variable.
        const SI32 body = m_pclScreenObjects->clWebAnswerCheck.GetResult() ? 1 : 0;
        cltMsg msg(kMsgWebAnswer, sizeof body, &body);
        SendMsg(msg);
    }
    // 20.
    if (tick % 2 == 0)
        if (cltFeastManager* feast = MainManager<cltFeastManager>(this)) feast->StepEffects();
    // 21.
    if (MainManager<CInterfaceMgr>(this)) MainManager<CInterfaceMgr>(this)->Action(now);
    return 1;
}

void cltClient::ShowOwnBalloon(const char* text) {
    cltCharClient* me = MainManager<cltCharManager>(this) && MainManager<cltCharManager>(this)->IsValidCharId(kPlayerId) ? MainManager<cltCharManager>(this)->GetCharClient(kPlayerId) : nullptr;
    // The balloon is about the player's current horse. Without a person record, a horse or a horse
    // type nothing is shown, and a text passed in is dropped as well.
    if (!me || !me->GetPersonInfo()) return;
    const cltHorse* horse = me->GetPersonInfo()->clHorseInfo.GetCurrentHorse();
    if (!horse || horse->siHorseType == 0) return;
    char balloon[1024] = {};
    // The buffer starts zeroed, so without a horse manager it counts as an empty text and the
    // strlen below gives 0.
    if (MainManager<cltHorseManager>(this)) MainManager<cltHorseManager>(this)->GetNeedText(horse, balloon, sizeof balloon);
    if (text) {
        const size_t used = std::strlen(balloon);
        // The caller's text follows directly after the need text, limited to the space left: a
        // need text of 24 bytes leaves 1000. FrameLogic passes null and so shows the need alone.
        CopyStringN(balloon + used, text, static_cast<SI32>(sizeof balloon - used));
    }
    // A horse that needs nothing, with no text added, leaves the present balloon untouched.
    if (!balloon[0]) return;
    // The player speaks for the horse unless the horse has a valid character of its own on the
    // map, in which case the balloon goes over that one.
    cltCharClient* target = me;
    const SI32 horseId = GetHorseCharId();
    if (horseId && MainManager<cltCharManager>(this)->IsValidCharId(horseId))
        if (cltCharClient* h = MainManager<cltCharManager>(this)->GetCharClient(horseId)) target = h;
    target->clHeadChat.SetText(pclChatSurface.get(), balloon, false, 3, 0, nullptr);
}
