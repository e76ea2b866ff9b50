/*
 * Keeps one leader per skill; an empty place, person 0, goes to the first entrant at whatever
 * level.
 */
#include "common/systems/cltSkillRankManager.h"

bool cltSkillRankManager::Enter(SI32 skill, SI32 personId, SI32 level) {
    if (!Valid(skill) || personId <= 0) return false;
    sFirst& first = clFirst[skill];
    if (first.siPersonID == personId || first.siPersonID <= 0 || level > first.siLevel) first = {personId, level};
    return first.siPersonID == personId;
}
