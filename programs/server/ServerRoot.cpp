/*
 * Wires the server's message handling together: one function passes the rows of each family to one
 * of four members of the caller's sServerHandlerFamilies. It fills the database-response member
 * first, then the client-request member, and last the front and agent members with one family
 * each. There is no condition and no loop, so each complete run makes the same calls in the same
 * order. The function keeps no state of its own; what it sets up belongs to the object passed in.
 */
#include "programs/server/ServerRoot.h"

#include "server/core/ServerApi.h"
#include "server/core/ServerHandlers.h"
#include "server/dbhandlers/InventoryDBHandlers.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/MakingDBHandlers.h"
#include "server/dbhandlers/EnchantDBHandlers.h"
#include "server/dbhandlers/NPCTradeDBHandlers.h"
#include "server/dbhandlers/PersonalShopDBHandlers.h"
#include "server/dbhandlers/PrivateTradeDBHandlers.h"
#include "server/dbhandlers/FriendDBHandlers.h"
#include "server/dbhandlers/TradeMerchantDBHandlers.h"
#include "server/dbhandlers/PersonDBHandlers.h"
#include "server/dbhandlers/LetterDBHandlers.h"
#include "server/dbhandlers/LoginDBHandlers.h"
#include "server/dbhandlers/StartupDBHandlers.h"
#include "server/dbhandlers/VoteDBHandlers.h"
#include "server/dbhandlers/DailyQuestDBHandlers.h"
#include "server/requests/CityHallRequests.h"
#include "server/requests/CharInfoRequests.h"
#include "server/requests/GroundItemRequests.h"
#include "server/requests/InventoryRequests.h"
#include "server/requests/ItemUseRequests.h"
#include "server/requests/PersonRequests.h"
#include "server/requests/ChatRequests.h"
#include "server/requests/PrivateTradeRequests.h"
#include "server/requests/PostOfficeRequests.h"
#include "server/dbhandlers/BankDBHandlers.h"
#include "server/dbhandlers/CityHallDBHandlers.h"
#include "server/dbhandlers/MeetingDBHandlers.h"
#include "server/dbhandlers/MinistryDBHandlers.h"
#include "server/dbhandlers/ResidentDBHandlers.h"
#include "server/dbhandlers/VillagePostDBHandlers.h"
#include "server/requests/ActionRequests.h"
#include "server/requests/SettingRequests.h"
#include "server/requests/LogonRequests.h"
#include "server/requests/RepairRequests.h"
#include "server/requests/PersonalShopRequests.h"
#include "server/requests/ForeignMerchantRequests.h"
#include "server/requests/TradeMerchantRequests.h"
#include "server/requests/MakingRequests.h"
#include "server/requests/EnchantRequests.h"
#include "server/requests/BoxRequests.h"
#include "server/requests/DismantleRequests.h"
#include "server/requests/NPCShopRequests.h"
#include "server/requests/Requests.h"
#include "server/requests/StorageRequests.h"
#include "server/requests/VillageDataRequests.h"
#include "server/requests/StructureInfoRequests.h"
#include "server/requests/VillagePostRequests.h"
#include "server/requests/HorseMarketRequests.h"
#include "server/requests/RealEstateMarketRequests.h"
#include "server/requests/SummonMarketRequests.h"
#include "server/requests/MarketRequests.h"
#include "server/requests/StockRequests.h"
#include "server/requests/GuildRequests.h"
#include "server/requests/GuildWarRequests.h"
#include "server/requests/GovernmentRequests.h"
#include "server/requests/ElectionRequests.h"
#include "server/requests/QuestRequests.h"
#include "server/requests/DailyQuestRequests.h"
#include "server/requests/DrawRequests.h"
#include "server/requests/GachaRequests.h"
#include "server/requests/HuntRequests.h"
#include "server/dbhandlers/EventStructureDBHandlers.h"
#include "server/dbhandlers/HuntDBHandlers.h"
#include "server/dbhandlers/StructureDBHandlers.h"
#include "server/dbhandlers/VillageDBHandlers.h"
#include "server/dbhandlers/HouseDBHandlers.h"
#include "server/dbhandlers/ProductionDBHandlers.h"
#include "server/dbhandlers/LandMineDBHandlers.h"
#include "server/dbhandlers/OrderMarketDBHandlers.h"
#include "server/dbhandlers/StockDBHandlers.h"
#include "server/dbhandlers/MarketDBHandlers.h"
#include "server/dbhandlers/NewMarketDBHandlers.h"
#include "server/dbhandlers/PVPLeagueDBHandlers.h"
#include "server/dbhandlers/PostOfficeDBHandlers.h"
#include "server/dbhandlers/GuildDBHandlers.h"
#include "server/dbhandlers/EmpireDBHandlers.h"
#include "server/dbhandlers/WorldMoneyDBHandlers.h"
#include "server/dbhandlers/TradeServerHandlers.h"
#include "server/dbhandlers/ItemMallDBHandlers.h"
#include "server/dbhandlers/NoticeDBHandlers.h"
#include "server/dbhandlers/EventDBHandlers.h"
#include "server/dbhandlers/DismantleDBHandlers.h"
#include "server/dbhandlers/ServerEventDBHandlers.h"
#include "server/dbhandlers/GMDBHandlers.h"
#include "server/dbhandlers/SpaceBoxDBHandlers.h"
#include "server/dbhandlers/BoxDBHandlers.h"
#include "server/dbhandlers/SummonDBHandlers.h"
#include "server/dbhandlers/PartyHallDBHandlers.h"
#include "server/requests/RentalRequests.h"
#include "server/requests/HouseStorageRequests.h"
#include "server/requests/FarmingRequests.h"
#include "server/requests/PartyHallRequests.h"
#include "server/requests/PartyRequests.h"
#include "server/requests/FriendRequests.h"
#include "server/requests/TeacherRequests.h"
#include "server/requests/DuelRequests.h"
#include "server/requests/LeagueRequests.h"
#include "server/requests/EmpireRequests.h"
#include "server/requests/SummonRequests.h"
#include "server/requests/AbilityRequests.h"
#include "server/requests/HorseRequests.h"
#include "server/requests/TransformRequests.h"
#include "server/requests/TicketRequests.h"
#include "server/requests/WorldMoneyRequests.h"
#include "server/requests/TradeServerRequests.h"
#include "server/requests/NewMarketRequests.h"
#include "server/requests/ItemMallRequests.h"
#include "server/requests/WarpRequests.h"
#include "server/requests/ResetRequests.h"
#include "server/requests/ElixirRequests.h"
#include "server/requests/EventRequests.h"
#include "server/requests/NamingRequests.h"

