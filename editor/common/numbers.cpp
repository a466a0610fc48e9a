/*
 * Tests and reads numbers with one pattern anchored at the start: IsNumber wants the match to
 * reach the end of the text, LeadingNumber ignores what follows.
 */
#include "common/numbers.h"

#include <QRegularExpression>

namespace quorvane {
namespace {

QRegularExpressionMatch MatchNumber(const QString& text) {
  static const QRegularExpression number(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? *)");
  return number.match(text);
}

}  // namespace

// Without a match the end is -1, which no size equals, so blank text is no number.
bool IsNumber(const QString& text) { return MatchNumber(text).capturedEnd() == text.size(); }

// "12px" gives 12. Without a match the captured text is empty and converts to 0.
double LeadingNumber(const QString& text) { return MatchNumber(text).captured().toDouble(); }

}  // namespace quorvane
