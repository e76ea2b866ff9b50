// The front-server protocol: the handling of each front message, the login requests, the web
// login, the network-adapter text and the game-server logon.
#include "client/net/FrontProtocol.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/ServiceArea.h"
#include "client/dialogtable/EntryDialogs.h"
#include "client/cltClient.h"
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "platform/CodePage.h"
#include "platform/NetAdapters.h"

namespace {

constexpr size_t kBlockTextSize = 512;
constexpr size_t kBannerCookieSize = 256;
constexpr const char kFrontReportLog[] = "Config\\ErrorLog.log";
constexpr SI32 kUnreadableText = 927;  // the front server's answer cannot be read
// The admin notice of the English edition (code page 1252).
constexpr const char kEnglishEmailNotice[] =
    "At the current moment you haven\x92t registered for the E-Mail verification system.You can only access "
    "and use the Game and Homepage services only if you register your e-mail verification.Please get your "
    "e-mail verification at your account info section.";

// A text field of n bytes from a message into a buffer of at least n bytes, always terminated.
template <size_t N>
void CopyField(char (&out)[N], const UI8* field) {
    static_assert(N >= 2);
    // Reads exactly N bytes, so the caller must have checked the message's length. The terminator
    // then replaces the last byte: a field of 20 keeps at most 19 characters.
    std::memcpy(out, field, N);
    out[N - 1] = 0;
}

// Copies the bytes out because a field may lie at an offset that is not aligned for T. The caller
// must know that the message reaches at + sizeof(T).
template <class T>
T Read(const UI8* msg, size_t at) {
    T v;
    std::memcpy(&v, msg + at, sizeof v);
    return v;
}

void AppendText(char* out, size_t size, const char* text) {
    const size_t used = std::strlen(out);
    // A full buffer is left as it is: with 511 characters in 512 bytes nothing more is added and
    // the earlier text stays.
    if (used + 1 < size) platform::CopyText(out + used, size - used, text ? text : "");
}

}  // namespace

// Writes the adapter's hardware address as twelve upper-case hex digits. The text stays empty when
// the address cannot be parsed or no adapter has it, so callers can send it without a check.
void GetMacAddressTextOfAddress(const char* dotted, char* text, size_t size) {
    if (!text || size == 0) return;
    text[0] = 0;
    uint32_t addr = 0;
    UI8 mac[6];
    if (!dotted || !platform::ParseDottedV4(dotted, &addr) || !platform::FindAdapterHardwareAddress(addr, mac)) return;
    char hex[13];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    // At most 20 bytes are used even in a larger buffer; the twelve digits and their terminator
    // need 13.
    platform::CopyText(text, size < 20 ? size : 20, hex);
}

// Goes through the socket's local address as dotted text, so both ways of asking share one adapter
// lookup and the same empty answer on failure.
void GetMacAddressTextOfSocket(platform::SocketHandle socket, char* text, size_t size) {
    if (!text || size == 0) return;
    text[0] = 0;
    platform::SockAddrV4 local;
    if (socket == platform::kNoSocket || !platform::GetLocalAddress(socket, &local)) return;
    char dotted[16];
    platform::FormatDottedV4(local.addr, dotted, sizeof dotted);
    GetMacAddressTextOfAddress(dotted, text, size);
}

// The caller's buffer must hold 20 bytes. GAME is written first and stays unless the cookie passes
// each check below: "tkbanner=abc;x=1" gives "abc", while a null cookie gives "GAME".
void GetBannerValue(const char* cookie, char* out) {
    platform::CopyText(out, 20, "GAME");
    if (!cookie) return;
    const size_t length = std::strlen(cookie);
    // The lower bound of 9 is the length of "tkbanner=" alone.
    if (length < 9 || length > 254 || !std::strstr(cookie, "tkbanner")) return;
    const char* eq = std::strchr(cookie, '=');
    if (!eq) return;
    const char* value = eq + 1;
    size_t n = 0;
    while (value[n] && value[n] != ';') {
        // A second equals sign before the semicolon rejects the value, so "tkbanner=a=b" leaves
        // GAME in place.
        if (value[n] == '=') return;
        ++n;
    }
    // 19 characters and the terminator fill the 20 bytes exactly.
    if (n == 0 || n > 19) return;
    std::memcpy(out, value, n);
    out[n] = 0;
}

