/*
 * Carries the About box between Qt and its view. During view_.Build() in the constructor, the
 * view's declarations become child widgets, kept in widgets_ by id; its calls for texts, focus and
 * tab order find them there. In return, showEvent and the buttons' clicks report to the view,
 * whose answer to a press decides whether the dialog closes.
 */
#include "bindings/qt/about_box.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "bindings/qt/bevel_panel.h"
#include "bindings/qt/dialog_placement.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/glyph_button.h"
#include "bindings/qt/qt_font.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/window_flags.h"
#include "shell/about_texts.h"

namespace zelvora {

namespace {

// fromLocalFile keeps special characters in the name: with /tmp/a#b.htm the # stays part of the
// path instead of starting a fragment.
void OpenInBrowser(const std::string& path) {
  // The desktop's own launcher (xdg-open) starts the browser; its result is not examined.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace

TAboutBox::TAboutBox(std::function<std::int32_t(int)> word_count, QWidget* parent)
    : QDialog(parent),
      about_(*this, std::move(word_count)),
      open_page_(OpenInBrowser),
      view_(about_, *this) {
  setObjectName(ToQString(kAboutBoxName));
  setWindowTitle(ToQString(kAboutCaption));
  setWindowFlags(WindowFlagsOf(kAboutBoxKind));
  setFixedSize(kAboutClientWidth, kAboutClientHeight);
  setFont(ToQFont(kAboutFont));
  // Fills widgets_ through CreateWidget, so it must precede the lookups below, whose at() throws
  // on a missing entry. Named casts without a check: OKButton, for one, must be declared as the
  // default button, the only kind made as a GlyphButton.
  view_.Build();
  Panel1 = Named<QWidget>("Panel1");
  OKButton = Named<GlyphButton>("OKButton");
  ProgramIcon = Named<QLabel>("ProgramIcon");
  Label1 = Named<QLabel>("Label1");
  Label2 = Named<QLabel>("Label2");
  Label3 = Named<QLabel>("Label3");
  N_EG = Named<QLabel>("N_EG");
  Label5 = Named<QLabel>("Label5");
  N_GE = Named<QLabel>("N_GE");
  Button1 = Named<QPushButton>("Button1");
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& declaration) {
  // A parent must be created before its children: at() throws for an id not yet stored.
  QWidget* parent = declaration.parent == kNoAboutWidget ? this : widgets_.at(declaration.parent);
  QWidget* widget = nullptr;
  switch (declaration.kind) {
    case AboutWidgetKind::kPanel:
      widget = new BevelPanel(parent);
      break;
    case AboutWidgetKind::kIcon: {
      auto* icon = new QLabel(parent);
      icon->setScaledContents(true);
      icon->setPixmap(QPixmap(QStringLiteral(":/zelvora/zelvora.png")));
      widget = icon;
      break;
    }
    case AboutWidgetKind::kLabel: {
      auto* label = new QLabel(ToQString(declaration.caption), parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case AboutWidgetKind::kButton: {
      QPushButton* button = declaration.is_default
                                ? MakeDefaultButton(declaration, parent)
                                : new QPushButton(ToQString(declaration.caption), parent);
      // Enter presses the focused push button; the default one whenever no other button has
      // the focus.
      button->setAutoDefault(true);
      // accept() ends the exec() in ShowModal; when Pressed returns false, the box stays open.
      connect(button, &QPushButton::clicked, this, [this, id] {
        if (view_.Pressed(id)) accept();
      });
      widget = button;
      break;
    }
  }
  widget->setObjectName(ToQString(declaration.name));
  widget->setGeometry({declaration.bounds.left, declaration.bounds.top, declaration.bounds.width,
                       declaration.bounds.height});
  if (!declaration.accessible_name.empty()) {
    widget->setAccessibleName(ToQString(declaration.accessible_name));
  }
  // The position in the vector serves as the id, so calls must come in id order from 0: the third
  // widget lands at index 2, where at(2) finds it.
  widgets_.push_back(widget);
}

GlyphButton* TAboutBox::MakeDefaultButton(const AboutWidgetDeclaration& declaration,
                                          QWidget* parent) {
  auto* button =
      new GlyphButton(ToQString(declaration.caption), kOKButtonMargin, kOKButtonSpacing, parent);
  button->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  button->setIconSize(QSize(kOKGlyphSize, kOKGlyphSize));
  button->setFont(ToQFont(kOKButtonFont));
  QPalette palette = button->palette();
  palette.setColor(
      QPalette::ButtonText,
      QColor(kOKButtonCaptionColor.red, kOKButtonCaptionColor.green, kOKButtonCaptionColor.blue));
  button->setPalette(palette);
  button->setDefault(true);
  return button;
}

// The id must be that of a label or an icon, both QLabels; the cast is unchecked.
void TAboutBox::SetText(AboutWidgetId id, const std::string& text) {
  static_cast<QLabel*>(widgets_.at(id))->setText(ToQString(text));
}

void TAboutBox::SetFocus(AboutWidgetId id) {
  widgets_.at(id)->setFocus();
}

void TAboutBox::SetTabOrder(const std::vector<AboutWidgetId>& order) {
  // Panel1 holds only labels and takes no focus, so Tab walks the rest of the order.
  QWidget* previous = nullptr;
  // Qt links tab stops in pairs. A skipped widget leaves previous as it was, so button, panel,
  // button links the two buttons directly.
  for (AboutWidgetId id : order) {
    QWidget* widget = widgets_.at(id);
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
}

void TAboutBox::ShowModal() {
  exec();  // the result is not used
}

void TAboutBox::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(this, text);
}

void TAboutBox::OpenDocument(const platform::NativePath& folder, std::string_view name) {
  open_page_(folder.Join(name).native());
}

void TAboutBox::FocusOKButton() {
  view_.FocusOKButton();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the showing at Esc.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      !AboutView::Ends(AboutForm::Command::kEscape)) {
    // Swallows a plain Esc that does not end the showing; any other key goes on to QDialog.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the owner's screen, not over the main window, on every showing.
  CentreOnScreen(*this);
  // QDialog's own handler places a dialog that was never moved over its parent, so the centring
  // comes first.
  QDialog::showEvent(event);
  view_.Shown();
}

}  // namespace zelvora
