/*
 * Shows one rented house in a window with pages for stored items, the stable and the contract,
 * plus a second-hand page that is built but kept hidden. The window must be created before
 * SetHouse, which passes the village and house to the pages; they then look the record up in the
 * house manager at each use. Item moves and contract renewals go into the window's request queue,
 * while stable requests are sent directly. Only the current page's Action runs: the item and
 * stable pages refill when the record differs from what they last showed, and the contract page
 * rewrites its texts each time. Questions name the window as owner, so their answers come to its
 * RetMsgBox.
 */
#include "dialogs/structures/house/CNHouseUserInfoDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1500House.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/house/CNHouseDlg.h"
#include "dialogs/structures/house/RentalParts.h"
#include "dialogs/structures/markets/TradingMarket.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

namespace {

constexpr UI32 kChosenPageText = InterfaceRGB(50, 60, 85);
constexpr UI32 kOtherPageText = InterfaceRGB(140, 150, 180);
constexpr UI32 kDisabledButtonText = InterfaceRGB(225, 225, 225);
constexpr SI32 kRentKind = 1;  // the house's kind in the person's rent entries

// The buffer starts zeroed, so if nothing is written the result is an empty string.
std::string Formatted(SI32 text, std::initializer_list<cltDataTextArg> args) {
    char out[512] = {};
    FormatDataText(out, sizeof out, GetTxtFromMgr(text), args);
    return out;
}

// A record's name, which need not end in 0.
std::string BoundedText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Both arguments are text numbers. Returning void lets a refusal be written as one return
// statement in the pages' void methods.
void Notice(SI32 title, SI32 text) {
    DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

}  // namespace

// ---- the pages ----

CNHouseUserPageDlg::~CNHouseUserPageDlg() { m_controls.Clear(); }

// The one way from a page to its record. It gives null without a manager or with an index outside
// 0 to kHouses - 1, and callers test for that.
cltHouseRecord* CNHouseUserPageDlg::House() const {
    cltHouseManager* houses = ClientHouses();
    if (!houses || m_siHouse < 0 || m_siHouse >= cltHouseManager::kHouses) return nullptr;
    return &houses->clHouse[m_siHouse];
}

// The single event entry for the pages' windows. The cast drops events for a dialog that is not
// such a page; the rest go to the page's own OnEvent.
void CNHouseUserPageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* page = dynamic_cast<CNHouseUserPageDlg*>(dialog)) page->OnEvent(event, controlId);
}

// Creates the page as a child of the house window with Callback as its event entry. It must run
// before Make, which adds controls to the page through the same factory.
void CNHouseUserPageDlg::BuildPage(CInterfaceFactory& f, CDialogController* parent, const char* file, SI16 index,
                                   const char* name) {
    strpages::CreateWindowPage(this, f, file, index, name, &Callback, parent);
}

template <class T>
T* CNHouseUserPageDlg::Make(CInterfaceFactory& f, SI16 id, const char* name) {
    // The name picks the control in the layout file and the id is what events and lookups use.
    // Entering it in m_controls is what lets Get and FindController find it later.
    auto* control = new T(this);
    f.CreateController(control, id, name, 0);
    m_controls.Insert(id, control);
    return control;
}

// ---- storage ----

void CNHouseUserItemDlg::Build(CDialogController* parent, cltHouseRequestQueue* queue) {
    // The queue is a member of the window and only borrowed here. The window's destructor drops
    // the pages before its members go, so the pointer stays valid for the page's life.
    m_pQueue = queue;
    CInterfaceFactory f;
    BuildPage(f, parent, kLayoutFile, kId, kDialogName);
    Make<CEditBox>(f, ID_COUNT, "editbox_NONAME1");
    Make<CStaticText>(f, ID_LABEL, "statictext_NONAME1");
    Make<CButton>(f, ID_TAKEOUT, "button_NONAME1");
    Make<CButton>(f, ID_PUTIN, "button_NONAME2");
    // Each selection helper is tied to the list view made in the same call and to its number of
    // slots: the inventory's here, the house storage's below.
    m_clInventory.SetItems(CItemListSelection::kItemSlots, Make<CListView>(f, ID_INVENTORY, "listview_NONAME1"),
                           nullptr, CItemListSelection::MODE_ITEMS);
    m_clStorage.SetItems(cltHouseStorage::kItems, Make<CListView>(f, ID_STORAGE, "listview_NONAME2"), nullptr,
                         CItemListSelection::MODE_ITEMS);
    Make<CEditBox>(f, ID_STORED, "editbox_Item_Count");
    // Pages start hidden; the window decides which one is seen.
    Show(false);
}

