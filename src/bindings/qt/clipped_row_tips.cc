#include "bindings/qt/clipped_row_tips.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace zelvora {

ClippedRowTips::ClippedRowTips(QListWidget* list)
    : QObject(list), list_(list), viewport_(list->viewport()) {
  viewport_->installEventFilter(this);
}

bool ClippedRowTips::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the viewport still sends events while the list is being destroyed.
  if (event->type() != QEvent::ToolTip || watched != viewport_) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = list_->indexAt(help->pos());
  const QRect row = list_->visualRect(index);
  const QString text = index.isValid() ? index.data().toString() : QString();
  // The text starts a few pixels into the row, as the style draws it: a row is cut off when
  // its text runs past the visible part of the viewport.
  const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  const int text_right = row.left() + margin + list_->fontMetrics().horizontalAdvance(text);
  if (text.isEmpty() || text_right <= list_->viewport()->width()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), text, list_->viewport(), row);
  }
  return true;
}

}  // namespace zelvora
