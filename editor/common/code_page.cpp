/*
 * Converts between a map's bytes and QString with a pair of lookup tables, one per direction, for
 * the code page that the current locale selects. Each table pair is built on first use and kept.
 * Decoding tries a byte as ASCII, then as a single character, then as a lead byte, and finally
 * falls back to a carrier from U+F700 to U+F7FF. Encoding and the check before it share CodeOf,
 * where 0 means that there is no code.
 */
#include "common/code_page.h"

#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

constexpr char16_t FirstCarrier = 0xF700;
constexpr unsigned AsciiEnd = 0x80;
constexpr unsigned ByteEnd = 0x100;

// The printable characters beyond ASCII. A code is one byte, or a lead byte times 256 plus a trail
// byte. Tables, unlike the converters, make the two directions exact inverses.
class CodePage {
 public:
  CodePage(const char* name, bool doubleByte) : characters_(ByteEnd * ByteEnd) {
    QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
    for (unsigned lead = AsciiEnd; lead < ByteEnd; ++lead) {
      const QByteArray first(1, static_cast<char>(lead));
      // A byte that is a character by itself is never learned as a lead byte, because
      // DecodeMapText tries the single byte first and would not reach its pairs.
      if (Learn(decoder, first, lead) || !doubleByte) continue;
      for (unsigned trail = 'A'; trail < ByteEnd; ++trail) {
        // For example, lead 0xB0 and trail 0xA1 give 176 * 256 + 161 = 45217. The highest possible
        // code, 65535, still fits the table.
        Learn(decoder, first + static_cast<char>(trail), lead * ByteEnd + trail);
      }
    }
  }

  // Null, and 0, for none.
  QChar Character(unsigned code) const { return characters_[code]; }
  unsigned Code(QChar character) const { return codes_.value(character); }

 private:
  bool Learn(QStringDecoder& decoder, const QByteArray& bytes, unsigned code) {
    decoder.resetState();
    const QString text = decoder(bytes);
    if (text.size() != 1) return false;
    const QChar character = text[0];
    // Private characters are not printable, so no table entry can collide with a carrier. When two
    // codes give the same character, the first keeps it and the second stays null, so its bytes
    // are carried instead.
    if (!character.isPrint() || character.unicode() < AsciiEnd ||
        character == QChar::ReplacementCharacter || codes_.contains(character)) {
      return false;
    }
    characters_[code] = character;
    codes_.insert(character, code);
    return true;
  }

  std::vector<QChar> characters_;
  QHash<QChar, unsigned> codes_;
};

const CodePage& LocalCodePage() {
  if (QLocale().language() == QLocale::Korean) {
    static const CodePage korean("windows-949", true);
    return korean;
  }
  static const CodePage western("windows-1252", false);
  return western;
}

// 0 when the code page lacks the character.
unsigned CodeOf(QChar character, const CodePage& page) {
  if (character.unicode() < AsciiEnd) return character.unicode();
  // At most one side is nonzero: the table holds no carriers, and other characters carry no byte.
  return CarriedByte(character).value_or(0) | page.Code(character);
}

}  // namespace

QChar CarrierOf(unsigned char byte) { return QChar(FirstCarrier + byte); }

std::optional<unsigned char> CarriedByte(QChar character) {
  // Below U+F700 the difference is negative and becomes a huge unsigned number, so one comparison
  // checks both ends.
  const unsigned byte = character.unicode() - FirstCarrier;
  return byte < ByteEnd ? std::optional<unsigned char>(byte) : std::nullopt;
}

QString DecodeMapText(std::string_view bytes) {
  const CodePage& page = LocalCodePage();
  QString text;
  text.reserve(std::ssize(bytes));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const unsigned char byte = bytes[at];
    // No trail byte below 'A' is learned, so the 0 at the end of the text matches no pair and a
    // lone lead byte is carried.
    const unsigned char next = at + 1 < bytes.size() ? bytes[at + 1] : 0;
    if (byte < AsciiEnd) {
      text += QChar(byte);
    } else if (const QChar single = page.Character(byte); !single.isNull()) {
      text += single;
    } else if (const QChar pair = page.Character(byte * ByteEnd + next); !pair.isNull()) {
      text += pair;
      ++at;
    } else {
      text += CarrierOf(byte);
    }
  }
  return text;
}

std::string EncodeMapText(QStringView text) {
  const CodePage& page = LocalCodePage();
  std::string bytes;
  for (const QChar character : text) {
    const unsigned code = CodeOf(character, page);
    if (code >= ByteEnd) bytes += static_cast<char>(code / ByteEnd);
    bytes += code != 0 ? static_cast<char>(code % ByteEnd) : '?';
  }
  return bytes;
}

bool CanEncode(QStringView text) {
  const CodePage& page = LocalCodePage();
  return std::ranges::all_of(text, [&](QChar character) { return CodeOf(character, page) != 0; });
}

QString ShownText(std::string_view bytes) {
  // Joining the pair first makes a Windows line break one space, not two.
  const QString text = DecodeMapText(bytes).replace("\r\n", "\n");
  QString shown;
  for (const QChar character : text) {
    if (character == '\n' || character == '\r' || character == '\t') {
      shown += ' ';
    } else if (character.isPrint()) {
      shown += character;
    } else {
      shown += QString::asprintf("<%02X>", CarriedByte(character).value_or(character.cell()));
    }
  }
  return shown;
}

}  // namespace quorvane
