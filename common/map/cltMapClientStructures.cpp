// The village structures' images of the client map, for the mouse picking: not built yet.
#include "NLib/NotBuilt.h"
#include "common/map/cltMapClient.h"

bool cltMapClient::HitStructureImage(SI32 slot, SI32 x, SI32 y) const {
    (void)slot;
    (void)x;
    (void)y;
    NotBuilt("cltMapClient::HitStructureImage");
    return false;
}

const char* cltMapClient::GetStructureName(SI32 slot) const {
    (void)slot;
    NotBuilt("cltMapClient::GetStructureName");
    return nullptr;
}
