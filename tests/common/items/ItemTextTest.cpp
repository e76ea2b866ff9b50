/*
 * Checks item type registration, lookups by code and name, the attribute columns, and the texts
 * built for options and enchant elements. Every test runs on a fixture that loads one text table
 * into the global text manager and empties the recorded error list. The tests then drain that list
 * with TakeCaptions, so each comparison sees only what was reported since the last drain. An
 * expected report left undrained would therefore turn up in the next check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "NLib/NTextMgr.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::TakeCaptions;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// Texts of the item types, the option texts and the enchant elements (type 38's text is missing).
class ItemTextTest : public ::testing::Test {
protected:
    // The text manager is a global, so it is reset before the fixture table is loaded. Reports
    // raised up to this point are dropped, which lets each test compare the list from empty.
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteTableFromFixture("TextMgr\\TextMgr.txt", "items/TextMgr.txt");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFile("TextMgr\\TextMgr.txt", 1));
        platform::TakeRecordedErrors();
    }
    // Both the texts and the recorded errors outlive the fixture object, so they are cleared here
    // for whichever test runs next.
    void TearDown() override {
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }

    // Declared ahead of the main object, so the folder is destroyed after it.
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
};

// Empty slots return null and are passed over, so the whole range can be walked without knowing
// which types are registered.
std::set<SI32> TypesWithAtb(const cltItemManager& m, SI64 mask) {
    std::set<SI32> out;
    for (SI32 t = 0; t < MAX_ITEMTYPE_NUMBER; ++t)
        if (const cltItemType* type = m.GetItemTypeInfo(t); type && type->IsAtb(mask)) out.insert(t);
    return out;
}

std::set<SI32> TypesWithEquipAtb(const cltItemManager& m, SI64 mask) {
    std::set<SI32> out;
    for (SI32 t = 0; t < MAX_ITEMTYPE_NUMBER; ++t)
        if (const cltItemType* type = m.GetItemTypeInfo(t); type && type->IsEquipAtb(mask)) out.insert(t);
    return out;
}

// Both ends are included, and the numbers are added to a copy of the given set. Range(1, 16,
// Range(27, 30)) thus gives 1 to 16 together with 27 to 30, twenty numbers.
std::set<SI32> Range(SI32 from, SI32 to, std::set<SI32> more = {}) {
    for (SI32 i = from; i <= to; ++i) more.insert(i);
    return more;
}

}  // namespace

// Each pass sets the switch first and then builds a fresh manager, because the expected attribute
// sets depend on the switch at the time InitItemTypes runs.
TEST_F(ItemTextTest, TheThirtyEightTypesUnderBothStatesOfTheArtifactSwitch) {
    for (bool artifact : {false, true}) {
        main.SetCountrySwitch(Switch_Artifact, artifact);
        cltItemManagerClient m(nullptr, PROGRAMMODE_CLIENT);
        m.InitItemTypes();
        // only the quest type's text is missing: reported, and its name is "NULL"
        EXPECT_EQ(TakeCaptions(), std::vector<std::string>{"Text Manager NoTextMsg|6139: TextMgr\\TextMgr.txt"});

        // Slots 39 to 41 lie inside the table but belong to no built-in type. The registration
        // test below uses 40 and 41 for that reason.
        for (SI32 t : {0, 39, 40, 41}) EXPECT_EQ(m.GetItemTypeInfo(t), nullptr) << t;
        for (SI32 t = 1; t <= 38; ++t) {
            ASSERT_NE(m.GetItemTypeInfo(t), nullptr) << t;
            EXPECT_EQ(m.GetItemTypeInfo(t)->siItemType, t);
        }
        EXPECT_EQ(m.FindItemTypeFromCode("SWORD"), ITEMTYPE_SWORD);
        EXPECT_EQ(m.FindItemTypeFromCode("Box"), ITEMTYPE_BOX);
        EXPECT_EQ(m.FindItemTypeFromCode("ATIFACTCRYSTAL"), ITEMTYPE_CRYSTAL);
        EXPECT_EQ(m.FindItemTypeFromCode("CompositionManterial"), ITEMTYPE_COMPOSITIONMATERIAL);
        EXPECT_EQ(m.FindItemTypeFromCode("QUEST"), ITEMTYPE_QUEST);
        // Codes match exactly and with case, and an empty or null code gives -1 as well. The cast
        // gives the braced list one element type, and the message swaps in a word because a null
        // must not be streamed.
        for (const char* wrong : {"BOX", "sword", "Sword", "", (const char*)nullptr})
            EXPECT_EQ(m.FindItemTypeFromCode(wrong), -1) << (wrong ? wrong : "null");
        EXPECT_EQ(m.FindItemTypeFromName("Medicine"), ITEMTYPE_HEAL);
        EXPECT_EQ(m.FindItemTypeFromName("Fishing rod"), ITEMTYPE_FISHINGROD);
        // The placeholder for the missing text is stored as an ordinary name, so searching for it
        // finds the quest type.
        EXPECT_EQ(m.FindItemTypeFromName("NULL"), ITEMTYPE_QUEST);
        EXPECT_EQ(m.FindItemTypeFromName("SWORD"), -1);
        EXPECT_STREQ(m.GetItemTypeInfo(ITEMTYPE_QUEST)->GetName(), "NULL");

        // the bit columns of the attribute and equipment words
        std::set<SI32> object = Range(1, 16, Range(27, 30));
        // With the switch off the crystal counts as an object; with it on it leaves this set, and
        // it leaves the hidden set below together with the composition material.
        if (!artifact) object.insert(ITEMTYPE_CRYSTAL);
        EXPECT_EQ(TypesWithAtb(m, ITEMATB_OBJECT), object);
        std::set<SI32> hidden = {ITEMTYPE_SCROLL, ITEMTYPE_QUEST};
        if (!artifact) hidden.insert({ITEMTYPE_CRYSTAL, ITEMTYPE_COMPOSITIONMATERIAL});
        EXPECT_EQ(TypesWithAtb(m, ITEMATB_HIDELIST), hidden);
        EXPECT_EQ(TypesWithAtb(m, ITEMATB_WEAPON), Range(1, 6));
        EXPECT_EQ(TypesWithAtb(m, ITEMATB_TRADESERVER), (std::set<SI32>{7, 8, 9, 18, 21, 22, 23, 36}));
        EXPECT_EQ(TypesWithAtb(m, 0x8), (std::set<SI32>{17, 18, 19, 21, 22, 23, 24, 31, 32, 36}));
        EXPECT_EQ(TypesWithAtb(m, ITEMATB_SEALING), std::set<SI32>{ITEMTYPE_MANTLE});
        EXPECT_EQ(TypesWithAtb(m, 0x10000000000LL), std::set<SI32>{ITEMTYPE_CRYSTAL});
        EXPECT_EQ(TypesWithAtb(m, 0x100000000000LL), std::set<SI32>{ITEMTYPE_PREMIUM});
        // Unlike the attribute word, the equipment word gives the same sets in both passes.
        EXPECT_EQ(TypesWithEquipAtb(m, ITEMEQUIPATB_EQUIP), Range(1, 16, Range(27, 30)));
        EXPECT_EQ(TypesWithEquipAtb(m, ITEMEQUIPATB_WEAPON), Range(1, 6));
        EXPECT_EQ(TypesWithEquipAtb(m, ITEMEQUIPATB_ARMOUR), (std::set<SI32>{7, 8, 9, 10, 14, 15}));
        EXPECT_EQ(TypesWithEquipAtb(m, 0x4000), (std::set<SI32>{7, 8, 14, 15}));
    }
}

TEST_F(ItemTextTest, SetItemTypeRefusesBadSlotsAndSecondRegistrations) {
    cltItemManagerClient m(nullptr, PROGRAMMODE_CLIENT);
    EXPECT_EQ(m.SetItemType(42, 5, 0, "X", "X"), 0);
    // The report prints only the low 32 bits of the attribute word: 0x100000007 appears as 7.
    EXPECT_EQ(m.SetItemType(-1, 0x100000007LL, 0, "X", "X"), 0);
    EXPECT_EQ(TakeCaptions(), (std::vector<std::string>{"SetItemType(SI32 itemtype, SI64 siatb) 42 5|Error",
                                                        "SetItemType(SI32 itemtype, SI64 siatb) -1 7|Error"}));
    EXPECT_EQ(m.SetItemType(41, 1, 2, "LAST", "Last"), 1);
    // A taken slot is refused without any report, and the first registration stays whole: the code
    // is still LAST and the equipment word is 2, not 8.
    EXPECT_EQ(m.SetItemType(41, 4, 8, "AGAIN", "Again"), 0);
    EXPECT_STREQ(m.GetItemTypeInfo(41)->GetCode(), "LAST");
    EXPECT_EQ(m.GetItemTypeInfo(41)->siEquipAtb, 2);
    EXPECT_TRUE(TakeCaptions().empty());

    // the server shows nothing
    main.siProgramMode = PROGRAMMODE_SERVER;
    // The same slot 42 that was reported above is refused here too, but silently.
    cltItemManagerServer s(PROGRAMMODE_SERVER);
    EXPECT_EQ(s.SetItemType(42, 0, 0, "X", "X"), 0);
    EXPECT_TRUE(TakeCaptions().empty());

    // names and codes are cut within their 128 bytes
    std::string longName(300, 'n');
    // 300 characters are cut to 127, which leaves the last of the 128 bytes for the terminator.
    EXPECT_EQ(m.SetItemType(40, 0, 0, longName.c_str(), longName.c_str()), 1);
    EXPECT_EQ(std::strlen(m.GetItemTypeInfo(40)->GetName()), 127u);
    EXPECT_EQ(std::strlen(m.GetItemTypeInfo(40)->GetCode()), 127u);
}

TEST_F(ItemTextTest, OptionTexts) {
    // The size is what GetOptionText is told, not the real size of the buffer, so small values can
    // test the cutting. The reports are those that one call must leave behind.
    struct Case {
        const char* what;
        UI32 kind1, value1, kind2, value2;
        SI32 size;
        bool result;
        const char* text;
        std::vector<std::string> reports;
    };
    // Tenths are cut, not rounded: 15 shows as +1 and 35 as +3%. The size counts the terminator,
    // so 10 leaves nine characters, "MAG +12%M", and 9 leaves exactly the eight of "MAG +12%". A
    // text missing from the table still counts as a text and returns true, while a skipped kind
    // alone returns false.
    const Case cases[] = {
        {"kind 21 shows the stored value", 21, 15, 0, 0, 256, true, "Rate 15", {}},
        {"kind 22 shows tenths", 22, 15, 0, 0, 256, true, "Sword skill +1", {}},
        {"an ability takes '%' as its second argument", 1, 35, 0, 0, 256, true, "STR +3%", {}},
        {"both options in order", 3, 120, 7, 20, 256, true, "MAG +12%Make sword +2", {}},
        {"option 2 alone", 0, 0, 2, 50, 256, true, "DEX +5%", {}},
        {"no option", 0, 0, 0, 0, 256, false, "", {}},
        {"kind 20 is reported and skipped", 20, 10, 0, 0, 256, false, "", {"vdidjf|f38fdsjf:20"}},
        {"kinds above 29 are reported", 30, 10, 22, 20, 256, true, "Sword skill +2", {"vdidjf|f38fdsjf:30"}},
        {"a text that does not fit its arguments is shown as it stands", 23, 10, 0, 0, 256, true, "Bad %s%n", {}},
        {"arguments in the wrong order", 6, 10, 0, 0, 256, true, "%c%d HND", {}},
        {"an outsized width", 28, 10, 0, 0, 256, true, "Width %9999d", {}},
        {"a missing text", 24, 10, 0, 0, 256, true, "NULL", {"Text Manager NoTextMsg|710: TextMgr\\TextMgr.txt"}},
        {"cut to the buffer", 3, 120, 7, 20, 10, true, "MAG +12%M", {}},
        {"a full buffer takes no second text", 3, 120, 7, 20, 9, true, "MAG +12%", {}},
    };
    for (const Case& c : cases) {
        cltItem it;
        it.Init();
        it.siUnique = 1;
        it.SetOption(0, c.kind1, c.value1);
        it.SetOption(1, c.kind2, c.value2);
        char buf[256];
        // The buffer starts full of 'x', so a missing terminator would show. It also proves that
        // the calls returning false here still empty the buffer.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(it.GetOptionText(buf, c.size), c.result) << c.what;
        EXPECT_STREQ(buf, c.text) << c.what;
        EXPECT_EQ(TakeCaptions(), c.reports) << c.what;
    }
    cltItem it;
    it.Init();
    // The option is a valid one, so the refusals below come from the arguments alone. A negative
    // size leaves the buffer as it was, unlike the case without options, which empties it.
    it.SetOption(0, 1, 30);
    char buf[8] = "keep";
    EXPECT_FALSE(it.GetOptionText(buf, -1));
    EXPECT_STREQ(buf, "keep");
    EXPECT_FALSE(it.GetOptionText(nullptr, 8));
}

TEST_F(ItemTextTest, EnchantElementNames) {
    EXPECT_STREQ(cltItem::GetEnchantTypeName(1), "Fire");
    EXPECT_STREQ(cltItem::GetEnchantTypeName(2), "Water");
    EXPECT_STREQ(cltItem::GetEnchantTypeName(8), "Stone");
    // Numbers on either side of 1 to 8 fall back to the same text, and nothing is reported for
    // them.
    EXPECT_STREQ(cltItem::GetEnchantTypeName(0), "No element");
    EXPECT_STREQ(cltItem::GetEnchantTypeName(9), "No element");
    EXPECT_TRUE(TakeCaptions().empty());
}
