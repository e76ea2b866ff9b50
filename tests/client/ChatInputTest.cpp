// Chat input: filtering by level, the mute, the megaphone rule, the request's bytes and the slash
// commands of level-100 characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NTimeUtil.h"
#include "client/cltClient.h"
#include "common/protocol/Msg0100Person.h"
#include "common/records/DialogIndexSocial.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/ItemTypeNumbers.h"
#include "graphics/CWebPageDlg.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "tests/client/ActionFixture.h"
#include "tests/support/FakeGameSystemManagers.h"

using testsupport::Bytes;
using testsupport::Message;

namespace {

class ChatInputTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the filter is installed into the client it makes.
        ActionFixture::SetUp();
        // the filter masks "bad"
        testsupport::WriteTable(kBadWordFile, "<data>\nword\nbad\n");
        // The list of allowed words has its heading lines but no entry, so nothing exempts "bad"
        // from the filter.
        testsupport::WriteTable(kAllowedWordFile, "<data>\nword\n");
        client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
        // One word shows that the heading lines were not taken as entries. A fatal failure here
        // keeps the test body from running.
        ASSERT_EQ(MainManager<CWordFilter>(client)->GetBadWordCount(), 1);
    }
    // The chat requests sent: mode and text.
    std::vector<std::string> Chats() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != 117) continue;
            UI16 mode;
            // Offsets in the whole record: 5 bytes of header, the body size at 5, the mode at 7,
            // the extra value at 9 and the text from 13 on, read up to its terminating zero.
            std::memcpy(&mode, m.data() + 7, 2);
            out.push_back(std::to_string(mode) + " " + reinterpret_cast<const char*>(m.data() + 13));
        }
        return out;
    }
    // A file that cannot be opened reads as an empty string, so a comparison with the expected
    // text fails instead of the read.
    static std::string ReadFile(const char* name) {
        std::ifstream in(name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Fixes the server clock at 13:00:00 and places the end of the mute relative to it: 90 gives
    // 13:01:30, -1 gives 12:59:59. No test depends on the real time.
    void Mute(SI32 secondsLeft) {
        platform::SYSTEMTIME now = {};
        now.wYear = 2009, now.wMonth = 12, now.wDay = 25, now.wHour = 13;
        platform::SYSTEMTIME end;
        // The assertion leaves only this helper; the calling test would go on with its clock and
        // mute unchanged.
        ASSERT_TRUE(AddSecondsToTime(&now, secondsLeft, &end));
        client->serverTime = now;
        me->muteEnd = end;
    }
};

}  // namespace

TEST_F(ChatInputTest, TheRequestCarriesTheBodySizeModeExtraAndText) {
    // Empty and null text are turned down with 0 before anything is recorded as sent.
    EXPECT_EQ(client->SendChat(1, ""), 0);
    EXPECT_EQ(client->SendChat(1, nullptr), 0);
    EXPECT_TRUE(client->sent.empty());
    const std::string text(255, 'x');
    EXPECT_EQ(client->SendChat(4, text.c_str(), -7), 1);
    // One byte longer than the text and zeroed, so the 255 characters keep a terminating zero.
    char field[256] = {};
    std::memcpy(field, text.data(), 255);
    ASSERT_EQ(client->sent.size(), 1u);
    // The size field counts the whole body, itself included: 2 + 2 + 4 + 256 = 264. The negative
    // extra value shows that it travels signed.
    EXPECT_EQ(client->sent[0], Message(117, Bytes().Put(UI16{264}).Put(UI16{4}).Put(SI32{-7}).Raw(field, 256)));
    client->sent.clear();
    client->SendChat(1, std::string(300, 'y').c_str());  // at most 255 characters are taken
    // 5 bytes of header and 264 of body: the text field has a fixed width, so 300 characters do
    // not lengthen the record.
    EXPECT_EQ(client->sent[0].size(), 269u);
}

TEST_F(ChatInputTest, TheFilterRunsBelowLevelNinetyOrOnPlainTextAndRefusesBadWordsOnlyBelowNinety) {
    SetLevel(89);
    // A refusal returns 0, shows a notice and sends nothing, which is why this text is missing
    // from the list at the end.
    EXPECT_EQ(client->SendChat(1, "a bad word"), 0);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1853/t1854"}));
    EXPECT_EQ(client->SendChat(1, "/bad command"), 1);  // filtered, not refused
    SetLevel(90);
    // From level 90 on the same sentence goes out, but masked as "a *** word".
    EXPECT_EQ(client->SendChat(1, "a bad word"), 1);
    SetLevel(95);
    EXPECT_EQ(client->SendChat(1, "/bad command"), 1);  // a '/' text from 90 on is not filtered
    EXPECT_EQ(Chats(), (std::vector<std::string>{"1 /*** command", "1 a *** word", "1 /bad command"}));
}