// Adding a family takes a rows function declared by one of the includes and one Register call on
// the member it belongs to. Forgetting the call still compiles, but the family's rows are then not
// passed on here. Nothing guards against a second run: calling this twice on the same object
// passes every family twice.
void RegisterServerProgram(sServerHandlerFamilies& families) {
    // database-response families, in the order their rows are filled
    families.db.Register(StartupDBRows());
    // Each call is a statement of its own, so the order is strictly top to bottom: LetterDBRows is
    // not called until Register has returned for the startup rows. Moving a line therefore changes
    // both when its rows are made and when they are registered.
    families.db.Register(LetterDBRows());
    families.db.Register(VoteDBRows());
    families.db.Register(LoginDBRows());
    // A subject can have a family on both sides: InventoryDBRows goes to db here, and
    // InventoryRequestRows goes to request further down. The two calls are independent, so
    // removing or renaming one leaves the other as it was.
    families.db.Register(InventoryDBRows());
    families.db.Register(ItemUseDBRows());
    families.db.Register(NPCTradeDBRows());
    families.db.Register(PersonalShopDBRows());
    families.db.Register(PrivateTradeDBRows());
    families.db.Register(FriendDBRows());
    families.db.Register(TradeMerchantDBRows());
    families.db.Register(PersonDBRows());
    families.db.Register(MakingDBRows());
    families.db.Register(EnchantDBRows());
    families.db.Register(VillagePostDBRows());
    families.db.Register(ResidentDBRows());
    families.db.Register(MeetingDBRows());
    families.db.Register(CityHallDBRows());
    // The order of the includes has no bearing on the order of registration. The bank header is
    // included before the city hall one, yet the city hall rows are registered before the bank
    // rows.
    families.db.Register(BankDBRows());
    families.db.Register(MinistryDBRows());
    families.db.Register(StructureDBRows());
    families.db.Register(VillageDBRows());
    families.db.Register(EventStructureDBRows());
    families.db.Register(HuntDBRows());
    families.db.Register(HouseDBRows());
    families.db.Register(ProductionDBRows());
    families.db.Register(LandMineDBRows());
    families.db.Register(OrderMarketDBRows());
    families.db.Register(StockDBRows());
    // The stock bid rows have a call of their own beside StockDBRows. No include bears their name,
    // so search the headers for the function rather than for a file called after it.
    families.db.Register(StockBidDBRows());
    families.db.Register(MarketDBRows());
    // MarketDBRows, NewMarketDBRows and OrderMarketDBRows are three different functions with
    // similar names. Writing one in place of another still compiles, and would pass one family
    // twice and another not at all.
    families.db.Register(NewMarketDBRows());
    families.db.Register(PVPLeagueDBRows());
    families.db.Register(DailyQuestDBRows());
    families.db.Register(PostOfficeDBRows());
    families.db.Register(GuildDBRows());
    families.db.Register(EmpireDBRows());
    families.db.Register(WorldMoneyDBRows());
    // The header that matches this call by name is TradeServerHandlers.h, without the DB that the
    // other included headers of server/dbhandlers have in their names.
    families.db.Register(TradeServerDBRows());
    families.db.Register(ItemMallDBRows());
    families.db.Register(NoticeDBRows());
    families.db.Register(EventDBRows());
    families.db.Register(DismantleDBRows());
    families.db.Register(ServerEventDBRows());
    families.db.Register(GMDBRows());
    families.db.Register(SpaceBoxDBRows());
    families.db.Register(BoxDBRows());
    families.db.Register(SummonDBRows());
    // A db family added after this line leaves the order of the existing ones unchanged; one
    // inserted higher up comes before all those below it.
    families.db.Register(PartyHallDBRows());
    // client-request families
    families.request.Register(ServerIgnoredRequestRows());
    // This name breaks the pattern of the other request families, so a search for functions ending
    // in RequestRows misses it.
    families.request.Register(RequestFamilyRows());
    // Logon is split over two members: these rows go to request, and LogonFrontRows near the end
    // goes to front. The db list spells its family LoginDBRows, so a search for one spelling does
    // not find the other.
    families.request.Register(LogonRequestRows());
    families.request.Register(CharInfoRequestRows());
    families.request.Register(VillageDataRequestRows());
    families.request.Register(VillagePostRequestRows());
    families.request.Register(StructureInfoRequestRows());
    families.request.Register(CityHallRequestRows());
    families.request.Register(InventoryRequestRows());
    families.request.Register(GroundItemRequestRows());
    families.request.Register(RepairRequestRows());
    families.request.Register(StorageRequestRows());
    families.request.Register(ItemUseRequestRows());
    families.request.Register(PersonRequestRows());
    families.request.Register(ChatRequestRows());
    families.request.Register(ActionRequestRows());
    families.request.Register(SettingRequestRows());
    families.request.Register(PrivateTradeRequestRows());
    families.request.Register(PostOfficeRequestRows());
    families.request.Register(HorseMarketRequestRows());
    families.request.Register(RealEstateMarketRequestRows());
    // The request and db lists do not mirror each other. There is no SummonMarketDBRows to go with
    // this family, and LetterDBRows has no request family of the same stem, so a missing
    // counterpart does not by itself mean a forgotten line.
    families.request.Register(SummonMarketRequestRows());
    families.request.Register(MarketRequestRows());
    families.request.Register(StockRequestRows());
    families.request.Register(GuildRequestRows());
    families.request.Register(GuildWarRequestRows());
    families.request.Register(GovernmentRequestRows());
    families.request.Register(ElectionRequestRows());
    families.request.Register(RentalRequestRows());
    families.request.Register(HouseStorageRequestRows());
    families.request.Register(FarmingRequestRows());
    families.request.Register(PartyHallRequestRows());
    families.request.Register(MakingRequestRows());
    families.request.Register(EnchantRequestRows());
    families.request.Register(BoxRequestRows());
    families.request.Register(DismantleRequestRows());
    families.request.Register(NPCShopRequestRows());
    families.request.Register(PersonalShopRequestRows());
    families.request.Register(ForeignMerchantRequestRows());
    families.request.Register(TradeMerchantRequestRows());
    families.request.Register(PartyRequestRows());
    families.request.Register(FriendRequestRows());
    families.request.Register(TeacherRequestRows());
    families.request.Register(DuelRequestRows());
    families.request.Register(LeagueRequestRows());
    families.request.Register(EmpireRequestRows());
    // Not to be confused with SummonMarketRequestRows further up: both go to request, while the db
    // list has the single family SummonDBRows.
    families.request.Register(SummonRequestRows());
    families.request.Register(AbilityRequestRows());
    families.request.Register(HorseRequestRows());
    families.request.Register(TransformRequestRows());
    families.request.Register(TicketRequestRows());
    families.request.Register(QuestRequestRows());
    // Quests and daily quests are registered separately here, but the db list names only the daily
    // ones.
    families.request.Register(DailyQuestRequestRows());
    families.request.Register(DrawRequestRows());
    families.request.Register(GachaRequestRows());
    families.request.Register(HuntRequestRows());
    families.request.Register(WorldMoneyRequestRows());
    families.request.Register(TradeServerRequestRows());
    families.request.Register(NewMarketRequestRows());
    families.request.Register(ItemMallRequestRows());
    families.request.Register(WarpRequestRows());
    families.request.Register(ResetRequestRows());
    families.request.Register(ElixirRequestRows());
    // One request family carries the event name, against three in the db list: EventDBRows,
    // ServerEventDBRows and EventStructureDBRows.
    families.request.Register(EventRequestRows());
    families.request.Register(NamingRequestRows());
    // The front and agent members get their only rows from these last two calls. Each is a
    // different member from request, so a family meant for clients' requests does not belong below
    // this point.
    families.front.Register(LogonFrontRows());
    families.agent.Register(AgentMessageRows());
}
