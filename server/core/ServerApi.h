#pragma once
// What the server's handlers (server/requests, server/dbhandlers) and the programs may ask of the
// game server's main object: the game-logic class with what only the server has, its sends and
// links, the managers it keeps and the state the handlers read and write. It answers the shared game
// layers as their server core, and the items as their calendar and price store. One logic-frame
// thread runs every handler of both tables, the link steps and the managers' per-frame work, so that
// state needs no lock of its own; only the send path (the base's send lock) and the dispatch lock are
// shared. The core's own state lies behind one pointer, declared in server/core/cltServer.h, which
// only server/core and its tests include.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "NLib/KeyCaches.h"
#include "NLib/NPacket.h"
#include "common/items/ItemPriceStore.h"
#include "common/logic/cltGameLogic.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/TradeServerRecords.h"
#include "common/records/cltTradeMerchantNPC.h"
#include "common/services/ServerCore.h"
#include "platform/SystemTime.h"
#include "server/core/ServerHandlers.h"
#include "server/core/cltQuestionDesk.h"

class cltCharCommon;
class cltItem;
class cltCharServer;
class cltGuildDungeonMgr;
class cltStrManager;
class cltStrUnit;
struct cltStrInfo;
enum class eMakeRule;
class cltGuildWarReserveManager;
class NSectorGrid;
class cltServerFrame;
class NSessionPool;
class NListener;
class NPacketCoder;
class cltDBManagerLink;
class cltNewSelectBoxMgr;
class cltServerLinks;
class cltItemDropManager;
struct cltServerSettings;
class NMsgShareBuffer;

// State of the request families kept for the server's life that must hear of a person's leave.
class cltLeaveListener {
public:
    virtual ~cltLeaveListener() = default;
    virtual void OnPersonLeave(SI32 personId) = 0;
};

// The server's daily statistics, the 144 bytes the database manager keeps (answer 9003 fills them
// whole). The first member is the NPC trade's money.
struct cltServerStatistics {
    cltMoney clNPCTradeMoney;
    SI64 siStockTradeMoney;
    SI64 siRealEstateMoney;
    SI64 siHorseMarketMoney;
    SI64 siSummonMarketMoney;  // the summon-hero market adds to it too
    SI64 siPartyHallMoney;
    SI64 siMerchantItemPrice;
    SI64 siMerchantItemTax;
    SI64 siMerchantHorsePrice;
    SI32 siDBMsgReceived;
    SI32 siDBMsgSent;
    SI32 siClientMsgReceived;
    SI32 siRealEstateCount;
    SI32 siHorseMarketCount;
    SI32 siSummonMarketCount;
    SI32 siHouseContractEnds;
    SI32 siPartyHallCount;
    SI32 siMerchantItemCount;
    SI32 siMerchantHorseCount;
    SI32 siFirstDailyQuestDone;
    SI32 siHuntVisits;
    SI32 siForeignMerchantMoney;
    SI32 siCashItemValue;
    SI32 siDailyQuestsTaken;
    SI32 siSummonSupplements;
    SI32 siHorseRequests;
    SI32 siCharRequests;

    cltServerStatistics() { ZeroRecord(this); }
    // A money total grows by an amount from a record, held at the ends of its range.
    static void AddMoney(SI64& total, SI64 amount) {
        if (__builtin_add_overflow(total, amount, &total))
            total = amount > 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
    }
};
VARDUN_WIRE_RECORD(cltServerStatistics, 144);
static_assert(offsetof(cltServerStatistics, siDBMsgReceived) == 72 && offsetof(cltServerStatistics, siCharRequests) == 140);

// The money-flow record: what moved, by reason (1 structure fee, 6 market order fee, 11 stock
// subscription and the others the game systems name).
class cltMoneyFlow {
public:
    static constexpr SI32 kReasons = 64;
    // A reason outside 0..63 is not recorded.
    void Add(SI32 reason, SI64 amount);
    SI64 Get(SI32 reason) const { return reason >= 0 && reason < kReasons ? m_amount[reason] : 0; }

private:
    SI64 m_amount[kReasons] = {};
};

// The special person record, the war-rank table and the daily rewards: kept as the database
// manager's answers give them.
// A war-rank record as the database gives it: its index 0..14 and five ranked persons.
struct cltWarRankInfo {
    static constexpr SI32 kEntries = 5;
    struct sEntry {
        SI32 siFlag;  // 1: ranked
        SI32 siPersonID;
        UI8 uiRest[24];
    };
    SI32 siIndex;
    sEntry clEntry[kEntries];

    // Whether the person is one of its ranked entries.
    bool Ranks(SI32 personId) const {
        for (const sEntry& e : clEntry)
            if (e.siFlag == 1 && personId != 0 && e.siPersonID == personId) return true;
        return false;
    }
};
VARDUN_WIRE_RECORD(cltWarRankInfo, 164);
struct cltDailyReward {
    SI32 siItemUnique;
    SI32 siCount;
};

