#pragma once
// A person's transformations: the start into a learnt kind while transformation time is held, the
// end (not before the transformation timer's interval), the items that teach a kind or buy time,
// and the item that buys riding time for the metered horse.
#include "server/core/ServerHandlers.h"

ServerRequestRows TransformRequestRows();
