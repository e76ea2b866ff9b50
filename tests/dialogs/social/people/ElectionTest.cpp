// The ballot and the vote count: rows from the used slots, the vote of the first slot of a name
// after the question, web pages only over http or https, and the count stepping every 200 ms to
// its end (also when the counts never reach the total), its winner and its closing.
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg6200Friends.h"
#include "dialogs/social/people/CNVoteKingDlg.h"
#include "interface/CButton.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/people/PeopleFixture.h"

namespace {

// One used slot of a candidate table. Slots that a test does not name stay zero, which is how an
// unused slot looks.
struct sCandidate {
    SI32 slot;
    SI32 number;
    const char* name;
    const char* page;
};

// Builds the raw bytes of a whole table, as a message carries it. The array is zeroed first and
// its full size is returned, so the length is the same for one candidate as for a full ballot. The
// slot must be below MAX_VOTEKING_CANDIDATE, since it indexes the array unchecked.
std::vector<UI8> Table(const std::vector<sCandidate>& candidates) {
    sVoteKingCandidate table[MAX_VOTEKING_CANDIDATE]{};
    for (const sCandidate& c : candidates) {
        table[c.slot].siNumber = c.number;
        // strncpy fills the rest of the field with zeros. It adds no terminator to a text as long
        // as the field, so names and pages here must be shorter.
        std::strncpy(table[c.slot].szName, c.name, sizeof table[c.slot].szName);
        std::strncpy(table[c.slot].szPage, c.page, sizeof table[c.slot].szPage);
    }
    const auto* p = reinterpret_cast<const UI8*>(table);
    return std::vector<UI8>(p, p + sizeof table);
}

class ElectionTest : public peopletest::PeopleFixture {
protected:
    // Null when the slot is empty or holds a dialog of another class. The tests use this to see
    // whether the ballot is still there.
    CNVoteKingDlg* Ballot() { return dynamic_cast<CNVoteKingDlg*>(client->GetDialog(CNVoteKingDlg::kIndex)); }
    CNVoteStatusDlg* Status() { return dynamic_cast<CNVoteStatusDlg*>(client->GetDialog(CNVoteStatusDlg::kIndex)); }
    // Gives the table to the ballot, building the dialog first when it is not open. A second call
    // goes to the open ballot and replaces its rows.
    void Candidates(const std::vector<sCandidate>& candidates) {
        const std::vector<UI8> t = Table(candidates);
        if (auto* ballot = client->OpenDialogAs<CNVoteKingDlg>(CNVoteKingDlg::kIndex))
            ballot->SetCandidates(t.data(), static_cast<UI32>(t.size()));
    }
    // Each row as "number name", from columns 0 and 1. The ballot must be open, as the pointer is
    // used unchecked.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        CListBox* list = Ballot()->GetList();
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.push_back(std::string(list->GetText(r, 0)) + " " + list->GetText(r, 1));
        return out;
    }
    // Selects the row before sending the button's event, because both buttons act on the selected
    // row. A failing ASSERT leaves only this helper, not the test that called it.
    void Click(SI16 row, SI32 id) {
        ASSERT_TRUE(Ballot()->GetList()->SetSelectIndex(row));
        Ballot()->OnEvent(0, id);
    }
    // Reads the 16-bit number right after the header of the first message sent. A test that votes
    // twice must clear the sent list in between, or it reads the first vote again.
    SI16 VotedNumber() const {
        SI16 v = 0;
        std::memcpy(&v, client->sent[0].data() + kPacketHeaderSize, sizeof v);
        return v;
    }
    void StartCount(std::vector<const char*> names, SI32 total, SI32 scale) {
        char table[MAX_VOTEKING_CANDIDATE][20] = {};
        // Copies at most 19 of the 20 bytes, so the last one stays zero and the name is
        // terminated.
        for (size_t i = 0; i < names.size(); ++i) std::strncpy(table[i], names[i], 19);
        if (auto* status = client->OpenDialogAs<CNVoteStatusDlg>(CNVoteStatusDlg::kIndex))
            status->Start(table, total, static_cast<SI32>(names.size()), scale);
    }
    // The counts of 6232 as their handler hands them on: false when the count's window cannot be built.
    bool Counts(const SI32* counts, SI32 n) {
        // Opens the window even when no start came before, so early counts still have a dialog to
        // arrive at.
        auto* status = client->OpenDialogAs<CNVoteStatusDlg>(CNVoteStatusDlg::kIndex);
        if (status) status->SetCounts(counts, n);
        return status != nullptr;
    }
    // One pass of the 200 ms action timer.
    void Tick(UI32 ms = 200) {
        // The clock moves before Action runs, so that the pass finds the time already gone.
        platform::AdvanceFakeClock(ms);
        Status()->Action();
    }
};

