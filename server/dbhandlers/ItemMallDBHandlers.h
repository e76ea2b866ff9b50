#pragma once
// The item mall's answers: the mall box and its items taken out, the items that act at once (name,
// kind, premium, megaphone, package), product pages, the cash, purchases and gifts with the gift
// letter, the billing refresh and the purchase event, and the notifications that are only logged.
#include "server/core/ServerHandlers.h"

ServerDBRows ItemMallDBRows();
