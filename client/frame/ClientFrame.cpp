// The frame step, the frame clock, the drawing order of one frame and the present.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "client/cltClient.h"
#include "client/frame/PresentedDump.h"
#include "client/input/GameInput.h"
#include "client/input/MouseObject.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "graphics/DamageNumbers.h"
#include "graphics/HoverText.h"
#include "graphics/PromptTicker.h"
#include "graphics/SurfaceText.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexMall.h"

namespace {

// Global images of the frame drawing.
enum : SI32 {
    GIMG_MOVE_MARKER = 14,
    GIMG_IMAGE21 = 21,
    GIMG_STATUS_STRIP = 44,
    GIMG_BUFF_ICONS = 151,
    GIMG_EVENT_TREE = 180,
    GIMG_PLAYTIME = 200,
    GIMG_NOTICE298 = 298,
};
constexpr SI32 kEventImages[4] = {209, 249, 210, 248};
// Distances of the four event images from the right edge of the view, paired by index with
// kEventImages. They step by 52 pixels (286, 234, 182, 130), so a change to one value opens a gap
// or an overlap in the row.
constexpr SI32 kEventImageOffsets[4] = {286, 234, 182, 130};
constexpr UI32 kEventPeriodMs = 300000;
constexpr UI32 kEventShowMs = 60000;
constexpr UI32 kNoticeImageMs = 10000;
constexpr UI32 kServiceAreaMask202 =
    ConstServiceArea_China | ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;

// A plain copy of the source's pixels to (0, 0) of the target, cut to both.
// Row by row: this runs on the whole view every frame.
void CopySurface(const CSurface16& from, CSurface16& to) {
    // The smaller of the two sizes bounds the copy. A source larger than the target is cut at the
    // right and the bottom, and a smaller one leaves the rest of the target as it was.
    const SI32 w = std::min(from.GetWidth(), to.GetWidth()), h = std::min(from.GetHeight(), to.GetHeight());
    const UI16* source = from.GetPixels();
    UI16* target = to.GetPixels();
    if (!source || !target || w <= 0) return;
    // Each row offset uses its own surface's width as the row length, because the two widths may
    // differ and one memcpy of the whole block would then shear the picture.
    for (SI32 y = 0; y < h; ++y)
        std::memcpy(target + static_cast<size_t>(y) * to.GetWidth(), source + static_cast<size_t>(y) * from.GetWidth(),
                    static_cast<size_t>(w) * sizeof *source);
}

// The back buffer locked for a group of sprite drawing; unlocked at the end of the scope.
class BackBufferLock {
public:
    // The result of the lock call is kept, so the destructor gives back just a lock that was
    // really taken. Used as "if (BackBufferLock lock; lock)", the buffer stays locked to the end
    // of that if statement and the drawing is skipped when locking fails.
    BackBufferLock() : m_locked(g_GraphicsDevice.LockBackBuffer() != 0) {}
    ~BackBufferLock() {
        if (m_locked) g_GraphicsDevice.UnlockBackBuffer();
    }
    // Not copyable: two objects holding the same lock would unlock the back buffer twice.
    BackBufferLock(const BackBufferLock&) = delete;
    BackBufferLock& operator=(const BackBufferLock&) = delete;
    explicit operator bool() const { return m_locked; }

private:
    bool m_locked;
};

}  // namespace

// Null in three cases: no map manager, no current map, or a current map that is not a
// cltMapClient. Callers have to test the result even after HasCurrentMap() said yes.
cltMapClient* cltClient::GetCurrentMapClient() const {
    return MainManager<cltMapManager>(this) ? dynamic_cast<cltMapClient*>(MainManager<cltMapManager>(this)->GetCurrentMap()) : nullptr;
}

// ---- The step and the clock ----

