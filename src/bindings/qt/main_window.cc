#include "bindings/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include "bindings/qt/clipped_row_tips.h"
#include "bindings/qt/desktop_frame.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/focus_frame.h"
#include "bindings/qt/qt_font.h"
#include "bindings/qt/qt_text.h"
#include "bindings/qt/window_flags.h"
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
  setWindowFlags(WindowFlagsOf(kForm1Kind));
  setFont(ToQFont(kForm1Font));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  client->installEventFilter(this);
  // Qt scales the window for the display itself: a declared pixel is one of its pixels.
  view_.Build(SizeControls({MeasureLayoutUnit(), QFontMetrics(ToQFont(kListFont)).height(), 1.0}));
  const auto action_of = [this](const MenuItem& item) { return As<QAction>(view_.IdOf(&item)); };
  File1 = As<QMenu>(view_.IdOf(&form_.File1));
  Direction = As<QMenu>(view_.IdOf(&form_.Direction));
  Exit = action_of(form_.Exit);
  EnglishGerman = action_of(form_.EnglishGerman);
  GermanEnglish = action_of(form_.GermanEnglish);
  About = action_of(form_.About);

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
  window_bounds_.reset();
  delete takeCentralWidget();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateWidget(WidgetId id, const WidgetDeclaration& declaration) {
  QObject* made =
      IsMenuEntry(declaration.kind) ? CreateMenuEntry(id, declaration) : CreateControl(declaration);
  if (!declaration.accessible_name.empty()) {
    // The tab strip's bar is what a screen reader finds, presented as a page tab list.
    QWidget* named =
        declaration.kind == WidgetKind::kTabStrip ? TabSet1 : static_cast<QWidget*>(made);
    named->setAccessibleName(ToQString(declaration.accessible_name));
  }
  widgets_.resize(static_cast<std::size_t>(id) + 1, nullptr);
  widgets_[static_cast<std::size_t>(id)] = made;
}

QWidget* TForm1::CreateControl(const WidgetDeclaration& declaration) {
  QWidget* client = centralWidget();
  const QFont list_font = ToQFont(kListFont);
  switch (declaration.kind) {
    case WidgetKind::kBevel:
      Bevel1 = new QFrame(client);
      Bevel1->setObjectName(ToQString(declaration.name));
      Bevel1->setFrameShape(QFrame::HLine);
      Bevel1->setFrameShadow(QFrame::Sunken);
      return Bevel1;
    case WidgetKind::kList: {
      auto& control = static_cast<ListBox&>(*declaration.control);
      auto* list = new BoundListWidget(view_, control, client);
      list->setFont(list_font);
      list->SetRowHeight(view_.sizes().row_height);
      list->setVerticalScrollBarPolicy(declaration.own_scroll_bar ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
      // Beyond the bound behaviour: cut-off rows readable, and a visible focus on a list that
      // keeps it (the headword list hands it on to the search box).
      new ClippedRowTips(list);
      if (declaration.own_scroll_bar) new FocusFrame(list, list->viewport());
      (&control == &form_.ListBox1 ? ListBox1 : ListBox2) = list;
      return list;
    }
    case WidgetKind::kEdit:
      Edit1 = new BoundLineEdit(view_, static_cast<EditBox&>(*declaration.control), client);
      Edit1->setFont(list_font);
      return Edit1;
    case WidgetKind::kScrollBar:
      ScrollBar1 = new BoundScrollBar(view_, static_cast<ScrollBar&>(*declaration.control), client);
      new FocusFrame(ScrollBar1, ScrollBar1);
      return ScrollBar1;
    case WidgetKind::kTabStrip: {
      TabStrip = new QWidget(client);
      TabStrip->setObjectName(QStringLiteral("TabStrip"));
      TabStrip->setAutoFillBackground(true);
      QPalette strip = TabStrip->palette();
      strip.setColor(QPalette::Window, strip.color(QPalette::Button));
      TabStrip->setPalette(strip);
      TabSet1 = new BoundTabBar(view_, static_cast<TabSet&>(*declaration.control), TabStrip);
      TabSet1->setFont(ToQFont(kTabSetFont));
      return TabStrip;
    }
    default:
      return nullptr;
  }
}

QObject* TForm1::CreateMenuEntry(WidgetId id, const WidgetDeclaration& declaration) {
  const QString name = ToQString(declaration.name);
  if (declaration.kind == WidgetKind::kPopupMenu) {
    // The control's context menu, opened where the user asks for it over the control.
    auto* list = qobject_cast<QListWidget*>(widgets_.at(view_.IdOf(declaration.control)));
    auto* menu = new QMenu(list);
    menu->setObjectName(name + QStringLiteral("Menu"));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    Control& control = *declaration.control;
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, &control](QPoint at) {
      popup_at_ = list->viewport()->mapToGlobal(at);
      const QModelIndex index = list->indexAt(at);
      view_.ContextMenu(control, index.isValid() ? index.row() : -1);
    });
    return menu;
  }
  QWidget* parent = declaration.parent == kNoWidget ? static_cast<QWidget*>(menuBar())
                                                    : As<QMenu>(declaration.parent);
  const QString caption = ToQString(declaration.item->Caption());
  if (declaration.kind == WidgetKind::kSubmenu) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    parent->addAction(menu->menuAction());
    return menu;
  }
  auto* action = new QAction(caption, parent);
  action->setObjectName(name);
  if (declaration.kind == WidgetKind::kSeparator) {
    action->setText(QString());
    action->setSeparator(true);
    parent->addAction(action);
    return action;
  }
  action->setCheckable(declaration.item->checkable());
  parent->addAction(action);
  connect(action, &QAction::triggered, this, [this, id] {
    view_.Choose(id);
    ReturnFocusAfterMenu();
  });
  return action;
}

void TForm1::SetGeometry(WidgetId id, const Bounds& b) {
  auto* widget = As<QWidget>(id);
  widget->setGeometry(ToQRect(b));
  if (widget == TabStrip) {
    TabSet1->setGeometry(kFirstTabLeft, 0, TabSet1->sizeHint().width(), b.height);
  }
}

void TForm1::SetChecked(WidgetId id, bool checked) {
  As<QAction>(id)->setChecked(checked);
}

void TForm1::SetEnabled(WidgetId id, bool enabled) {
  As<QAction>(id)->setEnabled(enabled);
}

void TForm1::SetVisible(WidgetId id, bool visible) {
  As<QAction>(id)->setVisible(visible);
}

void TForm1::SetCaption(WidgetId id, const std::string& caption) {
  As<QAction>(id)->setText(ToQString(caption));
}

bool TForm1::HasFocus(WidgetId id) const {
  return As<QWidget>(id)->hasFocus();
}

void TForm1::SetFocus(WidgetId id) {
  As<QWidget>(id)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetTabOrder(const std::vector<WidgetId>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(As<QWidget>(order[i - 1]), As<QWidget>(order[i]));
  }
}

void TForm1::OpenPopupMenu(WidgetId id) {
  As<QMenu>(id)->exec(popup_at_);
}

void TForm1::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(ToQString(text));
}

int TForm1::MeasureLayoutUnit() {
  return QFontMetrics(font(), this).height();
}

void TForm1::ShowErrorMessage(const std::string& text) {
  ShowErrorBox(this, text);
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    view_.ClientResized(centralWidget()->width(), centralWidget()->height());
  }
  return QMainWindow::eventFilter(watched, event);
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
    view_.ReturnFocus();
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
  if (binding_.mirroring > 0 || !isVisible() || !view_.HoldsSize(ShowStateOf(windowState()))) {
    return;
  }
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