class cltServer : public cltGameLogic, public cltServerCore, public cltItemPriceStore {
public:
    static constexpr SI32 kMaxCharsPerVillageList = 10;
    static constexpr SI32 kBeginnerListSize = 21;
    static constexpr SI32 kDailyRewardCount = 100;
    static constexpr SI32 kWarRankCount = 15;
    static constexpr SI32 kWeaponTypes = 14;
    static constexpr SI32 kMaxResidents = 3000;
    // An account's letters travel in at most this many bytes (a person's in kLetterWireSize).
    static constexpr size_t kMaxAccountLetterSize = 512;
    // A sender's error lines (bad type or size, short body, undefined type): at most this many a
    // minute; the rest are only counted.
    static constexpr UI8 kErrorLinesPerMinute = 10;
    static constexpr UI32 kErrorLineWindowMs = 60000;

    // Program mode 1, no links (the tests' server); the links come with the settings' network.
    cltServer();
    explicit cltServer(const cltServerSettings& settings);
    ~cltServer() override;

    // ---- the main object's slots ----
    // Slot 0: the outside links, the client pool and the listener, when the settings ask for the
    // network; nothing otherwise.
    void InitNetwork() override;
    // Slot 2: a request on a database-manager session 0..4 (or the log database's, session 5):
    // refused at 30,001 bytes or more ("Overflow:%d"); counted and queued otherwise. False when the
    // link could not take it.
    bool SendDBMsg(SI32 sessionIndex, const void* packet, size_t size) override;
    // The requests the links took since the start (the statistics' count is the database's own).
    UI64 GetDBRequestsTaken() const;
    // Slot 8: one pass of the logic frame (FramePass), for a caller that drives the server itself.
    void Action() override;
    // Slot 13: the base's part, both handler tables, then the shared create step (which builds the
    // links and binds the pool's characters).
    bool Create() override;
    // Slot 17: the client pool's characters into the character table's person slots.
    void SetupMyChars() override;
    // Headless: no pointer, so no cursor is read.
    bool HasMouseCursors() const override { return false; }
    // Slot 18: one client message (decoded and restored) from the character of the sender id:
    // sender, type and size checked, counted, stamped, traced, then its handler when enabled. 1 when
    // it passed the checks, 0 when refused (every message while the table is not built, which is
    // reported once).
    SI32 InBufferMessageOperation(const UI8* msg, SI32 senderId) final;

    // ---- the logic frame ----
    // The current clock once, the links' steps with the database pump, one message of each client
    // session, the start-up check, then the managers' per-frame work.
    void FramePass();
    // One whole message of client session id's receive ring (coded; the coder keyed by the
    // session's greeting): decoded, restored and dispatched. False, with its line in the error log,
    // when it does not decode or restore: the link is to be closed.
    bool ClientMsgOperation(UI8* msg, SI32 id, NPacketCoder& coder);
    // Starts and stops the logic-frame thread (the listener and the workers stop with it).
    bool StartFrame();
    void StopFrame();
    // What a stop left: the database requests the manager had not confirmed (kept in the folder's
    // file for the next start, unless it could not be written: then lost), whether another link had
    // not sent everything, and the stop's line that says so (empty when nothing was left).
    struct sStopOutcome {
        size_t uiUnconfirmed = 0;
        bool bLost = false;
        bool bUnsent = false;
        std::string szLine;
    };
    // The end of a run: stops the frame, closes every person in the map (and any whose close is
    // still pending), which saves and logs each out, then steps the links until the database
    // manager has confirmed it all, or has confirmed nothing more for the stop's wait. What it had
    // not confirmed then is written, whole and in order, to the folder's file of kept requests.
    sStopOutcome StopSavingEveryone();
    // Why the start cannot go on (the requests the last stop kept were not confirmed, or their file
    // is damaged); empty when it can. The listener is not opened then.
    const std::string& GetStartRefusal() const;
    // The client listener's bound port; 0 without one.
    UI16 GetClientPort() const;
    // The program lets nobody in before its start is known to have loaded whole: held before
    // Create, InitNetwork leaves the listener closed until OpenClientListener opens it.
    void HoldClientListener();
    // Opens the client listener and waits (3 s at most) until it is bound; false with its address,
    // its port and the system's reason in *why.
    bool OpenClientListener(std::string* why);

