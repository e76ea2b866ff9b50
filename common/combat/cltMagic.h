#pragma once
// The base of every magic object: a node of its pool's lists in the magic manager. Until the magic
// classes are built every pool holds base objects: a cast keeps its request and arguments, the magic
// ends at its first step and draws nothing.
#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "common/records/MagicKindRecord.h"

class cltMagicManager;
class cltMapCommon;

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
    virtual bool Set(const sMagicInfo& info, SI32 power, cltMapCommon* map, SI32 skillLevel, SI32 organValue) {
        clInfo = info;
        siKind = info.siKind;
        siPower = power;
        pclMap = map;
        siSkillLevel = skillLevel;
        siOrganValue = organValue;
        siActive = 1;
        return true;
    }
    // One frame; true when the magic has ended.
    virtual bool Action() { return true; }
    virtual void Draw() {}

    SI32 GetKind() const { return siKind; }
    SI32 GetActive() const { return siActive; }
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
    SI32 siKind = 0;
    sMagicInfo clInfo;
    SI32 siPower = 0;
    cltMapCommon* pclMap = nullptr;
    SI32 siSkillLevel = 0;
    SI32 siOrganValue = 0;
};
