/*
 * Gives a window and its descendants the accessible names declared for their object names; widgets
 * without one keep what they have.
 */
#include "bindings/qt/accessible_names.h"

#include <QWidget>

#include "bindings/qt/qt_text.h"
#include "shell/accessible_names.h"

namespace zelvora {

void NameForScreenReaders(QWidget& window) {
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  // findChildren leaves out the window itself.
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    const std::optional<std::string_view> name =
        AccessibleNameOf(widget->objectName().toStdString());
    if (name) widget->setAccessibleName(ToQString(*name));
  }
}

}  // namespace zelvora