// ---- cltClient ----

void cltClient::LogFrontReport(const char* caption, const char* text) {
    // The front server decides these texts: one line each, never a box per message.
    if (!m_clFrontReports.insert(text).second) return;
    // Reached only the first time a text is seen. The caption is not part of the key, so the same
    // text under another caption is not logged again.
    if (MainManager<cltLog>(this)) MainManager<cltLog>(this)->Write(kFrontReportLog, "%s %s", caption, text);
}

// Handles one decoded step of the login talk. Its main effect is on clUserState, which the link
// passes read to decide what to do next. Cases that read fixed offsets compare the size first,
// because the helpers that fetch fields do not.
void cltClient::OnFrontMsg(const UI8* msg) {
    if (!msg) return;
    const UI16 type = GetPacketType(msg);
    const UI16 size = GetPacketSize(msg);
    char text[64];
    // What answers at the front server's address and cannot be read ends a login on its way: it
    // would wait for an answer that never comes.
    auto unreadable = [&] {
        // Outside a login on its way, a message that cannot be read leaves the dialog alone.
        if (IsLoginOnItsWay()) StopLogin(kUnreadableText);
    };
    // Takes the result of the case's own length test and hands it back, so a case can log, stop
    // the login and return in one line.
    auto refused = [&](bool shortMsg) {
        if (!shortMsg) return false;
        std::snprintf(text, sizeof text, "front message refused type:%d", static_cast<int>(type));
        LogFrontReport("OnFrontMsg", text);
        unreadable();
        return true;
    };
    switch (type) {
        case FRONTMSG_KEY:
            if (refused(size < FRONTMSG_KEY_SIZE)) return;
            // SendFrontMsg refuses to send until the ready flag is set, so the key has to be in
            // place before it.
            if (m_pclFrontSession) m_pclFrontSession->GetCoderA().SetKey(msg[7], msg[9]);
            uiFrontCoderReady = 1;
            break;
        case FRONTMSG_LOGIN_RESULT:
            if (refused(size < LOGINRESULT_SIZE)) return;
            OnLoginResult(msg);
            break;
        case FRONTMSG_LOGIN_NEXT:
            clUserState = USERSTATE_FRONT_ANSWERED;
            break;
        case FRONTMSG_WORLDLIST:
            // The state moves on only after the list has loaded; a refused list leaves it
            // unchanged.
            if (refused(!clWorldList.LoadList(msg))) return;
            clUserState = USERSTATE_WORLD_LIST;
            break;
        case FRONTMSG_NOTICE:
            ShowLoginStatus(925);
            break;
        case FRONTMSG_WEBLOGIN:
            if (refused(size < FRONTMSG_WEBLOGIN_SIZE)) return;
            // The account lies at bytes 9 to 28 and the password follows from 29; the size test
            // above covers both.
            CopyField(szAccount, msg + 9);
            CopyField(szPassword, msg + 29);
            m_pclEntryDialogs->SetLoginAccountBox(szAccount);
            m_pclEntryDialogs->SetLoginPasswordBox(szPassword);
            break;
        case FRONTMSG_IGNORED:
            break;
        case FRONTMSG_WORLDSTATUS:
            // load figures only for a list the client has
            if (clUserState != USERSTATE_WORLD_LIST) return;
            // Called only for its log line and its stop of the login; nothing follows that would
            // need the answer.
            refused(!clWorldList.LoadStatus(msg));
            break;
        default:
            // The type is part of the text, so each unknown type is logged once rather than only
            // the first of them.
            std::snprintf(text, sizeof text, "fdoi7jh3:%d", static_cast<int>(type));
            LogFrontReport("fds974jjkfd", text);
            unreadable();
            break;
    }
}

