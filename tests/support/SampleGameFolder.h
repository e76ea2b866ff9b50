#pragma once
// The sample game folder the real client runs in: the start-up files of the English edition in
// windowed screen mode 2 with the front server on 127.0.0.1, the developer's Config/master.dat, the
// item folder the shared create step needs, the texts of the login road, the palette and the
// layouts of the login, world-list and character-select dialogs. The
// client's program check and tools/run.sh write it with this one writer.
namespace testsupport {

// Into the current folder.
void WriteSampleGameFolder();
// The launcher's texts, notes and background under PatchInfo\ (part of the folder above).
void WriteSampleLauncherFiles();
// The sample game folder as the map editor runs in it: GameMode.dat 3, the village map as map 0, a
// sand set the editor paints and a brush of trees.
void WriteSampleEditorFolder();
// The sample game folder as the game server runs in it: also the waiting character's kind (9) and
// map 0, where a connection's waiting character stands; fieldMaps more maps (2 on), each the
// village's picture with nothing on it, for a load spread over several maps.
void WriteSampleServerFolder(int fieldMaps = 0);

// The server folder's shop: the waiting woman in the village sells, of her list, a potion, a sword
// and a cloak; with the sample persons' salve and herb these are the goods the sample world prices.
inline constexpr int kSampleShopPotion = 8112, kSampleShopSword = 2565, kSampleShopCloak = 3740;
inline constexpr int kSampleShopGoods[] = {kSampleShopPotion, kSampleShopSword, kSampleShopCloak, 5020, 5000};
inline constexpr int kSampleShopKind = 10;
// The elder by the well, the quest giver: his kind gives the first quest type, whose one quest is a
// hunt of two raccoons.
inline constexpr int kSampleQuestGiverKind = 11;
inline constexpr int kSampleQuestGiverX = 35, kSampleQuestGiverY = 32;
inline constexpr int kSampleHuntQuest = 301;
inline constexpr int kSampleHuntCount = 2;
// The sample persons' first weapon and armour, worn by a level-1 hero of no strength or skill.
inline constexpr int kSampleGearSword = 1040, kSampleGearArmour = 2010;
// The server folder's raccoons: the experience value of their kind (a kill is worth it plus the
// raccoon's level less one) and the item each leaves where it falls.
inline constexpr int kSampleRaccoonExp = 30;
inline constexpr int kSampleRaccoonDrop = 5020;
// the middle of the meadow the raccoons wander, within four tiles of it
inline constexpr int kSampleRaccoonX = 36, kSampleRaccoonY = 42;
// Whether a person may stand on the tile of the sample village (map 1): inside the map, off the
// water, the well, the gate and the houses' and trees' tiles.
bool SampleVillageTileFree(int x, int y);

}  // namespace testsupport
