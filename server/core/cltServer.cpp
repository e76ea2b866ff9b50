/*
 * Runs the server from its start to its stop: it builds the managers and message tables, opens the
 * links and the client listener, and drives everything from one logic frame. FramePass sets the
 * clock, steps the links, takes at most one message from each client session and then lets the
 * characters and managers act. Client requests and database records reach their handlers through
 * tables that hold a minimum size for each type. Saves go out through SendDBMsg; when the outbox
 * refuses one, the person's link is closed. A stop keeps unconfirmed requests in a file, which the
 * next start must get confirmed before clients may enter.
 */
#include "server/core/cltServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NServerFrame.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltManagerSet.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg1100Village.h"
#include "common/items/DBRequests.h"
#include "common/items/cltItemManager.h"
#include "common/logic/CharPlacement.h"
#include "common/logic/CommonManagers.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg1400ItemPrice.h"
#include "common/protocol/DbMsgOtherLinks.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "common/systems/cltGMInfoManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltBlackWarReformManager.h"
#include "common/systems/cltEventMonsters.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarReserve.h"
#include "common/systems/cltHuntManager.h"
#include "common/systems/cltNPCGroupManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "common/systems/cltServerEventManager.h"
#include "common/systems/cltVillageEvents.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Paths.h"
#include "server/core/DBKept.h"
#include "platform/Socket.h"
#include "server/core/ServerLinks.h"
#include "server/core/ServerLog.h"
#include "server/core/cltNewSelectBoxMgr.h"
#include "server/core/ServerSectorGrid.h"

