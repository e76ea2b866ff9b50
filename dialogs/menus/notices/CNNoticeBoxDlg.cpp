/*
 * Runs one small message box for many kinds of question. A table row per kind gives the title,
 * body, button arrangement and labels; Open applies the row, and Press turns the pressed button
 * into a request or a local action. The values a kind needs are stored by the setters, and those
 * its text shows must be stored before Open. Press returns whether the box should close, which
 * lets a kind refuse a press or turn into another kind. Action, run by the dialog's timer, handles
 * the automatic closing and the exit countdown.
 */
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using notices::OwnChar;
using notices::OwnPerson;
using notices::ShowNotify;

constexpr const char* kFrameSprite = "NInterface/Interface/Interface_20x20_00_109.Spr";
constexpr const char* kBodySprite = "NInterface/Common/COMMON_16X15_00_109.SPR";
constexpr const char* kButtonSprite = "Ninterface/Button/Buttona_4x24_00_103.spr";
constexpr SI16 kX = 430, kY = 340, kWidth = 280, kHeight = 120;
constexpr SI16 kButtonY = 86, kButtonHeight = 24;

// Kind 33's question is the program's own text, in the Korean code page.
constexpr const char* kReviveInPlaceText =
    "\x20\xC1\xA6\xC0\xDA\xB8\xAE\xBF\xA1\xBC\xAD\x20\xBA\xCE\xC8\xB0\x20\xC7\xCF\xBD\xC3\xB0\xDA\xBD\xC0\xB4\xCF"
    "\xB1\xEE\x3F";

constexpr SI32 kMinBonusMoney = 1000;
constexpr SI32 kWarpPassItem = 24000;
constexpr SI32 kWarpMap = 158;
constexpr SI16 kPVPStepAnswer = 6;

enum class eArrangement : UI8 { None, Single, Pair, WidePair, Countdown, FeePair };

constexpr SI32 kTitleCleared = -1;  // the title is cleared and the body kept
constexpr SI32 kEmpty = 0;          // an empty title or body
constexpr SI32 kComputed = -2;      // the body is filled by Open (kinds 1, 3, 14, 17, 33)

// One kind's look. A label of 0 falls back to the label of the arrangement, so only kinds with
// wording of their own fill these in.
struct sKindRow {
    SI32 title;
    SI32 body;
    eArrangement arrangement;
    SI32 okLabel;  // 0: the arrangement's
    SI32 cancelLabel;
};

// Kinds 1 to 33.
constexpr sKindRow kKinds[] = {
    {2273, kComputed, eArrangement::Pair, 0, 0},                    // 1 revive
    {836, 5731, eArrangement::Single, 0, 0},                        // 2 back to the login
    {3168, kComputed, eArrangement::Countdown, 0, 0},               // 3 exit countdown
    {3420, 6630, eArrangement::Pair, 0, 0},                         // 4 close the personal shop
    {2273, 6707, eArrangement::Pair, 0, 0},                         // 5 revive with an item
    {6990, 6991, eArrangement::Pair, 0, 0},                         // 6 level-up step
    {4155, 7064, eArrangement::Pair, 0, 0},                         // 7 raccoon lord, village
    {4155, 7064, eArrangement::Pair, 0, 0},                         // 8
    {4155, 7064, eArrangement::Pair, 0, 0},                         // 9
    {4155, 7065, eArrangement::Pair, 0, 0},                         // 10 raccoon lord, tile
    {4155, 7065, eArrangement::Pair, 0, 0},                         // 11
    {4155, 7065, eArrangement::Pair, 0, 0},                         // 12
    {3308, kEmpty, eArrangement::Pair, 0, 0},                       // 13 bonus money
    {10032, kComputed, eArrangement::Pair, 10022, 10024},           // 14 another player asks
    {kEmpty, 10047, eArrangement::Pair, 1928, 10048},               // 15 daily quest
    {7205, 7206, eArrangement::Single, 0, 0},                       // 16
    {7541, kComputed, eArrangement::FeePair, 0, 0},                 // 17 paid warp
    {5579, 7162, eArrangement::WidePair, 7163, 7164},               // 18
    {kTitleCleared, kTitleCleared, eArrangement::None, 0, 0},       // 19
    {5579, 7566, eArrangement::Single, 0, 0},                       // 20
    {7568, 7567, eArrangement::Single, 0, 0},                       // 21
    {7205, 7207, eArrangement::Single, 0, 0},                       // 22
    {5579, 7210, eArrangement::WidePair, 3887, 3888},               // 23
    {kEmpty, 7211, eArrangement::Single, 0, 0},                     // 24
    {kEmpty, 7212, eArrangement::Single, 0, 0},                     // 25
    {kEmpty, 7213, eArrangement::Single, 0, 0},                     // 26
    {kEmpty, 7214, eArrangement::Single, 0, 0},                     // 27
    {kTitleCleared, kTitleCleared, eArrangement::None, 0, 0},       // 28 server event reply
    {kEmpty, 10047, eArrangement::Pair, 1928, 10048},               // 29 second daily quest
    {kTitleCleared, kTitleCleared, eArrangement::None, 0, 0},       // 30 third daily quest
    {8874, kEmpty, eArrangement::WidePair, 4430, 4431},             // 31 mission quest
    {9569, kEmpty, eArrangement::WidePair, 4430, 4431},             // 32 another player's PVP request
    {2273, kComputed, eArrangement::Pair, 0, 0},                    // 33 revive in place
};
constexpr SI32 kKindCount = static_cast<SI32>(sizeof kKinds / sizeof kKinds[0]);
// Rows are found by position, so inserting one in the middle renumbers the kinds after it. This
// check notices a changed count, but not a changed order.
static_assert(kKindCount == 33);

