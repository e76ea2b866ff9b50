// Chat input: the filter, the mute, the megaphone rule, the chat request and the slash commands of
// characters of level 100 or more.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NMD5.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/NTimeUtil.h"
#include "NLib/NUrlEncode.h"
#include "platform/UrlOpener.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/requests/DialogActionPump.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/records/FixedText.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr SI32 kPlayerId = 1;
// Below this level a line with a bad word is refused and slash lines are filtered too. From it on,
// plain lines are still filtered but go out.
constexpr SI32 kFilterBelowLevel = 90;
constexpr SI32 kCommandLevel = 100;
constexpr size_t kChatTextSize = CHAT_REQUEST_TEXT_SIZE;
// Holding either one is enough for the megaphone.
constexpr SI32 kMegaphoneItems[] = {24045, 24047};
constexpr SI64 kTicksPerMinute = 600000000;  // 100-ns ticks
constexpr char kBillingSettingsFile[] = "Config/BillingPage.txt";
constexpr SI32 kBillingServerIndex = 100;
constexpr SI32 kBillingWidth = 970;
constexpr SI32 kBillingHeight = 756;

enum : SI32 {
    TEXT_BADWORD_TITLE = 1853,
    TEXT_BADWORD = 1854,
    TEXT_MEGAPHONE_TITLE = 1856,
    TEXT_MEGAPHONE = 1855,
    TEXT_MUTE_TITLE = 5614,
    TEXT_MUTE = 9626,
};

// Null without a character manager or a player character, so callers must test it before use.
cltCharClient* Player(const cltClient& client) {
    return MainManager<cltCharManager>(&client) ? MainManager<cltCharManager>(&client)->GetCharClient(kPlayerId) : nullptr;
}

bool SendChatRequest(cltClient& client, SI32 mode, const char* text, SI32 extra) {
    sChatRequest body = {};
    // The cut falls where a character begins, so a two-byte character is not split, and leaves at
    // least one byte of the zeroed body as the text's end.
    const size_t length = platform::SafeCutLength(text, std::strlen(text), kChatTextSize - 1);
    std::memcpy(body.szText, text, length);
    // The size depends on the text: 5 bytes of text give 14. It is also the length handed to
    // cltMsg, so just the used part of the body is sent and not the whole text field.
    body.uiSize = static_cast<UI16>(length + 9);
    body.uiMode = static_cast<UI16>(mode);
    body.siExtra = extra;
    cltMsg msg(kMsgChat, body.uiSize, &body);
    return client.SendMsg(msg) == 1;
}

// A null person holds nothing, so the megaphone is refused when there is no player. Position 0
// counts as found.
bool HoldsItem(const cltPersonInfo* person, SI32 unique) {
    return person && person->clCharItem.FindItemPos(unique) >= 0;
}

// "makeitemtradeinfo": the item-mall and not-trade items of the item information table.
bool WriteItemTradeInfo(const cltClient& client) {
    FILE* f = platform::OpenFile("itemtradeinfo.txt", "w");
    if (!f) return false;
    // The heading is written before the item manager is looked up, so without one the file holds
    // just this line.
    std::fputs("ITEMUNIQUE\tNAME\tITEMMALL\tNOTTRADE\n", f);
    if (const cltItemManager* items = MainManager<cltItemManager>(&client)) {
        for (const cltItemInfo* info : items->pclItemInfo) {
            if (!info) continue;
            const bool mall = (info->uiAtb & ITEMINFOATB_ITEMMALL) != 0;
            const bool notTrade = (info->uiAtb & ITEMINFOATB_NOTTRADE) != 0;
            if (!mall && !notTrade) continue;
            std::fprintf(f, "%d\t%s", static_cast<int>(info->GetUnique()), info->GetName());
            // A missing flag leaves its column empty but keeps the tab, so every row has four
            // columns.
            std::fprintf(f, "\t%s", mall ? "ITEMINFOATB_ITEMMALL" : "");
            std::fprintf(f, "\t%s\n", notTrade ? "ITEMINFOATB_NOTTRADE" : "");
        }
    }
    std::fclose(f);
    return true;
}

