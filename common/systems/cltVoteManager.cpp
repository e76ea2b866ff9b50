/*
 * Parses the vote text into a title and up to twenty candidates for two separate users.
 * cltVoteManager holds the running vote: SetVote(true) loads the text and puts up the polling
 * gate, SetVote(false) sends the voters out, clears the texts and removes the gate. cltVoteResult
 * reads the names again for itself; ShowResult turns vote counts into scores and announces them,
 * after which Tick has to be called regularly, as it runs the steps that fill the shown values.
 */
#include "common/systems/cltVoteManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/records/BasicRecords.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kWarpReason = 3000;
constexpr SI32 kOutMap = 158, kOutX = 26, kOutY = 72;
constexpr SI32 kMaxCharUnique = 2999;
constexpr size_t kResultLineSize = 2048;
constexpr UI64 kTickInterval = 60000;

bool IsBlank(UI8 c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Whitespace-separated words of the text after the first two lines.
class Words {
public:
    Words(const UI8* p, const UI8* end) : m_p(p), m_end(end) {}
    // False at the end of the text. A zero byte ends the whole text, not just the word, so nothing
    // behind it is read.
    bool Next(std::string& word) {
        while (m_p < m_end && IsBlank(*m_p)) ++m_p;
        if (m_p >= m_end) return false;
        const UI8* start = m_p;
        while (m_p < m_end && !IsBlank(*m_p) && *m_p != 0) ++m_p;
        word.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(m_p - start));
        if (m_p < m_end && *m_p == 0) m_p = m_end;
        return !word.empty();
    }

private:
    const UI8* m_p;
    const UI8* m_end;
};

void CopyCut(char* out, size_t size, const std::string& text) {
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

bool ReadVoteFile(sVoteFile& file) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(kVoteFile, bytes, 1u << 20)) return false;
    return file.Parse(bytes.data(), bytes.size());
}

}  // namespace

// The buffer need not be terminated, and null counts as empty. The object is reset first, so
// nothing of an earlier text survives, even on failure.
bool sVoteFile::Parse(const void* bytes, size_t length) {
    *this = sVoteFile{};
    const UI8* p = static_cast<const UI8*>(bytes);
    const UI8* end = p + (bytes ? length : 0);
    // line 1: the title, without its line feed
    const UI8* line = p;
    while (p < end && *p != '\n' && *p != 0) ++p;
    size_t n = static_cast<size_t>(p - line);
    if (n > 0 && line[n - 1] == '\r') --n;
    // szTitle was zeroed by the reset and is longer than this limit, so the copy stays terminated.
    if (n > static_cast<size_t>(VOTE_TITLE_LENGTH)) n = VOTE_TITLE_LENGTH;
    std::memcpy(szTitle, line, n);
    if (p < end && *p == '\n') ++p;
    // line 2 is skipped
    while (p < end && *p != '\n') ++p;
    if (p < end) ++p;
    Words words(p, end);
    std::string number, name, description;
    // The count is tested first, so the array cannot overrun. A triple cut short by the end of the
    // text is dropped, as a slot is taken after all three words are there.
    while (siCount < MAX_VOTE_CANDIDATE && words.Next(number) && words.Next(name) && words.Next(description)) {
        sVoteCandidate& c = clCandidate[siCount++];
        c.siNumber = std::atoi(number.c_str());
        CopyCut(c.szName, sizeof c.szName, name);
        CopyCut(c.szDescription, sizeof c.szDescription, description);
    }
    return szTitle[0] != 0;
}

// ---- cltVoteManager ----

cltVoteManager::cltVoteManager()
    : pclCandidate(std::make_unique<sVoteCandidate[]>(MAX_VOTE_CANDIDATE)),
      pszTitle(std::make_unique<char[]>(VOTE_TITLE_SIZE)) {
    Clear();
}

// Leaves bRunning and siPollingGate alone, so SetVote can still find and delete the gate after the
// texts are gone.
void cltVoteManager::Clear() {
    std::memset(pclCandidate.get(), 0, sizeof(sVoteCandidate) * MAX_VOTE_CANDIDATE);
    std::memset(pszTitle.get(), 0, VOTE_TITLE_SIZE);
}

