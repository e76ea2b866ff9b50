/*
 * Turns a mark number into a file and a frame by taking off each file's share in turn. Load also
 * fills the name table that GetMarkSpr returns from.
 */
#include "graphics/cltVillageMark.h"

#include <cstdio>

#include "graphics/CGraphics.h"

void cltVillageMark::Load() {
    for (SI32 i = 0; i < kFileCount; ++i) {
        std::snprintf(m_szFileName[i], kFileNameSize, "GImg\\VillageMark%02d.Spr", i + 1);
        g_Graphics.LoadSpr(m_szFileName[i], &m_spr[i]);
    }
}

const char* cltVillageMark::GetMarkSpr(SI32 mark, CSprFile** spr, SI32* frame) {
    if (spr) *spr = nullptr;
    if (frame) *frame = 0;
    if (mark < 1 || mark > kMarkCount) return nullptr;
    // Mark 300 starts as 299 and loses 256, giving frame 43 of the second file; mark 607 ends at
    // frame 94 of the third.
    SI32 index = mark - 1;
    SI32 file = 0;
    while (index >= kMarksPerFile[file]) index -= kMarksPerFile[file++];
    if (spr) *spr = &m_spr[file];
    if (frame) *frame = index;
    return m_szFileName[file];
}

SI32 cltVillageMark::GetMarkCount() const {
    SI32 count = kMarkCount;
    for (SI32 i = 0; i < kFileCount; ++i)
        if (!m_spr[i].IsLoaded()) count -= kMarksPerFile[i];
    return count;
}

void cltVillageMark::Release() {
    for (CSprFile& s : m_spr) g_Graphics.FreeSpr(&s);
}
