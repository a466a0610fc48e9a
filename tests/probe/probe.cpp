// A Qt plug-in that serves as the eyes of a test that drives the real program: it tells where a
// control is, so that the test depends on no layout or font. It changes nothing.
//
// A question is a line on standard input, or on the descriptor that QUORVANE_PROBE_INPUT names when
// the program runs without one: a window's name or title, a control's name and an item's text,
// joined by tabs; the last two may be empty. The answer, a line on standard output, is the
// native window and the rectangle in it once the user could click there, and else what is wrong.

#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>

namespace quorvane {
namespace {

struct Area {
  const QWidget* Widget = nullptr;
  QRect Rect;
};

Area AreaOfItem(const QAbstractItemView& view, const QString& text) {
  const QAbstractItemModel& model = *view.model();
  for (const QModelIndex& item :
       model.match(model.index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchRecursive)) {
    const QRect shown = view.visualRect(item) & view.viewport()->rect();
    if (!shown.isEmpty()) return {view.viewport(), shown};
  }
  return {};
}

Area AreaOf(QObject* control, const QString& item) {
  if (auto* entry = qobject_cast<QAction*>(control)) {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? Area{menu, menu->actionGeometry(entry)} : Area();
  }
  if (const auto* menu = qobject_cast<QMenu*>(control)) {
    const auto* bar = QApplication::activeWindow()->findChild<QMenuBar*>();
    return {bar, bar->actionGeometry(menu->menuAction())};
  }
  if (const auto* view = qobject_cast<QAbstractItemView*>(control); view && !item.isEmpty()) {
    return AreaOfItem(*view, item);
  }
  const auto* widget = qobject_cast<QWidget*>(control);
  return widget ? Area{widget, widget->rect()} : Area();
}

QString Answer(const QString& name, const QString& control, const QString& item) {
  QWidget* const window = QApplication::activeWindow();
  if (!window) return "no window is active";
  const QWidget* const modal = QApplication::activeModalWidget();
  if (modal && modal != window)
    return "the modal window " + modal->windowTitle() + " is not active";
  if (window->objectName() != name && window->windowTitle() != name) {
    return "the active window is " + window->windowTitle();
  }
  const QObjectList candidates =
      control.isEmpty() ? QObjectList{window} : window->findChildren<QObject*>(control);
  for (QObject* candidate : candidates) {
    const auto [widget, rect] = AreaOf(candidate, item);
    if (!widget || !widget->isVisible() || !widget->isEnabled() || rect.isEmpty()) continue;
    const QPoint corner = widget->mapTo(widget->window(), rect.topLeft());
    return QString("%1 %2 %3 %4 %5")
        .arg(widget->window()->winId())
        .arg(corner.x())
        .arg(corner.y())
        .arg(rect.width())
        .arg(rect.height());
  }
  return "it is missing, hidden or disabled";
}

}  // namespace

class Probe : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString& /*name*/, const QString& /*parameters*/) override {
    const int descriptor = qEnvironmentVariableIsSet("QUORVANE_PROBE_INPUT")
                               ? qEnvironmentVariableIntValue("QUORVANE_PROBE_INPUT")
                               : fileno(stdin);
    FILE* const questions = fdopen(descriptor, "r");
    auto* input = new QSocketNotifier(descriptor, QSocketNotifier::Read);
    connect(input, &QSocketNotifier::activated, input, [questions] {
      char* line = nullptr;
      std::size_t size = 0;
      const ssize_t length = getline(&line, &size, questions);
      const QStringList fields =
          QString::fromLocal8Bit(line, std::max<ssize_t>(length, 0)).trimmed().split('\t');
      free(line);
      const QString answer = Answer(fields.value(0), fields.value(1), fields.value(2));
      std::cout << answer.toStdString() << std::endl;
    });
    return input;
  }
};

}  // namespace quorvane

#include "probe.moc"
