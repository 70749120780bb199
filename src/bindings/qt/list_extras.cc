#include "bindings/qt/list_extras.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QToolTip>

#include "bindings/common/binding.h"
#include "bindings/qt/qt_text.h"
#include "browser/form/look_up_term.h"
#include "browser/form/main_form.h"
#include "browser/form/translation_menu.h"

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

void AddTranslationMenu(QListWidget* list, Binding& binding) {
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      list, &QWidget::customContextMenuRequested, list, [list, &form = binding.form](QPoint at) {
        const QModelIndex index = list->indexAt(at);
        QMenu menu(list);
        for (TranslationMenuCommand& command :
             TranslationMenu(form.ListBox2, index.isValid() ? index.row() : -1)) {
          if (command.separated) menu.addSeparator();
          QAction* action = menu.addAction(ToQString(command.caption));
          action->setEnabled(command.enabled);
          if (command.kind == TranslationMenuCommand::Kind::kLookUp) {
            // Each step of the look-up runs as an event of its own.
            QObject::connect(action, &QAction::triggered, list,
                             [&form, term = command.text] { LookUpInOtherDirection(form, term); });
          } else {
            QObject::connect(action, &QAction::triggered, list, [text = command.text] {
              QApplication::clipboard()->setText(ToQString(text));
            });
          }
        }
        menu.exec(list->viewport()->mapToGlobal(at));
      });
}

}  // namespace zelvora
