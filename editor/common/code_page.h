// Map text is bytes in the locale's Windows code page: 949 for Korean, else 1252.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Real maps mix code pages, so a byte that makes no printable character here is carried as a
// private character. Encoding what was decoded therefore always gives the same bytes.
QString DecodeMapText(std::string_view bytes);
// A character that the code page lacks becomes "?".
std::string EncodeMapText(QStringView text);
bool CanEncode(QStringView text);

// The private character that carries a byte, and the byte that a character carries.
QChar CarrierOf(unsigned char byte);
std::optional<unsigned char> CarriedByte(QChar character);

// A map text for a list row or a label: on one line, with colour codes spelled like "<03>".
QString ShownText(std::string_view bytes);

}  // namespace quorvane
