// The main window's inner layout: the minimap and one side panel on the left, the view on the
// right, and the two splitters between them.
#pragma once

#include <QBoxLayout>
#include <QStackedWidget>

namespace quorvane {

// Takes the margins off a layout, for the narrow side column.
QLayout* Flush(QLayout* layout);
// A named group of controls in the side column.
QWidget* Panel(const QString& name, QLayout* content);

class SideColumnLayout : public QWidget {
 public:
  SideColumnLayout(QWidget* minimap, std::initializer_list<QWidget*> panels, QWidget* view);

  void ShowPanel(QWidget* panel);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();

  QWidget* minimap_;
  QStackedWidget* panels_;
  QWidget* view_;
  QWidget* lblSideBar_;
  QWidget* lblMinimap_;
};

}  // namespace quorvane
