/*
 * Marks which properties several records have in common, and writes chosen properties into a
 * record. MarkAllShared fills a mask first, UnmarkDifferences then takes out whatever differs
 * between two records, and ApplyProperties writes values through a mask. All three go through
 * ForEachProperty, which pairs each field with the kind that knows how its mask is read.
 */
#include "document/property_mask.h"

#include <cstdint>

namespace quorvane {
namespace {

// Each kind of field has its own meaning of the mask.

struct Scalar {
  // The mask is a plain yes or no: 1 stands for shared or to be applied, and Applied takes any
  // other number as no.
  static constexpr int AllShared = 1;

  static std::uint32_t Shared(std::uint32_t first, std::uint32_t other, std::uint32_t mask) {
    return first == other ? mask : 0;
  }
  static std::uint32_t Applied(std::uint32_t old, std::uint32_t value, std::uint32_t mask) {
    return mask == 1 ? value : old;
  }
};

// Every bit is a property of its own. With first 0b0110, other 0b0011 and a mask of 0xFFFF, the
// differing bits are 0b0101 and the mask becomes 0xFFFA.
struct FlagWord {
  static constexpr int AllShared = 0xFFFF;

  static std::uint32_t Shared(std::uint32_t first, std::uint32_t other, std::uint32_t mask) {
    return mask & ~(first ^ other);
  }
  static std::uint32_t Applied(std::uint32_t old, std::uint32_t value, std::uint32_t mask) {
    return (old & ~mask) | value;
  }
};

// Each byte is a property of its own, marked by 1 in that byte. If only the lowest byte differs,
// the mask 0x01010101 becomes 0x01010100, and Applied widens that to 0xFFFFFF00 to pick whole
// bytes.
struct FourBytes {
  static constexpr int AllShared = 0x01010101;

  static std::uint32_t Shared(std::uint32_t first, std::uint32_t other, std::uint32_t mask) {
    return mask & ~NonZeroBytes(first ^ other);
  }
  static std::uint32_t Applied(std::uint32_t old, std::uint32_t value, std::uint32_t mask) {
    return (old & ~NonZeroBytes(mask)) | (value & NonZeroBytes(mask));
  }

  // All the bits of each byte that has any set.
  static std::uint32_t NonZeroBytes(std::uint32_t word) {
    std::uint32_t bits = 0;
    // Shifting 0xFF000000 by 8 more gives 0 in 32 bits, which ends the loop after four bytes.
    for (std::uint32_t byte = 0xFF; byte != 0; byte <<= 8) {
      if (word & byte) bits |= byte;
    }
    return bits;
  }
};

template <typename Kind, typename Visit, typename... Fields>
void VisitAs(Visit visit, Fields... fields) {
  (visit(Kind(), fields), ...);
}

// The record only selects the overload. A field missing from these lists is neither marked,
// compared nor applied.
template <typename Visit>
void ForEachProperty(const UnitRecord&, Visit visit) {
  using Unit = UnitRecord;
  VisitAs<Scalar>(visit, &Unit::X, &Unit::Y, &Unit::UnitType, &Unit::RelationFlags, &Unit::Owner,
                  &Unit::HitPoints, &Unit::Shield, &Unit::Energy, &Unit::Resources, &Unit::Hangar);
  VisitAs<FourBytes>(visit, &Unit::Serial);
  VisitAs<FlagWord>(visit, &Unit::ValidProperties, &Unit::ValidData, &Unit::StateFlags);
}

template <typename Visit>
void ForEachProperty(const SpriteRecord&, Visit visit) {
  using Sprite = SpriteRecord;
  VisitAs<Scalar>(visit, &Sprite::Number, &Sprite::X, &Sprite::Y, &Sprite::Owner, &Sprite::Unused);
  VisitAs<FlagWord>(visit, &Sprite::SpriteFlags);
}

}  // namespace

template <typename Record>
void MarkAllShared(Record& mask) {
  ForEachProperty(mask, [&](auto kind, auto field) { mask.*field = kind.AllShared; });
}

// Bits and marks are only ever taken away, so one mask can be passed through a call for each
// further record.
template <typename Record>
void UnmarkDifferences(const Record& first, const Record& other, Record& mask) {
  ForEachProperty(mask, [&](auto kind, auto field) {
    mask.*field = kind.Shared(first.*field, other.*field, mask.*field);
  });
}

template <typename Record>
void ApplyProperties(const Record& values, const Record& mask, Record& object) {
  ForEachProperty(mask, [&](auto kind, auto field) {
    object.*field = kind.Applied(object.*field, values.*field, mask.*field);
  });
}

// The templates are defined in this source file, so other sources can link only to the instances
// named here. Another record type needs its own ForEachProperty and its own lines below.
template void MarkAllShared(UnitRecord&);
template void MarkAllShared(SpriteRecord&);
template void UnmarkDifferences(const UnitRecord&, const UnitRecord&, UnitRecord&);
template void UnmarkDifferences(const SpriteRecord&, const SpriteRecord&, SpriteRecord&);
template void ApplyProperties(const UnitRecord&, const UnitRecord&, UnitRecord&);
template void ApplyProperties(const SpriteRecord&, const SpriteRecord&, SpriteRecord&);

}  // namespace quorvane
