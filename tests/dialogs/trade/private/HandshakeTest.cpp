// The private trade handshake: notice 5403 by code, the question boxes owned by the two hidden
// holders, their answers, and the reading of the notice and start bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexTrade.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "dialogs/trade/making/CNNewEnchantDlg.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::Bytes;

constexpr SI32 kAsker = 7;

// Builds a notice as if it had already been read from a message. The braces zero the fields not
// set here, such as the account id, and strncpy stops one byte before the end of szName, so the
// name stays terminated whatever its length.
sPrivateTradeAskNotice Notice(SI16 code, const char* name = "Ann") {
    sPrivateTradeAskNotice n{};
    n.siCharUnique = kAsker;
    n.siCode = code;
    n.siLevel = 12;
    std::strncpy(n.szName, name, sizeof n.szName - 1);
    return n;
}

// A whole 13-byte ask or open request: the char unique, the value and two zero bytes.
std::vector<UI8> AskRecord(UI16 type, SI32 who, SI16 value) {
    // The 13 bytes are 5 of header, 4 for the char unique, 2 for the value and 2 zeros. The value
    // is a trade mode in a 5400 record and an answer code in a 5402 record.
    return testsupport::Message(type, Bytes().Put(who).Put(value).Zero(2));
}

class HandshakeTest : public PrivateTradeFixture {
protected:
    // Null when no box is open, and also when the dialog at that index is of another class,
    // because the cast then fails. AQuestionThatCannotBeAskedLeavesNoHolder relies on the second
    // case.
    CMsgBoxDlg* Box() { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX11)); }
    // Calls the box's callback directly instead of clicking a button, then ends the pass, after
    // which the tests expect the holder to be gone. The assertion leaves only this helper when
    // there is no box; the calling test runs on.
    void Answer(bool ok) {
        ASSERT_NE(Box(), nullptr);
        CMsgBoxDlg::StaticCallback(Box(), EVENT_BUTTON_CLICKED, ok ? CMsgBoxDlg::ID_OK : CMsgBoxDlg::ID_CANCEL, nullptr);
        EndPass();
    }
};

TEST_F(HandshakeTest, ATradeRequestAsksInABoxOwnedByTheButtonHolder) {
    OnPrivateTradeAskNotice(*client, Notice(PRIVATETRADE_ASK_TRADE));
    CDialogBase* holder = client->GetDialog(CNPrivateTradeButtonDlg::kIndex);
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->IsShown());
    EXPECT_EQ(holder->m_siDialogId, CNPrivateTradeButtonDlg::kIndex);
    ASSERT_NE(Box(), nullptr);
    // The owner ties the answer to its question: trade questions belong to the button holder and
    // enchanting questions to the reply holder, though both use the same box index.
    EXPECT_EQ(Box()->GetRequest().pOwner, holder);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t2329");
    EXPECT_STREQ(Box()->GetRequest().szText, "Ann asks to trade");
    EXPECT_EQ(Box()->GetRequest().siKind, MSGBOX_KIND_OKCANCEL);
    // The box carries 48 bytes of data, the same length as the shortest notice body that Read
    // accepts in the last test.
    EXPECT_EQ(Box()->GetDataLength(), 48);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(HandshakeTest, EachAnswerSendsItsRequestAndTheHolderGoesSoTheNextRequestAsksAgain) {
    struct Case {
        SI16 code;
        bool ok;
        std::vector<UI8> sent;
        SI16 holder;
    };
    // Accepting a trade sends the 5400 open request at once with mode 0. Accepting an enchanting
    // only answers 5402 with 4; the 5400 for it comes from the asker's client, as
    // TheAskersClientShowsTheOutcomeOrOpensTheEnchantDeal shows. Both refusals are 5402 answers, 2
    // for trade and 5 for enchanting.
    const Case cases[] = {
        {PRIVATETRADE_ASK_TRADE, true, AskRecord(5400, kAsker, 0), CNPrivateTradeButtonDlg::kIndex},
        {PRIVATETRADE_ASK_TRADE, false, AskRecord(5402, kAsker, 2), CNPrivateTradeButtonDlg::kIndex},
        {PRIVATETRADE_ASK_ENCHANT, true, AskRecord(5402, kAsker, 4), CNPrivateTradeReplyDlg::kIndex},
        {PRIVATETRADE_ASK_ENCHANT, false, AskRecord(5402, kAsker, 5), CNPrivateTradeReplyDlg::kIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.ok);
        // The second round repeats the same request. A holder left over from the first would get
        // it answered busy, with no new box to answer.
        for (int round = 0; round < 2; ++round) {
            OnPrivateTradeAskNotice(*client, Notice(c.code));
            ASSERT_NE(client->GetDialog(c.holder), nullptr);
            EXPECT_EQ(Box()->GetRequest().pOwner, client->GetDialog(c.holder));
            Answer(c.ok);
            EXPECT_EQ(TakeSent(), std::vector<std::vector<UI8>>{c.sent});
            EXPECT_EQ(client->GetDialog(c.holder), nullptr);
        }
    }
}

