#pragma once
// What the quest dialogs (the quests, the boxes, the skills, the summons, the dungeons and the
// events) ask of the client besides the common face. Without a client the null face answers:
// nothing known, done or sent.
#include "NLib/NDataTypes.h"

class cltGameTip;
class cltMusicFace;
struct sWorldMoneyOffer;

class cltQuestHost {
public:
    virtual ~cltQuestHost() = default;

    // The game state (GAMESTATE_ of client/GameStates.h); 0.
    virtual SI32 GetGameState() const = 0;
    // The account and the chosen world's name; all zero without a client.
    virtual const char* GetAccount() const = 0;
    virtual const char* GetSelectedWorldName() const = 0;
    virtual SI32 GetPupilLevelLimit() const = 0;
    virtual bool IsItemMallOpen() const = 0;
    // Whether the named event runs at the client's copy of the server's clock.
    virtual bool IsEventRunning(const char* name) const = 0;
    virtual const char* GetMapDisplayName(SI32 mapIndex) const = 0;
    virtual cltGameTip* GetGameTip() const = 0;
    virtual sWorldMoneyOffer* GetWorldMoneyOffers() const = 0;
    // The music panel the client tells of map music.
    virtual cltMusicFace* GetMusicPanel() const = 0;
    virtual void SetMusicPanel(cltMusicFace* panel) = 0;
    // The pointer moved to (x, y) of the client area.
    virtual void SetMousePos(SI32 x, SI32 y) = 0;
    virtual void ToggleCharStatusDialog() = 0;
    // A whisper through the client's whisper requests; false, nothing sent.
    virtual bool SendWhisperToName(const char* name, const char* text) = 0;

    static cltQuestHost& Null();
};

cltQuestHost& QuestHost();
