/*
 * Turns queued effect numbers into calls on the sound device. Construction starts the device and
 * fills the kind table from the text file, translating names to numbers through the owner.
 * PushEffect then only stores a request; PlayNextEffect takes out the oldest, drops it if it is
 * out of hearing or has no file, and otherwise plays it at its horizontal tile offset from the
 * map's view origin.
 */
#include "graphics/CSoundManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/Services.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/CSoundDevice.h"
#include "graphics/GraphicsHost.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

CSoundManager::CSoundManager(cltCommonLogic* owner)
    : m_owner(owner), m_device(std::make_unique<CSoundDevice>()),
      m_kinds(std::make_unique<sSoundEffectKind[]>(MAX_SOUND_EFFECT_KIND)) {
    // The result is not checked, so the kinds are loaded even when the sound output could not be
    // set up.
    m_device->Init();
    LoadSoundInfo();
}

CSoundManager::~CSoundManager() {
    for (SI32 i = 0; i < MAX_SOUND_EFFECT_KIND; ++i) m_kinds[i] = sSoundEffectKind{};
    m_device.reset();
}

void CSoundManager::LoadSoundInfo() {
    const SI32 total = m_owner ? m_owner->GetUniqueFromHash("TOTAL_SOUND_EFFECT_TYPE_NUMBER") : 0;
    // Too large a total is only reported; loading goes on, and rows numbered outside the table are
    // skipped below.
    if (total > MAX_SOUND_EFFECT_KIND) ReportError("EffectTypeBufferOver", "TotalEffectTypeBuffer:%d", total);

    // every edition reads this table from the container
    TextTableReader table;
    if (!table.LoadNCRFile("Data/SoundInfo.txt")) {
        ReportError("Not LoadFromFile SoundInfo", "Error");
        return;
    }
    char name[128] = {};
    char file[128] = {};
    const TextTableColumn cols[] = {{TEXTTABLE_TEXT, name, sizeof name},
                                    {TEXTTABLE_TEXT, file, sizeof file},
                                    {TEXTTABLE_END, nullptr, 0}};
    // The reader is given the addresses of the two local buffers, so name and file hold the values
    // of the row just read.
    table.SetColumns(cols);
    while (!table.IsEnd()) {
        if (!table.ReadRow() || !name[0]) continue;
        // Without an owner no name can be resolved, and each named row is reported as not found.
        const SI32* number = m_owner ? m_owner->FindHashValue(name) : nullptr;
        if (!number) {
            char caption[256];
            std::snprintf(caption, sizeof caption, "Not Found SoundInfo in HashTable : %s", name);
            ReportError(caption, "Error");
            continue;
        }
        if (*number < 0 || *number >= MAX_SOUND_EFFECT_KIND) continue;
        sSoundEffectKind& kind = m_kinds[*number];
        // Clearing first lets a later row with the same number replace the earlier one. A file
        // that is empty or "NULL" leaves the count at 0, which PlayNextEffect treats as silent.
        kind = sSoundEffectKind{};
        if (file[0] && std::strcmp(file, "NULL") != 0) {
            char path[sizeof kind.szFile[0] + 8];
            std::snprintf(path, sizeof path, "eft\\%s", file);
            platform::CopyText(kind.szFile[0], sizeof kind.szFile[0], path);
            kind.siFileCount = 1;
        }
    }
}

bool CSoundManager::PushEffect(SI32 effect, SI32 x, SI32 y) {
    if (m_siQueueCount >= MAX_SOUND_EFFECT_QUEUE) return false;
    if (effect < 0 || effect >= MAX_SOUND_EFFECT_KIND) return false;
    // The range check above guarantees that the effect number fits 16 bits; the tile coordinates
    // are narrowed without a check.
    m_queue[m_siQueueCount++] = {static_cast<SI16>(effect), static_cast<SI16>(x), static_cast<SI16>(y)};
    return true;
}

void CSoundManager::PlayNextEffect(const sSoundViewOrigin* currentMap) {
    if (m_siQueueCount <= 0) return;
    const Request r = m_queue[0];
    // The request leaves the queue before it is judged, so one that is dropped below cannot hold
    // up the rest. The ranges overlap, hence memmove.
    std::memmove(&m_queue[0], &m_queue[1], sizeof(Request) * static_cast<size_t>(m_siQueueCount - 1));
    --m_siQueueCount;

    const bool inGame = MainService<CGraphicsHost>().GetGameStatus() == GAMESTATUS_INGAME;
    SI32 dx = 0;
    if (inGame && (r.siX || r.siY)) {
        if (!currentMap) return;
        // With the view origin at tile 100, an effect at tile 105 gets x = 5. A distance of 17
        // tiles is still heard, 18 is not.
        dx = r.siX - currentMap->siX;
        if (r.siX && r.siY &&
            (std::abs(r.siX - currentMap->siX) > SOUND_EFFECT_HEARING_TILES ||
             std::abs(r.siY - currentMap->siY) > SOUND_EFFECT_HEARING_TILES))
            return;
    }
    if (r.siEffect < 0 || r.siEffect >= MAX_SOUND_EFFECT_KIND) return;
    const sSoundEffectKind& kind = m_kinds[r.siEffect];
    if (kind.siFileCount <= 0) return;
    // In the game even an effect without a place stays silent until there is a map.
    if (inGame && !currentMap) return;

    // The count is above 0 here, so the modulo is valid; with a single file the index is 0.
    const SI32 index = platform::GameRand() % kind.siFileCount;
    char path[256];
    std::snprintf(path, sizeof path, "%s.wav", kind.szFile[index]);
    // the short effects 1 to 4 start again at each request and may sound twice at once
    const bool again = r.siEffect >= 1 && r.siEffect <= 4;
    m_device->PlayEffect(path, false, again, static_cast<float>(dx), 1.0f, again);
}

// The pointer leads into the manager's own table and must not be used after the manager is gone.
const sSoundEffectKind* CSoundManager::GetKind(SI32 effect) const {
    return effect >= 0 && effect < MAX_SOUND_EFFECT_KIND ? &m_kinds[effect] : nullptr;
}
