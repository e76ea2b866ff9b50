/*
 * Feeds hand-built server answers to the client's handlers and checks what they leave behind in
 * windows, person records, notices and sounds. A test builds a body field by field with
 * MsgBuilder, passes it to Dispatch and reads the state afterwards; the field-object test calls
 * its picking function directly instead. Client, windows and person record last through one test,
 * so a later message works on what earlier ones left. Several tests depend on that order: a
 * refused or cut message follows a good one, and the good values must still be there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/quest/boxes/CNBuffRouletteDlg.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"
#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"
#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"
#include "dialogs/trade/merchants/CNWennyManDlg.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "dialogs/quest/dungeon/CNBlackWarReformDlgs.h"
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"
#include "dialogs/quest/dungeon/CNRareItem2Dlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "handlers/MakingHandlers.h"
#include "handlers/TransformHandlers.h"
#include "interface/CStaticText.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

// Shared base of the handler tests below. It adds to SocialFixture a clean record of reached
// not-built places and a way to let the interface manager finish its pending window deletions.
class TransformHandlersTest : public testsupport::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Emptied after the base set-up, so a test that expects NotBuiltReached() to be empty
        // judges its own messages and not something reached earlier.
        ClearNotBuiltReached();
    }
    void OpenDialog(SI16 index) {
        RegisterPanel(index);
        client->CreateInterface(index, false);
    }
    // Runs the manager's ProcessDeletes. The run-information test calls it between a finishing
    // record and HasDialog, so a window that is only marked for deletion is really gone when the
    // check is made.
    void Pump() { MainManager<CInterfaceMgr>(client.get())->ProcessDeletes(); }
};

// A 8058 body: the stated count, then the entries given (kind, map index, x).
std::vector<UI8> FieldObjects(SI16 count, std::initializer_list<std::array<SI32, 3>> entries) {
    // The body starts with four bytes: the count fills the first two and the other two stay zero.
    // The count is written as given and not taken from the entries, which lets a case state 60
    // while two entries follow.
    std::vector<UI8> body(4, 0);
    std::memcpy(body.data(), &count, sizeof count);
    for (const auto& e : entries) {
        sMsgMapFieldObject o{};
        o.siValue = 70;
        // A 0 here makes an entry that names no object; siX serves as the entry's label, by which
        // the test recognises which ones were picked.
        o.siObjectUnique = e[0];
        o.siMapIndex = e[1];
        o.siX = e[2];
        o.siY = 4;
        const auto* p = reinterpret_cast<const UI8*>(&o);
        body.insert(body.end(), p, p + sizeof o);
    }
    return body;
}

TEST(MapFieldObjectPick, TheStatedEntriesOnTheMapThatNameAnObjectAndNoMoreThanTheBodyHolds) {
    struct Case {
        SI16 count;
        std::vector<UI8> body;
        std::vector<SI32> xs;
    } cases[] = {
        {2, FieldObjects(2, {{5, 7, 1}, {0, 7, 2}}), {1}},                 // the second names no object
        {3, FieldObjects(3, {{5, 7, 1}, {5, 8, 2}, {6, 7, 3}}), {1, 3}},   // another map's is skipped
        {1, FieldObjects(1, {{5, 7, 1}, {6, 7, 3}}), {1}},                 // only the stated count
        {60, FieldObjects(60, {{5, 7, 1}, {6, 7, 3}}), {1, 3}},            // a count beyond the body
        {-2, FieldObjects(-2, {{5, 7, 1}}), {}},
        {0, FieldObjects(0, {{5, 7, 1}}), {}},
    };
    for (const Case& c : cases) {
        // The buffer has room for the most objects one message may carry, and a new one is made
        // per case, so no entry of an earlier case can be mistaken for a result.
        auto out = std::make_unique<sMsgMapFieldObject[]>(MAX_MAPFIELDOBJECT_PER_MSG);
        const SI32 n = PickMapFieldObjects(MsgView(c.body.data(), static_cast<UI32>(c.body.size())), 7, out.get());
        std::vector<SI32> xs;
        // Only the first n entries are read, n being the function's return value; comparing whole
        // vectors checks the order of the picked entries as well as their number.
        for (SI32 i = 0; i < n; ++i) xs.push_back(out[i].siX);
        EXPECT_EQ(xs, c.xs) << c.count;
    }
}

TEST_F(TransformHandlersTest, TheBoardsPageShowsItsPageLineAndEnablesItsButtons) {
    client->CreateInterface(DLG_INSTANTDUNGEONBOARD, false);
    auto* board = client->GetDialogAs<CNInstantDungeonBoardDlg>(DLG_INSTANTDUNGEONBOARD);
    ASSERT_NE(board, nullptr);
    struct Case {
        UI16 page, pages;
        const char* text;
        bool previous, next;
    } cases[] = {{1, 3, "1/3", false, true}, {2, 3, "2/3", true, true}, {3, 3, "3/3", true, false}};
    for (const Case& c : cases) {
        // The zeros fill the body up to the offset of the page number, so the two 16-bit values
        // land exactly where the board reads page and page count.
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST).Zeros(kInstantDungeonBoardPageAt).U16(c.page).U16(c.pages));
        EXPECT_STREQ(board->Control<CEditBox>(CNInstantDungeonBoardDlg::ID_PAGE)->GetText(), c.text);
        EXPECT_EQ(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_PREV)->IsEnabled(), c.previous) << c.text;
        EXPECT_EQ(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_NEXT)->IsEnabled(), c.next) << c.text;
    }
}

TEST_F(TransformHandlersTest, TheBoardAnswersGoToTheirListsOfTheBoard) {
    // One leading byte is set here, so one zero fewer follows and the page number keeps its
    // offset. The lambda returns by value; std::move lets the finished builder be moved into that
    // result.
    auto board = [](UI16 type, UI16 page, UI16 pages) {
        // the first entry holds the hall of fame's number 4
        return std::move(MsgBuilder(type).U8(4).Zeros(kInstantDungeonBoardPageAt - 1).U16(page).U16(pages));
    };
    Dispatch(board(GAMEMSG_RESPONSE_INSTANTDUNGEON_HOFLIST, 1, 3));
    EXPECT_EQ(client->GetDialog(DLG_INSTANTDUNGEONBOARD), nullptr);  // dropped without a board
    client->CreateInterface(DLG_INSTANTDUNGEONBOARD, false);
    auto* window = client->GetDialogAs<CNInstantDungeonBoardDlg>(DLG_INSTANTDUNGEONBOARD);
    ASSERT_NE(window, nullptr);
    CListBox* list = window->Control<CListBox>(CNInstantDungeonBoardDlg::ID_LIST);
    Dispatch(board(GAMEMSG_RESPONSE_INSTANTDUNGEON_HOFLIST, 1, 3));
    // The list is read after each answer through the same control: one row for the single filled
    // hall-of-fame entry, then ten for the rank list. Ten and not eleven shows that the new answer
    // replaces the old rows.
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetItem(0, 0)->szText[0], "4");
    Dispatch(board(GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST, 2, 3));
    ASSERT_EQ(list->GetRowCount(), 10);
    // Ranks run on across pages of ten rows, so page 2 starts at (2 - 1) * 10 + 1 = 11.
    EXPECT_STREQ(list->GetItem(0, 0)->szText[0], "11");
}

TEST_F(TransformHandlersTest, AFinishedRunShowsItsRecordThenClosesAndKindOneTellsTheScore) {
    // The second 32-bit value is the score, 420 here. State 2 is used for a run that goes on and
    // state 3 for a finished one; the kind decides whether the end is also told as a notice.
    auto run = [](UI8 state, SI16 kind) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO).I32(0).I32(420).I32(3).U8(state).U8(0).I16(kind));
    };
    Dispatch(run(2, 1));
    auto* window = client->GetDialogAs<CNInstantDungeonRunInfoDlg>(DLG_INSTANTDUNGEONRUNINFO);
    ASSERT_NE(window, nullptr);  // built for the first record
    EXPECT_EQ(window->GetScore(), 420);  // each record reaches the window
    // Kind 2 ends the run with its window closed and no notice, so the notice checked at the end
    // can come from the kind-1 record alone.
    Dispatch(run(3, 2));
    Pump();
    EXPECT_FALSE(client->HasDialog(DLG_INSTANTDUNGEONRUNINFO));
    EXPECT_TRUE(Notices().empty());
    // This record arrives when the window is already gone. The score notice still appears, and no
    // window is left open afterwards.
    Dispatch(run(3, 1));
    Pump();
    EXPECT_FALSE(client->HasDialog(DLG_INSTANTDUNGEONRUNINFO));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/score 420"}));
}

TEST_F(TransformHandlersTest, TheEventItemNoticeNeedsAnItemAndTheNoticesWanted) {
    // The item has to be known by name, because the notice text is put together from the person's
    // name and the item's: "Lucky got Gem".
    AddItem(6100, "Gem");
    auto notice = [](SI32 unique) { return std::move(MsgBuilder(GAMEMSG_RESPONSE_EVENTITEM_NOTICE).Text("Lucky", 20).I32(unique)); };
    Dispatch(notice(0));
    Dispatch(notice(-4));
    // The settings object is global, so the flag is put back before the last message. Until then
    // three messages were sent, each refused for its own reason: unique 0, a negative unique, and
    // notices switched off.
    g_clClientSettings.bRefuseLuxuryNotice = true;
    Dispatch(notice(6100));
    EXPECT_EQ(client->GetDialog(DLG_RAREITEM), nullptr);
    g_clClientSettings.bRefuseLuxuryNotice = false;
    Dispatch(notice(6100));
    auto* rare = client->GetDialogAs<CNRareItemDlg>(DLG_RAREITEM);
    ASSERT_NE(rare, nullptr);
    EXPECT_STREQ(rare->GetNoticeTitle(), "t7981");
    EXPECT_STREQ(rare->GetText(), "Lucky got Gem");
    EXPECT_STREQ(rare->GetPersonName(), "Lucky");
    // One sound for four messages: the three refused ones were silent too.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{83}));
}

TEST_F(TransformHandlersTest, ArtifactItemsGoIntoTheirSlotsAndNoneOutsideTheInventory) {
    cltItem artifact;
    artifact.siUnique = 6200;
    artifact.siItemNum = 1;
    cltItem part = artifact;
    part.siUnique = 6201;
    MsgBuilder m(GAMEMSG_RESPONSE_ARTIFACT_MIXTURE);
    // The artifact goes to slot 3. Its five part positions are 5, 0, 80, -1 and 9, followed by two
    // filler bytes and the five parts; 0, 80 and -1 are refused, so only slots 5 and 9 receive
    // part 6201.
    m.I16(3).Zeros(2).Raw(&artifact, sizeof artifact).I16(5).I16(0).I16(80).I16(-1).I16(9).Zeros(2);
    for (SI32 i = 0; i < 5; ++i) m.Raw(&part, sizeof part);
    Dispatch(m);
    EXPECT_EQ(Person().clCharItem.clItem[3].siUnique, 6200);
    EXPECT_EQ(Person().clCharItem.clItem[5].siUnique, 6201);
    EXPECT_EQ(Person().clCharItem.clItem[9].siUnique, 6201);
    EXPECT_EQ(Person().clCharItem.clItem[0].siUnique, 0);
    EXPECT_TRUE(NotBuiltReached().empty());  // no artifact window: no page is told
}

// 8068 per slot: a taken-out crystal brings its material and itself; without one only a material of
// non-negative count at a set position; slots outside the inventory take nothing.
TEST_F(TransformHandlersTest, ARemovalAnswerWritesMaterialsAndCrystalsOnlyIntoInventorySlots) {
    auto item = [](SI16 unique, SI16 count) {
        cltItem i{};
        i.siUnique = unique;
        i.siItemNum = count;
        return i;
    };
    const cltItem artifact = item(6200, 1);
    // Gathers what belongs to one slot, while the message is laid out by column: five material
    // positions, five materials, five crystal positions, five crystals. The loops further down
    // turn the rows into those columns.
    struct Slot {
        SI16 materialPos;
        cltItem material;
        SI16 crystalPos;
        cltItem crystal;
    } slots[5] = {{20, item(1803, 0), 21, item(7000, 1)},  // material used up, crystal out
                  {22, item(1804, 2), 0, item(0, 0)},      // no crystal: the material alone
                  {0, item(1803, 1), 0, item(0, 0)},       // no position
                  {23, item(1803, -1), 0, item(0, 0)},     // a negative count
                  {200, item(1803, 1), 200, item(7001, 1)}};
    // The slots start with a marker item, 999 with count 5, so a slot that was left alone can be
    // told from one that was written, even when the written count is 0 as in slot 20.
    for (SI16 pos : {20, 21, 22, 23}) Person().clCharItem.clItem[pos] = item(999, 5);
    MsgBuilder m(GAMEMSG_RESPONSE_ARTIFACT_REMOVE);
    m.I16(30).Zeros(2).Raw(&artifact, sizeof artifact);
    for (const Slot& s : slots) m.I16(s.materialPos);
    // Five 16-bit positions take ten bytes; the two zeros bring the items that follow to a
    // multiple of four.
    m.Zeros(2);
    for (const Slot& s : slots) m.Raw(&s.material, sizeof s.material);
    for (const Slot& s : slots) m.I16(s.crystalPos);
    m.Zeros(2);
    for (const Slot& s : slots) m.Raw(&s.crystal, sizeof s.crystal);
    const std::vector<UI8> whole = m.Bytes();
    ASSERT_EQ(whole.size(), 5 + kArtifactRemoveBody);
    MsgBuilder cut(GAMEMSG_RESPONSE_ARTIFACT_REMOVE);
    // Skips the five header bytes, since the new builder writes its own header, and leaves out the
    // last body byte: size - 5 - 1 = size - 6. One missing byte must be enough to refuse the whole
    // answer.
    cut.Raw(whole.data() + 5, whole.size() - 6);
    Dispatch(cut);
    EXPECT_EQ(Person().clCharItem.clItem[30].siUnique, 0) << "a cut answer writes nothing";
    Dispatch(m);
    const cltItem* inv = Person().clCharItem.clItem;
    EXPECT_EQ(inv[30].siUnique, 6200);
    EXPECT_EQ(inv[20].siUnique, 1803);
    EXPECT_EQ(inv[20].siItemNum, 0);
    EXPECT_EQ(inv[21].siUnique, 7000);
    EXPECT_EQ(inv[22].siItemNum, 2);
    EXPECT_EQ(inv[23].siUnique, 999) << "a negative count writes nothing";
    // Several of the slots name position 0 for a material or crystal, so an empty slot 0 shows
    // that 0 means "no position" and not the first slot.
    EXPECT_EQ(inv[0].siUnique, 0);
}

TEST_F(TransformHandlersTest, EachArtifactAnswerShowsTheArtifactOnItsPage) {
    // The window class has to be registered before CreateInterface can build the window that the
    // three answers are shown in.
    DialogClasses().Set(DLG_ARTIFACTBASE, {&Construct<CNArtifactBaseDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_ARTIFACTBASE, false);
    auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
    ASSERT_NE(window, nullptr);
    cltItem artifact{};
    artifact.siUnique = 6200;
    artifact.siItemNum = 1;
    // After the artifact come zeros only: no part position is set, so the artifact is the one item
    // that this answer places.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ARTIFACT_MIXTURE).I16(3).Zeros(2).Raw(&artifact, sizeof artifact).Zeros(432));
    EXPECT_EQ(window->GetMixture()->GetEntry(0).siUnique, 6200);
    EXPECT_EQ(window->GetMixture()->GetEquipPos(), -1);  // every position forgotten
    cltItem other = artifact;
    other.siUnique = 6300;
    // Ends after the five positions, without the parts. It carries 6300, so if a cut answer were
    // used in part, the page or inventory slot 3 would no longer show 6200.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ARTIFACT_MIXTURE).I16(3).Zeros(2).Raw(&other, sizeof other).I16(200).Zeros(8));
    EXPECT_EQ(window->GetMixture()->GetEntry(0).siUnique, 6200) << "a cut answer is dropped";
    EXPECT_EQ(Person().clCharItem.clItem[3].siUnique, 6200);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ARTIFACT_REMOVE).I16(4).Zeros(2).Raw(&other, sizeof other)
                 .Zeros(kArtifactRemoveBody - 4 - sizeof other));
    EXPECT_EQ(window->GetRemove()->GetEntry(0).siUnique, 6300);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ARTIFACT_SLOTCREATE).Zeros(kArtifactSlotCreateBody));
    EXPECT_EQ(window->GetSlotCreate()->GetEntry(0).siUnique, 0);  // the cells are emptied
}

// 7314 and 7316 with target 1 list the yield on the artifact window's restore page (7314 with the
// effect), target 0 goes to the dismantling NPC, a result of 0 or below and a cut body to nobody.
TEST_F(TransformHandlersTest, DismantlingAnswersGoToTheDialogOfTheirTarget) {
    DialogClasses().Set(DLG_ARTIFACTBASE, {&Construct<CNArtifactBaseDlg>, nullptr, nullptr});
    DialogClasses().Set(DLG_WENNYMAN, {&Construct<CNWennyManDlg>, nullptr, nullptr});
    merchantstest::WriteWennyManLayout();
    client->CreateInterface(DLG_ARTIFACTBASE, false);
    client->CreateInterface(DLG_WENNYMAN, false);
    auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
    auto* wenny = client->GetDialogAs<CNWennyManDlg>(DLG_WENNYMAN);
    ASSERT_TRUE(window && wenny);
    NArtifactRestoreDlg* restore = window->GetRestore();
    // Builds either answer: the result, a full storage of items of which the first six have
    // consecutive uniques from first on, and the target. Type 7314 has two more values, 2 and 40,
    // before the target; leaving them out would shift the target.
    auto answer = [](UI16 type, SI32 result, SI16 first, SI16 target) {
        MsgBuilder m(type);
        m.I32(result);
        for (SI16 i = 0; i < kDismantleStorage; ++i) {
            cltItem item{};
            item.siUnique = i < 6 ? static_cast<SI16>(first + i) : 0;
            item.siItemNum = item.siUnique ? 1 : 0;
            m.Raw(&item, sizeof item);
        }
        if (type == 7314) m.I16(2).I16(40);
        m.I16(target);
        return m;
    };
    Dispatch(answer(7316, 1, 6200, 1));
    for (SI32 i = 0; i < 5; ++i) EXPECT_EQ(restore->GetListed(i).siUnique, 6200 + i) << i;
    EXPECT_FALSE(restore->IsWorking());
    EXPECT_STRNE(wenny->GetGreeting()->GetText(), DismantleResultText(2, 40).c_str());

    const std::vector<UI8> whole = answer(7316, 1, 6300, 1).Bytes();
    MsgBuilder cut(7316);
    cut.Raw(whole.data() + 5, whole.size() - 6);
    Dispatch(cut);
    // These answers all carry items from 6300 on, so any of them that got through would change the
    // first listed item from 6200.
    Dispatch(answer(7316, 0, 6300, 1));
    Dispatch(answer(7314, -1, 6300, 1));
    Dispatch(answer(7316, 1, 6300, 2));
    EXPECT_EQ(restore->GetListed(0).siUnique, 6200);

    // With target 0 the NPC's greeting shows the result text for 2 and 40, while the restore page
    // keeps the list of the earlier answer.
    Dispatch(answer(7314, 1, 6400, 0));
    EXPECT_STREQ(wenny->GetGreeting()->GetText(), DismantleResultText(2, 40).c_str());
    EXPECT_EQ(restore->GetListed(0).siUnique, 6200);
    EXPECT_FALSE(restore->IsWorking());

    Dispatch(answer(7314, 1, 6500, 1));
    EXPECT_EQ(restore->GetListed(4).siUnique, 6504);
    EXPECT_FALSE(window->IsBusy()) << "a hidden page plays no effect that could hold the window";
    // The list was filled while the page was hidden, but the effect needs the page to be shown;
    // the same kind of answer sent after this call starts it.
    window->ShowPage(CNArtifactBaseDlg::PAGE_RESTORE);
    Dispatch(answer(7314, 1, 6600, 1));
    EXPECT_EQ(restore->GetListed(0).siUnique, 6600);
    EXPECT_TRUE(restore->m_bEffect);
}

TEST_F(TransformHandlersTest, SmallRecordsOfTheOwnCharacter) {
    MsgBuilder transform(GAMEMSG_RESPONSE_TRANSFORM_INFO);
    transform.I16(12).Zeros(2).I32(300).Zeros(72).I32(99);
    Dispatch(transform);
    EXPECT_EQ(me->clTransform.clEntry[0].siKind, 12);
    // Six bytes for six chat options in order: the last one, 7, must be found at index 5, so no
    // byte is skipped or shifted.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SETCHAT2).U8(1).U8(0).U8(1).U8(0).U8(1).U8(7));
    EXPECT_EQ(Person().clChatOption.uiOption[5], 7);
    EXPECT_EQ(Person().clChatOption.uiOption[2], 1);
    AddOther(2, 55);
    client->CreateInterface(DLG_BUFFROULETTE, false);
    auto* roulette = client->GetDialogAs<CNBuffRouletteDlg>(DLG_BUFFROULETTE);
    ASSERT_NE(roulette, nullptr);
    // Character 55 is another player: the value 4 is stored with that character, but the open
    // roulette window must not start to spin.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BUFFROULETTE).U8(4).Zeros(3).I32(55).I32(6));
    EXPECT_FALSE(roulette->IsSpinning());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BUFFROULETTE).U8(2).Zeros(3).I32(OwnUnique()).I32(6));
    EXPECT_EQ(static_cast<cltCharClient*>(cm->GetCharClient(2))->clState.uiRoulette, 4);
    EXPECT_EQ(me->clState.uiRoulette, 2);
    EXPECT_TRUE(roulette->IsSpinning());  // the own character's only
}

TEST_F(TransformHandlersTest, BlackWarRewardsGoToTheirResultAndFoldAnOpenRun) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD).I32(3).Zeros(4).I64(900).U8(1).Zeros(3).I32(2));
    auto* reward = client->GetDialogAs<CNBlackWarReformRewardDlg>(DLG_BLACKWARREFORMREWARD);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetResultFrame(), 0);
    client->CreateInterface(DLG_BLACKWARREFORMRUN, false);
    auto* run = client->GetDialogAs<CNBlackWarReformRunDlg>(DLG_BLACKWARREFORMRUN);
    ASSERT_NE(run, nullptr);
    // Unfolded first, so that IsSmall() at the end proves the rank reward folded the window.
    run->ShowLarge();
    // the rank reward as its sender writes it: 20 bytes are enough
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD).I32(3).I8(-1).Zeros(3).I64(5000000000LL).U8(0).Zeros(3));
    // The same reward window takes the second answer; its result frame changes from 0 to 1 for a
    // rank reward.
    EXPECT_EQ(reward->GetResultFrame(), 1);
    EXPECT_TRUE(run->IsSmall());
}

TEST_F(TransformHandlersTest, AGuildDungeonNoticeOrScoreGoesToItsNoticeWithNamesWithinTheirFields) {
    const std::string full(20, 'G');  // no terminator in its field
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_NOTICE).Text(full, 20).I32(7).Text(full, 20));
    auto* notice = client->GetDialogAs<CNRareItem2Dlg>(DLG_RAREITEM2);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetMark(), 7);
    // A name that fills its 20 bytes is cut to 19 characters, which leaves the last place for the
    // terminator.
    EXPECT_EQ(std::string(notice->GetName()), std::string(19, 'G'));
    // The score answer has its name and mark at other offsets than the notice, yet updates the
    // window that is already open: the mark goes from 7 to 9.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE).Zeros(20).I32(9).I32(50).Text("Lead", 20));
    EXPECT_EQ(notice->GetMark(), 9);
    EXPECT_STREQ(notice->GetName(), "Lead");
}

}  // namespace
