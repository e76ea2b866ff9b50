/*
 * Builds a dialog of two texts and two buttons, fills it from a raw application record and sends
 * back a single answer. Create notes the clock and switches on the action timer; Action then
 * measures the waiting time against that note. Confirm, deny and the time-out meet in Answer,
 * where m_bAnswered lets just the first one through. SetApplication should follow Create, because
 * the explanation needs its text control.
 */
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/social/guild/GuildInfoParts.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"

using guildinfo::Control;

namespace {

constexpr const char* kLayout = "NInterface/Data/NGuildWarApply/DLG_NGuildWarApply.ddf";
constexpr SI32 kExplainText = 8277;
constexpr SI32 kLeftTimeText = 7546;
constexpr size_t kShownNameMax = 19;

std::unique_ptr<CStaticText> MakeStatic(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                        SI16 y, SI16 height) {
    return Control<CStaticText>(dialog, factory, id, name, [id, y, height](CStaticText& s) {
        s.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 260, height, 260, height);
    });
}

std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x) {
    return Control<CButton>(dialog, factory, id, name, [id, x](CButton& b) {
        b.Create(id, nullptr, nullptr, 0, false, 1, x, 140, 70, 20, 70, 20);
    });
}

// Two decimal digits, tens then units; a slot outside the day keeps its last two digits.
void TwoDigits(char (&out)[3], long long value) {
    // The second modulo brings a negative remainder back into range: 124 gives 24, and -30 gives
    // -30 + 100 = 70. Both digits therefore stay between 0 and 9.
    const int v = static_cast<int>((value % 100 + 100) % 100);
    out[0] = static_cast<char>('0' + v / 10);
    out[1] = static_cast<char>('0' + v % 10);
    out[2] = '\0';
}

}  // namespace

CNGuildWarApplyDlg::CNGuildWarApplyDlg() = default;
CNGuildWarApplyDlg::~CNGuildWarApplyDlg() = default;

void CNGuildWarApplyDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // An event whose dialog is of another type fails the cast and is dropped.
    if (auto* self = dynamic_cast<CNGuildWarApplyDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGuildWarApplyDlg::Create() {
    // A second call changes nothing, so the controls and the opening time stay as they were.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kLayout, "dialog_guildwar_apply", kIndex, &Callback, 280, 170);
    m_pExplain = MakeStatic(this, factory, ID_EXPLAIN, "statictext_explain", 30, 80);
    m_pLeftTime = MakeStatic(this, factory, ID_LEFTTIME, "statictext_lefttime", 115, 20);
    m_pConfirm = MakeButton(this, factory, ID_CONFIRM, "button_confirm", 60);
    m_pDeny = MakeButton(this, factory, ID_DENY, "button_deny", 150);
    cltCommonLogic* client = ClientLogic();
    // Narrowed to SI32 just as Action narrows its own reading, so that the two can be compared.
    m_siOpenedAt = client ? static_cast<SI32>(client->CurrentClock) : 0;
    m_uiActionInterval = 1000;
    m_bActionTimer = true;
}

void CNGuildWarApplyDlg::SetApplication(const UI8* record) {
    if (!record) return;
    // The caller must pass at least sizeof m_clApplication bytes. Copying them bytewise puts no
    // alignment demand on the record.
    std::memcpy(&m_clApplication, record, sizeof m_clApplication);
    // A slot is half an hour: slot 37 gives 1110 minutes, shown as hour 18 and minute 30. Widening
    // before the multiplication keeps a large slot from overflowing.
    const long long minutes = static_cast<long long>(m_clApplication.siSlot) * 30;  // any slot the server sends
    char hour[3], minute[3];
    TwoDigits(hour, minutes / 60);
    TwoDigits(minute, minutes % 60);
    char guild[kShownNameMax + 1];
    guildinfo::CopyField(guild, sizeof guild, m_clApplication.szHomeName, sizeof m_clApplication.szHomeName);
    char text[512];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kExplainText), "hour", hour, "minute", minute, "eGuild", guild);
    // Before Create there is no control; the application is then kept but its text is not shown.
    if (m_pExplain) m_pExplain->SetText(text, TEXTFORMAT_KEEP);
}

void CNGuildWarApplyDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    if (!client || m_bAnswered) return;
    // The absolute value counts a clock reading below the opening time as elapsed time too.
    const long long elapsed = std::llabs(static_cast<long long>(static_cast<SI32>(client->CurrentClock)) - m_siOpenedAt);
    if (elapsed > kAnswerMs) Deny();
    char text[128];
    // The division cuts off part seconds: after 12500 ms, 47500 / 1000 shows 47.
    if (m_pLeftTime && FormatDataText(text, sizeof text, GetTxtFromMgr(kLeftTimeText),
                                      {static_cast<SI32>((kAnswerMs - elapsed) / 1000)}))
        m_pLeftTime->SetText(text, TEXTFORMAT_KEEP);
}

// The event number is ignored, so whatever event one of these controls reports triggers its
// action. Id 0 closes the dialog without going through Answer.
void CNGuildWarApplyDlg::OnEvent(SI32, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_CONFIRM: Accept(); return;
        case ID_DENY: Deny(); return;
        default: return;
    }
}

void CNGuildWarApplyDlg::Answer(UI8 accept) {
    if (m_bAnswered) return;
    // Set before the request goes out, so a later confirm, deny or timer call finds the question
    // settled.
    m_bAnswered = true;
    sGuildWarAnswerRequest body{};
    body.uiAccept = accept;
    // Room, slot and both guilds are returned as the application gave them; uiAccept is the sole
    // new value.
    body.siRoom = m_clApplication.siRoom;
    body.siSlot = m_clApplication.siSlot;
    body.siHomeGuild = m_clApplication.siHomeGuild;
    guildinfo::CopyField(body.szHomeName, sizeof body.szHomeName, m_clApplication.szHomeName,
                         sizeof m_clApplication.szHomeName);
    body.siAwayGuild = m_clApplication.siAwayGuild;
    guildinfo::CopyField(body.szAwayName, sizeof body.szAwayName, m_clApplication.szAwayName,
                         sizeof m_clApplication.szAwayName);
    // Without a client nothing is sent, yet the dialog still closes.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDWAR_ANSWER>(body);
    DeleteDialog();
}