SI16 cltClient::FrameStep() {
    // The logic belongs to the frame that was let through on an earlier call. FrameGate returning
    // 1 sets bFrameDue, and the next FrameStep runs the logic before it asks the gate again, so
    // logic and drawing alternate.
    if (clFrame.bFrameDue) {
        // Returning before the flag is cleared keeps the logic step pending. In client mode it
        // runs on the first call that finds a map.
        if (siProgramMode == PROGRAMMODE_CLIENT && !HasCurrentMap()) return 0;
        clFrame.bFrameDue = false;
        FrameLogic();
        // Counted after FrameLogic and before the managers: FrameLogic still sees the number of
        // the frame just drawn, while the characters, bullets, smoke and magic act under the new
        // number that DrawFrame will use.
        ++uiFrame;
        if (MainManager<cltCharManager>(this)) MainManager<cltCharManager>(this)->ActionAll();
        if (cltBulletManager* bullets = MainManager<cltBulletManager>(this)) bullets->Action();
        if (cltSmokeManager* smoke = MainManager<cltSmokeManager>(this)) smoke->Action();
        if (cltMagicManager* magic = MainManager<cltMagicManager>(this)) magic->Action();
        cltCityHallManager* villages = MainManager<cltCityHallManager>(this);
        if (villages && MainManager<cltVillageManager>(this)) villages->Action();
    }
    const SI32 drawn = FrameGate();
    if (drawn == 1) clFrame.bFrameDue = true;
    return static_cast<SI16>(drawn);
}

SI32 cltClient::FrameGate() {
    if (!HasCurrentMap()) return 0;
    // Stands before the clock test, so a pending order can go out on a step in which no frame is
    // due.
    SendNextOrder();
    if (!FrameClock()) return 0;
    // a 50-ms window every 2 seconds
    if ((CurrentClock / 50) % 40 == 0 && MainManager<cltMapManager>(this) && MainManager<cltMapManager>(this)->IsFogMap(MainManager<cltMapManager>(this)->GetCurrentMapIndex())) {
        // The window is tested only when a frame was let through. CurrentClock 4000 to 4049 gives
        // 80 % 40 == 0 and passes, 4050 gives 81 and does not; with 50-ms frames that is about one
        // refresh in two seconds.
        if (cltMapClient* map = GetCurrentMapClient()) map->RefogView();
        if (MainManager<cltCharManager>(this)) MainManager<cltCharManager>(this)->RevealAllSight();
    }
    return 1;
}

SI32 cltClient::FrameClock() {
    const double now = static_cast<double>(platform::GetMilliseconds());
    // A frame delay of zero or less falls back to 50 ms, which also keeps the division by delay
    // further down away from zero.
    const double delay = siFrameDelay > 0 ? siFrameDelay : 50;
    cltFrameState& f = clFrame;
    // Zero means the clock has not started. The schedule then begins at the present moment and the
    // first frame is drawn in this same call.
    if (f.dNextFrameTime == 0) {
        f.dNextFrameTime = now;
        f.dLateness = 0;
    } else {
        if (f.dNextFrameTime > now) {
            // A frame 15 ms or more ahead allows a sleep of 10 ms; a nearer one returns without
            // sleeping, so that the sleep does not run past the due time. Either way no frame is
            // drawn and the caller is expected to come back.
            if (f.dNextFrameTime - now >= kFrameSleepAheadMs) {
                if (FrameSleep) FrameSleep(kFrameSleepMs);
                else platform::SleepMs(kFrameSleepMs);
            }
            return 0;
        }
        // Lateness adds up over frames and goes back to zero only when a backlog is dropped. Many
        // small delays therefore count as much as one long stall.
        f.dLateness += now - f.dNextFrameTime;
    }
    if (f.dLateness > kFrameBacklogFrames * delay) {
        // The backlog is dropped: the schedule moves on in whole frame delays to the last one not
        // after now, and the frame after that is the next one due.
        if (f.dNextFrameTime < now) f.dNextFrameTime += std::floor((now - f.dNextFrameTime) / delay) * delay;
        // With a delay of 50, a frame due at 1000 and now at 1730, the lateness of 730 exceeds
        // 500. The schedule moves 14 delays to 1700 and then to 1750, and this call draws nothing.
        f.dNextFrameTime += delay;
        f.dLateness = 0;
        return 0;
    }
    // Advances from the planned time and not from now, so short delays are caught up. A frame due
    // at 1000 but reached at 1120 sets the next one to 1050, which is due at once.
    f.dNextFrameTime += delay;
    // Cleared before the drawing starts. DrawFrame reads the flag again after the scene and the
    // overlays, and leaves out the interface and the present if it has been set by then.
    g_GraphicsDevice.SetDrawSuppress(0);
    DrawFrame();
    // Reports a frame even when DrawFrame returned early. FrameStep needs that answer to run the
    // logic and raise uiFrame, otherwise the count would not reach the 3 that DrawFrame waits for.
    return 1;
}

