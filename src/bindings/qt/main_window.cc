#include "bindings/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/desktop_frame.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/focus_frame.h"
#include "bindings/qt/list_extras.h"
#include "bindings/qt/qt_font.h"
#include "bindings/qt/qt_text.h"
#include "browser/form/layout.h"

namespace zelvora {

TForm1* Form1 = nullptr;

// Puts a control's bounds from the logic onto its widget.
class GeometryMirror : public GeometryObserver {
 public:
  GeometryMirror(Control& control, QWidget* widget) : widget_(widget) {
    control.set_geometry_observer(this);
    BoundsChanged(control.bounds());
  }
  void BoundsChanged(const Bounds& b) override {
    widget_->setGeometry(b.left, b.top, std::max(b.width, 0), std::max(b.height, 0));
  }

 private:
  QWidget* widget_;
};

// Puts a menu item's check mark from the logic onto its action.
class CheckMirror : public MenuItem::Observer {
 public:
  CheckMirror(MenuItem& item, QAction* action) : action_(action) {
    item.set_observer(this);
    CheckedChanged(item.Checked());
  }
  void CheckedChanged(bool checked) override { action_->setChecked(checked); }

 private:
  QAction* action_;
};

namespace {

bool IsNormal(Qt::WindowStates state) {
  return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

TForm1::TForm1(platform::NativePath settings_path, QWidget* parent)
    : QMainWindow(parent), form_(*this, std::move(settings_path)) {
  Form1 = this;
  try {
    Build();
  } catch (...) {
    Form1 = nullptr;  // a window that cannot be made leaves no reference behind
    throw;
  }
}

void TForm1::Build() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(kForm1Caption));
  setWindowIcon(QIcon(QStringLiteral(":/zelvora/zelvora.png")));
  // A fixed frame with a system menu, minimise and maximise boxes.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFont(ToQFont(kForm1Font));

  BuildMenu();
  BuildControls();
  form_.focus.set_observer(this);
  form_.Form1.set_geometry_observer(this);
}

TForm1::~TForm1() {
  // Nothing that the widgets do while they are torn down reaches the logic any more.
  ++binding_.mirroring;
  form_.focus.set_observer(nullptr);
  form_.Form1.set_geometry_observer(nullptr);
  delete takeCentralWidget();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  for (MenuItem* item : form_.MainMenu1) {
    if (item->items().empty()) {
      AddCommand(bar, *item);
      continue;
    }
    QMenu* menu = bar->addMenu(ToQString(item->Caption()));
    menu->setObjectName(QString::fromStdString(item->name()));
    for (MenuItem* command : item->items()) AddCommand(menu, *command);
  }
  const auto menu_of = [bar](const MenuItem& item) {
    return bar->findChild<QMenu*>(QString::fromStdString(item.name()));
  };
  File1 = menu_of(form_.File1);
  Direction = menu_of(form_.Direction);
  Exit = ActionOf(form_.Exit);
  EnglishGerman = ActionOf(form_.EnglishGerman);
  GermanEnglish = ActionOf(form_.GermanEnglish);
  About = ActionOf(form_.About);
}

void TForm1::AddCommand(QWidget* menu, MenuItem& item) {
  auto* action = new QAction(ToQString(item.Caption()), menu);
  action->setObjectName(QString::fromStdString(item.name()));
  menu->addAction(action);
  actions_.emplace_back(&item, action);
  if (item.checkable()) {
    action->setCheckable(true);
    check_mirrors_.push_back(std::make_unique<CheckMirror>(item, action));
  }
  connect(action, &QAction::triggered, this, [this, &item, action] {
    binding_.Run([&] { item.UserChoose(); });
    // Qt toggled this mark itself; the logic's mark is the one to show. A change of the
    // other item's mark has been mirrored already.
    if (item.checkable()) action->setChecked(item.Checked());
    ReturnFocusAfterMenu();
  });
}

QAction* TForm1::ActionOf(const MenuItem& item) const {
  for (const auto& [menu_item, action] : actions_) {
    if (menu_item == &item) return action;
  }
  return nullptr;
}

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  client->installEventFilter(this);