// A question that cannot be asked (no question box) leaves no holder, so a later request is asked
// and not answered busy.
TEST_F(HandshakeTest, AQuestionThatCannotBeAskedLeavesNoHolder) {
    // Puts a plain recording panel at the question box's index, so a dialog is created there but
    // it is no CMsgBoxDlg and cannot take the question.
    DialogClasses().Set(DLG_MSGBOX11,
                        {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_MSGBOX11); }, nullptr, nullptr});
    OnPrivateTradeAskNotice(*client, Notice(PRIVATETRADE_ASK_TRADE));
    EndPass();
    EXPECT_EQ(client->GetDialog(CNPrivateTradeButtonDlg::kIndex), nullptr);
    // The panel has to go before the second request, or it would still occupy the box's index.
    // Restoring the default classes then lets that request create a real question box.
    client->DestroyInterface(client->GetDialog(DLG_MSGBOX11));
    DialogClasses().ResetToDefaults();
    OnPrivateTradeAskNotice(*client, Notice(PRIVATETRADE_ASK_TRADE));
    EXPECT_TRUE(TakeSent().empty()) << "not answered busy";
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetRequest().pOwner, client->GetDialog(CNPrivateTradeButtonDlg::kIndex));
}

TEST_F(HandshakeTest, TheEnchantBoxHasItsOwnTexts) {
    OnPrivateTradeAskNotice(*client, Notice(PRIVATETRADE_ASK_ENCHANT));
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t6039");
    EXPECT_STREQ(Box()->GetRequest().szText, "Ann asks to enchant");
}

TEST_F(HandshakeTest, ARequestWhileAQuestionOrAWindowIsOpenIsAnsweredBusyWithoutABox) {
    struct Case {
        SI16 open;
        SI16 code;
        SI16 answer;
    };
    // The answer follows what is open, not what is asked: 114 and 116 give the plain busy code
    // even for an enchanting request, while 206 and 216 give the enchanting one even for a trade
    // request.
    const Case cases[] = {
        {116, PRIVATETRADE_ASK_TRADE, PRIVATETRADE_ASK_BUSY},
        {114, PRIVATETRADE_ASK_ENCHANT, PRIVATETRADE_ASK_BUSY},  // a trade question open: 3, not 6
        {216, PRIVATETRADE_ASK_TRADE, PRIVATETRADE_ASK_ENCHANT_BUSY},
        {206, PRIVATETRADE_ASK_TRADE, PRIVATETRADE_ASK_ENCHANT_BUSY},
        {206, PRIVATETRADE_ASK_ENCHANT, PRIVATETRADE_ASK_ENCHANT_BUSY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " " << c.code);
        client->CreateInterface(c.open, false);
        // May be null. Comparing the pointer afterwards shows that the request neither opened a
        // box nor replaced one.
        const CDialogBase* before = client->GetDialog(DLG_MSGBOX11);
        OnPrivateTradeAskNotice(*client, Notice(c.code));
        EXPECT_EQ(TakeSent(), std::vector<std::vector<UI8>>{AskRecord(5402, kAsker, c.answer)});
        EXPECT_EQ(client->GetDialog(DLG_MSGBOX11), before);
        // Closes the row's dialog so that the next row is judged by its own open dialog alone.
        client->DestroyInterface(client->GetDialog(c.open));
    }
}

