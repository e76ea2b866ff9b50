/*
 * Keeps a single stateless null core, created when first asked for.
 */
#include "common/services/ServerCore.h"

cltServerCore& cltServerCore::Null() {
    static cltNullServerCore null;
    return null;
}
