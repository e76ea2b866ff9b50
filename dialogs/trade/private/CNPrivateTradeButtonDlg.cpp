/*
 * Carries the question round that comes before a private trade or an enchant deal. Each notice is
 * answered at once, put to the player in a message box, shown as a balloon, or ignored. For a
 * question a hidden holder dialog is created first, and the notice itself goes along with the box
 * as data; the holder's RetMsgBox reads the asker back out of that data, sends the answer and
 * deletes the holder. The holders double as the busy mark: while one exists, a new request gets a
 * busy answer instead of a second box.
 */
#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "common/records/DialogIndexCore.h"

namespace {

constexpr char kFrameSprite[] = "NInterface/Interface/Interface_20x20_00_109.Spr";
constexpr UI32 kBalloonColor = 0xDCDCDC;  // RGB 220, 220, 220

// The value has two meanings: the mode of the deal with GAMEMSG_REQUEST_PRIVATETRADE, an answer
// code with GAMEMSG_REQUEST_PRIVATETRADE_ASK.
void SendAsk(UI16 type, SI32 charUnique, SI16 value) {
    sPrivateTradeAskMsg body{};
    body.siCharUnique = charUnique;
    body.siValue = value;
    DialogHost().SendBody(type, body);
}

// The first 6 bytes of the notice the box was opened with: the asker and the code.
bool ReadAsker(const UI8* data, SI16 length, SI32& asker, SI16& code) {
    // 4 bytes of asker plus 2 of code, so these two must stay the leading fields of the notice.
    // Shorter data leaves both outputs untouched.
    if (!data || length < 6) return false;
    std::memcpy(&asker, data, sizeof asker);
    std::memcpy(&code, data + 4, sizeof code);
    return true;
}

void Balloon(cltCommonLogic& client, SI32 textNumber, const char* name) {
    char text[256];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {name})) return;
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(&client)) head->SetMsg(text, nullptr, kBalloonColor, 0);
}

void AskQuestion(const sPrivateTradeAskNotice& notice, SI16 owner, SI32 title, SI32 question) {
    // The holder has to exist before the box is set up, because the request names it as the dialog
    // that gets the answer.
    DialogHost().CreateInterface(owner, false);
    DialogHost().CreateInterface(DLG_MSGBOX11, false);
    CDialogBase* holder = DialogHost().GetDialog(owner);
    if (!holder) return;
    // a question that cannot be asked leaves no holder behind, or every later request is busy
    auto* box = dynamic_cast<CMsgBoxTarget*>(DialogHost().GetDialog(DLG_MSGBOX11));
    char text[256] = {};
    if (!box || !FormatDataText(text, sizeof text, GetTxtFromMgr(question), {notice.szName})) {
        holder->DeleteDialog();
        return;
    }
    sMsgBox request{};
    request.Set(holder, GetTxtFromMgr(title), text, MSGBOX_KIND_OKCANCEL, 0);
    box->SetUp(request, reinterpret_cast<const UI8*>(&notice), sizeof notice);
}

}  // namespace

void CNPrivateTradeHolderDlg::Create() {
    if (m_bCreated) return;
    CreateDialog(m_siIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameSprite, 9, true, 9, 430, 340, 280,
                 120, true, false, true, 1);
    SetTopMost(true);
    Show(true);  // to the front
    Show(false);
}

void CNPrivateTradeButtonDlg::RetMsgBox(bool ok, SI16, UI8* data, SI16 dataLength) {
    SI32 asker = 0;
    SI16 code = 0;
    cltCommonLogic* client = ClientLogic();
    if (client && ReadAsker(data, dataLength, asker, code)) {
        // A yes to a trade sends the request for the deal from here. A yes to an enchant request
        // only answers, and the asker's client then sends that request when the accepted code
        // reaches it.
        if (ok) SendAsk(GAMEMSG_REQUEST_PRIVATETRADE, asker, code);
        else SendAsk(GAMEMSG_REQUEST_PRIVATETRADE_ASK, asker, PRIVATETRADE_ASK_REFUSED);
    }
    // Runs even when the data could not be read, since a holder left behind would keep answering
    // busy.
    DeleteDialog();
}

void CNPrivateTradeReplyDlg::RetMsgBox(bool ok, SI16, UI8* data, SI16 dataLength) {
    SI32 asker = 0;
    SI16 code = 0;
    cltCommonLogic* client = ClientLogic();
    if (client && ReadAsker(data, dataLength, asker, code))
        SendAsk(GAMEMSG_REQUEST_PRIVATETRADE_ASK, asker,
                ok ? PRIVATETRADE_ASK_ENCHANT_ACCEPTED : PRIVATETRADE_ASK_ENCHANT_REFUSED);
    DeleteDialog();
}

void OnPrivateTradeAskNotice(cltCommonLogic& client, const sPrivateTradeAskNotice& notice) {
    switch (notice.siCode) {
        case PRIVATETRADE_ASK_TRADE:
        case PRIVATETRADE_ASK_ENCHANT: {
            // The trade side is checked first and for both kinds of request, so an enchant request
            // that arrives during a trade gets the trade's busy code.
            if (DialogHost().GetDialog(CNPrivateTradeButtonDlg::kIndex) || DialogHost().GetDialog(DLG_PRIVATETRADE)) {
                SendAsk(GAMEMSG_REQUEST_PRIVATETRADE_ASK, notice.siCharUnique, PRIVATETRADE_ASK_BUSY);
            } else if (DialogHost().GetDialog(CNPrivateTradeReplyDlg::kIndex) || DialogHost().GetDialog(DLG_NEWENCHANTOTHER)) {
                SendAsk(GAMEMSG_REQUEST_PRIVATETRADE_ASK, notice.siCharUnique, PRIVATETRADE_ASK_ENCHANT_BUSY);
            } else if (notice.siCode == PRIVATETRADE_ASK_TRADE) {
                AskQuestion(notice, CNPrivateTradeButtonDlg::kIndex, 2329, 5754);
            } else {
                AskQuestion(notice, CNPrivateTradeReplyDlg::kIndex, 6039, 6038);
            }
            break;
        }
        case PRIVATETRADE_ASK_REFUSED: Balloon(client, 5755, notice.szName); break;
        case PRIVATETRADE_ASK_BUSY: Balloon(client, 5756, notice.szName); break;
        // This runs at the asker, and the notice's character is the player who agreed.
        case PRIVATETRADE_ASK_ENCHANT_ACCEPTED:
            SendAsk(GAMEMSG_REQUEST_PRIVATETRADE, notice.siCharUnique, PRIVATETRADE_MODE_ENCHANT);
            break;
        case PRIVATETRADE_ASK_ENCHANT_REFUSED: Balloon(client, 6040, notice.szName); break;
        case PRIVATETRADE_ASK_ENCHANT_BUSY: Balloon(client, 6041, notice.szName); break;
        default: break;  // codes outside the table
    }
}