TEST_F(ElectionTest, OnlyUsedSlotsAreListedAndTheVoteSendsTheSlotsNumberAfterTheQuestion) {
    // Slot 5 has a name but number 0, and slot 6 has a number but no name. Both count as unused,
    // which leaves the one row of slot 3.
    Candidates({{3, 17, "Cid", ""}, {5, 0, "Unused", ""}, {6, 8, "", ""}});
    ASSERT_NE(Ballot(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"17 Cid"}));
    Ballot()->OnEvent(0, CNVoteKingDlg::ID_VOTE);  // no row chosen
    EXPECT_EQ(Box(), nullptr);

    Click(0, CNVoteKingDlg::ID_VOTE);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t8295");
    EXPECT_STREQ(Box()->GetRequest().szText, "vote Cid?");
    EXPECT_TRUE(client->sent.empty());
    // The first argument is the player's answer to the question. A refusal sends nothing, and the
    // same ballot can still be answered with yes.
    Ballot()->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    Ballot()->RetMsgBox(true, 0, nullptr, 0);
    // Type 6222 with 7 bytes: the 5-byte header and the 16-bit candidate number.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"6222/7"}));
    EXPECT_EQ(VotedNumber(), 17);
    // The vote closes the ballot, but the dialog leaves its slot only in the delete pass.
    DeletePass();
    EXPECT_EQ(Ballot(), nullptr);
}

TEST_F(ElectionTest, TwoEqualNamesVoteForTheFirstSlotAndALaterTableReplacesTheOpenOne) {
    Candidates({{1, 5, "Ann", ""}});
    Candidates({{2, 40, "Dup", ""}, {4, 70000, "Bo", ""}, {5, 50, "Dup", ""}});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"40 Dup", "70000 Bo", "50 Dup"}));
    // Row 2 is slot 5 with number 50, yet the vote is looked up by name. The first slot called
    // "Dup" is slot 2, so 40 is sent.
    Click(2, CNVoteKingDlg::ID_VOTE);
    Ballot()->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(VotedNumber(), 40);

    client->sent.clear();
    Click(1, CNVoteKingDlg::ID_VOTE);
    Ballot()->RetMsgBox(true, 0, nullptr, 0);
    // 70000 - 65536 = 4464, so that is the number sent for Bo.
    EXPECT_EQ(VotedNumber(), static_cast<SI16>(70000 & 0xFFFF));  // the request carries the low 16 bits
}

