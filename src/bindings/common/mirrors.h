// Observers that put one kind of program change onto a widget through the binding's own call:
// a control's bounds, a menu item's check mark, a label's caption. Each shows the value it
// mirrors at once, follows every change, and lets go of its subject when it is destroyed.
#pragma once

#include <functional>
#include <string>

#include "browser/controls/control.h"
#include "browser/controls/label.h"
#include "browser/controls/menu_item.h"
#include "browser/form/window_placement.h"

namespace zelvora {

class GeometryMirror : public GeometryObserver {
 public:
  // `apply` gets the bounds with a width and height of at least 0.
  GeometryMirror(Control& control, std::function<void(const Bounds&)> apply);
  ~GeometryMirror() override;
  GeometryMirror(const GeometryMirror&) = delete;
  GeometryMirror& operator=(const GeometryMirror&) = delete;

  void BoundsChanged(const Bounds& bounds) override;

 private:
  Control& control_;
  std::function<void(const Bounds&)> apply_;
};

struct Binding;

// The logic's outer bounds of the main window (Form1) onto the window: only while the window
// is shown normally and has a size, and never for a change that the binding made itself from
// the window's own move (which the logic already follows).
class WindowBoundsMirror : public GeometryObserver {
 public:
  WindowBoundsMirror(Binding& binding, Control& window, std::function<ShowState()> state,
                     std::function<void(const Bounds&)> apply);
  ~WindowBoundsMirror() override;
  WindowBoundsMirror(const WindowBoundsMirror&) = delete;
  WindowBoundsMirror& operator=(const WindowBoundsMirror&) = delete;

  void BoundsChanged(const Bounds& bounds) override;
  // Puts the logic's bounds onto the window again (after a restore, or once the desktop has
  // framed it), inside a mirroring scope.
  void Apply();

 private:
  Binding& binding_;
  Control& window_;
  std::function<ShowState()> state_;
  std::function<void(const Bounds&)> apply_;
};

class CheckMirror : public MenuItem::Observer {
 public:
  CheckMirror(MenuItem& item, std::function<void(bool checked)> apply);
  ~CheckMirror() override;
  CheckMirror(const CheckMirror&) = delete;
  CheckMirror& operator=(const CheckMirror&) = delete;

  void CheckedChanged(bool checked) override { apply_(checked); }

 private:
  MenuItem& item_;
  std::function<void(bool)> apply_;
};

class LabelMirror : public Label::Observer {
 public:
  // `apply` gets the caption as Windows-1252 text.
  LabelMirror(Label& label, std::function<void(const std::string& caption)> apply);
  ~LabelMirror() override;
  LabelMirror(const LabelMirror&) = delete;
  LabelMirror& operator=(const LabelMirror&) = delete;

  void CaptionChanged(const std::string& caption) override { apply_(caption); }

 private:
  Label& label_;
  std::function<void(const std::string&)> apply_;
};

}  // namespace zelvora
