#pragma once
// The rental structures' requests: the house, the farm land and the mine each set contract
// conditions, list renters, contracts and applicants, take and withdraw applications, rent a unit out
// and remove an applicant.
#include "server/core/ServerHandlers.h"

ServerRequestRows RentalRequestRows();
