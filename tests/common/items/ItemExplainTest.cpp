/*
 * Checks the texts the item manager builds for the player: explanations, person names, crystal
 * ability texts, used-in lists and making lines, and at the end the server form's drop items. The
 * fixture loads the text tables, registers a few items and hooks fake person caches into a client
 * main object. Tests then shape a cltItem, pass it through Explain and compare the resulting
 * string, so a changed tag or separator shows. Person requests go no further than a vector, where
 * a test reads their type and id. The text manager and the error record are global, so set-up and
 * tear-down both reset them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "NLib/NHashTable.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltManagerSet.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/common/items/TotalsTestSupport.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::Register;
using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;
using totalstest::MakeItem;

namespace {

// MALL_RING and REMOVER share their item type with RING and CRYSTAL and are registered with an
// attribute flag on top, so a different text for them comes from the flag and not from the type.
enum : SI32 {
    ARROW = 7850,
    SWORD = 5201,
    BOW = 5204,
    RING = 5104,
    MALL_RING = 5110,
    CRYSTAL = 1800,
    REMOVER = 1803,
};

struct Request {
    UI16 size;
    UI16 type;
    SI32 personId;
};

// The client form with the texts of the explanations, one named weapon skill (the sword's) and a
// recording send hook.
class ItemExplainTest : public ::testing::Test {
protected:
    // The tables are written to the temporary folder first, because LoadFile reads them from
    // there. Errors recorded during set-up are dropped at the end, so a test sees only its own
    // reports.
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteTableFromFixture("TextMgr\\Types.txt", "items/TextMgr.txt");
        testsupport::WriteTableFromFixture("TextMgr\\Explain.txt", "items/totals/TextMgr.txt");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFile("TextMgr\\Types.txt", 1));
        ASSERT_TRUE(g_clTextMgr.LoadFile("TextMgr\\Explain.txt", 1));
        m.InitItemTypes();
        Register(m, {ARROW, ITEMTYPE_ETC, "Arrow"});
        Register(m, {SWORD, ITEMTYPE_SWORD, "Blade"});
        Register(m, {BOW, ITEMTYPE_BOW, "Longbow"});
        Register(m, {RING, ITEMTYPE_RING, "Band"});
        Register(m, {MALL_RING, ITEMTYPE_RING, "Mall band", 0, ITEMINFOATB_ITEMMALL});
        Register(m, {CRYSTAL, ITEMTYPE_CRYSTAL, "Shard"});
        Register(m, {REMOVER, ITEMTYPE_CRYSTAL, "Remover", 0, ITEMINFOATB_CRYSTAL_REMOVE});

        // This is the only skill added. The sword's explanation depends on its name, while the
        // bow's skill stays unnamed, and the test of a weapon without a skill name rests on that.
        ASSERT_EQ(skills.AddSkill(16, 1, 0, "SKILL_USESWORD1", "Sword use", 20, 0, 0, 0, 0), 16);
        main.Managers().pclSkillManager = &skills;
        names.Create(500, 1000);
        persons.Create(500, 1000);
        client.pclNameHash = &names;
        client.pclPersonHash = &persons;
        // the requests as the client core sends them: the 9-byte 7310 and 7308
        client.requestPersonName = [this](SI32 personId) {
            sent.push_back({9, 7310, personId});
            return true;
        };
        client.requestPersonRecord = [this](SI32 personId) {
            sent.push_back({9, 7308, personId});
            return true;
        };
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        g_clTextMgr.Init();
        // skills is declared after main and is therefore destroyed before it; clearing the pointer
        // keeps main from holding a dead manager while it is torn down itself.
        main.Managers().pclSkillManager = nullptr;
        platform::TakeRecordedErrors();
    }

    // The explanation with colour and the given flags; "" when none was built.
    std::string Explain(const cltItem& item, bool colour = false, bool noWarning = true, bool withWeight = false) {
        char out[EXPLAIN_OUTPUT_SIZE];
        // With the buffer full of '#' and a zero in its last byte, an explanation that came back
        // unterminated would show up as trailing '#' characters in the comparison, and the
        // conversion to a string would still stop inside the buffer.
        std::memset(out, '#', sizeof out);
        out[sizeof out - 1] = 0;
        if (m.GetExplain(&item, out, 0, noWarning, colour, 0, withWeight) != 1) return "";
        return out;
    }

    // Damage sits in two 11-bit fields side by side, the minimum at bit 0 and the maximum at bit
    // 11, so each can hold 0 to 2047. Sword(15, 30) gives 15 + (30 << 11) = 61455.
    static cltItem Sword(UI32 minDamage, UI32 maxDamage) {
        cltItem s = MakeItem(SWORD);
        s.SetTypeBits(0, 11, minDamage);
        s.SetTypeBits(11, 11, maxDamage);
        return s;
    }

    // Declaration order matters: the folder and the main object exist before the manager is built,
    // and they outlive it. The hash tables and the vector go first at destruction, although client
    // still points at them, so nothing may call client's hooks from a destructor.
    TempGameFolder dir;
    testsupport::FakePersonCache client;  // the client's person caches and requests
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltItemManagerClient m{nullptr, PROGRAMMODE_CLIENT};
    cltSkillManager skills;
    cltNameHashTable names;
    cltPersonHashTable persons;
    std::vector<Request> sent;
};

}  // namespace

TEST_F(ItemExplainTest, PilesShowTheirCountOtherItemsTheirType) {
    // The weight covers the whole pile: 20 arrows of 1.0 each give W20.0. The last flag asks for
    // it, and without that flag, as in the next check, the W part is absent.
    EXPECT_EQ(Explain(MakeItem(ARROW, 20), false, true, true), "PILE Arrow x20 (Etc): W20.0;");
    EXPECT_EQ(Explain(Sword(15, 30)), "ITEM Blade (Sword): D15-30 R0;ANY;");
    // The default record through the unique: colour off, no warning, with the weight.
    char out[EXPLAIN_OUTPUT_SIZE] = {};
    // Only the unique is passed, so the text comes from the registered default record, whose
    // damage bits were never set: D0-0 where the sword above shows D15-30.
    EXPECT_EQ(GetExplainByUnique(&m, SWORD, out), 1);
    EXPECT_STREQ(out, "ITEM Blade (Sword): D0-0 R0;W1.0;ANY;");
    EXPECT_TRUE(TakeCaptions().empty());
}

TEST_F(ItemExplainTest, EnchantedNamesAndValuesGetTheirColourTags) {
    cltItem sword = Sword(15, 30);
    sword.uiEnchantType = 1;
    sword.siEnchantLevel = 3;
    EXPECT_EQ(Explain(sword, true),
              "ITEM <C13><B1>Blade</B></C> (Sword): D15-30 R0;EN[<C13>Fire</C> <C13>[ 3 ]</C>];LV<C13>60</C>;ANY;");
    // Colour adds tags and nothing else: with the tags taken out of the string above, exactly this
    // one remains.
    EXPECT_EQ(Explain(sword, false), "ITEM Blade (Sword): D15-30 R0;EN[Fire [ 3 ]];LV60;ANY;");
}

TEST_F(ItemExplainTest, UsePeriods) {
    cltItem mall = MakeItem(MALL_RING);
    mall.uiDateUseDay = 30;
    EXPECT_EQ(Explain(mall), "ITEM Mall band (Ring): MALL30;");
    // The third argument switches noWarning off. The mall item then carries the warning next to
    // its days, and colour wraps the warning alone.
    EXPECT_EQ(Explain(mall, true, false), "ITEM Mall band (Ring): MALL30;<C08>WARN;</C>");

    cltItem ring = MakeItem(RING);
    ring.uiDateUseDay = 30;
    EXPECT_EQ(Explain(ring), "ITEM Band (Ring): DAYS30;");
    ring.SetRareGrade(5);  // extendable items leave the days out
    EXPECT_EQ(Explain(ring), "ITEM Band[Fine] (Ring): ");

    // Back to grade 0, since an extendable grade would hide the period. With 30 use days, a start
    // on 1 May runs to 31 May, and the dates take the place of the plain day count.
    ring.SetRareGrade(0);
    ASSERT_TRUE(ring.SetUseDate(2024, 5, 1));
    EXPECT_EQ(Explain(ring), "ITEM Band (Ring): FROM2024-5-1;TO2024-5-31;STARTED;");

    // An object that has not started warns, unless told not to.
    EXPECT_EQ(Explain(MakeItem(RING), false, false), "ITEM Band (Ring): WARN;");
    EXPECT_EQ(Explain(MakeItem(RING), false, true), "ITEM Band (Ring): ");
}

TEST_F(ItemExplainTest, CrystalSlotsShowTheirWearInHundredths) {
    cltItem ring = MakeItem(RING);
    ring.uiCrystalSlotNum = 2;
    ring.clCrystal[0] = {CRYSTAL, 15000, 30000, CRYSTALABILITY_STR, 3};
    // Wear is shown in units of 300: 15000 gives 50 and 30000 gives 100. The division drops the
    // remainder, so 29999 gives 99 and a crystal worn by a single point does not read as full.
    ring.clCrystal[1] = {CRYSTAL, 29999, 30000, CRYSTALABILITY_DAMAGE, 5};
    EXPECT_EQ(Explain(ring), "ITEM Band (Ring): SLOTS2;Str+3 [50/100]\r Damage+5% [99/100]\r ");
    EXPECT_EQ(Explain(ring, true),
              "ITEM Band (Ring): <C05>SLOTS2;</C>Str+3 <C05>[50/100]\r </C>Damage+5% <C05>[99/100]\r </C>");
}

TEST_F(ItemExplainTest, CrystalItemsShowTheirAbilityOrTheirSpecialUse) {
    cltItem crystal = MakeItem(CRYSTAL);
    crystal.SetTypeBits(0, 16, 15000);  // its own wear
    // Bytes 2 and 3 lie just above the 16 bits of wear and hold the ability and its amount, so the
    // three writes do not overlap. The one wear value appears on both sides of the slash: 15000 /
    // 300 = 50, hence WEAR50/50.
    crystal.SetTypeByte(2, CRYSTALABILITY_STR);
    crystal.SetTypeByte(3, 4);
    EXPECT_EQ(Explain(crystal), "ITEM Shard (Crystal): ABILStr+4;WEAR50/50;");
    EXPECT_EQ(Explain(crystal, true), "ITEM Shard (Crystal): <C05>ABILStr+4;</C><C05>WEAR50/50;</C>");
    // With no ability set, the general crystal text appears instead. The remover is of the same
    // type, but its attribute flag selects a text of its own.
    EXPECT_EQ(Explain(MakeItem(CRYSTAL)), "ITEM Shard (Crystal): LVL0;Aone;Btwo;NOABILITY;SPECIAL;");
    EXPECT_EQ(Explain(MakeItem(REMOVER)), "ITEM Remover (Crystal): REMOVER;SPECIAL;");

    char out[EXPLAIN_OUTPUT_SIZE] = {};
    // The variant by unique works without an item and adds the weight. It answers false for a
    // unique that is no crystal, as the sword shows below.
    EXPECT_TRUE(m.GetCrystalExplain(REMOVER, out));
    EXPECT_STREQ(out, "ITEM Remover (Crystal): REMOVER;SPECIAL;W1.0;");
    EXPECT_FALSE(m.GetCrystalExplain(SWORD, out));
}

TEST_F(ItemExplainTest, ShortBuffersGetACutNeverAnOverrun) {
    char out[24];
    // Hands the writer only the first size bytes of out and then checks that the byte right behind
    // them is still 'Z'. size must stay below 24, because out[size] is read. The returned string
    // also depends on the writer having placed its terminator inside the span.
    const auto Cut = [&](size_t size, auto write) {
        std::memset(out, 'Z', sizeof out);
        write(std::span<char>(out, size));
        EXPECT_EQ(out[size], 'Z') << size;
        return std::string(out);
    };
    const cltItem sword = Sword(15, 30);
    // One byte of the span goes to the terminator, so 12 bytes leave 11 characters, "ITEM Blade "
    // with its trailing space. A cut explanation still counts as built and returns 1.
    EXPECT_EQ(Cut(12, [&](std::span<char> o) { EXPECT_EQ(m.GetExplain(&sword, o, 0, true, false, 0, false), 1); }),
              "ITEM Blade ");
    EXPECT_EQ(Cut(6, [&](std::span<char> o) { EXPECT_EQ(GetExplainByUnique(&m, SWORD, o), 1); }), "ITEM ");
    EXPECT_EQ(Cut(9, [&](std::span<char> o) { EXPECT_TRUE(m.GetCrystalExplain(REMOVER, o)); }), "ITEM Rem");
    EXPECT_EQ(Cut(4, [&](std::span<char> o) { cltItemManager::GetCrystalAbilityText(CRYSTALABILITY_STR, 3, o); }),
              "Str");
    TakeCaptions();
}

TEST_F(ItemExplainTest, AWeaponWithoutASkillNameHasNoExplanation) {
    char out[EXPLAIN_OUTPUT_SIZE] = "untouched";
    const cltItem bow = MakeItem(BOW);
    // Each refusal returns 0 and must not write a single character, which is why the same buffer
    // is passed on and compared again at the end. The cases are a weapon without a skill name, a
    // null item, an unregistered unique and an empty output span.
    EXPECT_EQ(m.GetExplain(&bow, out, 0, true, false, 0, false), 0);
    EXPECT_STREQ(out, "untouched");
    EXPECT_EQ(m.GetExplain(nullptr, out, 0, true, false, 0, false), 0);
    cltItem unknown = MakeItem(4444);
    EXPECT_EQ(m.GetExplain(&unknown, out, 0, true, false, 0, false), 0);
    cltItem sword = Sword(1, 2);
    EXPECT_EQ(m.GetExplain(&sword, {}, 0, true, false, 0, false), 0);
    EXPECT_STREQ(out, "untouched");
}

TEST_F(ItemExplainTest, AnUnknownMakerIsAskedForOnceAndShownWhenKnown) {
    cltItem sword = Sword(15, 30);
    sword.SetRareGrade(1);
    sword.siMakerPersonID = 77;
    // Person 77 is not in the name table yet, so this call leaves the BY part out and, as a side
    // effect, sends the request checked below.
    EXPECT_EQ(Explain(sword, true).find("BY"), std::string::npos);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size, 9);
    EXPECT_EQ(sent[0].type, 7310);
    EXPECT_EQ(sent[0].personId, 77);

    ASSERT_TRUE(names.Insert(77, "Smith"));
    EXPECT_NE(Explain(sword, true).find("BY<C05>Smith</C>;"), std::string::npos);
    // Still one request: once the name is in the table, building the text asks for nothing.
    EXPECT_EQ(sent.size(), 1u);

    // Without a maker person the maker's name id is looked up as a person record.
    sword.siMakerPersonID = 0;
    sword.siMakerNameID = 91;
    Explain(sword);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].type, 7308);
    EXPECT_EQ(sent[1].personId, 91);
    // "[NONAME]" is a known record without a usable name, so no maker is shown. The later Insert
    // under the same id 91 has to replace it for "Mason" to appear.
    cltPersonHashRecord record = {5, "[NONAME]"};
    persons.Insert(91, record);
    EXPECT_EQ(Explain(sword).find("BY"), std::string::npos);
    cltPersonHashRecord named = {5, "Mason"};
    persons.Insert(91, named);
    EXPECT_NE(Explain(sword).find("BYMason;"), std::string::npos);
}

TEST_F(ItemExplainTest, PersonLookupsAreTheClientsOnly) {
    char name[20] = "old";
    EXPECT_FALSE(m.GetPersonName(5, name, sizeof name));
    EXPECT_STREQ(name, "old");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 7310);
    EXPECT_EQ(sent[0].personId, 5);

    ASSERT_TRUE(names.Insert(5, "Longer name here"));
    // The size includes the terminator, so 6 bytes hold "Longe" and a zero.
    EXPECT_TRUE(m.GetPersonName(5, name, 6));
    EXPECT_STREQ(name, "Longe");
    EXPECT_TRUE(m.GetPersonName(5, nullptr, 0));  // known, nothing copied

    // The mode is changed on the main object while m keeps the client mode it was built with, so
    // the lookups go by the main object. Person 5 is in the table and is refused all the same, and
    // no request leaves.
    main.siProgramMode = PROGRAMMODE_SERVER;
    EXPECT_FALSE(m.GetPersonName(5, name, sizeof name));
    EXPECT_FALSE(m.GetPersonRecord(6, nullptr));
    EXPECT_EQ(sent.size(), 1u);

    // No link: the request is dropped and the answer stays false.
    main.siProgramMode = PROGRAMMODE_CLIENT;
    client.requestPersonName = nullptr;
    EXPECT_FALSE(m.GetPersonName(6, name, sizeof name));
}

TEST_F(ItemExplainTest, CrystalAbilityTexts) {
    char out[CRYSTAL_ABILITY_TEXT_SIZE];
    cltItemManager::GetCrystalAbilityText(CRYSTALABILITY_STR, 3, out);
    EXPECT_STREQ(out, "Str+3");
    cltItemManager::GetCrystalAbilityText(CRYSTALABILITY_DAMAGE, 5, out);
    EXPECT_STREQ(out, "Damage+5%");
    cltItemManager::GetCrystalAbilityText(200, -2, out);
    // The plus sign is fixed text in front of the number, so a negative amount reads "+-2". An
    // ability without a name of its own falls back to "Unknown".
    EXPECT_STREQ(out, "Unknown+-2");
    // A missing name text is "NULL"; the line never runs past 49 characters.
    cltItemManager::GetCrystalAbilityText(CRYSTALABILITY_MAXDAMAGE, 2000000000, out);
    EXPECT_STREQ(out, "NULL+2000000000%");
    // Gives the dexterity ability a 60-letter name, which is over the limit even before its amount
    // is added.
    const std::string longName = testsupport::TableBytes("key\tKorea\n1786\t" + std::string(60, 'd') + "\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(longName.data(), longName.size(), 1));
    cltItemManager::GetCrystalAbilityText(CRYSTALABILITY_DEX, 1, out);
    EXPECT_EQ(std::strlen(out), 49u);
    platform::TakeRecordedErrors();
}

TEST_F(ItemExplainTest, UsedInListAndMakingLines) {
    cltItemInfo& sword = *m.GetItemInfo(SWORD);
    sword.clMaterial[0] = {RING, 3};
    sword.clMaterial[1] = {CRYSTAL, 2};
    m.GetItemInfo(BOW)->siToolUnique[2] = RING;
    m.GetItemInfo(ARROW)->clMaterial[0] = {RING, 0};  // a count of 0 does not count

    cltItemUsedInRow rows[4] = {};
    // count works both ways: it goes in as the room in rows and comes out as the number of rows
    // filled. It therefore has to be set again before each call.
    SI32 count = 4;
    ASSERT_TRUE(m.GetUsedInList(RING, rows, count));
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(rows[0].szName, "Blade");
    // A material row shows the amount needed, here 3. An item that uses the ring as a tool, like
    // the bow, shows 1.
    EXPECT_STREQ(rows[0].szCount, "3");
    EXPECT_STREQ(rows[1].szName, "Longbow");
    EXPECT_STREQ(rows[1].szCount, "1");
    count = 1;
    ASSERT_TRUE(m.GetUsedInList(RING, rows, count));
    EXPECT_EQ(count, 1);
    count = 4;
    EXPECT_FALSE(m.GetUsedInList(4444, rows, count));
    EXPECT_EQ(count, 0);

    sword.siProductionCount = 2;
    // The rate is in tenths of a percent: 500 at the required level 5, plus 10 for each level
    // above it. At level 6 that is 510, shown as 51.0%.
    sword.sMake = {16, 5, 500, 10, 7, 0};
    cltPSkillInfo pskill;
    pskill.clSkill[16].uiLevel = 6;
    char text[256] = {};
    ASSERT_TRUE(m.GetMakeInfoText(SWORD, &pskill, nullptr, text, sizeof text));
    EXPECT_STREQ(text, "MAKES2;SKILL Sword use 5;RATE51.0%;HND7;");
    pskill.clSkill[16].uiLevel = 4;  // below the required level: no chance
    ASSERT_TRUE(m.GetMakeInfoText(SWORD, &pskill, nullptr, text, sizeof text));
    EXPECT_STREQ(text, "MAKES2;SKILL Sword use 5;RATE0.0%;HND7;");
    main.SetCountrySwitch(157, true);
    // Eight bytes leave room for seven characters, exactly the first part of the line, and the cut
    // line still counts as a success.
    ASSERT_TRUE(m.GetMakeInfoText(SWORD, &pskill, nullptr, text, 8));
    EXPECT_STREQ(text, "MAKES2;");
    EXPECT_FALSE(m.GetMakeInfoText(4444, &pskill, nullptr, text, sizeof text));
}

// --- The server form's drop items ---

TEST(ServerDropItemTest, TheDrawnCountReplacesTheMadeOne) {
    platform::SetErrorEcho(false);
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_SERVER};
    cltItemManagerServer server(PROGRAMMODE_SERVER);
    server.InitItemTypes();
    Register(server, {5110, ITEMTYPE_HEAL, "Apple"});

    cltKindCreateValues values;
    values.pszDisplayName = "Goblin";
    cltKindInfo kind(values);
    // Starts as 9 pieces of unique 9, so the values checked after the drop can only come from
    // MakeDropItem.
    cltItem item = MakeItem(9, 9);
    EXPECT_FALSE(server.MakeDropItem(0, 0, &kind, &item));  // five empty entries

    // Equal lower and upper counts make the draw certain to give 3, which keeps the test free of
    // chance.
    ASSERT_TRUE(kind.AddDropEntry(5110, 10000, 3, 3));
    ASSERT_TRUE(server.MakeDropItem(0, 0, &kind, &item));
    EXPECT_EQ(item.siUnique, 5110);
    EXPECT_EQ(item.siItemNum, 3);
    EXPECT_FALSE(server.MakeDropItem(0, 0, nullptr, &item));
    EXPECT_FALSE(server.MakeDropItem(0, 0, &kind, nullptr));

    cltKindInfo unknown(values);
    ASSERT_TRUE(unknown.AddDropEntry(4444, 10000, 2, 2));  // a unique that cannot be made
    EXPECT_FALSE(server.MakeDropItem(0, 0, &unknown, &item));
    // The client form has no drop items; the object-item request check refuses in both forms.
    cltItemManagerClient client(nullptr, PROGRAMMODE_CLIENT);
    // The same kind made a drop in the server form above, so the refusal here comes from the form
    // of the manager.
    EXPECT_FALSE(client.MakeDropItem(0, 0, &kind, &item));
    EXPECT_FALSE(server.CheckObjectItemRequest(1, &item, 0, &item));
    platform::TakeRecordedErrors();
}
