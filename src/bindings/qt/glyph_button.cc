/*
 * Computes the places of glyph and caption afresh from the button's current width, icon, font and
 * text, so they follow a resize or a new caption without stored positions. Painting draws the
 * bevel first, then glyph and caption over it, then the focus rectangle.
 */
#include "bindings/qt/glyph_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "shell/glyph_button_layout.h"

namespace zelvora {

GlyphButton::GlyphButton(const QString& caption, int margin, int spacing, QWidget* parent)
    : QPushButton(caption, parent), margin_(margin), spacing_(spacing) {}

namespace {

GlyphButtonPlaces Places(const QPushButton& button, int margin, int spacing) {
  // A button has an icon size even without an icon, so a missing icon must be counted as width 0
  // here.
  const int glyph = button.icon().isNull() ? 0 : button.iconSize().width();
  const int caption = button.fontMetrics().horizontalAdvance(button.text());
  return PlaceGlyphAndCaption(button.width(), glyph, caption, margin, spacing);
}

}  // namespace

QRect GlyphButton::GlyphRect() const {
  if (icon().isNull()) return {};
  const QSize size = iconSize();
  // A glyph 16 high in a button 25 high gets the top (25 - 16) / 2 = 4.
  return {Places(*this, margin_, spacing_).glyph_left, (height() - size.height()) / 2, size.width(),
          size.height()};
}

QRect GlyphButton::CaptionRect() const {
  const int left = Places(*this, margin_, spacing_).caption_left;
  return {left, 0, fontMetrics().horizontalAdvance(text()), height()};
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The bevel element leaves out the label, which the style would otherwise draw at its own place.
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect glyph = GlyphRect();
  if (!glyph.isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(glyph.topLeft(), icon().pixmap(glyph.size(), devicePixelRatio(), mode));
  }
  painter.drawItemText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace zelvora
