// The connection handlers: settings, the server's time, the game-ready stamp and leaving.
#include "tests/client/handlers/HandlerFixture.h"
