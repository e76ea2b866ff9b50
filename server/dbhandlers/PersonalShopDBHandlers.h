#pragma once
// The personal shop answers: a shop opened, and a customer's purchase from or sale to a shop, each
// side updated while it is online; a shop emptied by a trade closes for everyone around.
#include "server/core/ServerHandlers.h"

ServerDBRows PersonalShopDBRows();
