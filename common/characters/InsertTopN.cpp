/*
 * Inserts a score into a descending ranking: offering 30 to 50, 30, 10 gives 50, 30, 30 and a
 * threshold of 30.
 */
#include "common/characters/InsertTopN.h"

bool InsertTopN(SI32* ids, SI32* scores, SI32& threshold, SI32 id, SI32 score, SI32 n) {
    if (!ids || !scores || n <= 0 || score < threshold) return false;
    SI32 at = 0;
    while (at < n && scores[at] >= score) ++at;
    if (at == n) return false;
    // Runs from the back so that each entry is copied before it is overwritten.
    for (SI32 i = n - 1; i > at; --i) {
        ids[i] = ids[i - 1];
        scores[i] = scores[i - 1];
    }
    ids[at] = id;
    scores[at] = score;
    threshold = scores[n - 1];
    return true;
}