// Expects a message of at least LOGINRESULT_SIZE bytes, which OnFrontMsg has checked. The refusal
// field is looked at before the result code. On success the password is kept, since GameLogon
// still has to send it; a failed login wipes it.
void cltClient::OnLoginResult(const UI8* msg) {
    if (Read<SI32>(msg, LOGINRESULT_REFUSED) == -1) {
        m_pclEntryDialogs->ShowNotifyText(GetTxtFromMgr(836), GetTxtFromMgr(6264));
        // the login is over: the typed password has no further use
        WipePassword();
        return;
    }
    const UI16 code = Read<UI16>(msg, LOGINRESULT_CODE);
    if (code == 0) {
        clUserState = USERSTATE_LOGIN_OK;
        siAccountNumber = Read<SI32>(msg, LOGINRESULT_ACCOUNT_NUMBER);
        // The server's form of the account replaces the typed one and is what GameLogon sends
        // later.
        CopyField(szAccount, msg + LOGINRESULT_ACCOUNT);
        ShowLoginStatus(926);
        bWorldListFlag = Read<SI16>(msg, LOGINRESULT_WORLD_FLAG) >= 90;
        // An empty name in the message keeps the world name already held.
        if (msg[LOGINRESULT_SECOND_NAME]) CopyField(szLoginWorldName, msg + LOGINRESULT_SECOND_NAME);
        return;
    }
    // A failed login: the next submit waits for the player, and the dialog shows the reason with
    // the typed account back in its box.
    siLoginInProgress = 0;
    WipePassword();
    m_pclEntryDialogs->SetLoginAccountBox(szAccount);
    if (code >= 1 && code <= 3) {
        // Codes 1 to 3 map to texts 928 to 930, so code 2 shows 929.
        ShowLoginStatus(927 + code);
    } else if (code == 4) {
        ShowBlockedLogin(msg);
    } else if (code == 5) {
        ShowLoginStatus(936);
    } else if (code == 6) {
        // Other editions open the same notice with an empty text.
        m_pclEntryDialogs->ShowAdminNotice(uiServiceArea == ConstServiceArea_English ? kEnglishEmailNotice : "");
    } else if (code == 11) {
        ShowLoginStatus(6080);
    } else if ((code >= 12 && code <= 18) || code == 30) {
        // nothing shown
    } else {
        // Codes without a branch, such as 7 or 19, are shown as a number inside text 937.
        char text[256];
        FormatDataText(text, sizeof text, GetTxtFromMgr(937), {static_cast<SI32>(code)});
        ShowLoginStatusText(text);
    }
}

// Joins the status line from parts: text 931, then for kind 1 the time or for kind 2 text 934,
// then the reason, and 935 at the end. An unknown kind is logged and shows just the first and last
// parts.
void cltClient::ShowBlockedLogin(const UI8* msg) {
    char text[kBlockTextSize] = {};
    char part[kBlockTextSize];
    AppendText(text, sizeof text, GetTxtFromMgr(931));
    const SI32 kind = Read<SI32>(msg, LOGINRESULT_BLOCK_KIND);
    if (kind == 1 || kind == 2) {
        if (kind == 1) {
            SI32 t[5];
            // Five 4-byte numbers in a row, at offsets 0, 4, 8, 12 and 16 from the start of the
            // time field.
            for (int i = 0; i < 5; ++i) t[i] = Read<SI32>(msg, LOGINRESULT_BLOCK_TIME + 4 * i);
            FormatDataText(part, sizeof part, GetTxtFromMgr(932), {t[0], t[1], t[2], t[3], t[4]});
            AppendText(text, sizeof text, part);
        } else {
            AppendText(text, sizeof text, GetTxtFromMgr(934));
        }
        // The extra byte keeps the field's last character. CopyField also reads the first byte of
        // the next field, which is still inside the message, and then puts the terminator over it.
        char reason[LOGINRESULT_SECOND_NAME - LOGINRESULT_BLOCK_REASON + 1];
        CopyField(reason, msg + LOGINRESULT_BLOCK_REASON);
        // The server's reason goes in as an argument and not as the format, so format marks in it
        // are not taken as such.
        FormatDataText(part, sizeof part, GetTxtFromMgr(933), {static_cast<const char*>(reason)});
        AppendText(text, sizeof text, part);
    } else {
        char report[32];
        std::snprintf(report, sizeof report, "fdf93jf:%d", static_cast<int>(kind));
        LogFrontReport("fdf2jdsf", report);
    }
    AppendText(text, sizeof text, GetTxtFromMgr(935));
    ShowLoginStatusText(text);
}