struct sPlace {
    SI16 x, width;
};
struct sArrangement {
    sPlace ok;
    SI32 okLabel;
    sPlace cancel;  // width 0: hidden
    SI32 cancelLabel;
};
// Button places are relative to the box, which is 280 wide. In the wide pair OK runs from 33 to
// 135 and cancel from 153 to 245, which leaves room for longer labels.
sArrangement ArrangementOf(eArrangement a) {
    switch (a) {
    case eArrangement::Single: return {{103, 72}, 3889, {0, 0}, 0};
    case eArrangement::Pair: return {{53, 72}, 3887, {153, 72}, 3888};
    case eArrangement::WidePair: return {{33, 102}, 3887, {153, 92}, 3888};
    case eArrangement::Countdown: return {{88, 102}, 5744, {0, 0}, 0};
    case eArrangement::FeePair: return {{53, 72}, 7542, {153, 92}, 7543};
    case eArrangement::None: break;
    }
    return {{0, 0}, 0, {0, 0}, 0};
}

// Kind 1 is row 0 and kind 33 is row 32; kinds such as 0 or 34 give null, which callers treat as a
// box without a row.
const sKindRow* RowOf(SI32 kind) { return kind >= 1 && kind <= kKindCount ? &kKinds[kind - 1] : nullptr; }

void PlaceButton(CButton* button, const sPlace& place, SI32 label) {
    if (!button) return;
    button->SetRect(place.x, kButtonY, place.width, kButtonHeight, place.width, kButtonHeight);
    button->SetText(GetTxtFromMgr(label), TEXTFORMAT_KEEP);
    button->Show(true);
}

}  // namespace

CNNoticeBoxDlg::CNNoticeBoxDlg() = default;

CNNoticeBoxDlg::~CNNoticeBoxDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pCancel.reset();
    m_pOk.reset();
    m_pBody.reset();
}

void CNNoticeBoxDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNoticeBoxDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNNoticeBoxDlg::Create() {
    if (m_bCreated) return;
    // This box is built from the constants above instead of a layout file, so there is no load
    // that could fail.
    CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameSprite, 9, true, 9, kX, kY,
                              kWidth, kHeight, true, true, true, 1);
    m_pBody = std::make_unique<CEditBox>(this);
    m_pBody->Create(ID_BODY, nullptr, kBodySprite, 0, true, 9, 9, 21, 260, 60, 260, 60, true, true, 14, 256, 0, 3, 3);
    m_pOk = std::make_unique<CButton>(this);
    m_pOk->Create(ID_OK, "OK", kButtonSprite, 0, true, 3, 50, kButtonY, 72, kButtonHeight, 72, kButtonHeight);
    m_pCancel = std::make_unique<CButton>(this);
    m_pCancel->Create(ID_CANCEL, "CANCEL", kButtonSprite, 0, true, 3, 50, kButtonY, 72, kButtonHeight, 72,
                      kButtonHeight);
    SetTopMost(true);  // in front of the others, with the focus
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
}

