/*
 * Paints a row by filling a copy of the style option from the model, then drawing panel, text and
 * focus frame in turn. The text step asks LayoutOf for a layout, which is reused from an earlier
 * paint if the text is still kept and font and width are unchanged. The map and its font are
 * mutable because painting is const.
 */
#include "bindings/qt/cached_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <QWidget>

namespace zelvora {

namespace {

QTextOption RowTextOption(const QStyleOptionViewItem& option) {
  QTextOption text_option;
  // The width never breaks a line here: text longer than the row runs on and is cut by the clip
  // set in paint.
  text_option.setWrapMode(QTextOption::ManualWrap);
  text_option.setTextDirection(option.direction);
  text_option.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  return text_option;
}

}  // namespace

// The returned reference holds only until the next call, which may clear the map or replace this
// entry's layout.
const QTextLayout& CachedTextDelegate::LayoutOf(const QStyleOptionViewItem& option,
                                                int width) const {
  if (option.font != font_) {
    layouts_.clear();
    font_ = option.font;
  }
  auto found = layouts_.find(option.text);
  if (found != layouts_.end() && found->second.width == width) return *found->second.layout;
  // Only a text not yet kept can push the map past its limit: the 257th distinct text empties it
  // and is then stored alone, while a kept text at a new width reuses its own entry.
  if (found == layouts_.end() && layouts_.size() >= kMaxKept) layouts_.clear();
  Laid& laid = layouts_[option.text];
  laid.layout = std::make_unique<QTextLayout>(option.text, option.font);
  laid.width = width;
  QTextLayout& layout = *laid.layout;
  // Without this, QTextLayout discards most of its results at endLayout and works them out again
  // for drawing.
  layout.setCacheEnabled(true);
  layout.setTextOption(RowTextOption(option));
  // Lines one below the other, each the full width, as the style lays out an item's text.
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return layout;
}

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

  // The steps of the style's item painting, in its order: background and selection, text,
  // focus frame; only the text comes from the kept layout. The style places the row's parts
  // by the row's rectangle alone, so it is asked without the text, which it would lay out.
  QStyleOptionViewItem bare = opt;
  bare.text.clear();
  painter->save();
  painter->setClipRect(opt.rect);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &bare, painter, widget);

  if (!opt.text.isEmpty()) {
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
      group = QPalette::Inactive;
    }
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // With a focus margin of 2, each side loses 3 pixels, so a text area 100 wide is laid out at
    // 94.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget)
                                .adjusted(margin, 0, -margin, 0);
    const QTextLayout& layout = LayoutOf(opt, text_rect.width());
    // Only the top is used, since the horizontal alignment is already applied within the
    // full-width lines: a text 14 high, centred in 20, starts 3 down.
    const QRect aligned = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                              layout.boundingRect().size().toSize(), text_rect);
    layout.draw(painter, QPointF(text_rect.x(), aligned.top()));
  }

  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    // Must come before the lines below, as it overwrites rect and state with the row's own.
    focus.QStyleOption::operator=(opt);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &bare, widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

}  // namespace zelvora