// "makemonposdata": every monster kind of the edition with the hunting grounds that list it.
bool WriteMonsterPositions(const cltClient& client) {
    FILE* f = platform::OpenFile("makemonposdata.txt", "w");
    if (!f) return false;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&client);
    const cltNPCGroupManager* groups = MainManager<cltNPCGroupManager>(&client);
    // One buffer of the largest size serves all kinds; each GetNPCGroupList call fills it from the
    // start.
    std::vector<sNPCGroupEntry> grounds(kMaxNPCGroupEntries);
    // Kinds are counted from 1. If either manager is missing the loop does not run, and the file
    // is left empty.
    for (SI32 kind = 1; kinds && groups && kind < MAX_KINDINFO_NUMBER; ++kind) {
        const cltKindInfo* info = kinds->GetKindInfo(kind);
        if (!info || !info->IsAtb(ATB_MONSTER) || info->IsAtb(ATB_WARMONSTER)) continue;  // the dumps leave war monsters out
        if (client.uiServiceArea && !info->IsServiceAreaAtb(client.uiServiceArea)) continue;  // the area bits share the editions' values
        const SI32 n =
            std::clamp(groups->GetNPCGroupList(kind, grounds.data(), kMaxNPCGroupEntries), 0, kMaxNPCGroupEntries);
        // The clamped count keeps this loop inside the buffer, whatever number the group manager
        // returned.
        for (SI32 i = 0; i < n; ++i) {
            sNPCGroupEntry& g = grounds[static_cast<size_t>(i)];
            // The last byte of each text is set to 0 so that %s stops inside the field even when
            // the text fills it.
            for (auto& text : g.szText) text[sizeof text - 1] = 0;
            std::fprintf(f, "%d\t%s\t%s\t%s\t%s\n", static_cast<int>(kind), info->GetName(), g.szText[0], g.szText[1],
                         g.szText[2]);
        }
    }
    std::fclose(f);
    return true;
}

// "makedungeondata": the monsters of the maps under each hunting map of Data/HuntmapInfo.txt.
void WriteDungeonData(const cltClient& client) {
    SI32 number = 0, mapIndex = 0;
    char name[256] = {};
    // The columns point at the locals above, so each ReadRow overwrites number, name and mapIndex,
    // and those must live as long as the table is read.
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &number, 4},
                                       {TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_INT32, &mapIndex, 4},
                                       {TEXTTABLE_END, nullptr, 0}};
    TextTableReader table;
    if (!table.LoadNCRFile("Data/HuntmapInfo.txt")) {
        ReportError("Not LoadFromFile HuntmapInfo", "Error");
        return;
    }
    table.SetColumns(columns);
    FILE* f = platform::OpenFile("makedungeondata.txt", "w");
    if (!f) return;
    const cltMapManager* maps = MainManager<cltMapManager>(&client);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&client);
    while (!table.IsEnd()) {
        // A row that cannot be read or has no name is skipped without ending the run; the loop
        // ends at the table's end.
        if (!table.ReadRow() || !name[0] || !maps) continue;
        for (SI32 map = 0; map < MAX_MAP_NUMBER; ++map) {
            // Takes only the maps directly under this row's hunting map, which means a pass over
            // all map numbers for each row.
            if (maps->GetParentMap(map) != mapIndex) continue;
            // Zeroed anew for each map, so places GetMapMonsters leaves unfilled are skipped below
            // instead of repeating the last map's monsters.
            SI32 kind[25] = {}, count[25] = {};
            maps->GetMapMonsters(map, kind, count);
            for (SI32 i = 0; i < 25; ++i) {
                if (kind[i] <= 0 || count[i] <= 0) continue;
                const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind[i]) : nullptr;
                const char* mapName = maps->GetMapName(map);
                std::fprintf(f, "%d\t%s\t%d\t%s\t%d\t%s\n", static_cast<int>(number), name, static_cast<int>(mapIndex),
                             mapName ? mapName : "", static_cast<int>(kind[i]), info ? info->GetName() : "");
            }
        }
    }
    std::fclose(f);
}

}  // namespace