void CNNoticeBoxDlg::SetBodyText(SI32 textNumber) {
    // Number 0 means an empty body and is not looked up in the text table.
    if (m_pBody) m_pBody->SetText(textNumber == kEmpty ? "" : GetTxtFromMgr(textNumber));
}

void CNNoticeBoxDlg::SetText(const char* text) {
    if (m_pBody && text) m_pBody->SetText(text);
}

void CNNoticeBoxDlg::Arrange(SI32 kind) {
    const sKindRow* row = RowOf(kind);
    const sArrangement a = ArrangementOf(row ? row->arrangement : eArrangement::None);
    // Kinds without an arrangement keep both buttons hidden, as Open left them.
    if (!row || row->arrangement == eArrangement::None) return;
    // The row's label wins: kind 18 shows 7163 on OK, while kind 17 has 0 there and gets 7542 from
    // its arrangement.
    PlaceButton(m_pOk.get(), a.ok, row->okLabel ? row->okLabel : a.okLabel);
    // A width of 0 marks a box with one button; cancel then stays hidden.
    if (a.cancel.width > 0) PlaceButton(m_pCancel.get(), a.cancel, row->cancelLabel ? row->cancelLabel : a.cancelLabel);
}

// Switches the existing box to a kind; Press also calls it to go from one question to another.
// Kind 14 reads the requester's name here and kind 17 the fee, so SetRequester or SetWarpFee has
// to be called first.
void CNNoticeBoxDlg::Open(SI32 kind) {
    cltClient* client = ClientObject();
    m_siKind = kind;
    // Opening a kind cancels a running automatic close, so SetAutoClose has to follow Open.
    m_uiAutoCloseStart = 0;
    m_uiAutoCloseLength = 0;
    if (m_pOk) m_pOk->Show(false);
    if (m_pCancel) m_pCancel->Show(false);
    const sKindRow* row = RowOf(kind);
    // An unknown kind, or one whose row clears the title, ends here with both buttons hidden and
    // the body untouched. The kind is already kept, so Press still acts on it, as for 28 and 30.
    if (!row || row->title == kTitleCleared) {
        SetTitle("", kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        return;
    }
    SetTitle(row->title == kEmpty ? "" : GetTxtFromMgr(row->title), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    char text[512];
    switch (kind) {
    case 1: {
        cltCharClient* me = OwnChar(client);
        cltMapManager* maps = client ? MainManager<cltMapManager>(client) : nullptr;
        const sMapInfo* info = me && maps ? maps->GetMapInfo(me->GetMapIndex()) : nullptr;
        // A map with a parent map gets text 7828. Other maps get 5722, and so does a missing
        // character, manager or map record.
        SetBodyText(info && info->siParentMap > 0 ? 7828 : 5722);
        break;
    }
    case 3:
        m_siCountdown = kCountdownSeconds;
        // The full count is shown at once, so the box is not empty until the first tick.
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(5743), {m_siCountdown})) SetText(text);
        m_uiActionInterval = kCountdownMs;
        break;
    case 14:
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(10033), {static_cast<const char*>(m_szRequesterName)}))
            SetText(text);
        break;
    case 17: {
        cltMapManager* maps = client ? MainManager<cltMapManager>(client) : nullptr;
        const sMapInfo* info = maps ? maps->GetMapInfo(kWarpMap) : nullptr;
        // One byte longer than the map's name field and zeroed, so a name that fills the whole
        // field still ends. Without map data the name is empty and the fee is still shown.
        char name[sizeof info->szMapName + 1] = {};
        if (info) std::memcpy(name, info->szMapName, sizeof info->szMapName);
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(7537), {static_cast<const char*>(name), m_siFee}))
            SetText(text);
        break;
    }
    case 33: SetText(kReviveInPlaceText); break;
    default: SetBodyText(row->body); break;
    }
    Arrange(kind);
}

