#pragma once
// What the menu dialogs (the bars, the panels, the world windows, the exit and the games) ask of the
// client besides the common face. Without a client the null face answers: nothing known, held, done
// or sent.
#include "NLib/NDataTypes.h"

struct sInterfaceFont;

// The world's modes the game server set.
enum class eClientWorldMode { kAutoUnblock, kFishingEvent, kSystemBuy };

class cltMenusHost {
public:
    virtual ~cltMenusHost() = default;

    // The game state (GAMESTATE_ of client/GameStates.h); 0.
    virtual SI32 GetGameState() const = 0;
    // The frame time of the game server's last message; 0.
    virtual UI32 GetLastServerAnswer() const = 0;
    // The server asked whether to revive.
    virtual bool IsReviveAsked() const = 0;
    virtual SI32 GetSelectedCharSlot() const = 0;
    virtual bool IsGameLinkUp() const = 0;
    virtual bool IsGameCoderReady() const = 0;
    virtual bool IsWorldMode(eClientWorldMode mode) const = 0;
    virtual SI32 GetMouseX() const = 0;
    virtual SI32 GetMouseY() const = 0;
    virtual const char* GetKindTextByArea(SI32 kind) const = 0;
    // The game input's event village; 0.
    virtual SI16 GetEventVillage() const = 0;
    // The event monsters 0..1 are out.
    virtual bool IsEventMonsterOut(SI32 which) const = 0;
    virtual UI8 GetTiredState() const = 0;
    virtual SI16 GetQuillmartJPMode() const = 0;
    // The whisper store's icon place; 0 without it.
    virtual SI16 GetPrivateChatIconPlace() const = 0;
    // The game input's pending order emptied.
    virtual void ClearPendingOrder() = 0;
    virtual void ChangeInterfaceFont(const sInterfaceFont* font, const char* faceName) = 0;
    // A notice: the personal line or a head-chat line.
    virtual void PostNotice(const char* text) = 0;
    virtual void ToggleCharStatusDialog() = 0;
    // The chat line and the whisper by char unique: 0 (false) and nothing sent without a client.
    virtual SI32 SendChat(SI32 mode, const char* text, SI32 extra = 0) = 0;
    virtual bool SendWhisperToID(SI32 charUnique, const char* text) = 0;

    static cltMenusHost& Null();
};

cltMenusHost& MenusHost();
