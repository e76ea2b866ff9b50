/*
 * Turns an animation type, a direction code and a step into a sprite image, a frame number and a
 * mirror flag, and manages the memory of those images. Add creates an animation, whose Init binds
 * its file to a slot through BindFile, so animations naming the same file share one image object.
 * Drawing and measuring go through Load, which notes the time of use and reads the pixels if they
 * are absent. FreeOldImages later uses those times to decide whether the pixels can go. Load,
 * FreeOldImages and Free must keep the global byte count in step with the images that are loaded.
 */
#include "common/records/cltCharAnimationManager.h"

#include <cstring>
#include <new>

#include "NLib/NLog.h"
#include "graphics/CGraphics.h"

namespace {

// Every loaded character image, on the main thread only.
SI64 g_loadedImageBytes = 0;

// Ties a direction code to the position of its frame block in the file. Two codes may share a
// block, one of them drawn mirrored.
struct DirectionBlock {
    SI32 siDirection;
    SI32 siBlock;
    bool bMirror;
};

// Nine direction blocks: the eight directions and the eight in-between codes, mirrored where the
// file holds only one side.
constexpr DirectionBlock kNineBlocks[] = {
    {65, 0, false},   {1007, 1, false}, {1, 2, false},    {1000, 3, false}, {5, 4, false},   {1001, 5, false},
    {4, 6, false},    {1002, 7, false}, {20, 8, false},   {1006, 1, true},  {64, 2, true},   {1005, 3, true},
    {80, 4, true},    {1004, 5, true},  {16, 6, true},    {1003, 7, true},
};
// Five direction blocks: the left half and the two straight directions, the right half mirrored.
constexpr DirectionBlock kFiveBlocks[] = {
    {65, 0, false}, {1, 1, false}, {5, 2, false}, {4, 3, false}, {20, 4, false},
    {64, 1, true},  {80, 2, true}, {16, 3, true},
};

// Gives null for a code the table lacks, so callers must test the result before using the block.
template <size_t N>
const DirectionBlock* FindBlock(const DirectionBlock (&table)[N], SI32 direction) {
    for (const DirectionBlock& b : table)
        if (b.siDirection == direction) return &b;
    return nullptr;
}

}  // namespace

SI64 GetLoadedCharImageBytes() { return g_loadedImageBytes; }

// ---- cltCharAnimation ----

void cltCharAnimation::Init(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame, SI32 frameNum,
                            SI32 stepLimit, SI32 frameDelay, SI32 flags, SI32 lightFrameBase, SI32 blendMode,
                            SI32 alpha, SI32 secondAni, SI32 secondFrameBase) {
    siDirectional = directional;
    siAniType = aniType;
    siStartFrame = startFrame;
    siFrameNum = frameNum;
    siStepLimit = stepLimit;
    siFrameDelay = frameDelay;
    uiFlags = static_cast<UI32>(flags);
    siLightFrameBase = lightFrameBase;
    siBlendMode = blendMode;
    siAlpha = alpha;
    siSecondAni = secondAni;
    siSecondFrameBase = secondFrameBase;
    // Both fields get their empty values before the manager is asked, so an animation without a
    // manager has no image and no slot.
    pclImage = nullptr;
    siFileSlot = -1;
    if (!pclManager) return;
    siFileSlot = pclManager->BindFile(fileName);
    // A refused file gives slot -1, for which GetImage answers null. Load then reports the
    // animation on each use.
    pclImage = pclManager->GetImage(siFileSlot);
}

void cltCharAnimation::Load(UI32 time) {
    if (!pclImage) {
        ReportError("cltCharAnimation::Load", "13975:anitype:%d ref:%d", static_cast<int>(siAniType),
                    static_cast<int>(siFileSlot));
        return;
    }
    // The time is noted before the loaded test, because a use of an image already in memory must
    // also delay its release.
    uiLastUse = time;
    if (pclImage->IsLoaded()) return;
    const char* name = pclManager ? pclManager->GetFileName(siFileSlot) : nullptr;
    if (!name) return;
    // Bytes are added only when pixels really arrived. An animation sharing this image returns at
    // the loaded test above, so a shared image is counted once.
    if (g_Graphics.LoadSpr(name, pclImage) && pclImage->IsLoaded())
        g_loadedImageBytes += static_cast<SI64>(pclImage->Header.uiDataSize);
}