void CNHouseUserItemDlg::FillInventory() { m_clInventory.FillFromInventory(false); }

// Redraws the house's items and then the counter, which takes its number from the filled view and
// so must come second.
void CNHouseUserItemDlg::FillStorage() {
    const cltHouseRecord* house = House();
    // Without a house the view is filled from these empty items, which clears it instead of
    // leaving the last contents.
    static const cltItem kEmpty[cltHouseStorage::kItems] = {};
    m_clStorage.FillFromItems(house ? house->clStorage.clItem : kEmpty, false);
    const CListView* view = Get<CListView>(ID_STORAGE);
    char text[64];
    std::snprintf(text, sizeof text, "(%d / %d)", view ? static_cast<int>(view->GetItemCount()) : 0,
                  static_cast<int>(cltHouseStorage::kItems));
    if (auto* counter = Get<CEditBox>(ID_STORED)) counter->SetText(text);
}

// The two sides are compared separately, so a change in the inventory does not redraw the storage.
// Without a house the storage view keeps what it shows.
void CNHouseUserItemDlg::Action() {
    if (m_clInventory.IsInventoryChanged()) FillInventory();
    const cltHouseRecord* house = House();
    if (house && m_clStorage.IsItemsChanged(house->clStorage.clItem)) FillStorage();
}

// Puts the full count of the clicked stack into the count box, so a stack of 37 is moved whole
// unless the player types less. Clicks that change nothing or hit an empty slot leave the box
// alone.
void CNHouseUserItemDlg::Select(CItemListSelection& list) {
    if (!list.UpdateSelection() || list.GetSelectedItem().siUnique == 0) return;
    if (auto* count = Get<CEditBox>(ID_COUNT))
        count->SetText(std::to_string(list.GetSelectedItem().siItemNum).c_str());
}

// Serves both directions: the list is the side the item leaves, the kind tells the request which
// way it goes. Nothing is moved in the lists here; they change when Action sees new data.
void CNHouseUserItemDlg::Move(CItemListSelection& list, SI16 kind, SI32 noSelectionText) {
    if (list.GetSelectedIndex() < 0 || list.GetSelectedItem().siUnique == 0) return Notice(2142, noSelectionText);
    auto* box = Get<CEditBox>(ID_COUNT);
    // Text without a leading number reads as 0, which the range check below refuses.
    const SI32 count = box && box->GetText() ? std::atoi(box->GetText()) : 0;
    // A copy, so lowering the count does not touch the item held by the list.
    cltItem item = list.GetSelectedItem();
    if (count < 1 || count > item.siItemNum) return Notice(1164, 1163);
    // A count above the stack was already refused. One within the stack but above kMaxCount is
    // lowered to kMaxCount without a notice.
    item.siItemNum = static_cast<decltype(item.siItemNum)>(count > kMaxCount ? kMaxCount : count);
    sHouseRequest request{};
    request.siKind = kind;
    request.siSlot = list.GetSelectedIndex();
    request.siVillage = m_siVillage;
    request.siHouse = m_siHouse;
    // The length is that of the request's field, so cltItem must not be smaller than uiItem.
    std::memcpy(request.uiItem, &item, sizeof request.uiItem);
    if (m_pQueue) m_pQueue->Push(request);
}

void CNHouseUserItemDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_LISTVIEW_LBUTTONDOWN) {
        if (controlId == ID_INVENTORY) Select(m_clInventory);
        else if (controlId == ID_STORAGE) Select(m_clStorage);
    } else if (event == EVENT_BUTTON_CLICKED) {
        // Putting in takes from the inventory, taking out from the storage; each passes its own
        // text for a missing selection.
        if (controlId == ID_PUTIN) Move(m_clInventory, HOUSEACTION_1514, 2141);
        else if (controlId == ID_TAKEOUT) Move(m_clStorage, HOUSEACTION_1515, 2143);
    }
}

