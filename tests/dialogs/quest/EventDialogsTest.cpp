// The monster attack poster, the election stump, the chat filter and the discard confirmation.
#include <cstring>

#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7300WarResult.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg6200Friends.h"
#include "dialogs/quest/events/CNDestroyItemDlg.h"
#include "dialogs/quest/events/CNElectionStumpDlg.h"
#include "dialogs/quest/events/CNMonsterAttackEventDlg.h"
#include "dialogs/quest/events/CNSetChatDlg.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "tests/dialogs/quest/EventFixture.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexSocial.h"

namespace questtest {
namespace {

// Adds one helper to the event fixture and is the base of the chat filter and discard fixtures
// below, so a change to it reaches all the tests here.
class EventDialogsTest : public EventDialogFixture {
protected:
    // Drops the five header bytes of each message: the length in two bytes, low byte first, a
    // zero, then the type in two bytes, low byte first. The copy is by range, so zero bytes inside
    // a body survive. A message shorter than five bytes would make the range invalid.
    std::vector<std::string> SentBodies(UI16 type) const {
        std::vector<std::string> out;
        for (const auto& m : SentMessages(type)) out.emplace_back(m.begin() + 5, m.end());
        return out;
    }
};

// ---- the monster attack poster ----

TEST_F(EventDialogsTest, TheCountdownDropsByWholeElapsedSecondsAndStopsAtZero) {
    auto* poster = Open<CNMonsterAttackEventDlg>();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(std::vector<SI32>({poster->m_siX, poster->m_siY, poster->m_siHeight, poster->m_siAlphaLevel}),
              std::vector<SI32>({380, 80, 50, 7}));
    // The clock stands still until a step moves it, so the steps build on one another. From 5,
    // 1,000 ms changes nothing; one more makes 1,001 ms, leaves 4 and starts a new interval. The
    // next 2,500 ms take off 2, and 9,000 ms would pass zero but stop there.
    poster->SetRemainTime(5);
    struct Step {
        UI32 advance;
        SI32 left;
    };
    // 1,000 ms exactly is not yet a stamp; 2,500 ms count two seconds; the rest is dropped
    for (const Step& s : {Step{1000, 5}, Step{1, 4}, Step{2500, 2}, Step{9000, 0}, Step{2000, 0}}) {
        platform::AdvanceFakeClock(s.advance);
        poster->Action();
        EXPECT_EQ(poster->GetRemainTime(), s.left) << s.advance;
    }
    // The wording comes from text 1379, "%d sec", in the fixture's table.
    EXPECT_STREQ(poster->RemainText(), "0 sec");
}

TEST_F(EventDialogsTest, FacesStandInARowWithTheKilledOnesMarked) {
    auto* poster = Open<CNMonsterAttackEventDlg>();
    ASSERT_NE(poster, nullptr);
    // Valid faces are 0 to 6, so 7 and -1 lie just outside either end and must leave no mark. That
    // is why two marks are expected below, not four.
    for (SI32 p : {1, 6, 7, -1}) poster->SetKilled(p);
    testsupport::RecordingGraphics drawn;
    // The arguments are offsets added to the dialog's own position. With the poster at 380, 80,
    // face 0 is drawn at 380 + 10 + 15 = 405 across and 80 + 20 + 80 = 180 down, and each further
    // face is 42 to the right.
    poster->DrawFront(10, 20);
    const auto faces = drawn.Of(eSprDraw::Spr);
    const auto marks = drawn.Of(eSprDraw::Alpha);
    ASSERT_EQ(faces.size(), 7u);
    for (SI32 i = 0; i < 7; ++i) {
        EXPECT_EQ(faces[i].frame, i);
        EXPECT_EQ(faces[i].x, poster->m_siX + 10 + 15 + 42 * i);
        EXPECT_EQ(faces[i].y, poster->m_siY + 20 + 80);
    }
    ASSERT_EQ(marks.size(), 2u);
    // The mark is frame 12 of the same sprite, drawn at the poster's alpha level 7 and at the x of
    // the face it covers: 447 for face 1.
    EXPECT_EQ(std::vector<SI32>({marks[0].frame, marks[0].level, marks[0].x}),
              std::vector<SI32>({12, 7, poster->m_siX + 10 + 15 + 42}));
    EXPECT_EQ(marks[1].x, poster->m_siX + 10 + 15 + 42 * 6);
}

// The faces from a sprite whose frame k is one flat colour: a killed face has the mark blended over
// it, the others show their own frame.
TEST_F(EventDialogsTest, TheKilledFacesShowTheMarkBlendedOverThem) {
    ASSERT_TRUE(g_Graphics.InitMemory(800, 600, PIXELFORMAT_565));
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = spr.height = 42;
    // Both palettes hold the same value, so the expected colours do not depend on which one is
    // used. Entry i is 4 * i + 2, which is never 0 and so can't be confused with the cleared
    // screen.
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(4 * i + 2);
    // Frame k is filled with palette index k + 1, giving colour 4 * (k + 1) + 2. Faces 0 to 6
    // become 6 to 30 and the mark, frame 12, becomes 54.
    for (int k = 0; k < 13; ++k) {
        const std::vector<UI8> pixels(42 * 42, static_cast<UI8>(k + 1));
        spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    }
    const std::vector<UI8> bytes = spr.Bytes();
    // The file has to exist before the poster is opened, since the sprite is expected to be loaded
    // as soon as Open returns.
    testsupport::WriteGameFile("NInterface/image/image_42x42_00_008_monster_attack_monster_face.SPR",
                               std::string(bytes.begin(), bytes.end()));
    auto* poster = Open<CNMonsterAttackEventDlg>();
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(poster->FaceSprite().IsLoaded());
    poster->SetKilled(2);
    std::unique_ptr<CSurface16> screen;
    ASSERT_EQ(g_GraphicsDevice.CreateOffScreen(screen, 800, 600, true, 0), 1);
    screen->Fill(0);
    {
        // The inner block ends the drawing scope, and with it the lock, before any pixel is read
        // back.
        CSurfaceDrawScope scope(g_Graphics, screen.get());
        ASSERT_TRUE(scope.IsLocked());
        poster->DrawFront(0, 0);
    }
    // Samples a point 20 pixels in from the face's corner, near the middle of its 42 by 42 square,
    // so a small error at an edge does not decide the result.
    auto at = [&](SI32 i) { return screen->GetPixel(poster->m_siX + 15 + 42 * i + 20, poster->m_siY + 80 + 20); };
    for (SI32 i : {0, 1, 3, 6}) EXPECT_EQ(at(i), 4 * (i + 1) + 2) << i;
    // Face 2 alone would be 14 and the mark alone 54. Differing from both shows that the two were
    // mixed, without fixing the exact blend formula.
    EXPECT_NE(at(2), 4 * 3 + 2);
    EXPECT_NE(at(2), 4 * 13 + 2);
    EXPECT_EQ(screen->GetPixel(poster->m_siX + 14, poster->m_siY + 80), 0);  // left of the row
}

// ---- the election stump ----

TEST_F(EventDialogsTest, StartingSendsTheBoundedTextsOnlyWhenTheSpeechMayStart) {
    auto* stump = Open<CNElectionStumpDlg>();
    ASSERT_NE(stump, nullptr);
    stump->Box(CNElectionStumpDlg::ID_CANDIDATE)->SetText("Kim");
    // The speech is still empty, so this click gives a notice and sends nothing; the count of one
    // message after the second click covers both.
    stump->OnEvent(EVENT_BUTTON_CLICKED, CNElectionStumpDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Note|empty"});
    stump->Box(CNElectionStumpDlg::ID_SPEECH)->SetText("Vote");
    stump->OnEvent(EVENT_BUTTON_CLICKED, CNElectionStumpDlg::ID_START);
    const auto sent = SentMessages(GAMEMSG_REQUEST_ELECTIONSTUMP_START);
    ASSERT_EQ(sent.size(), 1u);
    // 282 bytes are the 5 of the header, 21 for the candidate and 256 for the speech. Starting
    // from zeros makes the comparison cover the unused tails too, so leftover bytes after "Kim" or
    // "Vote" would fail it.
    std::vector<UI8> golden(282, 0);
    golden[0] = 282 & 0xFF, golden[1] = 282 >> 8, golden[3] = 6225 & 0xFF, golden[4] = 6225 >> 8;
    std::memcpy(&golden[5], "Kim", 3);
    std::memcpy(&golden[5 + 21], "Vote", 4);
    EXPECT_EQ(sent[0], golden);

    // Each field keeps its last byte for the terminator: 25 letters are cut to 20 and 300 to 255.
    // Reading through c_str stops at that terminator, so a missing one would show as extra text.
    client->sent.clear();
    stump->Box(CNElectionStumpDlg::ID_CANDIDATE)->SetText(std::string(25, 'c').c_str());
    stump->Box(CNElectionStumpDlg::ID_SPEECH)->SetText(std::string(300, 's').c_str());
    stump->StartSpeech();
    ASSERT_EQ(SentBodies(GAMEMSG_REQUEST_ELECTIONSTUMP_START).size(), 1u);
    const std::string body = SentBodies(GAMEMSG_REQUEST_ELECTIONSTUMP_START)[0];
    EXPECT_EQ(std::string(body.c_str()), std::string(20, 'c'));
    EXPECT_EQ(std::string(body.c_str() + 21), std::string(255, 's'));

    // an open shop is told; a running speech is left alone
    client->sent.clear();
    me->uiPersonalShop[1] = 1;
    stump->StartSpeech();
    EXPECT_EQ(Notices().back(), "Shop|shop open");
    // The shop is closed again so that the running speech is the only thing left to stop the next
    // start. That case must be silent, hence the comparison of notice counts as well as messages.
    me->uiPersonalShop[1] = 0;
    me->SetStumpSpeech("Kim", "Vote");
    const size_t notices = Notices().size();
    stump->StartSpeech();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices().size(), notices);
}

TEST_F(EventDialogsTest, EndingSendsOnlyForARunningSpeechAndClosesEitherWay) {
    for (const bool running : {false, true}) {
        // The speech state is set before the dialog opens because the box is expected to show it
        // right after opening.
        if (running) me->SetStumpSpeech("Kim", "Vote for me");
        else me->ClearStumpSpeech();
        client->sent.clear();
        auto* stump = Open<CNElectionStumpDlg>();
        ASSERT_NE(stump, nullptr);
        // a running speech shows its texts
        EXPECT_STREQ(stump->Box(CNElectionStumpDlg::ID_SPEECH)->GetText(), running ? "Vote for me" : "");
        stump->OnEvent(EVENT_BUTTON_CLICKED, CNElectionStumpDlg::ID_END);
        // Closing is checked only after the pump has run, as in the other tests that expect a
        // dialog to be gone.
        Pump();
        EXPECT_EQ(client->GetDialog(CNElectionStumpDlg::kIndex), nullptr);
        const auto sent = SentMessages(GAMEMSG_REQUEST_ELECTIONSTUMP_END);
        ASSERT_EQ(sent.size(), running ? 1u : 0u);
        if (running) {
            // The request has no body: its length is the 5 bytes of the header itself.
            EXPECT_EQ(sent[0], (std::vector<UI8>{5, 0, 0, 6227 & 0xFF, 6227 >> 8}));
        }
    }
}

TEST_F(EventDialogsTest, TheStumpShrinksToItsMaximumButton) {
    auto* stump = Open<CNElectionStumpDlg>();
    ASSERT_NE(stump, nullptr);
    // The full size comes from the layout, so it is remembered here and not written as numbers;
    // the maximum button must bring back exactly these values.
    const SI16 width = stump->m_siWidth, height = stump->m_siHeight;
    stump->OnEvent(EVENT_BUTTON_CLICKED, CNElectionStumpDlg::ID_MINIMUM);
    EXPECT_EQ(std::vector<SI32>({stump->m_siWidth, stump->m_siHeight}), std::vector<SI32>({120, 19}));
    // Walks the control numbers from ID_START to ID_SPEECH_OUTLINE, so every number between them
    // must belong to a control. Only the maximum button may remain visible in the small form.
    for (SI16 id = CNElectionStumpDlg::ID_START; id <= CNElectionStumpDlg::ID_SPEECH_OUTLINE; ++id)
        EXPECT_EQ(stump->Control<CControllerObj>(id)->IsShown(), id == CNElectionStumpDlg::ID_MAXIMUM) << id;
    stump->OnEvent(EVENT_BUTTON_CLICKED, CNElectionStumpDlg::ID_MAXIMUM);
    EXPECT_EQ(std::vector<SI32>({stump->m_siWidth, stump->m_siHeight}), std::vector<SI32>({width, height}));
    EXPECT_FALSE(stump->Control<CButton>(CNElectionStumpDlg::ID_MAXIMUM)->IsShown());
    EXPECT_TRUE(stump->Box(CNElectionStumpDlg::ID_SPEECH)->IsShown());
}

// ---- the chat filter ----

class ChatFilterTest : public EventDialogsTest {
protected:
    void OpenChat() {
        DialogClasses().Set(DLG_CHAT, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_CHAT, 300, 150); },
                                       nullptr, nullptr});
        client->CreateInterface(DLG_CHAT, false);
    }
    // A flag of 0 means the kind is shown and its box ticked, 1 means hidden. Set the flags before
    // opening the filter, because the boxes are filled from them. Byte 5 has no box and gets a
    // distinct value to prove that it passes through unchanged.
    void SetOptions(UI8 value) {
        for (UI8& b : Person().clChatOption.uiOption) b = value;
        Person().clChatOption.uiOption[5] = 9;  // reserved: sent as stored
    }
};

