#include "common/map/cltAmbienceSet.h"

#include "NLib/NotBuilt.h"

void cltAmbienceSet::Step(bool) { NotBuilt("cltAmbienceSet::Step"); }

void cltAmbienceSet::Draw(CSurface16*) { NotBuilt("cltAmbienceSet::Draw"); }
