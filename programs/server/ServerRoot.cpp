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

void RegisterServerProgram() {
    // database-response families, in the order their rows are filled
    ServerDBFamilies().Register(StartupDBRows());
    ServerDBFamilies().Register(LetterDBRows());
    ServerDBFamilies().Register(VoteDBRows());
    ServerDBFamilies().Register(LoginDBRows());
    ServerDBFamilies().Register(InventoryDBRows());
    ServerDBFamilies().Register(ItemUseDBRows());
    ServerDBFamilies().Register(NPCTradeDBRows());
    ServerDBFamilies().Register(PersonalShopDBRows());
    ServerDBFamilies().Register(PrivateTradeDBRows());
    ServerDBFamilies().Register(FriendDBRows());
    ServerDBFamilies().Register(TradeMerchantDBRows());
    ServerDBFamilies().Register(PersonDBRows());
    ServerDBFamilies().Register(MakingDBRows());
    ServerDBFamilies().Register(EnchantDBRows());
    ServerDBFamilies().Register(VillagePostDBRows());
    ServerDBFamilies().Register(ResidentDBRows());
    ServerDBFamilies().Register(MeetingDBRows());
    ServerDBFamilies().Register(CityHallDBRows());
    ServerDBFamilies().Register(BankDBRows());
    ServerDBFamilies().Register(MinistryDBRows());
    ServerDBFamilies().Register(StructureDBRows());
    ServerDBFamilies().Register(VillageDBRows());
    ServerDBFamilies().Register(EventStructureDBRows());
    ServerDBFamilies().Register(HuntDBRows());
    ServerDBFamilies().Register(HouseDBRows());
    ServerDBFamilies().Register(ProductionDBRows());
    ServerDBFamilies().Register(LandMineDBRows());
    ServerDBFamilies().Register(OrderMarketDBRows());
    ServerDBFamilies().Register(StockDBRows());
    ServerDBFamilies().Register(StockBidDBRows());
    ServerDBFamilies().Register(MarketDBRows());
    ServerDBFamilies().Register(NewMarketDBRows());
    ServerDBFamilies().Register(PVPLeagueDBRows());
    ServerDBFamilies().Register(DailyQuestDBRows());
    ServerDBFamilies().Register(PostOfficeDBRows());
    ServerDBFamilies().Register(GuildDBRows());
    ServerDBFamilies().Register(EmpireDBRows());
    ServerDBFamilies().Register(WorldMoneyDBRows());
    ServerDBFamilies().Register(TradeServerDBRows());
    ServerDBFamilies().Register(ItemMallDBRows());
    ServerDBFamilies().Register(NoticeDBRows());
    ServerDBFamilies().Register(EventDBRows());
    ServerDBFamilies().Register(DismantleDBRows());
    ServerDBFamilies().Register(ServerEventDBRows());
    ServerDBFamilies().Register(GMDBRows());
    ServerDBFamilies().Register(SpaceBoxDBRows());
    ServerDBFamilies().Register(BoxDBRows());
    ServerDBFamilies().Register(SummonDBRows());
    ServerDBFamilies().Register(PartyHallDBRows());
    // client-request families
    ServerRequestFamilies().Register(ServerIgnoredRequestRows());
    ServerRequestFamilies().Register(RequestFamilyRows());
    ServerRequestFamilies().Register(LogonRequestRows());
    ServerRequestFamilies().Register(CharInfoRequestRows());
    ServerRequestFamilies().Register(VillageDataRequestRows());
    ServerRequestFamilies().Register(VillagePostRequestRows());
    ServerRequestFamilies().Register(StructureInfoRequestRows());
    ServerRequestFamilies().Register(CityHallRequestRows());
    ServerRequestFamilies().Register(InventoryRequestRows());
    ServerRequestFamilies().Register(GroundItemRequestRows());
    ServerRequestFamilies().Register(RepairRequestRows());
    ServerRequestFamilies().Register(StorageRequestRows());
    ServerRequestFamilies().Register(ItemUseRequestRows());
    ServerRequestFamilies().Register(PersonRequestRows());
    ServerRequestFamilies().Register(ChatRequestRows());
    ServerRequestFamilies().Register(ActionRequestRows());
    ServerRequestFamilies().Register(SettingRequestRows());
    ServerRequestFamilies().Register(PrivateTradeRequestRows());
    ServerRequestFamilies().Register(PostOfficeRequestRows());
    ServerRequestFamilies().Register(HorseMarketRequestRows());
    ServerRequestFamilies().Register(RealEstateMarketRequestRows());
    ServerRequestFamilies().Register(SummonMarketRequestRows());
    ServerRequestFamilies().Register(MarketRequestRows());
    ServerRequestFamilies().Register(StockRequestRows());
    ServerRequestFamilies().Register(GuildRequestRows());
    ServerRequestFamilies().Register(GuildWarRequestRows());
    ServerRequestFamilies().Register(GovernmentRequestRows());
    ServerRequestFamilies().Register(ElectionRequestRows());
    ServerRequestFamilies().Register(RentalRequestRows());
    ServerRequestFamilies().Register(HouseStorageRequestRows());
    ServerRequestFamilies().Register(FarmingRequestRows());
    ServerRequestFamilies().Register(PartyHallRequestRows());
    ServerRequestFamilies().Register(MakingRequestRows());
    ServerRequestFamilies().Register(EnchantRequestRows());
    ServerRequestFamilies().Register(BoxRequestRows());
    ServerRequestFamilies().Register(DismantleRequestRows());
    ServerRequestFamilies().Register(NPCShopRequestRows());
    ServerRequestFamilies().Register(PersonalShopRequestRows());
    ServerRequestFamilies().Register(ForeignMerchantRequestRows());
    ServerRequestFamilies().Register(TradeMerchantRequestRows());
    ServerRequestFamilies().Register(PartyRequestRows());
    ServerRequestFamilies().Register(FriendRequestRows());
    ServerRequestFamilies().Register(TeacherRequestRows());
    ServerRequestFamilies().Register(DuelRequestRows());
    ServerRequestFamilies().Register(LeagueRequestRows());
    ServerRequestFamilies().Register(EmpireRequestRows());
    ServerRequestFamilies().Register(SummonRequestRows());
    ServerRequestFamilies().Register(AbilityRequestRows());
    ServerRequestFamilies().Register(HorseRequestRows());
    ServerRequestFamilies().Register(TransformRequestRows());
    ServerRequestFamilies().Register(TicketRequestRows());
    ServerRequestFamilies().Register(QuestRequestRows());
    ServerRequestFamilies().Register(DailyQuestRequestRows());
    ServerRequestFamilies().Register(DrawRequestRows());
    ServerRequestFamilies().Register(GachaRequestRows());
    ServerRequestFamilies().Register(HuntRequestRows());
    ServerRequestFamilies().Register(WorldMoneyRequestRows());
    ServerRequestFamilies().Register(TradeServerRequestRows());
    ServerRequestFamilies().Register(NewMarketRequestRows());
    ServerRequestFamilies().Register(ItemMallRequestRows());
    ServerRequestFamilies().Register(WarpRequestRows());
    ServerRequestFamilies().Register(ResetRequestRows());
    ServerRequestFamilies().Register(ElixirRequestRows());
    ServerRequestFamilies().Register(EventRequestRows());
    ServerRequestFamilies().Register(NamingRequestRows());
    ServerFrontFamilies().Register(LogonFrontRows());
    ServerAgentFamilies().Register(AgentMessageRows());
}
