// Paints a list's rows as Qt's own item painting does, but lays each row's text out once and
// keeps the layout while the text is shown: Qt's painting lays the text out two or three
// times for every row on every paint, which is most of the cost of repainting a list.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>
#include <unordered_map>

namespace zelvora {

// For rows of plain text on one line, without icons or check boxes, left to right.
class CachedTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // Texts laid out and kept; at most kMaxKept.
  std::size_t kept() const { return layouts_.size(); }
  static constexpr std::size_t kMaxKept = 256;

 private:
  struct Laid {
    std::unique_ptr<QTextLayout> layout;
    int width = 0;  // the line width it was laid out for
  };
  const QTextLayout& LayoutOf(const QStyleOptionViewItem& option, int width) const;

  mutable std::unordered_map<QString, Laid> layouts_;
  mutable QFont font_;
};

}  // namespace zelvora
