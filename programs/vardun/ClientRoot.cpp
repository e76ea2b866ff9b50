#include "programs/vardun/ClientRoot.h"

#include "client/net/ClientHandlers.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/handlers/CharStateHandlers.h"
#include "client/handlers/LoginHandlers.h"
#include "client/handlers/ChatHandlers.h"
#include "client/handlers/ConnectionHandlers.h"
#include "client/handlers/EventHandlers.h"
#include "client/handlers/ItemHandlers.h"
#include "client/handlers/MakingHandlers.h"
#include "client/handlers/PersonHandlers.h"
#include "client/handlers/PersonalShopHandlers.h"
#include "client/handlers/TradeHandlers.h"
#include "client/handlers/VillageHandlers.h"
#include "client/handlers/StockHandlers.h"
#include "client/handlers/HouseHandlers.h"
#include "client/handlers/HuntHandlers.h"
#include "client/handlers/FarmingHandlers.h"
#include "client/handlers/WorldMoneyHandlers.h"
#include "client/handlers/SummonHandlers.h"
#include "client/handlers/ResponseHandlers.h"
#include "client/handlers/RealEstateHandlers.h"
#include "client/handlers/ItemMallHandlers.h"
#include "client/handlers/CountryHandlers.h"
#include "client/handlers/PartyHandlers.h"
#include "client/handlers/FriendHandlers.h"
#include "client/handlers/DailyQuestHandlers.h"
#include "client/handlers/QuestEventHandlers.h"
#include "client/handlers/TransformHandlers.h"
#include "client/handlers/BoxHandlers.h"
#include "dialogs/standins/DialogStandIns.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/social/chat/SocialFamily.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/trade/TradeFamily.h"

std::unique_ptr<cltEntryDialogs> MakeProgramEntryDialogs(cltClient& client) {
    return std::make_unique<cltEntryFamilyDialogs>(client, MakeEntryDialogStandIns(client));
}

void RegisterClientProgram() {
    // dialog families, in the order their rows are registered: a later family's row replaces an
    // earlier one's, so the stand-ins come first
    DialogClasses().AddFamily(&RegisterStandInDialogs);
    DialogClasses().AddFamily(&RegisterEntryDialogClasses);
    DialogClasses().AddFamily(&RegisterSocialDialogClasses);
    DialogClasses().AddFamily(&RegisterMenusDialogClasses);
    DialogClasses().AddFamily(&RegisterTradeDialogClasses);
    SetEntryDialogsMaker(&MakeProgramEntryDialogs);
    // handler families, in the order their rows are filled
    ClientHandlerFamilies().Register(LoginHandlerRows());
    ClientHandlerFamilies().Register(ConnectionHandlerRows());
    ClientHandlerFamilies().Register(PersonHandlerRows());
    ClientHandlerFamilies().Register(ItemHandlerRows());
    ClientHandlerFamilies().Register(ChatHandlerRows());
    ClientHandlerFamilies().Register(CharStateHandlerRows());
    ClientHandlerFamilies().Register(MakingHandlerRows());
    ClientHandlerFamilies().Register(TradeHandlerRows());
    ClientHandlerFamilies().Register(VillageHandlerRows());
    ClientHandlerFamilies().Register(StockHandlerRows());
    ClientHandlerFamilies().Register(HouseHandlerRows());
    ClientHandlerFamilies().Register(HuntHandlerRows());
    ClientHandlerFamilies().Register(FarmingHandlerRows());
    ClientHandlerFamilies().Register(WorldMoneyHandlerRows());
    ClientHandlerFamilies().Register(SummonHandlerRows());
    ClientHandlerFamilies().Register(ResponseHandlerRows());
    ClientHandlerFamilies().Register(RealEstateHandlerRows());
    ClientHandlerFamilies().Register(ItemMallHandlerRows());
    ClientHandlerFamilies().Register(CountryHandlerRows());
    ClientHandlerFamilies().Register(PartyHandlerRows());
    ClientHandlerFamilies().Register(FriendHandlerRows());
    ClientHandlerFamilies().Register(DailyQuestHandlerRows());
    ClientHandlerFamilies().Register(QuestEventHandlerRows());
    ClientHandlerFamilies().Register(TransformHandlerRows());
    ClientHandlerFamilies().Register(BoxHandlerRows());
    ClientHandlerFamilies().Register(PersonalShopHandlerRows());
    ClientHandlerFamilies().Register(EventHandlerRows());
}