// Takes seconds and keeps milliseconds: 5 becomes 5000. A start of 0 means no automatic close,
// which is also the result without a client.
void CNNoticeBoxDlg::SetAutoClose(SI32 seconds) {
    cltClient* client = ClientObject();
    m_uiAutoCloseStart = client ? client->CurrentClock : 0;
    m_uiAutoCloseLength = static_cast<UI32>(seconds) * 1000u;
}

void CNNoticeBoxDlg::SetRequester(SI32 id, const char* name) {
    m_siRequesterId = id;
    // Cleared first, so a shorter name leaves nothing of the earlier one behind; a null name
    // leaves it empty.
    std::memset(m_szRequesterName, 0, sizeof m_szRequesterName);
    if (name) std::memcpy(m_szRequesterName, name, strnlen(name, kNameSize));
}

// The fee is used twice, in the body text Open builds and in the request Press sends, so both rest
// on this one value.
void CNNoticeBoxDlg::SetWarpFee(SI32 mapIndex, SI32 fee) {
    m_siWarpMap = mapIndex;
    m_siFee = fee;
}

void CNNoticeBoxDlg::SetReplyData(UI8 mode, SI32 a, SI32 b, SI32 c) {
    m_uiReplyMode = mode;
    m_siReplyA = a;
    m_siReplyB = b;
    m_siReplyC = c;
}

void CNNoticeBoxDlg::SetTargetId(SI32 id) { m_siTargetId = id; }

// Runs on each timer tick. The automatic close applies to whichever kind is open; the rest is for
// the exit countdown of kind 3 alone.
void CNNoticeBoxDlg::Action() {
    cltClient* client = ClientObject();
    if (!client) return;
    // With a start of 10000 and a length of 5000, the first tick at clock 15000 or later closes
    // the box.
    if (m_uiAutoCloseLength && m_uiAutoCloseStart && client->CurrentClock >= m_uiAutoCloseStart + m_uiAutoCloseLength) {
        DeleteDialog();
        return;
    }
    if (m_siKind != 3) return;
    // the server has closed the link (it saves the person as the link ends): nothing left to wait for
    if (!client->IsGameLinkUp()) {
        // The timer stops before the exit, so no later tick starts a second one.
        m_bActionTimer = false;
        ExitGame();
        return;
    }
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(5743), {m_siCountdown})) SetText(text);
    // The number is shown before it is lowered: the tick at 1 shows 1 and leaves 0, and the next
    // shows 0 and exits.
    if (m_siCountdown > 0) {
        --m_siCountdown;
    } else {
        m_bActionTimer = false;
        ExitGame();
    }
}

// Leaves the game in one of two ways: it asks the server for the exit while the link is up and
// answering, or else it makes the client quit by itself. The local quit passes the clock, with 1
// in place of 0. The box is deleted in both cases.
void CNNoticeBoxDlg::ExitGame() {
    cltClient* client = ClientObject();
    if (client) {
        // A last answer time of 0 counts as answered, so a session without a recorded answer can
        // still ask the server.
        const bool answered = client->uiLastServerAnswer == 0 ||
                              client->CurrentClock - client->uiLastServerAnswer <= kExitAnswerWindowMs;
        // a request on a closed link would wait for an answer that never comes
        if (client->uiFrame > 0 && answered && client->IsGameLinkUp()) SendEmptyRequest<GAMEMSG_REQUEST_EXIT>(*client);
        else client->RequestQuit(client->CurrentClock ? client->CurrentClock : 1);
    }
    DeleteDialog();
}

void CNNoticeBoxDlg::OnEvent(SI32 event, SI32 controlId) {
    // Only event 0 is handled. The control id is then mapped to one of three buttons, with 0 as
    // the close button, and other controls are ignored.
    if (event != 0) return;
    eButton button;
    if (controlId == ID_OK) button = eButton::Ok;
    else if (controlId == ID_CANCEL) button = eButton::Cancel;
    else if (controlId == 0) button = eButton::Close;
    else return;
    if (Press(ClientObject(), button)) DeleteDialog();
}