    // ---- both handler tables ----
    // False when a type is registered twice with other handlers (logged).
    bool InitGameMsgTable();
    bool InitDBMsgTable();
    cltServerHandlerTables& Tables() { return m_tables; }
    // The default handlers: the request's line in Config\ErrorLog.log, and nothing.
    void DoMsgNotDefined(const UI8* msg, SI32 senderId);
    // A game master's command line ("/packetenable <type> <flag>" switches a request type off for
    // flag 0 and on for any other; "/limituser <count>" sets the user limit, 1..3,000). Lines of a
    // sender below game-master level 100 are no command.
    // 0 when the line is no command that it carried out.
    SI32 DoGMCommand(SI32 senderId, const char* text);
    // A local agent's message: type, size and the row's least body checked, then its row's handler;
    // any other type is an error line.
    void AgentMsgOperation(const UI8* msg, size_t length);
    // A front server's answer: its registered row's handler when the message holds the row's least
    // body; any other is taken and dropped.
    void FrontMsgOperation(const UI8* msg, size_t length);
    void DoMsgDBNotDefined(const UI8* record);
    // A database-manager response of the given length: timed, counted, traced, then its handler by
    // type below 9,119. A record under 8 bytes, shorter than its size field or shorter than its row
    // asks is dropped with a line.
    void DBMsgOperation(const UI8* record, size_t length);
    // The second database link: type 5601 to its table slot, every other type ignored.
    void DBLink2MsgOperation(const UI8* record, size_t length);
    // The log database's link: type 2 to its empty handler, any other logged.
    void LogDBMsgOperation(const UI8* record, size_t length);

    // ---- letters and notices ----
    // A person's letter (kind, size, at most 64 bytes): to the online character (message 116), the
    // character id returned; else kept by the database manager (5100 on session 3), 0 returned. A
    // larger letter is reported and nothing is sent.
    SI32 SendLetterMsg(SI32 personId, const void* letter, size_t size) override;
    // An account's letter (at most 512 bytes, its size in its second 16 bits) kept by the database
    // manager (5104 on session 3); false for a longer one or a missing account.
    bool SendAccountLetter(const char* account, const void* letter);
    // A chat notice: map type -1 and village below 1 to the character of a valid id (title 5614) or
    // else to every character (5482); -1 and a village to its residents (1218); a map type above 0
    // to the characters on maps of that type (5483). True.
    bool SendNoticeMsg(SI32 mapType, SI32 village, SI32 charId, const char* text) override;
    // A person holding no rank of rank type 1 applies for rank (1, 1) (request 1102).
    void ApplyTutorialChiefCandidate(SI32 personId);
    // The records of every character in a person's sight into messages of at most 11,000 bytes.
    void SendNewOthersInfoToPerson(SI32 charId);

    // ---- the server notice queue (ServerNotices.cpp) ----
    static constexpr SI32 kNoticeQueueSize = 1000;
    static constexpr SI32 kNoticesPerFlush = 20;
    static constexpr UI32 kNoticeFlushIntervalMs = 1000;
    // Notices the full ring refused for a caller that has already spent something on them (a
    // megaphone): they wait here and enter the ring as its entries are sent.
    static constexpr size_t kNoticeOverflowSize = 50;
    struct sNotice {
        char szText[128];
        char szName[32];
        char szText2[260];
        SI32 siKind;
        SI32 siAudience;  // the notice group (channel) of its receivers
        bool Holds() const { return szText[0] != 0 || szName[0] != 0; }
    };
    // A notice into the ring (texts cut to their fields); false when the ring is full: the write
    // index wrapped onto an entry not yet sent.
    bool AddNotice(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience) override;
    // As AddNotice, but a notice the full ring refuses waits in the overflow list; false only when
    // that list is full too.
    bool AddNoticeOrWait(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience);
    // The next 20 entries to their audiences (6000), then the waiting notices into the freed room.
    void FlushNotices();
    const sNotice& Notice(SI32 index) const;
    SI32 siNoticeWrite = 0;
    SI32 siNoticeRead = 0;
    size_t WaitingNotices() const;

    // ---- the start-up road ----
    // The periodic check: the preliminary requests once a connection of the database link while
    // their flags are unset, step 1 once every link is up, step 2 once each index confirmed step 1.
    void StartupCheck();
    void SendDBStartRequests();
    void SendDBStartRequests2();

    // ---- the empty routines, overridable ----
    // The character maker (cltCharServer::MakeChar): a new character of the kind at the tile with
    // the identity and status records (null: plain), the level and home village, and an order of
    // the kind on the target (0: none); its id, 0 when the map or the id range is full.
    virtual SI32 ReturnZeroStub11(SI32 kind, SI32 x, SI32 y, SI32 mapIndex, const void* identity,
                                  const void* status, SI32 level, SI32 village, SI32 orderKind, SI32 orderTarget,
                                  SI32 unused);
    // The unit lookup by village and rank type: the unit of a village 1..99 in the structure manager
    // of that rank type; null for an unknown rank type, a missing manager or a village without one.
    virtual cltStrUnit* ReturnZeroStub2(SI32 villageUnique, SI32 rankType);
    SI32 IsInSpawnArea(SI32 area, SI32 mapIndex, SI32 x, SI32 y) override;
    virtual void SendServerResponseStub(SI32 a, SI32 code, SI32 value1, SI32 value2, SI32 charId);
    virtual void SendGameLogStub(SI32 category, SI32 subCategory);
    virtual void NoOpStub3b(SI32 a, SI32 b, SI32 c);
    SI32 UpdateCharFlag(SI32 charUnique, SI32 flag) override;
    virtual void WarpNotice(SI32 personId, SI32 value);
    virtual bool SetEventStructure(SI32 village, SI32 slot, SI32 kind);
    virtual bool SetVillageKindChar(SI32 village, SI32 slot, SI32 kind);

