// The format of the .lst files from which the trees are filled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct TreeNode {
  std::string Text;
  std::optional<int> Number;  // An item has one, a folder none.
  std::optional<int> Parent;  // The index of an earlier node.
};

struct TreeListError {
  int Number;
  std::string Description;
};

struct TreeList {
  std::vector<TreeNode> Nodes;  // After an error, those that came before it.
  std::optional<TreeListError> Error;
};

// "#name" opens a folder, "##" closes it, "7:text" is item 7, any other line is the item after the
// previous one, and "###" ends the list. Tabs are ignored.
TreeList ParseTreeList(std::string_view text);

// The lines of a text that ends them with LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace quorvane