// The message type separates a plain revival from one with an item. The mode separates the two
// item cases: kind 5 sends 1 and kind 33 sends 2.
void CNNoticeBoxDlg::SendRevive(cltClient* client, UI16 type, SI16 mode) {
    sMsgRevive body{};
    body.siCharId = static_cast<SI16>(client->siMyCharUnique);
    body.siOne = 1;
    body.siMode = mode;
    if (client) client->SendBody(type, body);
}

// Ends both connections and resets what belonged to them, so that the login can start from the
// beginning.
void CNNoticeBoxDlg::BackToLogin(cltClient* client) {
    if (NSession* game = client->GetGameSession()) game->Disconnect();
    if (NSession* front = client->GetFrontSession()) front->Disconnect();
    client->uiFrontCoderReady = 0;
    client->uiGameCoderReady = 0;
    client->bMyCharDataComplete = false;
    // the front connection is tried a retry interval from now: the second's wait, without blocking
    client->uiLastFrontConnectTry = client->CurrentClock;
    // The state changes last, when the flags and the time of the last try already hold their new
    // values.
    client->clUserState.exchange(cltClient::USERSTATE_FRONT_CONNECTING);
}

// Tells the server, then removes the shop window and clears the shop data at once, without waiting
// for a reply. Without an own character the request carries 0 and only the window is removed.
void CNNoticeBoxDlg::CloseShop(cltClient* client) {
    cltCharClient* me = OwnChar(client);
    SI16 unique = me ? static_cast<SI16>(me->GetCharUnique()) : 0;
    if (client) SendRequest<GAMEMSG_REQUEST_SHOP_CLOSE>(*client, unique);
    if (CDialogBase* shop = client->GetDialog(DLG_PERSONALSHOPNEW)) shop->DeleteDialog();
    if (me) {
        me->clShopData.Zero();
        me->siShopCheckPending = 0;
    }
}

void CNNoticeBoxDlg::AnswerDailyQuest(cltClient* client, SI16 index, SI32 answer) {
    // When the lookup gives no quest window, the answer is dropped.
    if (auto* quest = client->GetDialogFace<cltDailyQuestAnswerFace>(index)) quest->AnswerGiveUp(answer);
}

