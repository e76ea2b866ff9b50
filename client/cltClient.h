#pragma once
// The client's main object. What only the client has lives here; the shared game code reaches it
// through the base's virtual slots or through the small interfaces of the lower layers that Create
// installs.
#include "NLib/cltCommonLogic.h"

class cltClient : public cltCommonLogic {
public:
    cltClient();
    ~cltClient() override;

    // The base's create step (log, texts), then the client's hooks, then the shared managers.
    bool Create() override;

    // Slot 10. Nothing is sent until the game-server link exists.
    SI32 SendMsg(cltMsg& msg) override;

    // ---- Map music, area names and small services (ClientMusic.cpp, ClientAreaNames.cpp) ----
    // Stops both music slots, then starts the music of the map entered (looping): the village
    // themes on a village map, the map's own file, the Christmas carols, or a main theme with the
    // main ambience.
    void PlayBackgroundMusic(SI32 mapIndex);
    // The area name of a position on a map 0..399 into text (size bytes; nothing when bit 15 of the
    // size is set); the number of bytes copied.
    SI32 GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size);
    // The compass text of the way from (x1, y1) to (x2, y2) on the isometric grid.
    bool GetDirectionText(SI32 x1, SI32 y1, SI32 x2, SI32 y2, char* text, SI32 size);
    // Whether map\<name>\<name>.map of the map's type exists; true for an index above 9,999.
    bool IsMapFileInstalled(SI32 mapIndex);
};