TEST_F(ChatFilterTest, OpeningBesideTheChatSendsTheRecordOncePerShownKind) {
    OpenChat();
    SetOptions(0);
    auto* filter = Open<CNSetChatDlg>();
    ASSERT_NE(filter, nullptr);
    const CDialogBase* chat = client->GetDialog(DLG_CHAT);
    EXPECT_EQ(filter->m_siX, chat->m_siX + chat->m_siWidth);
    EXPECT_EQ(filter->m_siY, chat->m_siY - 110);
    const auto sent = SentMessages(GAMEMSG_REQUEST_SETCHAT);
    // Opening ticks the five boxes one after another, and each tick sends the whole six-byte
    // record. The flags are already 0, so the five messages of 5 + 6 = 11 bytes are identical.
    ASSERT_EQ(sent.size(), 5u);
    for (const auto& m : sent) EXPECT_EQ(m, (std::vector<UI8>{11, 0, 0, 8095 & 0xFF, 8095 >> 8, 0, 0, 0, 0, 0, 9}));
    for (SI32 i = 0; i < 5; ++i) EXPECT_TRUE(filter->Box(i)->IsChecked()) << i;
}

TEST_F(ChatFilterTest, AllHiddenSendsNothingAndAnUntickedBoxHidesItsKind) {
    OpenChat();
    SetOptions(1);
    auto* filter = Open<CNSetChatDlg>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(client->sent.empty());
    for (SI32 i = 0; i < 5; ++i) EXPECT_FALSE(filter->Box(i)->IsChecked()) << i;
    // Nothing was sent on opening since no box was ticked. Ticking box 2 clears its flag,
    // unticking sets it again, and each change sends the record as it stands at that moment.
    filter->Box(2)->SetCheck(true, CONTROLLER_KIND_CHECKBOX, true);
    EXPECT_EQ(Person().clChatOption.uiOption[2], 0);
    filter->Box(2)->SetCheck(false, CONTROLLER_KIND_CHECKBOX, true);
    EXPECT_EQ(Person().clChatOption.uiOption[2], 1);
    const auto sent = SentBodies(GAMEMSG_REQUEST_SETCHAT);
    ASSERT_EQ(sent.size(), 2u);
    // The explicit length of 6 is needed because the expected body contains a zero byte, where a
    // plain C string would end after two bytes.
    EXPECT_EQ(sent[0], std::string("\1\1\0\1\1\x09", 6));
    EXPECT_EQ(sent[1], std::string("\1\1\1\1\1\x09", 6));
}

