/*
 * Keeps the players' questions in a fixed array and moves each one from asked to taken, answered
 * and rated, telling the players concerned by messages. A question is found by its asker's person
 * id, so a person has at most one at a time. The fields siAnswerer and bAnswered hold its state,
 * and a step that does not fit that state is refused or ignored. Persons are looked up anew
 * through Online at each step, because either side may have left since the last one.
 */
#include "server/core/cltQuestionDesk.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "platform/Random.h"
#include "server/core/cltServer.h"

namespace {

constexpr UI16 kServerResponse = 1108;
constexpr UI16 kListAnswer = 8150, kContentAnswer = 8152, kTakeAnswer = 8157, kAnswerAnswer = 8159, kRateAnswer = 8161;
constexpr UI16 kCountRequest = 9060;
constexpr SI32 kListPage = 20;
constexpr SI32 kNameSize = 20;
constexpr SI32 kPrizes[] = {2570, 2590};
constexpr SI32 kPrizeReason = 42;

// The 20-byte data of a person the answers carry: the name.
void PutName(UI8* at, const cltCharServer* c) {
    // At most 19 bytes are copied into a field of 20 that the callers have zeroed, so the name
    // stays terminated; with no character the field stays blank.
    if (c) std::memcpy(at, c->GetName(), strnlen(c->GetName(), kNameSize - 1));
}

template <size_t N>
void SendBody(cltCharServer& to, UI16 type, const UI8 (&body)[N]) {
    cltMsg out(type, N, body);
    to.SendNetMsg(out);
}

}  // namespace

cltCharServer* cltQuestionDesk::Online(SI32 personId) {
    cltCharManager* cm = MainManager<cltCharManager>(m_server);
    return personId > 0 && cm ? cm->GetCharServer(cm->CharIdFromPersonId(personId)) : nullptr;
}

void cltQuestionDesk::Respond(cltCharServer& to, SI16 sub, SI16 value) {
    const SI16 body[4] = {0, kResponseCode, sub, value};
    cltMsg out(kServerResponse, sizeof body, body);
    to.SendNetMsg(out);
}

cltQuestionDesk::sQuestion* cltQuestionDesk::FindMutable(SI32 personId) {
    if (personId <= 0) return nullptr;
    for (sQuestion& q : m_questions)
        if (q.siPersonId == personId) return &q;
    return nullptr;
}
const cltQuestionDesk::sQuestion* cltQuestionDesk::Find(SI32 personId) const {
    // The cast is sound because FindMutable itself changes nothing; the const return type keeps
    // the callers from writing.
    return const_cast<cltQuestionDesk*>(this)->FindMutable(personId);
}
// The person's count is the character flag the database keeps: 9060 stores it, the database's
// answer and the log-in restore it, and the day's clear of every flag starts it again at 0.
SI32 cltQuestionDesk::GetDailyCount(SI32 personId) const {
    const cltCharServer* c = const_cast<cltQuestionDesk*>(this)->Online(personId);
    return c ? c->clAnswers.uiCharFlag : 0;
}

void cltQuestionDesk::SendList(SI32 senderId) {
    cltCharManager* cm = MainManager<cltCharManager>(m_server);
    cltCharServer* to = cm ? cm->GetCharServer(senderId) : nullptr;
    if (!to) return;
    // A page is laid out by columns, not by rows: 20 flags at 0, 20 ids at 20, 20 titles at 100
    // and 20 names at 1060, which makes 1,460 bytes.
    constexpr size_t kFlags = 0, kIds = kListPage, kTitles = kIds + 4 * kListPage, kData = kTitles + kTitleSize * kListPage;
    UI8 page[kData + kNameSize * kListPage] = {};
    static_assert(sizeof page + 5 == 1465);
    for (SI32 i = 0; i < kPlaces; ++i) {
        const sQuestion& q = m_questions[i];
        // Place 37 is row 17 of the second page. As 100 is a multiple of 20, the last page is sent
        // full as well, five messages in all.
        const SI32 at = i % kListPage;
        page[kFlags + at] = q.siAnswerer > 0 ? 1 : 0;
        std::memcpy(page + kIds + 4 * at, &q.siPersonId, 4);
        std::memcpy(page + kTitles + kTitleSize * at, q.szTitle, kTitleSize);
        if (q.siPersonId > 0) PutName(page + kData + kNameSize * at, Online(q.siPersonId));
        if (at == kListPage - 1) {
            SendBody(*to, kListAnswer, page);
            std::memset(page, 0, sizeof page);
        }
    }
}

