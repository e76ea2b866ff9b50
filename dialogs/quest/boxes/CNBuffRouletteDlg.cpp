/*
 * Runs a roulette of buffs, with an item as an extra prize during an event. StartButton asks for
 * confirmation and RetMsgBox sends the start request; SetResult(true) sets the wheel spinning and
 * a later SetResult(false) hands over the result. Action then drives everything: it steps the
 * three pictures, lengthens the delay between steps, sends the payment once the wheel is slow, and
 * calls Stop when the centre shows the result. The candidates are the table entries the player
 * does not have yet, and the three positions are indexes into them.
 */
#include "dialogs/quest/boxes/CNBuffRouletteDlg.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/GlobalImages.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Random.h"
#include "common/records/DialogIndexMenus.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NBuffRoulette/NBuffRoulette.ddf";
constexpr char kEntry[] = "dialog_buff_roulette";
constexpr char kBufImage[] = "gimg/BufImage.SPR";
constexpr char kEvent[] = "ChristmasEvent";
// These are twelve kinds, so together with the event's prize m_siTable has to hold 13 entries.
constexpr SI32 kBuffs[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 20};
constexpr SI32 kFewestInKorea = 3;
constexpr SI32 kRouletteBuffType = 1;
constexpr SI32 kHomeDiscount = -30;  // per cent
constexpr UI32 kActionMs = 1;

struct sPriceBand {
    SI32 below;
    SI64 price;
};
// The bands must stay in rising order, as PriceOfIndex takes the first whose limit lies above the
// index. An index of 99 costs 500,000, and 100 already costs 1,000,000.
constexpr sPriceBand kPrices[] = {
    {100, 500'000},        {300, 1'000'000},      {700, 1'500'000},      {1'000, 2'000'000},
    {1'450, 2'500'000},    {1'750, 3'000'000},    {2'050, 3'500'000},    {2'350, 4'000'000},
    {3'000, 4'500'000},    {4'000, 5'000'000},    {5'500, 7'500'000},    {8'500, 12'000'000},
    {14'500, 20'000'000},  {25'500, 38'000'000},  {35'500, 50'000'000},
};
constexpr SI64 kTopPrice = 70'000'000;

std::string Commas(SI64 value) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text);
    return text;
}

void Notice(SI32 title, const std::string& text) {
    if (ClientLogic()) DialogHost().ShowNotifyText(title, text.c_str());
}

void PlayEffect(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

// The player's home village is the village whose map the character stands on.
bool AtHome() {
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = questdialogs::Me(c);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    // A home village of 0 or less counts as none, even where the map gives the same number.
    return person && maps && person->clBI.siHomeVillage > 0 &&
           person->clBI.siHomeVillage == maps->GetMapTypeUnique(me->GetMapIndex());
}

}  // namespace

CNBuffRouletteDlg::CNBuffRouletteDlg() {
    SI32 n = 0;
    for (SI32 kind : kBuffs) m_siTable[n++] = kind;
    if (questdialogs::EventRuns(kEvent)) m_siTable[n++] = kPrize;
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    if (items && !items->GetItemGImgNum(kPrize, m_siPrizeFile, m_siPrizeFrame)) m_siPrizeFile = m_siPrizeFrame = -1;
}

CNBuffRouletteDlg::~CNBuffRouletteDlg() { m_clControls.Clear(); }

void CNBuffRouletteDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    static const std::vector<sControlRow> rows{
        {"editbox", "editbox_explain", ID_EXPLAIN},        {"editbox", "editbox_information", ID_INFORMATION},
        {"button", "button_close", ID_CLOSE},              {"button", "button_roulette_start", ID_START},
        {"imagestatic", "imagestatic_NONAME1", ID_LEFT},   {"imagestatic", "imagestatic_NONAME2", ID_CENTRE},
        {"imagestatic", "imagestatic_NONAME3", ID_RIGHT},  {"imagestatic", "imagestatic_NONAME4", 400},
        {"imagestatic", "imagestatic_NONAME5", 401},       {"imagestatic", "imagestatic_NONAME6", 402},
    };
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNBuffRouletteDlg>,
                                   200, 120, 300, 260);
    m_clControls.Build(this, factory, rows);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    // False means that the dialog was deleted for too few candidates, so ShowStart must not run.
    // The controls are built before this, or the texts set here would be lost.
    if (BuildCandidates()) ShowStart();
}

