#pragma once
// The magic classes' rig: the client test map in view (tile (10, 10) at screen point (400, 300); a
// map pixel point (x, y) is drawn at (x + 400, y - 100)), the magic, bullet and smoke managers of
// the program mode, kinds of a type with the timing a test gives, and the records of a run of
// frames: the hit records queued, the drawing calls, the smokes set and the sounds queued.
#include <gtest/gtest.h>

#include <utility>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltSmokeManager.h"
#include "tests/common/characters/ClientCharTestSupport.h"

namespace magictest {

// A queued hit record: code, value and the three extra values, with its length.
struct Hit {
    SI32 length, code, value, e0, e1, e2;
    bool operator==(const Hit& o) const {
        return length == o.length && code == o.code && value == o.value && e0 == o.e0 && e1 == o.e1 && e2 == o.e2;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Hit& h) {
    return os << "{" << h.length << " " << h.code << " " << h.value << " " << h.e0 << " " << h.e1 << " " << h.e2 << "}";
}

struct SmokeSet {
    SI32 kind, x, y;
    bool operator==(const SmokeSet& o) const { return kind == o.kind && x == o.x && y == o.y; }
};
inline std::ostream& operator<<(std::ostream& os, const SmokeSet& s) {
    return os << "{" << s.kind << " at " << s.x << "," << s.y << "}";
}

class MagicClassTest : public clienttest::ClientCharTest {
protected:
    void SetUp() override {
        ClientCharTest::SetUp();
        Managers();
    }
    // The server's main object with the test map (no view).
    void ServerMode() {
        Start(PROGRAMMODE_SERVER);
        Managers();
    }
    void Managers() {
        const SI32 mode = main->siProgramMode;
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(mode));
        bullets = main->Install(MainManagerMember<cltBulletManager>(), new cltBulletManager(mode));
        smokes = main->Install(MainManagerMember<cltSmokeManager>(), new cltSmokeManager(mode));
        const char* names[] = {"SOUND_EFFECT_MAGIC_THUNDER_FIRE",   "SOUND_EFFECT_GOLDBEETLE_STONE",
                               "SOUND_EFFECT_MAGIC_SWORDBOMB_FIRE", "SOUND_EFFECT_PRIEST_ATTACK",
                               "SOUND_EFFECT_DRACULA_MAGIC",        "SOUND_EFFECT_GREATWALLTWINHEAD_MAGIC",
                               "SOUND_EFFECT_MAGIC_FLAME_FIRE",     "SOUND_EFFECT_MAGIC_WHIRLPOOL_FIRE",
                               "SOUND_EFFECT_MAGIC_LASERBEAM_FIRE", "SOUND_EFFECT_MAGIC_METEOR_MULTI_FIRE",
                               "SOUND_EFFECT_MAGIC_METEOR_FIRE"};
        SI32 n = 1;
        for (const char* name : names) main->hashValues[name] = n++;
        platform::TakeRecordedErrors();
    }
    bool IsServer() const { return main->siProgramMode == PROGRAMMODE_SERVER; }
    // Ids of characters other than the player's, valid in either mode.
    SI32 Id(SI32 n) const { return (IsServer() ? 3000 : 10) + n; }