void cltQuestionDesk::SendContent(SI32 personId, cltCharServer& sender) {
    const sQuestion* q = Find(personId);
    if (!q) return Respond(sender, SUB_NOQUESTION);
    UI8 body[kTextSize] = {};
    std::memcpy(body, q->szText, kTextSize);
    SendBody(sender, kContentAnswer, body);
}

void cltQuestionDesk::CanAsk(cltCharServer& sender) {
    if (Find(sender.GetPersonID())) return Respond(sender, SUB_NONE, 1);
    if (GetDailyCount(sender.GetPersonID()) >= kDailyQuestions) return Respond(sender, SUB_DAILYLIMIT);
    Respond(sender, SUB_NONE, 0);
}

void cltQuestionDesk::AddQuestion(const sQuestion& question, SI32 senderId) {
    cltCharServer* sender = Online(question.siPersonId);
    // The question must carry the person id of the very character that sent it; nobody can ask in
    // another's name.
    if (!sender || sender->GetId() != senderId) return;
    const SI32 count = GetDailyCount(question.siPersonId);
    if (count >= kDailyQuestions) return Respond(*sender, SUB_DAILYLIMIT);
    if (Find(question.siPersonId)) return Respond(*sender, SUB_NONE);
    sQuestion* place = nullptr;
    for (sQuestion& q : m_questions)
        if (q.siPersonId == 0) {
            place = &q;
            break;
        }
    if (!place) return Respond(*sender, SUB_FULL);
    *place = question;
    // The question was copied whole from the caller, so whatever state it carried is reset to
    // untaken and unanswered.
    place->siAnswerer = 0;
    place->bAnswered = 0;
    // The count is raised in memory at once, without waiting for the database, so that the next
    // question is already measured against it.
    sender->clAnswers.uiCharFlag = static_cast<UI8>(count + 1);
    Respond(*sender, SUB_ADDED);
    struct {
        sDBRequest_Head clHead;
        SI32 siPersonId, siCharId;
        UI8 uiCount, uiPad[3];
    } r{sDBRequest_Head(kCountRequest, 20), question.siPersonId, senderId, static_cast<UI8>(count + 1), {}};
    static_assert(sizeof r == 20);
    m_server->SendDBMsg(0, &r, sizeof r);
}

void cltQuestionDesk::TakeQuestion(cltCharServer& sender, SI32 personId) {
    const SI32 me = sender.GetPersonID();
    sQuestion* q = FindMutable(personId);
    // One's own question cannot be taken, and the request gets no answer at all.
    if (personId == me) return;
    if (q && q->siAnswerer > 0) return Respond(sender, SUB_TAKEN);
    // A player holds one taken question at a time; a second is refused until the first is rated,
    // released or deleted.
    for (const sQuestion& other : m_questions)
        if (other.siPersonId > 0 && other.siAnswerer == me) return Respond(sender, SUB_TAKENOTHER);
    if (!q) return Respond(sender, SUB_NOQUESTION);
    cltCharServer* asker = Online(personId);
    // The asker is gone, so nobody could receive or rate an answer: the place is freed.
    if (!asker) {
        *q = sQuestion{};
        return Respond(sender, SUB_NOQUESTION);
    }
    q->siAnswerer = me;
    UI8 body[kNameSize + kTitleSize + 4] = {};
    PutName(body, asker);
    std::memcpy(body + kNameSize, q->szTitle, kTitleSize);
    std::memcpy(body + kNameSize + kTitleSize, &personId, 4);
    SendBody(sender, kTakeAnswer, body);
}

