#pragma once
// The ministries' answers: the get and set answers and the Hozo's and Hyungzo's lists handed to
// their minister entry, the Byungzo's details, the ruler's refresh, the renamed persons, an
// imprisonment, a minister appointed or dismissed, and the actions after which every ministry reads
// its information again.
#include "server/core/ServerHandlers.h"

ServerDBRows MinistryDBRows();