TEST_F(ChatInputTest, TheMegaphoneNeedsOneOfItsItemsAndAsksTheChatWindow) {
    // The chat window is built beforehand because the megaphone text is handed to it; the
    // recording double keeps what it gets.
    auto* chat = Dlg<testsupport::RecordingChat>(DLG_CHAT);
    EXPECT_EQ(client->SendChat(12, "hear me"), 0);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1856/t1855"}));
    for (SI32 item : {24045, 24047}) {
        // Both rounds overwrite the same slot, so each of the two items is shown to be enough by
        // itself.
        Person().clCharItem.clItem[30].InitUnique(item);
        EXPECT_EQ(client->SendChat(12, "hear me"), 1);
    }
    EXPECT_EQ(chat->clMegaphoneTexts, (std::vector<std::string>{"hear me", "hear me"}));
    // The megaphone text reaches the window only; no chat request is sent for it here.
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ChatInputTest, AMutedPlayerIsToldTheMinutesLeftAndModeEightStillGoesOut) {
    Mute(90);
    // A muted message still returns 1, so the return value does not tell whether anything went
    // out.
    EXPECT_EQ(client->SendChat(1, "hello"), 1);
    EXPECT_TRUE(client->sent.empty());
    // 90 seconds hold one whole minute, and that is the number shown.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/1 minutes left"}));
    // The mute is still running here; mode 8 goes past it.
    EXPECT_EQ(client->SendChat(8, "hello"), 1);
    EXPECT_EQ(Chats(), (std::vector<std::string>{"8 hello"}));

    client->sent.clear();
    Mute(-1);  // ended a second ago: nothing sent, nothing shown
    EXPECT_EQ(client->SendChat(1, "hello"), 1);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices().size(), 1u);
    Mute(59);  // less than a whole minute left
    EXPECT_EQ(client->SendChat(1, "hello"), 1);
    EXPECT_TRUE(client->sent.empty());
    // Still the one notice from the 90-second mute: with 59 seconds the whole minutes come to 0
    // and no new notice appears.
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(ChatInputTest, SlashCommandsFromLevelOneHundredInModeOne) {
    AddItem(1001, ITEMTYPE_SWORD)->uiAtb |= ITEMINFOATB_ITEMMALL;
    AddItem(1002, ITEMTYPE_ARMOUR)->uiAtb |= ITEMINFOATB_NOTTRADE | ITEMINFOATB_ITEMMALL;
    // Carries neither flag, so the dump below leaves it out.
    AddItem(1003, ITEMTYPE_ARMOUR);
    SetLevel(100);
    // A command that is recognised returns 1 and is used up: its text does not go out as chat.
    EXPECT_EQ(client->SendChat(1, "/makeitemtradeinfo"), 1);
    EXPECT_TRUE(client->sent.empty());
    // A flag that is not set leaves its column empty, hence the tab at the end of the row for
    // 1001.
    EXPECT_EQ(ReadFile("itemtradeinfo.txt"),
              "ITEMUNIQUE\tNAME\tITEMMALL\tNOTTRADE\n1001\tItem\tITEMINFOATB_ITEMMALL\t\n"
              "1002\tItem\tITEMINFOATB_ITEMMALL\tITEMINFOATB_NOTTRADE\n");
    // An unknown command is treated as ordinary chat and sent as typed.
    EXPECT_EQ(client->SendChat(1, "/unknownword"), 1);
    EXPECT_EQ(client->SendChat(3, "/makeitemtradeinfo"), 1);  // only mode 1 runs commands
    const struct {
        const char* command;
        const char* file;
    } dumps[] = {{"/makemonsterdata", "makemondata.txt"}, {"/makemonsteritemdata", "makemonitemdata.txt"},
                 {"/itemmaterial", "MakeItemMaterial.txt"}, {"/makeitemmakedata", "MakeItemMakeData.txt"}};
    // Has to come before the loop, as the dumps read the kinds from this set.
    CreateKindInfoSet(client.get());  // the kind dumps walk the kinds
    for (const auto& d : dumps) {
        EXPECT_EQ(client->SendChat(1, d.command), 1);
        EXPECT_TRUE(dir.Exists(d.file)) << d.command;
    }
    SetLevel(99);
    // Below level 100 the command is plain chat: it is sent and no file is written.
    EXPECT_EQ(client->SendChat(1, "/makenpcdata"), 1);
    EXPECT_FALSE(dir.Exists("makenpcdata.txt"));
    EXPECT_EQ(Chats(), (std::vector<std::string>{"1 /unknownword", "3 /makeitemtradeinfo", "1 /makenpcdata"}));
}

