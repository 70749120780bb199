// The handlers of the main window's controls and the operations they share. Each control
// raises its events inside its setters, so a handler may run nested inside another; an error
// ends every handler it passes through and leaves whatever they changed.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "browser/controls/virtual_keys.h"
#include "browser/form/main_form.h"
#include "dictionary/search.h"

namespace zelvora {

namespace {

constexpr std::int32_t kLastRow = kListRows - 1;
constexpr std::int32_t kPageRows = kListRows - 1;

// The list position that shows the last twelve of `count` entries; below 0 for fewer than
// twelve, which the scroll bar refuses as its maximum.
std::int32_t LastListTop(std::int32_t count) {
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(std::int64_t{count} - kListRows, INT32_MIN));
}

}  // namespace

void MainForm::FillWordList(std::int32_t top) {
  state_.WindowTop.at(state_.CurrentDirection) = top;
  ListBox::UpdateScope update(ListBox1);
  ListBox1.Clear();
  reader_.ReadHeadwordWindow(state_.CurrentDirection, top,
                             [this](std::string_view headword) { ListBox1.Add(headword); });
}

void MainForm::ShowEntry() {
  ListBox::UpdateScope update(ListBox2);
  ListBox2.Clear();
  // Without a selected row there is no entry to show: the row before the list is not one.
  if (ListBox1.ItemIndex() < 0) return;
  const std::int32_t index = ListBox1.ItemIndex() + state_.WindowTop.at(state_.CurrentDirection);
  reader_.ReadEntryLines(state_.CurrentDirection, index,
                         [this](std::string_view line) { ListBox2.Add(line); });
}

void MainForm::UpdateView() {
  const std::int32_t p = ScrollBar1.Position();
  const std::int32_t current = state_.CurrentIndex;
  const bool in_list = p <= current && current <= std::int64_t{p} + kLastRow;

  if (current == state_.LastShownIndex) {
    // The entry is the one on display: only the list follows the scroll bar.
    FillWordList(p);
    if (in_list) ListBox1.SetItemIndex(current - p);
    Edit1.SetFocus();
    return;
  }

  // Another entry: the list moves to it if it lies outside, then the entry is shown.
  std::int32_t top = p;
  if (!in_list) {
    const std::int32_t last_top = LastListTop(Count());
    if (current > last_top) {
      top = last_top;
    } else if (state_.KeyNavRow > 0) {
      top = std::max(current > state_.LastShownIndex ? current - kLastRow : current, 0);
    } else {
      top = current;
    }
    // Raises OnChange, whose UpdateView shows the entry once among the old rows.
    ScrollBar1.SetPosition(top);
    FillWordList(top);
  }
  ListBox1.SetItemIndex(current - top);
  ShowEntry();
  state_.LastShownIndex = current;
}

void MainForm::Edit1Change() {
  const std::string typed = NormalizeKey(Edit1.Text());
  const std::string selected = NormalizeKey(ListBox1.SelectedText());
  if (typed == selected) {
    // The same key, but the row shows another spelling of it ("Bär" for "bar"): a headword
    // that is the typed text, among the row's neighbours of that key, becomes current. When a
    // handler writes the row's headword into the box the texts are equal and nothing happens.
    const std::string_view row_text = ListBox1.SelectedText();
    if (ListBox1.ItemIndex() < 0 || row_text == Edit1.Text()) return;
    // The listed rows are the neighbours' headwords as the file holds them; the file is read
    // only for a run of the key that goes beyond the list.
    const std::int32_t top = state_.WindowTop.at(state_.CurrentDirection);
    const std::int32_t row_entry = ListBox1.ItemIndex() + top;
    const std::int32_t exact =
        FindExactTextNear(reader_, state_.CurrentDirection, Edit1.Text(), row_entry,
                          std::string(row_text), top, ListBox1.Items());
    if (exact < 0 || exact == row_entry) return;
    state_.CurrentIndex = exact;
    UpdateView();
    return;
  }
  state_.CurrentIndex = FindHeadword(reader_, typed, state_.CurrentDirection, Edit1.Text());
  UpdateView();
}

void MainForm::Edit1KeyDown(int key) {
  const std::int32_t old_index = state_.CurrentIndex;
  state_.KeyNavRow = ListBox1.ItemIndex();
  const std::int64_t n = Count();
  std::int64_t index = state_.CurrentIndex;
  switch (key) {
    case kVkEscape:
      // Runs Edit1Change, which may make another entry current.
      Edit1.SetText("");
      index = state_.CurrentIndex;
      break;
    case kVkPrior:
      index -= kPageRows;
      break;
    case kVkNext:
      index += kPageRows;
      break;
    case kVkEnd:
      index = n - 1;
      break;
    case kVkHome:
      index = 0;
      break;
    case kVkUp:
      index -= 1;
      break;
    case kVkDown:
      index += 1;
      break;
    default:
      state_.KeyNavRow = 0;
      break;
  }
  if (index >= n) index = n - 1;
  if (index < 0) index = 0;
  state_.CurrentIndex = static_cast<std::int32_t>(index);
  if (state_.CurrentIndex == old_index) return;
  UpdateView();
  Edit1.SetText(ListBox1.SelectedText());
}

void MainForm::Edit1KeyUp(int key) {
  switch (key) {
    case kVkEscape:
      Edit1.SetText("");
      break;
    case kVkPrior:
    case kVkNext:
    case kVkEnd:
    case kVkHome:
    case kVkUp:
    case kVkDown:
      if (NormalizeKey(Edit1.Text()) == NormalizeKey(ListBox1.SelectedText())) {
        Edit1.SelectAll();
        Edit1.SetFocus();
      }
      break;
    default:
      break;
  }
}

void MainForm::ListBox1Click() {
  Edit1.SetText(ListBox1.SelectedText());
  Edit1.SelectAll();
  state_.CurrentIndex = ListBox1.ItemIndex() + ScrollBar1.Position();
  UpdateView();
  Edit1.SetFocus();
}

void MainForm::ListBox2Click() {
  Edit1.SetFocus();
}

void MainForm::ScrollBar1Change() {
  UpdateView();
}

void MainForm::EnglishGermanClick() {
  TabSet1.SetTabIndex(kEnglishGerman);
}

void MainForm::GermanEnglishClick() {
  TabSet1.SetTabIndex(kGermanEnglish);
}

void MainForm::TabSet1Change(int new_tab, bool& /*allow_change: always let it go through*/) {
  EnglishGerman.SetChecked(new_tab == kEnglishGerman);
  GermanEnglish.SetChecked(new_tab == kGermanEnglish);
  state_.CurrentDirection = new_tab;
  // Lowering the maximum below the position moves the bar and runs UpdateView (case A) with
  // the new direction; the steps below replace what it lists.
  ScrollBar1.SetMax(LastListTop(Count()));
  state_.CurrentIndex = 0;
  state_.LastShownIndex = -1;
  state_.KeyNavRow = 0;
  FillWordList(0);
  ListBox1.SetItemIndex(0);
  Edit1.SetText(ListBox1.SelectedText());
  Edit1.SelectAll();
  // From another position this runs UpdateView, which shows entry 0 and records it as shown.
  ScrollBar1.SetPosition(0);
  ShowEntry();
}

}  // namespace zelvora