    // The first kind of the type, with the timing and a damage of `damage` (power 0 adds nothing).
    SI32 Kind(SI32 type, SI32 steps, SI32 framesPerStep, SI32 hitInterval = 0, SI32 duration = 0, SI32 damage = 10) {
        const cltMagicKindInfo* info = magics->GetMagicKindInfo();
        SI32 kind = -1;
        for (SI32 k = 1; k <= MAGIC_KIND_LAST && kind < 0; ++k)
            if (info->GetValue(k) == type) kind = k;
        EXPECT_GT(kind, 0) << "type " << type;
        cltMagicKindRecord r = {};
        r.siStepCount = steps;
        r.siFramesPerStep = framesPerStep;
        r.siHitInterval = hitInterval;
        r.siDuration = duration;
        r.siMinDamage = r.siMaxDamage = damage;
        magics->SetMagicKind(kind, r);
        return kind;
    }
    // A living character of the kind at a tile of the test map (persons below id 3,000 in the
    // server get a slot of the test's own).
    cltCharCommon* Char(SI32 id, SI32 charUnique, SI32 x = 10, SI32 y = 10, SI32 life = 100, SI32 maxLife = 1000) {
        if (IsServer() && id < 3000 && !cm->GetChar(id)) AddOwnSlot(id);
        if (!IsServer() && id == 1 && !cm->GetChar(1)) {
            AddPlayer(charUnique, chartest::KIND_WOLF);
            cltCharCommon* c = cm->GetChar(1);
            c->SetLife(life);
            c->CalcPixelPos();
            return c;
        }
        cltCharCommon* c = Place(id, charUnique, chartest::KIND_WOLF, x, y);
        if (!c) return nullptr;
        c->SetLife(life);
        c->clParam.siMaxLife = c->clParam.siClassicMaxLife = maxLife;
        c->CalcPixelPos();
        return c;
    }
    bool Cast(SI32 kind, SI32 casterUnique, SI32 targetUnique, SI32 value = 0, SI32 power = 0) {
        sMagicInfo info;
        info.Set(kind, casterUnique, targetUnique, value);
        return magics->Cast(info, power, map, 0, 0);
    }
    // The character's centre point: the anchor of the pictures on it.
    static std::pair<SI32, SI32> Centre(cltCharCommon* c) {
        sPixelPos p = c->GetPixelPos();
        c->GetDrawAnchor(&p);
        return {p.siX, p.siY};
    }
    // The screen point of the character's centre.
    std::pair<SI32, SI32> Screen(cltCharCommon* c) const {
        const auto [x, y] = Centre(c);
        SI32 sx = 0, sy = 0;
        view->MapPixelToScreen(x, y, sx, sy);
        return {sx, sy};
    }
    cltMagic* Running(SI32 type) const { return magics->GetFirstActive(type); }

    // One game frame: every magic steps, and in the client draws.
    void Frame() {
        magics->Action();
        if (!IsServer()) magics->DrawAll();
    }
    // Frames until no magic of the type runs (at most `limit`); the number of frames.
    SI32 RunOut(SI32 type, SI32 limit = 500) {
        SI32 n = 0;
        while (magics->GetActiveCount(type) > 0 && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    std::vector<Hit> TakeHits() {
        std::vector<Hit> out;
        sMagicHitInfo h{};
        SI32 length = 0;
        while (magics->PopHit(&h, &length)) {
            out.push_back({length, h.siHitCode, h.siValue, 0, 0, 0});
            if (length > MAGIC_HIT_LENGTH_BASE) {
                out.back().e0 = h.siExtra[0];
                out.back().e1 = h.siExtra[1];
            }
            if (length > MAGIC_HIT_LENGTH_RING) out.back().e2 = h.siExtra[2];
            h = sMagicHitInfo{};
        }
        return out;
    }
    std::vector<SmokeSet> Smokes() const {
        std::vector<SmokeSet> out;
        for (SI32 slot = 1; slot < MAX_SMOKE_NUMBER; ++slot)
            if (const SI32 kind = smokes->GetSlotKind(slot))
                out.push_back({kind, smokes->GetSmoke(slot)->GetX(), smokes->GetSmoke(slot)->GetY()});
        return out;
    }
    // The kinds of the bullets flying, in slot order.
    std::vector<SI32> Bullets() const {
        std::vector<SI32> out;
        for (SI32 slot = 1; slot < MAX_BULLET_NUMBER; ++slot)
            if (const SI32 kind = bullets->GetSlotKind(slot)) out.push_back(kind);
        return out;
    }

    cltMagicManager* magics = nullptr;
    cltBulletManager* bullets = nullptr;
    cltSmokeManager* smokes = nullptr;
};

using clienttest::Drawn;
using clienttest::DrawnOf;

}  // namespace magictest
