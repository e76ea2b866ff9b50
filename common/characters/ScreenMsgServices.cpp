/*
 * Creates the one hook set on first use; later calls share it.
 */
#include "common/characters/ScreenMsgServices.h"

cltScreenMsgServices& ScreenMsgServices() {
    static cltScreenMsgServices services;
    return services;
}