// True means that the dialog has closed itself, and the caller must return at once. In the Korean
// service area 2 candidates close it and 3 do not; elsewhere the count does not matter.
bool CNBuffRouletteDlg::TooFewForEdition() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !client->IsWhereServiceArea(ConstServiceArea_Korea) || m_siCandidateCount >= kFewestInKorea)
        return false;
    Notice(5614, GetTxtFromMgr(8825));
    m_bClosing = true;
    DeleteDialog();
    return true;
}

// Needs at least one candidate, as the count is the divisor. The neighbours wrap round: with 5
// candidates and centre 0, left is 4 and right is 1; with a single candidate all three are 0.
void CNBuffRouletteDlg::PlacePositions() {
    m_siCentre = platform::GameRand() % m_siCandidateCount;
    m_siLeft = m_siCentre == 0 ? m_siCandidateCount - 1 : m_siCentre - 1;
    m_siRight = m_siCentre + 1 >= m_siCandidateCount ? 0 : m_siCentre + 1;
}

// Lists the usable table entries in table order. An empty list still returns true: the dialog
// stays open, and StartButton, Action and ShowPictures then do nothing.
bool CNBuffRouletteDlg::BuildCandidates() {
    const cltCharClient* me = questdialogs::Me(ClientLogic());
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    m_siCandidates = {};
    m_siCandidateCount = 0;
    for (SI32 entry : m_siTable) {
        if (entry <= 0) continue;
        // the prize is an item, never a buff the player could have
        if (entry != kPrize && person && person->clBI.clBufInfo.IsHave(entry)) continue;
        m_siCandidates[m_siCandidateCount++] = entry;
    }
    if (m_siCandidateCount == 0) return true;
    if (TooFewForEdition()) return false;
    PlacePositions();
    SetState(GetTxtFromMgr(8550));
    return true;
}

void CNBuffRouletteDlg::ShowStart() {
    char price[512] = {};
    CopyStringN(price, GetTxtFromMgr(8454), sizeof price);
    std::string text = price;
    if (const size_t at = text.find("#money#"); at != std::string::npos) text.replace(at, 7, Commas(GetPrice()));
    if (CEditBox* explain = Control<CEditBox>(ID_EXPLAIN)) explain->SetText(text.c_str());
    SetState(GetTxtFromMgr(8549));
    m_bSpinning = m_bPaySent = false;
    // With the times at 0, the first Action of a spin steps at once and the delay grows from 0
    // again.
    m_uiDelay = m_uiLastStep = m_uiLastSlowDown = 0;
    if (m_siCandidateCount == 0 || TooFewForEdition()) return;
    PlacePositions();
    ShowPictures();
}

// A start must come before its result, because starting sets m_siResult back to 0, which Action
// reads as no result yet. The candidates are built anew, since the player's buffs may have
// changed.
void CNBuffRouletteDlg::SetResult(bool start, SI32 value) {
    if (!start) {
        m_siResult = value;
        return;
    }
    m_siResult = 0;
    m_bSpinning = true;
    m_bPaySent = false;
    BuildCandidates();
}

SI64 CNBuffRouletteDlg::PriceOfIndex(SI32 priceIndex) {
    for (const sPriceBand& band : kPrices)
        if (priceIndex < band.below) return band.price;
    return kTopPrice;
}

// At home the price is 30 per cent lower: 1,000,000 + 1,000,000 * -30 / 100 = 700,000. Without an
// item manager the index is 0, which falls in the first band.
SI64 CNBuffRouletteDlg::GetPrice() const {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const SI64 price = PriceOfIndex(items ? items->GetNPCPriceRate() : 0);
    return AtHome() ? price + price * kHomeDiscount / 100 : price;
}