void cltCharAnimation::DecideDrawImg(SI32 direction, SI32 step, UI32 time, cltCharDrawImage* out, bool withSecond) {
    const SI32 n = siFrameNum;
    const SI32 s = siStartFrame;
    // a still animation shows the first frame of its block; a count of 0 has no frame to wrap to
    const SI32 m = GetFrameNum();
    // With 5 frames, step 7 becomes 2. A still animation has a count of 1, so every positive step
    // becomes 0. Only the upper end is wrapped, so step must not be negative.
    if (m <= 0) step = 0;
    else if (step >= m) step %= m;

    SI32 frame = 0;
    bool mirror = false;
    // Without directional layout the file holds a single run of frames, and the direction is
    // ignored.
    if (siDirectional != 1) {
        frame = s + step;
    } else if (uiFlags & CHARANI_FLAG_NINEBLOCK) {
        const DirectionBlock* b = FindBlock(kNineBlocks, direction);
        // Blocks lie siFrameNum frames apart, even for a still animation. With start 10, 6 frames
        // and step 2, direction 1005 finds block 3 mirrored: 10 + 3 * 6 + 2 = 30.
        frame = b ? s + b->siBlock * n + step : step;
        mirror = b && b->bMirror;
    } else if (uiFlags & CHARANI_FLAG_ONEBLOCK) {
        // Both sides use the same frames here, and the second group of codes only adds the mirror
        // flag. Any other code leaves frame 0, unmirrored.
        if (direction == 1 || direction == 4 || direction == 5 || direction == 20) {
            frame = s + step;
        } else if (direction == 16 || direction == 64 || direction == 65 || direction == 80) {
            frame = s + step;
            mirror = true;
        }
    } else {
        const DirectionBlock* b = FindBlock(kFiveBlocks, direction);
        if (b) {
            // With start 0, 8 frames and step 3, direction 80 gives 2 * 8 + 3 = 19, mirrored. An
            // unknown code keeps frame 0.
            frame = s + b->siBlock * n + step;
            mirror = b->bMirror;
        }
    }

    // This comes before the test of out, so a call with a null out still loads the image and marks
    // its use.
    Load(time);
    if (!out) return;
    out->pclImage = pclImage;
    out->siFrame = frame;
    out->bMirror = mirror;
    // The overlay frames follow the same layout as the main ones, so the offset from the start
    // frame carries over. Base 100, start 10 and frame 30 give 120; a negative base means no
    // overlay.
    out->siLightFrame = siLightFrameBase >= 0 ? siLightFrameBase + frame - s : -1;
    // When withSecond is false the two second fields are not written and keep what the caller had
    // in them.
    if (withSecond) {
        const bool second = siSecondAni >= 1 && siSecondFrameBase >= 0;
        out->siSecondAni = second ? siSecondAni : 0;
        out->siSecondFrame = second ? siSecondFrameBase + frame - s : -1;
    }
}

// ---- cltCharAnimationManager ----

SI32 cltCharAnimationManager::Add(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame,
                                  SI32 frameNum, SI32 stepLimit, SI32 frameDelay, SI32 flags,
                                  SI32 lightFrameBase, SI32 blendMode, SI32 alpha, SI32 secondAni,
                                  SI32 secondFrameBase) {
    if (aniType < 0 || aniType >= kMaxAnimations) {
        ReportError("cltCharAnimationManager::Add", "%d", aniType);
        return 0;
    }
    // The first row of a type wins; a later one changes nothing and binds no file.
    if (m_animation[aniType]) return 0;
    std::unique_ptr<cltCharAnimation> ani(new (std::nothrow) cltCharAnimation(this));
    if (!ani) return 0;
    ani->Init(aniType, directional, fileName, startFrame, frameNum, stepLimit, frameDelay, flags, lightFrameBase,
              blendMode, alpha, secondAni, secondFrameBase);
    m_animation[aniType] = std::move(ani);
    return 1;
}

SI32 cltCharAnimationManager::BindFile(const char* fileName) {
    if (!fileName || !fileName[0]) return -1;
    // All slots are searched for the name before a free one is taken, otherwise a file could
    // occupy two slots. The comparison is case-sensitive.
    for (SI32 i = 0; i < kMaxFiles; ++i)
        if (m_fileName[i] && std::strcmp(m_fileName[i].get(), fileName) == 0) return i;
    for (SI32 i = 0; i < kMaxFiles; ++i) {
        if (m_fileName[i]) continue;
        const size_t len = std::strlen(fileName);
        std::unique_ptr<char[]> name(new (std::nothrow) char[len + 1]);
        std::unique_ptr<CSprFile> image(new (std::nothrow) CSprFile());
        if (!name || !image) {
            ReportError("vcecxd", "Vdfsd:%s", fileName);
            continue;
        }
        std::memcpy(name.get(), fileName, len + 1);
        // Name and image are stored together, only after both allocations succeeded, so a slot
        // never has one without the other.
        m_fileName[i] = std::move(name);
        m_image[i] = std::move(image);
        return i;
    }
    ReportError("vcecxd", "Vdfsd:%s", fileName);
    return -1;
}

SI32 cltCharAnimationManager::DecideDrawImg(SI32 aniType, SI32 direction, SI32 step, const SI32* aniState, UI32 time,
                                            cltCharDrawImage* out, bool withSecond) {
    (void)aniState;
    cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani) {
        ReportError("cltCharAnimationManager::DecideDrawImg", "%d %d %d", static_cast<int>(aniType),
                    static_cast<int>(direction), static_cast<int>(step));
        return 0;
    }
    ani->DecideDrawImg(direction, step, time, out, withSecond);
    return 1;
}