  Bevel1 = new QFrame(client);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);

  const int u = MeasureLayoutUnit();
  const QFont list_font = ToQFont(kListFont);
  // Rows no taller than u, so that the headword list shows all twelve in 12u + 4 pixels.
  const int row_height = std::min(QFontMetrics(list_font).height(), u);

  ListBox1 = new BoundListWidget(binding_, form_.ListBox1, client);
  ListBox2 = new BoundListWidget(binding_, form_.ListBox2, client);
  for (BoundListWidget* list : {ListBox1, ListBox2}) {
    list->setFont(list_font);
    list->SetRowHeight(row_height);
  }
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  Edit1 = new BoundLineEdit(binding_, form_.Edit1, client);
  Edit1->setFont(list_font);
  ScrollBar1 = new BoundScrollBar(binding_, form_.ScrollBar1, client);

  TabStrip = new QWidget(client);
  TabStrip->setObjectName(QStringLiteral("TabStrip"));
  TabStrip->setAutoFillBackground(true);
  QPalette strip = TabStrip->palette();
  strip.setColor(QPalette::Window, strip.color(QPalette::Button));
  TabStrip->setPalette(strip);
  TabSet1 = new BoundTabBar(binding_, form_.TabSet1, TabStrip);
  TabSet1->setFont(ToQFont(kTabSetFont));

  geometry_mirrors_.push_back(std::make_unique<GeometryMirror>(form_.ListBox1, ListBox1));
  geometry_mirrors_.push_back(std::make_unique<GeometryMirror>(form_.ListBox2, ListBox2));
  geometry_mirrors_.push_back(std::make_unique<GeometryMirror>(form_.Edit1, Edit1));
  geometry_mirrors_.push_back(std::make_unique<GeometryMirror>(form_.ScrollBar1, ScrollBar1));
  // The search box's automatic height: its font's cell height and a 3-D frame of 8 pixels.
  form_.Edit1.SetHeight(QFontMetrics(list_font).height() + 8);

  // Beyond the bound behaviour: cut-off rows readable, the wheel over the headword list, and
  // a visible focus on the controls whose style draws none.
  new ClippedRowTips(ListBox1);
  new ClippedRowTips(ListBox2);
  AddTranslationMenu(ListBox2, form_.ListBox2);
  new WheelToScrollBar(ListBox1, ScrollBar1);
  new FocusFrame(ScrollBar1, ScrollBar1);
  new FocusFrame(ListBox2, ListBox2->viewport());

  const auto order = form_.TabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(WidgetOf(order[i - 1]), WidgetOf(order[i]));
  }
}

int TForm1::MeasureLayoutUnit() {
  return QFontMetrics(font(), this).height();
}

void TForm1::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(text);
}

void TForm1::ShowWindow() {
  show();
}

void TForm1::CloseWindow() {
  close();
}

QSize TForm1::ClientSizeForOuter(int width, int height) const {
  // The outer size holds the desktop's frame and caption, when the desktop has told them.
  return {width - known_frame_.left() - known_frame_.right(),
          height - known_frame_.top() - known_frame_.bottom()};
}

void TForm1::BoundsChanged(const Bounds&) {
  if (binding_.mirroring > 0) return;  // the logic learns of a move the user made
  ApplyWindowBounds();
}

void TForm1::ApplyWindowBounds() {
  const Bounds& b = form_.Form1.bounds();
  if (b.width <= 0 || b.height <= 0 || !IsNormal(windowState())) return;
  MirrorScope mirror(binding_);
  const QSize size = ClientSizeForOuter(b.width, b.height);
  setMinimumSize(size);
  resize(size);
  move(b.left, b.top);  // a window's position is its frame's
}

