/*
 * Builds letters byte by byte, has cltLetterUnit turn them into text, and compares the result with
 * a small text table whose entries mostly show their own number and the values filled in. The
 * fixture sets up a client with two villages, one item, one named kind and that table. A letter
 * then goes from L through the Text helper into GetText, which finds names through the main object
 * and the global text manager. Loaded texts, the service area and the memory of logged kinds are
 * shared state, so SetUp brings them to a known condition before a test runs. Besides the wording,
 * the tests check the returned flag, the output's bounds, the log and the window marks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltItemLookup.h"
#include "common/systems/cltLetterUnit.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"

namespace {

// A letter written field by field.
class L {
public:
    // Kind and size are the two 16-bit fields at the start of the record, so the setters' offsets
    // count from there and contents begin at 4. The size is only what the letter claims: the
    // setters do not look at it, and a test may give a false one, such as 10 or -5, to see how far
    // GetText reads.
    L(SI32 kind, SI32 size) {
        m.siKind = static_cast<SI16>(kind);
        m.siSize = static_cast<SI16>(size);
    }
    // Each setter writes at a byte offset and returns the same object, so one expression can fill
    // a whole letter. The setter's name fixes the width, 4 bytes here, 2 for i16, 1 for byte and 8
    // for money; the wrong one would spill into the next field or leave part of its own unset.
    L& i32(SI32 at, SI32 v) { return Put(at, &v, 4); }
    L& i16(SI32 at, SI16 v) { return Put(at, &v, 2); }
    L& byte(SI32 at, UI8 v) { return Put(at, &v, 1); }
    L& money(SI32 at, SI64 v) { return Put(at, &v, 8); }
    // The terminator is copied as well, so "Bob" at offset 16 takes bytes 16 to 19.
    L& text(SI32 at, const char* t) { return Put(at, t, std::strlen(t) + 1); }
    // Stores the packed 32-bit word of a cltDate with hour and minute 0. Year 5, month 6, day 7
    // comes back as 5-6-7 or 5.6.7, depending on the text that shows it.
    L& date(SI32 at, SI32 y, SI32 mo, SI32 d) {
        cltDate date;
        date.Set(y, mo, d, 0, 0);
        const UI32 w = date.GetWord();
        return Put(at, &w, 4);
    }
    // Returns a reference into this object. A temporary L lives only to the end of its full
    // expression, so a letter that is used later has to be copied, as the tests below do with
    // their named letters.
    const cltLetterUnit& get() const { return m; }

private:
    // The caller must keep offset plus length inside cltLetterUnit. Copying bytes also allows
    // unaligned fields, such as the name at offset 5 in kind 11.
    L& Put(SI32 at, const void* p, size_t n) {
        std::memcpy(reinterpret_cast<UI8*>(&m) + at, p, n);
        return *this;
    }
    cltLetterUnit m;
};

class Items : public cltItemLookup {
public:
    // Item 100 is the only one there is. The 101 of the "no item" rows and the 0 of a field left
    // unset are both unregistered and have a null name.
    bool IsRegisteredItem(SI32 unique) const override { return unique == 100; }
    SI32 GetScrollFunction(SI32) const override { return 0; }
    const char* GetName(SI32 unique) const override { return unique == 100 ? "Sword" : nullptr; }
};

// Texts that show their number and what filled them: T and R texts their tags, P texts their
// conversions.
constexpr const char* kTexts =
    "1947\tChief\n3796\tMarket\n1123\tMin3\n1214\tLand\n"
    "2898\t2898:#year#-#month#-#day# #duty#\n2899\t2899:#year#-#month#-#day# #duty#\n"
    "2900\tSold\n2901\tRented\n2902\t2902:#village##index#\n5838\t5838:%d %s\n"
    "2903\t2903:#village#/#index#/#count#/#money#\n2904\t2904:#village#/#index#/#money#\n"
    "2905\t2905:#what#,#amount#,#money#,#result#,#fee#\n2906\t2906:#what#,#amount#,#money#,#result#,#fee#\n"
    "2907\t2907:#item# #num# #money# #fee#\n9833\t9833:#item# #num# #money# #fee#\n9856\tP9856\n"
    "2909\t2909:#item# #num# #money#\n2910\t2910:#item# #num#\n2911\t2911:#village# #index# #month#\n"
    "2912\t2912:#village# #index#\n2917\t2917:#village# #money#\n2913\t2913:#village# #money#\n"
    "2914\t2914:%s+%s\n2915\t2915:%s\n"
    "2916\t2916:#user# #inc# #result# #money# #exp#\n10017\t10017:#user# #money#\n10018\t10018:#user# #money#\n"
    "7134\t7134:#village# #money#\n2918\t2918:#village# #who# #money#\n2919\t2919:%s\n2920\t2920:%s\n"
    "2921\t2921:#user# #level# #item# #num# #exp#\n2922\t2922:#where# #whose# #loss# #left#\n"
    "2923\t2923:#village# #rate# #money#\n2924\t2924:#village# #whatkind# #money#\n2908\t2908:#money# #fee#\n"
    "2925\t2925:#horse# #money#\n2926\t2926:%s\n2929\t2929:#village#|#struct#|#item#|#num#\n"
    "2930\t2930:#s1# #s2# #money# #fee#\n2931\t2931:#s1# #s2# #money#\n2932\t2932:#s1# #s2#\n"
    "2933\t2933:#s1# #s2# #money# #fee#\n2934\t2934:#s1# #s2# #money#\n2935\t2935:%s %s\n2939\t2939:%s\n"
    "2940\t2940:#village# #amount# #money#\n2941\t2941:#village# #money#\n2942\t2942:#village# #money#\n"
    "2946\t2946:#village# #index#\n2947\t2947:#village# #index# #count# #money#\n"
    "2948\t2948:#village# #index# #money#\n2949\t2949:#village##index#\n2950\t2950:#village# #index# #month#\n"
    "2951\t2951:%s\n2952\t2952:%d.%d.%d\n2953\t2953:%d.%d.%d\n2954\t2954:%d.%d.%d\n"
    "2936\t2936:#s1# #s2# #money# #fee#\n2937\t2937:#s1# #s2# #money#\n2938\t2938:%s %s\n"
    "3251\t3251:#village# #index#\n3252\t3252:#village# #index# #count# #money#\n"
    "3253\t3253:#village# #index# #money#\n3254\t3254:#village##index#\n3255\t3255:#village# #index# #month#\n"
    "5152\t5152:%s %d.%d.%d\n5153\t5153:%s %d.%d.%d\n5181\tP5181\n5527\t5527:%d.%d.%d\n5528\t5528:%d.%d.%d\n"
    "5832\tP5832\n6011\t6011:%s\n6012\t6012:%s\n7513\t7513:%s|%s|%d|%s\n8651\t8651:%s|%s\n"
    "6254\t6254:#amount# #money#\n6258\t6258:#amount# #itemname# #acu# #user# #server#\n"
    "6385\t6385:%s %d %d %d\n6253\t6253:%d %s %d\n6276\t6276:#year#.#month#.#day# #acu# #money#\n"
    "6427\t6427:%s %d %s %d\n6564\tP6564\n6565\tP6565\n6566\t6566:#money#\n6567\tP6567\n6597\t6597:#money#\n"
    "6599\tP6599\n6600\tP6600\n6646\tP6646\n6629\tP6629\n6695\t6695:%s %s %d %d\n"
    "7104\tP7104\n8427\tP8427\n10059\tP10059\n6706\tP6706\n8690\tP8690\n"
    "6740\t6740:[%s]\n6742\t6742:#gp# #money# #itemname# #amount#\n6744\t6744:[%s]\n6864\t6864:%s\n"
    "10023\t10023:%s\n10025\t10025:%s\n10029\t10029:%s %d %s %d\n10030\t10030:%d %s %d\n"
    "10061\t10061:%s %s\n10065\t10065:%s %s\n10067\t10067:%s %s\n10063\t10063:%s %s %s\n"
    "10188\t10188:#itemname# for ##\n8781\t8781:Hi #name#\n9123\t9123:#mentorname# #disciplename#\n"
    "8930\tP8930\n";

// A client with villages 3 ("Oak") and 4 ("Elm"), the item 100 ("Sword") and the kind DOG ("Dog").
class LetterTextTest : public chartest::CharTest {
protected:
    // The base SetUp and Start run first because everything after them works on the main object.
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);
        if (!MainManager<cltLog>(main.get())) main->Install(MainManagerMember<cltLog>(), new cltLog());
        villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
        villages->AddVillage(3, "Oak", 10, 10, 0, 0, false, false);
        villages->AddVillage(4, "Elm", 20, 10, 0, 0, false, false);
        std::strcpy(kinds->GetKindInfo(chartest::KIND_DOG)->szName, "Dog");
        // This is a raw pointer to a fixture member. TearDown sets it back to null before the base
        // class tears down, so main does not keep the address of a lookup that ends with the test.
        main->pclItemLookup = &items;
        main->uiServiceArea = ConstServiceArea_Korea;
        // The text manager is global. It is initialised here and again in TearDown, so that texts
        // changed by one test, such as 10030 further down, do not reach the next.
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes(kTexts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        dir.MakeDir("Config");
        // The record of kinds already logged belongs to the class, not to one letter, and outlives
        // a test. Without this call a kind refused earlier could be missing from the log that a
        // later test reads.
        cltLetterUnit::ForgetLoggedKinds();
    }
    void TearDown() override {
        main->pclItemLookup = nullptr;
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    // Runs GetText on a buffer with 16 more bytes than it is told about, all filled with 'x'. A
    // changed byte in that tail means a write past the given size. The fill also shows up an
    // output that was never written: an untouched buffer would come back as a row of x's, so a
    // refused letter passes as "" only if GetText wrote a terminator at the front.
    static std::string Text(const cltLetterUnit& letter, bool* ok = nullptr, SI32 size = 1024) {
        std::vector<char> out(static_cast<size_t>(size) + 16, 'x');
        const bool result = letter.GetText(out.data(), size);
        if (ok) *ok = result;
        for (size_t i = static_cast<size_t>(size); i < out.size(); ++i) EXPECT_EQ(out[i], 'x') << "past the output";
        // The length is bounded by size, so output without a terminator is returned at its full
        // size instead of being read further. The tests on small sizes rely on this to notice a
        // missing terminator.
        return std::string(out.data(), ::strnlen(out.data(), static_cast<size_t>(size)));
    }

    cltVillageManager* villages = nullptr;
    Items items;
};

// Rows of one kind differ in a flag, count or amount that leads to another branch. Traced for kind
// 4: village 3 at offset 4, index 1 at 8, count 5 at 24 and money 1000 at 32 give
// "2903:Oak/2/5/1,000", because stored indexes start at 0 but are shown from 1, and money is
// grouped by thousands. With the count left at 0, the same kind uses text 2904 and takes its money
// from offset 16 instead.
TEST_F(LetterTextTest, EveryKindBuildsItsTextFromItsFields) {
    // Kind 60 holds a day count with 360 days to the year and 30 to the month. Its row has 5 * 360
    // + 2 * 30 + 3 = 1863: that is year 5 with 63 days left, then month 2 + 1 and day 3 + 1, shown
    // as 5.3.4. The year is not raised by one. Its amount at offset 16 is printed before the one
    // at 8, because the text names #acu# first.
    struct Case {
        // Begins with the letter's kind and then names the branch; it is printed on failure, since
        // all rows share the same two checks.
        const char* what;
        // The rows rely on fields that no setter touched reading as 0. Kind 77 sets only the money
        // at 48, so its item has no name and the text becomes "10188: for 5,000".
        L letter;
        // Kept apart from the text because an empty text is not always a refusal: for the unknown
        // item 101, kind 6 returns true and kind 7 returns false, both with nothing written.
        bool ok;
        // The leading number tells which table entry was chosen. Inserted values must stay plain
        // data: in kind 78 the name "50%s off" has to come out unchanged and may not be taken as a
        // format.
        const char* text;
    } cases[] = {
        {"1 post", L(1, 24).byte(4, 1).byte(5, 3).date(8, 5, 6, 7), true, "2898:5-6-7 Oak Chief"},
        {"2 ministry", L(2, 24).byte(4, 4).byte(5, 3).date(8, 5, 6, 7).byte(12, 3), true, "2899:5-6-7 Min3"},
        {"3 sold", L(3, 36).i32(4, 1).i32(8, 3).i32(12, 0), true, "Sold2902:Oak1"},
        {"3 rented", L(3, 36).i32(4, 2).i32(8, 4).i32(12, 2), true, "Rented2902:Elm3"},
        {"3 case 3", L(3, 36).i32(4, 3).i32(12, 4).text(16, "Bob"), true, "5838:5 Bob"},
        // the sender's largest number: wrapped, not an overflow
        {"3 case 3 at the top", L(3, 36).i32(4, 3).i32(12, 2147483647).text(16, "Bob"), true, "5838:-2147483648 Bob"},
        {"4 index 1", L(4, 40).i32(4, 3).i32(8, 0).money(16, 1234567), true, "2904:Oak/1/1,234,567"},
        {"4 count", L(4, 40).i32(4, 3).i32(8, 1).i32(24, 5).money(32, 1000), true, "2903:Oak/2/5/1,000"},
        {"4 no village", L(4, 40).i32(4, 9), true, ""},
        {"5 fee", L(5, 32).i16(4, 3).i16(6, 1).i32(8, 10).i32(12, 2).money(16, 5000).money(24, 50), true,
         "2905:Oak,10,5,000,2,50"},
        {"5 no fee", L(5, 32).i16(4, 3).i32(8, 10).i32(12, 2).money(16, 5000).money(24, 50), true,
         "2906:Oak,10,5,000,2,"},
        {"6", L(6, 32).i16(4, 100).i16(6, 2).money(8, 300).money(16, 3), true, "2907:Sword 2 300 3"},
        {"6 flagged", L(6, 32).i16(4, 100).i16(6, 2).byte(24, 1), true, "9833:Sword 2 0 0"},
        {"6 no item", L(6, 32).i16(4, 101), true, ""},
        {"7 flagged", L(7, 24).byte(16, 1), true, "P9856"},
        {"7 no item", L(7, 24).i16(4, 101), false, ""},
        {"7 no money", L(7, 24).i16(4, 100).i16(6, 3), true, "2910:Sword 3"},
        {"7 money", L(7, 24).i16(4, 100).i16(6, 3).money(8, 9000), true, "2909:Sword 3 9,000"},
        {"8", L(8, 10).i16(4, 3).i16(6, 0).i16(8, 6), true, "2911:Oak 1 6"},
        {"9", L(9, 8).i16(4, 4).i16(6, 1), true, "2912:Elm 2"},
        {"10 small", L(10, 16).byte(4, 0).i16(6, 3).money(8, 1000), true, "2917:Oak 1,000"},
        {"10", L(10, 16).byte(4, 1).i16(6, 3).money(8, 1000), true, "2913:Oak 1,000"},
        {"10 other", L(10, 16).byte(4, 2), false, ""},
        {"11 both", L(11, 26).byte(4, 1).text(5, "Ann"), true, "2914:Ann+Ann"},
        {"11", L(11, 26).text(5, "Ann"), true, "2915:Ann"},
        {"12 50", L(12, 48).i16(4, 7).text(6, "Ann").money(32, 10).i32(40, 99), true, "2916:Ann 7 50 10 99"},
        {"12 10017", L(12, 48).text(6, "Ann").money(32, 10).byte(44, 1), true, "10017:Ann 10"},
        {"12 10018", L(12, 48).text(6, "Ann").money(32, 10).byte(44, 2), true, "10018:Ann 10"},
        {"12 other", L(12, 48).byte(44, 3), true, ""},
        {"13 chief", L(13, 16).byte(4, 1).byte(5, 3).money(8, 2000), true, "7134:Oak 2,000"},
        {"13 post", L(13, 16).byte(4, 4).byte(5, 3).money(8, 2000), true, "2918:Oak Oak Market 2,000"},
        {"13 no village", L(13, 16).byte(4, 4).byte(5, 9), false, ""},
        {"14", L(14, 24).text(4, "Cat"), true, "2919:Cat"},
        {"15", L(15, 24).text(4, "Cat"), true, "2920:Cat"},
        {"16", L(16, 32).i16(4, 12).text(6, "Ann").i16(26, 100).i16(28, 2).i16(30, 40), true,
         "2921:Ann 12 Sword 2 40"},
        {"16 no item", L(16, 32).i16(26, 5), true, ""},
        {"17", L(17, 20).i32(4, 3).i32(8, 4).i32(12, 5).i32(16, 6), true, "2922:Elm Oak 5 6"},
        {"18", L(18, 24).i32(4, 3).money(8, 1000).i32(16, 4), true, "2923:Oak 4 1,000"},
        {"19", L(19, 24).i32(4, 3).money(16, 1000), true, "2924:Oak Land 1,000"},
        {"20", L(20, 24).money(8, 1000).money(16, 10), true, "2908:1,000 10"},
        {"21 no money", L(21, 24).text(4, "Pony"), true, "2926:Pony"},
        {"21", L(21, 24).text(4, "Pony").money(16, 50), true, "2925:Pony 50"},
        {"25", L(25, 16).i32(4, 3).i32(8, 2).i16(12, 100).i16(14, 3), true, "2929:Oak||Sword|3"},
        {"26", L(26, 32).i32(4, 3).i32(8, 0).money(16, 7).money(24, 1), true, "2930:Oak 1 7 1"},
        {"27 no village", L(27, 24).i32(4, 9), false, ""},
        {"27 no money", L(27, 24).i32(4, 3).i32(8, 1), true, "2932:Oak 2"},
        {"27", L(27, 24).i32(4, 3).i32(8, 1).money(16, 5), true, "2931:Oak 2 5"},
        {"29 no kind", L(29, 32).i32(4, 999), false, ""},
        {"29 no money", L(29, 32).i32(4, chartest::KIND_DOG).text(8, "Rex"), true, "2935:Dog Rex"},
        {"29", L(29, 32).i32(4, chartest::KIND_DOG).text(8, "Rex").money(24, 5), true, "2934:Dog Rex 5"},
        {"30", L(30, 8).i32(4, 4), true, "2939:Elm"},
        {"31 amount", L(31, 32).i32(4, 1).i32(8, 3).i32(12, 9).money(16, 1000), true, "2940:Oak 9 1,000"},
        {"31 2941", L(31, 32).i32(8, 3).i32(24, 1).money(16, 1000), true, "2941:Oak 1,000"},
        {"31 2942", L(31, 32).i32(8, 3).money(16, 1000), true, "2942:Oak 1,000"},
        {"34", L(34, 8).i16(4, 3).i16(6, 4), true, "2946:Oak 5"},
        {"35 count", L(35, 40).i32(4, 3).i32(8, 0).i32(24, 2).money(32, 10), true, "2947:Oak 1 2 10"},
        {"35", L(35, 40).i32(4, 3).i32(8, 0).money(16, 10), true, "2948:Oak 1 10"},
        {"35 no village", L(35, 40).i32(4, 9), true, ""},
        {"36", L(36, 16).i32(4, 2).i32(8, 3).i32(12, 0), true, "Rented2949:Oak1"},
        {"37", L(37, 10).i16(4, 3).i16(6, 1).i16(8, 3), true, "2950:Oak 2 3"},
        {"38", L(38, 12).i32(4, 2).date(8, 5, 6, 7), true, "2953:5.6.7"},
        {"38 other", L(38, 12).i32(4, 4), false, ""},
        {"41", L(41, 8).i16(4, 3), true, "2951:Oak"},
        {"42", L(42, 40).i32(4, chartest::KIND_DOG).text(8, "Rex").money(24, 3).money(32, 1), true, "2936:Dog Rex 3 1"},
        {"42 no kind", L(42, 40).i32(4, 999), false, ""},
        {"43 no money", L(43, 32).i32(4, chartest::KIND_DOG).text(8, "Rex"), true, "2938:Dog Rex"},
        {"43", L(43, 32).i32(4, chartest::KIND_DOG).text(8, "Rex").money(24, 5), true, "2937:Dog Rex 5"},
        {"44 1", L(44, 8).i16(4, 1), true, ""},
        {"44 3", L(44, 8).i16(4, 3), true, ""},
        {"44 2", L(44, 8).i16(4, 2), false, ""},
        {"45", L(45, 8).i16(4, 3).i16(6, 0), true, "3251:Oak 1"},
        {"46", L(46, 40).i32(4, 4).i32(8, 1).money(16, 10), true, "3253:Elm 2 10"},
        {"46 count", L(46, 40).i32(4, 4).i32(8, 1).i32(24, 3).money(32, 10), true, "3252:Elm 2 3 10"},
        {"47", L(47, 16).i32(4, 1).i32(8, 3).i32(12, 0), true, "Sold3254:Oak1"},
        {"48", L(48, 10).i16(4, 3).i16(6, 0).i16(8, 2), true, "3255:Oak 1 2"},
        {"49 0", L(49, 16).i32(4, 3).date(8, 5, 6, 7), true, "5152:Oak 5.6.7"},
        {"49 1", L(49, 16).i32(4, 3).date(8, 5, 6, 7).byte(12, 1), true, "5153:Oak 5.6.7"},
        {"49 2", L(49, 16).i32(4, 3).date(8, 5, 6, 7).byte(12, 2), true, "5153:Oak 5.6.7\r\nP5181"},
        {"51 1", L(51, 12).i32(4, 1).date(8, 5, 6, 7), true, "5527:5.6.7"},
        {"51 2", L(51, 12).i32(4, 2).date(8, 5, 6, 7), true, "5528:5.6.7"},
        {"51 other", L(51, 12).i32(4, 3), true, ""},
        {"52", L(52, 4), true, "P5832"},
        {"53 1", L(53, 24).i32(4, 1).i32(8, 3), true, "6011:Oak"},
        {"53 other", L(53, 24).i32(4, 2).i32(8, 3), true, "6012:Oak"},
        {"54 title", L(54, 304).text(6, "Ann").text(26, "Body").text(226, "Title").i32(276, 9), true,
         "7513:Ann|Title|9|Body"},
        {"54 no title", L(54, 304).text(6, "Ann").text(26, "Body"), true, "8651:Ann|Body"},
        {"54 empty", L(54, 304), true, ""},
        {"56", L(56, 24).money(8, 1000).money(16, 2000), true, "6254:1,000 2,000"},
        {"57", L(57, 56).i16(4, 100).i16(6, 3).money(8, 40).text(16, "Srv").text(36, "Ann"), true,
         "6258:3 Sword 40 Ann Srv"},
        {"58", L(58, 36).text(4, "Ann").i32(24, 1).i32(28, 2).i32(32, 3), true, "6385:Ann 1 2 3"},
        {"59", L(59, 16).i32(4, 5).i32(8, 100).i32(12, 6), true, "6253:5 Sword 6"},
        {"60", L(60, 32).money(8, 10).money(16, 20).i32(24, 5 * 360 + 2 * 30 + 3), true, "6276:5.3.4 20 10"},
        {"61", L(61, 36).text(4, "Ann").i32(24, 1).i32(28, 100).i32(32, 2), true, "6427:Ann 1 Sword 2"},
        {"62 set", L(62, 8).i32(4, 1), true, "P6564"},
        {"62", L(62, 8), true, "P6565"},
        {"63 set money", L(63, 16).i32(4, 1).money(8, 5), true, "6566:5"},
        {"63 set none", L(63, 16).i32(4, 1), true, ""},
        {"63 none", L(63, 16), true, "P6567"},
        {"63 money", L(63, 16).money(8, 5), true, "6597:5"},
        {"64 set", L(64, 8).i32(4, 1), true, "P6599"},
        {"64", L(64, 8), true, "P6600"},
        {"65", L(65, 4), true, "P6646"},
        {"66 none", L(66, 8), true, ""},
        {"66", L(66, 8).i32(4, 1), true, "P6629"},
        {"67", L(67, 40).i32(8, 5).text(12, "Ann").text(25, "Bo"), true, "6695:Ann Bo 2 30"},
        {"68 0", L(68, 6).byte(4, 0), true, "P7104"},
        {"68 1", L(68, 6).byte(4, 1), true, "P8427"},
        {"68 2", L(68, 6).byte(4, 2), true, "P10059"},
        {"76", L(76, 4), true, "P10059"},
        {"68 3", L(68, 6).byte(4, 3), true, "P6706"},
        {"68 4 off", L(68, 6).byte(4, 4), true, ""},
        {"69", L(69, 8).i32(4, 5), true, "6740:[]"},
        {"70", L(70, 24).i32(4, 3).money(8, 1000).i32(16, 100).i32(20, 2), true, "6742:3 1,000 Sword 2"},
        {"71", L(71, 8).i32(4, 5), true, "6744:[]"},
        {"72", L(72, 24).text(4, "Ann"), true, "6864:Ann"},
        {"73 0", L(73, 26).text(5, "Ann"), true, "10023:Ann"},
        {"73 1", L(73, 26).byte(4, 1).text(5, "Ann"), true, "10025:Ann"},
        {"73 other", L(73, 26).byte(4, 2), true, ""},
        {"74 10030", L(74, 40).byte(4, 1).i32(28, 3).i32(32, 100).i32(36, 4), true, "10030:3 Sword 4"},
        {"74 10029", L(74, 40).byte(4, 0).text(6, "Ann").i32(28, 3).i32(32, 100).i32(36, 4), true,
         "10029:Ann 3 Sword 4"},
        {"74 other", L(74, 40).byte(4, 2), true, ""},
        {"75 a c", L(75, 50).byte(4, 1).text(26, "Bo").byte(46, 1).i16(48, 100), true, "10065:Bo Sword"},
        {"75 a", L(75, 50).byte(4, 1).text(26, "Bo").i16(48, 100), true, "10061:Bo Sword"},
        {"75 a b", L(75, 50).byte(4, 1).byte(5, 1), true, ""},
        {"75 b c", L(75, 50).byte(5, 1).text(6, "Ann").byte(46, 1).i16(48, 100), true, "10067:Ann Sword"},
        {"75 b", L(75, 50).byte(5, 2).text(6, "Ann").text(26, "Bo").i16(48, 100), true, "10063:Bo Ann Sword"},
        {"75 other", L(75, 50).byte(5, 4), true, ""},
        {"77", L(77, 140).money(48, 5000), true, "10188: for 5,000"},
        {"78 percent", L(78, 24).text(4, "50%s off"), true, "8781:Hi 50%s off"},
        {"79", L(79, 44).text(4, "Ann").text(24, "Bo"), true, "9123:Ann Bo"},
        {"80", L(80, 4), true, "P8930"},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check can pass only if GetText's
        // result was really handed back.
        bool ok = !c.ok;
        EXPECT_EQ(Text(c.letter.get(), &ok), c.text) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
    }
    // kinds 3 and 36 with an unknown result report it and still tell the place
    platform::TakeRecordedErrors();
    // A result of 1 puts "Sold" in front and 2 puts "Rented"; 3 is neither, so the place stands
    // without a prefix.
    EXPECT_EQ(Text(L(36, 16).i32(4, 3).i32(8, 3).get()), "2949:Oak1");
    // Kind 49 accepts 0, 1 and 2 in its byte at offset 12. For 3 it has no text to fall back on,
    // so the output stays empty.
    EXPECT_EQ(Text(L(49, 16).byte(12, 3).get()), "");
    // One report for each of the two calls above, in their order, ending in the value 3 that was
    // not known. The whole list is compared, which is why earlier errors were taken away first.
    const auto reports = chartest::TakeReports();
    EXPECT_EQ(reports, (std::vector<std::string>{"fdv8fdfds|vfj8fds:3", "fdv8fdfds2|vfj8fds2:3"}));
}

// Under Korea, a 1 in byte 44 sends kind 12 to text 10017. Under Japan the same byte still leads
// to 2916, and the increase of 7 is shown with a result of 20, where the Korean row shows 50: the
// result lies 13 above the increase here and 43 above it there.
TEST_F(LetterTextTest, TheServiceAreaAndTheSwitchesChooseTheirTexts) {
    main->uiServiceArea = ConstServiceArea_Japan;
    EXPECT_EQ(Text(L(12, 48).i16(4, 7).text(6, "Ann").byte(44, 1).get()), "2916:Ann 7 20 0 0");
    main->uiServiceArea = ConstServiceArea_Korea;
    // The row "68 4 off" has the same letter and gives an empty text, so this switch alone decides
    // whether P8690 appears.
    main->SetCountrySwitch(132, true);
    EXPECT_EQ(Text(L(68, 6).byte(4, 4).get()), "P8690");

    // the Chinese editions put the item last, and China and QZT-China add an ending
    std::string texts = kTexts;
    // This must match the entry in kTexts exactly. If find returned npos, the replace below would
    // throw std::out_of_range.
    const std::string english = "10030\t10030:%d %s %d\n";
    // Moving %s to the end changes the types the format expects, so GetText has to pass both
    // numbers before the name in these areas; a name handed to %d would be undefined behaviour.
    texts.replace(texts.find(english), english.size(), "10030\t10030:%d %d %s\n10198\t+A\n10199\t+B\n");
    g_clTextMgr.Init();
    const std::string table = testsupport::TableBytes(texts);
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(table.data(), table.size(), 1));
    // The 2 in byte 5 selects the ending 10199, "+B". Text 10198 is loaded too, so a wrong choice
    // would show as "+A".
    const cltLetterUnit gift = L(74, 40).byte(4, 1).byte(5, 2).i32(28, 3).i32(32, 100).i32(36, 4).get();
    // Taiwan shares the order of values but gets no ending, so the two rules are checked
    // separately. Under Korea the same numbers and item read "3 Sword 4".
    for (UI32 area : {ConstServiceArea_China, ConstServiceArea_QZTChina, ConstServiceArea_Taiwan}) {
        main->uiServiceArea = area;
        EXPECT_EQ(Text(gift), area == ConstServiceArea_Taiwan ? "10030:3 4 Sword" : "10030:3 4 Sword+B") << area;
    }
}

TEST_F(LetterTextTest, TheSummonMarketSaleMarksItsWindowWhileOpen) {
    const cltLetterUnit sale = L(28, 40).i32(4, chartest::KIND_DOG).text(8, "Rex").money(24, 9).money(32, 1).get();
    std::vector<SI32> marked;
    core.markDialogDirty = [&marked](SI32 index) { marked.push_back(index); };
    // Messages sent while the fixture started up are dropped, so the check below sees only what
    // GetText might send.
    main->sent.clear();
    EXPECT_EQ(Text(sale), "2933:Dog Rex 9 1");
    EXPECT_TRUE(marked.empty());
    // Only window 178 is reported open. The text stays the same as before, and the one mark comes
    // from this second call, which shows that building the text has a side effect that depends on
    // the window.
    core.hasDialog = [](SI32 index) { return index == 178; };
    EXPECT_EQ(Text(sale), "2933:Dog Rex 9 1");
    EXPECT_EQ(marked, std::vector<SI32>{178});
    // the window asks on its tick; the letter sends nothing itself
    EXPECT_TRUE(main->sent.empty());
    bool ok = true;
    // Kind 999 does not exist, so the letter is refused before the window is marked: 178 is still
    // open here, yet the count of marks stays at 1.
    EXPECT_EQ(Text(L(28, 40).i32(4, 999).get(), &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(marked.size(), 1u);
}

TEST_F(LetterTextTest, KindsWithoutATextAreRefusedAndLoggedOncePerKind) {
    // 22 comes twice to show that a repeated refusal still returns false but adds no second log
    // line. 81 lies just past the highest kind in the table above, 22 and 55 are gaps inside it,
    // and -3 checks that a negative kind is refused like the others.
    for (SI32 kind : {0, 22, 81, 22, 55, -3}) {
        bool ok = true;
        EXPECT_EQ(Text(L(kind, 8).get(), &ok), "") << kind;
        EXPECT_FALSE(ok) << kind;
    }
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());  // no box
    const std::string log = dir.Read("Config/MsgBoxError.log");
    for (const char* line : {"cltLetterUnit::GetText [0]", "cltLetterUnit::GetText [22]", "cltLetterUnit::GetText [81]",
                             "cltLetterUnit::GetText [55]", "cltLetterUnit::GetText [-3]"}) {
        // The closing bracket belongs to the searched text, so one kind cannot match the beginning
        // of a longer number. The second search starts one character after the first hit and must
        // find nothing.
        const size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << line;
    }
}

// The letters cover the different ways GetText builds its output, since each of them has to
// respect the size by itself.
TEST_F(LetterTextTest, NoOutputPassesItsSizeAndATextIsReadOnlyToTheRecordsEnd) {
    // the output's size, for each form
    const cltLetterUnit forms[] = {
        L(4, 40).i32(4, 3).money(16, 1234567).get(),            // T
        L(56, 24).money(8, 1000).money(16, 2000).get(),          // R
        L(58, 36).text(4, "Annabel").i32(24, 1).get(),           // P
        L(54, 304).text(6, "Ann").text(26, "Body").get(),        // P256
        L(80, 4).get(),                                          // plain
        L(78, 24).text(4, "Someone").get(),                      // the 128-byte work text
    };
    // Size 1 has room for the terminator alone, so the text must be empty; the other sizes cut the
    // longer texts somewhere in the middle.
    for (const cltLetterUnit& letter : forms)
        for (SI32 size : {1, 2, 5, 9}) {
            const std::string text = Text(letter, nullptr, size);
            // Strictly less, because one byte of the size belongs to the terminator. Writes beyond
            // the size are caught inside Text.
            EXPECT_LT(text.size(), static_cast<size_t>(size)) << letter.GetKind() << "/" << size;
        }
    char none[4] = "abc";
    // With size 0 not even a terminator fits, so GetText must return false and leave the buffer as
    // it was.
    EXPECT_FALSE(L(80, 4).get().GetText(none, 0));
    EXPECT_STREQ(none, "abc");

    // a name that runs past the record's end stops there
    L cut(14, 10);
    // All twelve letters are in memory, but the record claims 10 bytes and the name starts at 4,
    // so 10 - 4 = 6 of them may be read: ABCDEF.
    cut.text(4, "ABCDEFGHIJKL");
    EXPECT_EQ(Text(cut.get()), "2919:ABCDEF");
    // A negative size leaves no bytes for the name. It must not turn into a huge unsigned length,
    // so the text ends right after its number.
    L negative(14, -5);
    negative.text(4, "ABC");
    EXPECT_EQ(Text(negative.get()), "2919:");
    // a record given as fewer bytes than its size field says reads zeros beyond them
    const UI8 raw[] = {14, 0, 24, 0, 'Z', 'Y'};
    // The six bytes are kind 14, a claimed size of 24 and two letters. Reading up to the claimed
    // size finds a zero after "ZY", which ends the name there.
    EXPECT_EQ(Text(cltLetterUnit(raw, sizeof raw)), "2919:ZY");
}

}  // namespace
