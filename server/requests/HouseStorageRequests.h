#pragma once
// A rented house's store room, stables and second-hand shop: the view, items and horses in and out,
// building stables and the shop, dismantling, the rent asked and giving the house up.
#include "server/core/ServerHandlers.h"

ServerRequestRows HouseStorageRequestRows();