TEST_F(ChatFilterTest, WithoutTheChatWindowTheFlagsChangeButNothingIsSent) {
    SetOptions(0);
    auto* filter = Open<CNSetChatDlg>();
    ASSERT_NE(filter, nullptr);
    // The flag is stored whether or not the chat window exists; only the sending depends on it.
    filter->Box(0)->SetCheck(false, CONTROLLER_KIND_CHECKBOX, true);
    EXPECT_EQ(Person().clChatOption.uiOption[0], 1);
    EXPECT_TRUE(client->sent.empty());
}

// ---- the discard confirmation ----

class DiscardTest : public EventDialogsTest {
protected:
    // The base SetUp goes first because InstallItems needs the client it prepares.
    void SetUp() override {
        EventDialogsTest::SetUp();
        InstallItems();
    }
    // Opens the confirmation for an item in slot 22. The enchanted form differs only in its date
    // fields, which is enough to make the dialog ask for the name. The item is handed over as
    // kItemSize raw bytes, and the result is null if the dialog did not open.
    CNDestroyItemDlg* Ask(SI32 unique, SI16 count, bool enchanted = false) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        if (enchanted) item.uiDateYear = 9, item.uiDateMonth = 12, item.uiDateDay = 25;
        UI8 bytes[sItemAction::kItemSize];
        std::memcpy(bytes, &item, sizeof bytes);
        auto* dialog = client->OpenDialogFace<CNDestroyItemDlg>(DLG_DESTROYITEM);
        if (dialog) dialog->SetItem(22, bytes);
        return dialog;
    }
    // Builds the whole 93-byte message, 5 of header and 88 of body. The slot must match the one in
    // Ask. The body starts zeroed and carries no date, so it can't be compared with an enchanted
    // item's message.
    static std::vector<UI8> Golden(UI16 type, SI32 unique, SI16 count) {
        sDropItemBody body{};
        body.siSlot = 22;
        body.clItem.InitUnique(unique);
        body.clItem.siItemNum = count;
        std::vector<UI8> out{93, 0, 0, static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        const UI8* p = reinterpret_cast<const UI8*>(&body);
        out.insert(out.end(), p, p + sizeof body);
        return out;
    }
    // As a member it is in force before SetUp and for the whole test. In CP949 the byte 0x81 opens
    // a two-byte character, which the name comparison below relies on.
    testsupport::CodePageScope codePage{platform::CodePage::CP949};
};

