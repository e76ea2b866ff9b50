// The letter window: the newest twenty letters paged both ways with their titles, the two instances
// the client builds, and minimising into the first icon place that the party window, the whisper
// windows and the help button leave free.
#include <gtest/gtest.h>

#include <string>

#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexSocial.h"
#include "client/requests/cltPrivateChatManager.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/letters/LettersFixture.h"

namespace {

// A window that holds one of the icon places (the party window, the help button).
class IconHolder : public testsupport::RecordingPanel, public cltMinimisedPlaceFace {
public:
    // The index is passed in so that one class can stand for both the party window and the help
    // button.
    explicit IconHolder(SI16 index) : RecordingPanel(index) {}
    SI16 GetMinimisedPlace() const override { return siPlace; }
    // 0 means that the window is not minimised and holds no place.
    SI16 siPlace = 0;
};

class LetterDialogTest : public letterstest::LettersFixture {
protected:
    void SetUp() override {
        LettersFixture::SetUp();
        // Replaces the real classes, so a test can set the place each one claims. The letter
        // window reads it through cltMinimisedPlaceFace and does not need to know the class behind
        // it.
        DialogClasses().Set(DLG_PARTY, {[]() -> CDialogBase* { return new IconHolder(DLG_PARTY); }, nullptr, nullptr});
        DialogClasses().Set(DLG_HELPBUTTON, {[]() -> CDialogBase* { return new IconHolder(DLG_HELPBUTTON); }, nullptr, nullptr});
    }
    CNLetterDlg* Letters(SI16 index = CNLetterDlg::kIndex) { return Dlg<CNLetterDlg>(index); }
    void Click(CNLetterDlg* letters, SI16 id) { letters->OnControl(0, id); }
    // Reads the stored text, which is the letter as it was given and not as the control lays it
    // out.
    static std::string Shown(CNLetterDlg* letters) { return letters->Text()->GetStoredText(); }
    // A letter from the server, as its handler hands it on: the first window built when missing.
    void ServerLetter(const char* text) {
        if (auto* letters = client->OpenDialogAs<CNLetterDlg>(CNLetterDlg::kIndex)) letters->AddLetter(text, 0);
    }
};

TEST_F(LetterDialogTest, TwentyOneLettersKeepTheNewestTwentyPagedBothWays) {
    CNLetterDlg* letters = Letters();
    ASSERT_NE(letters, nullptr);
    ASSERT_NE(letters->Text(), nullptr);
    // The twenty-first letter pushes out "letter 1", so "letter 2" becomes the oldest.
    for (int i = 1; i <= 21; ++i) letters->AddLetter(("letter " + std::to_string(i)).c_str(), 0);
    EXPECT_EQ(letters->GetLetterCount(), 20);
    // The title counts from the oldest letter: the newest is 20 of 20 and the oldest 1 of 20.
    EXPECT_STREQ(letters->m_szTitle, "letters 20/20");
    EXPECT_EQ(Shown(letters), "letter 21");
    EXPECT_TRUE(letters->OlderButton()->IsEnabled());
    EXPECT_FALSE(letters->NewerButton()->IsEnabled());

    // Nineteen clicks reach the oldest letter; the other six must leave the page where it is.
    for (int i = 0; i < 25; ++i) Click(letters, CNLetterDlg::ID_OLDER);  // stops at the oldest kept
    EXPECT_EQ(Shown(letters), "letter 2");
    EXPECT_STREQ(letters->m_szTitle, "letters 1/20");
    EXPECT_FALSE(letters->OlderButton()->IsEnabled());
    EXPECT_TRUE(letters->NewerButton()->IsEnabled());

    Click(letters, CNLetterDlg::ID_NEWER);
    EXPECT_EQ(Shown(letters), "letter 3");
    EXPECT_STREQ(letters->m_szTitle, "letters 2/20");
    EXPECT_TRUE(letters->OlderButton()->IsEnabled());
    EXPECT_TRUE(letters->NewerButton()->IsEnabled());
    for (int i = 0; i < 25; ++i) Click(letters, CNLetterDlg::ID_NEWER);
    EXPECT_EQ(Shown(letters), "letter 21");
    EXPECT_FALSE(letters->NewerButton()->IsEnabled());
}

TEST_F(LetterDialogTest, OneLetterDisablesBothButtonsAndATitleNumberTitlesItsLetter) {
    CNLetterDlg* letters = Letters();
    letters->AddLetter("", 0);  // nothing stored
    letters->AddLetter(nullptr, 0);
    EXPECT_EQ(letters->GetLetterCount(), 0);
    // The second argument picks the title text by number, and 0 gives the usual "letters" title.
    letters->AddLetter("sold", 5764);
    EXPECT_EQ(letters->GetLetterCount(), 1);
    EXPECT_STREQ(letters->m_szTitle, "bought 1 of 1");
    EXPECT_FALSE(letters->OlderButton()->IsEnabled());
    EXPECT_FALSE(letters->NewerButton()->IsEnabled());
    letters->AddLetter("plain", 0);
    Click(letters, CNLetterDlg::ID_OLDER);
    // The new letter moved the view to itself, so one click back is needed. The older title keeps
    // its wording, but its total is worked out again: 1 of 1 has become 1 of 2.
    EXPECT_STREQ(letters->m_szTitle, "bought 1 of 2");  // each letter keeps its own title
    EXPECT_EQ(Shown(letters), "sold");
}

TEST_F(LetterDialogTest, TheClientBuildsTheFirstWithItsMinimiseButtonAndTheSecondWithout) {
    ServerLetter("from the server");
    CNLetterDlg* first = dynamic_cast<CNLetterDlg*>(client->GetDialog(CNLetterDlg::kIndex));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLetterCount(), 1);
    EXPECT_STREQ(first->m_szTitle, "letters 1/1");
    EXPECT_TRUE(first->MinimiseButton()->IsShown());
    EXPECT_FALSE(first->RestoreButton()->IsShown());

