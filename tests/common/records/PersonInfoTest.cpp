/*
 * Pins down the complete person record and its parts: default values, byte offsets, copying, text
 * dumps and the rules for buffs, organs, timed services, guild membership and daily quests. Many
 * checks compare raw bytes, because the record is filled from and sent as plain memory, so moving
 * a field or leaving stray padding fails them. Random draws and the clock are replaced by scripted
 * values where a rule depends on them, and both are put back afterwards. The final test sets every
 * field of the basic record through one call and compares it with a second record written by hand
 * at fixed offsets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/TagWriter.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/common/records/PersonTestSupport.h"

using persontest::Bytes;

namespace {

// Looks at every byte in the range, so nonzero padding counts as a failure too.
bool AllZero(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i]) return false;
    return true;
}

// Feeds the game's random function a fixed list of draws for the life of the object. The
// destructor removes the script, so the draws cannot leak into the next block or test even when a
// check leaves the scope early.
struct RandScript {
    explicit RandScript(std::vector<int> v) { platform::ScriptGameRand(v); }
    ~RandScript() { platform::ClearGameRandScript(); }
};

}  // namespace

TEST(PersonInfo, ConstructedPersonReadsTheDefaults) {
    auto p = std::make_unique<cltPersonInfo>();
    EXPECT_STREQ(p->clBI.GetName(), "NOPERSONNAME");
    EXPECT_EQ(p->clBI.clPerson.GetPersonID(), 0);
    EXPECT_EQ(p->clBI.GetKind(), 0);
    EXPECT_STREQ(p->clBI.clTeacher.szName, "NOPERSONNAME");
    EXPECT_STREQ(p->clBI.clRecommender.GetName(), "NOPERSONNAME");
    EXPECT_EQ(p->clBI.siCountryCode, -1);
    EXPECT_EQ(p->clBI.clGuild.uiGrade, 3);
    EXPECT_EQ(p->clBI.clGuild.uiStatus, 0);
    EXPECT_FALSE(p->clBI.clGuild.IsMember());
    EXPECT_EQ(p->clBI.clBufInfo.clActive.siWordCount, 2);
    // Slot numbers are the exception to a zeroed block: each slot carries its own index, and the
    // slot functions refuse a slot whose number does not match.
    for (SI32 i = 0; i < MAX_TIMEUSE_SLOT; ++i) EXPECT_EQ(p->clBI.clTimeUse.clSlot[i].siSlot, i);
    EXPECT_EQ(p->clBI.siValue652, 1);

    EXPECT_EQ(p->clIP.GetLevel(), 1);
    EXPECT_EQ(p->clIP.GetLife(), 20);
    EXPECT_EQ(p->clIP.GetMana(), 20);
    EXPECT_EQ(p->clIP.clCommon.clBA.siStr, 5);
    EXPECT_EQ(p->clIP.clCommon.clBA.siHnd, 5);  // 0 in the common record, 5 for a person
    EXPECT_EQ(p->clIP.clCommon.clBA.siWis, 0);
    EXPECT_EQ(p->clIP.clCommon.siBonus, 5);
    EXPECT_EQ(p->clIP.siSkillBonus, 1);
    EXPECT_EQ(p->clIP.siMoney, 0);

    EXPECT_EQ(p->clHealthInfo.uiHealthPoint, 100);
    EXPECT_EQ(p->clHealthInfo.GetOrgan(1), 0);
    EXPECT_EQ(p->clHorseInfo.uiAutoFeed, 1);  // fed automatically, not riding
    EXPECT_EQ(p->clHorseInfo.uiRiding, 0);
    EXPECT_EQ(p->clHorseInfo.siCurrentHorseIndex, 0);

    // Everything else starts at zero, padding included.
    EXPECT_TRUE(AllZero(&p->clCharSkill, sizeof p->clCharSkill));
    EXPECT_TRUE(AllZero(&p->clCharItem, sizeof p->clCharItem));
    // The zero check runs from the rank part up to the health part and resumes at the quest part.
    // Health and horse data lie between and are left out, as they have nonzero defaults such as
    // 100 health points and automatic feeding.
    EXPECT_TRUE(AllZero(&p->clCharRank, offsetof(cltPersonInfo, clHealthInfo) - offsetof(cltPersonInfo, clCharRank)));
    EXPECT_TRUE(AllZero(&p->clQuestInfo, sizeof(cltPersonInfo) - offsetof(cltPersonInfo, clQuestInfo)));
}

TEST(PersonInfo, HandMadeBytesLandInTheirFields) {
    // A record as the database handler hands it over, built byte by byte at the part offsets.
    std::vector<unsigned char> raw(sizeof(cltPersonInfo), 0);
    // Copies bytes to an absolute offset of the record. Numbers are listed low byte first, so
    // 0x39, 0x30 is 0x3039 = 12345.
    auto put = [&](size_t at, std::vector<unsigned char> bytes) { std::memcpy(&raw[at], bytes.data(), bytes.size()); };
    put(0, {0x39, 0x30, 0, 0});              // idnum 12345
    put(26, {0x2C, 0x01});                   // kind 300
    put(76, {7, 0, 0, 0, 'K', 'i', 'm', 0});  // person id 7, name "Kim"
    put(824 + 28, {0x2D, 0x00});             // level 45
    put(824 + 56, {0x00, 0xE4, 0x0B, 0x54, 0x02, 0, 0, 0});  // money 10,000,000,000
    // Each skill takes eight bytes with the level in the second one, so skill 31 has its level at
    // 888 + 248 + 1 = 1137.
    put(888 + 8 * 31 + 1, {12});             // skill 31 base level 12
    // Items are 84 bytes apart, which puts slot 15 at 1848 + 1260 = 3108. The bytes 0x92, 0x13 are
    // 0x1392 = 5010.
    put(1848 + 84 * 15, {0x92, 0x13, 3, 0}); // inventory slot 15: unique 5010, 3 pieces
    put(9288, {0x40, 0x42, 0x0F, 0, 0, 0, 0, 0});  // bank 1,000,000
    // 0xEC is 236 as an unsigned byte and -20 as a signed one, so this also proves that the organ
    // field is signed.
    put(11584 + 2, {0xEC});                  // inner organ 1 at -20
    put(11584 + 10, {77});                   // health point 77
    put(13496 + 4, {0x05, 0x00});            // summon 0 of kind 5
    put(13496 + 16, {0x63, 0, 0, 0});        // with id 99
    put(17740 + 60, {1, 0, 0, 0, 2, 0, 0, 0});  // the 68-byte block's 64-bit value, low half first

    auto p = std::make_unique<cltPersonInfo>();
    // The bytes overwrite the constructed defaults entirely, which works only while the record is
    // plain memory with no pointers to keep.
    std::memcpy(static_cast<void*>(p.get()), raw.data(), raw.size());
    EXPECT_EQ(p->clBI.siIDNum, 12345);
    EXPECT_EQ(p->clBI.GetKind(), 300);
    EXPECT_EQ(p->clBI.clPerson.GetPersonID(), 7);
    EXPECT_STREQ(p->clBI.GetName(), "Kim");
    EXPECT_EQ(p->clIP.GetLevel(), 45);
    EXPECT_EQ(p->clIP.siMoney, 10000000000LL);
    EXPECT_EQ(p->clCharSkill.clSkill[31].uiLevel, 12);
    EXPECT_EQ(p->clCharItem.clItem[15].siUnique, 5010);
    EXPECT_EQ(p->clCharItem.clItem[15].siItemNum, 3);
    EXPECT_EQ(p->clBankMoney.itMoney, 1000000);
    EXPECT_EQ(p->clHealthInfo.GetOrgan(1), -20);
    EXPECT_EQ(p->clHealthInfo.uiHealthPoint, 77);
    EXPECT_NE(p->clSummonInfo.FindById(99), nullptr);
    EXPECT_EQ(p->clBlock68.Get64(), 0x200000001LL);
    // Reading through the accessors must not alter anything, and every byte of the record must
    // have survived the copy.
    EXPECT_EQ(Bytes(*p), raw);
}

TEST(BufInfo, EntriesLookupsAndTheActiveSet) {
    cltBufInfo b;
    const std::vector<unsigned char> empty = Bytes(b);
    // Entries run from 0 to 11, so 12 and -1 are out of range and must leave the record byte for
    // byte as it was.
    b.SetBuf(12, 5, 30, 7, 100);
    b.SetBuf(-1, 5, 30, 7, 100);
    EXPECT_EQ(Bytes(b), empty);

    b.SetBuf(2, 5, 30, 7, 100);
    EXPECT_TRUE(b.IsHave(5));
    EXPECT_EQ(b.FindIndex(5), 2);
    EXPECT_EQ(b.FindIndexByType(7), 2);
    EXPECT_EQ(b.GetPower(5), 30);
    EXPECT_EQ(b.GetOverTime(5), 100);
    ASSERT_NE(b.GetBuf(5), nullptr);
    EXPECT_EQ(b.GetBuf(5)->siType, 7);
    EXPECT_EQ(b.FindFree(5), -1);  // active, although eleven entries are free
    EXPECT_EQ(b.FindFree(6), 0);
    // Kinds run from 0 to 33. Those on either side get the same answers as a kind that is not
    // present, and never index past the active set.
    for (SI32 kind : {-1, 34}) {
        EXPECT_FALSE(b.IsHave(kind));
        EXPECT_EQ(b.FindIndex(kind), -1);
        EXPECT_EQ(b.GetPower(kind), 0);
        EXPECT_EQ(b.GetBuf(kind), nullptr);
        EXPECT_EQ(b.GetOverTime(kind), 0);
    }

    // value + value × power ÷ 100 for each entry of the kind
    b.SetBuf(6, 5, 25, 0, 0);
    // Each percentage is taken from the original 200, giving 60 and 50. Applying the second one to
    // the running total of 260 would give 325 instead of 310.
    EXPECT_EQ(b.ApplyPower(5, 200), 200 + 60 + 50);
    EXPECT_EQ(b.ApplyPower(5, 3), 3);  // 3 × 30 ÷ 100 and 3 × 25 ÷ 100 are 0
    EXPECT_EQ(b.ApplyPower(9, 200), 200);

    // Two entries of kind 5: the kind stays active until the last one goes.
    b.DeleteBuf(2);
    // The active bit stands for the kind, not for an entry, so a deletion may clear it only when
    // no other entry has that kind.
    EXPECT_TRUE(b.IsHave(5));
    EXPECT_EQ(b.FindIndex(5), 6);
    b.DeleteBuf(6);
    EXPECT_FALSE(b.IsHave(5));

    // Replacing an entry by another kind retires the old kind.
    b.SetBuf(0, 8, 1, 1, 1);
    b.SetBuf(0, 9, 1, 1, 1);
    EXPECT_FALSE(b.IsHave(8));
    EXPECT_TRUE(b.IsHave(9));

    // Kind 0 and kinds above 33 never set a bit.
    cltBufInfo c;
    c.SetBuf(0, 0, 1, 1, 1);
    c.SetBuf(1, 34, 1, 1, 1);
    EXPECT_EQ(c.clActive.uiWord[0], 0u);
    EXPECT_EQ(c.clActive.uiWord[1], 0u);
    c.SetBuf(2, 33, 1, 1, 1);
    // The set is held in 32-bit words, so kind 33 is bit 1 of word 1, with the value 2.
    EXPECT_EQ(c.clActive.uiWord[1], 2u);  // bit 33
}

TEST(BufInfo, CopyRebuildsTheActiveSetFromTheSource) {
    cltBufInfo src;
    src.SetBuf(1, 12, 40, 3, 900);
    cltBufInfo dst;
    dst.SetBuf(0, 5, 10, 1, 10);
    dst.Copy(&src);
    EXPECT_FALSE(dst.IsHave(5));  // the destination's old kind does not linger
    EXPECT_TRUE(dst.IsHave(12));
    EXPECT_EQ(dst.FindIndex(5), -1);
    // Equal bytes mean that the active words match as well as the entries, so a bit left over from
    // kind 5 would show up here.
    EXPECT_EQ(Bytes(dst), Bytes(src));
    // A null source leaves the destination unchanged instead of clearing it.
    dst.Copy(nullptr);
    EXPECT_EQ(Bytes(dst), Bytes(src));
}

TEST(BufInfo, CanAddRules) {
    struct Case {
        std::vector<SI16> active;
        SI32 kind;
        bool expect;
    };
    // An active kind can block a different one: 7, 8 and 9 each keep out 4, while 10 does not.
    // Kind 28 also blocks itself. With nothing active, the outcome depends on the range alone: 0
    // and 33 are accepted, -1 and 34 are not.
    const Case cases[] = {
        {{}, 4, true},         {{8}, 4, false},       {{7}, 4, false},       {{9}, 4, false},
        {{10}, 4, true},       {{28}, 26, false},     {{21}, 28, false},     {{25}, 26, false},
        {{23}, 26, true},      {{28}, 28, false},     {{22}, 27, true},      {{}, 34, false},
        {{}, -1, false},       {{}, 0, true},         {{}, 33, true},
    };
    for (const Case& c : cases) {
        cltBufInfo b;
        for (size_t i = 0; i < c.active.size(); ++i) b.SetBuf(static_cast<SI32>(i), c.active[i], 1, 0, 0);
        EXPECT_EQ(b.CanAdd(c.kind), c.expect) << "kind " << c.kind;
    }
}

// ChangeOrgan subtracts its amount, so a positive number damages and a negative one heals. The
// scripted draw decides resistance: with an odd draw, a damaged organ refuses the change. The
// level sets a limit on both sides of 0, and the result is false when the value ends up where it
// was.
TEST(HealthInfo, ChangeOrganResistsHalfTheTimeAndKeepsToTheLevelLimit) {
    cltHealthInfo h;
    {
        RandScript even({4});
        h.siInnerOrg1 = -20;
        // -20 - 20 would be -40, but level 10 holds it at -30. The value still moved, so the call
        // succeeds.
        EXPECT_TRUE(h.ChangeOrgan(1, 20, 10, false));  // level 10: limit 30
        EXPECT_EQ(h.GetOrgan(1), -30);
    }
    {
        RandScript odd({7});
        h.siInnerOrg1 = -20;
        EXPECT_FALSE(h.ChangeOrgan(1, -5, 10, false));  // a damaged organ resists even healing
        EXPECT_EQ(h.GetOrgan(1), -20);
    }
    {
        RandScript odd({7});
        EXPECT_TRUE(h.ChangeOrgan(1, -5, 10, true));  // unless no-resist is set
        EXPECT_EQ(h.GetOrgan(1), -15);
    }
    {
        RandScript odd({1});
        EXPECT_TRUE(h.ChangeOrgan(2, 10, 10, false));  // a healthy organ always takes the change
        EXPECT_EQ(h.GetOrgan(2), -10);
    }
    {
        RandScript even({0});
        h.siInnerOrg3 = 30;
        // Healing would take 30 to 40, beyond the limit of 30, so the value stays put and the call
        // reports false.
        EXPECT_FALSE(h.ChangeOrgan(3, -10, 10, false));  // held at the limit: no change
        EXPECT_EQ(h.GetOrgan(3), 30);
    }
    {
        RandScript even({0});
        h.siInnerOrg4 = 0;
        // 0 - 150 lies within the level limit of 175, so it is the organ's own range of -100 to
        // 100 that stops it.
        EXPECT_TRUE(h.ChangeOrgan(4, 150, 300, false));  // limit 175, the organ range still holds
        EXPECT_EQ(h.GetOrgan(4), -100);
    }
    // Organs are numbered 1 to 4. No-resist is on here, so the refusal comes from the number and
    // not from a random draw.
    EXPECT_FALSE(h.ChangeOrgan(0, 5, 10, true));
    EXPECT_FALSE(h.ChangeOrgan(5, 5, 10, true));
    EXPECT_EQ(h.GetOrgan(5), 0);

    // AddOrgan adds its amount as given, the opposite sign to ChangeOrgan, and knows no level
    // limit. Organ 2 stands at -10, so -95 would give -105 and is held at -100. The new value is
    // returned, or 0 for a bad organ number.
    EXPECT_EQ(h.AddOrgan(2, -95), -100);
    EXPECT_EQ(h.AddOrgan(2, 250), 100);
    EXPECT_EQ(h.AddOrgan(6, 1), 0);
}

TEST(PersonDumps, TagTextsOfEachPart) {
    cltBasicInfo bi;
    bi.siIDNum = 42;
    std::strcpy(bi.szAccountID, "acc");
    bi.uiKind = 3;
    bi.siHomeVillage = -2;
    bi.clPerson.Set(77, "Lee");
    bi.clGuild.Set(1, 5, 9, "Blades", 1, 0, 0, 0);
    TagWriter w(4096);
    bi.Dump(&w);
    EXPECT_STREQ(w.Text(),
                 "<BasicInfo><idnum>42</idnum><accountid>acc</accountid><kind>3</kind><home>-2</home>"
                 "<personid>77</personid><name>Lee</name><guildname>Blades</guildname>"
                 "<guildvillage>5</guildvillage></BasicInfo>");

    cltBufInfo buf;
    buf.SetBuf(3, 12, 50, 6, 1234);
    // The writer collects text across calls, so it has to be emptied before each part is compared
    // on its own.
    w.Clear();
    buf.Dump(&w);
    std::string expect = "<BufInfo>";
    // All twelve entries are written to keep their positions, free ones as empty tags. For a used
    // entry just the type and end time appear; the kind 12 and power 50 do not.
    for (int i = 0; i < MAX_BUF_COUNT; ++i)
        expect += i == 3 ? "<buf><type>6</type><overtime>1234</overtime></buf>" : "<buf></buf>";
    expect += "</BufInfo>";
    EXPECT_EQ(w.Text(), expect);

    cltBasicAbility ba;
    ba.Set(1, 2, 3, 4, 5, 6, -7);
    w.Clear();
    DumpBasicAbility(ba, &w);
    EXPECT_STREQ(w.Text(),
                 "<BasicAbility><str>1</str><dex>2</dex><vit>3</vit><mag>4</mag><hnd>5</hnd><luk>6</luk>"
                 "<wis>-7</wis></BasicAbility>");

    cltHealthInfo h;
    h.siHungry = 250;
    h.siInnerOrg2 = -30;
    // 200 does not fit a signed byte, so the expected text also shows that disease values are
    // written as unsigned.
    h.uiOrg4Disease = 200;
    w.Clear();
    h.Dump(&w);
    EXPECT_STREQ(w.Text(),
                 "<HealthInfo><hungry>250</hungry><innerorg1>0</innerorg1><innerorg2>-30</innerorg2>"
                 "<innerorg3>0</innerorg3><innerorg4>0</innerorg4><org1disease>0</org1disease>"
                 "<org2disease>0</org2disease><org3disease>0</org3disease><org4disease>200</org4disease>"
                 "<healthpoint>100</healthpoint></HealthInfo>");

    // Nothing is written without a writer.
    bi.Dump(nullptr);
    buf.Dump(nullptr);
    DumpBasicAbility(ba, nullptr);
    h.Dump(nullptr);
}

TEST(BasicInfo, CopyTakesEveryFieldButTheBlockAndTheSlotNumbers) {
    auto src = std::make_unique<cltBasicInfo>();
    src->siIDNum = 9;
    // All 20 bytes are filled, leaving no room for a terminator. Copy must stop at 19 characters
    // and end the text itself, or reading the copied name would run into the next field.
    std::memset(src->szAccountID, 'a', sizeof src->szAccountID);  // no terminator, as off the wire
    src->uiIndex = 2;
    src->SetKind(120);
    src->SetMapIndex(3);
    src->SetX(40);
    src->SetY(50);
    src->siPosValue = 6;
    src->SetName("Park");
    src->SetValue215(8);
    std::memset(src->clGuild.szGuildName, 'g', sizeof src->clGuild.szGuildName);
    src->clBufInfo.SetBuf(0, 21, 5, 2, 77);
    src->clTimeUse.clSlot[2].siRemain = 300;
    // A deliberately wrong number in the source: Copy brings over the remaining amount but has to
    // keep the destination's own number, or the slot functions would refuse that slot.
    src->clTimeUse.clSlot[2].siSlot = 9;
    src->clBlock68.siValue[0] = 1234;
    src->siValue820 = -4;

    auto dst = std::make_unique<cltBasicInfo>();
    // 55 is a marker in the one block that Copy skips, and the source holds 1234 there to make a
    // wrong copy visible.
    dst->clBlock68.siValue[0] = 55;
    // A buff that the source does not have, so that Copy must drop it instead of merging the two
    // sets.
    dst->clBufInfo.SetBuf(5, 4, 1, 1, 1);
    dst->Copy(src.get());
    EXPECT_EQ(dst->siIDNum, 9);
    EXPECT_EQ(std::string(dst->szAccountID), std::string(19, 'a'));
    EXPECT_EQ(dst->GetIndex(), 2);
    EXPECT_EQ(dst->GetKind(), 120);
    // The position comes back in the order map index, x, y and the extra value.
    sShort4 pos = dst->GetPos();
    EXPECT_EQ(pos.siFirst, 3);
    EXPECT_EQ(pos.siSecond, 40);
    EXPECT_EQ(pos.siThird, 50);
    EXPECT_EQ(pos.siFourth, 6);
    EXPECT_STREQ(dst->GetName(), "Park");
    EXPECT_EQ(dst->GetValue215(), 8);
    EXPECT_EQ(std::string(dst->clGuild.GetName()), std::string(12, 'g'));
    EXPECT_TRUE(dst->clBufInfo.IsHave(21));
    EXPECT_FALSE(dst->clBufInfo.IsHave(4));
    EXPECT_EQ(dst->clTimeUse.GetValue(2), 300);
    EXPECT_EQ(dst->clTimeUse.clSlot[2].siSlot, 2);
    EXPECT_EQ(dst->clBlock68.siValue[0], 55);
    EXPECT_EQ(dst->siValue820, -4);

    // The dump reads the unterminated texts within their fields.
    TagWriter w(2048);
    // The dump works on the source, so it shows all 20 and 13 characters; the copy above has lost
    // the last one of each to the terminator.
    src->Dump(&w);
    EXPECT_NE(std::string(w.Text()).find("<accountid>" + std::string(20, 'a') + "</accountid>"), std::string::npos);
    EXPECT_NE(std::string(w.Text()).find("<guildname>" + std::string(13, 'g') + "</guildname>"), std::string::npos);
}

// Each bought service has one place, the same for the server's writers and the client's.
TEST(BasicInfo, EachBoughtServiceKeepsItsByteAndDateAtItsOwnPlace) {
    // The places do not follow the service numbers: service 5 lies at 696, between 2 at 688 and 3
    // at 704. In each pair the date starts four bytes after the flag.
    const struct {
        SI32 service;
        size_t flagAt, dateAt;
    } places[] = {{1, 188, 192}, {2, 688, 692}, {3, 704, 708}, {4, 816, 820}, {5, 696, 700}};
    for (const auto& p : places) {
        auto bi = std::make_unique<cltBasicInfo>();
        ASSERT_TRUE(bi->SetService(p.service, 1, 4321)) << p.service;
        const UI8* bytes = reinterpret_cast<const UI8*>(bi.get());
        SI32 date = 0;
        // The date is read from its raw offset as well as through GetService, because a setter and
        // getter that shared a wrong place would still agree with each other.
        std::memcpy(&date, bytes + p.dateAt, sizeof date);
        EXPECT_EQ(bytes[p.flagAt], 1) << p.service;
        EXPECT_EQ(date, 4321) << p.service;
        const cltPremiumPair got = bi->GetService(p.service);
        EXPECT_EQ(got.uiUse, 1) << p.service;
        EXPECT_EQ(got.clEndDate.GetWord(), 4321u) << p.service;
        // The five-entry premium list is a different part of the record, and setting a service
        // must not touch it.
        for (const cltPremiumPair& entry : bi->clPremium) EXPECT_EQ(entry.uiUse, 0) << p.service;
    }
    cltBasicInfo bi;
    for (SI32 other : {0, 6}) {
        EXPECT_FALSE(bi.SetService(other, 1, 9)) << other;
        EXPECT_EQ(bi.GetService(other).uiUse, 0) << other;
    }
}

// A slot has a remaining amount, an amount in use and a start tick. Start needs something
// remaining and nothing in use, and fails if the slot already runs. Consume moves units out of the
// remaining amount, Add increases the amount in use, and Stop brings that back to 0.
TEST(TimeUseInfo, SlotsOneAndTwoRunAndConsume) {
    // The fixed time makes the stored start tick predictable. It is shared by the whole program,
    // so the end of the test has to clear it.
    platform::SetFakeClock(5000);
    cltTimeUseInfo t;
    // Slot 0 exists in the array, but the functions accept only 1 and 2.
    for (SI32 n : {0, 3, -1}) {
        EXPECT_EQ(t.GetSlot(n), nullptr);
        EXPECT_FALSE(t.Start(n));
        EXPECT_FALSE(t.Consume(n, 1));
    }
    EXPECT_FALSE(t.Start(2));  // nothing remains
    t.GetSlot(2)->siRemain = 100;
    EXPECT_TRUE(t.Start(2));
    EXPECT_EQ(t.clSlot[2].uiStartTick, 5000u);
    EXPECT_TRUE(t.IsRunning(2));
    EXPECT_FALSE(t.Start(2));
    EXPECT_TRUE(t.Stop(2));
    EXPECT_FALSE(t.IsRunning(2));
    EXPECT_FALSE(t.Stop(2));

    EXPECT_TRUE(t.Consume(2, 30));
    EXPECT_EQ(t.GetValue(2), 70);
    EXPECT_EQ(t.clSlot[2].siInUse, 30);
    EXPECT_FALSE(t.Start(2));  // an amount is in use
    // 100 is more than the 70 left: the remaining amount stops at 0, yet the full 100 is booked,
    // bringing the amount in use to 130 and, after Add, to 135.
    EXPECT_TRUE(t.Consume(2, 100));
    EXPECT_EQ(t.GetValue(2), 0);
    EXPECT_TRUE(t.Add(2, 5));
    EXPECT_EQ(t.clSlot[2].siInUse, 135);
    // Stop succeeds although Start was refused just before, because an amount is in use.
    EXPECT_TRUE(t.Stop(2));
    EXPECT_EQ(t.clSlot[2].siInUse, 0);

    // A slot whose number does not match is refused.
    t.clSlot[1].siSlot = 5;
    t.clSlot[1].siRemain = 10;
    EXPECT_EQ(t.GetValue(1), 0);
    EXPECT_FALSE(t.Start(1));
    platform::ClearFakeClock();
}

TEST(PersonGuildInfo, MembershipAndSameness) {
    sPersonGuildInfo g;
    // Status 1 with a nonzero village, guild and grade counts as membership. Each case changes one
    // of these or a compared value on a new copy.
    g.Set(1, 5, 9, "Blades", 1, 10, 20, 30);
    EXPECT_TRUE(g.IsMember());
    struct Case {
        void (*change)(sPersonGuildInfo&);
        bool member;
        bool same;
    };
    // The first four changes end the membership and so the match. The rest leave the person a
    // member, and all of them but the second value still make the records differ.
    const Case cases[] = {
        {[](sPersonGuildInfo& x) { x.uiStatus = 3; }, false, false},
        {[](sPersonGuildInfo& x) { x.siVillageUnique = 0; }, false, false},
        {[](sPersonGuildInfo& x) { x.siGuildUnique = 0; }, false, false},
        {[](sPersonGuildInfo& x) { x.uiGrade = 0; }, false, false},
        {[](sPersonGuildInfo& x) { x.SetValue(1, 11); }, true, false},
        {[](sPersonGuildInfo& x) { x.SetValue(2, 21); }, true, true},  // the second value is not compared
        {[](sPersonGuildInfo& x) { x.SetValue(3, 31); }, true, false},
        {[](sPersonGuildInfo& x) { std::strcpy(x.szGuildName, "Axes"); }, true, false},
    };
    for (const Case& c : cases) {
        sPersonGuildInfo h;
        h.Copy(&g);
        c.change(h);
        EXPECT_EQ(h.IsMember(), c.member);
        EXPECT_EQ(h.IsSame(&g), c.same);
    }
    EXPECT_FALSE(g.IsSame(nullptr));
    g.Set(1, 5, 9, "AVeryLongGuildName", 1, 0, 0, 0);
    EXPECT_STREQ(g.GetName(), "AVeryLongGui");  // 12 characters and the terminator
}

TEST(DailyQuest, EqualityComparesItsKeyFieldsOnly) {
    sDailyQuest2Info a;
    // The arguments fill four shorts, three values, four more values, one short, the last value
    // and the byte. None is 0, so setting a field to 0 below is a real change.
    a.Set(1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 23, 30, 40, 50);
    EXPECT_EQ(a.uiByte, 50);
    struct Case {
        void (*change)(sDailyQuest2Info&);
        bool same;
    };
    // The first five fields may differ between two records that still count as the same quest; a
    // change in any of the last four makes them different. A field moved between the groups
    // changes what counts as the same quest.
    const Case cases[] = {
        {[](sDailyQuest2Info& q) { q.siValue[0] = 0; }, true},
        {[](sDailyQuest2Info& q) { q.siValue[1] = 0; }, true},
        {[](sDailyQuest2Info& q) { q.siLast = 0; }, true},
        {[](sDailyQuest2Info& q) { q.uiByte = 0; }, true},
        {[](sDailyQuest2Info& q) { q.uiGap[0] = 1; }, true},
        {[](sDailyQuest2Info& q) { q.siShort[3] = 0; }, false},
        {[](sDailyQuest2Info& q) { q.siValue[2] = 0; }, false},
        {[](sDailyQuest2Info& q) { q.siValue2[3] = 0; }, false},
        {[](sDailyQuest2Info& q) { q.siShort2 = 0; }, false},
    };
    for (const Case& c : cases) {
        sDailyQuest2Info b;
        b.Copy(&a);
        c.change(b);
        EXPECT_EQ(b.IsSame(&a), c.same);
    }
    // Set leaves the 4-byte gap alone.
    sDailyQuestInfo d;
    // 9 marks the gap, which holds no named value; a Set that cleared the whole record first would
    // wipe it.
    d.uiGap[2] = 9;
    d.Set(1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 23, 30, 40);
    EXPECT_EQ(d.uiGap[2], 9);
    EXPECT_EQ(d.siLast, 40);
    sDailyQuest3Info e, f;
    e.Set(7, 8, 10, 11, 12, 20, 21, 22, 23, 30, 40, 50);
    f.Copy(&e);
    EXPECT_TRUE(f.IsSame(&e));
    f.siLead[1] = 0;
    EXPECT_FALSE(f.IsSame(&e));
}

TEST(PersonParts, StockOrderAndValueBlock) {
    cltStockOrder o;
    std::memset(static_cast<void*>(&o), 0x5A, sizeof o);
    o.Init();
    EXPECT_TRUE(AllZero(&o, sizeof o));
    // Filled with junk again, so that Reset is judged by its own work and not by what Init left
    // behind.
    std::memset(static_cast<void*>(&o), 0x5A, sizeof o);
    o.Reset();
    EXPECT_TRUE(AllZero(&o, sizeof o));

    cltValueBlock68 b;
    b.Init();
    // -2 splits into a low half of 0xFFFFFFFE and a high half of all ones. Joining them must
    // restore the sign.
    b.Set64(-2);
    EXPECT_EQ(b.uiLow, 0xFFFFFFFEu);
    EXPECT_EQ(b.uiHigh, 0xFFFFFFFFu);
    EXPECT_EQ(b.Get64(), -2);
}

namespace {

// Little-endian values and texts at byte offsets of a hand-made record.
class RawRecord {
public:
    explicit RawRecord(size_t size) : m_bytes(size, 0) {}
    // Writes an integer low byte first, whatever the machine's own order. The cast to 64 bits
    // extends the sign and only the type's own bytes are kept, so -180 as SI16 becomes 0x4C, 0xFF.
    // The checked access throws when an offset lies past the end of the record.
    template <class T>
    void Put(size_t at, T value) {
        for (size_t i = 0; i < sizeof value; ++i)
            m_bytes.at(at + i) = static_cast<unsigned char>(static_cast<UI64>(value) >> (8 * i));
    }
    // No terminator is written: the record starts out zeroed, so the next byte already ends the
    // text.
    void PutText(size_t at, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) m_bytes.at(at + i) = static_cast<unsigned char>(text[i]);
    }
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    // The offsets at which other bytes differ, for the failure message.
    std::string Differences(const std::vector<unsigned char>& other) const {
        std::string out;
        for (size_t i = 0; i < m_bytes.size() && i < other.size(); ++i)
            if (m_bytes[i] != other[i]) out.append(" ").append(std::to_string(i));
        return out;
    }

private:
    std::vector<unsigned char> m_bytes;
};

// Makes a pair that is switched on and ends at the given word. Every caller passes a different
// word, so two pairs stored in each other's place are noticed.
cltPremiumPair Premium(UI32 endWord) {
    cltPremiumPair p;
    p.Init();
    cltDate end;
    end.MakeFromWord(endWord);
    p.Set(true, &end);
    return p;
}

}  // namespace

// Nearly all arguments have values of their own, often taken from the field's offset, so a swapped
// or shifted field shows up in the list of differing offsets.
TEST(BasicInfo, SetFillsEveryFieldInTheRecordsOrder) {
    const UI8 values30[2] = {0x31, 0x32};
    const SI32 values40[5] = {40, 41, 42, 43, 44}, values60[4] = {60, 61, 62, -63};
    sPersonIdName person;
    person.Set(7001, "Kim");
    cltTeacherLink teacher;
    teacher.Init();
    teacher.siPersonID = 12;
    std::strcpy(teacher.szName, "Master");
    std::strcpy(teacher.szText, "hello");
    teacher.uiValue1 = 3;
    teacher.uiValue2 = 4;
    teacher.siValue1 = -5;
    teacher.siValue2 = 6;
    sPersonIdName recommender;
    recommender.Set(7002, "Lee");
    const UI8 values182[4] = {0x82, 0x83, 0x84, 0x85}, values196[3] = {0x96, 0x97, 0x98};
    sPersonGuildInfo guild;
    guild.Set(1, 5, 77, "Hawks", 2, 10, 20, 30);
    const cltPremiumPair premiums[5] = {Premium(0x101), Premium(0x102), Premium(0x103), Premium(0x104), Premium(0x105)};
    const cltPremiumPair premiums2[3] = {Premium(0x201), Premium(0x202), Premium(0x203)};
    cltBlock16 block16{{1, 2, 3}, {4, -5}};
    cltBufInfo buffs;
    buffs.SetBuf(1, 21, 5, 2, 777);
    cltTimeUseInfo timeUse;
    timeUse.clSlot[1].siRemain = 300;
    timeUse.clSlot[1].siInUse = 4;
    timeUse.clSlot[1].uiStartTick = 9000;
    // Set must ignore this 9; the expected record below has the numbers 0, 1 and 2 in its slots.
    timeUse.clSlot[2].siSlot = 9;  // the numbers are the record's own
    const SI32 values656[3] = {656, 657, 658};
    cltValueBlock68 block68;
    for (SI32 i = 0; i < 15; ++i) block68.siValue[i] = 100 + i;
    block68.Set64(0x0102030405060708LL);
    const UI8 options[7] = {1, 2, 3, 4, 5, 6, 7};
    sIntPair pair;
    pair.Set(791, 792);
    const SI32 values800[4] = {800, 801, 802, 803};
    const cltPremiumPair premium0 = Premium(0x99);

    auto bi = std::make_unique<cltBasicInfo>();
    // The 200-letter text is longer than its field on purpose, to show that Set cuts it and leaves
    // a terminator.
    bi->Set(123456, "account1", 2, 0x25, 300, -3, 4, values30, 17, 40, 50, 6, values40, values60, &person, &teacher,
            &recommender, -180, values182, &premium0, values196, "text199", 0xD7, std::string(200, 't').c_str(), 82,
            1, 0x5D, &guild, premiums, &block16, &buffs, &timeUse, 652, values656, "twenty", premiums2, &block68,
            options, 788, &pair, values800, 0x30, -820);

    // The same record written byte by byte at the offsets of the wire layout.
    RawRecord raw(sizeof(cltBasicInfo));
    // The typed calls state each field's width, and every offset not written stays 0. Padding in
    // the real record must therefore be 0 as well for the comparison to hold.
    raw.Put<SI32>(0, 123456);
    raw.PutText(4, "account1");
    raw.Put<UI8>(24, 2);
    raw.Put<UI8>(25, 0x25);
    raw.Put<UI16>(26, 300);
    raw.Put<SI8>(28, -3);
    raw.Put<UI8>(29, 4);
    raw.Put<UI8>(30, 0x31);
    raw.Put<UI8>(31, 0x32);
    for (SI32 i = 0; i < 4; ++i) raw.Put<SI16>(32 + 2 * i, SI16(i == 0 ? 17 : i == 1 ? 40 : i == 2 ? 50 : 6));
    for (SI32 i = 0; i < 5; ++i) raw.Put<SI32>(40 + 4 * i, values40[i]);
    for (SI32 i = 0; i < 4; ++i) raw.Put<SI32>(60 + 4 * i, values60[i]);
    raw.Put<SI32>(76, 7001);
    raw.PutText(80, "Kim");
    raw.Put<SI32>(100, 12);
    raw.PutText(104, "Master");
    raw.PutText(124, "hello");
    raw.Put<UI8>(144, 3);
    raw.Put<UI8>(145, 4);
    raw.Put<SI32>(148, -5);
    raw.Put<SI32>(152, 6);
    raw.Put<SI32>(156, 7002);
    raw.PutText(160, "Lee");
    raw.Put<SI16>(180, -180);
    for (SI32 i = 0; i < 4; ++i) raw.Put<UI8>(182 + i, values182[i]);
    raw.Put<UI8>(188, 1);
    raw.Put<UI32>(192, 0x99);
    for (SI32 i = 0; i < 3; ++i) raw.Put<UI8>(196 + i, values196[i]);
    raw.PutText(199, "text199");
    raw.Put<UI8>(215, 0xD7);
    raw.PutText(216, std::string(127, 't'));  // cut to its 128-byte field
    raw.Put<SI32>(344, 82);
    raw.Put<UI8>(348, 1);
    raw.Put<UI8>(349, 0x5D);
    raw.Put<UI8>(352, 1);
    // The guild arguments do not go in one after the other: the status is at 352, the name starts
    // at 364 and the grade follows the 13-byte name at 377.
    raw.Put<SI32>(356, 5);
    raw.Put<SI32>(360, 77);
    raw.PutText(364, "Hawks");
    raw.Put<UI8>(377, 2);
    for (SI32 i = 0; i < 3; ++i) raw.Put<SI32>(380 + 4 * i, 10 * (i + 1));
    for (SI32 i = 0; i < 5; ++i) {
        raw.Put<UI8>(392 + 8 * i, 1);
        raw.Put<UI32>(396 + 8 * i, 0x101 + i);
    }
    for (SI32 i = 0; i < 3; ++i) raw.Put<SI32>(432 + 4 * i, i + 1);
    raw.Put<SI16>(444, 4);
    raw.Put<SI16>(446, -5);
    // Buff entries are 12 bytes each, so entry 1 begins at 460. Twelve of them take 144 bytes,
    // which puts the active set at 592.
    raw.Put<SI16>(448 + 12, 21);  // buff entry 1: kind, power, type, overtime
    raw.Put<SI16>(448 + 14, 5);
    raw.Put<SI16>(448 + 16, 2);
    raw.Put<SI32>(448 + 20, 777);
    raw.Put<SI32>(592, 2);          // the active set: two words, bit 21
    raw.Put<UI32>(596, 1u << 21);
    for (SI32 i = 0; i < 3; ++i) raw.Put<SI16>(604 + 16 * i, SI16(i));
    // Time slots are 16 bytes each, so slot 1 starts at 604 + 16 = 620, with its number in the
    // first two bytes.
    raw.Put<SI32>(620 + 4, 300);
    raw.Put<SI32>(620 + 8, 4);
    raw.Put<UI32>(620 + 12, 9000);
    raw.Put<SI32>(652, 652);
    for (SI32 i = 0; i < 3; ++i) raw.Put<SI32>(656 + 4 * i, values656[i]);
    raw.PutText(668, "twenty");
    for (SI32 i = 0; i < 3; ++i) {
        raw.Put<UI8>(688 + 8 * i, 1);
        raw.Put<UI32>(692 + 8 * i, 0x201 + i);
    }
    for (SI32 i = 0; i < 15; ++i) raw.Put<SI32>(712 + 4 * i, 100 + i);
    raw.Put<UI64>(772, 0x0102030405060708ull);  // low half first
    for (SI32 i = 0; i < 7; ++i) raw.Put<UI8>(780 + i, options[i]);
    raw.Put<SI32>(788, 788);
    raw.Put<SI32>(792, 791);
    raw.Put<SI32>(796, 792);
    for (SI32 i = 0; i < 4; ++i) raw.Put<SI32>(800 + 4 * i, values800[i]);
    raw.Put<UI8>(816, 0x30);
    raw.Put<SI32>(820, -820);
    EXPECT_TRUE(Bytes(*bi) == raw.Bytes()) << "differing offsets:" << raw.Differences(Bytes(*bi));

    // Null texts, records and lists give the fields as Init makes them; arguments may point into
    // the record being set.
    auto plain = std::make_unique<cltBasicInfo>();
    // Null pointers stand for defaults, but plain numbers are stored as given. The -1 for the
    // country code and the 1 for the value at 652 are therefore passed explicitly to match a new
    // record.
    bi->Set(0, nullptr, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
            nullptr, nullptr, nullptr, 0, nullptr, -1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr,
            nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Bytes(*bi), Bytes(*plain));
    // The sources here are fields of the same record, so Set has to read each one before clearing
    // or overwriting it. Otherwise the names, guild, buffs or slots would not come out as they
    // went in.
    plain->Set(9, plain->szAccountID, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, nullptr, nullptr, &plain->clPerson,
               &plain->clTeacher, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr, -1, 0, 0, &plain->clGuild,
               nullptr, nullptr, &plain->clBufInfo, &plain->clTimeUse, 1, nullptr, nullptr, nullptr,
               &plain->clBlock68, nullptr, 0, nullptr, nullptr, 0, 0);
    // bi already equals a new record, so with the id number changed to 9 it is exactly what the
    // call on plain should produce.
    bi->siIDNum = 9;
    EXPECT_EQ(Bytes(*plain), Bytes(*bi));
}
