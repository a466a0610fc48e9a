/*
 * Synthesises wave files from decaying sine tones, and gives one to each member listed for an
 * edition. The list is read as nested folders whose outermost level names the archive. The tones
 * are made once and handed out in turn.
 */
#include "formats/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "table.h"

namespace quorvane {
namespace {

struct Note {
  int Semitone;  // Above the A of 440 Hz.
  double Start;  // In seconds.
};

// A struck bell that has faded to nothing after `length` seconds.
double Bell(int semitone, double time, double length) {
  constexpr double attack = 0.005;
  if (time < 0) return 0;
  const double phase = 2 * std::numbers::pi * 440 * std::exp2(semitone / 12.0) * time;
  // Squared below, a negative fade would grow loud again, so time must not pass length. MakeWave
  // keeps to that, as its last sample lies before the end.
  const double fade = 1 - time / length;
  return std::min(time / attack, 1.0) * fade * fade *
         (std::sin(phase) + 0.3 * fade * std::sin(2 * phase));
}

// A 16-bit mono wave file in which every note rings until the end.
Bytes MakeWave(const std::vector<Note>& notes, double seconds, int rate) {
  constexpr int loudness = 4500, sampleSize = 2, headerAfterSize = 36, formatSize = 16, pcm = 1;
  const int samples = static_cast<int>(seconds * rate);
  Bytes bytes;
  Append(bytes, AsBytes("RIFF"));
  // The RIFF size leaves out the eight bytes of its own tag and size field, hence 36 and not 44.
  Append<std::uint32_t>(bytes, headerAfterSize + samples * sampleSize);
  Append(bytes, AsBytes("WAVEfmt "));
  Append<std::uint32_t>(bytes, formatSize);
  for (const int field : {pcm, 1}) Append<std::uint16_t>(bytes, field);
  for (const int field : {rate, rate * sampleSize}) Append<std::uint32_t>(bytes, field);
  for (const int field : {sampleSize, 8 * sampleSize}) Append<std::uint16_t>(bytes, field);
  Append(bytes, AsBytes("data"));
  Append<std::uint32_t>(bytes, samples * sampleSize);
  for (int i = 0; i < samples; ++i) {
    double level = 0;
    for (const Note& note : notes) {
      level += Bell(note.Semitone, 1.0 * i / rate - note.Start, seconds - note.Start);
    }
    // One note peaks below 1.3, so four stay under 4 * 1.3 * 4500 = 23400, which fits 16 signed
    // bits. Negative levels wrap to their two's complement form.
    Append<std::uint16_t>(bytes, std::lround(level * loudness));
  }
  return bytes;
}

std::vector<std::string> SoundMembers(const Path& list, std::string_view archive) {
  std::vector<std::string> members;
  std::vector<std::string> folders;
  for (const std::string& line : ReadLines(list)) {
    // The two closing marks also begin with '#', so they are tested before the folder names.
    if (line == "###") break;
    if (line == "##") {
      if (folders.empty()) throw std::runtime_error(list.string() + ": no folder to close");
      folders.pop_back();
    } else if (line.starts_with('#')) {
      folders.push_back(line.substr(1));
    } else if (!folders.empty() && folders[0] == archive) {
      std::string member;
      // The archive's own name, at index 0, is left out: below "#A" and "#b", the line "c.wav"
      // gives "b\c.wav".
      for (std::size_t i = 1; i < folders.size(); ++i) member += folders[i] + '\\';
      members.push_back(member + line);
    }
  }
  return members;
}

}  // namespace

Bytes MakeStartupSound() {
  return MakeWave({{-7, 0}, {0, 0.11}, {5, 0.22}, {9, 0.33}}, 1.3, 22050);
}

FileSet MakeGameSounds(const Path& sources, const Edition& edition) {
  // Neighbours in the list differ in pitch.
  std::vector<Bytes> tones;
  for (const int semitone : {0, 2, 4, 7, 9, 12})
    tones.push_back(MakeWave({{semitone, 0}}, 0.15, 8000));
  FileSet sounds;
  for (const std::string& member : SoundMembers(sources / "sounds.lst", edition.Archive)) {
    // The count moves on only when a member is added, so a repeated name keeps its first tone and
    // uses up none.
    sounds.emplace(member, tones[sounds.size() % tones.size()]);
  }
  return sounds;
}

}  // namespace quorvane