// Carries out the button for the current kind. True lets OnEvent delete the box; false keeps it,
// because the press was refused, the box now shows another kind, or it has already been closed
// here.
bool CNNoticeBoxDlg::Press(cltClient* client, eButton button) {
    if (!client) return true;
    const bool ok = button == eButton::Ok;
    const bool cancel = button == eButton::Cancel;
    cltPersonInfo* person = OwnPerson(client);
    switch (m_siKind) {
    case 1:
    case 5:
        if (ok) {
            // One revival is sent for each time the flag is set, since it is cleared after
            // sending. While it is clear, OK does nothing and the box stays.
            if (!client->bReviveAsked) return false;
            if (m_siKind == 1) SendRevive(client, GAMEMSG_REQUEST_REVIVE, 1);
            else SendRevive(client, GAMEMSG_REQUEST_REVIVE_ITEM, 1);
            client->bReviveAsked = false;
        } else if (cancel && m_siKind == 5) {
            // Declining the item returns to the plain revival question in the same box. Returning
            // true here would delete the question just opened.
            Open(1);
            return false;
        }
        return true;
    case 33:
        if (ok) SendRevive(client, GAMEMSG_REQUEST_REVIVE_ITEM, 2);
        if (cancel) {
            Open(1);
            return false;
        }
        return true;
    case 2:
        if (ok) BackToLogin(client);
        return true;
    case 3:
        if (ok) {
            SetTopMost(false);
            ExitGame();
            return false;  // ExitGame closes the box
        }
        return true;
    case 4:
        if (ok) CloseShop(client);
        return true;
    case 6:
        if (ok) {
            const SI32 level = OwnChar(client) ? OwnChar(client)->GetLevel() : 0;
            sMsgLevelUpStep body{};
            // Only the exact levels count: 10 sends step 1, and 30 sends step 3 outside the China
            // area. At other levels no request goes out, but the message box below still appears.
            if (level == 10) body.siStep = 1;
            else if (level == 30 && !client->IsWhereServiceArea(ConstServiceArea_China)) body.siStep = 3;
            if (body.siStep) SendRequest<GAMEMSG_REQUEST_INITSTATUS>(*client, body);
            sMsgBox box{};
            box.Set(this, GetTxtFromMgr(6990), GetTxtFromMgr(6992), 0, 0);
            client->PushMsgBox(&box, nullptr, 0);
        }
        return true;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        if (ok) {
            const bool village = m_siKind <= 9;
            // The first value is the position within its group of three and the second tells the
            // groups apart: kind 8 sends 1 and 1, kind 12 sends 2 and 0.
            const sMsgRaccoonLord body{m_siKind - (village ? 7 : 10), village ? 1 : 0};
            SendRequest<GAMEMSG_REQUEST_RACCOONLORD>(*client, body);
        }
        return true;
    case 13:
        if (ok) {
            // Exactly 1000 is enough. With 999, or without a person record, a notice appears and
            // the box stays open for another try.
            if (!person || person->clIP.siMoney < kMinBonusMoney) {
                ShowNotify(client, 5614, 1178);
                return false;
            }
            SendRequest<GAMEMSG_REQUEST_BONUS_MONEY>(*client, sMsgBonusMoney{});
        }
        return true;
    case 14: {
        sMsgAnswerRequester body{};
        body.siRequesterId = m_siRequesterId;
        body.uiOne = 1;
        // The close button counts as a refusal, so the server receives an answer whichever button
        // is pressed: 1 for OK, 2 for the others.
        body.uiAnswer = ok ? 1 : 2;
        SendRequest<GAMEMSG_REQUEST_SETTEACHER>(*client, body);
        return true;
    }
    case 15:
    case 29:
    case 30:
        // Each kind has its own quest window, named here by dialog number. OK passes 0 and cancel
        // 1; the close button passes nothing on.
        if (ok || cancel) AnswerDailyQuest(client, m_siKind == 15 ? 152 : m_siKind == 29 ? 314 : 326, ok ? 0 : 1);
        return true;
    case 17:
        if (ok || cancel) {
            const SI64 money = person ? person->clIP.siMoney : 0;
            sMsgPaidWarp body{};
            body.siMapIndex = m_siWarpMap;
            // OK pays the fee, and a fee equal to the money held is accepted. Cancel is the second
            // way to travel here, and needs at least one item 24000. If the condition fails, a
            // notice appears and the box still closes.
            if (ok && m_siFee > money) {
                ShowNotify(client, 7538, 7540);
            } else if (cancel && !(person && person->clCharItem.GetItemNum(kWarpPassItem) > 0)) {
                ShowNotify(client, 7538, 7539);
            } else {
                // A fee of 0 tells the server that the item is used instead of money.
                body.siFee = ok ? m_siFee : 0;
                SendRequest<GAMEMSG_REQUEST_PAID_WARP>(*client, body);
            }
        }
        return true;
    case 28:
        // Both buttons leave this box open, and only cancel sends the stored reply; the close
        // button removes the box without sending.
        if (ok) return false;
        if (cancel) {
            sMsgServerReply body{};
            body.uiMode = m_uiReplyMode;
            body.siValueB = m_siReplyB;
            body.siValueA = m_siReplyA;
            SendRequest<GAMEMSG_REQUEST_SERVER_REPLY>(*client, body);
            return false;
        }
        return true;
    case 31:
        if (person) {
            // The quest number is copied into the message before a refusal clears the record.
            // Closing the box counts as a refusal too.
            const sMsgMissionQuest body{person->clQuestInfo.clMissionQuestInfo.siUnique};
            client->SendBody(ok ? GAMEMSG_REQUEST_MISSIONQUEST_ACCEPT : GAMEMSG_REQUEST_MISSIONQUEST_CANCEL, body);
            if (!ok) person->clQuestInfo.clMissionQuestInfo.Clear();
        }
        return true;
    case 32:
        // Only acceptance is sent, with the stored target id. Cancel and close end the box without
        // telling the server.
        if (ok && OwnChar(client)) {
            sMsgPVPStep body{};
            body.siStep = kPVPStepAnswer;
            body.siValue = m_siTargetId;
            SendRequest<GAMEMSG_REQUEST_PVP_STEP>(*client, body);
        }
        return true;
    // Kinds without a case of their own, such as 16 or 20, only inform, so each button just closes
    // the box.
    default: return true;
    }
}