void cltQuestionDesk::SendAnswer(cltCharServer& sender, SI32 personId, const char* title, const char* text) {
    sQuestion* q = FindMutable(personId);
    // only who took the question answers it, and once
    if (!q || q->siAnswerer != sender.GetPersonID() || q->bAnswered) return Respond(sender, SUB_NOQUESTION);
    cltCharServer* asker = Online(personId);
    if (!asker) {
        *q = sQuestion{};
        return Respond(sender, SUB_NOQUESTION);
    }
    q->bAnswered = 1;
    // The answer's body is the answerer's id, a field of 2,048 bytes that begins with the name,
    // the title and the text, 4,148 bytes together.
    UI8 body[4 + kTextSize + kTitleSize + kTextSize];
    std::memset(body, 0, sizeof body);
    const SI32 answerer = sender.GetPersonID();
    std::memcpy(body, &answerer, 4);
    PutName(body + 4, &sender);
    // Title and text are copied at their full sizes, so the caller must pass buffers of at least
    // 48 and 2,048 bytes, not just terminated strings.
    std::memcpy(body + 4 + kTextSize, title, kTitleSize);
    std::memcpy(body + 4 + kTextSize + kTitleSize, text, kTextSize);
    SendBody(*asker, kAnswerAnswer, body);
    Respond(sender, SUB_ANSWERED);
}

void cltQuestionDesk::RateAnswer(bool satisfied, SI32 answerer, SI32 senderId) {
    cltCharManager* cm = MainManager<cltCharManager>(m_server);
    cltCharServer* asker = cm ? cm->GetCharServer(senderId) : nullptr;
    sQuestion* q = asker ? FindMutable(asker->GetPersonID()) : nullptr;
    // the rating names the question's own answerer, after the answer came
    if (!q || answerer <= 0 || q->siAnswerer != answerer || !q->bAnswered) return;
    cltCharServer* to = Online(answerer);
    UI8 body[4 + 4 + 4 + kTitleSize] = {};
    PutName(body + 12, asker);
    // A poor rating puts the question back among the untaken ones, and the answerer hears of it
    // with three zero numbers before the name.
    if (!satisfied) {
        q->siAnswerer = 0;
        q->bAnswered = 0;
        if (to) SendBody(*to, kRateAnswer, body);
        return;
    }
    *q = sQuestion{};
    // The question is already freed here, so an answerer who is offline or has no empty slot gets
    // neither a prize nor a message, and the rating cannot be repeated.
    if (!to || !to->HasEmptySlots(1, 5)) return;
    const SI32 prize = kPrizes[platform::GameRand() % 2];
    to->GiveRandItem(prize, 1, kPrizeReason, 0);
    const SI32 head[3] = {1, prize, 1};
    std::memcpy(body, head, sizeof head);
    SendBody(*to, kRateAnswer, body);
}

void cltQuestionDesk::DeleteQuestion(cltCharServer& of, bool answer) {
    if (sQuestion* q = FindMutable(of.GetPersonID())) *q = sQuestion{};
    if (answer) Respond(of, SUB_DELETED);
}

void cltQuestionDesk::OnPersonLeave(SI32 personId) {
    // Without this test id 0 would match the questions nobody has taken, whose answerer is 0.
    if (personId <= 0) return;
    if (sQuestion* q = FindMutable(personId)) *q = sQuestion{};
    for (sQuestion& q : m_questions)
        if (q.siPersonId > 0 && q.siAnswerer == personId) {
            q.siAnswerer = 0;
            break;
        }
}

void cltQuestionDesk::ReleaseQuestion(cltCharServer& sender) {
    for (sQuestion& q : m_questions)
        if (q.siPersonId > 0 && q.siAnswerer == sender.GetPersonID()) q.siAnswerer = 0, q.bAnswered = 0;
}