TEST_F(ElectionTest, OnlyWebAddressesOpenAndTheTaiwanEditionHasNoPageButton) {
    const struct {
        const char* page;
        bool opens;
    } cases[] = {{"http://vote.example/ann", true},  {"HTTPS://vote.example/ann", true},
                 {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
                 {"ftp://vote.example/ann", false},  {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Cleared for each case, so the size checked below counts only this case's click.
        web->opened.clear();
        Candidates({{0, 1, "Ann", c.page}});
        Click(0, CNVoteKingDlg::ID_PAGE);
        EXPECT_EQ(web->opened.size(), c.opens ? 1u : 0u);
    }
    // The last case had an empty page and the button is still enabled, so its state does not
    // depend on the address.
    EXPECT_TRUE(Ballot()->GetPageButton()->IsEnabled());
    // Closes the ballot, so that the next one is built under the other edition.
    Ballot()->OnEvent(0, 0);
    DeletePass();
    ASSERT_EQ(Ballot(), nullptr);

    client->uiServiceArea = ConstServiceArea_Taiwan;
    Candidates({{0, 1, "Ann", "http://vote.example/ann"}});
    EXPECT_FALSE(Ballot()->GetPageButton()->IsEnabled());
}

TEST_F(ElectionTest, ABadStartIsIgnoredAndCountsBeforeAnyStartOnlyAskForIt) {
    // A total of 0 makes this start invalid. The window is built all the same, but stays idle and
    // hidden.
    StartCount({"Ann", "Bea"}, 0, 10);
    ASSERT_NE(Status(), nullptr);
    char many[MAX_VOTEKING_CANDIDATE][20] = {};
    // 21 names are one more than the 20 the table holds, so this start is refused too.
    Status()->Start(many, 10, 21, 10);
    Tick();
    EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_IDLE);
    EXPECT_FALSE(Status()->IsShown());

    const SI32 counts[MAX_VOTEKING_CANDIDATE] = {4, 4};
    EXPECT_TRUE(Counts(counts, 2));
    // Counts that arrive while idle are answered with a request of the bare 5-byte header, type
    // 6230.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"6230/5"}));
    StartCount({"Ann", "Bea"}, 8, 10);
    Tick();
    EXPECT_TRUE(Status()->IsShown());
    EXPECT_EQ(Status()->GetShownCount(0), 0);  // the early counts were not kept
    EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_COUNTING);
}

TEST_F(ElectionTest, TheCountFinishesAtTheTotalOrWhenNoCountCanGrowAndClosesTenSecondsLater) {
    // In the first case 5 + 9 + 9 = 23 reaches the total. In the second 5 + 9 = 14 stays below 20,
    // so the count can end only because no candidate has votes left to show.
    const struct {
        std::vector<SI32> counts;
        SI32 total;
    } cases[] = {{{5, 9, 9}, 23}, {{5, 9}, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<const char*> names = {"Ann", "Bea", "Cid"};
        names.resize(c.counts.size());
        StartCount(names, c.total, 10);
        SI32 counts[MAX_VOTEKING_CANDIDATE] = {};
        for (size_t i = 0; i < c.counts.size(); ++i) counts[i] = c.counts[i];
        Counts(counts, static_cast<SI32>(c.counts.size()));
        // Each step raises every unfinished candidate by one. After eight steps the first case
        // shows 5 + 8 + 8 = 21 and the second 5 + 8 = 13. The ninth step brings the highest count
        // to 9 and ends both.
        for (int step = 0; step < 8; ++step) Tick();
        EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_COUNTING);
        EXPECT_EQ(Status()->GetShownCount(1), 8);
        Tick();
        EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_FINISHED);
        const SI32 last = static_cast<SI32>(c.counts.size()) - 1;
        // In the first case candidates 1 and 2 tie at 9, and the earlier one wins.
        EXPECT_EQ(Status()->GetCurrent(), 1);
        EXPECT_EQ(Status()->GetColour(1), CNVoteStatusDlg::COLOUR_WINNER);
        EXPECT_EQ(Status()->GetColour(0), CNVoteStatusDlg::COLOUR_COUNTING);
        EXPECT_EQ(Status()->GetDrawOrder(last), 1);  // drawn over the others
        // 9 seconds after the end the window must still be there. The next 1.1 seconds make 10.1
        // and pass the ten-second limit. Its removal also lets the next case start with a new
        // window.
        Tick(9000);
        DeletePass();
        ASSERT_NE(Status(), nullptr);
        Tick(1100);
        DeletePass();
        EXPECT_EQ(Status(), nullptr);
    }
}

