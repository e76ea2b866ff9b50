#pragma once
// The numbered table of global images: 302 sprite slots that game drawing everywhere asks for
// (effects, marks, counters, damage digits, item images, buff icons). Every slot's file name is
// registered when the table is made; a slot's sprite is loaded the first time it is asked for and
// kept until the table goes.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"

constexpr SI32 GLOBALIMAGE_SLOTS = 302;
constexpr SI32 GLOBALIMAGE_BUFF = 151;  // the buff icons, framed by GetBufImageFrame

class CGlobalImage {
public:
    // Registers the file list (SetFileList).
    explicit CGlobalImage(CGraphics& graphics = g_Graphics);
    ~CGlobalImage();
    CGlobalImage(const CGlobalImage&) = delete;
    CGlobalImage& operator=(const CGlobalImage&) = delete;

    // Empties every slot, then registers every file name. The damage-digit slots (213 to 235, 295,
    // 296) only with country switch 54 on; slot 61 by edition. Both are read from the main object.
    void SetFileList();
    // A slot's name, once: a second name is reported ("fdsf38jf") and the first kept; a name of 256
    // bytes or more with its terminator is reported ("vcv3fd") and the slot stays empty.
    void SetFileName(SI32 index, const char* name);
    // The slot's sprite, loaded on first use; a file that cannot be loaded leaves an empty sprite,
    // returned from then on without a new attempt. Null for a slot without a name or outside 0..301.
    CSprFile* GetImage(SI32 index);
    // The registered name of a slot, null when it has none.
    const char* GetFileName(SI32 index) const;
    // The frame of the buff icon sprite (slot 151) for a buff kind; 0 for kinds not in the table.
    static SI32 GetBufImageFrame(SI32 buffKind);

private:
    void Clear();

    CGraphics& m_graphics;
    std::unique_ptr<CSprFile> m_sprites[GLOBALIMAGE_SLOTS];
    std::unique_ptr<char[]> m_names[GLOBALIMAGE_SLOTS];
};
