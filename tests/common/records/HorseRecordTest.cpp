/*
 * Checks the horse record and the five-entry horse list of a person. The tests fill a record
 * through its methods, then look both at the fields and at the raw bytes, because the record has a
 * fixed layout of 100 bytes that a memcpy must carry unchanged. Parts are numbered from 1 and
 * horses from 0, and an index outside its range yields null, 0 or no effect. A horse type of 0
 * marks an empty entry, which is what the search for any horse relies on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/records/HorseRecord.h"

namespace {
cltDate Day(SI32 y, SI32 m, SI32 d) {
    cltDate date;
    date.Set(y, m, d, 0, 0);
    return date;
}
}  // namespace

TEST(Horse, AgeInGameYears) {
    cltHorse h;
    h.clBirthDate = Day(2, 1, 1);  // day count 720
    // The second year begins 360 days after the birth, at 1080. The day of birth already counts as
    // age 1, and any day before it gives 0.
    struct {
        SI32 today, age;
    } cases[] = {{719, 0}, {720, 1}, {1079, 1}, {1080, 2}, {0, 0}};
    for (auto& c : cases) EXPECT_EQ(h.GetAge(c.today), c.age) << c.today;
}

TEST(Horse, AddPartFillsThreeThenStops) {
    cltHorse h;
    cltDate d = Day(3, 4, 5);
    // The fourth call finds all three places taken, so 104 is not stored and the count stays at 3.
    for (SI32 u = 1; u <= 4; ++u) h.AddPart(&d, 100 + u);
    EXPECT_EQ(h.siPartsInUse, 3);
    EXPECT_EQ(h.GetPartItem(1), 101);
    EXPECT_EQ(h.GetPartItem(2), 102);
    EXPECT_EQ(h.GetPartItem(3), 103);
    EXPECT_FALSE(h.HasPartItem(104));
    EXPECT_EQ(h.GetPartDate(3)->GetWord(), d.GetWord());
    // Part numbers run from 1 to 3, so 4 has no date and 0 has no item.
    EXPECT_EQ(h.GetPartDate(4), nullptr);
    EXPECT_EQ(h.GetPartItem(0), 0);
}

TEST(Horse, OnlyPartTwoInUse) {
    cltHorse h;
    // Setting by number can leave a gap: part 1 stays empty, and GetPartCount counts the filled
    // parts, giving 1 rather than 2.
    h.SetPartItem(2, 55);
    h.SetPartItem(7, 66);  // ignored
    EXPECT_FALSE(h.IsPartInUse(1));
    EXPECT_TRUE(h.IsPartInUse(2));
    EXPECT_FALSE(h.IsPartInUse(3));
    EXPECT_EQ(h.GetPartCount(), 1);
    EXPECT_TRUE(h.HasPartItem(55));
}

TEST(Horse, SetStoresFieldsAndZeroesCareAndNeed) {
    cltHorse h;
    // Old values go in first, so the zeros checked after Set prove that it clears them and does
    // not merely leave them alone.
    h.siLastCareDay = 9;
    h.clNeed.siActive = 1;
    h.clNeed.siRewardAmount = 4;
    cltDate birth = Day(1, 2, 3), premium = Day(4, 5, 6);
    // The array must hold three parts, with unused ones given as a zero date and item 0; the last
    // argument of Set is the number in use.
    cltHorsePart parts[3] = {{Day(7, 8, 9), 11}, {Day(0, 0, 0), 0}, {Day(0, 0, 0), 0}};
    h.Set(3, "Thunderbolt99", &birth, 1, 2, 3000, 2500, 1000, 4321, 77, 88, &premium, 2, parts, 1);
    EXPECT_EQ(h.siHorseType, 3);
    EXPECT_STREQ(h.szName, "Thunderbolt");  // 11 bytes and the terminator
    EXPECT_EQ(h.clBirthDate.GetWord(), birth.GetWord());
    EXPECT_EQ(h.siSpeed, 4321);
    // The stored speed is a hundred times the real one, and the fraction is dropped: 4321 gives
    // 43.
    EXPECT_EQ(h.GetRealSpeed(), 43);
    EXPECT_EQ(h.siLastNeedHour, 88);
    EXPECT_EQ(h.siLastCareDay, 0);
    EXPECT_EQ(h.clNeed.siActive, 0);
    EXPECT_EQ(h.clNeed.siRewardAmount, 0);
    EXPECT_EQ(h.GetPartItem(1), 11);
    EXPECT_EQ(h.siPartsInUse, 1);

    // Fixed places in the 100 bytes.
    unsigned char b[100];
    // From here on the offsets are the rule: moving or resizing a field breaks these checks even
    // if all code still compiles.
    std::memcpy(b, &h, sizeof b);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[2], 'T');
    EXPECT_EQ(b[20], 1);                     // sex
    // Low byte first: 4321 is 0x10E1, so byte 30 holds E1 and byte 31 holds 10.
    EXPECT_EQ(b[30] | b[31] << 8, 4321);     // speed
    EXPECT_EQ(b[32], 77);                    // shown value
    EXPECT_EQ(b[40], 2);                     // premium years
    EXPECT_EQ(b[48], 88);                    // last need hour
    EXPECT_EQ(b[76], 11);                    // first part's item
    EXPECT_EQ(b[96], 1);                     // parts in use
    cltHorse back;
    std::memcpy(&back, b, sizeof back);
    EXPECT_EQ(back.GetPartItem(1), 11);
    cltHorse copy;
    copy.Copy(&h);
    // Compares the full record, so Copy must carry every byte and not just the fields named above.
    EXPECT_EQ(std::memcmp(&copy, &h, sizeof h), 0);
}

TEST(PersonHorseInfo, InitAndCurrentHorse) {
    cltPersonHorseInfo info;
    // Dirties an entry so that the loop below shows Init emptying the list.
    info.clHorse[0].siHorseType = 5;
    info.Init();
    // the first header byte is the automatic feeding, on from the start; the second the riding
    const UI8* header = reinterpret_cast<const UI8*>(&info);
    EXPECT_EQ(header[0], 1);
    EXPECT_EQ(header[1], 0);
    EXPECT_TRUE(info.IsAutoFeed());
    EXPECT_EQ(info.uiRiding, 0);
    EXPECT_EQ(info.siCurrentHorseIndex, 0);
    for (const cltHorse& h : info.clHorse) EXPECT_EQ(h.siHorseType, 0);
    EXPECT_EQ(info.GetCurrentHorse(), &info.clHorse[0]);
    info.siCurrentHorseIndex = 4;
    EXPECT_EQ(info.GetCurrentHorse(), &info.clHorse[4]);
    // 5 is one past the last entry. The index is a plain field that anyone can set, so
    // GetCurrentHorse has to check it, and callers have to expect null.
    info.siCurrentHorseIndex = 5;
    EXPECT_EQ(info.GetCurrentHorse(), nullptr);
    info.siCurrentHorseIndex = -1;
    EXPECT_EQ(info.GetCurrentHorse(), nullptr);
}

TEST(PersonHorseInfo, AHorseEntryIsFoundForIndexesZeroToFourOnly) {
    cltPersonHorseInfo info;
    for (SI16 i : {-1, 0, 4, 5, 300}) {
        cltHorse* h = info.GetHorseEntry(i);
        // The pointers are compared, not the contents: the method hands out the entry inside info,
        // so writes through it change the list.
        if (i >= 0 && i < MAX_HORSE_PER_PERSON) EXPECT_EQ(h, &info.clHorse[i]);
        else EXPECT_EQ(h, nullptr) << i;
    }
}

TEST(PersonHorseInfo, AnyHorseLooksAtEveryEntry) {
    cltPersonHorseInfo info;
    EXPECT_FALSE(info.HasAnyHorse());
    info.siCurrentHorseIndex = 0;
    info.clHorse[4].siHorseType = 3;  // not the current one
    EXPECT_TRUE(info.HasAnyHorse());
}