TEST_F(HandshakeTest, TheAskersClientShowsTheOutcomeOrOpensTheEnchantDeal) {
    struct Case {
        SI16 code;
        const char* balloon;  // null: none
        std::vector<std::vector<UI8>> sent;
    };
    // Only the accepted enchanting sends something, the 5400 open request in enchanting mode, and
    // it shows no balloon. The codes 7 and -1 are outside the handled set and must do nothing at
    // all.
    const Case cases[] = {
        {PRIVATETRADE_ASK_REFUSED, "Ann refused", {}},
        {PRIVATETRADE_ASK_BUSY, "Ann is busy", {}},
        {PRIVATETRADE_ASK_ENCHANT_ACCEPTED, nullptr, {AskRecord(5400, kAsker, PRIVATETRADE_MODE_ENCHANT)}},
        {PRIVATETRADE_ASK_ENCHANT_REFUSED, "Ann refused enchanting", {}},
        {PRIVATETRADE_ASK_ENCHANT_BUSY, "Ann is enchanting", {}},
        {7, nullptr, {}},
        {-1, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Head texts pile up over the rows, so each row compares against the count taken just
        // before its notice: one more with a balloon, the same without.
        const size_t lines = HeadTexts().size();
        OnPrivateTradeAskNotice(*client, Notice(c.code));
        EXPECT_EQ(TakeSent(), c.sent);
        if (c.balloon) {
            ASSERT_EQ(HeadTexts().size(), lines + 1);
            EXPECT_EQ(HeadTexts().back(), c.balloon);
        } else {
            EXPECT_EQ(HeadTexts().size(), lines);
        }
        // These codes report an outcome and ask nothing, so no holder may appear. One left here
        // would make later requests look busy.
        EXPECT_EQ(client->GetDialog(DLG_PRIVATETRADEBUTTON), nullptr);
        EXPECT_EQ(client->GetDialog(DLG_PRIVATETRADEREPLY), nullptr);
    }
}

TEST_F(HandshakeTest, TheStartOpensTheTradeWindowInModeZeroAndTheEnchantDealInModeOne) {
    // One message is delivered four times with only the mode changed: enchanting twice, then 2,
    // then trade. Trade comes last because the earlier steps check that no trade window exists.
    sPrivateTradeStartMsg start{};
    start.siPartner = kAsker;
    start.siTradeIndex = 4;
    start.siTradeKey = 11;
    start.siMode = PRIVATETRADE_MODE_ENCHANT;
    start.siLevel = 20;
    std::strcpy(start.szName, "Ann");
    std::strcpy(start.szAccountId, "ann@x");
    OnPrivateTradeStart(*client, start);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(client->GetDialog(DLG_NEWMAKEITEM), nullptr) << "no making window is built for it";
    auto* deal = client->GetDialogFace<cltEnchantOtherFace>(DLG_NEWENCHANTOTHER);
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->GetPartnerId(), kAsker);
    // an open making window's enchanting page takes the partner, until it is reset
    client->CreateInterface(DLG_NEWMAKEITEM, false);
    auto* making = client->GetDialogAs<CNNewMakeItemDlg>(DLG_NEWMAKEITEM);
    ASSERT_NE(making, nullptr);
    ASSERT_NE(making->GetEnchantPage(), nullptr);
    // The same start again, now with a making window open: its enchanting page takes the partner
    // as well. Resetting the page puts the partner back to 0.
    OnPrivateTradeStart(*client, start);
    EXPECT_EQ(making->GetEnchantPage()->GetPartner(), kAsker);
    making->ResetEnchantPage();
    EXPECT_EQ(making->GetEnchantPage()->GetPartner(), 0);
    // Mode 2 is neither trade nor enchanting, so the start must open no trade window.
    start.siMode = 2;
    OnPrivateTradeStart(*client, start);
    EXPECT_EQ(Window(), nullptr);
    start.siMode = PRIVATETRADE_MODE_TRADE;
    OnPrivateTradeStart(*client, start);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetPartner(), kAsker);
    EXPECT_EQ(Window()->GetTradeKey(), 11);
    // The title joins the name and the level from the start message, here Ann and 20.
    EXPECT_STREQ(Window()->m_szTitle, "Ann (20)");
}

TEST(PrivateTradeBodies, NamesAndAccountIdsAreCutToTheirFieldsAndShortBodiesRefused) {
    // Every byte after the first six is a letter, so neither text field holds a terminator. Read
    // has to cut each to 19 characters and end it itself; otherwise the name would run on into the
    // account id.
    std::vector<UI8> body(48, 'n');
    const SI32 who = 9;
    const SI16 code = 0;
    std::memcpy(body.data(), &who, 4);
    std::memcpy(body.data() + 4, &code, 2);
    sPrivateTradeAskNotice notice;
    ASSERT_TRUE(notice.Read(body.data(), body.size()));
    EXPECT_EQ(notice.siCharUnique, 9);
    EXPECT_EQ(std::string(notice.szName), std::string(19, 'n'));
    EXPECT_EQ(std::string(notice.szAccountId), std::string(19, 'n'));
    // One byte short of the full 48 is refused, though the bytes present are the same as before.
    EXPECT_FALSE(notice.Read(body.data(), 47));

    // The number fields are filled with letters too and Read still succeeds, so a body of 52 bytes
    // is accepted by its length and not by its values. At 51 bytes it is refused.
    std::vector<UI8> start(52, 'a');
    sPrivateTradeStartMsg open;
    ASSERT_TRUE(open.Read(start.data(), start.size()));
    EXPECT_EQ(std::string(open.szName), std::string(19, 'a'));
    EXPECT_EQ(std::string(open.szAccountId), std::string(19, 'a'));
    EXPECT_FALSE(open.Read(start.data(), 51));
}

}  // namespace
