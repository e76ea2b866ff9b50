#pragma once
// The magic in flight: for each magic type a pool of ready-made magic objects split into an active
// and a free list, the queue of hit records the objects hand to the battle rules, the count of
// casts per kind (written to Config/MagicUse.log in the server), the kind table, and the rules of
// what a cast costs and what it can do. Nothing is allocated after construction.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "NLib/NotBuilt.h"
#include "common/combat/cltMagic.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/records/MagicKindRecord.h"
#include "common/services/MagicEffects.h"

class cltCharCommon;
class cltMapCommon;

constexpr SI32 MAGIC_POOL_COUNT = 84;
constexpr UI32 MAGIC_HIT_SIZE = 256;
constexpr UI32 MAGIC_USE_LOG_INTERVAL = 600000;  // ms

// One pending hit record of a magic object, opaque to the manager.
class cltMagicHitNode : public NListNode {
public:
    cltMagicHitNode() : NListNode(0) {}
    // At most 256 bytes are kept.
    void SetHit(const void* data, SI32 length);
    void GetHit(void* dst, SI32* length) const;
    void ClearHit();

private:
    UI8 aData[MAGIC_HIT_SIZE] = {};
    SI32 siDataSize = 0;
};

class cltMagicManager : public NNodePool, public cltMagicEffects {
public:
    using ServiceInterface = cltMagicEffects;
    // Builds the object of a pool of a type; the magic classes come with their own factory.
    using MagicFactory = cltMagic* (*)(SI32 type, cltMagicManager* manager);

    // The pools sized for the program mode (100 objects each in the client and the map editor, 1,500
    // in the server; type 61's twice), the kind table with its names and data files.
    explicit cltMagicManager(SI32 programMode, MagicFactory factory = nullptr);
    ~cltMagicManager() override;
    cltMagicManager(const cltMagicManager&) = delete;
    cltMagicManager& operator=(const cltMagicManager&) = delete;

    cltMagicKindInfo* GetMagicKindInfo() { return m_pclKindInfo.get(); }
    const cltMagicKindInfo* GetMagicKindInfo() const { return m_pclKindInfo.get(); }
    bool SetMagicKind(SI32 magic, const cltMagicKindRecord& record) { return m_pclKindInfo->SetRecord(magic, record); }

    // ---- cltMagicEffects ----
    SI32 FindMagicKind(const char* name) override;
    void Draw() override { DrawAll(); }
    // Null outside 0..114.
    const cltMagicKindRecord* GetMagicKind(SI32 magic) const override { return m_pclKindInfo->GetRecord(magic); }
    SI32 GetMagicType(SI32 kind) const override { return m_pclKindInfo->GetValue(kind); }
    SI32 GetMagicMana(SI32 kind, SI32 skillLevel, SI32 charId) override;
    bool Cast(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) override;
    // The character's blessings counted down (six ticks a server step, none in the client) and drawn.
    void ExpireState(cltCharCommon& character) override;
    void DrawState(cltCharCommon& character, SI32 x, SI32 y) override;
    SI32 GetBlessLifeBonus(const cltCharCommon& character) override;

    // ---- the running magic ----
    // One frame of every active magic; in the server the use log every ten minutes.
    virtual void Action();
    void DrawAll();
    // Every magic and every pending hit back to its free list.
    void ClearAll();
    // False when no free node is left (the record is dropped).
    bool QueueHit(const void* data, SI32 length);
    // The oldest pending hit record; false when none is pending.
    bool PopHit(void* dst, SI32* length);
    // One more cast of a kind 0..114.
    void AddUseCount(SI32 kind) override;
    void WriteUseLog();

    // ---- the cost and power rules ----
    bool GetMagicDamage(const sMagicInfo& info, SI32 power, SI32 skillLevel, SI32* min, SI32* max, SI32 organValue);
    bool GetMagicDamageBonus(SI32 kind, SI32 skillLevel, SI32* min, SI32* max);
    // A roll from min to max (min when max is below it); always true.
    bool GetRandDamage(SI32 min, SI32 max, SI32* value);

    // The pool of a type (0..83), -1 for a type without one.
    static SI32 PoolOfType(SI32 type);
    SI32 GetActiveCount(SI32 type) const;
    SI32 GetFreeCount(SI32 type) const;
    SI32 GetPendingHitCount() const { return m_hitPending.GetCount(); }
    SI32 GetFreeHitCount() const { return m_hitFree.GetCount(); }
    SI32 GetUseCount(SI32 kind) const { return kind >= 0 && kind < MAX_MAGIC_KIND ? siUseCount[kind] : 0; }
    // The first active object of a type's pool; null when none.
    cltMagic* GetFirstActive(SI32 type) const;
    SI32 GetProgramMode() const { return siProgramMode; }

private:
    struct sPool {
        NList clActive;
        NList clFree;
    };
    sPool m_pools[MAGIC_POOL_COUNT];
    NList m_hitPending;
    NList m_hitFree;
    std::unique_ptr<cltMagicKindInfo> m_pclKindInfo;
    SI32 siUseCount[MAX_MAGIC_KIND] = {};
    UI32 uiLastUseLogTime = 0;
    SI32 siProgramMode;
};
