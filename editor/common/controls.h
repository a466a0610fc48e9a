// Making named controls and laying them out. A control belongs to the window that it is laid out
// in.
#pragma once

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <utility>

namespace quorvane {

// The name of one control of an array: "mnuF_3".
QString Indexed(const QString& name, int index);

// "Player 1" for player 0.
QString PlayerCaption(int player);

// The picture with this key: "FolderOpen" is icons/folder_open.svg.
QIcon Icon(const QString& key);

template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)...);
  control->setObjectName(name);
  return control;
}

QPushButton* Button(const QString& name, const QString& caption);
// Only code can make the box grayed; a click on a grayed box checks it.
QCheckBox* CheckBox(const QString& name, const QString& caption = {});
// Always plain text. With a buddy, "&" marks the key that moves the focus there.
QLabel* Label(const QString& text, QWidget* buddy = nullptr);
QGroupBox* Frame(const QString& name, const QString& caption, QLayout* content);

// A row that is too long for its list or tree shows its whole text as a tooltip.
void RevealClippedRows(QAbstractItemView* view);

// A widget, a nested layout, or Stretch.
struct Cell {
  Cell() = default;
  Cell(QWidget* widget) : Widget(widget) {}
  Cell(QLayout* layout) : Layout(layout) {}

  QWidget* Widget = nullptr;
  QLayout* Layout = nullptr;
  int Share = 0;
};

// Empty space that takes up whatever room is left.
inline constexpr Cell Stretch;

// Gives a cell a share of the room that is left.
Cell Grow(Cell cell, int share = 1);

// The order of the cells is also the tab order.
QBoxLayout* Row(std::initializer_list<Cell> cells);
QBoxLayout* Column(std::initializer_list<Cell> cells);
// Labels on the left, controls on the right.
QFormLayout* Form(std::initializer_list<std::pair<QString, Cell>> rows);

// Runs a handler when the user, rather than code, presses a button or toggles a box.
template <typename Handler>
void OnClick(QAbstractButton* button, Handler handler) {
  QObject::connect(button, &QAbstractButton::clicked, button, std::move(handler));
}

}  // namespace quorvane