TEST_F(ElectionTest, TheCandidatesShareIsOfTheVotesCountedSoItCanPassAHundredWhileCounting) {
    StartCount({"Ann", "Bea"}, 10, 10);
    const SI32 counts[MAX_VOTEKING_CANDIDATE] = {9, 1};
    Counts(counts, 2);
    Tick();
    // One step shows one vote for each candidate, so 2 are counted.
    ASSERT_EQ(Status()->GetCounted(), 2);
    Status()->ShowLine(0);
    // The final count is divided by the votes counted so far: 9 x 100 / 2 = 450. The line for the
    // whole election uses the total instead: 2 of 10 is 20.00.
    EXPECT_STREQ(Status()->GetVoteText()->GetText(), "1.Ann 9 450.00%");
    EXPECT_STREQ(Status()->GetDisplayText()->GetText(), "1.Ann 9 450.00%");
    EXPECT_STREQ(Status()->GetPercentageText()->GetText(), "10 20.00");
}

TEST_F(ElectionTest, MinimisedTheCountGoesOnWithoutFiguresWhichRunTwoHundredFiftyPixelsOverTheScale) {
    StartCount({"Ann", "Bea"}, 100, 20);
    const SI32 counts[MAX_VOTEKING_CANDIDATE] = {30, 40};
    Counts(counts, 2);
    Status()->OnEvent(0, CNVoteStatusDlg::ID_MINIMUM);
    EXPECT_FALSE(Status()->IsMaximised());
    EXPECT_TRUE(Status()->GetDisplayText()->IsShown());
    EXPECT_FALSE(Status()->GetVoteText()->IsShown());
    for (int step = 0; step < 6; ++step) Tick();
    // Six steps gave six votes although the window was minimised, so only the drawing stops.
    EXPECT_EQ(Status()->GetShownCount(0), 6);
    CNVoteStatusDlg::sFigure figures[MAX_VOTEKING_CANDIDATE];
    EXPECT_EQ(Status()->GetFigures(figures), 0);

    Status()->OnEvent(0, CNVoteStatusDlg::ID_MAXIMUM);
    // Both candidates show 6 votes on a scale of 20, so the first x is 250 x 6 / 20 = 75, less 15,
    // which is 60.
    ASSERT_EQ(Status()->GetFigures(figures), 2);
    // after one answer candidate 1 is drawn first: frame (blink + s) mod 2 + colour + 6 x candidate
    EXPECT_EQ(figures[0].siX, -15 + 250 * 6 / 20);
    EXPECT_EQ(figures[0].siY, -34);
    // Candidate 1 adds 6 and the other terms are 0 here. Candidate 0 therefore has frame 0.
    EXPECT_EQ(figures[0].siFrame, 6);
    EXPECT_EQ(figures[1].siFrame, 0);
    Status()->OnEvent(0, 0);  // the close control does nothing
    DeletePass();
    EXPECT_NE(Status(), nullptr);
}

TEST_F(ElectionTest, TheElectionsAnswersReachTheDialogsThroughTheirHandlers) {
    const std::vector<UI8> table = Table({{3, 17, "Cid", ""}});
    testsupport::MsgBuilder candidates(GAMEMSG_RESPONSE_VOTEKINGLIST);
    // The zeros fill the body up to the offset where the candidate table begins.
    candidates.Zeros(kVoteKingCandidatesAt).Raw(table.data(), table.size());
    Dispatch(candidates);
    ASSERT_NE(Ballot(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"17 Cid"}));

    testsupport::MsgBuilder early(GAMEMSG_RESPONSE_VOTESTATUS_COUNT);
    early.I32(5).I32(9);
    Dispatch(early);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"6230/5"}));
    testsupport::MsgBuilder start(GAMEMSG_RESPONSE_VOTESTATUS_START);
    // The body holds 20 names of 20 bytes, the number of names with three bytes of padding, then
    // 14, which is 5 + 9, and 10.
    start.Text("Ann", 20).Text("Bea", 20).Zeros(18 * 20).U8(2).Zeros(3).I32(14).I32(10);
    Dispatch(start);
    ASSERT_NE(Status(), nullptr);
    EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_COUNTING);
    Dispatch(early);
    EXPECT_EQ(client->sent.size(), 1u);  // stored this time
    // Nine steps, because the higher count is 9 and grows by one a step.
    for (int step = 0; step < 9; ++step) Tick();
    EXPECT_EQ(Status()->GetState(), CNVoteStatusDlg::STATE_FINISHED);
}

}  // namespace