void CNBuffRouletteDlg::SetState(const char* text) {
    if (CEditBox* info = Control<CEditBox>(ID_INFORMATION)) info->SetText(text ? text : "");
}

void CNBuffRouletteDlg::ShowPicture(SI16 id, SI32 entry) {
    CImageStatic* picture = Control<CImageStatic>(id);
    if (!picture) return;
    if (entry == kPrize) {
        questdialogs::ShowItemPicture(picture, kPrize);
        return;
    }
    SetControlFileName(picture, kBufImage);
    picture->m_siImageFrame = static_cast<SI16>(CGlobalImage::GetBufImageFrame(entry));
}

void CNBuffRouletteDlg::ShowPictures() {
    if (m_siCandidateCount == 0) return;
    ShowPicture(ID_LEFT, m_siCandidates[m_siLeft]);
    ShowPicture(ID_CENTRE, m_siCandidates[m_siCentre]);
    ShowPicture(ID_RIGHT, m_siCandidates[m_siRight]);
}

// It is called in three ways: mode 1 asks for a start, mode 0 with a result carries the payment as
// negative money, and mode 0 with result -1 goes out on closing.
void CNBuffRouletteDlg::Send(UI8 mode, SI16 result, SI64 money) {
    sMsgBuffRouletteRequest body{};
    body.uiMode = mode;
    body.siResult = result;
    body.siMoney = money;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_BUFFROULETTE>(body);
}

void CNBuffRouletteDlg::ClearRouletteByte() {
    if (cltCharClient* me = questdialogs::Me(ClientLogic())) me->clState.uiRoulette = 0;
}

void CNBuffRouletteDlg::StartButton() {
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = questdialogs::Me(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!client || !person || m_siCandidateCount == 0 || TooFewForEdition()) return;
    // A refusal here also clears uiRoulette, so that the test for 1 further down does not hold
    // back a later press.
    if (!me->CheckItemNeed(1, 5)) {
        std::string text = GetTxtFromMgr(8886);
        if (const size_t at = text.find("#count#"); at != std::string::npos) text = text.substr(0, at) + "1" + text.substr(at + 7);
        Notice(7660, text);
        ClearRouletteByte();
        return;
    }
    if (me->clState.uiRoulette == 1 || m_bInProgress) return;
    const SI64 price = GetPrice();
    if (price <= 0) return;
    if (price > person->clIP.siMoney) return Notice(5614, GetTxtFromMgr(5870));
    std::string text;
    if (questdialogs::EventRuns(kEvent)) {
        text = AtHome() ? GetTxtFromMgr(8928) : GetTxtFromMgr(8927);
        // The home price is 70 per cent of the full one, so 3/7 of it is the missing 30 per cent:
        // 700,000 + 300,000 = 1,000,000. #money# shows the full price and #dmoney# the price to
        // pay.
        const SI64 shown = AtHome() ? price + price * 3 / 7 : price;
        if (const size_t at = text.find("#money#"); at != std::string::npos) text.replace(at, 7, Commas(shown));
        if (const size_t at = text.find("#dmoney#"); at != std::string::npos) text.replace(at, 8, Commas(price));
    } else {
        const bool hasRouletteBuff = person->clBI.clBufInfo.FindIndexByType(kRouletteBuffType) >= 0;
        text = GetTxtFromMgr(hasRouletteBuff ? 8456 : 8455);
        if (const size_t at = text.find("#money#"); at != std::string::npos) text.replace(at, 7, Commas(price));
    }
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(8457), text.c_str(), 1, MSG_START);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNBuffRouletteDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != MSG_START) return;
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    const SI64 price = GetPrice();
    // Tested again because the money may have changed while the question was open. Nothing is paid
    // here; Action sends the payment during the spin.
    if (price > 0 && person && price > person->clIP.siMoney) return Notice(5614, GetTxtFromMgr(5870));
    Send(1, 0, 0);
}

