/*
 * Reduces the colours of some pictures to at most 255 and remembers which entry each bin of
 * similar colours got. The constructor counts pixels by bin, Divide splits the used bins into
 * clusters, and the mean of each cluster becomes a palette entry. Clusters are spans over one
 * vector of bins, which is reordered in place but must neither grow nor go away while they are in
 * use.
 */
#include "art/quantize.h"

#include <cmath>
#include <tuple>

namespace quorvane {
namespace {

constexpr int Levels = 64;
constexpr int LevelSize = 256 / Levels;

int Level(float channel) { return std::clamp(static_cast<int>(channel), 0, 255) / LevelSize; }

// Levels of 2, 1 and 63 give (2 * 64 + 1) * 64 + 63 = 8319.
int BinOf(Colour colour) {
  return (Level(colour.Red) * Levels + Level(colour.Green)) * Levels + Level(colour.Blue);
}

struct Bin {
  int Number;
  std::array<double, 3> Channels;
  double Weight;
};

// Some of the bins, to be shown in one colour.
struct Cluster {
  explicit Cluster(std::span<Bin> bins) : Bins(bins) {
    for (std::size_t channel = 0; channel < Mean.size(); ++channel) {
      double weight = 0, sum = 0, squares = 0;
      for (const Bin& bin : bins) {
        weight += bin.Weight;
        sum += bin.Weight * bin.Channels[channel];
        squares += bin.Weight * bin.Channels[channel] * bin.Channels[channel];
      }
      Mean[channel] = sum / weight;
      // The weighted sum of squared distances from the mean: values 2 and 6 of weight 1 give 40 -
      // 8 * 4 = 8.
      const double error = squares - sum * Mean[channel];
      if (error > Error) std::tie(Error, Widest) = std::pair(error, channel);
    }
  }

  std::span<Bin> Bins;
  std::array<double, 3> Mean{};
  std::size_t Widest = 0;
  double Error = 0;  // Along the widest channel.
};

std::vector<Bin> UsedBins(std::span<const Raster<Colour>> pictures) {
  std::vector<int> counts(Levels * Levels * Levels);
  for (const auto& picture : pictures) {
    for (const Colour& colour : picture.Pixels) ++counts[BinOf(colour)];
  }
  const auto middle = [](int level) { return (level % Levels + 0.5) * LevelSize; };
  std::vector<Bin> bins;
  for (int bin = 0; bin < std::ssize(counts); ++bin) {
    if (counts[bin] == 0) continue;
    // The root keeps rare colours, such as those of flowers, from being lost among common ones.
    bins.push_back({bin,
                    {middle(bin / Levels / Levels), middle(bin / Levels), middle(bin)},
                    std::sqrt(counts[bin])});
  }
  return bins;
}

// Halves the worst cluster until there are enough.
std::vector<Cluster> Divide(std::span<Bin> bins, std::size_t count) {
  std::vector<Cluster> clusters{Cluster(bins)};
  while (clusters.size() < count) {
    Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::Error);
    // An error of 1 or more means that there are bins on both sides of the mean, so neither half
    // is empty.
    if (worst.Error < 1) break;
    const std::span<Bin> all = worst.Bins;
    const auto upper = std::partition(all.begin(), all.end(), [&](const Bin& bin) {
      return bin.Channels[worst.Widest] < worst.Mean[worst.Widest];
    });
    // This has to precede emplace_back, which may move the clusters and leave the reference
    // dangling.
    worst = Cluster(all.first(upper - all.begin()));
    clusters.emplace_back(all.last(all.end() - upper));
  }
  return clusters;
}

}  // namespace

Quantizer::Quantizer(std::span<const Raster<Colour>> pictures)
    : entries_(Levels * Levels * Levels) {
  std::vector<Bin> bins = UsedBins(pictures);
  int entry = 1;
  for (const Cluster& cluster : Divide(bins, PaletteSize - 1)) {
    const auto [red, green, blue] = cluster.Mean;
    palette_[entry] = {static_cast<float>(red), static_cast<float>(green),
                       static_cast<float>(blue)};
    // The number has travelled with its bin through the partitions. Bins without pixels keep entry
    // 0.
    for (const Bin& bin : cluster.Bins) entries_[bin.Number] = entry;
    ++entry;
  }
}

std::uint8_t Quantizer::Entry(Colour colour) const { return entries_[BinOf(colour)]; }

}  // namespace quorvane