    // The second instance differs by its index alone, and that decides whether the minimise button
    // is shown.
    client->CreateInterface(CNLetterDlg::kSecondIndex, false);
    CNLetterDlg* second = dynamic_cast<CNLetterDlg*>(client->GetDialog(CNLetterDlg::kSecondIndex));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->MinimiseButton()->IsShown());
    second->AddLetter("experience", 0);
    second->AddLetter("trade", 5764);
    // Two here and still one in the first window: adding to one instance leaves the other alone.
    EXPECT_EQ(second->GetLetterCount(), 2);
    EXPECT_EQ(first->GetLetterCount(), 1);

    // Control id 0 stands for the close button.
    first->OnControl(0, 0);  // the close button: the window and its letters go
    EXPECT_TRUE(Gone(CNLetterDlg::kIndex));
    ServerLetter("again");
    // One letter and not two: the window was built anew and kept nothing from before.
    EXPECT_EQ(Letters()->GetLetterCount(), 1);
}

TEST_F(LetterDialogTest, MinimisingTakesTheFirstPlaceTheOtherIconsLeaveFree) {
    struct Case {
        SI16 party, whisper, help;
        bool helpSwitch;
        // The last number is the lowest place from 1 up that no other icon holds. With the party
        // at 2, the whispers at 1 and the help button at 3, place 4 is left.
        SI16 place;
    } cases[] = {
        {0, 0, 0, false, 1}, {1, 0, 0, false, 2}, {1, 2, 0, false, 3}, {2, 1, 3, true, 4},
        {0, 0, 1, false, 1},  // the help button counts only with its switch
        {-1, 0, 1, true, 2},  // a party window that does not exist holds no place
    };
    for (const Case& c : cases) {
        // Removes the party window of the previous case, so that a case with -1 really runs
        // without one.
        client->DestroyInterface(client->GetDialog(DLG_PARTY));
        if (c.party >= 0) Dlg<IconHolder>(DLG_PARTY)->siPlace = c.party;
        Dlg<IconHolder>(DLG_HELPBUTTON)->siPlace = c.help;
        client->pclPrivateChatManager->SetIconPlace(c.whisper);
        client->SetCountrySwitch(23, c.helpSwitch);
        CNLetterDlg* letters = Letters();
        letters->AddLetter("hello", 0);
        // Moves the window to a spot that differs from any icon place, so the check after
        // restoring shows that the position was saved and not worked out.
        letters->SetRect(60, 70, letters->m_siWidth, letters->m_siHeight);
        Click(letters, CNLetterDlg::ID_MINIMISE);
        ASSERT_TRUE(letters->IsMinimised());
        EXPECT_EQ(letters->GetMinimisedPlace(), c.place) << c.party << c.whisper << c.help;
        // Places run from right to left in steps of 45. Place 1 lies 40 from the right edge and
        // place 2 lies 85, so icons 34 wide leave a gap of 11.
        EXPECT_EQ(letters->m_siX, client->GetScreenXSize() - 45 * c.place + 5);
        EXPECT_EQ(letters->m_siY, 215);
        EXPECT_EQ(letters->m_siWidth, 34);
        EXPECT_EQ(letters->m_siHeight, 34);
        // The casts give the braced list one element type, which the loop needs as the controls
        // are of different classes.
        for (CControllerObj* hidden : {static_cast<CControllerObj*>(letters->Text()), static_cast<CControllerObj*>(letters->OlderButton()),
                                       static_cast<CControllerObj*>(letters->NewerButton()),
                                       static_cast<CControllerObj*>(letters->MinimiseButton()),
                                       static_cast<CControllerObj*>(letters->GetCloseButton())})
            EXPECT_FALSE(hidden->IsShown());
        EXPECT_TRUE(letters->RestoreButton()->IsShown());
        EXPECT_STREQ(letters->m_szTitle, "");

        // Restoring must undo all of it: the place is given back, and position, size, frame
        // sprite, title and controls return.
        Click(letters, CNLetterDlg::ID_RESTORE);
        EXPECT_FALSE(letters->IsMinimised());
        EXPECT_EQ(letters->GetMinimisedPlace(), 0);
        EXPECT_EQ(letters->m_siX, 60);
        EXPECT_EQ(letters->m_siY, 70);
        EXPECT_EQ(letters->m_siWidth, 320);
        EXPECT_EQ(letters->m_siHeight, 100);
        EXPECT_STREQ(letters->m_szFrameSprite, "ninterface/interface/interface_20x20_00_109.spr");
        EXPECT_STREQ(letters->m_szTitle, "letters 1/1");
        EXPECT_TRUE(letters->Text()->IsShown());
        EXPECT_TRUE(letters->GetCloseButton()->IsShown());
        EXPECT_FALSE(letters->RestoreButton()->IsShown());
        // The next case needs a window with no letters, or its title would read 2/2 instead of
        // 1/1.
        client->DestroyInterface(letters);
    }
}

