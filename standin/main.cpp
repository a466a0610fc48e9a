// Makes the binary files of the data folder, and the stand-in game, from the sources in data/.
#include <future>
#include <iostream>

#include "archive/archive.h"
#include "formats/font.h"
#include "formats/game_tables.h"
#include "formats/palette.h"
#include "formats/pictures.h"
#include "formats/sounds.h"
#include "formats/tileset.h"
#include "platform/replacement.h"

namespace quorvane {
namespace {

// Generates the loose data files and one archive per edition below the application folder.
// Contents are built in memory as maps from name to bytes, and then written through replacements.
// Tilesets are painted on threads of their own while the other members are made. A failure travels
// as an exception up to main, which prints it and sets the exit code.
FileSet MakeDataFiles(const Path& sources) {
  const Palette palette = ReadUnitPalette(sources);
  return {
      {"units.pal", EncodePalette(palette, ChannelOrder::BlueFirst)},
      {"terrain.pal", EncodePalette(MakeTerrainPalette(palette), ChannelOrder::BlueFirst)},
      {"owner.dat", MakePlayerColours(sources)},
      {"unitweap.dat", MakeUnitWeapons(sources)},
      {"small.qvl", MakeFont(ReadGlyphs(sources, "small"))},
      {"large.qvl", MakeFont(ReadGlyphs(sources, "large"))},
      {"startup.wav", MakeStartupSound()},
  };
}

FileSet MakeMembers(const Path& sources, const Edition& edition) {
  std::vector<std::future<FileSet>> tilesets;
  for (const Row& tileset : ReadTable(sources, "tilesets")) {
    if (tileset.Text("archive") != edition.Archive) continue;
    // The task gets its own copies of the path and the row, so it does not depend on the table
    // that this loop walks.
    tilesets.push_back(std::async(std::launch::async, MakeTileset, sources, tileset));
  }
  FileSet members = MakeGameTables(sources, edition);
  // Merging keeps the member that is already there, so on a clash of names the earlier source
  // wins, beginning with the game tables.
  members.merge(MakeGameSounds(sources, edition));
  members.merge(MakePictures(sources, edition));
  // Waits for the thread, and throws here what the painting threw there.
  for (auto& tileset : tilesets) members.merge(tileset.get());
  return members;
}

void Require(bool written, const Path& file) {
  if (!written) throw std::runtime_error("cannot write " + file.string());
}

void WriteArchive(const Path& file, const FileSet& members) {
  constexpr int hashEntries = 4096;
  FileReplacement replacement(file);
  std::error_code unnamed;
  const auto draft = replacement.LibraryName(unnamed);
  auto archive = draft ? Archive::Create(*draft, hashEntries) : std::nullopt;
  if (!archive) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, contents] : members) Require(archive->Write(name, contents), file);
  // The archive is closed before the commit, and a failed close skips it, so an unfinished draft
  // does not take the place of the file. Commit gives an error, which is false on success.
  Require(archive->Close() && !replacement.Commit(), file);
}

void MakeAll(const Path& sources, const Path& app) {
  const Path data = app / "data";
  const Path game = app / "game";
  std::filesystem::create_directories(data);
  // Where the Open and Save dialogs start, as in an installed game.
  std::filesystem::create_directories(game / "maps");
  for (const auto& [name, contents] : MakeDataFiles(sources)) {
    // ReplaceFile also answers with an error, hence the negation.
    Require(!ReplaceFile(data / name, contents), data / name);
  }
  for (const Edition& edition : {StarCraft, BroodWar}) {
    WriteArchive(game / (std::string(edition.Archive) + ".mpq"), MakeMembers(sources, edition));
  }
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  // Wrong usage exits with 2, a failure during the work with 1.
  if (argc != 3) {
    std::cerr << "usage: standin SOURCE_FOLDER APP_FOLDER\n";
    return 2;
  }
  try {
    quorvane::MakeAll(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "standin: " << error.what() << '\n';
    return 1;
  }
}
