#pragma once
// The answers that open boxes: a box with its key, a key box, the New-Year select box and the
// values of two special items; rare prizes are announced to every player.
#include "server/core/ServerHandlers.h"

ServerDBRows BoxDBRows();
