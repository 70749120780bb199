#include "bindings/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "bindings/common/mirrors.h"
#include "bindings/common/tab_strip_layout.h"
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

namespace {

ShowState ShowStateOf(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return ShowState::kMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return ShowState::kMaximized;
  return ShowState::kNormal;
}

bool IsNormal(Qt::WindowStates state) {
  return ShowStateOf(state) == ShowState::kNormal;
}

QRect ToQRect(const Bounds& b) {
  return {b.left, b.top, b.width, b.height};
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
  window_bounds_ = std::make_unique<WindowBoundsMirror>(
      binding_, form_.Form1, [this] { return ShowStateOf(windowState()); },
      [this](const Bounds& b) {
        const QSize size = ClientSizeForOuter(b.width, b.height);
        setMinimumSize(size);
        resize(size);
        move(b.left, b.top);  // a window's position is its frame's
      });
}

TForm1::~TForm1() {
  // Nothing that the widgets do while they are torn down reaches the logic any more.
  ++binding_.mirroring;
  form_.focus.set_observer(nullptr);
  window_bounds_.reset();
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
    check_mirrors_.push_back(std::make_unique<CheckMirror>(
        item, [action](bool checked) { action->setChecked(checked); }));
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

  const QFont list_font = ToQFont(kListFont);
  // Qt scales the window for the display itself: a declared pixel is one of its pixels.
  sizes_ = SizeControls({MeasureLayoutUnit(), QFontMetrics(list_font).height(), 1.0});

  ListBox1 = new BoundListWidget(binding_, form_.ListBox1, client);
  ListBox2 = new BoundListWidget(binding_, form_.ListBox2, client);
  for (BoundListWidget* list : {ListBox1, ListBox2}) {
    list->setFont(list_font);
    list->SetRowHeight(sizes_.row_height);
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

  for (Control* control : form_.TabOrder()) {
    QWidget* widget = WidgetOf(control);
    geometry_mirrors_.push_back(std::make_unique<GeometryMirror>(
        *control, [widget](const Bounds& b) { widget->setGeometry(ToQRect(b)); }));
  }
  ApplyControlSizes(form_, sizes_);

  // Beyond the bound behaviour: cut-off rows readable, and a visible focus on the controls
  // whose style draws none.
  new ClippedRowTips(ListBox1);
  new ClippedRowTips(ListBox2);
  AddTranslationMenu(ListBox2, binding_);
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

void TForm1::ApplyWindowBounds() {
  if (window_bounds_) window_bounds_->Apply();
}

void TForm1::StretchAlongEdges() {
  const QWidget* client = centralWidget();
  const EdgeStrips strips = zelvora::StretchAlongEdges(client->width(), client->height(), sizes_);
  Bevel1->setGeometry(ToQRect(strips.bevel));
  TabStrip->setGeometry(ToQRect(strips.tab_strip));
  TabSet1->setGeometry(kFirstTabLeft, 0, TabSet1->sizeHint().width(), strips.tab_strip.height);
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
  WindowFacts facts = Facts();
  // The maximised frame's corner as the desktop states it now: Qt's idea of the frame can
  // be the normal window's, when the desktop changed the frame just after the maximise.
  if (facts.state == ShowState::kMaximized) {
    if (const auto frame = StatedFrame(*this)) {
      facts.frame = {geometry().x() - frame->left(), geometry().y() - frame->top()};
    }
  }
  // Refused only when the settings could not be written: the window stays open.
  event->setAccepted(ReportWindowClosing(binding_, facts));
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

std::vector<Bounds> TForm1::WorkAreas() const {
  std::vector<Bounds> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  return areas;
}

int TForm1::TitleBarHeight() const {
  // The desktop's frame is known once the window has been framed; before that, the style's
  // idea of a title bar.
  if (known_frame_.top() > 0) return known_frame_.top();
  return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

WindowFacts TForm1::Facts() const {
  // A window's position is its frame's. The logic follows every move of the normal window, so
  // the normal placement is the one it holds.
  return {
      ShowStateOf(windowState()), {pos().x(), pos().y()}, {form_.Form1.Left(), form_.Form1.Top()}};
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!isVisible()) return;
  if (binding_.mirroring == 0 && IsNormal(windowState()) && LearnFrame()) {
    // The desktop framed the window: its outer size, of which the frame is part, again.
    ReportWindowShown(binding_, Facts());
    ApplyWindowBounds();
    return;
  }
  ReportWindowMoved(binding_, Facts());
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
  ReportWindowShown(binding_, Facts());
  if (IsNormal(windowState())) ApplyWindowBounds();  // restored: the normal size and position
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (LearnFrame()) ApplyWindowBounds();
}

}  // namespace zelvora
