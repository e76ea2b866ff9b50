// The two texts on a client character: the name tag under its feet (level, name, title or post,
// home village, guild line and up to three marks) and the rank mark over its head, a framed plate
// with a title made from a three-slice frame image.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/Services.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ClientCore.h"
#include "common/services/NamingQuestQueries.h"
#include "common/services/VillageQueries.h"
#include "graphics/CGraphics.h"
#include "graphics/DrawCharName.h"
#include "graphics/FontCharSet.h"
#include "graphics/SurfaceText.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

namespace {

// Append accepts only arrays of exactly this size, so each text line built here must be a
// char[kLineSize] that starts out zeroed.
constexpr SI32 kLineSize = 256;
// These three limits are counts of frames between two renders of the same tag, compared in
// MakeNameText with the distance from siLastNameFrame.
constexpr SI32 kPersonNearLimit = 20;
constexpr SI32 kPersonFarLimit = 40;
constexpr SI32 kOtherLimit = 20;
constexpr SI32 kMVPMarkImage = 131;
constexpr SI32 kEmblemImage = 300;
constexpr const char* kRankFrameFile = "NInterface/Image/Image_48x18_00_000.SPR";
constexpr char kFaceDotum[] = "\xB5\xB8\xBF\xF2";

// Appends within the line, never cutting a double-byte character.
void Append(char (&line)[kLineSize], const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats into a piece of its own, then copies as much as still fits behind the text already in
// line. With 250 bytes used, 255 - 250 = 5 bytes are left for the piece; a full line takes nothing
// more. The line must be terminated on entry, because its length is measured with strlen.
void Append(char (&line)[kLineSize], const char* format, ...) {
    char piece[kLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    const size_t used = std::strlen(line);
    const size_t keep = platform::SafeCutLength(piece, std::strlen(piece), sizeof line - 1 - used);
    std::memcpy(line + used, piece, keep);
    line[used + keep] = 0;
}


// The guild's mark: its number is the guild record's first value, shown when the second is set.
bool GuildMarkShown(const sPersonGuildInfo& guild) { return guild.IsMember() && guild.GetValue(2) != 0; }

SI32 DefaultOffScreen(std::unique_ptr<CSurface16>& surface, SI32 width, SI32 height, UI16 key) {
    return g_Graphics.Device().CreateOffScreen(surface, width, height, true, key);
}

}  // namespace

// MakeRankMarkEncBuffer makes its surface through this pointer, which all client characters share.
// A function put in its place must return 1 and fill the surface pointer, since any other answer
// counts as a failure.
SI32 (*cltCharClient::s_pfnCreateOffScreen)(std::unique_ptr<CSurface16>&, SI32, SI32, UI16) = DefaultOffScreen;

// Builds the text from the other character when one is given, else from this one, but keeps the
// result here: the frame stamp, szNameText and the tag picture belong to this object in both
// cases. False means that nothing was rebuilt and the former text and picture stay.
bool cltCharClient::MakeNameText(const cltCharCommon* other) {
    const cltCharCommon* c = other ? other : this;
    const SI32 kindNumber = c->GetKind();
    // 1. names through the name table
    if (c->IsAtb(ATB_HORSE)) return false;
    // An unknown name gives 0 from the lookup, so 0 is ruled out before the comparison; otherwise
    // a character of kind 0 would count as a gate.
    for (const char* name : {"KIND_PIRATESHIP_GATE", "KIND_SANTAGATE"}) {
        const SI32 k = pclClient ? pclClient->GetUniqueFromHash(name) : 0;
        if (k != 0 && kindNumber == k) return false;
    }

    // 2. how often
    const SI32 pointed = MainService<cltClientCore>().GetPointedCharId();
    const bool underCursor = pointed != 0 && pointed == c->GetId();
    const bool person = IsPersonCharUnique(c->GetCharUnique());
    SI32 limit;
    // Persons are redrawn all the time, twice as often under the cursor. Others get a tag only
    // under the cursor, and once that is rendered only a summon's is made again.
    if (person) {
        limit = underCursor ? kPersonNearLimit : kPersonFarLimit;
    } else {
        if (!underCursor) return false;
        if (!c->IsSummon() && pclNameTag && pclNameTag->IsRendered()) return false;
        limit = kOtherLimit;
    }
    const SI32 frame = pclClient ? static_cast<SI32>(pclClient->uiFrame) : 0;
    // The distance is taken without sign, so a frame counter that went back does not block the tag
    // for long. With a stamp of 1000 and the far limit, frame 1039 is refused and frame 1040 goes
    // through. The stamp is set before the person record is checked, so a character without one
    // also waits out the limit before the next try.
    if (std::abs(frame - siLastNameFrame) < limit) return false;
    siLastNameFrame = frame;

    const cltPersonInfo* p = c->GetPersonInfo();
    if (!p) return false;
    const sCharIdentity& who = c->GetIdentity();
    const cltCharCommon* player = pclCM ? pclCM->GetChar(1) : nullptr;
    const SI32 gm = GMStateOf(c);
    const char* name = c->GetName();

    // 3. the level
    char line1[kLineSize] = {};
    switch (who.uiIdentity) {
        case 1: case 2: case 3: {
            // The level of these identities is carried in siOwnerCharUnique with an offset of 99:
            // 100 gives level 1, 105 gives level 6, and smaller values are raised to 1.
            const SI32 level = who.siOwnerCharUnique - 99;
            Append(line1, "Lv%d ", static_cast<int>(level < 1 ? 1 : level));
            break;
        }
        case 4: case 5: Append(line1, "Lv%d ", static_cast<int>(c->GetLevel())); break;
        case 10: break;
        default:
            // The character with id 1 and system NPCs show no level, and another person shows it
            // only under the cursor.
            if (c->GetId() == 1 || c->IsAtb(ATB_SYSTEMNPC)) break;
            if (person && !underCursor) break;
            Append(line1, "Lv%d ", static_cast<int>(c->GetLevel()));
            break;
    }

    // the game master's debug text
    const bool gmDebug = player && player->GetGMLevel() >= 100 && !MainService<cltClientCore>().IsHideOwnChar();
    const sPersonGuildInfo& guild = p->clBI.clGuild;

    // The pair holds the type and level of the naming title, and a level of 0 means none. A title
    // takes the place of the post, the village and the guild line, while the guild's mark is still
    // fetched after both branches.
    if (p->clBI.clPair.siSecond != 0) {
        // 4. a naming title
        if (name && *name) Append(line1, "[%s]", name);
        if (gmDebug)
            Append(line1, "(%d)%d", static_cast<int>(c->GetCharUnique()), static_cast<int>(c->clParam.GetBasePower()));
        cltNamingLevelInfo naming;
        if (MainService<cltNamingQuestQueries>().GetLevelInfo(p->clBI.clPair.siFirst, p->clBI.clPair.siSecond, &naming) &&
            naming.szTitle)
            Append(line1, "\r%s", naming.szTitle);
    } else {
        // 5. a post, the home village, the name and the guild line
        const UI8 postKind = p->clBI.uiGRank;
        if (postKind != 0) {
            char post[kLineSize] = {};
            if (MainService<cltVillageQueries>().GetRankNameText(postKind, post, sizeof post)) Append(line1, "%s", post);
        }
        char line2[kLineSize] = {};
        if (person) {
            if (gm == 2) Append(line2, "[HIDE]");
            const char* village = gm != 1 && pclClient && MainManager<cltVillageManager>()
                                      ? MainManager<cltVillageManager>()->GetName(p->clBI.siHomeVillage)
                                      : nullptr;
            if (village) Append(line2, "%s", village);
        }
        if (name && *name) Append(line2, "[%s]", name);
        if (gmDebug)
            Append(line2, "(%d)%d", static_cast<int>(c->GetCharUnique()), static_cast<int>(c->clParam.GetBasePower()));
        // The second line is added only when it has text, so a character without village and name
        // gets no empty line.
        if (line2[0]) Append(line1, "\r\n%s", line2);
        if (GuildMarkShown(guild)) {
            Append(line1, "\r\n");
            if (guild.uiStatus == 1) Append(line1, "%s %s", guild.GetName(), GetTxtFromMgr(6540));
            else if (guild.uiStatus == 4) Append(line1, "%s %s", guild.GetName(), GetTxtFromMgr(6541));
            else Append(line1, "%s", guild.GetName());
        }
    }
    // The mark pointers and frames start as null and 0, so a mark whose conditions fail is handed
    // to Render as no image.
    CSprFile* guildMark = nullptr;
    SI32 guildFrame = 0;
    if (GuildMarkShown(guild)) MainService<cltVillageQueries>().GetMarkSpr(guild.GetValue(1), &guildMark, &guildFrame);

    // 6.
    platform::CopyText(szNameText, sizeof szNameText, line1);

    // 7. the left mark
    CSprFile* leftMark = nullptr;
    SI32 leftFrame = 0;
    const SI32 home = p->clBI.siHomeVillage;
    const SI32 mapIndex = c->GetMapIndex();
    if (gm == 3) {
        leftMark = GlobalSpr(kMVPMarkImage);
    } else if (home >= 1 && home <= 99 && (mapIndex < 195 || mapIndex > 199) && gm != 1 && pclClient &&
               MainManager<cltVillageManager>()) {
        // Reached only for home villages 1 to 99, on maps outside 195 to 199 and with a GM state
        // other than 1; state 3 has already put its own image here.
        const cltVillageInfo* village = MainManager<cltVillageManager>()->GetVillage(home);
        if (village && village->siMarkNumber > 0)
            MainService<cltVillageQueries>().GetMarkSpr(village->siMarkNumber, &leftMark, &leftFrame);
    }

    // 8. the emblem
    CSprFile* emblem = nullptr;
    SI32 emblemFrame = 0;
    // The emblem exists only in the client class, so the cast gives null for another sort of
    // character and the emblem counts as 0. Values 1 to 6 select frames 0 to 5.
    const auto* client = dynamic_cast<const cltCharClient*>(c);
    const SI32 emblemByte = client ? client->clState.uiEmblem : 0;
    if (person && emblemByte >= 1 && emblemByte <= 6) {
        emblem = GlobalSpr(kEmblemImage);
        emblemFrame = emblemByte - 1;
    }

    // 9. the style flag and the GM state travel with the tag but do not change its picture
    const SI32 style = !person || p->clBI.uiValue25 != 0 ? 1 : 0;
    if (pclNameTag)
        pclNameTag->Render(MainService<cltClientCore>().GetNameSurface(), szNameText, leftMark, leftFrame, style, gm, guildFrame, guildMark,
                           emblemFrame, emblem);
    return true;
}

// Chooses a row of the rank mark table, paints frame and title on an off-screen surface and
// encodes the result into pclRankMark. The return value is the row number, also when a later step
// fails, and 0 is both a valid row and the answer for no mark. Whether there is a plate to draw is
// told by pclRankMark, not by the result.
SI32 cltCharClient::MakeRankMarkEncBuffer() {
    // 1.
    pclRankMark.reset();
    // The old plate is dropped first, so that each early return below leaves DrawRankMark with
    // nothing to draw.
    uiRankMarkLength = 0;
    siRankMarkWidth = siRankMarkHeight = 0;

    // 2. the mark number
    SI32 number = RankMarkNumberOf(pclKindInfo);
    if (number < 0) {
        if (clIdentity.uiIdentity == 2) {
            number = 43;
        } else if (clIdentity.uiIdentity == IDENTITY_SUMMON) {
            number = 44;
        } else {
            // Without a number from the kind and without a special identity, the shown helmet
            // decides. RANKMARK_HELMET_ITEM gives row 0 without asking the item manager; other
            // helmets go by item type, so type 5 gives row 54, and a type not listed has no mark.
            const SI32 helmet = GetShownItem(11, SHOWN_HELMET);
            if (helmet == 0) return 0;
            const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
            if (helmet == RANKMARK_HELMET_ITEM) {
                number = 0;
            } else {
                if (!items || !items->HasItemInfo(helmet)) return 0;
                switch (items->GetItemType(helmet)) {
                    case 1: number = 0; break;
                    case 4: number = 42; break;
                    case 5: number = 54; break;
                    case 6: number = 57; break;
                    case 7: number = 62; break;
                    default: return 0;
                }
            }
        }
    }
    // a number past the table, or a row without an image group, has no plate to draw
    if (number < 0 || number >= MAX_RANKMARK_ENTRY) return 0;
    // Groups count from 1 in the table and from 0 in the frame image, three frames to a group:
    // group 3 gives g = 2 and the frames 6, 7 and 8.
    const sRankMarkEntry& entry = RankMarkTable().clRankMark[number];
    const SI32 g = entry.siGroup - 1;
    if (g < 0) return 0;

    // 4.
    std::unique_ptr<CSurface16> surface;
    if (s_pfnCreateOffScreen(surface, RANKMARK_MAX_WIDTH, RANKMARK_MAX_HEIGHT, RANKMARK_KEY) != 1 || !surface) {
        ReportError("sdfsd", "%s", "CreateOffScreen Error, MakeRankMarkEncBuffer()");
        return 0;
    }
    // The whole surface takes the key colour before anything is painted, because the encoder is
    // given the same key and the surface is larger than most plates need to be.
    surface->Fill(RANKMARK_KEY);

    // 5. the title's size in the client's text face
    platform::FontDesc measureDesc;
    measureDesc.height = 11;
    measureDesc.charSet = GetFontCharSetFromKeyboard();
    const cltClientCore& core = MainService<cltClientCore>();
    const char* face = core.GetTextFontFace();
    platform::SetFontFace(measureDesc, face ? face : platform::kTextFaceTahoma);
    std::unique_ptr<platform::TextFont> measureFont = platform::GetTextBackend().CreateFont(measureDesc);
    platform::TextCanvas canvas(TextSurfaceOf(*surface));
    canvas.SelectFont(measureFont.get());
    platform::TextSize size{};
    canvas.GetTextExtentPoint32(entry.szText, -1, &size);
    if (size.cx <= 0 || size.cy <= 0) return number;

    // 6. the plate
    CSprFile frameImage;
    if (!g_Graphics.LoadSpr(kRankFrameFile, &frameImage)) return number;
    const SI32 d = frameImage.GetXSize();
    const SI32 h = frameImage.GetYSize();
    // A width of 0 would divide by zero below. From here on the loaded image must be released on
    // every way out.
    if (d <= 0) {
        g_Graphics.FreeSpr(&frameImage);
        return number;
    }
    // The title's width is rounded up to whole middle cells, and one cell is added at each end.
    // With 16-pixel cells and a 50-pixel title, (50 + 15) / 16 = 4 cells, so the plate is 16 * 6 =
    // 96 pixels wide.
    const SI32 cells = (size.cx + d - 1) / d;
    const SI32 width = d * (cells + 2);
    const SI32 height = h;
    // The capacity is in bytes and the buffer in 16-bit words, hence the half. MakeEncBuffer is
    // given the byte figure.
    pclRankMark.reset(new (std::nothrow) UI16[RANKMARK_CAPACITY / 2]);
    if (!pclRankMark) {
        g_Graphics.FreeSpr(&frameImage);
        return number;
    }
    {
        // This draw scope ends before the canvas writes the title, and a second one is opened for
        // the encoding. Keep the text output between the two.
        CSurfaceDrawScope scope(g_Graphics, surface.get());
        if (scope.IsLocked()) {
            g_Graphics.PutSpr(&frameImage, 0, 0, 3 * g, false);
            for (SI32 i = 1; i <= cells; ++i) g_Graphics.PutSpr(&frameImage, i * d, 0, 3 * g + 1, false);
            g_Graphics.PutSpr(&frameImage, (cells + 1) * d, 0, 3 * g + 2, false);
        }
    }

    // 7. the title
    platform::FontDesc drawDesc;
    const bool dotum = core.GetTextLanguage() == 4;
    drawDesc.height = dotum ? 11 : 13;
    drawDesc.charSet = measureDesc.charSet;
    platform::SetFontFace(drawDesc, dotum ? kFaceDotum : platform::kTextFaceTahoma);
    std::unique_ptr<platform::TextFont> drawFont = platform::GetTextBackend().CreateFont(drawDesc);
    canvas.SelectFont(drawFont.get());
    canvas.SetTextColor(platform::TextRGB(0, 0, 0));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    // The title starts right after the left cell and sits two pixels below the middle: a plate 18
    // high and a text 12 high give y = 3 + 2 = 5.
    canvas.TextOut(d, (height - size.cy) / 2 + 2, entry.szText, -1);

    // 8. into the run-length image
    siRankMarkWidth = std::min(width, RANKMARK_MAX_WIDTH);
    siRankMarkHeight = std::min(height, RANKMARK_MAX_HEIGHT);
    {
        CSurfaceDrawScope scope(g_Graphics, surface.get());
        SI32 length = 0;
        if (!scope.IsLocked() || !g_Graphics.Device().MakeEncBuffer(pclRankMark.get(), RANKMARK_CAPACITY, siRankMarkWidth,
                                                                    siRankMarkHeight, RANKMARK_KEY, &length)) {
            pclRankMark.reset();
            siRankMarkWidth = siRankMarkHeight = 0;
        } else {
            uiRankMarkLength = static_cast<size_t>(length);
        }
    }
    g_Graphics.FreeSpr(&frameImage);
    return number;
}

// The plate's lower edge lies 15 pixels above the head line. With the head line at 200 and a
// height of 18, y is 167; riding lifts it to 147 and sitting lowers it to 187.
void cltCharClient::DrawRankMark() {
    if (!pclRankMark || siRankMarkWidth <= 0) return;
    const SI32 x = GetCentreX() - siRankMarkWidth / 2;
    SI32 y = GetHeadLine() - siRankMarkHeight - 15;
    if (IsRiding()) y -= 20;
    if (GetCurrentOrder() == ORDER_SIT) y += 20;
    g_Graphics.PutEncBuffer(x, y, siRankMarkWidth, siRankMarkHeight, pclRankMark.get(), uiRankMarkLength, RANKMARK_KEY);
}