TEST_F(LetterDialogTest, ALetterArrivingWhileMinimisedRestoresTheWindow) {
    CNLetterDlg* letters = Letters();
    letters->AddLetter("first", 0);
    letters->SetMinimised(true);
    // A second save at this point would store the icon's own rectangle, and restoring would then
    // bring back a window 34 wide. The width of 320 checked below rules that out.
    letters->SetMinimised(true);  // no change: the saved place stays the window's own
    ASSERT_TRUE(letters->IsMinimised());
    const SI16 place = letters->GetMinimisedPlace();
    EXPECT_EQ(place, 1);
    // the party window minimised later reads the letter's place through the same face
    EXPECT_EQ(dynamic_cast<cltMinimisedPlaceFace*>(client->GetDialog(CNLetterDlg::kIndex))->GetMinimisedPlace(), 1);
    // The handler finds the minimised window and adds to it, and adding a letter is what restores
    // it. Its place is free again, and the first letter is still there, as the title 2/2 shows.
    ServerLetter("second");
    EXPECT_FALSE(letters->IsMinimised());
    EXPECT_EQ(letters->GetMinimisedPlace(), 0);
    EXPECT_EQ(letters->m_siWidth, 320);
    EXPECT_STREQ(letters->m_szTitle, "letters 2/2");
    EXPECT_EQ(Shown(letters), "second");
    EXPECT_TRUE(letters->Text()->IsShown());
}

}  // namespace
