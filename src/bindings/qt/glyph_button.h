// A push button that draws its glyph and caption where its Margin and Spacing put them,
// instead of centring the two together as Qt's own push button does.
#pragma once

#include <QPushButton>

namespace zelvora {

class GlyphButton : public QPushButton {
 public:
  GlyphButton(const QString& caption, int margin, int spacing, QWidget* parent);

  // Where the glyph and the caption are drawn, in the button's own coordinates.
  QRect GlyphRect() const;
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int margin_;
  int spacing_;
};

}  // namespace zelvora
