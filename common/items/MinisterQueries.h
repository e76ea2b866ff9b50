#pragma once
// What the items ask of the ministries (the server's minister table): minister 1's dismantling
// bonus and rate. Only the game server keeps the table; elsewhere the null object answers: there is no
// such minister.
#include "NLib/NDataTypes.h"

class cltMinisterQueries {
public:
    virtual ~cltMinisterQueries() = default;

    // Minister 1's dismantling bonus; false when there is no such minister.
    virtual bool GetDismantleBonus(SI16& bonus) = 0;
    // Minister 1's rate (percent); false when there is no such minister.
    virtual bool GetRate(SI32& rate) = 0;
    // The household ministry's level-20 bonus, in units of 100,000; false without the ministry.
    virtual bool GetLevelBonus(SI64& units) = 0;
    // The works ministry's rate (percent) on a skill's bonus money; false without the ministry.
    virtual bool GetSkillBonusRate(SI64& rate) = 0;
    // Money the server grants, charged to the ruler's budget; false when it cannot be.
    virtual bool ChargeRuler(SI64 amount) = 0;
    // The household ministry's tutorial-village bonus at level 30, in units of 100,000; false
    // without the ministry.
    virtual bool GetTutorialBonus(SI64& units) = 0;

    // The personal shops a village allows, set by the household ministry; false without it.
    virtual bool GetShopLimit(SI32&) { return false; }

    // The neutral answers, where no minister table implements this.
    static cltMinisterQueries& Null();
};

class cltNullMinisterQueries final : public cltMinisterQueries {
public:
    bool GetDismantleBonus(SI16&) override { return false; }
    bool GetRate(SI32&) override { return false; }
    bool GetLevelBonus(SI64&) override { return false; }
    bool GetSkillBonusRate(SI64&) override { return false; }
    bool ChargeRuler(SI64) override { return false; }
    bool GetTutorialBonus(SI64&) override { return false; }
};
