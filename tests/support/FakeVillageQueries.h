/*
 * Each query has a public std::function whose parameters match the virtual method's. The override
 * checks at the moment of the call whether that function is set, passes its arguments on to it,
 * and otherwise asks Null() from the base class. A test can therefore set, replace or clear an
 * answer between two calls on the same object.
 */
#pragma once
// The city-hall manager's answers for tests: each question a test sets is answered by it, every
// other one by the null object. It fills the village slot while it lives.
#include <functional>

#include "common/services/VillageQueries.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakeVillageQueries : public FakeService<cltVillageQueries> {
public:
    std::function<bool(SI32, SI32&)> getVillageLevel;
    // The array comes by reference with its bound in the type, so whatever the function writes
    // lands in the caller's array.
    std::function<bool(SI32, SI32 (&)[MAX_VILLAGE_TOWER])> getVillageTowers;
    std::function<bool()> isWorldWar;
    std::function<bool(SI32)> hasMine;
    std::function<SI32()> getGuardVillage;
    std::function<bool(SI32, SI32)> hasEventStatue;
    std::function<bool(SI32, char*, SI32)> getRankNameText;
    std::function<bool(SI32, CSprFile**, SI32*)> getMarkSpr;
    std::function<void(SI32, bool)> endGuardian;
    std::function<SI32(SI32, bool)> getGuardianKind;

    // level goes through untouched: a set function has to fill it itself, as nothing here gives it
    // a value before or after.
    bool GetVillageLevel(SI32 village, SI32& level) override {
        return getVillageLevel ? getVillageLevel(village, level) : Null().GetVillageLevel(village, level);
    }
    bool GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) override {
        return getVillageTowers ? getVillageTowers(village, kinds) : Null().GetVillageTowers(village, kinds);
    }
    bool IsWorldWar() override { return isWorldWar ? isWorldWar() : Null().IsWorldWar(); }
    bool HasMine(SI32 mine) override { return hasMine ? hasMine(mine) : Null().HasMine(mine); }
    SI32 GetGuardVillage() override { return getGuardVillage ? getGuardVillage() : Null().GetGuardVillage(); }
    bool HasEventStatue(SI32 village, SI32 kind) override {
        return hasEventStatue ? hasEventStatue(village, kind) : Null().HasEventStatue(village, kind);
    }
    bool GetRankNameText(SI32 postKind, char* buffer, SI32 size) override {
        return getRankNameText ? getRankNameText(postKind, buffer, size) : Null().GetRankNameText(postKind, buffer, size);
    }
    bool GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) override {
        return getMarkSpr ? getMarkSpr(mark, image, frame) : Null().GetMarkSpr(mark, image, frame);
    }
    SI32 GetGuardianKind(SI32 village, bool castle) override {
        return getGuardianKind ? getGuardianKind(village, castle) : Null().GetGuardianKind(village, castle);
    }
    // Differs from the queries: with no function set the call does nothing and Null() isn't asked.
    // A test that must notice the call sets endGuardian, for instance to record both arguments.
    void EndGuardian(SI32 village, bool castle) override {
        if (endGuardian) endGuardian(village, castle);
    }
};

}  // namespace testsupport