    // ---- the village structures ----
    // The structure manager of a rank type (1 city hall .. 18 new market); null for another rank
    // type or a manager not installed.
    cltStrManager* GetStrManager(SI32 rankType);
    // The structure information of the unit the lookup above gives; null without one.
    cltStrInfo* GetStrInfo(SI32 villageUnique, SI32 rankType);
    // Asks the database for the houses of every village the village manager holds again (session 0,
    // no character); the GM command "refreshhouse".
    void RefreshHouseUnits();
    // The local date as the city hall's start-up answer stamps it (years since 2000).
    cltDate clRealDate;

    // ---- the server core for the shared layers ----
    bool KeepsItemCalendar() override { return true; }
    // The days left: false for no item; a sealed item or one whose period has not begun gives its
    // whole period, one without a period 0; otherwise start date plus days of use minus today by
    // the Gregorian calendar. Under switch 6 an expired item sets the expired-item word and its
    // days are not below -10,000.
    bool GetItemRemainDays(const cltItem* item, SI32& days) override;
    void StartInstance(SI32 mapIndex) override;
    void ReleaseInstance(SI32 parentMap) override;
    SI32 GetWaveEntryMap(SI32 entry) override;
    bool HoldsInstanceSlot(SI32 charId, SI32 mapIndex) override;
    SI32 GetServerValue() override { return ServerUnique; }
    bool FindNameHash(const char* name, SI32& id) override;
    bool FindPersonHash(SI32 personId, SI32& id) override;
    // The login tables, kept as persons come and go.
    bool AddNameHash(const char* name, SI32 id);
    bool AddPersonHash(SI32 personId, SI32 id);
    void RemoveHashes(const char* name, SI32 personId);
    // A person's leave (ServerLogout.cpp): the party and the private trade ended, the quests saved,
    // the hashes emptied, the counts of log-outs, marked persons and connections kept.
    bool IsGuildKnown(SI32 guildUnique) override;
    void LeaveServerLists(SI32 charId, SI32 personId, SI32 partyIndex) override;
    // The offers waiting for an answer (the request families create it on first use).
    std::unique_ptr<cltLeaveListener> pclPendingOffers;
    void SaveAllQuests(SI32 personId, const cltPersonQuestInfo& quests) override;
    void RemoveLoginHashes(const char* name, SI32 personId) override { RemoveHashes(name, personId); }
    void CountLogout(bool asked) override { ++siLogouts[asked ? 1 : 0]; }
    void AddEventMarked(SI32 delta) override { siEventMarkedPersons += delta; }
    void DropConnection(SI32 accountClass) override;
    SI16 GetFourLeafUnique() override { return siFourLeafUnique; }
    // The log-outs of dropped connections [0] and of leaves asked for [1]; the connections of the
    // account classes 0, 2, 4, 8 and 10.
    SI32 siLogouts[2] = {};
    SI32 siConnections[5] = {};
    SI32 GetServerLifeStep() override { return siServerLifeStep; }
    void ClearResidents() override { siResidentCount = 0; }
    bool AddResident(SI16 id) override;
    void ClearHouseCounts() override { siHouseCount = siTenantCount = 0; }
    void CountHouse(bool tenant) override;
    void CountRent(SI32 village) override;
    void AddMoneyCount(SI32 kind, SI64 amount) override { clMoneyFlow.Add(kind, amount); }
    void GetHuntUsage(SI32& entries, SI32& reference) override;
    void AddHuntEarnings(SI32 village, SI64 amount) override;
    bool IsWorldMoneyDecayOn() override { return bWorldMoneyDecay; }
    SI32 GetServerEventState() override;
    void StoreItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) override;
    // The server's answer 1108 to one character; the game log through the empty routine above.
    void SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charId) override;
    void SendGameLog(SI32 category, SI32 subCategory) override { SendGameLogStub(category, subCategory); }

    // ---- items on the ground (ServerGroundItems.cpp) ----
    // A tile for a dropped item within two tiles of (x, y), nearest first by the larger axis: inside
    // the map, none of the collision bits 0x2E, no ground item on it. False when none.
    bool FindDropPos(SI32 mapIndex, SI32 x, SI32 y, SI32& outX, SI32& outY) const;
    // An item the database took out of a slot, laid on its tile: listed, linked to the tile (a tile
    // already holding an item gives the nearest free one) and announced with 309 to the nine
    // sectors around; maps below 400 mark their tile record too. The ground item's id, 0 when the
    // list is full.
    SI32 AddGroundItem(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value);
    // A ground item off its tile (announced as gone) and out of the list; false unless its tile
    // holds its link and the list its entry.
    bool TakeGroundItem(SI32 id);
    // A monster's drop: on the free tile nearest the one named, listed and announced as above; 0 when
    // no tile within reach is free or the list is full.
    SI32 PlaceGroundItem(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value) override;
    const cltItemDropManager& ItemDrops() const;

    // ---- an item used (ServerItemUse.cpp) ----
    // One item of the character's slot, when the slot holds the unique: refused while the database
    // answers more than 3,000 ms late, in the blocked state, for ammunition, for an item the open
    // shop offers as many of as the slot holds, and when the character may not use it. Food,
    // medicine and the first-action items act at once and leave the slot (7210 tells the client);
    // any other goes to the database (308, reason 0). True when it was used or asked for.
    bool UseItemInSlot(SI32 charId, SI32 slot, SI32 unique) override;
    // The hunting event keeps who struck its monsters.
    void AddEventAttacker(SI32 charId) override;
    void CountMapEntry() override { ++siCountedMapEntries; }

    // ---- the links ----
    // A whole message to the local agent, the front server (its first session) or the world trade
    // server; false when the link could not take it (or there are no links).
    virtual bool SendAgentMsg(const void* msg);
    bool SendFrontMsg(const void* msg) override;
    virtual bool SendTradeMsg(const void* msg);
    // The trade server's session is up.
    virtual bool IsTradeLinkUp() const;
    // A trade-server message kept while the link is down; the kept ones go out, in order, on the
    // first pass the link is up. They are bounded as a database session's outbox is: past the
    // bound a message is refused (false), with one line an episode.
    static constexpr size_t kHeldTradeBytes = 4 * 1024 * 1024;
    bool HoldTradeMsg(const void* msg);
    void SendHeldTradeMsgs();
    size_t HeldTradeMsgCount() const;
    // A whole message to the master server; false without its link or session.
    virtual bool SendMasterMsg(const void* msg);
    // The purchase of a stored sell order (the requested order's index), request 1404: a buyer (id
    // above 0) must quote its price and kind, afford the amount and have room; the market's own
    // buying (buyer 0, village 0) takes the order as it is. False when refused (ServerMarket.cpp).
    bool MarketBuy(SI32 buyerId, SI32 village, const cltTradeOrder& order, SI16 kind) override;
    // The system post to a person id: the text (when not empty, 1804), the item (when its count is
    // above 0, 1820) and the money (when above 0, 1802), in that order, without fee.
    void SendItemByPost(SI32 personId, const cltItem* item, const char* text, SI64 money) override;
    // The same to a 20-byte name; the item is posted whenever one is given.
    void SendItemByPostToName(const char* name, const cltItem* item, const char* text, SI64 money);
    SI32 GiveRecommendReward(SI32 personId, SI32 level, const char* name) override;
    const cltServerSettings& Settings() const;
    cltDBManagerLink* GetDBLink();
    cltServerLinks* GetLinks();
    NSessionPool* GetUserPool();
    // The managers the server keeps of its own: the guild-war reservations and the guild dungeons.
    cltGuildWarReserveManager* GetGuildWarReserve();
    cltGuildDungeonMgr* GetGuildDungeon();
    // Both made anew (the start-up's step, and a test's without links).
    void CreateServerManagers();

    // ---- state the handlers and the server characters read and write ----
    platform::SYSTEMTIME sTime = {};  // the local time of the current pass
    cltDate clDate;                   // the game calendar
    UI32 uiLastDBMsgClock = 0;        // the clock of the last database message


    // the start-up state
    UI8 bMapTypeReceived = 0;
    UI16 bGameDateReceived = 0;
    UI32 siDBDelay = 0;  // the database link's delay, set each pass of the links (an answer 5002 sets it until the next pass)
    SI16 siDBInitCompleteStep[5] = {};
    SI16 siDBInitStep = 0;
    SI32 siStockOfferingVillage = 0;
    SI32 siVillageMarkState = 0;
    SI16 siFourLeafUnique = 0;
    SI32 siNewUserNum[2] = {};
    cltMoney clGuardianSpentMoney;
    cltMoney clEventStructureSpentMoney;
    UI32 uiNextMeetingCheckClock = 0;
    SI32 siNextMeetingCheckMinute = 0;

    // the server's own values
    SI16 ServerUnique = 1;
    SI64 siSystemBuyMoney = 0;
    struct sSystemBuy {
        platform::SYSTEMTIME clTime;
        SI32 siCount;
        SI64 siTotal;
    } clSystemBuy = {};
    cltMoney clStockDistributionMoney;
    cltMoney clMarketOrderFeeMoney;
    cltMoney clStockBidKeptMoney;
    cltMoney clMerchantTaxMoney;
    cltMoney clDailyQuestFeeMoney;
    cltMoney clNewMarketListingMoney;
    cltMoney clSellToNPCMoney;
    cltMoney clBuyFromNPCMoney;
    cltMoney clTreasury;
    cltMoney clNPCRepairMoney;  // what the NPC repairs charged
    SI32 siHorsesSoldSincePrice = 0;
    SI64 clCurrentHorsePrice = 0;
    bool bHorsePriceValid = false;
    SI32 siHorsePriceChanges = 0;
    SI64 clForeignMerchantBuyLimit = 0;
    SI64 clForeignMerchantBuyLimit2 = 0;
    SI64 clForeignMerchantNowMoney = 0;
    // The foreign merchant's sales by rare grade 1..5 and of any other grade: the date of the last
    // sale, the money paid and the number of sales.
    struct sGradeSales {
        platform::SYSTEMTIME clDate;
        SI64 siMoney;
        SI32 siCount;
    };
    sGradeSales clForeignMerchantGradeSales[6] = {};
    // The trade merchants the database answers set.
    cltTradeMerchantNPCMgr clTradeMerchantNPCMgr;
    UI8 uiPostNoFee = 0;  // the post office's kept goods cost nothing while set
    SI32 siVillage1170[kMaxCharsPerVillageList] = {};
    // The recent newcomers: char uniques of persons below level 20 the log-in answer keeps, with the
    // rolling index (the newcomer list request reads the first 20).
    SI32 siBeginner[kBeginnerListSize] = {};
    SI32 siBeginnerNext = 0;
    cltDate clEventStart;
    cltDate clEventEnd;
    cltDailyReward clDailyReward[kDailyRewardCount] = {};
    UI8 uiNoticeFlag = 0;
    SI32 siSpecialPersonID = 0;
    char szSpecialPersonName[20] = {};
    cltWarRankInfo clWarRank[kWarRankCount] = {};
    SI32 siMadePersons = 0;
    SI32 siDeletedPersons = 0;
    SI32 siLogins = 0;
    SI32 siLoginsByWeapon[kWeaponTypes] = {};
    SI32 siEventMarkedPersons = 0;
    // The logons of each kind (0..2), and the server's own 20 bytes the front server's logon carries.
    SI32 siLogonCount[3] = {};
    char szFrontText[20] = {};
    // The front server's 16-bit value that the logon by key carries; nothing here sets it.
    UI16 uiFrontKeyValue = 0;
    // Above this many connected clients a logon of a player (game-master level 0) is refused; the
    // game master's "limituser" sets 1..3,000.
    SI16 siUserLimit = kMaxResidents;
    // The clients' name caches as the server answers them (92 and 9116).
    cltKeyNameCache clKeyNameCache;
    cltKeyRecordCache clKeyRecordCache;
    UI8 uiServerOption[32] = {};
    UI8 uiGuildWarSwitch = 0;
    UI8 uiStateBytes[6] = {};  // [0]: the government lock (1: the ministers may not change their pages)
    UI8 bElectionStump = 0;
    // The new select box's table; none when its file could not be read.
    std::unique_ptr<cltNewSelectBoxMgr> pclNewSelectBoxMgr;
    UI8 uiShopsAllowed = 1;
    UI8 uiTradeServerOpen = 0;
    SI16 siTradeServerStartHour = 0;
    SI16 siTradeServerEndHour = 0;
    // The server's copy of the world trade server's order list.
    std::unique_ptr<cltTradeServerOrderArray> pclTradeServerOrders = std::make_unique<cltTradeServerOrderArray>();
    // A seller's country on the world trade server: in service area 4 the country named "Japan",
    // in 8 the person's own (2 when none is chosen); -1 elsewhere, which no order may carry.
    SI32 GetTradeCountryCode(const cltCharServer& seller);
    // The item mall's open flag (while 0 only game masters reach the mall) and the age class word
    // (Korea: 18 or more is an adult's).
    UI8 uiItemMallOpen = 0;
    SI16 siAgeClass = 0;
    UI16 uiExpiredItemWord = 0;

    cltServerStatistics clServerStatistics;
    // Horses released by their owners since the start.
    SI32 siHorseFreeCount = 0;
    // The item mall's recommendation divisor (0: no recommendation reward for purchases) and the
    // billing service's value of the server.
    SI32 siMallRecommendDivisor = 0;
    SI32 siBillingValue = 0;
    // The server event's counter that moves the score threshold of the event's entry.
    SI32 siServerEventCounter = 0;
    // The server's own text the master server's account answers carry.
    char szMasterText[32] = {};
    // The attendance rewards by reward index (an item unique, its count and the making value; the
    // item's own default when below 1).
    struct sAttendReward {
        SI16 siItemUnique = 0, siCount = 0, siMaking = 0;
    };
    static constexpr SI32 kAttendRewardCount = 100;
    sAttendReward clAttendReward[kAttendRewardCount];
    // The counts of the person and chat requests: whispers, chat lines, skill-master lists asked,
    // and the client's own counter.
    struct sTalkCounts {
        SI32 siWhisper = 0, siChat = 0, siSkillMasterAsked = 0, siAdd = 0;
    } clTalkCounts;
    cltMoneyFlow clMoneyFlow;
    cltQuestionDesk clQuestionDesk{this};
    // The senders' error lines past their minute's share: counted, not written.
    SI32 siErrorLinesHeld = 0;

    // What the game systems count on the server: the houses and tenants of the day's rent pass and
    // the villages of its rents, the hunting grounds' usage, the world money's decay switch.
    SI32 siHouseCount = 0;
    SI32 siTenantCount = 0;
    SI32 siRentCount[100] = {};
    SI32 siHuntUsageEntries = 0;
    SI32 siHuntUsageReference = 0;
    bool bWorldMoneyDecay = false;
    // The warps that landed on maps 89 to 299 since the start: the daily statistics record has no
    // place for them.
    SI32 siCountedMapEntries = 0;
    // The quest rewards' money and the special quests done since the start.
    SI64 siQuestMoneyTotal = 0;
    SI32 siSpecialQuestsDone = 0;

    // The character table's life step while the PK switch is 1 (a GM command changes it).
    SI32 siServerLifeStep = kDefaultServerLifeStep;
    // The persons of one village standing on its map (cltCharManager::ListResidentsOnVillageMap).
    SI32 siResidentCount = 0;
    SI16 siResidentId[kMaxResidents] = {};

    // ---- making: the answer's experience rules and settings ----
    // The making rules: the form of an item's make (the food form under switch 158 for food and heal
    // items, else the skill form under switch 108, else the default), the make's time in ms, and its
    // experience (variant 1 takes the price; 2 and 3 are the country-switch forms).
    eMakeRule MakeRuleOf(SI32 unique) const;
    SI32 GetMakeTime(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price);
    SI32 GetMakeExp(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price);
    SI32 GetMakeExp2(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count);
    SI32 GetMakeExp3(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count);
    SI32 GetMakeSkillExp(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count, SI64 price);
    SI32 GetMakeSkillExp2(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count);
    SI32 GetMakeSkillExp3(cltCharServer* maker, SI32 skill, SI32 unique, SI32 count);
    // The making-bonus switch and its configured percent (0: the edition's own), the USA bytes.
    bool bMakeBonusSwitch = false;
    SI32 siMakeBonusPercent = 0;
    UI8 uiUSAException = 0, uiUSAException2 = 0;
    // The two making-event periods: dates as yyyymmdd, both ends included, and the chance cap.
    struct sMakingEventPeriod {
        SI32 siStartDate = 0, siEndDate = 0;
        SI32 siChanceCap = 0;
    };
    sMakingEventPeriod clMakingEvent[2];
    // The price total of the items made with experience.
    SI64 siMadeItemPriceTotal = 0;

    // ---- gathering (ServerGathering.cpp) ----
    bool IsGatherTenant(bool farm, SI32 village, SI32 personId) override;
    SI32 GetNearMineProduct(SI32 x, SI32 y) override;
    SI64 GetPriceLevel() override { return siPriceLevel; }
    SI32 GetGatherEventPercent(SI32 window) override;
    SI32 GetCollectionMultiplier() override;
    SI32 FindFishCandidates(SI32 bait, SI32 x, SI32 y, SI32 level, SI32* out, SI32 capacity) override;
    bool GetFishRecord(SI32 fish, SI32& itemUnique, SI32& exp) override;
    SI32 GetFishCatch(SI32 fish, SI32 level, SI32 roll, SI32 kindValue) override;
    bool IsDoubleCatch() override { return bDoubleCatch; }
    SI32 FindBaitFish(SI32 bait, SI32 x, SI32 y, bool here) override;
    bool IsFishingTile(SI32 x, SI32 y) override;
    bool GetFishRods(SI32 fish, SI32 (&rods)[10]) override;
    // The item prices' level (its answer sets it), the two gathering-event windows (dates as
    // yyyymmdd, both ends included, and the percentage) and the double flag.
    SI64 siPriceLevel = 0;
    struct sGatherEventWindow {
        SI32 siStartDate = 0, siEndDate = 0;
        SI32 siPercent = 0;
    };
    sGatherEventWindow clGatherEvent[2];
    bool bDoubleCatch = false;

    // ---- the shared trace ring: null unless the settings name one ----
    NMsgShareBuffer* GetTraceRing() const;

