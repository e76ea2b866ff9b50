#pragma once
// The battle rules' landing of an attack and of a magic's queued hits (the game server only): the
// hit roll, the struck characters (one, or every enemy round the aimed point with its fall-off) and
// each one's critical roll, handed to the main object's damage slot. A miss or a dodge is told to
// the clients round the attacker with message 268.
#include "NLib/NDataTypes.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/RecordBase.h"

class cltCommonLogic;
class cltMapCommon;
struct sAttackInfo;
struct sDamageInfo;

// Magic hits from the queue: records of 256 bytes or more are reported and skipped.
constexpr SI32 MAGIC_HIT_MAX_LENGTH = 256;

// The landing of one attack; true when it was resolved against its targets (also when nobody was
// struck), false when it was refused, missed or dodged.
bool BattleHitOperation(cltCommonLogic& main, SI32 attackerId, const sAttackInfo* attack, SI16 range,
                        sDamageInfo* target, cltMapCommon* map);

// A queued hit record read back from its bytes: false for one too short for its code (cut), which
// is skipped; codes the rules do not know pass, for the rules to report.
bool ReadMagicHit(const void* bytes, SI32 length, sMagicHitInfo* out);

// Every queued magic hit of the main object's magic manager applied, until the queue is empty or a
// record's participants are gone (the rest then stay queued).
void BattleMagicHitOperation(cltCommonLogic& main);