void cltCharAnimationManager::GetShadowIndentXY(SI32 aniType, SI32* x, SI32* y) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani) {
        ReportError("cltCharAnimationManager::GetShadowIndentXY", "%d", static_cast<int>(aniType));
        return;
    }
    ani->GetShadowIndentXY(x, y);
}

SI32 cltCharAnimationManager::SetShadowIndentXY(SI32 aniType, SI32 x, SI32 y) {
    cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani) {
        ReportError("cltCharAnimationManager::SetShadowIndentXY", "%d", static_cast<int>(aniType));
        return 0;
    }
    ani->SetShadowIndentXY(x, y);
    return 1;
}

SI32 cltCharAnimationManager::GetFrameNum(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani || ani->siFrameNum <= 0) return 0;
    return ani->GetFrameNum();
}

SI32 cltCharAnimationManager::GetImageXsize(SI32 aniType, UI32 time) {
    cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani) return 0;
    // Measuring counts as a use: it may read the file at once, and it restarts the time the image
    // is kept.
    ani->Load(time);
    return ani->pclImage && ani->pclImage->IsLoaded() ? ani->pclImage->GetXSize() : 0;
}

SI32 cltCharAnimationManager::GetImageYsize(SI32 aniType, UI32 time) {
    cltCharAnimation* ani = GetAnimation(aniType);
    if (!ani) return 0;
    ani->Load(time);
    return ani->pclImage && ani->pclImage->IsLoaded() ? ani->pclImage->GetYSize() : 0;
}

SI32 cltCharAnimationManager::GetAniIndex(SI32 aniType) const {
    // Type 0 gives -1 even when it exists, while GetFirstAniIndex can return 0.
    return aniType > 0 && GetAnimation(aniType) ? aniType : -1;
}

SI32 cltCharAnimationManager::GetFirstAniIndex() const {
    for (SI32 i = 0; i < kMaxAnimations; ++i)
        if (m_animation[i]) return i;
    return -1;
}

SI32 cltCharAnimationManager::GetFrameDelay(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    return ani ? ani->siFrameDelay : 0;
}

SI32 cltCharAnimationManager::GetStepLimit(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    return ani ? ani->siStepLimit : 0;
}

bool cltCharAnimationManager::IsDirectional(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    return ani && ani->siDirectional == 1;
}

bool cltCharAnimationManager::FreeOldImages(UI32 now) {
    bool anyLoaded = false;
    for (const auto& a : m_animation) {
        if (!a || !a->pclImage || !a->pclImage->IsLoaded()) continue;
        anyLoaded = true;
        // a use on the wrapping clock, at most five minutes ago, keeps every image
        if (now - a->uiLastUse < CHARANI_IMAGE_KEEP_MS) return false;
    }
    if (!anyLoaded) return false;
    // The walk goes over images, not animations, so the bytes of a shared image are subtracted
    // once.
    for (auto& image : m_image) {
        if (!image || !image->IsLoaded()) continue;
        g_loadedImageBytes -= static_cast<SI64>(image->Header.uiDataSize);
        // Only the content is dropped. The image object stays, because the animations' pclImage
        // pointers still refer to it.
        image->Clear();
    }
    return true;
}

cltCharAnimation* cltCharAnimationManager::GetAnimation(SI32 aniType) {
    // Every lookup by type passes this range test, so callers see null both for a bad number and
    // for a type never added.
    if (aniType < 0 || aniType >= kMaxAnimations) return nullptr;
    return m_animation[aniType].get();
}

const cltCharAnimation* cltCharAnimationManager::GetAnimation(SI32 aniType) const {
    if (aniType < 0 || aniType >= kMaxAnimations) return nullptr;
    return m_animation[aniType].get();
}

SI32 cltCharAnimationManager::GetAnimationCount() const {
    SI32 n = 0;
    for (const auto& a : m_animation) n += a ? 1 : 0;
    return n;
}

SI32 cltCharAnimationManager::GetFileCount() const {
    SI32 n = 0;
    for (const auto& f : m_fileName) n += f ? 1 : 0;
    return n;
}

const char* cltCharAnimationManager::GetFileName(SI32 slot) const {
    if (slot < 0 || slot >= kMaxFiles) return nullptr;
    // The manager owns the text, and the pointer ends with Free.
    return m_fileName[slot].get();
}

CSprFile* cltCharAnimationManager::GetImage(SI32 slot) const {
    if (slot < 0 || slot >= kMaxFiles) return nullptr;
    return m_image[slot].get();
}

CSprFile* cltCharAnimationManager::GetAnimationImage(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    return ani ? GetImage(ani->siFileSlot) : nullptr;
}

void cltCharAnimationManager::Free() {
    for (auto& f : m_fileName) f.reset();
    for (auto& i : m_image) {
        // The size must leave the global count before the image is deleted, as the header holding
        // it goes too.
        if (i && i->IsLoaded()) g_loadedImageBytes -= static_cast<SI64>(i->Header.uiDataSize);
        i.reset();
    }
    // The animations hold plain pointers to the images just deleted, so they have to go in the
    // same call. A second Free finds nothing left, which lets the destructor call it again.
    for (auto& a : m_animation) a.reset();
}
