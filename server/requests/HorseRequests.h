#pragma once
// A person's horses: the current one chosen (an empty choice dismounts), the current one released
// for good, and the horse list's option byte. The list changes at once and the horse is saved.
#include "server/core/ServerHandlers.h"

ServerRequestRows HorseRequestRows();
