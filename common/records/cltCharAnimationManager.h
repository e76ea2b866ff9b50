#pragma once
// A kind's animations: at most one per animation type (0..49), their frames held in at most six
// distinct sprite files shared by the kind's animations. Filled by the kind loader from
// KindInfo_SetFile and KindInfo_SetShadow; the characters' drawing and animation steps read it.
// A file's image is read only when one of its animations is first drawn or measured, and a kind's
// images are given back once none of its animations was used for five minutes.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"

class cltCharAnimationManager;

// Layout flags of an animation row.
constexpr UI32 CHARANI_FLAG_ONEBLOCK = 0x01;
constexpr UI32 CHARANI_FLAG_NINEBLOCK = 0x02;
constexpr UI32 CHARANI_FLAG_STILL = 0x10;
// Images not used for this long are given back.
constexpr UI32 CHARANI_IMAGE_KEEP_MS = 300000;

// The bytes of every loaded character image, raised by Load and lowered by FreeOldImages and Free.
SI64 GetLoadedCharImageBytes();

// What DecideDrawImg gives: the image, its frame, the mirror flag, the light overlay frame and the
// second animation with its frame.
struct cltCharDrawImage {
    CSprFile* pclImage = nullptr;
    SI32 siFrame = 0;
    bool bMirror = false;
    SI32 siLightFrame = -1;
    SI32 siSecondAni = 0;
    SI32 siSecondFrame = -1;
};

class cltCharAnimation {
public:
    explicit cltCharAnimation(cltCharAnimationManager* manager) : pclManager(manager) {}

    // Stores the row's values and binds the file to a slot of the manager (the image stays unread).
    void Init(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame, SI32 frameNum, SI32 stepLimit,
              SI32 frameDelay, SI32 flags, SI32 lightFrameBase, SI32 blendMode, SI32 alpha, SI32 secondAni,
              SI32 secondFrameBase);
    // Marks the use and reads the image when it holds no pixels yet; reported when the animation has
    // no image.
    void Load(UI32 time);
    // The frame and mirror flag for a direction code and a step (see the layouts in the .cpp).
    // withSecond: also give the second animation and its frame.
    void DecideDrawImg(SI32 direction, SI32 step, UI32 time, cltCharDrawImage* out, bool withSecond);
    // The frame count, 1 for a still animation.
    SI32 GetFrameNum() const { return (uiFlags & CHARANI_FLAG_STILL) && siFrameNum != 0 ? 1 : siFrameNum; }
    void GetShadowIndentXY(SI32* x, SI32* y) const {
        if (x) *x = siShadowIndentX;
        if (y) *y = siShadowIndentY;
    }
    void SetShadowIndentXY(SI32 x, SI32 y) {
        siShadowIndentX = x;
        siShadowIndentY = y;
    }

    SI32 siDirectional = 0;  // 1: frames laid out by direction
    cltCharAnimationManager* pclManager;
    SI32 siFileSlot = -1;  // the manager's file of its frames, -1 when none
    SI32 siAniType = 0;
    SI32 siFrameNum = 0;  // frames per direction block
    SI32 siStartFrame = 0;
    SI32 siStepLimit = 0;
    SI32 siFrameDelay = 0;
    UI32 uiFlags = 0;  // layout flags
    SI32 siLightFrameBase = 0;
    SI32 siBlendMode = 0;  // 0: the kind's own drawing mode
    SI32 siAlpha = 0;
    SI32 siSecondAni = 0;
    SI32 siSecondFrameBase = 0;
    SI32 siShadowIndentX = 0;
    SI32 siShadowIndentY = 0;
    UI32 uiLastUse = 0;  // milliseconds of the last Load
    CSprFile* pclImage = nullptr;  // the manager's image of the file slot, not owned
};

class cltCharAnimationManager {
public:
    static constexpr SI32 kMaxFiles = 6;
    static constexpr SI32 kMaxAnimations = 50;

    cltCharAnimationManager() = default;
    ~cltCharAnimationManager() { Free(); }
    cltCharAnimationManager(const cltCharAnimationManager&) = delete;
    cltCharAnimationManager& operator=(const cltCharAnimationManager&) = delete;

    // 1 when the animation was made; 0 when the type already has one (nothing changes) or lies
    // outside 0..49. A file that would be the seventh distinct one is reported and the animation
    // stays without image. Only the name is kept: the image is read at the first Load.
    SI32 Add(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame, SI32 frameNum,
             SI32 stepLimit, SI32 frameDelay, SI32 flags, SI32 lightFrameBase, SI32 blendMode, SI32 alpha,
             SI32 secondAni, SI32 secondFrameBase);
    // 1 with the image, frame and mirror flag to draw; 0, reported, when the kind lacks the type.
    // The character's animation-state words are not read.
    SI32 DecideDrawImg(SI32 aniType, SI32 direction, SI32 step, const SI32* aniState, UI32 time,
                       cltCharDrawImage* out, bool withSecond = true);
    // The shadow offsets; a missing type is reported and leaves the outputs.
    void GetShadowIndentXY(SI32 aniType, SI32* x, SI32* y) const;
    // 1 after setting the shadow offsets; 0, reported, when the type has no animation.
    SI32 SetShadowIndentXY(SI32 aniType, SI32 x, SI32 y);
    // The frame count (1 for a still animation), 0 when the type is missing or has no frames.
    SI32 GetFrameNum(SI32 aniType) const;
    // The frame size of the type's image, loading it; 0 when not loaded or the type is missing.
    SI32 GetImageXsize(SI32 aniType, UI32 time);
    SI32 GetImageYsize(SI32 aniType, UI32 time);

    // The type when it is above 0 and the kind has it, else -1.
    SI32 GetAniIndex(SI32 aniType) const;
    // The first existing type 0..49, else -1.
    SI32 GetFirstAniIndex() const;
    // Of an existing type; 0 for a missing one.
    SI32 GetFrameDelay(SI32 aniType) const;
    SI32 GetStepLimit(SI32 aniType) const;
    bool IsDirectional(SI32 aniType) const;
    // When none of the kind's loaded animations was used within five minutes of now, gives back
    // every loaded image. True when images were given back.
    bool FreeOldImages(UI32 now);

    cltCharAnimation* GetAnimation(SI32 aniType);
    const cltCharAnimation* GetAnimation(SI32 aniType) const;
    SI32 GetAnimationCount() const;
    SI32 GetFileCount() const;
    const char* GetFileName(SI32 slot) const;  // null for a free slot
    // The image object of a slot or of an animation's slot (made empty with the name); null when
    // none.
    CSprFile* GetImage(SI32 slot) const;
    CSprFile* GetAnimationImage(SI32 aniType) const;
    // Deletes the names, releases and deletes the images, deletes the animations.
    void Free();

    // Binds a file name: the slot holding the same name, else the first free slot with a copy of the
    // name and an empty image; -1 when all six hold other names.
    SI32 BindFile(const char* fileName);

private:
    std::unique_ptr<char[]> m_fileName[kMaxFiles];
    std::unique_ptr<CSprFile> m_image[kMaxFiles];
    std::unique_ptr<cltCharAnimation> m_animation[kMaxAnimations];
};