// ---- stable and second-hand ----

void CNHouseUserHorseDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    BuildPage(f, parent, kLayoutFile, kId, kDialogName);
    Make<CEditBox>(f, ID_PICTURE, "editbox_NONAME1");
    auto* places = Make<CListBox>(f, ID_PLACES, "listbox_NONAME1");
    places->SetColumn(0, 140, "");
    places->Refresh();
    Make<CButton>(f, ID_OPEN, "button_NONAME1");
    Make<CButton>(f, ID_PUTIN, "button_NONAME2");
    Make<CButton>(f, ID_TAKEOUT, "button_NONAME3");
    EnableOnly(0);
    Show(false);
}

// Compares person ids, not names. A free house has id 0 and is ruled out first, so it has no
// tenant even if the player's own id were 0.
bool CNHouseUserHorseDlg::IsTenant() const {
    const cltHouseRecord* house = House();
    const cltPersonInfo* person = strpages::OwnPerson();
    return house && person && house->clOwner.siPersonID != 0 && house->clOwner.siPersonID == person->clBI.clPerson.siPersonID;
}

// Turns on the one button that fits the chosen place and greys the others. Callers pass 0 to turn
// all three off.
void CNHouseUserHorseDlg::EnableOnly(SI16 chosen) {
    for (SI16 id : {ID_OPEN, ID_PUTIN, ID_TAKEOUT})
        if (CControllerObj* button = m_controls.FindController(id)) {
            button->Enable(id == chosen);
            button->m_uiTextColor = id == chosen ? 0 : kDisabledButtonText;
            button->Refresh();
        }
}

// Picks the picture for a place. Horse types 1 to 3 give frames 2 to 4 and any higher type gives
// 2, so type 3 shows frame 4 and type 7 frame 2. Without a horse an opened place gives 1 and an
// unopened one 0.
SI32 CNHouseUserHorseDlg::FrameOf(const cltHouseStorage& storage, SI32 place) {
    const SI16 kind = storage.clHorse[place].siHorseType;
    if (kind > 0) return kind <= 3 ? kind + 1 : 2;
    return storage.uiHorseFlag[place] == 1 ? 1 : 0;
}

// Rebuilds the list of places, for the tenant only. With no place chosen the buttons are switched
// off as well.
void CNHouseUserHorseDlg::Fill() {
    const cltHouseRecord* house = House();
    auto* list = Get<CListBox>(ID_PLACES);
    if (!house || !list || !IsTenant()) return;
    const cltHouseStorage& storage = house->clStorage;
    if (m_siSelection < 0) EnableOnly(0);
    if (auto* description = Get<CEditBox>(ID_PICTURE)) description->SetText("");
    // These copies are what Action compares with the record. Without them each Action would find a
    // difference and rebuild the list again.
    std::memcpy(m_uiFlags, storage.uiHorseFlag, sizeof m_uiFlags);
    std::memcpy(m_uiHorses, storage.clHorse, sizeof m_uiHorses);
    list->Clear();
    for (SI32 place = 0; place < cltHouseStorage::kHorses; ++place) {
        const cltHorse& horse = storage.clHorse[place];
        sListBoxItem row;
        // A horse shows its name, bounded because the field may lack an end mark. An empty place
        // shows one of two texts, depending on whether it has been opened.
        if (horse.siHorseType > 0) row.SetText(0, BoundedText(horse.szName, sizeof horse.szName).c_str());
        else row.SetText(0, GetTxtFromMgr(storage.uiHorseFlag[place] == 1 ? 2149 : 1192));
        // Every place gets a row, in order, so a row number is also a place number; OnEvent relies
        // on that when it passes the row to Select.
        row.siData[0] = place;
        list->AddItem(&row);
    }
    list->Refresh();
    m_siPictureFrame = FrameOf(storage, 0);
}

void CNHouseUserHorseDlg::Action() {
    const cltHouseRecord* house = House();
    if (!house || !IsTenant()) return;
    // A plain byte comparison, so any change in the flags or horses counts, including one that is
    // not visible in the list.
    if (std::memcmp(m_uiFlags, house->clStorage.uiHorseFlag, sizeof m_uiFlags) != 0 ||
        std::memcmp(m_uiHorses, house->clStorage.clHorse, sizeof m_uiHorses) != 0)
        Fill();
}

