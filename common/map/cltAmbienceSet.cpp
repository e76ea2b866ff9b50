/*
 * Creates the map's particle fields through the installed maker and passes switching, stepping and
 * drawing on to them. A field that was not made stays null, so the methods test each pointer
 * before use. Make also sets the shift that Draw applies.
 */
#include "common/map/cltAmbienceSet.h"

#include "NLib/Services.h"
#include "common/map/cltMapCommon.h"
#include "common/services/EffectObjects.h"

void cltAmbienceSet::Make(SI32 width, SI32 height) {
    if (width <= 0 || height <= 0) return;
    const SI32 fieldWidth = width * MAP_TILE_XSIZE, fieldHeight = height * MAP_TILE_YSIZE;
    // Capacity follows the tile count: 100 x 100 tiles give 333 seeds and 500 for each other
    // field.
    const SI32 tiles = width * height;
    cltEffectObjects& maker = MainService<cltEffectObjects>();
    for (SI32 i = 0; i < AMBIENCE_FIELDS; ++i) {
        const SI32 capacity = i == AMBIENCE_SEEDS ? tiles / 30 : tiles / 20;
        m_fields[i].reset(maker.MakeField(static_cast<eAmbienceField>(i), fieldWidth, fieldHeight, capacity));
    }
    siShiftX = height * (MAP_TILE_XSIZE / 2);
    siShiftY = MAP_TILE_YSIZE / 2;
}

void cltAmbienceSet::Switch(SI32 mapNumber) {
    if (cltAmbienceField* bubbles = Field(AMBIENCE_BUBBLES)) bubbles->SetEnabled(mapNumber == 190 || mapNumber == 191);
    if (cltAmbienceField* seeds = Field(AMBIENCE_SEEDS)) seeds->SetEnabled(mapNumber == 249);
    // Fireflies and ice flashes keep the state of the previous map here, while bubbles and seeds
    // were already switched off above.
    if (mapNumber == 101) return;
    if (cltAmbienceField* flies = Field(AMBIENCE_FIREFLIES)) {
        if (mapNumber == 210 || mapNumber == 211)
            flies->SetEnabled(true);
        else if (mapNumber == 220)
            flies->SetArea(true, 1150, 130, 1350, 350, 15);
        else
            flies->SetEnabled(false);
    }
    if (cltAmbienceField* ice = Field(AMBIENCE_ICEFLASHES)) ice->SetEnabled(mapNumber == 94 || mapNumber == 97);
}

void cltAmbienceSet::Step(UI32 now, bool seedsToo) {
    for (SI32 i = 0; i < AMBIENCE_FIELDS; ++i)
        if (m_fields[i] && (i != AMBIENCE_SEEDS || seedsToo)) m_fields[i]->Update(now);
}

void cltAmbienceSet::Draw(CSurface16*, SI32 mapX, SI32 mapY, SI32 viewWidth, SI32 viewHeight) {
    // Adding the shift turns the view's map pixel into field coordinates.
    for (const auto& field : m_fields)
        if (field) field->Draw(mapX + siShiftX, mapY + siShiftY, viewWidth, viewHeight);
}
