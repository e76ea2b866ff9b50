#pragma once
// A client character's effect objects as the character reaches them: combat makes them (the
// character layer cannot name its classes) and the character starts, steps and draws them at the
// anchors it computes. A character made without an effect maker has none.
#include "NLib/NDataTypes.h"

class cltCharEffectSet {
public:
    virtual ~cltCharEffectSet() = default;

    // Starts and settings.
    virtual void SetBossMark(SI32 kind) = 0;  // 0 none, 1 big, other small
    virtual void StartWarp() = 0;
    virtual void StartLevelUp() = 0;
    virtual void StartSkillLevelUp() = 0;
    virtual void StartMVP() = 0;
    virtual void SetEnchant(SI32 number) = 0;  // 1-4, 0 off
    virtual SI32 GetEnchant() const = 0;
    virtual void StartQuestReceive(SI32 firstStep) = 0;
    virtual void StartQuestClear() = 0;
    virtual void SetEmoticon(SI32 first, SI32 last, SI32 hold) = 0;
    virtual void StopEmoticon() = 0;
    virtual bool IsEmoticonOn() const = 0;
    virtual void SetExpNumber(SI32 value, SI32 duration) = 0;
    virtual void AddSkillExpLine(SI16 skill, SI32 value, SI32 duration) = 0;
    virtual void SetHealNumber(SI32 value, SI32 duration) = 0;

    // The action step: the boss mark and the warp flash (true when their animation wraps or ends),
    // the heart and clover flags, the cushion item while sitting (else 0), the numbers.
    virtual bool StepBossMark() = 0;
    virtual bool StepWarp() = 0;
    virtual void StepLoops(SI32 heart, SI32 fourLeaf) = 0;
    virtual void StepCushions(SI32 item, SI32 kind, SI32 direction) = 0;
    virtual void StepNumbers() = 0;

    // The drawing, at the places of the character's drawing order.
    virtual void DrawBossMark(SI32 x, SI32 footY) = 0;
    virtual void DrawHeartAndCushion(SI32 x, SI32 footY) = 0;
    virtual void DrawFourLeafAndPet(SI32 x, SI32 headY, SI32 footY, bool riding) = 0;
    virtual void DrawWarp(SI32 x, SI32 y) = 0;
    // The bursts, the glow, the aura (kind type), the quest effects, the numbers and the emoticon.
    virtual void DrawOver(SI32 x, SI32 headY, SI32 kindType) = 0;
};
