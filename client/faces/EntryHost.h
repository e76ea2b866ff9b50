#pragma once
// What the entry dialogs (the login road, the character windows, the info book, the options and
// the status bar) ask of the client besides the common face. Without a client the null face
// answers: nothing known, done or sent.
#include "NLib/NDataTypes.h"

class CScreenShot;
struct sCharSlotInfo;

class cltEntryHost {
public:
    virtual ~cltEntryHost() = default;

    // The game state (GAMESTATE_ of client/GameStates.h); 0.
    virtual SI32 GetGameState() const = 0;
    // The player's own character unique; 0.
    virtual SI32 GetMyCharUnique() const = 0;
    // The login road: a publisher login mode is on.
    virtual bool IsPublisherLoginOn() const = 0;
    // The character-select road: the chosen slot (-1), and a slot's record (null, also outside the
    // slots).
    virtual SI32 GetSelectedCharSlot() const = 0;
    virtual void SetSelectedCharSlot(SI32 slot) = 0;
    virtual const sCharSlotInfo* GetCharSlotInfo(SI32 slot) const = 0;
    // The account as typed and spelt by the front server; all zero without a client.
    virtual const char* GetAccount() const = 0;
    // The teacher level; 0.
    virtual SI32 GetPupilLevelLimit() const = 0;
    // The NPC price rates 0..2 the server sent; 0.
    virtual SI32 GetServerNPCPriceRate(SI32 index) const = 0;
    // The player's pending order becomes a stop (a weapon swap asks it); nothing without a client.
    virtual void StopPendingOrder() = 0;
    // The map view's origin; both left as they are.
    virtual void GetMapViewOrigin(SI32* x, SI32* y) const = 0;
    virtual CScreenShot* GetScreenShot() const = 0;
    // The notify box of the entry dialogs.
    virtual void ShowText(const char* title, const char* text) = 0;
    virtual void SendProgressReport(const char* step) = 0;
    virtual bool IsDeathNoticePending() const = 0;
    virtual void OpenDeathNotice() = 0;
    // A whisper through the client's whisper requests; false, nothing sent.
    virtual bool SendWhisperToName(const char* name, const char* text) = 0;

    static cltEntryHost& Null();
};

cltEntryHost& EntryHost();