// Parses into a temporary object, so a failed read or an empty title leaves the current texts as
// they were.
bool cltVoteManager::LoadVote() {
    auto file = std::make_unique<sVoteFile>();
    if (!ReadVoteFile(*file)) return false;
    std::memcpy(pszTitle.get(), file->szTitle, VOTE_TITLE_SIZE);
    std::memcpy(pclCandidate.get(), file->clCandidate, sizeof file->clCandidate);
    return true;
}

void cltVoteManager::StartVote() {
    Clear();
    if (!LoadVote()) return;
    bRunning = 1;
    // Zero lets the SetPollingGate(true) that follows in SetVote create a gate.
    siPollingGate = 0;
    // the voters of level 40 and more would be told through the server's response call, an empty
    // operation in this system
}

void cltVoteManager::SetVote(bool on) {
    if (on) {
        // A second switch-on must not reload the texts or forget the gate's id.
        if (bRunning) return;
        StartVote();
    } else {
        WarpVotersOut();
        Clear();
        bRunning = 0;
    }
    SetPollingGate(on);
}

void cltVoteManager::EndVote() {
    WarpVotersOut();
    Clear();
    bRunning = 0;
}

void cltVoteManager::WarpVotersOut() {
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars) return;
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars->GetActiveId(i);
        // Id 0 marks the end of the active list; the loop has no other exit.
        if (id == 0) return;
        if (id < 1 || id > kMaxCharUnique) continue;
        cltCharCommon* s = chars->GetCharOnServer(id);
        if (!s || s->GetLife() <= 0 || s->GetMapIndex() != VOTE_MAP) continue;
        sWarpInfo warp;
        warp.Set(1, kOutMap, 1, 0, kOutX, kOutY, -1, -1);
        s->SetWarp(warp, kWarpReason);
        s->WarpToMap(0);
    }
}

void cltVoteManager::SetPollingGate(bool on) {
    const SI32 kind = pclClient ? pclClient->GetUniqueFromHash("KIND_POLLINGGATE") : 0;
    if (on) {
        // Without the test for 0 a repeated call would create a second gate and lose the first
        // one's id.
        if (siPollingGate == 0 && kind > 0) {
            const auto make = cltCharManager::GetSide(true).pfCreateNPC;
            const SI32 id = make ? make(kind, VOTE_MAP, 0, 0) : 0;
            if (id > 0) siPollingGate = id;
        }
        return;
    }
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* gate = chars && siPollingGate > 0 ? chars->GetChar(siPollingGate) : nullptr;
    // The kind is compared so that a character of another kind found under the stored id is not
    // deleted.
    if (gate && gate->GetKind() == kind) {
        chars->DeleteChar(siPollingGate);
        siPollingGate = 0;
    }
}

// ---- cltVoteResult ----

void cltVoteResult::Reset() {
    std::memset(szName, 0, sizeof szName);
    siWinnerScore = 0;
    uiCount = 0;
    siTotalScore = 0;
    std::memset(siScore, 0, sizeof siScore);
    std::memset(siShown, 0, sizeof siShown);
    uiSteps = 0;
    bShowing = 0;
    bTimerOn = false;
    uiLastTick = 0;
    uiInterval = kTickInterval;
}

bool cltVoteResult::LoadNames() {
    auto file = std::make_unique<sVoteFile>();
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(kVoteFile, bytes, 1u << 20)) return false;
    // The answer is ignored on purpose of the names: they are filled in even when the title is
    // empty.
    file->Parse(bytes.data(), bytes.size());
    for (SI32 i = 0; i < file->siCount; ++i)
        std::memcpy(szName[i], file->clCandidate[i].szName, VOTE_NAME_SIZE);
    return true;
}