private:
    NSectorGrid* GroundGrid(SI32 mapIndex) const;
    void AnnounceTile(SI32 mapIndex, SI32 x, SI32 y, SI32 unique, SI32 id);
    void Init();
    void InitUserPool(SI32 count, SI32 mode);
    // The preliminary requests of one connection of the database link.
    void SendPreliminaryRequests();
    // A client session's turn: a new one gets its waiting character and message 1; an established
    // one hands on at most one message.
    void SessionPass();
    void GreetSession(SI32 id);
    void ForgetSession(SI32 id);
    // The connection limits (ServerConnections.cpp): whether the greeted connection of the slot has
    // gone the settings' wait without its log-in (then it is to be closed), and the lines of the
    // listener's refusals of an address at its limit.
    bool IsLogInOverdue(SI32 id);
    void LogAddressRefusals();
    NListener* ClientListener();  // null before the network is built
    void CloseForFullOutbox(const void* packet);
    // The character of the person a database request was made for: the one its head names when
    // that is a person's, else the one whose close is going on, else the one whose request is being
    // handled; 0 for none.
    SI32 RequestCharId(const void* packet, size_t size) const;
    // The start's part of the last stop: the requests it kept go out first, before the listener
    // opens, and the file goes once the manager has confirmed them all; false when it did not
    // within the start's wait or the file is damaged (the start refusal says which).
    bool SendKeptRequests();
    void ManagerActions();
    // Step 2's requests of the ministries, each ministry its own.
    void RequestMinistries();
    // The slow paths of a request past its checks and counted, and of a database record: its trace
    // record, then the type's range, enable byte and least body, then its handler.
    [[gnu::noinline]] SI32 SlowRequest(const UI8* msg, SI32 senderId, UI32 type, UI32 body, const cltCharCommon* sender);
    [[gnu::noinline]] void SlowDBRecord(const UI8* record, UI32 type, UI32 body);
    // The error line of a request a check stopped, with the sender's person id; the dispatcher's
    // answer (0 for a bad type or size, 1 for a short body).
    enum class RequestFault { Type, Size, Short, Unbuilt };
    [[gnu::cold, gnu::noinline]] SI32 RefuseRequest(RequestFault fault, UI32 type, UI32 size, const cltCharCommon* sender);
    // Whether the sender's error line may be written in this minute; false counts it as held.
    bool TakeErrorLine(SI32 senderId);
    // The error line of a database record too short for its size field or for a header.
    [[gnu::cold, gnu::noinline]] void DropDBRecord(const UI8* record, size_t length);
    // Whether a record of the second or the log link holds its size field and its row's least body;
    // an error line naming the link when not.
    bool DBRecordFits(const UI8* record, size_t length, const sServerDBRow& row, const char* link);
    // The person id of the sender's character; 0 when the id holds none.
    SI32 PersonIdOf(SI32 senderId) const;

    // held here rather than behind a pointer: every message reads them
    cltServerHandlerTables m_tables{};
    // The core's own state (the links, the frame, the trace ring, the login tables, the notice ring,
    // the client sessions' greetings): server/core/cltServer.h, which only the core includes.
    struct sCoreState;
    std::unique_ptr<sCoreState> m_core;
};