TEST_F(ChatInputTest, ExecFileSendsEachLineInModeOne) {
    {
        FILE* f = platform::OpenFile("lines.txt", "w");
        ASSERT_NE(f, nullptr);
        // Covers the line endings: the \r is dropped, the empty line counts as a line, and the
        // last line needs no newline.
        std::fputs("first line\r\nsecond\n\nthird", f);
        std::fclose(f);
    }
    SetLevel(100);
    EXPECT_EQ(client->SendChat(1, "/execfile lines.txt"), 1);
    // The empty line goes out as a request with empty text, although SendChat refuses an empty
    // text given to it directly.
    EXPECT_EQ(Chats(), (std::vector<std::string>{"1 first line", "1 second", "1 ", "1 third"}));
    // a line longer than a chat line goes as one line, cut to the chat's length
    client->sent.clear();
    {
        FILE* f = platform::OpenFile("long.txt", "w");
        ASSERT_NE(f, nullptr);
        std::fputs((std::string(300, 'a') + "\nend\n").c_str(), f);
        std::fclose(f);
    }
    EXPECT_EQ(client->SendChat(1, "/execfile long.txt"), 1);
    // The characters past the limit are dropped; they do not become a second message ahead of
    // "end".
    EXPECT_EQ(Chats(), (std::vector<std::string>{"1 " + std::string(CHAT_REQUEST_TEXT_SIZE - 1, 'a'), "1 end"}));
    client->sent.clear();
    // Called directly, the function takes the command without its slash. A missing file, a missing
    // name and null each send nothing.
    client->Whole().SendChatFile("execfile missing.txt");
    client->Whole().SendChatFile("execfile");
    client->Whole().SendChatFile(nullptr);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ChatInputTest, TheMonsterDumpsListHuntingGroundsAndTheMonstersOfDungeonMaps) {
    testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
    testsupport::WriteTable("Data/KindInfo_Create.txt",
                            "<data>\nkind\tcode\nKIND_HERO\tHero\t0\t0\t1\nKIND_WOLF\tWolf\t0\t0\t1\n");
    // Created after the two tables are written, so that kinds 1 and 2 come from them.
    cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    ASSERT_NE(kinds, nullptr);
    kinds->GetKindInfo(2)->uiAtb |= ATB_MONSTER;
    // Kind 1 is a monster by its first flag; the war monster flag is what keeps it out of the
    // dump.
    kinds->GetKindInfo(1)->uiAtb |= ATB_MONSTER | ATB_WARMONSTER;  // left out
    using Grounds = std::vector<std::vector<std::string>>;
    auto* groups = testsupport::InstallFakeNPCGroupManager(*client);
    groups->getNPCGroupList = [](SI32 kind, sNPCGroupEntry* out, SI32 capacity) {
        // Kind 1 gets a hunting ground as well, so its absence from the file must come from its
        // flags and not from an empty list.
        const Grounds grounds = kind == 2   ? Grounds{{"north", "field", "day"}, {"south", "cave", "night"}}
                                : kind == 1 ? Grounds{{"never", "a", "monster"}}
                                            : Grounds{};
        SI32 n = 0;
        for (const auto& g : grounds) {
            // Never writes more entries than the caller's array holds; the return value is the
            // number filled in.
            if (n >= capacity) break;
            for (size_t i = 0; i < 3; ++i) std::snprintf(out[n].szText[i], sizeof out[n].szText[i], "%s", g[i].c_str());
            ++n;
        }
        return n;
    };
    SetLevel(100);
    EXPECT_EQ(client->SendChat(1, "/makemonposdata"), 1);
    const std::string name = kinds->GetKindInfo(2)->GetName();
    // One row per hunting ground, so the wolf, kind 2, appears twice.
    EXPECT_EQ(ReadFile("makemonposdata.txt"), "2\t" + name + "\tnorth\tfield\tday\n2\t" + name + "\tsouth\tcave\tnight\n");

    // The second row has no name and yields no line in the dump.
    testsupport::WriteTable("Data/HuntmapInfo.txt", "<data>\nnumber\tname\tmap\n1\tForest\t10\n2\t\t10\n",
                            testsupport::FileForm::Container);
    sMapInfoColumns columns{};
    // Makes map 11 a child of map 10, the map named in the Forest row; the dump finds the monsters
    // through this link.
    columns.siParent = 10;
    maps->SetMapInfo(11, columns);
    maps->mapMonsters = [](SI32 map, SI32 (&kind)[25], SI32 (&count)[25]) {
        // Other maps leave the caller's arrays as they were.
        if (map != 11) return;
        kind[0] = 2, count[0] = 5;
        kind[1] = 2, count[1] = 0;  // no count: left out
    };
    EXPECT_EQ(client->SendChat(1, "/makedungeondata"), 1);
    const char* mapName = maps->GetMapName(11);
    // The name may be null, and a std::string must not be built from null, so an empty one takes
    // its place.
    EXPECT_EQ(ReadFile("makedungeondata.txt"),
              "1\tForest\t10\t" + std::string(mapName ? mapName : "") + "\t2\t" + name + "\n");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ChatInputTest, DungeonDataWithoutItsTableIsReported) {
    SetLevel(100);
    // The command counts as handled even though its table cannot be loaded; the failure shows only
    // in the recorded errors.
    EXPECT_EQ(client->SendChat(1, "/makedungeondata"), 1);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile HuntmapInfo");
    EXPECT_EQ(errors[0].text, "Error");
}