// ---- One frame ----

void cltClient::DrawFrame() {
    // Skips the first frames, until uiFrame is 3, and a frame number that was already drawn. The
    // second test matters when the clock lets a frame through without a logic step having raised
    // the number.
    if (!HasCurrentMap() || uiFrame < 3 || uiFrame == clFrame.uiLastDrawnFrame) return;
    clFrame.uiLastDrawnFrame = uiFrame;
    if (siProgramMode == PROGRAMMODE_CLIENT) UpdateCamera();
    // A false from either part ends the frame without a present, so the picture on the screen
    // stays the previous one.
    if (DrawScene() && DrawOverlays()) {
        if (!g_GraphicsDevice.GetDrawSuppress()) DrawInterfaceAndPresent();
        clFrame.bMapDrawn = false;
    }
}

bool cltClient::DrawScene() {
    cltMapClient* map = GetCurrentMapClient();
    if (!map) return false;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    const bool client = siProgramMode == PROGRAMMODE_CLIENT;

    // 1-2. the terrain, then the scene back to front and the fog
    map->UpdateTerrain();
    if (CSurface16* terrain = GetTerrainSurface(); terrain && back) CopySurface(*terrain, *back);
    if (BackBufferLock lock; lock) {
        map->DrawScene();
        // The map manager needs no null test here: map came from GetCurrentMapClient, which gives
        // null without that manager.
        if (client && MainManager<cltMapManager>(this)->IsFogMap(MainManager<cltMapManager>(this)->GetCurrentMapIndex())) map->DrawFog();
    }
    // 3. the terrain names (the map editor always; no edition but English)
    if (siProgramMode == PROGRAMMODE_MAPEDIT || !IsWhereServiceArea(ConstServiceArea_English)) {
        if (back) {
            platform::TextCanvas canvas(TextSurfaceOf(*back));
            map->DrawTerrainNumbers(canvas);
        }
        map->DrawTerrainNames(back, GetHoverTextList());
    }
    // 4. the Japanese edition's view follows the player
    if (IsWhereServiceArea(ConstServiceArea_Japan)) GetGameInput().GetMouse().FollowPlayerOrigin();
    // 5. damage numbers
    const sMapViewOrigin origin = map->GetViewOrigin();
    g_DamageNumbers.Draw(back, origin.mapX, origin.mapY, origin.screenX, origin.screenY);
    // 6. the ambience layers and the move-target marker
    if (BackBufferLock lock; lock) {
        map->DrawAmbience(back);
        if (clFrame.bMoveMarker) {
            if (CSprFile* spr = GetGlobalSpr(GIMG_MOVE_MARKER)) {
                // From map pixels to back-buffer pixels. A marker at map x 1000 with the view's
                // mapX 800 and screenX 80 lands at 280; half the sprite's width is then taken off
                // to centre it. The height gets a further lift of 20 pixels.
                const SI32 sx = clFrame.siMoveMarkerX - origin.mapX + origin.screenX;
                const SI32 sy = clFrame.siMoveMarkerY - origin.mapY + origin.screenY - 20;
                const SI32 x = sx - spr->GetXSize() / 2, y = sy - spr->GetYSize() / 2;
                // The sprite holds two runs of kMoveMarkerFrames pictures. Frames 13 to 25 go down
                // first and the matching frame 0 to 12 covers them, so swapping the two calls
                // would hide the upper picture.
                g_Graphics.PutSpr(spr, x, y, clFrame.siMoveMarkerFrame + kMoveMarkerFrames, false);
                g_Graphics.PutSpr(spr, x, y, clFrame.siMoveMarkerFrame, false);
            }
            // Counts drawn frames, not milliseconds, and also counts while the sprite is missing,
            // so the marker ends after 13 drawn frames in either case.
            if (++clFrame.siMoveMarkerFrame >= kMoveMarkerFrames) clFrame.bMoveMarker = false;
        }
    }
    // 7. the head-chat lines, lower for each of the first three summon slots in use
    if (MainManager<cltScreenMsg>(this)) {
        SI32 k = 0;
        if (const cltPersonInfo* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetPersonInfo(1) : nullptr)
            for (SI32 i = 0; i < 3; ++i)
                if (!me->clSummonInfo.clSummon[i].IsFree()) k = i + 1;
        const SI32 lineY = 180 + 50 * k - (g_clClientSettings.bInterfaceSwitch ? 0 : 30);
        MainManager<cltScreenMsg>(this)->Draw(back, GetMapOriginX(), GetMapOriginY(), 90, lineY);
    }
    // 8. name tags (while the options dialog's "character names shown" is ticked) and speech balloons
    const bool names = g_clClientSettings.bOption19;
    if (MainManager<cltCharManager>(this) && names) MainManager<cltCharManager>(this)->RemakeAllNameTexts();
    if (BackBufferLock lock; lock && MainManager<cltCharManager>(this)) {
        if (names && client) MainManager<cltCharManager>(this)->DrawNames();
        MainManager<cltCharManager>(this)->DrawHeadChats();
    }
    return true;
}