// Remembers the place for PutIn and TakeOut and offers the one action that fits it: open an
// unopened place, put a horse into an empty opened one, or take out the horse that stands there.
void CNHouseUserHorseDlg::Select(SI32 place) {
    const cltHouseRecord* house = House();
    if (!house || place < 0 || place >= cltHouseStorage::kHorses) return;
    m_siSelection = place;
    const cltHouseStorage& storage = house->clStorage;
    const cltHorse& horse = storage.clHorse[place];
    const bool open = storage.uiHorseFlag[place] == 1;
    auto* description = Get<CEditBox>(ID_PICTURE);
    m_siPictureFrame = FrameOf(storage, place);
    if (horse.siHorseType <= 0) {
        EnableOnly(open ? ID_PUTIN : ID_OPEN);
        if (description) description->SetText(GetTxtFromMgr(open ? 3899 : 3898));
        return;
    }
    // A horse in a place whose flag is not 1 leaves every button off.
    EnableOnly(open ? ID_TAKEOUT : 0);
    char text[1024] = {}, premium[512] = {};
    cltCommonLogic* client = ClientLogic();
    if (const cltHorseManager* horses = client ? MainManager<cltHorseManager>(client) : nullptr) {
        // On failure the text is made empty, so the length measured below starts at 0 and the
        // premium text stands alone.
        if (!horses->GetHorseText(&horse, text, sizeof text)) text[0] = 0;
        if (horses->GetPremiumText(&horse, premium, sizeof premium)) {
            const size_t used = strnlen(text, sizeof text);
            // Appends within what is left of the buffer: after 1000 characters 24 bytes remain, so
            // at most 23 more fit before the closing 0. With no bytes left nothing is written.
            std::snprintf(text + used, sizeof text - used, "%s", premium);
        }
    }
    if (description) description->SetText(text);
}

// Offers to open the next place for a price. This only asks; the request goes out from OpenPlace
// once the window gets an OK.
void CNHouseUserHorseDlg::AskOpen() {
    const cltHouseRecord* house = House();
    const cltPersonInfo* person = strpages::OwnPerson();
    cltCommonLogic* client = ClientLogic();
    if (!house || !person || !client) return;
    SI16 place = -1;
    // Takes the lowest unopened place, whichever row is selected. With flags 1, 1, 0 it is place
    // 2.
    for (SI16 i = 0; i < cltHouseStorage::kHorses && place < 0; ++i)
        if (house->clStorage.uiHorseFlag[i] != 1) place = i;
    if (place < 0) return DialogHost().ShowNotifyText(2125, Formatted(2126, {cltHouseStorage::kHorses}).c_str());
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const SI64 price = (items ? items->GetNPCPriceRate() : 0) * kPricePerIndex;
    // Without an item manager, or with a rate of 0, the price is 0 and no question is asked.
    if (price == 0) return;
    // Money equal to the price is enough.
    if (person->clIP.siMoney < price) return DialogHost().ShowNotifyText(2125, Formatted(6132, {price}).c_str());
    sMsgBox box{};
    const std::string text = Formatted(6133, {price});
    // The owner is the window and not this page, so the answer reaches the window's RetMsgBox.
    box.Set(GetParent(), GetTxtFromMgr(825), text.c_str(), 1, MSG_OPEN_PLACE);
    // The place travels as the question's data and comes back with the answer, so a selection made
    // meanwhile cannot change it.
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&place), sizeof place);
}

// Called by the window after an OK. The horse type stays 0 because opening a place involves no
// horse.
void CNHouseUserHorseDlg::OpenPlace(SI16 place) {
    sHouseStablePlace body{};
    body.siVillageUnique = m_siVillage;
    body.siHouseIndex = m_siHouse;
    body.siPlace = place;
    tradingmarket::Send(GAMEMSG_REQUEST_HOUSE_BUILDSTABLE, body);
    // With no selection, the Fill that follows the changed record switches the buttons off until a
    // place is clicked again.
    m_siSelection = -1;
}

