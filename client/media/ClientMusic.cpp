// The background music chosen when the player enters a map.
#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "common/logic/StandInManagers.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "platform/Random.h"

// The first match wins: a village map, then the map's own file, then the Christmas pair, then one
// of the main themes. Without a sound device nothing happens, and no random number is drawn.
void cltClient::PlayBackgroundMusic(SI32 mapIndex) {
    CSoundDevice* device = MainManager<CSoundManager>(this) ? MainManager<CSoundManager>(this)->GetDevice() : nullptr;
    if (!device) return;
    device->StopMusic();

    // One draw serves every choice below: r = 4 is even and takes the first of a pair, while 4 % 3
    // = 1 takes Music_Main2.
    const SI32 r = platform::GameRand();
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(this);
    platform::SYSTEMTIME serverTime = {};
    GetServerTime(&serverTime);
    // Without an event manager it counts as no Christmas.
    const bool christmas = events && events->IsEventTime("ChristmasEvent", &serverTime);
    const bool even = r % 2 == 0;
    auto play = [device](const char* file) { device->PlayMusic(file, true, false); };

    if (IsVillageMap()) {
        if (christmas) play(even ? "./Music/Music_JingGleBell01.ogg" : "./Music/Music_Carol01.ogg");
        else play(even ? "./Music/Music_Village02.ogg" : "./Music/Music_Village01.ogg");
        return;
    }
    const char* own = GetMapMusicFile(mapIndex);
    // A null or an empty name both mean that the map has no music of its own.
    if (own && *own) {
        play(own);
        return;
    }
    if (christmas) {
        play(even ? "./Music/Music_carol11.ogg" : "./Music/Music_carol12.ogg");
        return;
    }
    static const char* const kMainThemes[3] = {"./Music/Music_Main1.ogg", "./Music/Music_Main2.ogg",
                                               "./Music/Music_Main3.ogg"};
    play(kMainThemes[r % 3]);
    play("./Music/Ambience/Main1.ogg");
}