bool cltClient::DrawOverlays() {
    if (!HasCurrentMap()) return false;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    // 1. the hover labels
    if (CHoverTextList* hover = GetHoverTextList()) hover->DrawAll(back);
    if (siProgramMode != PROGRAMMODE_CLIENT) {
        if (back) DrawEditorTools(*back);
        // True lets DrawFrame go on to the present. The editors need that too, although
        // DrawInterfaceAndPresent skips the game interface for them.
        return true;
    }

    const SI32 ox = GetMapOriginX(), oy = GetMapOriginY();
    const SI32 screenW = GetScreenXSize();
    const SI32 baseH = GetScreenYSize();  // 640 plus the extra height
    cltCharManager* chars = MainManager<cltCharManager>(this);
    cltCharClient* me = chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    // 2. the panel object, with two random values drawn anew on its redraw request
    if (PanelNeedsRedraw()) {
        // Both values lie in 0 to 2 and are kept in clFrame, so the panel is drawn with the same
        // pair until it next asks for a redraw.
        clFrame.siPanelRandom[0] = platform::GameRand() % 3;
        clFrame.siPanelRandom[1] = platform::GameRand() % 3;
    }
    DrawPanel(clFrame.siPanelRandom[0], clFrame.siPanelRandom[1]);
    // 3. the item mall's flag and the skill cool-time dialog
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    SetItemMallFlag(person && person->clItemMall.uiFlag != 0);
    if (!GetDialog(DLG_MAGICCOOLTIME)) {
        // the panel draws over the screen only: the window in front keeps the keys
        CKeepFocus keep(MainManager<CInterfaceMgr>(this));
        CreateInterface(DLG_MAGICCOOLTIME, false);
    }
    // 4. the older interface: the status strip's tiles and the prompt ticker
    if (!g_clClientSettings.bInterfaceSwitch) {
        if (BackBufferLock lock; lock) {
            if (CSprFile* strip = GetGlobalSpr(GIMG_STATUS_STRIP); strip && strip->GetXSize() > 0) {
                // The view has a margin of 80 on both sides, hence the 160. At a screen width of
                // 960 and a strip of 64 pixels, 800 / 64 gives 12 tiles and the last 32 pixels
                // stay bare. The width test above guards this division.
                const SI32 w = strip->GetXSize(), count = (screenW - 160) / w;
                for (SI32 i = 0; i < count; ++i)
                    g_Graphics.PutSprLiteral(strip, ox + 80 + i * w, oy + baseH - strip->GetYSize(), 1, false, 0, 0);
            }
            g_PromptMgr.Draw(ox + 100, baseH - oy);
        }
    }
    {
        BackBufferLock lock;
        // 5. the notice strip and the black-army war objects
        if (m_pclScreenObjects) m_pclScreenObjects->clNoticeStrip.Draw(ox, oy);
        if (cltBlackWarManager* war = MainManager<cltBlackWarManager>(this)) {
            if (IsWhereServiceArea(kServiceAreaMask202)) war->DrawEvent(ox, oy);
            war->DrawDisplay(ox, oy);
        }
        // 6. global image 21
        if (siImage21Flag == 1)
            if (CSprFile* spr = GetGlobalSpr(GIMG_IMAGE21))
                g_Graphics.PutSpr(spr, ox + screenW - spr->GetXSize() - 165, oy + baseH - spr->GetYSize() - 15,
                                  siImage21Number - 1, false);
        // 7. the event overlay
        sCharEventOverlay ev;
        if (me && me->GetEventOverlay(&ev)) {
            const bool windowed = !g_clClientSettings.bFullScreen;
            const UI32 now = CurrentClock;
            if (ev.bEventFlag) {
                // The separate started flag makes the first sight of the event open a period at
                // once, whatever the clock reads. A period begun at 100000 shows the images until
                // 159999, and the next one begins at 400000 or at the first later frame with the
                // flag set.
                if (!clFrame.bEventPeriodStarted || now - clFrame.uiEventPeriodStart >= kEventPeriodMs) {
                    clFrame.bEventPeriodStarted = true;
                    clFrame.uiEventPeriodStart = now;
                }
                if (now - clFrame.uiEventPeriodStart < kEventShowMs)
                    for (SI32 i = 0; i < 4; ++i)
                        if (CSprFile* spr = GetGlobalSpr(kEventImages[i]))
                            g_Graphics.PutSpr(spr, ox + screenW - kEventImageOffsets[i] - 20 + (windowed ? 20 : 0),
                                              oy + 210, 0, false);
            }
            const CSprFile* icons = GetGlobalSpr(GIMG_BUFF_ICONS);
            // Missing icons count as width 0. For a screen width of 960 and icons 100 wide this
            // gives 530 past the origin, or 560 in a window.
            SI32 baseX = ox + screenW - (icons ? icons->GetXSize() : 0) - 330 + (windowed ? 30 : 0);
            const SI32 baseY = oy + 80;
            CSprFile* tree = GetGlobalSpr(GIMG_EVENT_TREE);
            const SI32 tree0 = GetUniqueFromHash("KIND_CHRISTMASTREE"), tree1 = GetUniqueFromHash("KIND_CHRISTMASTREE1");
            for (SI32 kind : ev.siKinds) {
                // Other kinds take up no place. Each tree kind found moves baseX 40 pixels to the
                // left, so two trees stand side by side and the event-state picture below uses the
                // next free place.
                if (kind == 0 || (kind != tree0 && kind != tree1)) continue;
                if (tree) g_Graphics.PutSpr(tree, baseX - 105, baseY, 1, false);
                baseX -= 40;
            }
            // frame 0: the frame height the drawing was given is taken as no frame of its own
            if (ev.siNoticeCount > 0 && now - ev.uiNoticeTime < kNoticeImageMs)
                if (CSprFile* spr = GetGlobalSpr(GIMG_NOTICE298))
                    g_Graphics.PutSpr(spr, ox + spr->GetXSize(), oy + 100, 0, false);
            if (ev.siEventState >= 2 && ev.siEventState <= 4 && tree) g_Graphics.PutSpr(tree, baseX - 105, baseY, 0, false);
        }
        // 8. the player character's special overlay
        if (me) me->DrawSpecialOverlay();
    }
    // 9. the four screen notices
    if (m_pclScreenObjects) {
        // The four notices are advanced by FrameLogic; here they are just painted, so a frame
        // drawn without a logic step does not age them.
        if (BackBufferLock lock; lock) {
            m_pclScreenObjects->clResidentLogin.Draw(ox, oy);
            m_pclScreenObjects->clFriendLogin.Draw(ox, oy);
            m_pclScreenObjects->clVillageWar.Draw(ox, oy);
            m_pclScreenObjects->clNewYear.Draw(ox, oy);
        }
    }
    // 10. the guild-war display on maps 195 to 199
    const SI32 mapIndex = MainManager<cltMapManager>(this) ? MainManager<cltMapManager>(this)->GetCurrentMapIndex() : 0;
    if (mapIndex >= 195 && mapIndex <= 199)
        if (cltGuildManager* guilds = MainManager<cltGuildManager>(this)) guilds->DrawWarDisplay(ox, oy);
    return true;
}