void cltClient::SendLoginRequest() {
    // Zeroed first, so the bytes behind short texts go out as zeros and not as leftovers from the
    // stack.
    sRequest_LogIn body = {};
    platform::CopyText(body.szAccount, sizeof body.szAccount, szAccount);
    platform::CopyText(body.szPassword, sizeof body.szPassword, szPassword);
    GetMacAddressText(body.szMacAddress, sizeof body.szMacAddress);
    cltMsg msg(FRONTMSG_REQUEST_LOGIN, sizeof body, &body);
    SendFrontMsg(msg);
    // The password now also sits in the body and in the message. Both are wiped whether or not the
    // send worked, and only after it, because SendFrontMsg encodes straight from the message's
    // bytes.
    WipeBytes(&body, sizeof body);
    WipeBytes(msg.Data(), sizeof body);
}

void cltClient::GetMacAddressText(char* text, size_t size) const {
    if (!text || size == 0) return;
    text[0] = 0;
    // Uses the local address text that FrontLinkPass stored with the session when the link was
    // made, so the adapter named is the one that reaches the front server.
    if (m_pclFrontSession) GetMacAddressTextOfAddress(m_pclFrontSession->GetAddressText(), text, size);
}

bool cltClient::ReadBannerCookie(char*, size_t) const {
    NotBuilt("cltClient::ReadBannerCookie");
    return false;
}

void cltClient::WebLogin() {
    char cookie[kBannerCookieSize] = {};
    const bool found = ReadBannerCookie(cookie, sizeof cookie);
    // GetBannerValue measures the cookie with strlen, so the last byte is forced to zero whatever
    // the read left there.
    cookie[sizeof cookie - 1] = 0;
    sRequest_WebLogIn body = {};
    platform::CopyText(body.szAccount, sizeof body.szAccount, szAccount);
    // No cookie is passed as null, which makes the banner GAME.
    GetBannerValue(found ? cookie : nullptr, body.szBanner);
    platform::CopyText(body.szPassword, sizeof body.szPassword, szPassword);
    cltMsg msg(FRONTMSG_REQUEST_WEBLOGIN, sizeof body, &body);
    SendFrontMsg(msg);
    WipeBytes(&body, sizeof body);
    WipeBytes(msg.Data(), sizeof body);
}

// Returns 0 while the game server's key has not arrived, and the logon must then be tried again; 1
// means there is nothing left to do. The flag it waits for is set in OnGameLogin.
SI32 cltClient::GameLogon() {
    if (siProgramMode != PROGRAMMODE_CLIENT) return 1;
    // the game server's first answer gives the own character and keys the game coder
    if (!uiGameCoderReady) return 0;
    // Set before the early return below, so the modes that send no request reach this state too.
    // From here on GameLinkPass can answer a lost link with the notice.
    clUserState = USERSTATE_GAME_LOGON;
    if (uiRolbaneMode || uiWebLoginMode) return 1;
    sRequest_GameLogIn body = {};
    body.siAccountNumber = siAccountNumber;
    platform::CopyText(body.szAccount, sizeof body.szAccount, szAccount);
    platform::CopyText(body.szPassword, sizeof body.szPassword, szPassword);
    body.uiInterface = uiInterfaceSwitchCopy ? 1 : 0;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_GAMELOGIN>(body);
    SendMsg(msg);
    // Follows the send for the same reason as in the login request: the message is packed and
    // encoded during the call.
    WipeBytes(&body, sizeof body);
    WipeBytes(msg.Data(), sizeof body);
    // This copy has to come before WipePassword, or it would take an empty text. It stays until
    // WipeChargePassword is called.
    if (IsWhereServiceArea(ConstServiceArea_Japan))
        platform::CopyText(szChargePassword, sizeof szChargePassword, szPassword);
    WipePassword();
    return 1;
}

// Clears the whole buffer and not just the text up to its terminator, so the tail of a longer
// earlier password goes too.
void cltClient::WipePassword() { WipeBytes(szPassword, sizeof szPassword); }
void cltClient::WipeChargePassword() { WipeBytes(szChargePassword, sizeof szChargePassword); }
