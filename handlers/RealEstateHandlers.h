#pragma once
// The real-estate list, riding and naming horses, the administrators' notices and the community
// service's posts and pages.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows RealEstateHandlerRows();
