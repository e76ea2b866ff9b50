/*
 * Holds the one hook set, built on the first call and shared by all callers.
 */
#include "common/characters/CharRuleServices.h"

cltCharRuleServices& CharRuleServices() {
    static cltCharRuleServices services;
    return services;
}