// Needs the names from LoadNames or ShowResult, as slots without a name are skipped; votes must
// hold MAX_VOTE_CANDIDATE entries.
void cltVoteResult::WriteResult(const SI32* votes) {
    if (!votes) return;
    std::string line;
    for (SI32 i = 0; i < MAX_VOTE_CANDIDATE; ++i) {
        if (szName[i][0] == 0) continue;
        char piece[64];
        std::snprintf(piece, sizeof piece, "%.*s:%d", VOTE_NAME_SIZE, szName[i], votes[i]);
        if (!line.empty()) line += '\t';
        line += piece;
    }
    if (line.size() > kResultLineSize) line.resize(kResultLineSize);
    if (cltLog* log = MainManager<cltLog>()) log->Write(kVoteResultLog, "%s", line.c_str());
}

void cltVoteResult::ShowResult(const SI32* votes) {
    if (bShowing || !votes) return;
    Reset();
    LoadNames();
    SI32 winner = -1, best = 0, sum = 0;
    for (SI32 i = 0; i < MAX_VOTE_CANDIDATE; ++i) {
        if (szName[i][0] == 0) continue;
        // Votes of 30 and 50 give scores of 230 and 250, a total of 480 and a winner's score of
        // 250.
        siScore[i] = votes[i] + VOTE_SCORE_BASE;
        // The strict comparison gives a tie to the earlier candidate; winner < 0 takes the first
        // named one whatever its count.
        if (winner < 0 || votes[i] > best) {
            winner = i;
            best = votes[i];
        }
        siTotalScore += siScore[i];
        sum += votes[i];
        ++uiCount;
    }
    // sum holds the plain votes, since the base alone already lifts siTotalScore above zero.
    // Returning here leaves bShowing at 0, so a later call can start afresh.
    if (uiCount == 0 || sum <= 0) return;
    siWinnerScore = siScore[winner];
    bShowing = 1;
    sVoteStatusStartBody body{};
    FillStatus(body);
    cltMsg msg(GAMEMSG_RESPONSE_VOTESTATUS_START, sizeof body, &body);
    SendToAll(msg);
    bTimerOn = true;
    uiLastTick = platform::GetMilliseconds();
    uiInterval = kTickInterval;
}

void cltVoteResult::FillStatus(sVoteStatusStartBody& body) const {
    static_assert(sizeof body.szName == sizeof szName);
    std::memcpy(body.szName, szName, sizeof body.szName);
    body.uiCount = uiCount;
    body.siTotal = siTotalScore;
    body.siValue = siWinnerScore;
}

void cltVoteResult::Tick() {
    if (!bTimerOn) return;
    const UI64 now = platform::GetMilliseconds();
    if (now - uiLastTick < uiInterval) return;
    // Counting from now means that a late call is not made up for by several quick steps.
    uiLastTick = now;
    Step();
    ++uiSteps;
    // Step saw uiSteps before the increment, 0 to 60, so the sixty-first and last call is the one
    // that meets its uiSteps > 59.
    if (uiSteps >= VOTE_STEPS) {
        bTimerOn = false;
        bShowing = 0;
    }
}

void cltVoteResult::Step() {
    for (SI32 i = 0; i < MAX_VOTE_CANDIDATE; ++i) {
        const SI32 r = platform::GameRand() % 100;
        // For r from 0 to 99 the rate runs from 0.0066 to 0.0165. A score of 250 thus grows by 1
        // (1.65 cut) to 4 (4.125 cut) a step.
        const double rate = (r + 66) * 0.0001 > 0.0066 ? (r + 66) * 0.0001 : 0.0066;
        siShown[i] += static_cast<SI32>(rate * siScore[i]);
        // Chance and rounding down can leave a value short, so the final step sets it to the full
        // score; earlier steps just cap it.
        if (siShown[i] > siScore[i] || uiSteps > 59) siShown[i] = siScore[i];
    }
    cltMsg msg(GAMEMSG_RESPONSE_VOTESTATUS_COUNT, sizeof siShown, siShown);
    SendToAll(msg);
}

void cltVoteResult::SendToAll(cltMsg& msg) {
    if (cltCharManager* chars = MainManager<cltCharManager>()) chars->SendMsgToAllChars(msg);
}
