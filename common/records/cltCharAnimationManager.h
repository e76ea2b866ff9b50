#pragma once
// A kind's animations: at most one per animation type (0..49), their frames held in at most six
// distinct sprite files shared by the kind's animations. Filled by the kind loader from
// KindInfo_SetFile and KindInfo_SetShadow; the characters' drawing reads it.
#include <memory>

#include "NLib/NDataTypes.h"

class cltCharAnimationManager;

class cltCharAnimation {
public:
    SI32 siDirectional = 0;      // 1: frames laid out by direction
    SI32 siFileSlot = -1;        // the manager's file of its frames, -1 when none
    SI32 siAniType = 0;
    SI32 siFrameNum = 0;         // frames per direction block
    SI32 siStartFrame = 0;
    SI32 siStepLimit = 0;
    SI32 siFrameDelay = 0;
    UI32 uiFlags = 0;            // layout flags
    SI32 siLightFrameBase = 0;
    SI32 siBlendMode = 0;        // 0: the kind's own drawing mode
    SI32 siAlpha = 0;
    SI32 siSecondAni = 0;
    SI32 siSecondFrameBase = 0;
    SI32 siShadowIndentX = 0;
    SI32 siShadowIndentY = 0;
};

class cltCharAnimationManager {
public:
    static constexpr SI32 kMaxFiles = 6;
    static constexpr SI32 kMaxAnimations = 50;

    cltCharAnimationManager() = default;
    ~cltCharAnimationManager() = default;
    cltCharAnimationManager(const cltCharAnimationManager&) = delete;
    cltCharAnimationManager& operator=(const cltCharAnimationManager&) = delete;

    // 1 when the animation was made; 0 when the type already has one (nothing changes) or lies
    // outside 0..49. A file that would be the seventh distinct one is reported and the animation
    // stays without image. A file is loaded (through the installed sprite loader) when it first
    // takes a slot.
    SI32 Add(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame, SI32 frameNum,
             SI32 stepLimit, SI32 frameDelay, SI32 flags, SI32 lightFrameBase, SI32 blendMode, SI32 alpha,
             SI32 secondAni, SI32 secondFrameBase);
    // 1 after setting the shadow offsets; 0, reported, when the type has no animation.
    SI32 SetShadowIndentXY(SI32 aniType, SI32 x, SI32 y);

    const cltCharAnimation* GetAnimation(SI32 aniType) const;
    SI32 GetAnimationCount() const;
    SI32 GetFileCount() const;
    const char* GetFileName(SI32 slot) const;  // null for a free slot
    // The loaded sprite of a slot or of an animation's slot; null when none.
    void* GetImage(SI32 slot) const;
    void* GetAnimationImage(SI32 aniType) const;
    // Deletes the names, the images and the animations.
    void Free();

private:
    SI32 BindFile(const char* fileName);

    std::unique_ptr<char[]> m_fileName[kMaxFiles];
    std::shared_ptr<void> m_image[kMaxFiles];
    std::unique_ptr<cltCharAnimation> m_animation[kMaxAnimations];
};
