#pragma once
// The houses' answers: rental terms, houses and applicants, the rent and the end of a contract, the
// storage and the stable.
#include "server/core/ServerHandlers.h"

ServerDBRows HouseDBRows();