void cltClient::DrawInterfaceAndPresent() {
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    const SI32 ox = GetMapOriginX(), oy = GetMapOriginY();
    if (siProgramMode == PROGRAMMODE_CLIENT) {
        if (cltFeastManager* feast = MainManager<cltFeastManager>(this)) feast->DrawEffects();
        // Drawn after the feast effects and before the quest guide and the play-time image, which
        // therefore lie on top of the dialogs.
        if (MainManager<CInterfaceMgr>(this) && back) MainManager<CInterfaceMgr>(this)->Draw(back, static_cast<SI16>(ox), static_cast<SI16>(oy));
        if (!IsEntryDialogShown())
            if (cltQuestManager* quests = MainManager<cltQuestManager>(this)) quests->DrawGuide();
        if (clFrame.bPlayTimeShown) {
            // Measured on the platform clock, the one StartPlayTimeNotice stamps with, and not on
            // CurrentClock. The two must stay the same clock for the 3000 ms to hold.
            if (platform::GetMilliseconds() - clFrame.uiPlayTimeStart >= kPlayTimeNoticeShowMs) {
                clFrame.bPlayTimeShown = false;
            } else if (CSprFile* spr = GetGlobalSpr(GIMG_PLAYTIME); spr && back) {
                BackBufferLock lock;
                // The right edge of the visible area: at a back buffer 960 wide it is 880 past the
                // origin, and the image starts 205 to the left of it. Position kind 1 puts it at
                // height 265, other kinds at 80.
                const SI32 viewRight = ox + 80 + back->GetWidth() - 160;
                g_Graphics.PutSpr(spr, viewRight - 205, oy + 40 + (clFrame.siPlayTimePos == 1 ? 225 : 40),
                                  siHourCounter > 17 ? 1 : 0, false);
            }
        }
    }
    const bool changed = !clFrame.bPresentedOnce || ox != clFrame.siLastOriginX || oy != clFrame.siLastOriginY;
    Present(back, changed);
    TraceShownDialogs(*this);
    clFrame.bPresentedOnce = true;
    clFrame.siLastOriginX = ox;
    clFrame.siLastOriginY = oy;
}

