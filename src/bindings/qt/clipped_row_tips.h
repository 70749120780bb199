// What the lists offer beyond their bound behaviour, without changing it: the whole text of a
// cut-off row as a tooltip.
#pragma once

#include <QObject>

class QListWidget;
class QWidget;

namespace zelvora {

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

}  // namespace zelvora
