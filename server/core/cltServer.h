#pragma once
// The server core's own part of the main object (server/core and its tests alone include it): the
// state behind cltServer's one pointer, the links, the logic frame, the trace ring, the login tables,
// the notice ring and the client sessions' greetings. Handlers include server/core/ServerApi.h.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NHashTable.h"
#include "NLib/NPacket.h"
#include "NLib/NShareBuffer.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"
#include "server/core/cltItemDropManager.h"

struct cltServer::sCoreState {
    // Out of line: the links, the frame and the two managers are complete in cltServer.cpp alone.
    explicit sCoreState(const cltServerSettings& settings);
    ~sCoreState();

    cltItemDropManager clItemDrop;
    SI32 m_closing = 0;  // inside a person's close
    SI32 m_closingId = 0;   // the character whose close is going on
    SI32 m_handlingId = 0;  // the character whose request is being handled
    std::string m_startRefusal;
    UI64 m_logDBTaken = 0;
    cltServerSettings m_settings;
    NServerRestoreBuffer m_restore;
    std::unique_ptr<cltServerLinks> m_links;
    std::unique_ptr<cltServerFrame> m_frame;
    std::unique_ptr<NMsgShareBuffer> m_trace;
    NHashTable<const char*, SI32> m_nameHash;
    NHashTable<SI32, SI32> m_personHash;
    std::unique_ptr<cltGuildWarReserveManager> m_guildWarReserve;
    std::unique_ptr<cltGuildDungeonMgr> m_guildDungeon;
    std::vector<std::vector<UI8>> m_heldTrade;
    size_t m_heldTradeBytes = 0;
    bool m_heldTradeRefusing = false;
    std::unique_ptr<sNotice[]> m_notices;
    std::deque<sNotice> m_noticeOverflow;
    UI32 m_lastNoticeFlushClock = 0;
    // Per client-pool character: greeted with message 1 while its session is in use.
    std::unique_ptr<bool[]> m_greeted;
    std::unique_ptr<UI32[]> m_greetedGeneration;  // the connection each slot's greeting went to
    SI32 m_userCount = 0;
    // The database link's session 0 as the start-up check last saw it.
    bool m_dbWasConnected = false;
    bool m_step1Sent = false;
    bool m_step2Sent = false;
    bool m_unbuiltReported = false;
    // Per person slot (others share slot 0): the start of its error-line minute and its lines in it.
    struct sErrorLines {
        UI32 uiStart;
        UI8 uiCount;
    };
    std::unique_ptr<sErrorLines[]> m_errorLines;
    // The program opens the client listener itself once its start loaded whole.
    bool m_holdListener = false;
    // Per client-pool character: when its greeting went, and whether its log-in has come since.
    std::unique_ptr<UI32[]> m_greetedClock;
    std::unique_ptr<bool[]> m_loggedIn;
    // The connection limits' lines, one an episode (an episode ends after a quiet minute): the
    // listener's refusals of an address at its limit, and the connections closed without a log-in.
    struct sEpisode {
        bool bOn = false;
        UI32 uiLast = 0;
        // True when this event begins an episode (the one to log).
        bool Begins(UI32 now);
    };
    sEpisode m_refusals;
    sEpisode m_lateLogIns;
    UI32 m_refusalsSeen = 0;
};
