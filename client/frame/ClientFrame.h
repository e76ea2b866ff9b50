#pragma once
// The client's frame state: the frame clock, the drawing's per-frame flags and the timed notices'
// stamps, and the small screen objects the client builds in its Create.
#include <functional>
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/frame/HeadChat.h"
#include "client/net/WebAnswerCheck.h"
#include "graphics/ScreenNotices.h"

constexpr UI32 kFrameSleepMs = 10;
constexpr double kFrameSleepAheadMs = 15;  // sleep only when the next frame is this far ahead
constexpr SI32 kFrameBacklogFrames = 10;   // lateness above this many frame delays is dropped
constexpr UI32 kPlayTimeNoticeShowMs = 3000;
constexpr SI32 kMoveMarkerFrames = 13;
constexpr UI32 kKeepAliveMs = 30000;
constexpr UI32 kLeaseCheckMs = 300000;
constexpr SI32 kLeaseNoticeDays = 90;
constexpr UI32 kDefaultNoticeColor = 0xDCDCDC;  // RGB(220, 220, 220)

struct cltFrameState {
    // The clock (milliseconds of the platform clock, kept as doubles).
    double dNextFrameTime = 0;
    double dLateness = 0;
    bool bFrameDue = false;
    UI32 uiLastDrawnFrame = 0;
    bool bMapDrawn = false;
    // The play-time notice.
    bool bPlayTimeShown = false;
    UI32 uiPlayTimeStart = 0;
    SI32 siPlayTimePos = 0;
    // The map-view origin at the last present.
    SI32 siLastOriginX = 0;
    SI32 siLastOriginY = 0;
    bool bPresentedOnce = false;
    // The move-target marker.
    bool bMoveMarker = false;
    SI32 siMoveMarkerFrame = 0;
    SI32 siMoveMarkerX = 0;
    SI32 siMoveMarkerY = 0;
    // The panel's two random values and the event overlay's period.
    SI32 siPanelRandom[2] = {};
    bool bEventPeriodStarted = false;
    UI32 uiEventPeriodStart = 0;
    // The frame logic's stamps (frame time, ms).
    UI32 uiLastKeepAlive = 0;
    UI32 uiLastFieldObjectRefresh = 0;
    UI32 uiLastLeaseCheck = 0;
    UI32 uiLastHeroTidy = 0;
    bool bFirstLoginEventTold = false;
};

// The small members of the client that draw notices over the game view, the feast effects and the
// web check.
struct cltScreenObjects {
    cltScreenObjects(SI32 screenWidth, SI32 screenHeight, bool fullScreen)
        : clFriendLogin(CLoginNotice::Friend, screenHeight),
          clResidentLogin(CLoginNotice::Resident, screenHeight),
          clVillageWar(screenWidth),
          clNewYear(screenWidth),
          clLoginBackground(screenWidth, screenHeight, fullScreen) {}
    CLoginNotice clFriendLogin;
    CLoginNotice clResidentLogin;
    CStructInfoBalloon clStructBalloon;
    CVillageWarNotice clVillageWar;
    CNewYearNotice clNewYear;
    cltNoticeStrip clNoticeStrip;
    CLoginBackground clLoginBackground;
    CWebAnswerCheck clWebAnswerCheck;
    CFeastEffectManager clFeastEffects;
};
