#pragma once
// The client map's ambience: its four particle fields (bubbles, fireflies, ice flashes, seeds),
// made by combat's particle maker when the map is made in the client, switched by map number when
// the map's block information is built, stepped by the client's frame logic and drawn over the view
// by its scene drawing. Without a maker (other modes, tests without one) the set holds no field and
// does nothing.
#include <memory>

#include "NLib/NDataTypes.h"

class CSurface16;

// One field of particles in field coordinates (the map's pixels shifted so the field starts at 0).
class cltAmbienceField {
public:
    virtual ~cltAmbienceField() = default;
    virtual void SetEnabled(bool on) = 0;
    // Area mode over a rectangle with its own limit (the fireflies); the others ignore it.
    virtual void SetArea(bool on, SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 count) {
        (void)on, (void)x1, (void)y1, (void)x2, (void)y2, (void)count;
    }
    // One update at the loop clock (milliseconds).
    virtual void Update(UI32 now) = 0;
    // The live particles over the view rectangle (field coordinates) onto the locked surface.
    virtual void Draw(SI32 viewX, SI32 viewY, SI32 viewWidth, SI32 viewHeight) = 0;
};

enum eAmbienceField : SI32 { AMBIENCE_BUBBLES, AMBIENCE_FIREFLIES, AMBIENCE_ICEFLASHES, AMBIENCE_SEEDS, AMBIENCE_FIELDS };

class cltAmbienceSet {
public:
    // The fields of a map of width x height tiles, from the installed maker.
    void Make(SI32 width, SI32 height);
    // The fields by map number: bubbles on 190 and 191, fireflies on 210 and 211 and in an area of
    // 220, ice flashes on 94 and 97 (101 leaves both as they were), seeds on 249.
    void Switch(SI32 mapNumber);
    // One frame at the loop clock: the first three fields, the seeds too when seedsToo is set.
    void Step(UI32 now, bool seedsToo);
    // The fields over the view whose top-left corner is the map pixel (mapX, mapY).
    void Draw(CSurface16* backBuffer, SI32 mapX, SI32 mapY, SI32 viewWidth, SI32 viewHeight);

    cltAmbienceField* Field(eAmbienceField which) const { return m_fields[which].get(); }

private:
    std::unique_ptr<cltAmbienceField> m_fields[AMBIENCE_FIELDS];
    // Map pixel (0, 0) in field coordinates: half a tile row per tile of height, half a tile down.
    SI32 siShiftX = 0;
    SI32 siShiftY = 0;
};
