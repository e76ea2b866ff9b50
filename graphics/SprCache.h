#pragma once
// The interface sprite cache: controls and dialogs ask it for a sprite by file name on every draw.
// It keeps at most 256 loaded sprites and drops those not asked for in 121 seconds.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"

constexpr SI32 SPRCACHE_NODES = 256;
constexpr UI32 SPRCACHE_STALE_SECONDS = 121;
constexpr size_t SPRCACHE_NAME_SIZE = 260;  // names are kept and compared on 259 bytes

class CSprCache : public NNodePool {
public:
    explicit CSprCache(CGraphics& graphics = g_Graphics);
    ~CSprCache() override;

    // The loaded sprite of the name (compared byte for byte), loading it into a free node when it is
    // not held; null for a null or empty name, when all 256 nodes are in use, or when the file
    // cannot be loaded (the node goes back and the next call tries again).
    CSprFile* GetSpr(const char* fileName);
    // Frees every sprite not asked for in the last 121 whole seconds (platform clock).
    void DropStale();

    SI32 GetLoadedCount() const { return GetUsedCount(); }

private:
    struct Node : NListNode {
        std::unique_ptr<char[]> name;
        std::unique_ptr<CSprFile> sprite;
        UI32 lastUse = 0;
    };
    void Empty(Node* node);
    // Moves a filled node of the used list back to the free list, emptied.
    void Drop(Node* node);

    CGraphics& m_graphics;
};
