#pragma once
// What the frame step, the scene drawing and the per-frame client logic ask of owners that are not
// built yet (effects, game systems, panels, the client character's own state, dialogs of the
// table). Each empty hook answers "nothing" and the step is skipped.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

// The player character's event overlay of the frame drawing.
struct sFrameEventOverlay {
    bool bEventFlag = false;       // the person record's event flag
    SI32 siKinds[4] = {};          // the four kind numbers the character keeps
    UI32 uiNoticeTime = 0;         // ms of the character's notice
    SI32 siNoticeCount = 0;
    SI32 siEventState = 0;
};

struct cltFrameServices {
    // The per-frame step of the villages.
    std::function<void()> StepVillages;
    // The map view follows the player.
    std::function<void()> UpdateCamera;
    // The Japanese edition: the player's position becomes the view origin and the mouse's reference.
    std::function<void()> FollowPlayerOrigin;
    // The panel object at (80, 40) with its two random values.
    std::function<void(SI32 r1, SI32 r2)> DrawPanel;
    // Whether the panel asks for new random values.
    std::function<bool()> PanelNeedsRedraw;
    // The black-army war: the event object (its editions), the display, the information of maps 195
    // to 199; the guild-war display.
    std::function<void(SI32 x, SI32 y)> DrawBlackWarEvent;
    std::function<void(SI32 x, SI32 y)> DrawBlackWarDisplay;
    std::function<void(SI32 x, SI32 y)> DrawGuildWarDisplay;
    // The player character's special overlay.
    std::function<void()> DrawPlayerOverlay;
    std::function<bool(sFrameEventOverlay* out)> GetEventOverlay;
    // The party hall's feast effects.
    std::function<void()> StepFeastEffects;
    std::function<void()> DrawFeastEffects;
    // One task of the game-message handlers.
    std::function<void()> RunHandlerTask;
    // The warning bits of the player's health record at a level; whether the player carries all it
    // can; whether a value of its health record is below 100.
    std::function<UI32(SI32 level)> GetHealthWarnings;
    std::function<bool()> IsCarryFull;
    std::function<bool()> IsHealthValueLow;
    // The player character is told of an event.
    std::function<void(SI32 event)> TellPlayerEvent;
    // The id of the player's horse character while it stands on the map (not ridden); 0 otherwise.
    std::function<SI32()> GetHorseCharId;
    // Dialogs of the table: the minimap's position text, the item mall's flag, the skill cool-time
    // dialog, and whether a login, character-select or world-list dialog is shown.
    std::function<void(const char* text)> SetMiniMapText;
    std::function<void(bool flag)> SetItemMallFlag;
    std::function<void()> EnsureCoolTimeDialog;
    std::function<bool()> IsEntryDialogShown;

    void VisitHooks(const NHookVisitor& visit) const {
#define VARDUN_FRAME_HOOK(name) visit(#name, static_cast<bool>(name))
        VARDUN_FRAME_HOOK(StepVillages);
        VARDUN_FRAME_HOOK(UpdateCamera);
        VARDUN_FRAME_HOOK(FollowPlayerOrigin);
        VARDUN_FRAME_HOOK(DrawPanel);
        VARDUN_FRAME_HOOK(PanelNeedsRedraw);
        VARDUN_FRAME_HOOK(DrawBlackWarEvent);
        VARDUN_FRAME_HOOK(DrawBlackWarDisplay);
        VARDUN_FRAME_HOOK(DrawGuildWarDisplay);
        VARDUN_FRAME_HOOK(DrawPlayerOverlay);
        VARDUN_FRAME_HOOK(GetEventOverlay);
        VARDUN_FRAME_HOOK(StepFeastEffects);
        VARDUN_FRAME_HOOK(DrawFeastEffects);
        VARDUN_FRAME_HOOK(RunHandlerTask);
        VARDUN_FRAME_HOOK(GetHealthWarnings);
        VARDUN_FRAME_HOOK(IsCarryFull);
        VARDUN_FRAME_HOOK(IsHealthValueLow);
        VARDUN_FRAME_HOOK(TellPlayerEvent);
        VARDUN_FRAME_HOOK(GetHorseCharId);
        VARDUN_FRAME_HOOK(SetMiniMapText);
        VARDUN_FRAME_HOOK(SetItemMallFlag);
        VARDUN_FRAME_HOOK(EnsureCoolTimeDialog);
        VARDUN_FRAME_HOOK(IsEntryDialogShown);
#undef VARDUN_FRAME_HOOK
    }
};

// The one set the frame code asks.
cltFrameServices& FrameServices();

// A hook of the set, run when it is installed.
template <class F, class... A>
void CallFrameHook(const F& hook, A... args) {
    if (hook) hook(args...);
}
