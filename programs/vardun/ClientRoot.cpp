/*
 * Fills the client's two registries, dialog classes and message handlers, and supplies two
 * factories that are called back later. RegisterClientProgram takes no client and has to run
 * before the client's Create. It installs the entry-dialog factory itself, while the map editor
 * factory is left for a program to pass on through its start-up options. A new family needs its
 * include and its own line in RegisterClientProgram, as nothing here finds families by itself.
 */
#include "programs/vardun/ClientRoot.h"

#include <new>

#include "client/StartUp.h"
#include "mapeditor/cltMapEditor.h"

#include "client/net/ClientHandlers.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/EntryDialogs.h"
#include "handlers/CharStateHandlers.h"
#include "handlers/LoginHandlers.h"
#include "handlers/ChatHandlers.h"
#include "handlers/ConnectionHandlers.h"
#include "handlers/EventHandlers.h"
#include "handlers/ItemHandlers.h"
#include "handlers/MakingHandlers.h"
#include "handlers/PersonHandlers.h"
#include "handlers/PersonalShopHandlers.h"
#include "handlers/TradeHandlers.h"
#include "handlers/VillageHandlers.h"
#include "handlers/StructureHandlers.h"
#include "handlers/WarHandlers.h"
#include "handlers/GuildHandlers.h"
#include "handlers/MinistryHandlers.h"
#include "handlers/StockHandlers.h"
#include "handlers/HouseHandlers.h"
#include "handlers/HuntHandlers.h"
#include "handlers/FarmingHandlers.h"
#include "handlers/WorldMoneyHandlers.h"
#include "handlers/SummonHandlers.h"
#include "handlers/ResponseHandlers.h"
#include "handlers/RealEstateHandlers.h"
#include "handlers/ItemMallHandlers.h"
#include "handlers/CountryHandlers.h"
#include "handlers/PartyHandlers.h"
#include "handlers/FriendHandlers.h"
#include "handlers/DailyQuestHandlers.h"
#include "handlers/QuestEventHandlers.h"
#include "handlers/TransformHandlers.h"
#include "handlers/BoxHandlers.h"
#include "dialogs/standins/DialogStandIns.h"
#include "dialogs/standins/EntryDialogStandIns.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/social/chat/SocialFamily.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/quest/QuestFamily.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/government/GovernmentFamily.h"
#include "dialogs/structures/StructuresFamily.h"

// MakeEntryDialogStandIns runs first, because its result is an argument of the family object's
// constructor. Both are given the same client, and the caller owns the object that comes back.
std::unique_ptr<cltEntryDialogs> MakeProgramEntryDialogs(cltClient& client) {
    return std::make_unique<cltEntryFamilyDialogs>(client, MakeEntryDialogStandIns(client));
}

// Uses the non-throwing new, so a failed allocation comes back as null instead of an exception and
// the caller has to test the result. The pointer is raw and nothing here keeps it, so the editor's
// lifetime is up to whoever receives it.
cltClient* MakeProgramMapEditor(const sStartupValues& v) {
    return new (std::nothrow) cltMapEditor(v.szClassName, nullptr, nullptr, v.uiServiceArea, v.siRunMode);
}

void RegisterClientProgram() {
    // dialog families, in the order their rows are registered: a later family's row replaces an
    // earlier one's, so the stand-ins come first
    DialogClasses().AddFamily(&RegisterStandInDialogs);
    DialogClasses().AddFamily(&RegisterEntryDialogClasses);
    DialogClasses().AddFamily(&RegisterSocialDialogClasses);
    DialogClasses().AddFamily(&RegisterMenusDialogClasses);
    DialogClasses().AddFamily(&RegisterTradeDialogClasses);
    DialogClasses().AddFamily(&RegisterQuestDialogClasses);
    DialogClasses().AddFamily(&RegisterMallDialogClasses);
    DialogClasses().AddFamily(&RegisterGovernmentDialogClasses);
    DialogClasses().AddFamily(&RegisterStructureDialogClasses);
    // There is no client to build dialogs for at this point, so the factory's address is handed
    // over instead of an object.
    SetEntryDialogsMaker(&MakeProgramEntryDialogs);
    // handler families, in the order their rows are filled
    ClientHandlerFamilies().Register(LoginHandlerRows());
    // Unlike the dialog families, which are passed as functions, each rows function is called
    // right here and its result goes to the registry.
    ClientHandlerFamilies().Register(ConnectionHandlerRows());
    ClientHandlerFamilies().Register(PersonHandlerRows());
    ClientHandlerFamilies().Register(ItemHandlerRows());
    ClientHandlerFamilies().Register(ChatHandlerRows());
    ClientHandlerFamilies().Register(CharStateHandlerRows());
    ClientHandlerFamilies().Register(MakingHandlerRows());
    ClientHandlerFamilies().Register(TradeHandlerRows());
    ClientHandlerFamilies().Register(VillageHandlerRows());
    ClientHandlerFamilies().Register(StructureHandlerRows());
    ClientHandlerFamilies().Register(WarHandlerRows());
    ClientHandlerFamilies().Register(GuildHandlerRows());
    ClientHandlerFamilies().Register(MinistryHandlerRows());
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