// Inline: the database link's pump, in another file, calls it for every record. The common path
// makes no call but the handler's; the error lines and the slow path are calls of their own.

inline void cltServer::DBMsgOperation(const UI8* record, size_t length) {
    if (!record || length < 8) [[unlikely]] {
        DropDBRecord(record, length);
        return;
    }
    const UI32 size = GetPacketSize(record);
    const UI32 type = GetPacketType(record);
    if (size < 8 || length < size) [[unlikely]] {
        DropDBRecord(record, length);
        return;
    }
    uiLastDBMsgClock = CurrentClock;
    ++clServerStatistics.siDBMsgReceived;
    const UI32 body = size - kPacketHeaderSize;
    if (type >= kServerDBTypeCount || body < m_tables.DBSlot(type).uiDirect) [[unlikely]] {
        SlowDBRecord(record, type, body);
        return;
    }
    m_tables.DBSlot(type).pHandler(this, record);
}

// The server's main object, when pclClient is one.
cltServer* ServerObject();
// Copies an account's letter (its size in its second 16 bits) into the destination; false, and
// nothing copied, for one above 512 bytes.
bool CopyAccountLetter(void* destination, const void* letter);
// The request types accepted and ignored: each with a handler that does nothing.
ServerRequestRows ServerIgnoredRequestRows();
