#pragma once
// The client's sound effects: the effect kinds of Data/SoundInfo.txt, a queue of at most ten
// requests of which one is played per pass of the main loop, and the sound device.
#include <memory>

#include "NLib/MainObjectFwd.h"
#include "NLib/NDataTypes.h"

class CSoundDevice;

constexpr SI32 MAX_SOUND_EFFECT_KIND = 900;
constexpr SI32 MAX_SOUND_EFFECT_FILE = 5;
constexpr SI32 MAX_SOUND_EFFECT_QUEUE = 10;
// Effects farther than this many tiles from the listening point on either axis are not heard.
constexpr SI32 SOUND_EFFECT_HEARING_TILES = 17;

struct sSoundEffectKind {
    SI32 siFileCount = 0;
    char szFile[MAX_SOUND_EFFECT_FILE][128] = {};  // "eft\<name>", without extension
};

// The current map as the sound manager sees it: its view-origin tile, which the camera keeps on the
// player's tile.
struct sSoundViewOrigin {
    SI32 siX;
    SI32 siY;
};

class CSoundManager {
public:
    // Makes the device on the installed output back-end, starts it and loads the effect kinds.
    explicit CSoundManager(cltCommonLogic* owner);
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    void LoadSoundInfo();
    // Queues an effect at a map tile; (0, 0) is an effect without a place. False, and nothing
    // queued, when ten wait or the effect number is outside 0..899.
    bool PushEffect(SI32 effect, SI32 x, SI32 y);
    // Plays the oldest queued effect; the current map is null until one is loaded.
    void PlayNextEffect(const sSoundViewOrigin* currentMap);

    CSoundDevice* GetDevice() const { return m_device.get(); }
    const sSoundEffectKind* GetKind(SI32 effect) const;
    SI32 GetQueueCount() const { return m_siQueueCount; }

private:
    struct Request {
        SI16 siEffect;
        SI16 siX;
        SI16 siY;
    };

    cltCommonLogic* m_owner;
    std::unique_ptr<CSoundDevice> m_device;
    std::unique_ptr<sSoundEffectKind[]> m_kinds;
    SI32 m_siQueueCount = 0;
    Request m_queue[MAX_SOUND_EFFECT_QUEUE] = {};
};