void CNBuffRouletteDlg::Step() {
    const SI32 last = m_siCandidateCount - 1;
    // Each position moves back by one and wraps, so the three stay neighbours: with 5 candidates,
    // 4, 0, 1 becomes 3, 4, 0.
    for (SI32* position : {&m_siLeft, &m_siCentre, &m_siRight}) *position = *position == 0 ? last : *position - 1;
    ShowPictures();
    PlayEffect("SOUND_EFFECT_STATUE_BUFF");
}

void CNBuffRouletteDlg::Stop() {
    cltCommonLogic* client = ClientLogic();
    m_bSpinning = false;
    m_uiDelay = m_uiLastStep = m_uiLastSlowDown = 0;
    if (client && DialogHost().GetDialog(DLG_BUFFPANEL)) {
        // The prize is an item and no buff, so its text is put together from names instead of the
        // buff panel's tooltip.
        if (questdialogs::EventRuns(kEvent) && m_siResult == kPrize) {
            const cltCharClient* me = questdialogs::Me(client);
            const cltItemManager* items = MainManager<cltItemManager>(client);
            const char* item = items ? items->GetName(kPrize) : nullptr;
            std::string text = GetTxtFromMgr(7684);
            if (const size_t at = text.find("#user#"); at != std::string::npos) text.replace(at, 6, me ? me->GetName() : "");
            if (const size_t at = text.find("#item#"); at != std::string::npos) text.replace(at, 6, item ? item : "");
            SetState(text.c_str());
        } else if (auto* panel = DialogHost().GetDialogFace<cltBuffPanelFace>(DLG_BUFFPANEL)) {
            SetState(panel->GetToolTip(CGlobalImage::GetBufImageFrame(m_siResult)));
        }
    }
    // a stop without the panel must still let the player spin again
    m_bInProgress = false;
    PlayEffect("SOUND_EFFECT_GACHA_ROLLOVER_BOX");
}

void CNBuffRouletteDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !m_bSpinning || m_siCandidateCount == 0) return;
    const UI32 now = client->CurrentClock;
    // Payment waits until the delay has grown long enough, and the flag keeps it to once per spin.
    // A price of 0 sends nothing but still sets the flag, without which the wheel could not stop.
    if (m_uiDelay > kPayDelayMs && !m_bPaySent) {
        m_bPaySent = true;
        const SI64 price = GetPrice();
        if (price > 0) Send(0, static_cast<SI16>(m_siResult), -price);
    }
    // The wheel stops only after the payment step and with the result in the centre, so the result
    // has to be among the candidates.
    if (m_siResult != 0 && m_siResult == m_siCandidates[m_siCentre] && m_bPaySent) return Stop();
    // The delay grows by 0 to 29 ms at a time. After the payment step it stays fixed, and the
    // wheel turns evenly until the result comes round. The unsigned subtraction stays right when
    // the clock wraps.
    if (!m_bPaySent && now - m_uiLastSlowDown > kSlowDownMs) {
        m_uiLastSlowDown = now;
        m_uiDelay += static_cast<UI32>(platform::GameRand() % 30);
    }
    if (now - m_uiLastStep > m_uiDelay) {
        m_uiLastStep = now;
        m_bInProgress = true;
        Step();
    }
    // The text follows the delay: 150 ms picks 8551, and from 360 ms on the last text stays.
    if (m_uiDelay < 100) SetState(GetTxtFromMgr(8550));
    else if (m_uiDelay < 200) SetState(GetTxtFromMgr(8551));
    else if (m_uiDelay < 300) SetState(GetTxtFromMgr(8552));
    else if (m_uiDelay < 360) SetState(GetTxtFromMgr(8553));
}

void CNBuffRouletteDlg::OnEvent(SI32, SI32 controlId) {
    if (m_bClosing) return;
    if (controlId == 0) ClearRouletteByte();
    if (controlId == 0 || controlId == ID_CLOSE) {
        // The request goes out before the dialog is deleted, and m_bClosing keeps a second event
        // from repeating it.
        Send(0, -1, 0);
        m_bClosing = true;
        DeleteDialog();
    } else if (controlId == ID_START) {
        StartButton();
    }
}