TEST_F(DiscardTest, APlainItemGoesOnOKAndCancelSendsNothing) {
    auto* dialog = Ask(kPlain, 3);
    ASSERT_NE(dialog, nullptr);
    // The dialog sits 40 pixels right of the centre and 20 below it, as the extra 80 and 40 are
    // halved.
    EXPECT_EQ(dialog->m_siX, (client->GetScreenXSize() - dialog->m_siWidth + 80) / 2);
    EXPECT_EQ(dialog->m_siY, (client->GetScreenYSize() - dialog->m_siHeight + 40) / 2);
    EXPECT_FALSE(dialog->AsksName());
    EXPECT_STREQ(dialog->Notice(), "drop Apple x3");
    dialog->OnEvent(EVENT_BUTTON_CLICKED, CNDestroyItemDlg::ID_CANCEL);
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(client->GetDialog(DLG_DESTROYITEM), nullptr);

    dialog = Ask(kPlain, 2);  // part of a stack: the reduced count goes
    dialog->OnEvent(EVENT_BUTTON_CLICKED, CNDestroyItemDlg::ID_OK);
    Pump();
    EXPECT_EQ(SentMessages(MSG_DROP), std::vector<std::vector<UI8>>{Golden(MSG_DROP, kPlain, 2)});
    EXPECT_EQ(client->GetDialog(DLG_DESTROYITEM), nullptr);
}