// Filters the line, then tries the megaphone, the commands and the mute in that order. It returns
// 0 for an empty or refused line and 1 for one that was dealt with, which does not mean sent: a
// command, a megaphone line handed over for confirming and a muted line give 1 as well.
SI32 cltClient::SendChat(SI32 mode, const char* text, SI32 extra) {
    // 1.
    if (!text || !text[0]) return 0;
    char line[kChatTextSize];
    // Works on a copy because the filter changes the line in place and the caller's text is const;
    // the copy also cuts it to the chat's length.
    platform::CopyText(line, sizeof line, text);
    cltCharClient* me = Player(*this);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // Without a player the level is 0, so the strictest filtering applies and no command can run.
    const SI32 level = me ? me->GetLevel() : 0;
    // At level 95 a line starting with '/' skips the filter and its words reach the later steps
    // unchanged; at level 50 it is filtered like the rest, but not refused for a bad word.
    const bool slash = line[0] == '/';

    // 2.
    if (!slash || level < kFilterBelowLevel) {
        if (MainManager<CWordFilter>(this)) MainManager<CWordFilter>(this)->Filter(line);
        if (!slash) {
            if (level < kFilterBelowLevel && MainManager<CWordFilter>(this) && MainManager<CWordFilter>(this)->HasBadWord(line)) {
                ShowNotifyText(*this, TEXT_BADWORD_TITLE, GetTxtFromMgr(TEXT_BADWORD));
                return 0;
            }
            if (mode == CHATMODE_MEGAPHONE) {
                if (!HoldsItem(person, kMegaphoneItems[0]) && !HoldsItem(person, kMegaphoneItems[1])) {
                    ShowNotifyText(*this, TEXT_MEGAPHONE_TITLE, GetTxtFromMgr(TEXT_MEGAPHONE));
                    return 0;
                }
                // The line is not sent from here: the chat dialog gets the filtered text with its
                // mode and extra value to ask about it, and the steps below are not reached.
                if (auto* chat = GetDialogFace<cltChatFace>(DLG_CHAT)) chat->ConfirmMegaphone(mode, extra, line);
                return 1;
            }
        }
    }
    // 3.
    if (level >= kCommandLevel && slash && mode == CHATMODE_NORMAL && RunChatCommand(line)) return 1;
    // 4.
    if (mode == CHATMODE_UNMUTED) {
        // The item and enchant announcements come this way, so they are sent even while the player
        // is muted.
        SendChatRequest(*this, mode, line, extra);
        return 1;
    }
    // 5.
    platform::SYSTEMTIME end = {};
    if (!me || !me->GetMuteEnd(&end)) {
        SendChatRequest(*this, mode, line, extra);
        return 1;
    }
    // 6.
    platform::SYSTEMTIME now = {};
    GetServerTime(&now);
    // The division drops the part of a minute: 90 seconds left are 900,000,000 ticks and give 1.
    const SI64 minutes = GetTimeDiff(&end, &now) / kTicksPerMinute;
    if (minutes <= 0) return 1;
    Text256 message;
    message.Copy(GetTxtFromMgr(TEXT_MUTE));
    message.Replace("#minute#", std::to_string(minutes).c_str());
    ShowNotifyText(*this, TEXT_MUTE_TITLE, message.Get());
    return 1;
}

// The text must begin with '/', which SendChat has checked, as the first character is skipped
// unseen. True means the command was known, even if its file could not be written, and keeps the
// line from going out as chat.
bool cltClient::RunChatCommand(const char* text) {
    const char* word = text + 1;
    // Compares only the command's own length, so words may follow it, as the file name does after
    // execfile. A new command that begins with a shorter one has to be tested before it.
    auto is = [word](const char* command) { return std::strncmp(word, command, std::strlen(command)) == 0; };
    if (is("makemonposdata")) {
        WriteMonsterPositions(*this);
        return true;
    }
    if (is("makedungeondata")) {
        WriteDungeonData(*this);
        return true;
    }
    const struct {
        const char* command;
        void (cltClient::*dump)();
    } dumps[] = {{"makenpcdata", &cltClient::DumpNPCData},
                 {"makemonsterdata", &cltClient::DumpMonsterData},
                 {"makemonsteritemdata", &cltClient::DumpMonsterItemData},
                 {"itemmaterial", &cltClient::DumpItemMaterialData},
                 {"makeitemmakedata", &cltClient::DumpItemMakeData}};
    for (const auto& d : dumps) {
        if (!is(d.command)) continue;
        (this->*d.dump)();
        return true;
    }
    if (is("execfile")) {
        // Gets the whole line with its slash, since SendChatFile finds the file name itself.
        SendChatFile(text);
        return true;
    }
    if (is("showweb")) {
        OpenBillingPage();
        return true;
    }
    if (is("makeitemtradeinfo")) {
        WriteItemTradeInfo(*this);
        return true;
    }
    return false;
}

