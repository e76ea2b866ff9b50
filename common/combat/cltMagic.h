#pragma once
// The base of every magic object: a node of its pool's lists in the magic manager. It times the
// magic in steps of frames, picks its image from the global images and hands hit records to the
// manager's queue. In the server a magic only queues hits; in the client it only draws and plays
// sounds. The pools hold the objects of the magic classes (cltMagicClasses.h).
#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "common/records/MagicKindRecord.h"

class cltMagicManager;
class cltMapCommon;
class CSprFile;

class cltMagic : public NListNode {
public:
    explicit cltMagic(cltMagicManager* manager) : NListNode(0), pclMagicManager(manager) {}
    ~cltMagic() override = default;

    // Back to the state of a free object before Set.
    virtual void Reset() {
        siStep = siFrame = 0;
        siActive = 0;
        clInfo = sMagicInfo();
        siPower = siSkillLevel = siOrganValue = 0;
        pclMap = nullptr;
    }
    // Starts the magic of a cast; false refuses it.
    virtual bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue);
    // Step 0, frame 0, running.
    virtual void Start() {
        siStep = 0;
        siFrame = 0;
        siActive = 1;
    }
    // One frame: the frame counter, then the step; true when the last step has run out.
    virtual bool Action();
    virtual void Draw() {}
    // Hands a hit record of `size` bytes to the manager's queue; false when the queue had no room.
    virtual bool Hit(const sMagicHitInfo* record, SI32 size);

    // The kind's data row, with its step count.
    void SetKind(SI32 kind);
    // Global image n as the image to draw; null when it cannot be had.
    void SetImage(SI32 n);

    // A hit of the code with its value (and the ring's or the square's extra values), queued only in
    // the server and only for a value other than 0; false when nothing was queued.
    bool SendHit(SI32 hitCode, SI32 value, SI32 extra0 = 0, SI32 extra1 = 0, SI32 extra2 = 0);
    // A sound by its name at a tile, only outside the server.
    void PlaySound(const char* name, SI32 x, SI32 y) const;
    // The first frame of a step: where the class rules place what happens "at step s, frame 0"
    // (never true for step 0).
    bool IsStepStart(SI32 step) const { return siFrame == 0 && siStep == step; }

    SI32 GetKind() const { return siKind; }
    SI32 GetActive() const { return siActive; }
    void SetActive(SI32 active) { siActive = active; }
    SI32 GetStep() const { return siStep; }
    void SetStep(SI32 step) { siStep = step; }
    SI32 GetStepNum() const { return siStepNum; }
    SI32 GetFrame() const { return siFrame; }
    const cltMagicKindRecord* GetKindRecord() const { return pclKindRecord; }
    void SetKindRecord(const cltMagicKindRecord* record) { pclKindRecord = record; }
    CSprFile* GetImage() const { return pclImage; }
    cltMagicManager* GetMagicManager() const { return pclMagicManager; }
    const sMagicInfo& GetInfo() const { return clInfo; }
    SI32 GetPower() const { return siPower; }
    cltMapCommon* GetMap() const { return pclMap; }
    SI32 GetSkillLevel() const { return siSkillLevel; }
    SI32 GetOrganValue() const { return siOrganValue; }

protected:
    SI32 siStep = 0;
    SI32 siStepNum = 0;
    SI32 siFrame = 0;
    cltMagicManager* pclMagicManager;
    SI32 siActive = 0;
    const cltMagicKindRecord* pclKindRecord = nullptr;
    CSprFile* pclImage = nullptr;
    SI32 siKind = 0;
    sMagicInfo clInfo;
    SI32 siPower = 0;
    cltMapCommon* pclMap = nullptr;
    SI32 siSkillLevel = 0;
    SI32 siOrganValue = 0;
};