TEST_F(DiscardTest, AValuableItemNeedsItsNameInAnyLetterCase) {
    struct Case {
        SI32 unique;
        bool enchanted;
    };
    // Two separate reasons to ask for the name: the no-trade attribute on an ordinary item, and a
    // date on an otherwise plain one. Both are sent as MSG_DROP_ENCHANTED.
    for (const Case& c : {Case{kNoTrade, false}, Case{kPlain, true}}) {
        client->sent.clear();
        auto* dialog = Ask(c.unique, 1, c.enchanted);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->AsksName()) << c.unique;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix taken from text 8573.
        EXPECT_EQ(std::string(dialog->Notice()).rfind("name ", 0), 0u);
        CEditBox* name = dialog->Control<CEditBox>(CNDestroyItemDlg::ID_ITEMNAME);
        // a wrong name keeps the dialog; a trail byte is no letter to fold
        for (const char* wrong : {"Swor", "\x81\x61Sword", "\x81\x41Swore"}) {
            // Against the no-trade item these are a name one letter short, one whose trail byte is
            // 0x61 instead of 0x41, and one with a letter too many. Folding case byte by byte
            // would wrongly accept the second.
            name->SetText(wrong);
            dialog->OnEvent(EVENT_BUTTON_CLICKED, CNDestroyItemDlg::ID_OK);
        }
        Pump();
        EXPECT_TRUE(client->sent.empty());
        ASSERT_NE(client->GetDialog(DLG_DESTROYITEM), nullptr);
        // Every letter has its case swapped, while the two-byte character stays exact.
        name->SetText(c.unique == kNoTrade ? "\x81\x41sWORD" : "aPPLE");
        dialog->OnEvent(EVENT_BUTTON_CLICKED, CNDestroyItemDlg::ID_OK);
        Pump();
        EXPECT_EQ(client->GetDialog(DLG_DESTROYITEM), nullptr);
        ASSERT_EQ(SentMessages(MSG_DROP_ENCHANTED).size(), 1u);
        const std::vector<UI8> sent = SentMessages(MSG_DROP_ENCHANTED)[0];
        ASSERT_EQ(sent.size(), 93u);
        // header 93 / 7312, slot 22, then the item: its unique and the count
        EXPECT_EQ(std::vector<UI8>(sent.begin(), sent.begin() + 13),
                  (std::vector<UI8>{93, 0, 0, 0x90, 0x1C, 22, 0, 0, 0, static_cast<UI8>(c.unique & 0xFF),
                                    static_cast<UI8>(c.unique >> 8), 1, 0}));
        // The enchanted item also carries its date, which Golden does not set, so only its first
        // 13 bytes are compared above.
        if (!c.enchanted) {
            EXPECT_EQ(sent, Golden(MSG_DROP_ENCHANTED, kNoTrade, 1));
        }
    }
}

}  // namespace
}  // namespace questtest
