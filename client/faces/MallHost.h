#pragma once
// What the mall dialogs (the item mall, the boxes of chance, the events) ask of the client besides
// the common face. Without a client the null face answers: nothing known, nothing played.
#include "NLib/NDataTypes.h"

class CGlobalImage;
class cltGameInput;
class cltPrivateChatManager;
namespace platform {
struct SYSTEMTIME;
}

class cltMallHost {
public:
    virtual ~cltMallHost() = default;

    // The game state (GAMESTATE_ of client/GameStates.h); 0.
    virtual SI32 GetGameState() const = 0;
    // The main window is the active one.
    virtual bool IsActive() const = 0;
    virtual const char* GetKindTextByArea(SI32 kind) const = 0;
    virtual const char* GetVillageName(SI32 village) const = 0;
    // The account, the item-mall charge password and the chosen world's name; all zero without a
    // client.
    virtual const char* GetAccount() const = 0;
    virtual const char* GetChargePassword() const = 0;
    virtual const char* GetSelectedWorldName() const = 0;
    // The start time of the player's person record (false while unset).
    virtual bool GetPersonStartTime(platform::SYSTEMTIME* out) const = 0;
    virtual void PlayBackgroundMusic(SI32 mapIndex) = 0;
    virtual cltGameInput* GetGameInput() = 0;
    virtual CGlobalImage* GetGlobalImage() const = 0;
    virtual cltPrivateChatManager* GetPrivateChats() const = 0;

    static cltMallHost& Null();
};

cltMallHost& MallHost();