void cltClient::SendChatFile(const char* command) {
    if (!command) return;
    // Everything after the first blank is the file name, so "/execfile my lines.txt" opens "my
    // lines.txt". No blank, or nothing after it, ends the call.
    const char* blank = std::strchr(command, ' ');
    if (!blank || !blank[1]) return;
    FILE* f = platform::OpenFile(blank + 1, "r");
    if (!f) return;
    // each whole line is one chat line, cut to the chat's length where a character begins
    std::string line;
    // Takes off the '\r' of files with Windows line ends and empties the line for the next one. It
    // calls SendChatRequest directly, so a line in the file that starts with '/' is not run as a
    // command.
    auto send = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SendChatRequest(*this, CHATMODE_NORMAL, line.c_str(), 0);
        line.clear();
    };
    // The character is kept as an int so that EOF stays apart from a byte of 255, which can be
    // part of a two-byte character.
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
        if (c == '\n') send();
        else if (c != '\0') line.push_back(static_cast<char>(c));
    }
    if (!line.empty()) send();  // the last line without its end
    std::fclose(f);
}

void cltClient::LoadBillingSettings() {
    // Both are emptied first, so each early return below leaves them empty, and then no billing
    // page is opened.
    strBillingAddress.clear();
    strBillingSecret.clear();
    if (!IsWhereServiceArea(ConstServiceArea_Taiwan)) return;
    FILE* f = platform::OpenFile(kBillingSettingsFile, "r");
    if (!f) return;
    char address[1024] = {}, secret[64] = {};
    // The address is the first line and the secret the second; both lines must be there.
    const bool read = std::fgets(address, sizeof address, f) && std::fgets(secret, sizeof secret, f);
    std::fclose(f);
    if (!read) return;
    // strcspn gives the place of the line end or, without one, the text's length, so a last line
    // without a line break works too.
    address[std::strcspn(address, "\r\n")] = 0;
    secret[std::strcspn(secret, "\r\n")] = 0;
    if (!address[0] || !secret[0]) return;
    strBillingAddress = address;
    strBillingSecret = secret;
}

std::string cltClient::MakeBillingPageAddress() const {
    return MakeSignedBillingLink(strBillingAddress, strBillingSecret);
}

std::string cltClient::MakeSignedBillingLink(const std::string& address, const std::string& salt) const {
    const cltCharClient* me = Player(*this);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // the settings' address goes to the web-page window: only pages on the web
    if (!person || salt.empty() || !platform::IsWebUrl(address.c_str())) return {};
    const SI32 personId = person->clBI.clPerson.GetPersonID();
    // One byte longer than the copied field and zeroed, so an account name that fills the whole
    // field still ends.
    char account[MAX_ACCOUNT_ID + 1] = {};
    std::memcpy(account, person->clBI.szAccountID, MAX_ACCOUNT_ID);
    const std::string name = person->clBI.GetName();
    // The parts are joined without separators and in this order, and the name goes in before URL
    // encoding. Person 42 with account "abc" and name "Bob" gives "10042abcBob" followed by the
    // salt. A change of order or encoding changes the hash.
    std::string signedText = std::to_string(kBillingServerIndex) + std::to_string(personId) + account + name + salt;
    char md5[MD5_STRING_SIZE];
    MakeMD5String(signedText.data(), md5, signedText.size());
    // the salted text goes as soon as its hash is made
    std::fill(signedText.begin(), signedText.end(), '\0');
    std::string url = address;
    // An address that already has a query is continued with '&'; otherwise '?' begins one.
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += "server_index=" + std::to_string(kBillingServerIndex);
    url += "&m_idPlayer=" + std::to_string(personId);
    url += "&m_szName=" + UrlEncode(name);
    url += "&user_id=" + UrlEncode(account);
    url += "&md5=";
    url += md5;
    return url;
}

void cltClient::OpenBillingPage() {
    const std::string url = MakeBillingPageAddress();
    // An empty address means no settings, no player or an address that is not a web page, and then
    // no window opens.
    if (!url.empty()) g_WebPageDlg.Open(url.c_str(), kBillingWidth, kBillingHeight, 0, nullptr);
}
