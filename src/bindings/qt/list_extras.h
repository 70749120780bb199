// What the lists offer beyond their bound behaviour, all without changing it: the whole text
// of a cut-off row as a tooltip and the translation list's context menu.
#pragma once

#include <QObject>

class QListWidget;
class QWidget;

namespace zelvora {

struct Binding;

// Shows a row's whole text as a tooltip while the pointer rests on a row that the list cuts
// off; rows that fit show none.
class ClippedRowTips : public QObject {
 public:
  explicit ClippedRowTips(QListWidget* list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  QWidget* viewport_;
};

// The translation list's context menu as the logic declares it (TranslationMenu): "Copy" (the
// line under the pointer) and "Copy entry" (every line) onto the clipboard as plain text, and
// "Look up TERM" in the form that `binding` mirrors. The list's selection does not change.
void AddTranslationMenu(QListWidget* list, Binding& binding);

}  // namespace zelvora