// Stables the current horse in the chosen place. The place must be open, the player dismounted, a
// current horse present and the second item section empty; the first condition that fails gives
// its notice and ends the attempt.
void CNHouseUserHorseDlg::PutIn() {
    const cltHouseRecord* house = House();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!house || !person) return;
    // The selection is tested first, so the flag array is never read at -1.
    if (m_siSelection < 0 || house->clStorage.uiHorseFlag[m_siSelection] != 1) return Notice(2129, 2130);
    if (person->clHorseInfo.uiRiding == 1) return Notice(372, 2131);
    const cltHorse* horse = person->clHorseInfo.GetCurrentHorse();
    if (!horse || horse->siHorseType < 1) return Notice(372, 3273);
    if (person->clCharItem.HasItemInSection2()) return Notice(2132, 2133);
    sHouseStableIn body{};
    body.siVillageUnique = m_siVillage;
    body.siHouseIndex = m_siHouse;
    body.siHorseIndex = person->clHorseInfo.siCurrentHorseIndex;
    body.siHorseType = horse->siHorseType;
    body.siPlace = m_siSelection;
    tradingmarket::Send(GAMEMSG_REQUEST_HOUSE_PUTHORSE, body);
}

// Asks for the horse in the chosen place, again only while dismounted. An empty place is passed
// over without a notice. The horse's type goes along with the place number.
void CNHouseUserHorseDlg::TakeOut() {
    const cltHouseRecord* house = House();
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!house || !person) return;
    if (m_siSelection < 0) return Notice(2129, 2134);
    const cltHorse& horse = house->clStorage.clHorse[m_siSelection];
    if (horse.siHorseType <= 0) return;
    if (person->clHorseInfo.uiRiding == 1) return Notice(372, 2135);
    sHouseStablePlace body{};
    body.siVillageUnique = m_siVillage;
    body.siHouseIndex = m_siHouse;
    body.siPlace = static_cast<SI16>(m_siSelection);
    body.siHorseType = horse.siHorseType;
    tradingmarket::Send(GAMEMSG_REQUEST_HOUSE_TAKEHORSE, body);
}

void CNHouseUserHorseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Selecting a row needs no tenant check, since Fill puts rows in the list for the tenant
    // alone. The buttons are checked below.
    if (controlId == ID_PLACES && event == EVENT_LISTBOX_SELECTION) {
        auto* list = Get<CListBox>(ID_PLACES);
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        if (row >= 0) Select(row);
        return;
    }
    // Events of other controls leave here, so the notice for a player who is not the tenant
    // appears only after one of the three buttons.
    if (event != EVENT_BUTTON_CLICKED || (controlId != ID_OPEN && controlId != ID_PUTIN && controlId != ID_TAKEOUT))
        return;
    if (!IsTenant()) return Notice(370, 1196);
    if (controlId == ID_OPEN) AskOpen();
    else if (controlId == ID_PUTIN) PutIn();
    else TakeOut();
}

// Has no controls of its own. It is still built because ShowPage does nothing unless all four
// pages exist.
void CNHouseUserSecondhandDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    BuildPage(f, parent, kLayoutFile, kId, kDialogName);
    Show(false);
}

// ---- contract ----

void CNHouseUserManagementDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    BuildPage(f, parent, kLayoutFile, kId, kDialogName);
    Make<CStaticText>(f, ID_LABEL, "statictext_NONAME1");
    Make<CEditBox>(f, ID_OWN, "editbox_NONAME1");
    Make<CEditBox>(f, ID_TERMS, "editbox_NONAME2");
    Make<CButton>(f, ID_RENEW, "button_NONAME1");
    Show(false);
}