namespace {

// Trace records of the shared message ring: a database response, a log-database message, a client
// request.
constexpr SI32 kTraceDB = 100;
constexpr SI32 kTraceLogDB = 102;
constexpr SI32 kTraceClient = 110;
// The client pool's rings: a client sends at most 11,005 bytes at a time.
constexpr UI32 kUserRingSize = 100000;
// A client's first message from the server: its char unique, coder A's two key bytes, the server's
// version.
constexpr UI32 kGameLoginSize = 13;
// The stop's line names at most this many persons; the rest follow on lines of their own.
constexpr size_t kStopLinePersons = 100;
// Items whose period has ended count at most this many days back.
constexpr SI32 kLowestRemainDays = -10000;

// The ids from the first, at most count of them, joined with commas.
std::string JoinIds(const std::vector<SI32>& ids, size_t first, size_t count) {
    std::string out;
    for (size_t i = first; i < ids.size() && i < first + count; ++i) out += (i > first ? ", " : "") + std::to_string(ids[i]);
    return out;
}

std::string Counted(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

// The logic-frame thread over the client pool; each frame is one pass of the server. With a frame
// log, each pass's step time is appended to it (the file flushed once a second).
class cltServerFrame : public NServerFrame {
public:
    // A log that cannot be opened is reported and leaves m_log null, and the frames then run
    // without being timed.
    cltServerFrame(cltServer& server, const std::string& frameLog) : m_server(server) {
        if (!frameLog.empty() && !(m_log = std::fopen(frameLog.c_str(), "w")))
            ServerReport(&server, "cltServerFrame", "the frame log %s cannot be written", frameLog.c_str());
    }
    ~cltServerFrame() override {
        // The thread must have stopped before the log is closed, since DoFrame writes to it.
        Stop();
        if (m_log) std::fclose(m_log);
    }
    void DoFrame() override {
        // The pass's sends around the cells are written user by user at its end, within its step.
        NSendBatch::Scope batch(GetSendBatch());
        if (!m_log) {
            m_server.FramePass();
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        m_server.FramePass();
        // The batch is flushed by hand so that its writing falls inside the measured time;
        // otherwise the scope would do it after the clock was read.
        GetSendBatch().Flush();
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        const UI32 now = platform::GetMilliseconds();
        std::fprintf(m_log, "%u %lld\n", static_cast<unsigned>(now), static_cast<long long>(us.count()));
        // The unsigned difference stays right when the millisecond clock wraps past its largest
        // value.
        if (now - m_flushed >= 1000) {
            m_flushed = now;
            std::fflush(m_log);
        }
    }
    NSessionPool& Pool() { return m_pool; }

private:
    cltServer& m_server;
    FILE* m_log = nullptr;
    UI32 m_flushed = 0;
};

// Null when the program object is null or not a server, so callers must test the result.
cltServer* ServerObject() { return dynamic_cast<cltServer*>(pclClient); }

void cltMoneyFlow::Add(SI32 reason, SI64 amount) {
    if (reason < 0 || reason >= kReasons) return;
    // the amounts come from the database and the players: the count stops at the 64-bit bounds
    SI64& total = m_amount[reason];
    // The builtin stores the wrapped sum even when it reports an overflow, so the total is then
    // overwritten. A sum can overflow only in the direction of the amount added, which is why the
    // amount's sign picks the bound.
    if (__builtin_add_overflow(total, amount, &total))
        total = amount > 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
}

// ---- life ----

cltServer::sCoreState::sCoreState(const cltServerSettings& settings) : m_settings(settings) {}
// Defined here and not in the header, because the state owns a cltServerFrame and that class is
// complete only in this file.
cltServer::sCoreState::~sCoreState() = default;

cltServer::cltServer() : cltServer(cltServerSettings{}) {}

cltServer::cltServer(const cltServerSettings& settings) : m_core(std::make_unique<sCoreState>(settings)) {
    siProgramMode = PROGRAMMODE_SERVER;
    uiServiceArea = settings.uiServiceArea;
    // The version follows from the service area, so the area must be set first; GreetSession later
    // sends this version to each client.
    siVersion = GetServiceAreaVersion(uiServiceArea);
    ServerUnique = settings.siServerUnique;
    Init();
}

void cltServer::Init() {
    m_core->m_errorLines = std::make_unique<sCoreState::sErrorLines[]>(MAX_PERSON_NUMBER);
    m_core->m_notices = std::make_unique<sNotice[]>(kNoticeQueueSize);
    m_core->m_nameHash.Build(512, 3000, 21, NHashTextMixed);
    m_core->m_personHash.Build(512, 3000);
    platform::GetLocalTime(&sTime);
    if (!m_core->m_settings.szTraceRing.empty()) {
        m_core->m_trace = std::make_unique<NMsgShareBuffer>();
        // A ring that cannot be created is dropped again, so a null m_trace is the one sign of "no
        // tracing" that the message paths test.
        if (!m_core->m_trace->Create(1000, m_core->m_settings.szTraceRing.c_str())) m_core->m_trace.reset();
    }
    // The tables are told after the ring was tried, because client requests are traced in
    // SlowRequest and not on the direct path.
    m_tables.SetTraced(m_core->m_trace != nullptr);
    // A server object that is not the program's own leaves the shared services as they are.
    if (pclClient == this) {
        SetService<cltServerCore>(this);
        SetService<cltItemCalendar>(this);
        SetService<cltItemPriceStore>(this);
    }
}

cltServer::~cltServer() {
    // the threads that call into the server go first, then the managers, then the pools they use
    if (m_core->m_frame) m_core->m_frame->Stop();
    // The links go while the managers still exist, because the records they deliver are handled by
    // code that uses those managers.
    m_core->m_links.reset();
    ClearService<cltServerCore>(this);
    ClearService<cltItemCalendar>(this);
    ClearService<cltItemPriceStore>(this);
    FreeManagers();
    m_core->m_guildWarReserve.reset();
    m_core->m_guildDungeon.reset();
    // The frame owns the client pool, and SetupMyChars gave the pool's characters to the character
    // manager. It therefore goes after FreeManagers, or the manager would be left with pointers to
    // freed characters.
    m_core->m_frame.reset();
}

cltDBManagerLink* cltServer::GetDBLink() { return m_core->m_links ? &m_core->m_links->clDB : nullptr; }
const cltServerSettings& cltServer::Settings() const { return m_core->m_settings; }
cltServerLinks* cltServer::GetLinks() { return m_core->m_links.get(); }
cltGuildWarReserveManager* cltServer::GetGuildWarReserve() { return m_core->m_guildWarReserve.get(); }
cltGuildDungeonMgr* cltServer::GetGuildDungeon() { return m_core->m_guildDungeon.get(); }
NMsgShareBuffer* cltServer::GetTraceRing() const { return m_core->m_trace.get(); }
const cltItemDropManager& cltServer::ItemDrops() const { return m_core->clItemDrop; }
size_t cltServer::HeldTradeMsgCount() const { return m_core->m_heldTrade.size(); }
// The index is not checked: the caller must keep it within 0 and kNoticeQueueSize - 1.
const cltServer::sNotice& cltServer::Notice(SI32 index) const { return m_core->m_notices[index]; }
size_t cltServer::WaitingNotices() const { return m_core->m_noticeOverflow.size(); }

bool cltServer::Create() {
    // The factory is set before the common managers are made, so that the map areas they build get
    // the server's own sector grid.
    cltMapManager::SetAreaSectionFactory(
        [](NAreaGrid* owner, SI32) { return std::unique_ptr<NSectorGrid>(new cltServerSectorGrid(owner)); });
    cltCommonLogic::Create();
    const bool db = InitDBMsgTable();
    const bool requests = InitGameMsgTable();
    const bool made = CreateCommonManagers(this, nullptr);
    CreateServerManagers();
    // The results are gathered and judged at the end, so a table that fails does not hide a later
    // failure from the log.
    return made && db && requests;
}

bool cltServer::InitGameMsgTable() {
    if (m_tables.InitGameMsgTable()) return true;
    ServerLogError(this, "InitGameMsgTable: %s", m_tables.Refusal().c_str());
    return false;
}

bool cltServer::InitDBMsgTable() {
    if (m_tables.InitDBMsgTable()) return true;
    ServerLogError(this, "InitDBMsgTable: %s", m_tables.Refusal().c_str());
    return false;
}

void cltServer::CreateServerManagers() {
    m_core->m_guildWarReserve = std::make_unique<cltGuildWarReserveManager>();
    m_core->m_guildDungeon = std::make_unique<cltGuildDungeonMgr>(MainManager<cltMapManager>(this));
    pclNewSelectBoxMgr = std::make_unique<cltNewSelectBoxMgr>();
    // A table that did not load is removed, so users of the pointer find null instead of an empty
    // table.
    if (!pclNewSelectBoxMgr->Load()) pclNewSelectBoxMgr.reset();
}

void cltServer::InitNetwork() {
    // Existing links mean an earlier call got this far, so calling again does nothing, even if
    // that call stopped halfway.
    if (!m_core->m_settings.bNetwork || m_core->m_links) return;
    // the links' key bytes come from the game generator: no two starts may share them
    platform::SeedGameRand(platform::SystemRandom32());
    m_core->m_links = std::make_unique<cltServerLinks>(m_core->m_settings);
    // the saves of the last stop go out before anyone can come in
    if (!SendKeptRequests()) return;
    // Reached only when no kept requests are outstanding. After a refusal there is no frame and no
    // pool, so StartFrame answers false and GetUserPool null; GetStartRefusal has the reason.
    m_core->m_frame = std::make_unique<cltServerFrame>(*this, m_core->m_settings.szFrameLog);
    m_core->m_frame->SetFrameRate(m_core->m_settings.siFrameRate);
    // The pool is filled before the workers and the listener start, since both are handed a
    // pointer to it.
    InitUserPool(m_core->m_settings.siUserCount, siProgramMode);
    NListener& listener = m_core->m_frame->GetListener();
    if (!m_core->m_frame->GetIocp().Start(GetUserPool(), m_core->m_settings.siWorkers) ||
        !listener.Start(GetUserPool(), m_core->m_settings.uiClientPort) || !listener.SetBindAddress(m_core->m_settings.szBindAddress.c_str())) {
        ServerReport(this, "void cltServer::InitNetwork()", "listener:%d", static_cast<int>(m_core->m_settings.uiClientPort));
        return;
    }
    listener.SetAddressLimit(m_core->m_settings.siAddressLimit);
    // While the listener is held, it is started but not opened; OpenClientListener does that
    // later. A failure here is logged there, so no reason is asked for.
    if (!m_core->m_holdListener) OpenClientListener(nullptr);
}

void cltServer::HoldClientListener() { m_core->m_holdListener = true; }

// Opens the held listener and waits until its thread has bound the port or failed. The hold is
// lifted even when the opening fails, and the reason goes both to the log and, if wanted, to the
// caller.
bool cltServer::OpenClientListener(std::string* why) {
    m_core->m_holdListener = false;
    const cltServerSettings& s = m_core->m_settings;
    const std::string where = s.szBindAddress + ":" + std::to_string(s.uiClientPort);
    NListener* listener = m_core->m_frame ? &m_core->m_frame->GetListener() : nullptr;
    if (!listener || !listener->IsStarted()) {
        if (why) *why = "on " + where + ": the listener was not made";
        return false;
    }
    listener->Open();
    // the listener's thread opens the socket: bound, or refused with the system's reason
    for (int i = 0; i < 300 && listener->GetBoundPort() == 0 && listener->GetOpenError() == 0; ++i) platform::SleepMs(10);
    if (listener->GetBoundPort() != 0) return true;
    const int error = listener->GetOpenError();
    // A positive error is a system code with a text, a negative one has none, and 0 means that
    // neither port nor error came in 300 rounds of 10 ms.
    const std::string reason = error > 0 ? platform::SocketErrorText(error) : error < 0 ? "the system gave no reason" : "not open after 3 s";
    ServerLogError(this, "Listener: %s cannot be opened: %s", where.c_str(), reason.c_str());
    if (why) *why = "on " + where + ": " + reason;
    return false;
}

void cltServer::InitUserPool(SI32 count, SI32 mode) {
    if (mode != PROGRAMMODE_SERVER || !m_core->m_frame || count < 1) return;
    // Ids run from 1 to the count and also index m_errorLines, which has MAX_PERSON_NUMBER
    // elements with 0 kept for senders of no valid id; so the highest id is one less.
    if (count > MAX_PERSON_NUMBER - 1) count = MAX_PERSON_NUMBER - 1;
    // the persons' characters: pool element i is the character of id i + 1
    m_core->m_frame->Pool() = BuildSessionSet<cltCharServer>(count, kUserRingSize, kUserRingSize, false, true);
    // The count is read back from the pool that was built, and the arrays below and the loops over
    // ids follow it rather than the number asked for.
    m_core->m_userCount = m_core->m_frame->Pool().GetCount();
    // One element more than there are users, because the arrays are indexed by id from 1. They
    // start out false or 0, so the first pass that sees an established session greets it.
    m_core->m_greeted = std::make_unique<bool[]>(static_cast<size_t>(m_core->m_userCount) + 1);
    m_core->m_greetedGeneration = std::make_unique<UI32[]>(static_cast<size_t>(m_core->m_userCount) + 1);
    m_core->m_greetedClock = std::make_unique<UI32[]>(static_cast<size_t>(m_core->m_userCount) + 1);
    m_core->m_loggedIn = std::make_unique<bool[]>(static_cast<size_t>(m_core->m_userCount) + 1);
}

NSessionPool* cltServer::GetUserPool() { return m_core->m_frame ? &m_core->m_frame->Pool() : nullptr; }
NListener* cltServer::ClientListener() { return m_core->m_frame ? &m_core->m_frame->GetListener() : nullptr; }

UI16 cltServer::GetClientPort() const { return m_core->m_frame ? m_core->m_frame->GetListener().GetBoundPort() : 0; }

// Ties each pooled character to the character manager under its fixed id, so that both sides name
// the same object. It needs the managers from Create and the pool from InitNetwork; before either
// exists it does nothing.
void cltServer::SetupMyChars() {
    cltCharManager* cm = MainManager<cltCharManager>(this);
    NSessionPool* pool = GetUserPool();
    if (!cm || !pool) return;
    for (SI32 id = 1; id <= m_core->m_userCount; ++id)
        if (auto* c = dynamic_cast<cltCharCommon*>(pool->GetUser(id - 1))) {
            c->SetCharManager(cm);
            cm->SetForeignChar(id, c);
        }
}

bool cltServer::StartFrame() { return m_core->m_frame && m_core->m_frame->Start(); }

void cltServer::StopFrame() {
    if (m_core->m_frame) m_core->m_frame->Stop();
}

// Closes every person's session and character in the user range, then steps the links until all is
// sent or progress stops. What the database manager has not confirmed by then is written to the
// kept file. The outcome tells a clean stop from unsent links, kept requests and lost ones.
cltServer::sStopOutcome cltServer::StopSavingEveryone() {
    // The logic thread ends first, so that nothing else steps the characters and links while this
    // call closes them.
    StopFrame();
    // No frame will set the clock any more, and the saves below still need the current time.
    CurrentClock = platform::GetMilliseconds();
    platform::GetLocalTime(&sTime);
    // the closes' saves are never refused at the outbox's bound: what cannot go out is kept
    if (m_core->m_links) m_core->m_links->clDB.SetStopping(true);
    cltCharManager* cm = MainManager<cltCharManager>(this);
    // Both tests are needed: a greeted session may have no character, and a character may exist in
    // a slot that was not greeted.
    for (SI32 id = 1; id <= m_core->m_userCount; ++id)
        if ((m_core->m_greeted && m_core->m_greeted[id]) || (cm && cm->IsValidCharId(id))) ForgetSession(id);
    sStopOutcome outcome;
    if (!m_core->m_links) return outcome;
    cltDBManagerLink& db = m_core->m_links->clDB;
    const UI32 wait = m_core->m_settings.uiStopWaitMs;
    // a manager that goes on taking the saves is waited for, however many there are; one that
    // takes none for the wait is given up on
    UI32 since = platform::GetMilliseconds();
    UI64 progress = db.GetProgress();
    for (;;) {
        CurrentClock = platform::GetMilliseconds();
        m_core->m_links->Action(CurrentClock, *this);
        if (m_core->m_links->IsAllSent()) return outcome;
        // Progress starts the wait again. With a wait of 5,000 ms, a manager that confirms
        // something every 4 s is waited for to the end, while 5 s without a step ends the loop.
        if (db.GetProgress() != progress) {
            progress = db.GetProgress();
            since = CurrentClock;
        } else if (CurrentClock - since >= wait) {
            break;
        }
        platform::SleepMs(5);
    }
    const sDBKept kept = db.Unconfirmed();
    outcome.uiUnconfirmed = kept.requests.size();
    // The database has confirmed everything, so another link is what held up the stop. There is
    // nothing to keep, and no file is written.
    if (outcome.uiUnconfirmed == 0) {
        outcome.bUnsent = true;
        outcome.szLine = "Stop: the links had not sent everything after " + std::to_string(wait) + " ms without progress";
        ServerLogError(this, "%s", outcome.szLine.c_str());
        return outcome;
    }
    // Each person is named once, in the order of the first request kept; requests without a person
    // still count in the number of requests.
    std::vector<SI32> persons;
    for (const sDBKeptRequest& r : kept.requests)
        if (r.siPerson > 0 && std::find(persons.begin(), persons.end(), r.siPerson) == persons.end())
            persons.push_back(r.siPerson);
    const std::vector<UI8> file = FormatDBKept(kept);
    // An atomic write leaves no half-written file for the next start to refuse. If it fails, the
    // requests exist nowhere else, hence bLost.
    outcome.bLost = !platform::WriteFileAtomic(kDBKeptFile, file.data(), file.size());
    std::string named = JoinIds(persons, 0, kStopLinePersons);
    // With 250 persons this line names 100 and ends in "and 150 more"; the loop below then writes
    // one line for the next 100 and one for the last 50.
    if (persons.size() > kStopLinePersons) named += " and " + std::to_string(persons.size() - kStopLinePersons) + " more";
    outcome.szLine = "Stop: " + Counted(outcome.uiUnconfirmed, "database request", "database requests") +
                     (persons.empty() ? "" : " of " + Counted(persons.size(), "person", "persons") + " (" + named + ")") +
                     (outcome.uiUnconfirmed == 1 ? " was" : " were") + " not confirmed after " + std::to_string(wait) +
                     " ms without progress; " +
                     (outcome.bLost ? std::string(kDBKeptFile) + " could not be written: they are lost"
                                    : "they are kept in " + std::string(kDBKeptFile) + " for the next start");
    ServerLogError(this, "%s", outcome.szLine.c_str());
    // the whole list, a line of persons at a time
    for (size_t first = kStopLinePersons; first < persons.size(); first += kStopLinePersons)
        ServerLogError(this, "Stop: persons not confirmed: %s", JoinIds(persons, first, kStopLinePersons).c_str());
    return outcome;
}

const std::string& cltServer::GetStartRefusal() const { return m_core->m_startRefusal; }

// Gets the last stop's saves confirmed before any client can load data older than they are. True
// means that there was no kept file or that all of it was confirmed; false leaves the reason in
// m_startRefusal, and the network start ends there.
bool cltServer::SendKeptRequests() {
    if (!platform::FileExists(kDBKeptFile)) return true;
    std::vector<UI8> bytes;
    sDBKept kept;
    // This text stands when the reading itself fails, since ParseDBKept, which is given the string
    // to fill, is then never called.
    std::string why = "it cannot be read";
    if (!platform::ReadWholeFile(kDBKeptFile, bytes) || !ParseDBKept(bytes.data(), bytes.size(), &kept, &why)) {
        m_core->m_startRefusal = std::string(kDBKeptFile) + ", the database requests the last stop kept, is not usable: " + why +
                                 " (move it away to start without them)";
        ServerLogError(this, "%s", m_core->m_startRefusal.c_str());
        return false;
    }
    cltDBManagerLink& db = m_core->m_links->clDB;
    // The requests go back into the link's own outbox, so the same confirmations that serve normal
    // saves decide when the wait is over.
    db.Restore(kept);
    const size_t count = kept.requests.size();
    const UI32 start = platform::GetMilliseconds();
    while (!db.IsAllAnswered() && platform::GetMilliseconds() - start < m_core->m_settings.uiStartWaitMs) {
        // Only the database link is stepped here: the frame has not been made yet, so no pass of
        // the server does it.
        m_core->m_links->StepDatabase(platform::GetMilliseconds());
        platform::SleepMs(5);
    }
    if (db.IsAllAnswered()) {
        // The file is removed only after the last confirmation; a crash during the wait above
        // would still leave it for the next start.
        if (!platform::RemoveFile(kDBKeptFile)) {
            // sent again by the next start, the manager passes over them
            ServerLogError(this, "DBOutbox: %s could not be removed", kDBKeptFile);
        }
        ServerLogError(this, "DBOutbox: the %u requests the last stop kept were sent and confirmed",
                       static_cast<unsigned>(count));
        return true;
    }
    // what the manager confirmed meanwhile does not go again
    const sDBKept left = db.Unconfirmed();
    const std::vector<UI8> file = FormatDBKept(left);
    // Rewritten only when something was confirmed; otherwise the file on disk already holds just
    // these requests.
    if (left.requests.size() < count) platform::WriteFileAtomic(kDBKeptFile, file.data(), file.size());
    m_core->m_startRefusal = "the database manager did not confirm " + std::to_string(left.requests.size()) + " of the " +
                             std::to_string(count) + " requests the last stop kept within " +
                             std::to_string(m_core->m_settings.uiStartWaitMs) + " ms: they stay in " + kDBKeptFile;
    ServerLogError(this, "%s", m_core->m_startRefusal.c_str());
    return false;
}

// ---- the logic frame ----

void cltServer::Action() { FramePass(); }

void cltServer::FramePass() {
    // Clock and calendar are read once for the pass, so the steps that use CurrentClock and sTime
    // agree on the moment.
    CurrentClock = platform::GetMilliseconds();
    platform::GetLocalTime(&sTime);
    ++uiFrame;
    // Links come before sessions, so what the database has answered is applied before the clients'
    // next requests are handled.
    if (m_core->m_links) m_core->m_links->Action(CurrentClock, *this);
    SendHeldTradeMsgs();
    SessionPass();
    StartupCheck();
    // every character's turn of the order step (each acts on one frame in six)
    if (cltCharManager* cm = MainManager<cltCharManager>(this)) cm->ActionAll();
    ManagerActions();
}

// Walks the client slots once. A slot is greeted when its session is new, forgotten when its
// session is gone, and otherwise has at most one message handled, so that a client sending many
// cannot take up the whole pass.
void cltServer::SessionPass() {
    NSessionPool* pool = GetUserPool();
    if (!pool) return;
    // new sessions to the in-use side, closed ones given back (the frame thread's own update follows
    // the pass; a caller that drives the passes itself has only this one)
    pool->Update();
    LogAddressRefusals();
    bool written = false;
    for (SI32 id = 1; id <= m_core->m_userCount; ++id) {
        NSession* s = pool->GetSession(id - 1);
        const bool up = s && s->IsInUse() && s->GetState() == SESSION_STATE_ESTABLISHED;
        if (!up) {
            if (m_core->m_greeted[id]) ForgetSession(id);
            continue;
        }
        // the frame thread's own update may have freed the slot and handed it to a new connection
        // between two passes: that one is greeted afresh, never taken for the old person
        if (m_core->m_greeted[id] && m_core->m_greetedGeneration[id] != s->GetPoolGeneration()) ForgetSession(id);
        // The greeting takes the slot's whole turn. No message is read from a session before its
        // coder has received the key that GreetSession draws.
        if (!m_core->m_greeted[id]) {
            GreetSession(id);
            written = true;
            continue;
        }
        // Tested before the buffer is read, so a client that is late with its log-in cannot gain
        // time by sending other messages.
        if (IsLogInOverdue(id)) {
            s->Disconnect();
            continue;
        }
        NRecvBuffer* in = s->GetRecvBuffer();
        UI8* msg = in ? in->GetMsg() : nullptr;
        if (!msg) continue;
        // The message is decoded in place in the receive buffer, so it may be popped only after
        // its handler has returned.
        const bool keep = ClientMsgOperation(msg, id, s->GetCoderA());
        in->PopMsg();
        // False means that the bytes could not be decoded or restored. A request refused for its
        // type or size comes back true and does not end the link here.
        if (!keep) {
            s->Disconnect();
            continue;
        }
        written = true;
    }
    // The network workers are woken once for the pass instead of once for each user written to.
    if (written && m_core->m_frame) m_core->m_frame->GetIocp().Wake();
}

bool cltServer::ClientMsgOperation(UI8* msg, SI32 id, NPacketCoder& coder) {
    // The size is read before decoding, because Decode writes over the same bytes and the error
    // line must show the size as it arrived.
    const UI16 wireSize = GetPacketSize(msg);
    const bool decoded = coder.Decode(msg, msg);
    const UI8* plain = decoded ? RestoreMsg(msg, m_core->m_restore) : nullptr;
    if (!plain) {
        // the person, the connection's id and the size the message came with
        ServerLogError(this, decoded ? "Invalid Decompress[personid:%d][%d][%d]" : "Invalid Secret Decode[personid:%d][%d][%d]",
                       static_cast<int>(PersonIdOf(id)), static_cast<int>(id), static_cast<int>(wireSize));
        return false;
    }
    // The result is dropped on purpose of the return below: the stream itself was readable, and
    // what becomes of a bad request is decided by RefuseRequest.
    InBufferMessageOperation(plain, id);
    return true;
}

void cltServer::GreetSession(SI32 id) {
    m_core->m_greeted[id] = true;
    m_core->m_greetedClock[id] = CurrentClock;
    m_core->m_loggedIn[id] = false;
    // The generation ties the greeting to this one connection; SessionPass compares it to notice
    // when the slot has passed to another.
    if (NSession* s = GetUserPool()->GetSession(id - 1)) m_core->m_greetedGeneration[id] = s->GetPoolGeneration();
    auto* c = dynamic_cast<cltCharServer*>(GetUserPool()->GetUser(id - 1));
    if (!c) return;
    // the account waits as a character of kind 9 in its connection's slot until its person comes
    if (MainManager<cltCharManager>(this)) SetCharByMakeInfo(this, id, id);
    // The body holds the char unique at 0, the two key bytes at 4 and 5 and the version at 6, 8
    // bytes in all.
    UI8 body[kGameLoginSize - kPacketHeaderSize] = {};
    const SI32 unique = id;
    const SI16 version = static_cast<SI16>(siVersion);
    std::memcpy(body, &unique, 4);
    body[4] = static_cast<UI8>(platform::GameRand());
    body[5] = static_cast<UI8>(platform::GameRand());
    std::memcpy(body + 6, &version, 2);
    // The coder gets the very bytes the client is sent, since ClientMsgOperation decodes this
    // session's messages with it.
    c->GetSession()->GetCoderA().SetKey(body[4], body[5]);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_GAMELOGIN>(body);
    c->SendNetMsg(msg);
}

// Ends a slot's stay in the game. The greeted mark is cleared before anything can return, so the
// next pass greets a new connection in the slot even when no character was there to close.
void cltServer::ForgetSession(SI32 id) {
    m_core->m_greeted[id] = false;
    cltCharManager* cm = MainManager<cltCharManager>(this);
    if (!cm) return;
    // the character's close logs the person out, saves it and deletes it
    if (!cm->IsValidCharId(id)) return;
    // its saves may use the outbox's reserve
    ++m_core->m_closing;
    // The former value is kept and put back, so that a close started within another close leaves
    // the outer one's id in force. RequestCharId uses it to find whose save a request is when the
    // request names nobody.
    const SI32 closing = m_core->m_closingId;
    m_core->m_closingId = id;
    // A server character closes itself, saves included; a character of another kind is just
    // deleted.
    if (auto* c = dynamic_cast<cltCharServer*>(cm->GetChar(id))) c->Close();
    else cm->DeleteChar(id);
    m_core->m_closingId = closing;
    --m_core->m_closing;
}

// Gives each manager its turn in the frame. A manager that was not made is skipped, so a server
// with part of them still runs.
void cltServer::ManagerActions() {
    if (m_core->m_guildWarReserve) m_core->m_guildWarReserve->Action();
    if (cltGuildManager* guilds = MainManager<cltGuildManager>(this))
        for (cltGuildWarRoom& room : guilds->clWarRoom) room.Action();
    if (m_core->m_guildDungeon) m_core->m_guildDungeon->Action();
    if (auto* league = MainManager<cltPVPLeagueManager>(this)) league->Action();
    if (auto* feasts = MainManager<cltFeastManager>(this)) feasts->Action();
    if (auto* war = MainManager<cltBlackWarManager>(this)) war->Action();
    if (auto* reform = MainManager<cltBlackWarReformManager>(this)) reform->Action();
    if (auto* events = MainManager<cltEventTimeManager>(this)) events->Action();
    if (auto* villages = MainManager<cltVillageEventManager>(this)) villages->Action();
    if (auto* attack = MainManager<cltMonsterAttackEvent>(this)) attack->Action();
    if (auto* carp = MainManager<cltKoinoboryManager>(this)) carp->Action();
    if (auto* santa = MainManager<cltSantaRaccoonManager>(this)) santa->Action();
    if (auto* family = MainManager<cltKoinoboryFamilyManager>(this)) family->Action();
    // the hunting grounds' monsters: the groups kept filled and the killed brought back
    if (auto* groups = MainManager<cltNPCGroupManager>(this)) groups->Action();
    bool second = false;
    // The interval of the notices also sets the pace of the price step below, through the flag
    // "second".
    if (CurrentClock - m_core->m_lastNoticeFlushClock >= kNoticeFlushIntervalMs) {
        m_core->m_lastNoticeFlushClock = CurrentClock;
        FlushNotices();
        second = true;
    }
    // the NPC rate and the shops' prices: two walks over every item, needed once a second at most
    // (the step's own gates count the hours and the minute after midnight), but on every pass until
    // the first rate, so that the shops answer as soon as the learned prices are in
    if (auto* items = MainManager<cltItemManager>(this); items && (second || items->GetNPCPriceRate() == 0))
        items->UpdateNpcPrices(sTime);
}

// ---- the request table ----

SI32 cltServer::PersonIdOf(SI32 senderId) const {
    // The answer is 0 for a sender without a valid character, which callers and log lines take as
    // "no person".
    const cltCharManager* cm = MainManager<cltCharManager>(this);
    const cltCharCommon* c = cm ? cm->GetValidChar(senderId) : nullptr;
    return c ? c->GetPersonID() : 0;
}

// The common path makes no call but the handler's; the error lines and the slow path are calls of
// their own.
SI32 cltServer::InBufferMessageOperation(const UI8* msg, SI32 senderId) {
    if (!msg) return 0;
    // the header first, so that its fetch overlaps the sender's checks
    const UI32 type = GetPacketType(msg);
    // This is the size the message claims for itself; nothing here compares it with the bytes
    // received.
    const UI32 size = GetPacketSize(msg);
    const cltCharManager* cm = Managers().pclCM;
    if (!cm) return 0;
    // the server's table holds server characters only: the pool's and its own
    auto* c = static_cast<cltCharServer*>(cm->GetValidChar(senderId));
    if (!c) return 0;
    const NSession* session = c->GetSession();
    // Handlers run only for a connected sender; a request for a character without an established
    // session is dropped without a line.
    if (!session || session->GetState() != SESSION_STATE_ESTABLISHED) return 0;
    if (type >= kServerRequestTypeCount) [[unlikely]]
        return RefuseRequest(RequestFault::Type, type, size, c);
    // below the header the body's size wraps past the largest
    const UI32 body = size - kPacketHeaderSize;
    // One compare covers both ends: a size one below the header gives a body of 0xFFFFFFFF, which
    // is above the limit too.
    if (body > kMaxClientMsgSize - kPacketHeaderSize) [[unlikely]]
        return RefuseRequest(RequestFault::Size, type, size, c);
    if (!m_tables.IsRequestTableBuilt()) [[unlikely]]
        return RefuseRequest(RequestFault::Unbuilt, type, size, c);
    // Counted only after the checks on type, size and table, so the statistics leave out what
    // those refuse.
    ++clServerStatistics.siClientMsgReceived;
    c->SetLastMsgClock(CurrentClock);
    const sServerRequestSlot& slot = m_tables.RequestSlot(type);
    // A single compare keeps the common path short. Whatever fails it goes to SlowRequest, which
    // looks at tracing, the enabled mark and the true minimum one by one.
    if (body < slot.uiDirect) [[unlikely]]
        return SlowRequest(msg, senderId, type, body, c);
    // The sender is noted for the length of the handler, so that a database request which names no
    // character can be laid to the person who caused it. Putting the old value back keeps this
    // right when one request is handled within another.
    const SI32 handling = m_core->m_handlingId;
    m_core->m_handlingId = senderId;
    slot.pHandler(this, msg, senderId);
    m_core->m_handlingId = handling;
    return 1;
}

SI32 cltServer::SlowRequest(const UI8* msg, SI32 senderId, UI32 type, UI32 body, const cltCharCommon* sender) {
    if (m_core->m_trace) m_core->m_trace->Post(kTraceClient, static_cast<SI32>(type), 0, 0);
    const sServerRequestSlot& slot = m_tables.RequestSlot(type);
    // A type switched off by the packetenable command is dropped quietly and counts as handled, so
    // the client keeps its link.
    if (!slot.uiEnabled) return 1;
    if (body < slot.uiMinBody) return RefuseRequest(RequestFault::Short, type, body + kPacketHeaderSize, sender);
    const SI32 handling = m_core->m_handlingId;
    m_core->m_handlingId = senderId;
    slot.pHandler(this, msg, senderId);
    m_core->m_handlingId = handling;
    return 1;
}

// Says whether one more error line may be written for this sender and counts it if so. This keeps
// a client that sends bad messages without end from flooding the log; lines held back are counted
// in siErrorLinesHeld.
bool cltServer::TakeErrorLine(SI32 senderId) {
    // Senders without an id in range share the budget of element 0.
    sCoreState::sErrorLines& lines = m_core->m_errorLines[senderId > 0 && senderId < MAX_PERSON_NUMBER ? senderId : 0];
    // The window starts with its first line and does not slide: the first call at least
    // kErrorLineWindowMs after that start begins a new window with a count of 0.
    if (lines.uiCount == 0 || CurrentClock - lines.uiStart >= kErrorLineWindowMs) lines = {CurrentClock, 0};
    if (lines.uiCount >= kErrorLinesPerMinute) {
        ++siErrorLinesHeld;
        return false;
    }
    ++lines.uiCount;
    return true;
}

SI32 cltServer::RefuseRequest(RequestFault fault, UI32 type, UI32 size, const cltCharCommon* sender) {
    if (fault == RequestFault::Unbuilt) {
        // Reported once for the server's life, because an unbuilt table refuses each request and
        // would repeat the line for all of them.
        if (!m_core->m_unbuiltReported)
            ServerReport(this, "SI32 cltServer::InBufferMessageOperation()", "the request table was not built: Cmd:%d refused",
                        static_cast<int>(type));
        m_core->m_unbuiltReported = true;
        return 0;
    }
    // A short message answers 1, as a handled one does, although its handler never ran; the other
    // faults answer 0.
    const SI32 answer = fault == RequestFault::Short ? 1 : 0;
    // a message cut short of its record means a broken client: its link goes, the others stay
    if (fault == RequestFault::Short)
        if (NSession* session = sender->GetSession()) session->Disconnect();
    // The line budget is asked after the disconnect, so a broken client loses its link even when
    // its line is held back.
    if (!TakeErrorLine(sender->GetId())) return answer;
    const int person = sender->GetPersonID();
    switch (fault) {
    case RequestFault::Type:
        ServerLogError(this, "NotProperMsgFromClient1 Cmd:%d PersonID:%d", static_cast<int>(type), person);
        return 0;
    case RequestFault::Size:
        ServerLogError(this, "NotProperMsgFromClient2 Cmd:%d Size:%d PersonID:%d", static_cast<int>(type), static_cast<int>(size), person);
        return 0;
    case RequestFault::Short:
        ServerLogError(this, "ShortMsgFromClient Cmd:%d Size:%d PersonID:%d", static_cast<int>(type), static_cast<int>(size), person);
        return 1;
    case RequestFault::Unbuilt:
        break;
    }
    return 0;
}

void cltServer::DoMsgNotDefined(const UI8* msg, SI32 senderId) {
    // Unknown types draw on the same budget as refused requests, so mixing the two gives a client
    // no extra lines.
    if (!TakeErrorLine(senderId)) return;
    const SI32 personId = PersonIdOf(senderId);
    char line[256];
    std::snprintf(line, sizeof line, "NotDefinedMsg:%d, size:%d user:%d", static_cast<int>(GetPacketType(msg)),
                  static_cast<int>(GetPacketSize(msg)), static_cast<int>(personId));
    ServerLogError(this, "%s", line);
}

// ---- the database tables ----

void cltServer::DoMsgDBNotDefined(const UI8*) {}

void cltServer::SlowDBRecord(const UI8* record, UI32 type, UI32 body) {
    if (m_core->m_trace) m_core->m_trace->Post(kTraceDB, static_cast<SI32>(type), 0, 0);
    // A type beyond the table is dropped here, before it could be used as an index.
    if (type >= kServerDBTypeCount) return;
    const sServerDBSlot& slot = m_tables.DBSlot(type);
    if (!slot.pHandler) return;  // the table is not built
    // A handler reads its record as a fixed structure, so a body below the row's minimum must not
    // reach it.
    if (body < slot.uiMinBody) {
        ServerLogError(this, "DBMsgOperation: Msg:%d Size:%d below %d", static_cast<int>(type), static_cast<int>(body + kPacketHeaderSize),
                       static_cast<int>(slot.uiMinBody + kPacketHeaderSize));
        return;
    }
    slot.pHandler(this, record);
}

void cltServer::DropDBRecord(const UI8* record, size_t length) {
    // Type and size stand in the header; a record too short for one is logged by its length alone,
    // as the two could not be read.
    if (!record || length < 8) {
        ServerLogError(this, "DBMsgOperation: a record of %d bytes dropped", static_cast<int>(record ? length : 0));
        return;
    }
    ServerLogError(this, "DBMsgOperation: Msg:%d Size:%d in %d bytes dropped", static_cast<int>(GetPacketType(record)),
                   static_cast<int>(GetPacketSize(record)), static_cast<int>(length));
}

bool cltServer::DBRecordFits(const UI8* record, size_t length, const sServerDBRow& row, const char* link) {
    const UI16 size = GetPacketSize(record);
    // The record's own size must cover the 8-byte head, the bytes received must cover that size,
    // and the body must reach the row's minimum. Longer records pass, so a record may grow at its
    // end.
    if (size >= 8 && length >= size && size - kPacketHeaderSize >= row.uiMinBody) return true;
    ServerLogError(this, "%s: Msg:%d Size:%d in %d bytes dropped", link, static_cast<int>(GetPacketType(record)), static_cast<int>(size),
                   static_cast<int>(length));
    return false;
}

void cltServer::DBLink2MsgOperation(const UI8* record, size_t length) {
    // This link delivers a single type; others are dropped without a line, whereas the log
    // database's link below logs them.
    if (!record || length < kPacketHeaderSize || GetPacketType(record) != DBMSG_RESPONSE_DBLINK2_NOTICE) return;
    const sServerDBRow& row = m_tables.DB(DBMSG_RESPONSE_DBLINK2_NOTICE);
    if (DBRecordFits(record, length, row, "DBLink2MsgOperation")) row.pHandler(this, record);
}

void cltServer::LogDBMsgOperation(const UI8* record, size_t length) {
    if (!record || length < kPacketHeaderSize) return;
    const UI16 type = GetPacketType(record);
    if (m_core->m_trace) m_core->m_trace->Post(kTraceLogDB, type, 0, 0);
    if (type == DBMSG_RESPONSE_LOGDB_EMPTY) {
        const sServerDBRow& row = m_tables.DB(DBMSG_RESPONSE_LOGDB_EMPTY);
        if (DBRecordFits(record, length, row, "LogDBMsgOperation")) row.pHandler(this, record);
        return;
    }
    ServerLogError(this, "LogDBErr:Msg:%d Size:%d", static_cast<int>(type), static_cast<int>(GetPacketSize(record)));
}

// ---- the local agent ----

void cltServer::AgentMsgOperation(const UI8* msg, size_t length) {
    if (!msg || length < kPacketHeaderSize) return;
    const UI16 type = GetPacketType(msg);
    const UI16 size = GetPacketSize(msg);
    const sServerDBRow* row = m_tables.Agent(type);
    // The tests are ordered: the size is known to reach the header before the header is taken off
    // it, so the subtraction cannot wrap. A type without a row ends here as well.
    if (!row || size < kPacketHeaderSize || length < size || size - kPacketHeaderSize < row->uiMinBody) {
        ServerLogError(this, "LocalAgentMsgOperation: Msg:%d Size:%d in %d bytes dropped", static_cast<int>(type),
                       static_cast<int>(size), static_cast<int>(length));
        return;
    }
    row->pHandler(this, msg);
}

void cltServer::FrontMsgOperation(const UI8* msg, size_t length) {
    if (!msg || length < kPacketHeaderSize) return;
    const UI16 type = GetPacketType(msg);
    const UI16 size = GetPacketSize(msg);
    if (size < kPacketHeaderSize || length < size) return;
    // The families' rows are searched in order, and the first one with this type, a handler and a
    // small enough minimum takes the message. If none fits, the message is dropped without a line.
    for (const ServerDBRows& rows : m_tables.Families().front.Get())
        for (const sServerDBRow& row : rows)
            if (row.uiType == type && row.pHandler && size - kPacketHeaderSize >= row.uiMinBody) return row.pHandler(this, msg);
}

// Like the senders that follow, this answers false while the server has no links, so callers need
// no test of their own.
bool cltServer::SendAgentMsg(const void* msg) { return m_core->m_links && m_core->m_links->clAgent.SendMsg(msg); }
bool cltServer::SendFrontMsg(const void* msg) { return m_core->m_links && m_core->m_links->clFront.SendMsg(msg); }
bool cltServer::SendTradeMsg(const void* msg) { return m_core->m_links && m_core->m_links->clTrade.SendMsg(msg); }
bool cltServer::IsTradeLinkUp() const { return m_core->m_links && m_core->m_links->clTrade.IsConnected(); }

SI32 cltServer::GetTradeCountryCode(const cltCharServer& seller) {
    if (IsWhereServiceArea(ConstServiceArea_Japan)) {
        const cltCountryInfo* countries = Managers().pclCountryInfo;
        return countries ? countries->FindCode("Japan") : -1;
    }
    if (!IsWhereServiceArea(ConstServiceArea_English)) return -1;
    const cltPersonInfo* person = seller.GetPersonInfo();
    const SI32 code = person ? person->clBI.siCountryCode : -1;
    // A person without a code gets 2. Otherwise the low 16 bits are taken as a signed number:
    // 0x10005 gives 5.
    return code == -1 ? 2 : static_cast<SI16>(code & 0xFFFF);
}

// Keeps a copy of a trade message until the trade link is up, so the caller's buffer may go at
// once. False means that the message was not kept and the caller still has to deal with it.
bool cltServer::HoldTradeMsg(const void* msg) {
    const UI8* b = static_cast<const UI8*>(msg);
    if (!b || GetPacketSize(b) < 4) return false;
    const size_t size = GetPacketSize(b);
    // The bound is on bytes, not on messages. The refusal is logged once, and the mark stays set
    // until the queue has been emptied, so a long outage does not fill the log.
    if (m_core->m_heldTradeBytes + size > kHeldTradeBytes) {
        if (!m_core->m_heldTradeRefusing)
            ServerLogError(this, "TradeOutbox: %u bytes held for the trade server: Msg:%d refused", static_cast<unsigned>(m_core->m_heldTradeBytes),
                     static_cast<int>(GetPacketType(b)));
        m_core->m_heldTradeRefusing = true;
        return false;
    }
    m_core->m_heldTrade.emplace_back(b, b + size);
    m_core->m_heldTradeBytes += size;
    return true;
}

void cltServer::SendHeldTradeMsgs() {
    if (m_core->m_heldTrade.empty() || !IsTradeLinkUp()) return;
    // Sending stops at the first message the link does not take, and that one stays at the front.
    // The order of the messages is kept, and none is dropped.
    size_t sent = 0;
    while (sent < m_core->m_heldTrade.size() && SendTradeMsg(m_core->m_heldTrade[sent].data())) m_core->m_heldTradeBytes -= m_core->m_heldTrade[sent++].size();
    // The messages sent are erased together after the loop, which moves the rest once instead of
    // once for each message.
    m_core->m_heldTrade.erase(m_core->m_heldTrade.begin(), m_core->m_heldTrade.begin() + static_cast<std::ptrdiff_t>(sent));
    if (m_core->m_heldTrade.empty()) m_core->m_heldTradeRefusing = false;
}
bool cltServer::SendMasterMsg(const void* msg) { return m_core->m_links && m_core->m_links->clMaster.SendMsg(msg); }

// ---- game masters' commands ----

namespace {

constexpr SI16 kGMCommandLevel = 100;

// The next blank-separated word of the line into the buffer (cut to its size); false when none.
bool NextWord(const char*& at, char* word, size_t size) {
    while (*at == ' ') ++at;
    if (!*at) return false;
    size_t n = 0;
    // A word too long for its buffer is cut but still read to its end: 40 characters in a buffer
    // of 32 keep 31, and the next call starts at the following word, not at the remainder.
    for (; *at && *at != ' '; ++at)
        if (n + 1 < size) word[n++] = *at;
    word[n] = 0;
    return true;
}

bool ToNumber(const char* word, long& value) {
    // strtol sets errno on failure but does not clear it on success, so an old error would
    // otherwise be taken for this one.
    errno = 0;
    char* end = nullptr;
    value = std::strtol(word, &end, 10);
    // The whole word must be a number: "12a" stops at the "a" and is refused, and so is a value
    // beyond the range of long.
    return errno == 0 && end != word && *end == 0;
}

}  // namespace

SI32 cltServer::DoGMCommand(SI32 senderId, const char* text) {
    const cltCharManager* cm = MainManager<cltCharManager>(this);
    const cltCharCommon* sender = cm ? cm->GetValidChar(senderId) : nullptr;
    // This level is needed for every command; a level in the GM table can only ask for more.
    if (!sender || sender->GetGMLevel() < kGMCommandLevel || !text) return 0;
    const char* at = text;
    char command[32], type[16], flag[16], extra[4];
    if (!NextWord(at, command, sizeof command)) return 0;
    // The slash is optional: "/limituser 500" and "limituser 500" are the same command.
    const char* name = command[0] == '/' ? command + 1 : command;
    // a command the GM table lists needs its own level
    if (const cltGMInfoManager* table = MainManager<cltGMInfoManager>(this))
        if (const sGMCommandInfo* info = table->GetCommand(table->FindCommand(name)))
            if (sender->GetGMLevel() < info->siLevel) return 0;
    long t = 0, f = 0;
    if (std::strcmp(name, "limituser") == 0) {
        // A further word after the last argument refuses the command, so a mistyped line changes
        // nothing.
        if (!NextWord(at, type, sizeof type) || NextWord(at, extra, sizeof extra) || !ToNumber(type, t) || t < 1 ||
            t > kMaxResidents)
            return 0;
        siUserLimit = static_cast<SI16>(t);
        return 1;
    }
    if (std::strcmp(name, "refreshhouse") == 0) {
        if (NextWord(at, extra, sizeof extra)) return 0;
        RefreshHouseUnits();
        return 1;
    }
    if (std::strcmp(name, "packetenable") != 0) return 0;
    if (!NextWord(at, type, sizeof type) || !NextWord(at, flag, sizeof flag) || NextWord(at, extra, sizeof extra) ||
        !ToNumber(type, t) || !ToNumber(flag, f) || t < 0 || t >= kServerRequestTypeCount)
        return 0;
    // Switching a type off makes SlowRequest drop it quietly from then on; switching it on again
    // needs the same command with a flag other than 0.
    return m_tables.SetEnabled(static_cast<SI32>(t), f != 0) ? 1 : 0;
}

// ---- the database link ----

bool cltServer::SendDBMsg(SI32 sessionIndex, const void* packet, size_t size) {
    if (!packet) return false;
    if (size >= MAX_DBMSG_SIZE) {
        ServerReport(this, "bool cltServer::SendDBMsg(sPacketHeader *pPacket)", "Overflow:%d", static_cast<int>(size));
        return false;
    }
    // The size passed must equal the one in the packet's header. A record changed without its
    // header would otherwise be cut or read past its end.
    if (size < kPacketHeaderSize || GetPacketSize(packet) != size) {
        ServerLogError(this, "SendDBMsg: Msg:%d Size:%d for %d bytes", static_cast<int>(size >= kPacketHeaderSize ? GetPacketType(packet) : 0),
                       static_cast<int>(size >= kPacketHeaderSize ? GetPacketSize(packet) : 0), static_cast<int>(size));
        return false;
    }
    if (!m_core->m_links) return false;
    // The count before the send is what later tells a refusal by the outbox, for which a person's
    // link is closed, from a send that failed for another reason.
    const UI64 refused = m_core->m_links->clDB.GetRefusedCount();
    // Log records go to the log database's link. Others go to the outbox with the person they
    // belong to, and during a close with leave to use its reserve.
    const bool sent = sessionIndex == DB_SESSION_LOG
                          ? m_core->m_links->clLogDB.Queue(0, packet)
                          : m_core->m_links->clDB.SendMsgOn(sessionIndex, packet, m_core->m_closing > 0,
                                                            PersonIdOf(RequestCharId(packet, size)));
    if (sent) ++clServerStatistics.siDBMsgSent;
    if (sent && sessionIndex == DB_SESSION_LOG) ++m_core->m_logDBTaken;
    else if (m_core->m_links->clDB.GetRefusedCount() != refused && size >= 8) CloseForFullOutbox(packet);
    return sent;
}

// Adds the log records, which are counted here, to the requests that the database link counts
// itself.
UI64 cltServer::GetDBRequestsTaken() const { return m_core->m_logDBTaken + (m_core->m_links ? m_core->m_links->clDB.GetTakenCount() : 0); }

SI32 cltServer::RequestCharId(const void* packet, size_t size) const {
    UI16 named = 0;
    if (size >= 8) std::memcpy(&named, static_cast<const UI8*>(packet) + 6, sizeof named);
    // The character named in the request comes first, then the one being closed, then the one
    // whose request is being handled. A request naming 0, made while 12 is closed within a request
    // of 7, belongs to 12.
    if (named > 0 && PersonIdOf(named) > 0) return named;
    return m_core->m_closingId > 0 ? m_core->m_closingId : m_core->m_handlingId;
}

// A person's request the outbox refused: play must not go on with changes that cannot be saved,
// so the person's link is closed; its close saves the person into the outbox's reserve. The person
// is the one the request names at 6, or, for a request that names none there (its character id 0,
// or no person's), the one whose request made it.
void cltServer::CloseForFullOutbox(const void* packet) {
    const SI32 charId = RequestCharId(packet, GetPacketSize(packet));
    cltCharManager* cm = MainManager<cltCharManager>(this);
    NSessionPool* pool = GetUserPool();
    // During a close nothing is done: the refused save comes from the closing itself, and cutting
    // a link for it would lead nowhere.
    if (m_core->m_closing > 0 || !cm || !pool || charId < 1 || charId > m_core->m_userCount || !cm->IsValidCharId(charId)) return;
    const cltCharCommon* c = cm->GetValidChar(charId);
    NSession* s = pool->GetSession(charId - 1);
    if (!c || c->GetPersonID() <= 0 || !s || s->GetState() != SESSION_STATE_ESTABLISHED) return;
    ServerLogError(this, "DBOutbox: the outbox is full: person %d's link is closed", static_cast<int>(c->GetPersonID()));
    // Only the link is cut here. SessionPass then finds the session down and calls ForgetSession,
    // whose close makes the save.
    s->Disconnect();
}

// ---- the server core for the shared layers ----

bool cltServer::GetItemRemainDays(const cltItem* item, SI32& days) {
    // The answer is false only when there is no item; otherwise days holds the days left, with 0
    // also standing for a started item that has no use days.
    days = 0;
    if (!item || item->siUnique <= 0) return false;
    // a sealed item, or one without a start date: its period has not begun
    const bool noStart = item->uiDateYear == 0 && item->uiDateMonth == 0 && item->uiDateDay == 0;
    if (noStart || item->IsUseDateUnset(MainManager<cltItemManager>(this))) {
        days = item->uiDateUseDay;
        return true;
    }
    if (item->uiDateUseDay == 0) return true;
    NDate start, today;
    start.Set(static_cast<UI16>(2000 + item->uiDateYear), item->uiDateMonth, item->uiDateDay);
    today.Set(static_cast<UI16>(sTime.wYear), static_cast<UI8>(sTime.wMonth), static_cast<UI8>(sTime.wDay));
    // An item started on day 1000 with 30 days has 5 left on day 1025 and -5 on day 1035.
    days = start.GetDayNumber() + item->uiDateUseDay - today.GetDayNumber();
    // an expired item that this edition keeps: marked for the server, its days not below -10,000
    if (days < 0 && IsCountrySwitch(Switch_DateOverItemNoDestroy)) {
        uiExpiredItemWord = 1;
        if (days < kLowestRemainDays) days = kLowestRemainDays;
    }
    return true;
}

void cltServer::StartInstance(SI32) { NotBuilt("cltServer::StartInstance"); }
void cltServer::ReleaseInstance(SI32) { NotBuilt("cltServer::ReleaseInstance"); }

SI32 cltServer::GetWaveEntryMap(SI32) {
    NotBuilt("cltServer::GetWaveEntryMap");
    return 0;
}

bool cltServer::HoldsInstanceSlot(SI32, SI32) {
    NotBuilt("cltServer::HoldsInstanceSlot");
    return false;
}

bool cltServer::FindNameHash(const char* name, SI32& id) {
    // The id is cleared first, so a caller that ignores the result does not go on with an old one.
    id = 0;
    return name && name[0] && m_core->m_nameHash.Find(name, &id);
}

bool cltServer::FindPersonHash(SI32 personId, SI32& id) {
    id = 0;
    return personId > 0 && m_core->m_personHash.Find(personId, &id);
}

bool cltServer::AddNameHash(const char* name, SI32 id) { return name && name[0] && m_core->m_nameHash.Insert(name, id); }
bool cltServer::AddPersonHash(SI32 personId, SI32 id) { return personId > 0 && m_core->m_personHash.Insert(personId, id); }

// Name and person are removed separately, so a character that has just one of the two can still be
// taken out.
void cltServer::RemoveHashes(const char* name, SI32 personId) {
    if (name && name[0]) m_core->m_nameHash.Remove(name);
    if (personId > 0) m_core->m_personHash.Remove(personId);
}

bool cltServer::AddResident(SI16 id) {
    // The array has a fixed size; a resident beyond it is refused, and the count stays as it was.
    if (siResidentCount >= kMaxResidents) return false;
    siResidentId[siResidentCount++] = id;
    return true;
}

void cltServer::CountHouse(bool tenant) {
    ++siHouseCount;
    if (tenant) ++siTenantCount;
}

void cltServer::CountRent(SI32 village) {
    if (village >= 0 && village < static_cast<SI32>(std::size(siRentCount))) ++siRentCount[village];
}

void cltServer::GetHuntUsage(SI32& entries, SI32& reference) {
    entries = siHuntUsageEntries;
    reference = siHuntUsageReference;
}

void cltServer::AddHuntEarnings(SI32 village, SI64 amount) {
    cltHuntManager* hunts = MainManager<cltHuntManager>(this);
    // An amount for a village without a hunting ground is dropped.
    if (cltHuntUnit* unit = hunts ? hunts->GetHuntUnit(village) : nullptr) unit->Hunt()->siIncome += amount;
}

SI32 cltServer::GetServerEventState() {
    const cltServerEventManager* events = MainManager<cltServerEventManager>(this);
    return events ? events->GetEventState() : 0;
}

void cltServer::StoreItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) {
    // The record carries the price as two 32-bit halves, split on the unsigned form: 0x100000002
    // becomes 2 for the low half and 1 for the high one.
    const UI64 bits = static_cast<UI64>(price);
    const sDBRequest_SetItemPrice request(itemUnique, static_cast<UI32>(bits), static_cast<SI32>(bits >> 32), average,
                                          weight, name);
    SendDBMsg(0, &request, sizeof request);
}

// ---- the empty routines ----

// The character maker: the order of the kind on the target when the kind is above 0.
SI32 cltServer::ReturnZeroStub11(SI32 kind, SI32 x, SI32 y, SI32 mapIndex, const void* identity, const void* status,
                                 SI32 level, SI32 village, SI32 orderKind, SI32 orderTarget, SI32) {
    // An order is built only when kind and target fit its fields, a byte and a 16-bit number. If
    // not, its kind stays 0 and MakeChar gets null, which means no order.
    sCharOrder order;
    order.Init();
    if (orderKind > 0 && orderKind <= 0xFF && orderTarget >= 0 && orderTarget <= 0x7FFF)
        order.Set(orderKind, 0, 0, static_cast<SI16>(orderTarget), 0, 0);
    return cltCharServer::MakeChar(kind, mapIndex, x, y, static_cast<const sCharIdentity*>(identity),
                                   static_cast<const sCharStatus*>(status), level, village,
                                   order.uiKind != 0 ? &order : nullptr);
}
// The server keeps no spawn areas: a monster is never inside one.
SI32 cltServer::IsInSpawnArea(SI32, SI32, SI32, SI32) {
    NotBuilt("cltServer::IsInSpawnArea");
    return 0;
}
// The refusals whose answers name no result code.
void cltServer::SendServerResponseStub(SI32, SI32, SI32, SI32, SI32) { NotBuilt("cltServer::SendServerResponseStub"); }

// The answer 1108 {0, code, value 1, value 2} to the character of the id (or of the char unique);
// a call without a code names nothing the client could show and stays the empty routine's.
void cltServer::SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charId) {
    if (code == 0) {
        SendServerResponseStub(0, code, value1, value2, charId);
        return;
    }
    cltCharManager* cm = MainManager<cltCharManager>(this);
    if (!cm) return;
    // The number is tried as a character id first and as a char unique only when no such character
    // is valid.
    const SI32 id = cm->IsValidCharId(charId) ? charId : cm->CharIdFromUnique(charId);
    cltCharServer* to = id > 0 && cm->IsValidCharId(id) ? cm->GetCharServer(id) : nullptr;
    if (!to) return;
    // The message has 16-bit fields, so larger values are cut: 70000 would arrive as 4464.
    const SI16 body[4] = {0, static_cast<SI16>(code), static_cast<SI16>(value1), static_cast<SI16>(value2)};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_SERVERRESPONSEVALUE>(body);
    to->SendNetMsg(msg);
}
void cltServer::SendGameLogStub(SI32, SI32) {}
void cltServer::NoOpStub3b(SI32, SI32, SI32) {}
SI32 cltServer::UpdateCharFlag(SI32, SI32) { return 1; }
void cltServer::WarpNotice(SI32, SI32) {}
void cltServer::AddEventAttacker(SI32 charId) {
    cltVillageEventManager* hunt = MainManager<cltVillageEventManager>(this);
    // Attackers are entered only while the event runs; outside it the call has no effect.
    if (hunt && hunt->IsRunning()) hunt->AddParticipant(charId);
}

// Event structures and seasonal characters are not placed in a village slot yet.
bool cltServer::SetEventStructure(SI32, SI32, SI32) {
    NotBuilt("cltServer::SetEventStructure");
    return true;
}
bool cltServer::SetVillageKindChar(SI32, SI32, SI32) {
    NotBuilt("cltServer::SetVillageKindChar");
    return true;
}

