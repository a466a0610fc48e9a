/*
 * Turns the text of a tree list into a flat vector of nodes, where the index of its parent gives
 * each node its place in the tree. The parser goes line by line: openFolder_ is the folder that
 * new nodes go into, and lastNumber_ the base for items that name no number. The first fault stops
 * the reading, and the nodes made so far are returned with it.
 */
#include "common/tree_list.h"

#include <set>
#include <utility>

#include "common/numbers.h"

namespace quorvane {
namespace {

enum ErrorNumber { NoFolderOpen = 1, RepeatedKey, MissingEnd };

class TreeListParser {
 public:
  TreeList Parse(std::string_view text) && {
    for (const std::string_view rawLine : SplitLines(text)) {
      ++lineNumber_;
      std::string line(rawLine);
      std::erase(line, '\t');
      if (line == "###") return std::move(list_);
      Read(line);
      if (list_.Error) return std::move(list_);
    }
    Fail(MissingEnd, "the list ends without \"###\"");
    return std::move(list_);
  }

 private:
  void Read(const std::string& line) {
    const auto contains = [&line](const char* part) { return line.find(part) != line.npos; };
    if (line.empty() || contains("###")) return;
    // The longer mark is tested first, since a line with "##" also contains "#".
    if (contains("##")) {
      CloseFolder();
    } else if (contains("#")) {
      OpenFolder(line.substr(1));
    } else if (const auto colon = line.find(':'); colon != line.npos) {
      AddItem(Round(LeadingNumber(QString::fromStdString(line.substr(0, colon)))),
              line.substr(colon + 1));
    } else {
      // At the start of a list this gives item 1, and after "7:text" item 8. The sum is a double,
      // so it cannot overflow an int.
      AddItem(Round(lastNumber_ + 1.0), line);
    }
  }

  void OpenFolder(const std::string& name) {
    // Names are compared within their parent, so two folders may each hold one of the same name.
    if (!folders_.emplace(openFolder_, name).second) {
      return Fail(RepeatedKey, "this folder is listed twice");
    }
    list_.Nodes.push_back({name, std::nullopt, openFolder_});
    openFolder_ = list_.Nodes.size() - 1;
  }

  void CloseFolder() {
    if (!openFolder_) return Fail(NoFolderOpen, "there is no open folder to close");
    openFolder_ = list_.Nodes[*openFolder_].Parent;
  }

  void AddItem(int number, const std::string& text) {
    if (!numbers_.insert(number).second) {
      return Fail(RepeatedKey, "the number " + std::to_string(number) + " is used twice");
    }
    lastNumber_ = number;
    list_.Nodes.push_back({text, number, openFolder_});
  }

  void Fail(ErrorNumber number, const std::string& what) {
    list_.Error = {number, "Line " + std::to_string(lineNumber_) + ": " + what + '.'};
  }

  TreeList list_;
  std::set<std::pair<std::optional<int>, std::string>> folders_;
  std::set<int> numbers_;
  std::optional<int> openFolder_;
  int lastNumber_ = 0;
  int lineNumber_ = 0;
};

}  // namespace

TreeList ParseTreeList(std::string_view text) { return TreeListParser().Parse(text); }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its LF, so no more is removed than is left. A final LF adds no empty
    // line.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace quorvane
