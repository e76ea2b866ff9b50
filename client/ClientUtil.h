#pragma once
// Small records of the client's utility operations: the camera that follows the player, and the
// interface font record.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

// The view point that follows the player: while the player moves it closes a tenth of the way to
// the player's drawn position each frame; once the player stops it keeps closing in for the steps
// left (at most 10) and then stays where it is.
struct cltCamera {
    static constexpr SI32 kFollowSteps = 10;

    SI32 siCurrentX = 0;
    SI32 siCurrentY = 0;
    SI32 siTargetX = 0;
    SI32 siTargetY = 0;
    SI32 siSteps = 0;
    bool bReset = false;  // snap to the player on the next frame
    // The origin tile the camera last gave the map.
    SI32 siOriginTileX = 0;
    SI32 siOriginTileY = 0;

    // One frame with the player's map pixel position (px, py), its draw offset (ox, oy) and whether
    // it moves; the move of this frame in (dx, dy), the current point not yet moved.
    void Step(SI32 px, SI32 py, SI32 ox, SI32 oy, bool moving, SI32& dx, SI32& dy);
};

// The interface font: a font file of the game folder, its size and a value kept with it.
struct sInterfaceFont {
    char szFileName[256];
    SI16 siSize;
    UI8 uiValue;
    UI8 uiPad;
};
static_assert(sizeof(sInterfaceFont) == 260);
static_assert(std::is_trivially_copyable_v<sInterfaceFont>);

class cltClient;
// The hooks the utility operations own: the frame's camera and horse and the create step's tool
// windows. Create installs them before the shared create step.
void InstallClientUtilHooks(cltClient* client);
// Takes them out again when this client installed them.
void ReleaseClientUtilHooks(const cltClient* client);
