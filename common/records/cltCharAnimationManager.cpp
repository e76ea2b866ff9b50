#include "common/records/cltCharAnimationManager.h"

#include <cstring>
#include <new>

#include "NLib/NLog.h"
#include "common/records/KindServices.h"

SI32 cltCharAnimationManager::Add(SI32 aniType, SI32 directional, const char* fileName, SI32 startFrame,
                                  SI32 frameNum, SI32 stepLimit, SI32 frameDelay, SI32 flags,
                                  SI32 lightFrameBase, SI32 blendMode, SI32 alpha, SI32 secondAni,
                                  SI32 secondFrameBase) {
    if (aniType < 0 || aniType >= kMaxAnimations) {
        ReportError("cltCharAnimationManager::Add", "%d", aniType);
        return 0;
    }
    if (m_animation[aniType]) return 0;
    std::unique_ptr<cltCharAnimation> ani(new (std::nothrow) cltCharAnimation());
    if (!ani) return 0;
    ani->siDirectional = directional;
    ani->siAniType = aniType;
    ani->siStartFrame = startFrame;
    ani->siFrameNum = frameNum;
    ani->siStepLimit = stepLimit;
    ani->siFrameDelay = frameDelay;
    ani->uiFlags = static_cast<UI32>(flags);
    ani->siLightFrameBase = lightFrameBase;
    ani->siBlendMode = blendMode;
    ani->siAlpha = alpha;
    ani->siSecondAni = secondAni;
    ani->siSecondFrameBase = secondFrameBase;
    ani->siFileSlot = BindFile(fileName);
    m_animation[aniType] = std::move(ani);
    return 1;
}

SI32 cltCharAnimationManager::BindFile(const char* fileName) {
    if (!fileName || !fileName[0]) return -1;
    for (SI32 i = 0; i < kMaxFiles; ++i)
        if (m_fileName[i] && std::strcmp(m_fileName[i].get(), fileName) == 0) return i;
    for (SI32 i = 0; i < kMaxFiles; ++i) {
        if (m_fileName[i]) continue;
        size_t len = std::strlen(fileName);
        m_fileName[i].reset(new (std::nothrow) char[len + 1]);
        if (!m_fileName[i]) {
            ReportError("vcecxd", "Vdfsd:%s", fileName);
            continue;
        }
        std::memcpy(m_fileName[i].get(), fileName, len + 1);
        const cltKindServices& services = KindServices();
        if (services.LoadCharSprite) m_image[i] = services.LoadCharSprite(fileName);
        return i;
    }
    ReportError("vcecxd", "Vdfsd:%s", fileName);
    return -1;
}

SI32 cltCharAnimationManager::SetShadowIndentXY(SI32 aniType, SI32 x, SI32 y) {
    cltCharAnimation* ani = (aniType >= 0 && aniType < kMaxAnimations) ? m_animation[aniType].get() : nullptr;
    if (!ani) {
        ReportError("cltCharAnimationManager::SetShadowIndentXY", "%d", aniType);
        return 0;
    }
    ani->siShadowIndentX = x;
    ani->siShadowIndentY = y;
    return 1;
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
    return m_fileName[slot].get();
}

void* cltCharAnimationManager::GetImage(SI32 slot) const {
    if (slot < 0 || slot >= kMaxFiles) return nullptr;
    return m_image[slot].get();
}

void* cltCharAnimationManager::GetAnimationImage(SI32 aniType) const {
    const cltCharAnimation* ani = GetAnimation(aniType);
    return ani ? GetImage(ani->siFileSlot) : nullptr;
}

void cltCharAnimationManager::Free() {
    for (auto& f : m_fileName) f.reset();
    for (auto& i : m_image) i.reset();
    for (auto& a : m_animation) a.reset();
}