void TForm1::StretchAlongEdges() {
  const QWidget* client = centralWidget();
  Bevel1->setGeometry(0, 0, client->width(), kBevelHeight);
  TabStrip->setGeometry(0, client->height() - kTabSetHeight, client->width(), kTabSetHeight);
  TabSet1->setGeometry(4, 0, TabSet1->sizeHint().width(), kTabSetHeight);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) StretchAlongEdges();
  return QMainWindow::eventFilter(watched, event);
}

QWidget* TForm1::WidgetOf(const Control* control) const {
  if (control == &form_.ListBox1) return ListBox1;
  if (control == &form_.ListBox2) return ListBox2;
  if (control == &form_.Edit1) return Edit1;
  if (control == &form_.ScrollBar1) return ScrollBar1;
  return nullptr;
}

void TForm1::FocusChanged(Control* control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr || widget->hasFocus()) return;
  MirrorScope mirror(binding_);
  widget->setFocus(Qt::OtherFocusReason);
}

void TForm1::ReturnFocusAfterMenu() {
  // A menu bar that ran a command from the keyboard (Alt+A, or Enter on its item) stays in
  // its keyboard mode once its own key handling has finished, holding the keys or waiting to
  // toggle on the next Alt, also when the command showed a modal box: when that is done, Esc
  // ends the mode, and the focus goes back to the control that had it.
  QTimer::singleShot(0, this, [this] {
    if (QApplication::activeModalWidget() != nullptr) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menuBar(), &escape);
    QWidget* widget = WidgetOf(form_.focus.focused());
    if (widget == nullptr || widget->hasFocus()) return;
    MirrorScope mirror(binding_);
    widget->setFocus(Qt::OtherFocusReason);
  });
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The maximised frame's corner as the desktop states it now: Qt's idea of the frame can
  // be the normal window's, when the desktop changed the frame just after the maximise.
  if (windowState() & Qt::WindowMaximized) {
    if (const auto frame = StatedFrame(*this)) {
      form_.SetShowState(ShowState::kMaximized,
                         {geometry().x() - frame->left(), geometry().y() - frame->top()});
    }
  }
  // Refused only when the settings could not be written: the window stays open.
  event->setAccepted(form_.Close());
}

bool TForm1::LearnFrame() {
  QWindow* window = windowHandle();
  if (window == nullptr || window->frameMargins() == known_frame_) return false;
  known_frame_ = window->frameMargins();
  return true;
}

double TForm1::ScreenPixelsPerUnit() const {
  return devicePixelRatioF();
}

void TForm1::ReportShowState() {
  const Qt::WindowStates state = windowState();
  ShowState shown = ShowState::kNormal;
  if (state & Qt::WindowMinimized) {
    shown = ShowState::kMinimized;
  } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    shown = ShowState::kMaximized;
  }
  form_.SetShowState(shown, {pos().x(), pos().y()});  // a window's position is its frame's
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible()) ReportShowState();  // the maximised frame's corner, while maximised
  if (binding_.mirroring > 0 || !isVisible() || !IsNormal(windowState())) return;
  if (LearnFrame()) {
    ApplyWindowBounds();
    return;
  }
  // The user (or the desktop) moved the normal window: that is the position to save.
  MirrorScope mirror(binding_);
  form_.Form1.SetLeft(pos().x());
  form_.Form1.SetTop(pos().y());
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (binding_.mirroring > 0 || !isVisible() || !IsNormal(windowState())) return;
  // The frame cannot be dragged to another size: a normal window goes back to its own size
  // once the desktop has finished (a maximise may report its size before its state).
  QTimer::singleShot(0, this, [this] {
    const Bounds& b = form_.Form1.bounds();
    if (IsNormal(windowState()) && size() != ClientSizeForOuter(b.width, b.height)) {
      ApplyWindowBounds();
    }
  });
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  ReportShowState();
  if (IsNormal(windowState())) ApplyWindowBounds();  // restored: the normal size and position
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (LearnFrame()) ApplyWindowBounds();
}

}  // namespace zelvora