TEST_F(ChatInputTest, ShowWebOpensTheSignedBillingPageOnlyWhenConfigured) {
    auto opener = std::make_unique<platform::RecordingUrlOpener>();
    // The opener's ownership moves on in the next line, so this plain pointer is kept to read the
    // addresses it records.
    platform::RecordingUrlOpener* recorded = opener.get();
    platform::InstallUrlOpener(std::move(opener));
    g_WebPageDlg.Create();
    Person().clBI.clPerson.Set(4242, "Hero");
    // Five bytes: the four letters and the terminating zero.
    std::memcpy(Person().clBI.szAccountID, "acct", 5);
    SetLevel(100);

    client->uiServiceArea = ConstServiceArea_Taiwan;
    client->Whole().LoadBillingSettings();  // no settings file
    // Without an address the command is still used up, but no page opens.
    EXPECT_EQ(client->SendChat(1, "/showweb"), 1);
    EXPECT_TRUE(recorded->opened.empty());

    dir.MakeDir("Config");
    {
        FILE* f = platform::OpenFile("Config/BillingPage.txt", "w");
        std::fputs("https://billing.test/pay\nabcdefghijklmnopqr\n", f);
        std::fclose(f);
    }
    client->uiServiceArea = ConstServiceArea_Korea;
    client->Whole().LoadBillingSettings();  // another edition reads nothing
    // The file exists by now, so the empty address comes from the service area alone.
    EXPECT_TRUE(client->Whole().MakeBillingPageAddress().empty());
    client->uiServiceArea = ConstServiceArea_Taiwan;
    client->Whole().LoadBillingSettings();
    EXPECT_EQ(client->SendChat(1, "/showweb"), 1);
    // The player's id and name and the account set above appear as query values, and the md5 value
    // closes the address.
    const std::string expected =
        "https://billing.test/pay?server_index=100&m_idPlayer=4242&m_szName=Hero&user_id=acct"
        "&md5=063e78bb7cc4caaf7b6d51cd31b2ee15";
    EXPECT_EQ(recorded->opened, (std::vector<std::string>{expected}));
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 970);
    EXPECT_EQ(g_WebPageDlg.GetRect().height, 756);
    EXPECT_TRUE(client->sent.empty());

    // a name that would add query keys is sent escaped
    Person().clBI.clPerson.Set(4242, "a&b=c");
    // %26 stands for & and %3D for =. Unescaped, the name would end at "a" and the rest would be
    // read as a separate key b.
    EXPECT_NE(client->Whole().MakeBillingPageAddress().find("m_szName=a%26b%3Dc&"), std::string::npos);

    // a settings address off the web opens nothing
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "billing.test/pay"}) {
        // Set directly, past the settings file, so the check has to take place when the address is
        // made. The three cases are two other schemes and an address with none.
        client->Whole().strBillingAddress = address;
        recorded->opened.clear();
        EXPECT_TRUE(client->Whole().MakeBillingPageAddress().empty()) << address;
        EXPECT_EQ(client->SendChat(1, "/showweb"), 1);
        EXPECT_TRUE(recorded->opened.empty()) << address;
    }
    g_WebPageDlg.Destroy();
    // The page dialog and the opener are global and would outlast the test, so both are undone
    // here; recorded must not be used afterwards.
    platform::InstallUrlOpener(nullptr);
}
