/*
 * Supplies the shared fallback; its failed lookups leave leader and status unwritten.
 */
#include "common/services/GuildQueries.h"

cltGuildQueries& cltGuildQueries::Null() {
    static cltNullGuildQueries null;
    return null;
}
