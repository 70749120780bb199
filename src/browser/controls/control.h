// What every control of the main window shares: a place in its window and the keyboard focus.
// Controls raise their events synchronously inside the setter that causes them; observers see
// every program change first, so that a binding can mirror it onto a real widget before any
// nested handler runs.
#pragma once

#include <stdexcept>
#include <string>

namespace zelvora {

// A control refused a property value ("Scrollbar property out of range", ...).
class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

class Control;

// How a control received the focus. The search box selects its whole text on focus unless the
// focus came from a mouse press on the box itself.
enum class FocusReason { kProgram, kMouse };

// Receives geometry changes of one control.
class GeometryObserver {
 public:
  virtual ~GeometryObserver() = default;
  virtual void BoundsChanged(const Bounds& bounds) = 0;
};

// Which control of the window has the keyboard focus; one per window.
class FocusTracker {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    // `control` is null when no control has the focus.
    virtual void FocusChanged(Control* control) = 0;
  };

  Control* focused() const { return focused_; }
  // Moves the focus to `control`; does nothing when it already has it.
  void Give(Control* control, FocusReason reason);
  void set_observer(Observer* observer) { observer_ = observer; }

 private:
  Control* focused_ = nullptr;
  Observer* observer_ = nullptr;
};

class Control {
 public:
  Control(std::string name, FocusTracker& focus) : name_(std::move(name)), focus_(focus) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The component name, e.g. "ListBox1".
  const std::string& name() const { return name_; }

  // Setting one of the four keeps the other three.
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  const Bounds& bounds() const { return bounds_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void set_geometry_observer(GeometryObserver* observer) { geometry_observer_ = observer; }

  bool Focused() const { return focus_.focused() == this; }

 protected:
  FocusTracker& focus() { return focus_; }
  friend class FocusTracker;
  // Called after the control received the focus from another control (or from none).
  virtual void FocusEntered(FocusReason) {}

 private:
  void SetBounds(const Bounds& b);
  void SetField(int Bounds::*field, int v);

  std::string name_;
  FocusTracker& focus_;
  Bounds bounds_;
  GeometryObserver* geometry_observer_ = nullptr;
};

}  // namespace zelvora
