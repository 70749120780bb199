/*
 * Gives a tab bar whose object name has a declared accessible name its own accessible interfaces
 * in place of Qt's. The installed factory picks such bars and returns a list interface, which
 * makes an interface for a tab when that tab is first asked for and keeps its id. Each tab
 * interface holds only the bar and an index, so it reads caption, position and selection from the
 * bar at the time of the call.
 */
#include "bindings/qt/tab_bar_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <map>

#include "bindings/qt/qt_text.h"
#include "shell/accessible_names.h"

namespace zelvora {

namespace {

// One tab of the strip; it has no object of its own.
class PageTab : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  // A client can hold this interface after the bar is gone or has fewer tabs: the QPointer is then
  // null or the index too high, and the queries that read the bar return empty results.
  bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const std::string caption = ToCp1252(bar_->tabText(index_));
    if (t == QAccessible::Name) return ToQString(SpokenCaption(caption));
    if (t == QAccessible::Accelerator) return ToQString(AccessKeyText(caption));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.selectable = true;
    s.selected = bar_->currentIndex() == index_;
    s.invisible = !bar_->isVisible();
    return s;
  }
  // The cast matters: the action base lies at another address than the first base, and a void
  // pointer would lose the difference.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  // The press chooses the tab, as a click on it does.
  QStringList actionNames() const override { return {pressAction()}; }
  // Sent straight to the bar, so its own mouse handling selects the tab before this returns.
  void doAction(const QString& action) override {
    if (action != pressAction() || !isValid()) return;
    const QRect tab = bar_->tabRect(index_);
    QMouseEvent press(QEvent::MouseButtonPress, tab.center(), bar_->mapToGlobal(tab.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_.data(), &press);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The strip: a page tab list of its tabs.
class PageTabList : public QAccessibleWidget {
 public:
  explicit PageTabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~PageTabList() override {
    // The tabs have no QObject whose destruction would make Qt drop their interfaces, so the list
    // deletes them.
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const auto name = AccessibleNameOf(widget()->objectName().toStdString());
      if (name) return ToQString(*name);
    }
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return bar()->count(); }
  // Repeated calls for an index give the same interface. With 3 tabs, indexes 0 to 2 are served
  // and 3 gives null.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= bar()->count()) return nullptr;
    auto found = tabs_.find(index);
    if (found == tabs_.end()) {
      // Qt owns the registered interface until the list deletes it.
      found =
          tabs_.emplace(index, QAccessible::registerAccessibleInterface(new PageTab(bar(), index)))
              .first;
    }
    return QAccessible::accessibleInterface(found->second);
  }
  // Finds only tabs that child() has already handed out, by comparing pointers.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : tabs_) {
      if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen coordinates come in; tabAt gives -1 where there is no tab.
    const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
  }

 private:
  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  // Mutable because the const child() fills it on demand.
  mutable std::map<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* TabStripFactory(const QString& class_name, QObject* object) {
  auto* bar = qobject_cast<QTabBar*>(object);
  // Qt asks with the object's own class name first, then with those of its base classes, so a
  // derived bar is still caught at "QTabBar". Null leaves the object to the other factories.
  if (bar == nullptr || class_name != QLatin1String("QTabBar") ||
      !AccessibleNameOf(bar->objectName().toStdString())) {
    return nullptr;
  }
  return new PageTabList(bar);
}

}  // namespace

void PresentTabStripsAsPageTabLists() {
  // The static's initialiser runs once, so further calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(TabStripFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zelvora
