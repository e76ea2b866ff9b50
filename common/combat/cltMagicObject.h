#pragma once
// What the magic classes share above the base: the rolled damage, the drawn image's top left
// corner, and the lookups of the cast's caster and target, the damage roll, points on the screen
// and the drawing of a frame by blend. The classes look their caster and target up again from the
// char uniques every time; they keep no character pointer.
#include "NLib/NDataTypes.h"
#include "common/combat/cltMagic.h"

class cltCharCommon;
class cltCharManager;
class cltMapClient;
class CSprFile;

// The blends of the magic drawings.
enum class eMagicBlend : SI32 { Plain, Lighten, Screen, Add, Multiply };

class cltMagicObject : public cltMagic {
public:
    using cltMagic::cltMagic;

    void Reset() override {
        cltMagic::Reset();
        siDamage = 0;
        siDrawX = siDrawY = 0;
    }

    SI32 GetDamage() const { return siDamage; }
    SI32 GetDrawX() const { return siDrawX; }
    SI32 GetDrawY() const { return siDrawY; }

    // The tile holding a map pixel point: x = (y + x / 2) / 40, y = (y - x / 2) / 40, from 16-bit
    // values.
    static void MapPixelToTile(SI32 px, SI32 py, SI32& tx, SI32& ty);

protected:
    static bool IsServer();
    static cltCharManager* Chars();
    // The id of a char unique of 1 or more that the table knows; 0 otherwise.
    static SI32 IdOf(SI32 charUnique);
    static bool IsValid(SI32 id);
    static bool IsLive(SI32 id);
    // The character of an id that passes IsValid; null otherwise.
    static cltCharCommon* CharOf(SI32 id);
    SI32 CasterId() const { return IdOf(clInfo.siCasterUnique); }
    SI32 TargetId() const { return IdOf(clInfo.siTargetUnique); }
    // The character's centre point in map pixels.
    static void CenterOf(cltCharCommon& character, SI32& x, SI32& y);

    // siDamage from the damage rule's range; false when the rule refuses.
    bool RollDamage();
    // The preparation shared by most forms: the caster unique, the kind, the info, the start.
    bool Prepare(const sMagicInfo& info, SI32 power);
    // The opening of a cast aimed at characters: the levels, the caster unique and the kind, the
    // characters it needs, then the info, the start, the power and the damage roll; the centre
    // point and the map are the anchor's (the target unless only the caster is needed). False
    // as soon as a step refuses.
    enum class eCastNeeds { Target, Caster, Both };
    struct sCastChars {
        cltCharCommon* pclCaster = nullptr;
        cltCharCommon* pclTarget = nullptr;
    };
    bool OpenCast(const sMagicInfo& info, SI32 power, SI32 skillLevel, SI32 organValue, eCastNeeds needs,
                  sCastChars& chars, SI32& centerX, SI32& centerY);

    // The client form of a map; null for any other.
    static const cltMapClient* ClientMap(const cltMapCommon* map);
    // A map pixel point's screen point on the map, kept to 16 bits; false without a client map.
    static bool ToScreen(const cltMapCommon* map, SI32 px, SI32 py, SI32& sx, SI32& sy);
    // A screen point back to map pixels (20 added to y).
    static void ToMap(const cltMapCommon* map, SI32 sx, SI32 sy, SI32& px, SI32& py);
    // A frame with a blend; nothing for a null image.
    static void Put(eMagicBlend blend, const CSprFile* image, SI32 x, SI32 y, SI32 frame);
    // An image that can be drawn by a rule that divides by its frame count.
    static bool HasFrames(const CSprFile* image);
    // A smoke of the kind at a map pixel point, direction 0, no follow-up.
    static void Smoke(SI32 kind, SI32 px, SI32 py, cltMapCommon* map);
    // The hit record built by hand, so that a value of 0 is queued too (the heal's full-life hit).
    bool QueueHit(SI32 hitCode, SI32 value, SI32 extra0 = 0, SI32 extra1 = 0, SI32 extra2 = 0);
    // A square hit round the tile of a map pixel point, half side the kind's hit interval.
    bool SendSquareHit(SI32 px, SI32 py, const cltMapCommon* map);
    SI32 HitInterval() const;

    SI32 siDrawX = 0;
    SI32 siDrawY = 0;
    SI32 siDamage = 0;
};