void cltClient::Present(CSurface16* surface, bool originChanged) {
    (void)originChanged;  // the whole visible area is presented every time
    if (!surface) return;
    // The surface carries a margin of 80 left and right and 40 above and below. A surface of 960
    // by 680 shows 800 by 600, read from (80, 40) plus the map origin; a surface no larger than
    // its margins presents nothing.
    const SI32 width = surface->GetWidth() - 160, height = surface->GetHeight() - 80;
    if (width <= 0 || height <= 0) return;
    const bool fullScreen = g_clClientSettings.bFullScreen;
    // the picture is the visible area in every mode (full screen too, where the device keeps no size)
    g_Graphics.Flip(surface, width, height, 0, 0, 80 + GetMapOriginX(), 40 + GetMapOriginY(), false, width, height, 0,
                    nullptr,
                    fullScreen && IsCountrySwitch(Switch_ChangeFullScreen) ? 1 : 0);
    LogFramePresented(*this);
}

void cltClient::StartPlayTimeNotice(SI32 positionKind) {
    // A call while the notice is still up restarts its three seconds and may move it to the other
    // position.
    clFrame.bPlayTimeShown = true;
    clFrame.uiPlayTimeStart = platform::GetMilliseconds();
    clFrame.siPlayTimePos = positionKind;
}

void cltClient::StartMoveMarker(SI32 mapX, SI32 mapY) {
    // The frame goes back to 0 so that a new target during a running animation starts it afresh.
    // The place is kept in map pixels, and DrawScene converts it anew for each picture while the
    // view scrolls.
    clFrame.bMoveMarker = true;
    clFrame.siMoveMarkerFrame = 0;
    clFrame.siMoveMarkerX = mapX;
    clFrame.siMoveMarkerY = mapY;
}

// The server is asked for the village notice only once the balloon has accepted the structure.
// Value 0 is passed to the balloon too, but sends no request and still returns true if accepted.
bool cltClient::PointStructure(SI32 value, SI32 x, SI32 y) {
    if (!m_pclScreenObjects || !m_pclScreenObjects->clStructBalloon.SetStructure(value, x, y)) return false;
    if (value != 0) {
        const SI32 body = value;
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_VILLAGENOTICE>(body);
        SendMsg(msg);
    }
    return true;
}

void cltClient::CreateScreenObjects(bool fullScreen) {
    // Replaces an earlier set, along with the state of its notices. Before the first call the
    // pointer is null, which is why the drawing, the logic and PointStructure test it.
    m_pclScreenObjects = std::make_unique<cltScreenObjects>(GetScreenXSize(), GetScreenYSize(), fullScreen);
}