// Shows two sets of terms: those the player now rents under and those the village offers. They can
// differ, and a renewal is made on the offered ones.
void CNHouseUserManagementDlg::Action() {
    const cltPersonInfo* person = strpages::OwnPerson();
    // The player's entry is found by village, kind and house together. Without one the upper text
    // is left as it is.
    if (const cltRentHouse* entry = person ? person->clRentHouse.Find(m_siVillage, kRentKind, m_siHouse) : nullptr) {
        char date[128] = {};
        // A date that cannot be written becomes an empty text, and fee and period still show.
        if (!entry->clContract.clDate.GetDateText(date, sizeof date)) date[0] = 0;
        const std::string own = Formatted(2136, {entry->clContract.siRentFee}) +
                                Formatted(2137, {entry->clContract.siRentPeriod}) + Formatted(2138, {date});
        if (auto* box = Get<CEditBox>(ID_OWN)) box->SetText(own.c_str());
    }
    const cltRentContract terms = rentalparts::OfferedContract(ClientHouses());
    const std::string offered = Formatted(2136, {terms.siRentFee}) + Formatted(2137, {terms.siRentPeriod});
    if (auto* box = Get<CEditBox>(ID_TERMS)) box->SetText(offered.c_str());
}

// Only asks. The window queues the renewal when the OK arrives, so the question needs to carry no
// data.
void CNHouseUserManagementDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* client = ClientLogic();
    if (event != EVENT_BUTTON_CLICKED || controlId != ID_RENEW || !client) return;
    sMsgBox box{};
    box.Set(GetParent(), GetTxtFromMgr(2140), GetTxtFromMgr(2139), 1, MSG_RENEW);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// ---- the window ----

CNHouseUserInfoBaseDlg::~CNHouseUserInfoBaseDlg() {
    // The timer is stopped first, so no Action is due while the pages are dropped. The pages go
    // before the window's own controls and before the queue that the item page points to.
    m_bActionTimer = false;
    m_pItem.reset();
    m_pHorse.reset();
    m_pSecondhand.reset();
    m_pManage.reset();
    m_controls.Clear();
}

void CNHouseUserInfoBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHouseUserInfoBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNHouseUserInfoBaseDlg::Create() {
    // A second Create closes the window instead of building it twice, so callers that want it open
    // must check first whether it exists.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory f;
    strpages::CreateClosableWindow(this, f, kLayoutFile, kIndex, kDialogName, &Callback, 400, 380);
    // Three page buttons only; the second-hand page has none.
    for (auto [id, name] : {std::pair{ID_ITEMPAGE, "button_NONAME1"}, std::pair{ID_HORSEPAGE, "button_NONAME2"},
                            std::pair{ID_MANAGEPAGE, "button_NONAME4"}}) {
        auto* button = new CButton(this);
        f.CreateController(button, id, name, 0);
        m_controls.Insert(id, button);
    }
    m_pItem = std::make_unique<CNHouseUserItemDlg>();
    m_pItem->Build(this, &m_clQueue);
    m_pHorse = std::make_unique<CNHouseUserHorseDlg>();
    m_pHorse->Build(this);
    m_pSecondhand = std::make_unique<CNHouseUserSecondhandDlg>();
    m_pSecondhand->Build(this);
    m_pManage = std::make_unique<CNHouseUserManagementDlg>();
    m_pManage->Build(this);
    // The item page is the one shown at the start, and Highlight below marks its button to match.
    m_pItem->Show(true);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    Highlight(PAGE_ITEM);
}

// Points the window and its pages at one house. The pages do not exist before Create, so calling
// this earlier reaches none of them.
void CNHouseUserInfoBaseDlg::SetHouse(SI32 village, SI32 house) {
    m_siVillage = village;
    m_siHouse = house;
    for (CNHouseUserPageDlg* page : {static_cast<CNHouseUserPageDlg*>(m_pItem.get()),
                                     static_cast<CNHouseUserPageDlg*>(m_pHorse.get()),
                                     static_cast<CNHouseUserPageDlg*>(m_pSecondhand.get()),
                                     static_cast<CNHouseUserPageDlg*>(m_pManage.get())})
        if (page) page->SetPlace(village, house);
    // The fills must follow SetPlace, because the page finds its record through the place just
    // set.
    if (m_pItem) {
        m_pItem->FillInventory();
        m_pItem->FillStorage();
    }
    // The title ends with the tenant's name; without a record it is the title text alone.
    const cltHouseRecord* record = m_pItem ? m_pItem->House() : nullptr;
    const std::string title =
        std::string(GetTxtFromMgr(kTitleText)) + (record ? rentalparts::NameOf(record->clOwner) : std::string());
    SetTitle(title.c_str(), kDialogTitleColor, 13, 0, 0);
}

