/*
 * Turns a scenario into the bytes of a map file, as a row of named sections appended to one
 * buffer. The constructor reduces the format bits to flags, and the four steps called by Write use
 * them to choose sections, in a fixed order. Each section goes through PutBytes or PutUsed, which
 * write a header with the size and then the data.
 */
#include "scenario/writer.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario/sections.h"
#include "scenario/string_section.h"
#include "scenario/string_uses.h"

namespace quorvane {
namespace {

constexpr std::uint16_t StarCraftVersion = 59;
constexpr std::uint16_t HybridVersion = 63;
constexpr std::uint16_t BroodWarVersion = 205;
constexpr std::uint16_t EditorVersion = 10;
constexpr std::uint16_t EditorVersion2 = 11;

// Masks out the other bits, such as the one for editor sections, before the game is compared.
constexpr int GameBits = FormatStarCraft | FormatBroodWar | FormatHybrid;

class Writer {
 public:
  // Each game is ruled out only when the other stands alone, so both bits together, or neither,
  // set both flags. The locations are judged by the slots in the list, not by those in use.
  Writer(const Scenario& scenario, int format)
      : scenario_(scenario),
        starCraft_((format & GameBits) != FormatBroodWar),
        broodWar_((format & GameBits) != FormatStarCraft),
        editor_((format & FormatEditorSections) != 0),
        manyLocations_(scenario.Locations.Count() > StarCraftLocationCount) {}

  // Moves the buffer out, so a Writer can be used once; the && makes callers give it up.
  Bytes Write() && {
    PutVersion();
    PutWorld();
    PutStory();
    PutSettings();
    return std::move(file_);
  }

 private:
  void PutVersion() {
    // A hybrid gets its own version only when it has more locations than StarCraft's count. With
    // fewer it is written as version 59, without TYPE but with both IVER and IVE2.
    const std::uint16_t version = !starCraft_                   ? BroodWarVersion
                                  : broodWar_ && manyLocations_ ? HybridVersion
                                                                : StarCraftVersion;
    if (version != StarCraftVersion) PutBytes("TYPE", AsBytes(starCraft_ ? "RAWS" : "RAWB"));
    Put("VER ", version);
    if (version == StarCraftVersion) Put("IVER", EditorVersion);
    if (broodWar_) Put("IVE2", EditorVersion2);
    Put("VCOD", scenario_.VerifyCode);
  }

  void PutWorld() {
    if (editor_) Put("IOWN", scenario_.Controllers);
    Put("OWNR", scenario_.Controllers);
    Put("ERA ", scenario_.Tileset);
    PutPair("DIM ", scenario_.Width(), scenario_.Height());
    Put("SIDE", scenario_.Races);
    PutAll("MTXM", scenario_.Tiles.Cells());
    Put("PUNI", scenario_.UnitAvailability);
    if (starCraft_) {
      Put("UPGR", scenario_.UpgradeLevels);
      Put("PTEC", scenario_.TechAvailability);
    }
    PutUsed("UNIT", scenario_.Units);
    if (editor_) {
      PutAll("ISOM", scenario_.IsoGrid);
      // The same cells as in MTXM, repeated for the editor.
      PutAll("TILE", scenario_.Tiles.Cells());
      PutAll("DD2 ", scenario_.Doodads);
    }
    PutUsed("THG2", scenario_.Sprites);
    PutAll("MASK", scenario_.FogMask.Cells());
  }

  void PutStory() {
    // The empty end of the table may be left out here, which is harmless to the numbers stored in
    // other sections because the remaining strings keep theirs.
    PutAll("STR ", WriteStringSection(scenario_.Strings, WrittenStringCount(scenario_)));
    PutAll("UPRP", scenario_.UnitProperties);
    if (editor_) PutAll("UPUS", scenario_.UnitPropertiesUsed);
    PutLocations();
    PutUsed("TRIG", scenario_.Triggers);
    PutUsed("MBRF", scenario_.Briefings);
    PutPair("SPRP", scenario_.TitleString, scenario_.DescriptionString);
    Put("FORC", scenario_.Forces);
    if (editor_) Put("WAV ", scenario_.SoundStrings);
  }

  void PutSettings() {
    if (starCraft_) {
      Put("UNIS", scenario_.UnitSettings);
      Put("UPGS", scenario_.UpgradeSettings);
      Put("TECS", scenario_.TechSettings);
    }
    Put("SWNM", scenario_.SwitchNames);
    if (!starCraft_) Put("COLR", scenario_.Colors);
    if (broodWar_) {
      Put("PUPx", scenario_.UpgradeLevelsX);
      Put("PTEx", scenario_.TechAvailabilityX);
      Put("UNIx", scenario_.UnitSettingsX);
      Put("UPGx", scenario_.UpgradeSettingsX);
      Put("TECx", scenario_.TechSettingsX);
    }
  }

  // Free slots are written too, because triggers refer to a location by its index.
  void PutLocations() {
    const ObjectList<LocationRecord>& list = scenario_.Locations;
    // Sized for the whole section at once, so slots past the end of the list are written as
    // default records. The smaller size is chosen only when the list fits in it.
    std::vector<LocationRecord> records(starCraft_ && !manyLocations_ ? StarCraftLocationCount
                                                                      : MaxLocations);
    for (int slot = 0; slot < list.Count(); ++slot) records[slot] = list[slot];
    PutAll("MRGN", records);
  }

  template <typename Record>
  void PutUsed(std::string_view name, const ObjectList<Record>& list) {
    // Free slots are skipped and the rest close up: used slots 0, 2 and 5 become three records in
    // a row. The header comes first, so the size is computed from the number of slots.
    const std::vector<int> slots = list.UsedSlots();
    WriteSectionHeader(file_, name, slots.size() * sizeof(Record));
    for (const int slot : slots) Append(file_, BytesOf(list[slot]));
  }

  void PutPair(std::string_view name, std::uint16_t first, std::uint16_t second) {
    Put(name, std::array{first, second});
  }

  void Put(std::string_view name, const auto& block) { PutBytes(name, BytesOf(block)); }

  // For values held in a container, whose elements have to be written rather than the container
  // object itself, as Put would do.
  void PutAll(std::string_view name, const auto& values) {
    PutBytes(name, BytesOfAll(std::span(values)));
  }

  void PutBytes(std::string_view name, ByteSpan data) {
    WriteSectionHeader(file_, name, data.size());
    Append(file_, data);
  }

  // Only a reference, so the scenario must outlive the Writer. WriteScenario uses up its Writer
  // within one expression.
  const Scenario& scenario_;
  const bool starCraft_;  // Both this and the next for a hybrid.
  const bool broodWar_;
  const bool editor_;
  const bool manyLocations_;
  Bytes file_;
};

}  // namespace

Bytes WriteScenario(const Scenario& scenario, int format) {
  return Writer(scenario, format).Write();
}

}  // namespace quorvane
