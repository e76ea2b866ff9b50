#pragma once
// The client's and the map editor's form of a map. The view, fog, drawing state and the map picture
// come with the client map; until then it is the base.
#include <cstddef>

#include "common/map/cltMapCommon.h"

// What the hero drawing hands over for the sparkles of an enchanted part: the drawn frame's bytes,
// the frame's size, where it was drawn, mirrored or not, the enchant flags and the special flag.
struct sSparkleRequest {
    const UI8* pFrame = nullptr;
    size_t uiFrameBytes = 0;
    SI32 siWidth = 0;
    SI32 siHeight = 0;
    SI32 siX = 0;
    SI32 siY = 0;
    bool bMirror = false;
    SI32 siFlags = 0;
    bool bSpecial = false;
};

class cltMapClient : public cltMapCommon {
public:
    using cltMapCommon::cltMapCommon;

    static constexpr UI32 kSparkleRecords = 64;
    // Until the client map makes the sparkles, the requests are recorded: the last kSparkleRecords
    // of them, and their total count.
    void SpawnSparkles(const UI8* frame, size_t frameBytes, SI32 width, SI32 height, SI32 x, SI32 y, bool mirror,
                       SI32 flags, bool special) {
        clSparkles[uiSparkleCount % kSparkleRecords] = {frame, frameBytes, width, height, x, y, mirror, flags, special};
        ++uiSparkleCount;
    }
    sSparkleRequest clSparkles[kSparkleRecords];
    UI32 uiSparkleCount = 0;
};