void CNHouseUserInfoBaseDlg::ShowItemPage() { ShowPage(PAGE_ITEM); }

// Switches pages, and does nothing unless all of them are built. The page to be shown is filled
// before it becomes visible, since its Action did not run while another page was current.
void CNHouseUserInfoBaseDlg::ShowPage(SI32 page) {
    if (!m_pItem || !m_pHorse || !m_pSecondhand || !m_pManage) return;
    m_siCurrentPage = page;
    Highlight(page);
    if (page == PAGE_ITEM) m_pItem->FillStorage();
    if (page == PAGE_HORSE) m_pHorse->Fill();
    // Leaving the stable forgets the chosen place, so on return Fill starts with all its buttons
    // off.
    if (page != PAGE_HORSE) m_pHorse->m_siSelection = -1;
    m_pItem->Show(page == PAGE_ITEM);
    m_pHorse->Show(page == PAGE_HORSE);
    m_pSecondhand->Show(false);
    m_pManage->Show(page == PAGE_MANAGE);
}

// Any value other than the horse or contract page marks the item button.
void CNHouseUserInfoBaseDlg::Highlight(SI32 page) {
    const SI16 chosen = page == PAGE_HORSE ? ID_HORSEPAGE : page == PAGE_MANAGE ? ID_MANAGEPAGE : ID_ITEMPAGE;
    for (SI16 id : {ID_ITEMPAGE, ID_HORSEPAGE, ID_MANAGEPAGE})
        if (CControllerObj* button = m_controls.FindController(id)) {
            button->m_uiTextColor = id == chosen ? kChosenPageText : kOtherPageText;
            button->Refresh();
        }
}

// Hidden pages are not polled; ShowPage catches them up when they are opened.
void CNHouseUserInfoBaseDlg::Action() {
    if (m_siCurrentPage == PAGE_ITEM && m_pItem) m_pItem->Action();
    else if (m_siCurrentPage == PAGE_HORSE && m_pHorse) m_pHorse->Action();
    else if (m_siCurrentPage == PAGE_MANAGE && m_pManage) m_pManage->Action();
}

void CNHouseUserInfoBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Tested before the kind of event, so control 0 closes the window whatever it reports. The
    // return matters: no page switch may follow the deletion.
    if (controlId == 0) return DeleteDialog();
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_ITEMPAGE) ShowPage(PAGE_ITEM);
    else if (controlId == ID_HORSEPAGE) ShowPage(PAGE_HORSE);
    else if (controlId == ID_MANAGEPAGE) ShowPage(PAGE_MANAGE);
}

// Takes the village's terms as they stand when the player answers. Like an item move, the request
// waits in the window's queue instead of being sent here.
void CNHouseUserInfoBaseDlg::QueueRenewal() {
    sHouseRequest request{};
    request.siKind = HOUSEACTION_RENT;
    request.siVillage = m_siVillage;
    request.siHouse = m_siHouse;
    const cltRentContract terms = rentalparts::OfferedContract(ClientHouses());
    // The length is that of the request's field, so cltRentContract must not be smaller than
    // uiContract.
    std::memcpy(request.uiContract, &terms, sizeof request.uiContract);
    m_clQueue.Push(request);
}

// Receives the answers for both the contract and the stable page, so their message numbers must
// differ. Anything but OK is dropped.
void CNHouseUserInfoBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    if (msgNumber == CNHouseUserManagementDlg::MSG_RENEW) {
        QueueRenewal();
    } else if (msgNumber == CNHouseUserHorseDlg::MSG_OPEN_PLACE && m_pHorse && data &&
               dataLength >= static_cast<SI16>(sizeof(SI16))) {
        SI16 place;
        std::memcpy(&place, data, sizeof place);
        m_pHorse->OpenPlace(place);
    }
}

// The house user record names no field the window keeps: the window shows again what it holds.
void CNHouseUserInfoBaseDlg::SetInfo(const UI8*, UI32) {
    Show(true);
    // Showing the current page again refills the storage or stable list, so the window opens on
    // the record as it is now and not as SetHouse first drew it.
    ShowPage(m_siCurrentPage);
}
