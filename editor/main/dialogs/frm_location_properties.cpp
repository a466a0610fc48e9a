/*
 * Shows one location of a map for editing and writes it back when OK is clicked. Load copies the
 * record into location_, fills the controls from it and opens the dialog. Store, run by OK,
 * changes that copy and hands it to the engine with the handle and ID that Load kept. Load must
 * therefore come first, and Cancel only hides the dialog.
 */
#include "main/dialogs/frm_location_properties.h"

#include <utility>

#include "common/map_strings.h"
#include "common/messages.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

QStringList ElevationCaptions() {
  return NumberTheRest(
      {"Low Ground", "Mid Ground", "High Ground", "Low Air", "Mid Air", "High Air"}, "Unused (%1)",
      0);
}

// An untouched box may be showing the nearest number that it can, not the stored one. Untouched
// edges also keep their order, since map makers turn locations inside out on purpose.
void ReadEdges(const NumberBox* lowBox, const NumberBox* highBox, std::int32_t& low,
               std::int32_t& high) {
  // Works only on what the user edited: with 200 and 100 stored and the high box changed to 150,
  // the pair becomes 200 and 150 and is then swapped to 150 and 200.
  if (!lowBox->Edited() && !highBox->Edited()) return;
  if (lowBox->Edited()) low = lowBox->Whole();
  if (highBox->Edited()) high = highBox->Whole();
  if (high < low) std::swap(low, high);
}

}  // namespace

frmLocationProperties::frmLocationProperties(Workspace& workspace)
    : Dialog("frmLocationProperties", "Location Properties", workspace.Window()),
      chkFlags_("chkFlags", ElevationCaptions()) {
  auto* cmdHelp = Button("cmdHelp", "Help");
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdOK = Button("cmdOK", "OK");
  QLayout* edges = Form(
      {{"Left:", numLeft_}, {"Top:", numTop_}, {"Right:", numRight_}, {"Bottom:", numBottom_}});
  SetFixedContent(
      Column({Form({{"Name:", txtName_}}), Row({edges, Frame("fraFlags", {}, chkFlags_.LayOut())}),
              Row({cmdHelp, Stretch, cmdCancel, cmdOK})}));
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);

  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this, &workspace] {
    Store();
    workspace.RedrawMap();
    workspace.LocFillList();
    hide();
  });
}

void frmLocationProperties::Load(MapHandle hMap, int locationID) {
  // A free slot reads as all zeros.
  if (!GetLocation(hMap, locationID, &location_) || location_ == LocationRecord{}) {
    return ShowWarning("This location no longer exists.");
  }
  hMap_ = hMap;
  locationID_ = locationID;
  txtName_->SetText(GetMapString(hMap, location_.NameString));
  numLeft_->SetValue(location_.Left);
  numTop_->SetValue(location_.Top);
  numRight_->SetValue(location_.Right);
  numBottom_->SetValue(location_.Bottom);
  // The bits are inverted for display, so a box is checked when its bit is clear. Store applies
  // the same XOR, which turns them back.
  chkFlags_.Show(FlagBoxes::AllBits ^ location_.ElevationFlags);
  txtName_->selectAll();
  txtName_->setFocus();
  ShowModal();
}

void frmLocationProperties::Store() {
  ReadEdges(numLeft_, numRight_, location_.Left, location_.Right);
  ReadEdges(numTop_, numBottom_, location_.Top, location_.Bottom);
  location_.ElevationFlags = FlagBoxes::AllBits ^ chkFlags_.Checked();

  const std::string name = txtName_->Text().empty() ? "No Name" : txtName_->Text();
  std::int32_t length = 0;
  // A name counts as existing only if its string can be found. Otherwise a new string is added
  // before SetLocation, so that the record stored there already holds its number.
  const bool named =
      location_.NameString != 0 && StringLength(hMap_, location_.NameString, &length);
  if (!named) location_.NameString = AddMapString(hMap_, name);
  // This records the old name for Undo, so the renaming comes after it.
  SetLocation(hMap_, locationID_, &location_);
  if (named) StringSetString(hMap_, location_.NameString, name.c_str());
  // The location has been stored even in this case, with string number 0.
  if (location_.NameString == 0) ReportNoFreeString("The location's name");
}

}  // namespace quorvane
