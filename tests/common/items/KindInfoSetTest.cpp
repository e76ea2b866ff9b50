/*
 * Loads a folder of kind tables from fixtures and checks the records, reports and queries of the
 * kind set built from them. A test writes the files as plain text or in the container form, then
 * the fixture's Load builds a new main object with the managers the kind set draws on and creates
 * the set last. The service area decides which form is read and whether the per-area files are
 * read, and a switch adds a second record for summon forms. Reports collect in a shared list, so
 * tests drain it before checking later calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/items/cltItemManager.h"
#include "common/records/AttackTypeNames.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "platform/Random.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/common/records/KindTestSupport.h"
#include "tests/support/FakeMagicEffects.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using kindtest::TakeReports;
using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// These numbers must agree with the fixture tables. KIND_NOCREATE is the one that must end up
// without a record.
constexpr SI32 KIND_GOBLIN = 1, KIND_WOLF = 2, KIND_CASTLE = 3, KIND_RACCOON = 5, KIND_NOCREATE = 7,
               KIND_DUP = 10;

// Game path first, fixture second. The per-area files carry the letter K, the one read when the
// tests load the Korea area.
const std::pair<const char*, const char*> kFiles[] = {
    {"Data\\kindinfo_Unique.txt", "kinds/kindinfo_Unique.txt"},
    {"Data\\SoundInfo_Unique.txt", "kinds/SoundInfo_Unique.txt"},
    {"Data\\KindInfo_Create.txt", "kinds/KindInfo_Create.txt"},
    {"Data\\KindInfo_BossItem.txt", "kinds/KindInfo_BossItem.txt"},
    {"Data\\KindInfo_Chat.txt", "kinds/KindInfo_Chat.txt"},
    {"Data\\KindInfo_SetFile.txt", "kinds/KindInfo_SetFile.txt"},
    {"Data\\KindInfo_SetShadow.txt", "kinds/KindInfo_SetShadow.txt"},
    {"Data\\SummonChatCommand.txt", "kinds/SummonChatCommand.txt"},
    {"CharInfo\\CharAttackInfoK.txt", "kinds/CharAttackInfoK.txt"},
    {"CharInfo\\CharEtcInfoK.txt", "kinds/CharEtcInfoK.txt"},
    {"CharInfo\\CharItemInfoK.txt", "kinds/CharItemInfoK.txt"},
    {"CharInfo\\SummonEtcInfoK.txt", "kinds/SummonEtcInfoK.txt"},
    {"CharInfo\\SummonAttackInfoK.txt", "kinds/SummonAttackInfoK.txt"},
};

// The reports of loading the fixture folder, in order, before the per-area files.
const std::vector<std::string> kTableReports = {
    "Error|Not Found KindInfo_Create(KIND_UNKNOWN) in HashTable",
    "Error|Not Proper Kind KindInfo_Create(KIND_HUGE):500",
    "Error|Not Found KindInfo_BossItem(KIND_UNKNOWN) in HashTable",
    "Error|Not Found KindInfo_SetFile(ANITYPE_BOGUS) in HashTable",
    "Error|Not Found KindInfo_SetFile(KIND_UNKNOWN) in HashTable",
    "cltCharAnimationManager::SetShadowIndentXY|2",
    "Error|Not Found KindInfo_Shadow(KIND_GOBLIN) in HashTable",
};

// These follow the table reports only when a service area is set. In the item text 30000 is not
// registered, which causes the report, and NULL ends the list before 5120.
const std::vector<std::string> kAreaReports = {
    "vc8vjd|vc8763n:[WOLF ATTACKTYPE_LASER]",
    "vcnkkhd8|vc78:[NOBODY]",
    "vcnkkhd8|vc78:[GHOST]",
    "not Kind|Kind:[NOBODY]",
    "NotProperItem|text:[5110 (600) + 30000(5) + NULL(10) + 5120(10)] name:[" + std::string(KIND_TEST_NAME) +
        "] itemname:[30000]",
    "11vcnkkhd8|vc78:[NOBODY]",
};

// The set hangs on the main object, so a test calls WriteFolder first and Load second, and keeps
// no reference from one Load past the next.
class KindInfoSetTest : public ::testing::Test {
protected:
    // The magic lookup must be in place before any load, since the attack rows are resolved
    // through it. It knows one name, giving 7, and answers -1 for others and for null. The text
    // file is only written here; Load reads it.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        magics.findMagicKind = [](const char* name) { return name && std::string(name) == "MAGIC_FIREBALL" ? 7 : -1; };
        testsupport::WriteTableFromFixture("Texts\\KindTexts.txt", "kinds/TextMgr.txt");
    }
    // The texts, the random script and the recorded errors are shared by the whole process, so
    // each test gives them back empty.
    void TearDown() override {
        g_clTextMgr.Init();
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    // The form has to suit the area passed to Load: the container for Korea, plain files for area
    // 0. A mismatch makes every file count as not found.
    static void WriteFolder(FileForm form) {
        for (auto [game, fixture] : kFiles) testsupport::WriteTableFromFixture(game, fixture, form);
    }

    // Builds the main object's tables the way its create step does and loads the kind set.
    cltKindInfoSet& Load(UI32 area, bool summonSeparate) {
        // The old pointer is dropped and the old main object destroyed before the next one is
        // constructed, so two never exist at once. References from an earlier Load are dead from
        // here on.
        set = nullptr;
        main.reset();
        main = std::make_unique<TestMainObject>(PROGRAMMODE_CLIENT, area);
        // The switch has to be set before CreateKindInfoSet, which loads the files and decides
        // there whether summon forms are built.
        main->SetCountrySwitch(Switch_Summon_Separate, summonSeparate);
        main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo())->Build();
        // the texts of every area in one column
        g_clTextMgr.Init();
        // A fatal ASSERT returns without a value, which does not compile in a function returning a
        // reference, so this is an EXPECT.
        EXPECT_TRUE(g_clTextMgr.LoadFile("Texts\\KindTexts.txt", 1));
        cltItemManager* items = CreateItemManager(main.get(), nullptr);
        itemtest::Register(*items, {5110, ITEMTYPE_HEAL, "Apple"});
        itemtest::Register(*items, {5120, ITEMTYPE_HEAL, "Pear"});
        SI32 doll = itemtest::Register(*items, {13000, ITEMTYPE_DOLL, "Wolf doll"});
        // This field ties the doll to a kind. It must be filled before the kind set is created, or
        // the wolf would not get 13000 as its doll item.
        items->pclItemInfo[doll]->siUseValue8 = KIND_WOLF;
        CreateNameValueTable(main.get());
        set = CreateKindInfoSet(main.get());
        return *set;
    }

    // The first list is taken by value, so the shared constants stay unchanged.
    static std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The folder is declared before the main object and so is removed after it.
    TempGameFolder dir;
    std::unique_ptr<TestMainObject> main;
    cltKindInfoSet* set = nullptr;
    testsupport::FakeMagicEffects magics;
};

}  // namespace

// Follows mainly the goblin, whose rows appear in every table, and uses the other kinds for rows
// that are refused, incomplete or duplicated.
TEST_F(KindInfoSetTest, KindRecordsFromTheContainer) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, false);
    EXPECT_EQ(MainManager<cltKindInfoSet>(main), &s);
    // The order counts: all table reports come before those of the per-area files.
    EXPECT_EQ(TakeReports(), Concat(kTableReports, kAreaReports));

    const cltKindInfo* g = s.GetKindInfo(KIND_GOBLIN);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->GetName(), "Goblin");
    EXPECT_STREQ(g->GetCode(), "GOBLIN");
    EXPECT_EQ(g->siValueA, 11);
    EXPECT_EQ(g->siSize, 3);
    EXPECT_EQ(g->siBlock, static_cast<SI32>(BLOCK_DEEPWATER | BLOCK_EVENT7));
    EXPECT_EQ(g->uiAtb, 7u);
    EXPECT_TRUE(g->IsAtb(ATB_HERO));
    EXPECT_FALSE(g->IsAtb(ATB_BOSS));
    EXPECT_TRUE(g->IsServiceAreaAtb(SERVICEAREA_ATB_CHINA));
    EXPECT_FALSE(g->IsServiceAreaAtb(SERVICEAREA_ATB_JAPAN));
    EXPECT_EQ(g->siKindValueB, TRANSPARENT_MODE_ADD);
    EXPECT_EQ(g->siKindValueC, 1);
    EXPECT_EQ(g->siGroupValue, KIND_WOLF);
    // This is the price as stored. The floor of 20,000 belongs to GetKindValue64, not to the
    // record.
    EXPECT_EQ(g->siPrice, 35000);
    EXPECT_EQ(g->siRateValue, 30);
    EXPECT_EQ(g->siCreateValueD, 4);
    EXPECT_EQ(g->GetLayoutValue(), 10);
    EXPECT_EQ(g->siLayout[1], 20);
    EXPECT_EQ(g->GetHitBoxBottom(), 30);
    EXPECT_EQ(g->GetHitBoxWidth(), 40);
    EXPECT_EQ(g->GetHitBoxHeight(), 50);
    EXPECT_EQ(g->siLayoutMode, TRANSPARENT_MODE_ALPHA);
    EXPECT_EQ(g->bNoFootImage, 1);
    EXPECT_EQ(g->uiAlpha, 0);
    // the sound file registers after the kind file, so its number wins for a shared name
    EXPECT_EQ(std::vector<SI32>(g->siSound, g->siSound + 7), (std::vector<SI32>{101, 102, 0, 103, 105, 106, 99}));
    EXPECT_EQ(main->GetUniqueFromHash("SOUND_SHARED"), 99);
    EXPECT_EQ(main->GetUniqueFromHash("KIND_DUP"), KIND_DUP);

    // boss items: the 31st row is ignored
    EXPECT_EQ(g->clBossItem.siCount, 30);
    EXPECT_EQ(g->clBossItem.clItem[29].siItemUnique, 5029);
    // chat: the sixth general line is ignored
    ASSERT_NE(g->pclChat, nullptr);
    EXPECT_EQ(g->pclChat->siCount, 5);
    // Texts keep the order of the file and count from zero, so index 4 is the fifth line, the last
    // one kept.
    EXPECT_STREQ(g->pclChat->pszText[4].get(), "goblin line 5");

    // animations: one per type, two files shared, the shadow offsets
    const cltCharAnimationManager& a = g->clCharAniManager;
    EXPECT_EQ(a.GetAnimationCount(), 4);
    EXPECT_EQ(a.GetFileCount(), 2);
    ASSERT_NE(a.GetAnimation(ANITYPE_MOVE), nullptr);
    EXPECT_EQ(a.GetAnimation(ANITYPE_MOVE)->siFrameNum, 8);  // the second MOVE row does not replace it
    EXPECT_EQ(a.GetAnimation(ANITYPE_MOVE)->siBlendMode, TRANSPARENT_MODE_HALFTRANS);
    EXPECT_EQ(a.GetAnimation(ANITYPE_MOVE)->siShadowIndentX, 3);
    EXPECT_EQ(a.GetAnimation(ANITYPE_MOVE)->siShadowIndentY, 4);
    EXPECT_EQ(a.GetAnimation(ANITYPE_ATTACK)->siSecondAni, ANITYPE_HIT);
    EXPECT_EQ(a.GetAnimation(ANITYPE_ATTACK)->siSecondFrameBase, 4);
    // Rows naming the same file share one slot, which is why four animations need only two files.
    EXPECT_EQ(a.GetAnimation(ANITYPE_ATTACK1)->siFileSlot, a.GetAnimation(ANITYPE_ATTACK)->siFileSlot);
    EXPECT_EQ(a.GetAnimation(0)->siShadowIndentX, 7);  // the unknown type's row works on type 0
    EXPECT_STREQ(a.GetFileName(0), "goblin_move.spr");
    // ANITYPE_ATTACK, a row with column 13 set, and MOVE recorded again by its second row
    EXPECT_EQ(std::vector<SI32>(g->siAttackAni, g->siAttackAni + g->siAttackAniCount),
              (std::vector<SI32>{ANITYPE_ATTACK, ANITYPE_ATTACK1, ANITYPE_MOVE}));
    // the files are named at load time and read only when first drawn, though one is there to read
    sSprImage sprite;
    sprite.width = sprite.height = 4;
    // One marker value for each pixel of the 4 by 4 image, 16 in all.
    const std::vector<UI8> pixels(16, SPR_TRANSPARENT_RUN);
    sprite.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    dir.Write("goblin_move.spr", sprite.Bytes());
    ASSERT_NE(a.GetImage(0), nullptr);
    EXPECT_FALSE(a.GetImage(0)->IsLoaded());

    // per-area attack data and abilities
    EXPECT_EQ(g->GetAttackType(), 2);
    EXPECT_EQ(g->GetAttackRange(), 2);
    EXPECT_EQ(g->GetAttackData3(), 3);
    EXPECT_EQ(g->GetAttackData4(), 4);
    EXPECT_EQ(g->GetAttackData5(), 5);
    // The 7 comes from the lookup set up in SetUp.
    EXPECT_EQ(g->siMagicKind, 7);
    EXPECT_EQ(g->siSkillLevel, 12);
    EXPECT_EQ(g->siAttackValue2, 15);
    EXPECT_EQ(g->siAttackValue3, 13);
    EXPECT_EQ(g->siAttackValue4, 14);
    EXPECT_EQ(g->siBaseLevel, 5);  // the low 16 bits of 65,541
    EXPECT_EQ(g->clBA.siStr, 21);
    EXPECT_EQ(g->clBA.siMag, 24);
    EXPECT_EQ(g->clBA.siHnd, 25);
    EXPECT_EQ(g->clBA.siLuk, 26);
    EXPECT_EQ(g->clBA.siWis, 27);
    EXPECT_EQ(g->siStartValue[0], 50);
    // an unknown magic name gives magic 0
    EXPECT_EQ(s.GetKindInfo(KIND_CASTLE)->siMagicKind, 0);
    // Only the magic name failed: the lookup's -1 became 0 while the rest of the castle's row was
    // applied. An unknown attack type, as in the wolf's row, drops the row.
    EXPECT_EQ(s.GetKindInfo(KIND_CASTLE)->GetAttackType(), 1);
    // the wolf's row named an unknown attack type and was skipped
    EXPECT_EQ(s.GetKindInfo(KIND_WOLF)->GetAttackType(), 0);

    // etc data
    EXPECT_EQ(g->siEtcValue1, 6);
    EXPECT_EQ(g->siSummonRank, 2);
    EXPECT_EQ(g->siEtcItem1, 5110);
    EXPECT_EQ(g->siEtcItem2, 5120);
    EXPECT_EQ(g->siEvolveLevel, 40);
    // The field has 16 bits, so 70,000 is kept as 70,000 - 65,536 = 4,464.
    EXPECT_EQ(g->siEtcValue6, static_cast<SI16>(70000));
    EXPECT_EQ(g->siWorkType, WORKTYPE_FISHING);  // "fishing" in any case
    EXPECT_EQ(g->siWorkValue, 7);
    EXPECT_EQ(g->siNoEvolve, 1);
    EXPECT_EQ(g->siMoreEtcValue[8], 9);
    EXPECT_EQ(g->siEtcValue7, 71);
    // The three values 71, 72 and 73 sit in fields 7, 9 and 8. The numbers of the fields do not
    // follow the values, so a swap of the last two would fail here.
    EXPECT_EQ(g->siEtcValue9, 72);
    EXPECT_EQ(g->siEtcValue8, 73);
    EXPECT_EQ(s.GetEtcValue(KIND_GOBLIN), 6);
    EXPECT_EQ(s.GetWorkValue(KIND_GOBLIN, WORKTYPE_FISHING), 7);
    // A work value is given only for the kind's own work type: the goblin fishes, so mining gives
    // 0 and not its 7.
    EXPECT_EQ(s.GetWorkValue(KIND_GOBLIN, WORKTYPE_MINING), 0);
    EXPECT_EQ(s.GetWorkValue(KIND_WOLF, WORKTYPE_MINING), 3);
    EXPECT_EQ(s.GetWorkValue(KIND_WOLF, 0), 0);

    // capture data and drops
    EXPECT_EQ(g->GetCaptureRate(40), 700);
    // An entry holds the item, the rate in hundredths of a per cent, the highest count and then
    // the lowest. This one is 3.00% for one to three pieces, as the drop listing test prints it.
    EXPECT_EQ(g->clDrop[0], (cltKindDropEntry{5110, 300, 3, 1}));
    EXPECT_EQ(g->clDrop[1], (cltKindDropEntry{5120, 50, 1, 1}));
    const cltKindInfo* w = s.GetKindInfo(KIND_WOLF);
    // The text "5110 (600)" names no count, so both counts become 1. The unregistered 30000 after
    // it is reported and takes no place.
    EXPECT_EQ(w->clDrop[0], (cltKindDropEntry{5110, 600, 1, 1}));
    EXPECT_EQ(w->clDrop[1].siItemUnique, 0);  // NULL ended the text before 5120

    // the wolf: its display-name text 0, its map chat lines and its doll
    EXPECT_STREQ(w->GetName(), KIND_TEST_NAME);
    ASSERT_NE(w->pclMapChat, nullptr);
    EXPECT_EQ(w->pclMapChat->siMapIndex, MAPINDEX_BEGINNER1);
    EXPECT_EQ(w->pclMapChat->siCount2, 2);
    EXPECT_EQ(w->pclMapChat->siCount1, 1);
    EXPECT_STREQ(w->pclMapChat->pszText1[0].get(), "wolf beginner 2");
    // The wolf has map lines but no general ones, and a kind without general lines has no chat
    // object at all, so the pointer must be tested before use.
    EXPECT_EQ(w->pclChat, nullptr);
    EXPECT_EQ(w->siDollItem, 13000);
    EXPECT_EQ(g->siDollItem, 0);
    EXPECT_EQ(w->clCharAniManager.GetAnimation(ANITYPE_WAIT0)->siShadowIndentX, -2);

    // slot 0 holds the unknown name's row and is never a kind
    const cltKindInfo* zero = s.GetKindInfo(0);
    ASSERT_NE(zero, nullptr);
    // Names missing from the hash table resolve to 0, so their rows land in this slot instead of
    // being dropped. The boss item and animation below come from such rows.
    EXPECT_STREQ(zero->GetCode(), "GHOST");
    EXPECT_EQ(zero->clBossItem.siCount, 1);
    EXPECT_NE(zero->clCharAniManager.GetAnimation(ANITYPE_DYING), nullptr);
    // A record that is not null does not make a kind: IsValidKind refuses 0 even though
    // GetKindInfo(0) returns the record above.
    EXPECT_FALSE(s.IsValidKind(0));
    EXPECT_EQ(s.GetName(0), nullptr);
    // the duplicate row replaced the first one; the kind of 500 was refused
    EXPECT_STREQ(s.GetKindInfo(KIND_DUP)->GetCode(), "DUP2");
    EXPECT_FALSE(s.IsValidKind(KIND_NOCREATE));
    EXPECT_FALSE(s.IsValidKind(500));
    // 0 is the answer for a code that is not found, which is possible because slot 0 is never a
    // kind.
    EXPECT_EQ(s.FindKindFromCode("HUGE"), 0);
}

// Area 0 pairs with the plain form. The shared tables load as usual, while whatever the per-area
// files would fill stays at zero.
TEST_F(KindInfoSetTest, PlainFilesWithoutAServiceArea) {
    WriteFolder(FileForm::Plain);
    cltKindInfoSet& s = Load(0, false);
    // no area: the per-area files are not read
    EXPECT_EQ(TakeReports(), kTableReports);
    ASSERT_TRUE(s.IsValidKind(KIND_GOBLIN));
    EXPECT_STREQ(s.GetName(KIND_GOBLIN), "Goblin");
    EXPECT_EQ(s.GetKindInfo(KIND_GOBLIN)->clBossItem.siCount, 30);
    // The goblin has type 2 and two drops when the Korea files are read, so zeros here show that
    // they were not.
    EXPECT_EQ(s.GetKindInfo(KIND_GOBLIN)->GetAttackType(), 0);
    EXPECT_EQ(s.GetKindInfo(KIND_GOBLIN)->clDrop[0].siItemUnique, 0);
    EXPECT_EQ(s.GetSummonChatCommandCount(), 4);
}

// With the summon switch on, all thirteen files are asked for, and each leaves one report in load
// order. A missing file does not stop the ones after it.
TEST_F(KindInfoSetTest, MissingFilesAreReportedAndSkipped) {
    // plain files while a service area asks for the container: nothing can be read
    WriteFolder(FileForm::Plain);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, true);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{
                                 "Error|Not Found kindinfo_Unique.txt",
                                 "Error|Not Found Soundinfo_Unique.txt",
                                 "Error|Not Found KindInfo_Create.txt",
                                 "Error|Not Found KindInfo_BossItem.txt",
                                 "Error|Not Found KindInfo_Chat.txt",
                                 "Error|Not Found KindInfo_SetFile.txt",
                                 "Error|Not Found KindInfo_SetShadow.txt",
                                 "Error|CharInfo\\CharAttackInfoK.txt Error",
                                 "Error|CharInfo\\CharEtcInfoK.txt Error",
                                 "Error|CharInfo\\CharItemInfoK.txt Error",
                                 "Error|CharInfo/SummonEtcInfoK.txt Error",
                                 "Error|CharInfo/SummonAttackInfoK.txt Error",
                                 "Error|Not Found SummonChatCommand.txt",
                             }));
    // Slot 0 is empty too, since no row with an unknown name was read to fill it.
    EXPECT_EQ(s.GetKindInfo(0), nullptr);
    EXPECT_FALSE(s.IsValidKind(KIND_GOBLIN));
    // the fixed lists are registered all the same
    EXPECT_EQ(main->GetUniqueFromHash("ConstServiceArea_Taiwan"), 16);
    // an area outside the eight reads no per-area file
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Korea | ConstServiceArea_Japan), 0);
    // The letter picks the per-area files, as K does for Korea in CharAttackInfoK.txt. The
    // combined flags above match no single area and give 0.
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_QZTChina), 'C');
    EXPECT_EQ(GetServiceAreaLetter(ConstServiceArea_Europe), 'G');
}

TEST_F(KindInfoSetTest, SummonFormsOnlyWithTheSwitch) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& off = Load(ConstServiceArea_Korea, false);
    for (SI32 k = 0; k < MAX_KINDINFO_NUMBER; ++k) ASSERT_EQ(off.GetSummonKindInfo(k), nullptr) << k;
    // Drops the first load's reports so that the comparison below covers the second load alone.
    // The reference named off must not be used after that load.
    TakeReports();

    cltKindInfoSet& s = Load(ConstServiceArea_Korea, true);
    // the summon form also misses the goblin's dying animation
    std::vector<std::string> expected = kTableReports;
    // Index 6 lies just behind the first shadow report, so the two equal reports stand side by
    // side before the one for the unknown shadow name.
    expected.insert(expected.begin() + 6, "cltCharAnimationManager::SetShadowIndentXY|2");
    EXPECT_EQ(TakeReports(), Concat(expected, kAreaReports));

    const cltKindInfo* g = s.GetKindInfo(KIND_GOBLIN);
    const cltKindInfo* form = s.GetSummonKindInfo(KIND_GOBLIN);
    ASSERT_NE(form, nullptr);
    // The form is a record of its own. The shared tables fill both records alike, and the summon
    // files then overwrite values in the form.
    EXPECT_NE(form, g);
    EXPECT_STREQ(form->GetName(), "Goblin");
    EXPECT_EQ(form->siCreateValueD, 4);
    EXPECT_EQ(form->clBossItem.siCount, 30);
    EXPECT_EQ(form->pclChat->siCount, 5);
    EXPECT_EQ(form->clCharAniManager.GetAnimationCount(), 4);
    EXPECT_EQ(form->siAttackAniCount, 3);
    // the summon files change the form only
    EXPECT_EQ(form->GetAttackType(), 1);
    EXPECT_EQ(form->GetAttackRange(), 9);
    // The kind keeps range 2 while its form has 9, so the summon attack file did not write through
    // to the kind.
    EXPECT_EQ(g->GetAttackRange(), 2);
    EXPECT_EQ(form->siSummonRank, 3);
    EXPECT_EQ(form->siWorkType, WORKTYPE_FARMING);
    EXPECT_EQ(g->siSummonRank, 2);
    EXPECT_EQ(form->clDrop[0].siItemUnique, 0);  // the item file fills kind records only
    EXPECT_NE(s.GetSummonKindInfo(KIND_WOLF), nullptr);
    // A form exists only where a kind does: the wolf has one, the number without a record has
    // none.
    EXPECT_EQ(s.GetSummonKindInfo(KIND_NOCREATE), nullptr);
}

// Here the set's own Load runs again on the same object, unlike the fixture's Load, which builds
// everything anew. Anything left from the first load would show.
TEST_F(KindInfoSetTest, DestroyFreesEveryRecordAndReloadReplaces) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, true);
    TakeReports();
    ASSERT_NE(s.GetKindInfo(KIND_DUP), nullptr);
    // a second load frees what the first built (the sanitizers' leak check sees the rest)
    s.Load();
    TakeReports();
    EXPECT_STREQ(s.GetKindInfo(KIND_DUP)->GetCode(), "DUP2");
    // The count is 4 again and not 8, so a reload replaces the commands instead of appending to
    // them.
    EXPECT_EQ(s.GetSummonChatCommandCount(), 4);
    s.Destroy();
    // The walk starts at 0 because slot 0 can hold a record as well, and that one must be freed
    // like the others.
    for (SI32 k = 0; k < MAX_KINDINFO_NUMBER; ++k) {
        ASSERT_EQ(s.GetKindInfo(k), nullptr);
        ASSERT_EQ(s.GetSummonKindInfo(k), nullptr);
    }
    EXPECT_EQ(s.GetSummonChatCommandCount(), 0);
    EXPECT_FALSE(s.IsValidKind(KIND_GOBLIN));
}

// Covers the lookups that answer with a plain number or text, and what each returns when the kind
// or name is not valid.
TEST_F(KindInfoSetTest, KindQueries) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, false);
    TakeReports();

    // the price floor of 20,000
    EXPECT_EQ(s.GetKindValue64(KIND_GOBLIN), 35000);
    EXPECT_EQ(s.GetKindValue64(KIND_WOLF), 20000);    // empty cell
    EXPECT_EQ(s.GetKindValue64(KIND_CASTLE), 20000);  // 10
    EXPECT_EQ(s.GetKindValue64(KIND_DUP), 60000);
    // The floor applies to real kinds only. Slot 0, a number out of range and a slot without a
    // record all give 0.
    EXPECT_EQ(s.GetKindValue64(0), 0);
    EXPECT_EQ(s.GetKindValue64(500), 0);
    EXPECT_EQ(s.GetKindValue64(KIND_NOCREATE), 0);

    // (100 - rate) x max(setting, 10) / 100
    EXPECT_EQ(s.GetRateValue(KIND_GOBLIN), 7);
    // The goblin's 7 is (100 - 30) x 10 / 100, with the setting raised to 10. A rate above 100
    // turns the result negative, and it is not clamped to 0.
    EXPECT_EQ(s.GetRateValue(KIND_CASTLE), -2);
    // The setting is read at each call, so changing it after the load takes effect at once: 70 x
    // 50 / 100 = 35.
    main->uiRateSetting = 50;
    EXPECT_EQ(s.GetRateValue(KIND_GOBLIN), 35);
    EXPECT_EQ(s.GetRateValue(-1), 0);

    EXPECT_EQ(s.FindKindFromName("Goblin"), KIND_GOBLIN);
    EXPECT_EQ(s.FindKindFromName("Castle"), KIND_CASTLE);
    EXPECT_EQ(s.FindKindFromName("Ghost"), 0);  // slot 0's name
    EXPECT_EQ(s.FindKindFromName("Nobody"), 0);
    EXPECT_EQ(s.FindKindFromName(nullptr), 0);
    EXPECT_EQ(s.FindKindFromCode("DUP2"), KIND_DUP);
    // The second row with this number replaced the first, so the first row's code can no longer be
    // found.
    EXPECT_EQ(s.FindKindFromCode("DUP1"), 0);

    // the walks never look at slot 0, whose record has ATB_DEFAULTGOD
    EXPECT_EQ(s.GetDefaultCastleKind(), KIND_CASTLE);
    EXPECT_EQ(s.GetDefaultGodKind(), KIND_RACCOON);
    // Turning one side into a std::string compares the characters. Two char pointers would be
    // compared as addresses.
    EXPECT_EQ(s.GetName(KIND_CASTLE), std::string("Castle"));

    // work types
    EXPECT_EQ(s.FindWorkType("fishing"), WORKTYPE_FISHING);
    EXPECT_EQ(s.FindWorkType("Mining"), WORKTYPE_MINING);
    EXPECT_EQ(s.FindWorkType("SWIMMING"), WORKTYPE_NULL);
    EXPECT_EQ(s.FindWorkType(nullptr), WORKTYPE_NULL);
    EXPECT_STREQ(s.GetWorkTypeName(WORKTYPE_FARMING), "Farming");
    // Numbers outside the work types, above or below, get a fixed text instead of null, so the
    // result can be printed directly.
    EXPECT_STREQ(s.GetWorkTypeName(4), "None");
    EXPECT_STREQ(s.GetWorkTypeName(-1), "None");
    EXPECT_EQ(s.GetWorkTypeSkill(WORKTYPE_MINING), 35);
    EXPECT_EQ(s.GetWorkTypeSkill(9), 0);
}

TEST_F(KindInfoSetTest, WalksOverKindsSkipSlotZero) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, false);
    TakeReports();
    // slot 0's record (the unknown name's row) made a huntable monster of a summon rank no kind has
    cltKindInfo* zero = s.GetKindInfo(0);
    ASSERT_NE(zero, nullptr);
    // Set by hand after the load, so slot 0 would match each walk below if one started there. It
    // would also come first, ahead of the castle and the wolf.
    zero->uiAtb = ATB_MONSTER | ATB_DEFAULTCASTLE;
    zero->siSummonRank = 9;
    zero->AddDropEntry(5120, 100, 1, 1);

    EXPECT_FALSE(s.HasSummonRank(9));
    EXPECT_EQ(s.GetDefaultCastleKind(), KIND_CASTLE);
    // the wolf is the only monster: every hunt pick is the wolf, never slot 0
    platform::SeedGameRand(3);
    // One pick could land on the wolf by chance, so twenty are made, from a fixed seed that keeps
    // the run repeatable. The kind starts at -1, so a pick that wrote nothing would fail.
    for (int i = 0; i < 20; ++i) {
        SI32 kind = -1, count = 0, reward = 0;
        ASSERT_TRUE(s.PickHuntKind(0, &kind, &count, &reward));
        EXPECT_EQ(kind, KIND_WOLF);
    }
    sKindDropListing rec[5];
    // For GetDroppingKinds the count goes both ways: the room in the array on entry, the number of
    // kinds found on return.
    SI32 count = 5;
    ASSERT_TRUE(s.GetDroppingKinds(5120, rec, count));
    ASSERT_EQ(count, 1);  // the goblin's only
    EXPECT_STREQ(rec[0].szName, "Goblin");
}

TEST_F(KindInfoSetTest, SummonChatCommands) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, false);
    TakeReports();
    ASSERT_EQ(s.GetSummonChatCommandCount(), 4);
    EXPECT_EQ(s.GetSummonChatCommand(0)->siAction, 1);
    EXPECT_EQ(s.GetSummonChatCommand(0)->siSummonKind, KIND_WOLF);

    // An action of 0 means that no command was found.
    struct Case {
        const char* chat;
        SI32 kind;
        SI32 level;
        SI32 action;
    };
    // A command needs its own kind and at least its own level: the wolf's attack answers at 10 and
    // 15 but not at 9, and not for the goblin. In the last row 1 + 65,536 has 1 as its low 16
    // bits, so it still counts as the goblin.
    const Case cases[] = {
        {"now attack!", KIND_WOLF, 10, 1},
        {"now attack!", KIND_WOLF, 15, 1},  // a level above the command's still finds it
        {"now attack!", KIND_WOLF, 9, 0},
        {"now attack!", KIND_GOBLIN, 50, 0},
        {"please stop", KIND_WOLF, 30, 2},
        {"dance", KIND_WOLF, 32767, 0},     // level 70,000 is never reached
        {"dance", KIND_WOLF, 70000, 0},
        {"sit", KIND_GOBLIN, 10, 2},
        {"sit", KIND_GOBLIN + 65536, 10, 2},  // kinds compare as 16-bit numbers
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.FindSummonChatCommand(c.chat, c.kind, c.level), c.action) << c.chat << " " << c.level;
    EXPECT_EQ(s.FindSummonChatCommand(nullptr, KIND_WOLF, 10), 0);

    EXPECT_EQ(s.GetSummonCommandText(KIND_WOLF, 10), 7001);
    // Here the level must be met exactly: 10 and 30 have texts, 20 has none.
    // FindSummonChatCommand, in contrast, accepts any higher level.
    EXPECT_EQ(s.GetSummonCommandText(KIND_WOLF, 20), 0);
    EXPECT_EQ(s.GetSummonCommandText(KIND_WOLF, 30), 7002);
    EXPECT_EQ(s.GetSummonCommandText(KIND_WOLF, 70000), 0);
    EXPECT_TRUE(TakeReports().empty());
}

// Tests both directions: GetDropList goes from a kind to its items, GetDroppingKinds from an item
// to its kinds. They treat the count argument and format their texts differently.
TEST_F(KindInfoSetTest, DropListings) {
    WriteFolder(FileForm::Container);
    cltKindInfoSet& s = Load(ConstServiceArea_Korea, false);
    TakeReports();

    sKindDropListing rec[5];
    SI32 count = 0;  // an output only: its value on entry does not matter
    ASSERT_TRUE(s.GetDropList(KIND_GOBLIN, rec, 5, count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(rec[0].szName, "Apple");
    // The lower count is printed first although the entry stores the higher one first. A rate of
    // 300 hundredths prints as 3.00%.
    EXPECT_STREQ(rec[0].szCountText, "1-3");
    EXPECT_STREQ(rec[0].szRateText, "(  3.00%)");
    EXPECT_STREQ(rec[1].szName, "Pear");
    EXPECT_STREQ(rec[1].szRateText, "(  0.50%)");
    count = 7;
    ASSERT_TRUE(s.GetDropList(KIND_GOBLIN, rec, 1, count));  // the capacity holds
    EXPECT_EQ(count, 1);
    // Without an array the call still succeeds, but it lists nothing and sets the count to 0.
    EXPECT_TRUE(s.GetDropList(KIND_GOBLIN, nullptr, 5, count));
    EXPECT_EQ(count, 0);
    // Preset to something other than 0 here and below, so the checks prove that the call wrote the
    // 0.
    count = 5;
    EXPECT_TRUE(s.GetDropList(KIND_CASTLE, rec, 5, count));
    EXPECT_EQ(count, 0);
    count = 5;
    // A number that is no kind returns false, while a kind without drops returns true. Both leave
    // the count at 0.
    EXPECT_FALSE(s.GetDropList(500, rec, 5, count));
    EXPECT_EQ(count, 0);

    count = 5;
    ASSERT_TRUE(s.GetDroppingKinds(5110, rec, count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(rec[0].szName, "Goblin");
    // This listing puts the count and the rate into one text and joins the counts with '~',
    // whereas GetDropList uses '-' and a separate rate text.
    EXPECT_STREQ(rec[0].szCountText, "1~3 3.00%");
    EXPECT_STREQ(rec[1].szName, KIND_TEST_NAME);
    EXPECT_STREQ(rec[1].szCountText, "1~1 6.00%");
    // Two kinds drop this item, but room for one is announced, so the listing stops after the
    // first.
    count = 1;
    ASSERT_TRUE(s.GetDroppingKinds(5110, rec, count));
    EXPECT_EQ(count, 1);
    count = 5;
    EXPECT_TRUE(s.GetDroppingKinds(0, rec, count));  // free drop places are not item 0's
    EXPECT_EQ(count, 0);

    // a small rate is shown as 1 per cent in the China area only
    const std::pair<UI32, const char*> areas[] = {{ConstServiceArea_Korea, "1~1 0.50%"},
                                                  {ConstServiceArea_China, "1~1 1.00%"},
                                                  {ConstServiceArea_QZTChina, "1~1 0.50%"}};
    // The area is changed on the main object after the load, which works because the listing looks
    // at it on each call. The goblin's rate of 50 is 0.50%, and QZTChina keeps that figure, so the
    // raise to 1.00% does not extend to it.
    for (auto [area, text] : areas) {
        main->uiServiceArea = area;
        count = 5;
        ASSERT_TRUE(s.GetDroppingKinds(5120, rec, count));
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(rec[0].szCountText, text);
    }
    EXPECT_TRUE(TakeReports().empty());
}
