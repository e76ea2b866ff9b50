/*
 * Keeps loaded sprites in a fixed pool of nodes that move between a free list and a used list.
 * GetSpr searches the used list first and loads into a free node on a miss, while DropStale sends
 * back nodes that nobody has asked for lately. A node holds a name and a sprite only while it is
 * in the used list.
 */
#include "graphics/SprCache.h"

#include <cstring>

#include "platform/Clock.h"

CSprCache::CSprCache(CGraphics& graphics) : NNodePool(false), m_graphics(graphics) {
    for (SI32 i = 0; i < SPRCACHE_NODES; ++i) PutFree(new Node);
}

CSprCache::~CSprCache() {
    for (NListNode* n = GetUsedList()->GetFirst(); n; n = n->GetNext()) Empty(static_cast<Node*>(n));
}

void CSprCache::Empty(Node* node) {
    if (node->sprite) m_graphics.FreeSpr(node->sprite.get());
    node->sprite.reset();
    node->name.reset();
}

void CSprCache::Drop(Node* node) {
    Empty(node);
    GetUsedList()->Remove(node);
    PutFree(node);
}

CSprFile* CSprCache::GetSpr(const char* fileName) {
    if (!fileName || !fileName[0]) return nullptr;
    for (NListNode* n = GetUsedList()->GetFirst(); n; n = n->GetNext()) {
        Node* node = static_cast<Node*>(n);
        // Names that differ only after byte 259 share one sprite.
        if (node->name && std::strncmp(node->name.get(), fileName, SPRCACHE_NAME_SIZE - 1) == 0) {
            node->lastUse = platform::GetMilliseconds();
            return node->sprite.get();
        }
    }
    Node* node = static_cast<Node*>(GetFree());  // free head to the used list's end
    if (!node) return nullptr;                   // 256 loaded: nothing drawn this time
    Empty(node);
    node->name = std::make_unique<char[]>(SPRCACHE_NAME_SIZE);
    std::strncpy(node->name.get(), fileName, SPRCACHE_NAME_SIZE - 1);
    node->name[SPRCACHE_NAME_SIZE - 1] = '\0';
    node->sprite = std::make_unique<CSprFile>();
    if (!m_graphics.LoadSpr(node->name.get(), node->sprite.get())) {
        // Left in the used list, the failed name would count as a hit next time.
        Drop(node);
        return nullptr;
    }
    node->lastUse = platform::GetMilliseconds();
    return node->sprite.get();
}

void CSprCache::DropStale() {
    const UI32 now = platform::GetMilliseconds();
    for (NListNode* n = GetUsedList()->GetFirst(); n;) {
        Node* node = static_cast<Node*>(n);
        // Stepped before Drop, which relinks the node.
        n = n->GetNext();
        // Unsigned subtraction survives the counter's wrap; 120,999 ms gives 120 and stays,
        // 121,000 ms goes.
        if ((now - node->lastUse) / 1000 >= SPRCACHE_STALE_SECONDS) Drop(node);
    }
}
