#include "programs/vardun/ClientRoot.h"

#include "client/ClientHandlers.h"
#include "client/handlers/LoginHandlers.h"

void RegisterClientProgram() {
    // handler families, in the order their rows are filled
    ClientHandlerFamilies().Register(&FillLoginHandlers);
}
