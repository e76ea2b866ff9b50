#pragma once
// The client's and the map editor's form of a map. The view, fog, drawing state and the map picture
// come with the client map; until then it is the base.
#include "common/map/cltMapCommon.h"

class cltMapClient : public cltMapCommon {
public:
    using cltMapCommon::cltMapCommon;
};
