#pragma once
// The mall items that change the character itself: the name, kind and premium-service tickets,
// asked of the database; and the horse items and points that change the current horse at once
// and report the horse and the used item.
#include "server/core/ServerHandlers.h"

ServerRequestRows TicketRequestRows();
