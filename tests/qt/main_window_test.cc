/*
 * Drives a real main window with synthetic key, mouse, wheel and menu events and compares the
 * widgets with the logic behind them in `form()`. The fixture writes two generated dictionaries
 * into a fresh folder and makes it the current one; a test then builds, fills and shows the window
 * with `Open`, sends its input, and usually ends in `ExpectWidgetsShow`. Actions that bring up an
 * error box run inside `RunClosingModals`, which hands back what each box showed. A second fixture
 * adds a long translation line for the tooltip, context menu, wheel and focus frame tests. The
 * current folder, the application font and the clipboard belong to the whole process, so a test
 * that changes the first two puts them back.
 */
#include "bindings/qt/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/focus_frame.h"
#include "bindings/qt/qt_text.h"
#include "browser/form/layout.h"
#include "dictionary/dictionary_writer.h"
#include "modal_watch.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::GeneratedEntries;
using zelvora::testing::GeneratedHeadword;
using zelvora::testing::ReadBytes;
using zelvora::testing::RunClosingModals;
using zelvora::testing::SeenBox;
using zelvora::testing::TempDir;

// The two sizes differ so that the scroll bar's maximum tells which dictionary is shown: with
// twelve rows in the list it is 100 - 12 = 88 for English-German and 300 - 12 = 288 for
// German-English.
constexpr int kEnglishGermanCount = 100;
constexpr int kGermanEnglishCount = 300;

QString Headword(int index) {
  return QString::fromStdString(GeneratedHeadword(index));
}
// The first translation line of a generated entry carries the entry's number, "t26" for entry 26,
// so a single row proves which entry the translation list shows.
QString TranslationOf(int index) {
  return QStringLiteral("t%1").arg(index);
}

// The window in a fresh folder holding both dictionaries, as the program runs in its data
// folder; no settings file unless a test writes one.
class MainWindowTest : public ::testing::Test {
 protected:
  // The window gets only the path of its settings file; it finds the dictionaries through the
  // current folder. Both files and the folder change must therefore be in place before a test
  // builds the window. The window itself is not built here, so a test or a derived fixture can
  // still replace or remove a file first.
  MainWindowTest() {
    SetErrorBoxTitle("Zelvora 95");
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(kEnglishGermanCount));
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(kGermanEnglishCount));
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  // The window goes first, while the folder it runs in is still current, and the old folder is
  // current again before `dir_` is destroyed with the other members.
  ~MainWindowTest() override {
    window_.reset();
    std::filesystem::current_path(old_cwd_);
  }

  TForm1& Open(std::string settings = {}) {
    // The new window is constructed before the assignment destroys the old one. A test that opens
    // a second time calls `window_.reset()` first, so that two main windows never exist side by
    // side.
    window_ = std::make_unique<TForm1>(settings.empty() ? SettingsPath() : settings);
    window_->form().Open();
    Show();
    return *window_;
  }
  void Show() {
    // Waiting for exposure and activation matters because the window system answers
    // asynchronously: without an active window `QApplication::focusWidget()` is not the search
    // box, and the focus checks would depend on timing.
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  std::string SettingsPath() const { return dir_.File("zelvora.ini"); }

  // Both accessors dereference `window_`, so they may be used only after `Open`, or after a test
  // has filled `window_` itself.
  TForm1& w() { return *window_; }
  const BrowsingState& state() { return window_->form().state(); }
  // The list position is kept for each direction separately; this reads the one of the direction
  // now shown.
  int Top() { return state().WindowTop.at(state().CurrentDirection); }

  // The widgets show what the logic holds: the rows from the list position, the current
  // entry's translation, the scroll bar's position.
  void ExpectWidgetsShow(int top, int current, int selected_row) {
    // The count is asserted because rows 0 and 11 are dereferenced below, and `item()` gives null
    // for a row that does not exist. A failed assertion leaves only this helper; the calling test
    // goes on with its next statement.
    ASSERT_EQ(w().ListBox1->count(), 12);
    EXPECT_EQ(w().ListBox1->item(0)->text(), Headword(top));
    EXPECT_EQ(w().ListBox1->item(11)->text(), Headword(top + 11));
    EXPECT_EQ(w().ListBox1->currentRow(), selected_row);
    // A `selected_row` of -1 means that the current entry lies outside the twelve rows, and then
    // no row may stay selected. With top 1 and entry 0 current, for example, the list shows
    // entries 1 to 12 and selects none.
    EXPECT_EQ(w().ListBox1->selectedItems().size(), selected_row < 0 ? 0 : 1);
    ASSERT_GE(w().ListBox2->count(), 1);
    EXPECT_EQ(w().ListBox2->item(0)->text(), TranslationOf(current));
    EXPECT_EQ(w().ScrollBar1->value(), top);
    EXPECT_EQ(state().CurrentIndex, current);
    EXPECT_EQ(Top(), top);
  }

  TempDir dir_;
  std::filesystem::path old_cwd_;
  std::unique_ptr<TForm1> window_;
};

QRect Geometry(const Bounds& b) {
  return {b.left, b.top, b.width, b.height};
}

// Checks that the window applies what `ComputeLayout` returns for line height `u`; the numbers
// themselves are not questioned here, which is why the sixteen pixel test also compares with
// literal figures. The window must have been shown before, since `windowHandle()` is null until
// the native window exists.
void ExpectLayout(TForm1& window, int u) {
  const MainLayout layout = ComputeLayout(u);
  // The height of the search box is not part of the layout: it follows the box's own font, one
  // line height plus 8 pixels.
  const int edit_height = QFontMetrics(window.Edit1->font()).height() + 8;
  EXPECT_EQ(window.frameGeometry().size(), QSize(layout.window_width, layout.window_height))
      << "the outer size holds the frame";
  EXPECT_EQ(window.Edit1->geometry(),
            QRect(layout.edit_left, layout.edit_top, layout.edit_width, edit_height));
  EXPECT_EQ(window.ListBox1->geometry(), Geometry(layout.headword_list));
  EXPECT_EQ(window.ScrollBar1->geometry(),
            QRect(layout.scroll_left, layout.scroll_top, 16, layout.scroll_height));
  EXPECT_EQ(window.ListBox2->geometry(), Geometry(layout.translation_list));
  const QWidget* client = window.centralWidget();
  const QMargins frame = window.windowHandle()->frameMargins();
  // The layout gives the outer size, so the client area is what remains after the window system's
  // frame and the menu bar. The tab strip hangs on the client's lower edge and moves with it.
  EXPECT_EQ(client->height(),
            layout.window_height - frame.top() - frame.bottom() - window.menuBar()->height());
  EXPECT_EQ(window.Bevel1->geometry(), QRect(0, 0, client->width(), 2));
  EXPECT_EQ(window.TabStrip->geometry(), QRect(0, client->height() - 24, client->width(), 24));
}

TEST_F(MainWindowTest, LayoutFollowsTheMeasuredLineHeight) {
  Open();
  const int u = QFontMetrics(QApplication::font()).height();
  EXPECT_EQ(w().MeasureLayoutUnit(), u);
  ExpectLayout(w(), u);
  EXPECT_EQ(w().pos(), QPoint(32, 32)) << "the default position without a settings file";
}

// Takes the layout unit to a known value, so that the positions can be checked as plain numbers
// independent of the machine's default font.
TEST_F(MainWindowTest, LayoutAtSixteenPixelsMatchesTheFigures) {
  // A window font whose full line height is 16 pixels.
  const QFont old_font = QApplication::font();
  QFont font = old_font;
  // Font heights differ between systems, so the pixel size is searched for rather than assumed.
  // The loop ends at the first size from 8 to 29 whose line height is 16; if there is none, the
  // assertion below stops the test before the application font is touched.
  for (int pixels = 8; pixels < 30 && QFontMetrics(font).height() != 16; ++pixels) {
    font.setPixelSize(pixels);
  }
  ASSERT_EQ(QFontMetrics(font).height(), 16);
  QApplication::setFont(font);
  Open();
  // The application font goes back as soon as the window is open, so that later tests start with
  // the usual one. The window must still measure 16 afterwards, though the application font has
  // changed again.
  QApplication::setFont(old_font);
  EXPECT_EQ(w().MeasureLayoutUnit(), 16);
  ExpectLayout(w(), 16);
  EXPECT_EQ(w().frameGeometry().size(), QSize(596, 340));
  EXPECT_EQ(w().Edit1->pos(), QPoint(24, 24));
  // The search box spans the headword list and its scroll bar: it ends at 24 + 176 = 200, as the
  // bar does at 184 + 16. The list ends at 24 + 161 = 185, so the bar covers its last pixel
  // column.
  EXPECT_EQ(w().Edit1->width(), 176);
  EXPECT_EQ(w().ListBox1->geometry(), QRect(24, 60, 161, 196));
  EXPECT_EQ(w().ScrollBar1->geometry(), QRect(184, 61, 16, 194));
  EXPECT_EQ(w().ListBox2->geometry(), QRect(220, 24, 352, 228));
}

// Twelve rows of one layout unit have to fit the list's height. At a unit of 16 they need 192 of
// the 196 pixels, which leaves 4 for the border; a row even one pixel higher would push the last
// one out of the viewport.
TEST_F(MainWindowTest, AllTwelveRowsAreVisibleWithinTheList) {
  Open();
  const int u = w().MeasureLayoutUnit();
  const QRect viewport = w().ListBox1->viewport()->rect();
  for (int row = 0; row < 12; ++row) {
    SCOPED_TRACE(row);
    const QRect rect = w().ListBox1->visualItemRect(w().ListBox1->item(row));
    EXPECT_TRUE(viewport.contains(rect)) << "row lies inside the list";
    EXPECT_LE(rect.height(), u);
  }
  // `QFontInfo` reports the font really used, not the one asked for. The list asks for Arial, and
  // the check expects the system to answer with Liberation Sans, so the test depends on that font
  // being installed.
  EXPECT_EQ(QFontInfo(w().ListBox1->font()).family(), "Liberation Sans") << "Arial";
  EXPECT_TRUE(w().ListBox1->font().bold());
  EXPECT_EQ(w().ListBox1->font().pixelSize(), 13);
}

TEST_F(MainWindowTest, StartUpShowsTheFirstEntryWithTheFocusInTheSearchBox) {
  Open();
  ExpectWidgetsShow(0, 0, 0);
  EXPECT_EQ(w().windowTitle(), "Zelvora");
  EXPECT_EQ(QApplication::focusWidget(), w().Edit1);
  EXPECT_EQ(w().Edit1->text(), Headword(0));
  // The whole text is selected at the start, so the first typed character replaces the headword
  // instead of being added to it. The typing tests rely on this.
  EXPECT_EQ(w().Edit1->selectedText(), Headword(0));
  EXPECT_TRUE(w().EnglishGerman->isChecked());
  EXPECT_FALSE(w().GermanEnglish->isChecked());
  EXPECT_EQ(w().TabSet1->currentIndex(), 0);
  EXPECT_EQ(w().ScrollBar1->maximum(), kEnglishGermanCount - 12);
  // A page is one row less than the list shows, so a row stays in view from page to page.
  EXPECT_EQ(w().ScrollBar1->pageStep(), 11);
  EXPECT_FALSE(w().windowIcon().isNull());
}

TEST_F(MainWindowTest, TypingLandsOnTheNearestHeadword) {
  Open();
  // Letter by letter: "waaaab" brings headword 26 (the first that begins so) to the first
  // row, and "waaaabc", headword 1 * 26 + 2, lies in the list already.
  QTest::keyClicks(w().Edit1, "waaaabc");
  // Headword 26 was not among entries 0 to 11, so the list moved to put it in the first row.
  // Headword 28 already lies in 26 to 37, so the list stays and the selection goes to row 28 - 26
  // = 2.
  ExpectWidgetsShow(26, 28, 2);
  EXPECT_EQ(w().Edit1->text(), "waaaabc");
  QTest::keyClick(w().Edit1, Qt::Key_Backspace);
  ExpectWidgetsShow(26, 26, 0);
  EXPECT_EQ(w().Edit1->text(), "waaaab");
  QTest::keyClicks(w().Edit1, "d");  // "waaaabd": headword 29, inside the list
  ExpectWidgetsShow(26, 29, 3);
  EXPECT_EQ(w().Edit1->text(), "waaaabd");
  // Escape empties the box, so the "x" stands alone. Typed behind "waaaabd" it would search for a
  // different text.
  QTest::keyClick(w().Edit1, Qt::Key_Escape);
  QTest::keyClicks(w().Edit1, "x");  // beyond every headword: the last twelve entries
  ExpectWidgetsShow(88, 99, 11);
}

// The steps build on each other: each starts from the position that the one before left. Page keys
// move by 11 entries, and the list moves only as far as the current entry needs. PgDn goes from 1
// to 12 and the top to 1, so 12 is in row 11; PgUp goes from 98 to 87, above the top 88, so 87
// becomes the first row.
TEST_F(MainWindowTest, NavigationKeysWalkThroughTheDictionary) {
  Open();
  const struct {
    const char* key_name;
    Qt::Key key;
    int top, current, row;
  } steps[] = {
      {"Down", Qt::Key_Down, 0, 1, 1},
      {"PgDn", Qt::Key_PageDown, 1, 12, 11},
      {"End", Qt::Key_End, 88, 99, 11},
      {"Up", Qt::Key_Up, 88, 98, 10},
      {"PgUp", Qt::Key_PageUp, 87, 87, 0},
      {"Home", Qt::Key_Home, 0, 0, 0},
      {"Up at the first entry", Qt::Key_Up, 0, 0, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key_name);
    QTest::keyClick(w().Edit1, step.key);
    ExpectWidgetsShow(step.top, step.current, step.row);
    EXPECT_EQ(w().Edit1->text(), Headword(step.current));
    EXPECT_EQ(w().Edit1->selectedText(), Headword(step.current)) << "wholly selected";
    EXPECT_EQ(QApplication::focusWidget(), w().Edit1);
  }
  QTest::keyClick(w().Edit1, Qt::Key_Down);
  QTest::keyClick(w().Edit1, Qt::Key_Escape);
  EXPECT_EQ(w().Edit1->text(), "");
  ExpectWidgetsShow(0, 0, 0);
}

TEST_F(MainWindowTest, ClickingARowMakesItsEntryCurrent) {
  Open();
  // Row 0 comes last on purpose: the check after the loop, that a click on a translation line
  // changes nothing, expects entry 0 to be current.
  for (int row : {5, 11, 0}) {
    SCOPED_TRACE(row);
    QListWidgetItem* item = w().ListBox1->item(row);
    // An item view receives its mouse events on the viewport, and `visualItemRect` gives viewport
    // coordinates, so the click goes there and not to the list widget.
    QTest::mouseClick(w().ListBox1->viewport(), Qt::LeftButton, {},
                      w().ListBox1->visualItemRect(item).center());
    ExpectWidgetsShow(0, row, row);
    EXPECT_EQ(w().Edit1->text(), Headword(row));
    EXPECT_EQ(w().Edit1->selectedText(), Headword(row));
    EXPECT_EQ(QApplication::focusWidget(), w().Edit1) << "the focus goes back to the search box";
  }
  // A click on a translation line only brings the focus back.
  QTest::mouseClick(w().ListBox2->viewport(), Qt::LeftButton, {},
                    w().ListBox2->visualItemRect(w().ListBox2->item(0)).center());
  EXPECT_EQ(QApplication::focusWidget(), w().Edit1);
  ExpectWidgetsShow(0, 0, 0);
}

TEST_F(MainWindowTest, TabOrderAndTheSearchBoxsAutoSelect) {
  Open();
  // Moves to entry 1, so that the text selected on coming back by Tab is that of the current entry
  // and not simply the first headword.
  QTest::keyClick(w().Edit1, Qt::Key_Down);
  const struct {
    const char* from;
    QWidget* start;
    Qt::Key key;
    QWidget* to;
  } steps[] = {
      {"search box", w().Edit1, Qt::Key_Tab, w().ScrollBar1},
      {"scroll bar", w().ScrollBar1, Qt::Key_Tab, w().ListBox1},
      {"headword list", w().ListBox1, Qt::Key_Tab, w().ListBox2},
      {"translation list", w().ListBox2, Qt::Key_Tab, w().Edit1},
      {"search box backwards", w().Edit1, Qt::Key_Backtab, w().ListBox2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.from);
    // The steps form a chain in which each one starts where the last one ended, so a wrong focus
    // stops the test here instead of failing in every later step. The last step leaves the focus
    // in the translation list, where the key after the loop needs it.
    ASSERT_EQ(QApplication::focusWidget(), step.start);
    QTest::keyClick(step.start, step.key);
    EXPECT_EQ(QApplication::focusWidget(), step.to);
    // The logic keeps its own record of the focused control. It must name the search box exactly
    // when the widget has the focus, in both directions: gaining it and losing it.
    EXPECT_EQ(w().form().focus.focused() == &w().form().Edit1, step.to == w().Edit1)
        << "the logic knows where the focus is";
  }
  // Coming back by Tab selects the whole text; a click into the box does not.
  QTest::keyClick(w().ListBox2, Qt::Key_Tab);
  EXPECT_EQ(w().Edit1->selectedText(), Headword(1));
  QTest::keyClick(w().Edit1, Qt::Key_Tab);
  QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(QApplication::focusWidget(), w().Edit1);
  EXPECT_EQ(w().Edit1->selectedText(), "");
  EXPECT_EQ(w().Edit1->cursorPosition(), w().Edit1->cursorPositionAt(QPoint(5, 5)))
      << "the caret goes where the box was clicked";
  EXPECT_EQ(w().form().Edit1.CaretPosition(), w().Edit1->cursorPosition());
}

// The search box edits as an ordinary edit box does, and the logic learns every result: the
// text (a change of it searches) and the selection.
TEST_F(MainWindowTest, TheSearchBoxEditsAsAnOrdinaryEditBox) {
  Open();
  const QString word = Headword(40);
  // Selecting everything first makes the typed word replace whatever the previous case left, so
  // each case starts with the same text, the caret at its end and entry 40 current.
  const auto type_word = [&] {
    QTest::keyClick(w().Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w().Edit1, word);
  };
  const auto caret_at = [&](int position) {
    // Just right of the character boundary: the text starts about 3 pixels into the box.
    return QPoint(w().Edit1->fontMetrics().horizontalAdvance(word.left(position)) + 3,
                  w().Edit1->height() / 2);
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    QString text;      // the box's text afterwards
    QString selected;  // its selected text afterwards
  };
  const Case cases[] = {
      {"a click mid-word, then a typed X goes in there",
       [&] {
         QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, caret_at(3));
         QTest::keyClicks(w().Edit1, "X");
       },
       word.left(3) + "X" + word.mid(3), ""},
      {"a double click selects the word",
       [&] { QTest::mouseDClick(w().Edit1, Qt::LeftButton, {}, caret_at(3)); }, word, word},
      {"a drag selects",
       [&] {
         QTest::mousePress(w().Edit1, Qt::LeftButton, {}, caret_at(1));
         // A move event names no button of its own, hence `Qt::NoButton`; the held left button is
         // passed separately as the state of the buttons. The search box extends its selection
         // only while that state contains the left button. From boundary 1 to 4 the drag covers
         // three characters.
         QMouseEvent move(QEvent::MouseMove, QPointF(caret_at(4)),
                          w().Edit1->mapToGlobal(QPointF(caret_at(4))), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(w().Edit1, &move);
         QTest::mouseRelease(w().Edit1, Qt::LeftButton, {}, caret_at(4));
       },
       word, word.mid(1, 3)},
      {"Shift+Left selects from the caret",
       [&] {
         QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, caret_at(word.size()));
         // From the end of the seven letters of "waaaabo", two steps back leave the caret at 5 and
         // select "bo".
         QTest::keyClick(w().Edit1, Qt::Key_Left, Qt::ShiftModifier);
         QTest::keyClick(w().Edit1, Qt::Key_Left, Qt::ShiftModifier);
       },
       word, word.right(2)},
      {"Ctrl+A selects all",
       [&] {
         QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, caret_at(2));
         QTest::keyClick(w().Edit1, Qt::Key_A, Qt::ControlModifier);
       },
       word, word},
      {"Ctrl+Z takes back typed characters, Ctrl+Y brings them back",
       [&] {
         QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, caret_at(word.size()));
         QTest::keyClicks(w().Edit1, "XY");
         // One undo takes back both typed characters together but leaves the word typed before
         // them, which is checked before the redo brings "XY" back.
         QTest::keyClick(w().Edit1, Qt::Key_Z, Qt::ControlModifier);
         EXPECT_EQ(w().Edit1->text(), word);
         QTest::keyClick(w().Edit1, Qt::Key_Y, Qt::ControlModifier);
       },
       word + "XY", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type_word();
    ASSERT_EQ(w().Edit1->text(), word);
    ASSERT_EQ(state().CurrentIndex, 40);
    c.act();
    EXPECT_EQ(w().Edit1->text(), c.text);
    EXPECT_EQ(w().Edit1->selectedText(), c.selected);
    // The logic holds what the widget shows.
    EXPECT_EQ(ToQString(w().form().Edit1.Text()), w().Edit1->text());
    EXPECT_EQ(w().form().Edit1.CaretPosition(), w().Edit1->cursorPosition());
    EXPECT_EQ(w().form().Edit1.SelLength(), w().Edit1->selectedText().size());
  }
  // After an edit mid-word, a navigation key writes the new current headword, wholly selected.
  type_word();
  QTest::qWait(QApplication::doubleClickInterval() + 50);  // a click, not a double click
  QTest::mouseClick(w().Edit1, Qt::LeftButton, {}, caret_at(3));
  QTest::keyClicks(w().Edit1, "a");  // "waaaaabo": it lands near the start
  ASSERT_EQ(w().Edit1->text(), word.left(3) + "a" + word.mid(3));
  // The index is read rather than written as a number: "waaaaabo" sorts between headwords 1 and 2,
  // and which of them counts as nearest is not the point of this test. Only the step of one from
  // there is.
  const int edited_index = state().CurrentIndex;
  QTest::keyClick(w().Edit1, Qt::Key_Down);
  EXPECT_EQ(state().CurrentIndex, edited_index + 1);
  EXPECT_EQ(w().Edit1->text(), Headword(edited_index + 1));
  EXPECT_EQ(w().Edit1->selectedText(), Headword(edited_index + 1));

  // Ctrl+C copies the selection; Ctrl+V pastes over it and searches.
  type_word();
  // Typing leaves nothing selected, so the copy needs Ctrl+A first. Without a selection Ctrl+C
  // would leave the clipboard as it was.
  QTest::keyClick(w().Edit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w().Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), word);
  QApplication::clipboard()->setText(Headword(70));
  QTest::keyClick(w().Edit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w().Edit1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w().Edit1->text(), Headword(70));
  // The paste has to search just as typing does: entry 70 is current although no key of its
  // headword was pressed.
  EXPECT_EQ(state().CurrentIndex, 70);
  // The box has its own context menu.
  EXPECT_EQ(w().Edit1->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(MainWindowTest, ScrollBarMovesTheListAndKeepsTheCurrentEntry) {
  Open();
  QScrollBar* bar = w().ScrollBar1;
  // The positions add up from step to step: 1 and a page of 11 make 12, the bottom is 88, a page
  // back 77, a line back 76. Entry 0 stays current throughout, so `row` is 0 when the top is 0 and
  // -1 otherwise. `triggerAction` is used because it reports an action as a user's step does,
  // which `setValue` does not.
  const struct {
    const char* what;
    std::function<void()> move;
    int top, row;
    QWidget* focus = nullptr;  // the search box unless given
  } steps[] = {
      // Right after the start-up the first move counts as a change of the entry: it brings
      // the list back to the entry and leaves the focus on the bar.
      {"first line down", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 0, 0,
       bar},
      {"line down", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 1, -1},
      {"page down", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 12, -1},
      {"to the bottom", [&] { bar->triggerAction(QAbstractSlider::SliderToMaximum); }, 88, -1},
      {"page up", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepSub); }, 77, -1},
      {"line up", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepSub); }, 76, -1},
      {"thumb", [&] { bar->setSliderPosition(40); }, 40, -1},
      {"to the top", [&] { bar->triggerAction(QAbstractSlider::SliderToMinimum); }, 0, 0},
      {"click on the down arrow",
       [&] {
         // The point lies in the middle of the bar, 4 pixels above its lower end, on the down
         // arrow.
         QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
       },
       1, -1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.move();
    ExpectWidgetsShow(step.top, 0, step.row);
    EXPECT_EQ(QApplication::focusWidget(), step.focus ? step.focus : w().Edit1);
  }
}

TEST_F(MainWindowTest, TabsAndAccessLettersChangeTheDirection) {
  Open();
  const struct {
    const char* what;
    std::function<void()> act;
    int direction;
  } steps[] = {
      {"click on the second tab",
       [&] {
         QTest::mouseClick(w().TabSet1, Qt::LeftButton, {}, w().TabSet1->tabRect(1).center());
       },
       1},
      {"Alt+E", [&] { QTest::keyClick(w().Edit1, Qt::Key_E, Qt::AltModifier); }, 0},
      {"Alt+G", [&] { QTest::keyClick(w().Edit1, Qt::Key_G, Qt::AltModifier); }, 1},
      {"click on the tab already shown",
       [&] {
         QTest::mouseClick(w().TabSet1, Qt::LeftButton, {}, w().TabSet1->tabRect(1).center());
       },
       1},
      {"click on the first tab",
       [&] {
         QTest::mouseClick(w().TabSet1, Qt::LeftButton, {}, w().TabSet1->tabRect(0).center());
       },
       0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Leaves the first entry, so that finding entry 0 current afterwards proves that the change of
    // direction went there.
    QTest::keyClick(w().Edit1, Qt::Key_Down);  // some other entry first
    step.act();
    EXPECT_EQ(state().CurrentDirection, step.direction);
    EXPECT_EQ(w().TabSet1->currentIndex(), step.direction);
    EXPECT_EQ(w().EnglishGerman->isChecked(), step.direction == 0);
    EXPECT_EQ(w().GermanEnglish->isChecked(), step.direction == 1);
    EXPECT_EQ(w().ScrollBar1->maximum(),
              (step.direction == 0 ? kEnglishGermanCount : kGermanEnglishCount) - 12);
    // The text in `what` decides whether this check runs: the step whose name contains "already"
    // shows the same direction again, so the first entry is not expected. Keep the word when
    // renaming that step.
    if (std::string(step.what).find("already") == std::string::npos) {
      ExpectWidgetsShow(0, 0, 0);
      EXPECT_EQ(w().Edit1->text(), Headword(0));
    }
  }
}

TEST_F(MainWindowTest, DirectionItemsCarryTheCheckMarks) {
  Open();
  const struct {
    // Each item is triggered twice in a row because triggering a checkable action normally toggles
    // it: the second time the mark has to stay on, not go off.
    QAction* TForm1::*item;
    int direction;
  } steps[] = {
      {&TForm1::GermanEnglish, 1},
      {&TForm1::GermanEnglish, 1},  // the direction already shown: nothing changes
      {&TForm1::EnglishGerman, 0},
      {&TForm1::EnglishGerman, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE((w().*step.item)->objectName().toStdString());
    (w().*step.item)->trigger();
    EXPECT_EQ(state().CurrentDirection, step.direction);
    EXPECT_EQ(w().TabSet1->currentIndex(), step.direction);
    EXPECT_EQ(w().EnglishGerman->isChecked(), step.direction == 0);
    EXPECT_EQ(w().GermanEnglish->isChecked(), step.direction == 1);
  }
  EXPECT_TRUE(w().EnglishGerman->shortcut().isEmpty()) << "no item has a shortcut key";
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder) {
  Open();
  const QList<QAction*> bar = w().menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[1]->text(), "&Direction");
  EXPECT_EQ(bar[2]->text(), "&About");
  EXPECT_EQ(bar[2]->menu(), nullptr) << "About is an item of the bar itself";
  ASSERT_EQ(w().File1->actions().size(), 1);
  EXPECT_EQ(w().File1->actions()[0]->text(), "E&xit");
  ASSERT_EQ(w().Direction->actions().size(), 2);
  EXPECT_EQ(w().Direction->actions()[0]->text(), "&English-German");
  EXPECT_EQ(w().Direction->actions()[1]->text(), "&German-English");
}

TEST_F(MainWindowTest, AltWithAMenusLetterOpensIt) {
  Open();
  const struct {
    Qt::Key letter;
    QMenu* TForm1::*menu;
  } cases[] = {{Qt::Key_F, &TForm1::File1}, {Qt::Key_D, &TForm1::Direction}};
  for (const auto& c : cases) {
    SCOPED_TRACE((w().*c.menu)->title().toStdString());
    QTest::keyClick(w().Edit1, c.letter, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, w().*c.menu);
    // The menu has to be closed before the next letter is sent, since an open popup would receive
    // the keys. The null check is needed because the expectation above does not end the test.
    if (popup != nullptr) popup->close();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_EQ(state().CurrentDirection, 0) << "opening a menu chooses nothing";
}

TEST_F(MainWindowTest, AMissingDictionaryIsReportedBeforeTheWindowShows) {
  const struct {
    const char* missing;
    int english_german_count;
  } cases[] = {{"g_e.lib", kEnglishGermanCount}, {"e_g.lib", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    // Both files are written anew on every pass, since the pass before removed one of them.
    DictionaryWriter::Write(dir_.File("e_g.lib"), GeneratedEntries(kEnglishGermanCount));
    DictionaryWriter::Write(dir_.File("g_e.lib"), GeneratedEntries(kGermanEnglishCount));
    std::filesystem::remove(dir_.File(c.missing));
    window_.reset();
    // Building the window and opening the form both happen inside the watched call, and showing it
    // comes later. That order lets the test see that the box appears while the main window is
    // still hidden; the fixture's `Open` would show the window at once.
    std::vector<SeenBox> seen = RunClosingModals([&] {
      window_ = std::make_unique<TForm1>(SettingsPath());
      window_->form().Open();
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Zelvora 95");
    EXPECT_EQ(seen[0].text, "File not found.");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, std::vector<QString>{"OK"});
    EXPECT_FALSE(seen[0].main_window_visible);
    // A box of its own while the main window is still hidden, wide enough for its caption, in
    // the middle of the screen.
    EXPECT_EQ(seen[0].owner_name, "");
    EXPECT_GE(seen[0].frame.width(), CaptionRoom("Zelvora 95"));
    // The two centres may differ by a pixel each way through rounding, because odd and even widths
    // have no common exact middle.
    EXPECT_LE((seen[0].frame.center() - QGuiApplication::primaryScreen()->geometry().center())
                  .manhattanLength(),
              2);
    Show();
    // With only German-English missing, the 100 words of the first dictionary have been counted,
    // yet the lists and the search box stay empty and neither direction is checked.
    EXPECT_EQ(state().WordCount[0], c.english_german_count);
    EXPECT_EQ(w().ListBox1->count(), 0);
    EXPECT_EQ(w().ListBox2->count(), 0);
    EXPECT_EQ(w().Edit1->text(), "");
    EXPECT_EQ(w().TabSet1->currentIndex(), 0);
    EXPECT_FALSE(w().EnglishGerman->isChecked());
    EXPECT_FALSE(w().GermanEnglish->isChecked());
    EXPECT_EQ(w().ScrollBar1->minimum(), 0);
    EXPECT_EQ(w().ScrollBar1->maximum(), 100);
    EXPECT_EQ(w().ScrollBar1->value(), 1);
  }
  // With English-German missing, each event that reads it reports its own error.
  const std::vector<SeenBox> seen = RunClosingModals([&] { QTest::keyClicks(w().Edit1, "w"); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "File not found.");
  EXPECT_EQ(w().Edit1->text(), "w");
}

// Closed while maximised, the window saves the corner of its maximised frame; the next start
// opens it there, not maximised. Closed while normal, it saves its own position.
TEST_F(MainWindowTest, CloseWritesThePositionOfTheWayTheWindowIsShown) {
  Open();
  // German-English is chosen because a start without settings shows English-German; only the other
  // direction proves that the saved one is read back.
  w().GermanEnglish->trigger();
  w().move(150, 90);
  // The window system moves and resizes the window on its own time; the short waits let its
  // answers arrive before the state is read.
  QTest::qWait(20);
  w().showMaximized();
  QTest::qWait(20);
  ASSERT_TRUE(w().isMaximized());
  const QPoint maximized_corner = w().pos();
  // If the maximised corner were the same as the normal position, the saved numbers could not show
  // which of the two was written.
  ASSERT_NE(maximized_corner, QPoint(150, 90));
  EXPECT_TRUE(w().close());
  const std::string saved = ReadBytes(SettingsPath());
  EXPECT_NE(saved.find("[Zelvora]"), std::string::npos) << saved;
  // The line break belongs to the search text: without it "Left=1" would also be found in
  // "Left=150".
  EXPECT_NE(saved.find("Left=" + std::to_string(maximized_corner.x()) + "\n"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find("Top=" + std::to_string(maximized_corner.y()) + "\n"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find("Direction=German-English"), std::string::npos) << saved;

  // The next start opens at the saved place, not maximised, in the saved direction.
  window_.reset();
  Open();
  EXPECT_FALSE(w().isMaximized());
  EXPECT_EQ(w().pos(), maximized_corner);
  EXPECT_EQ(state().CurrentDirection, 1);

  // Maximised and restored again: the normal position.
  w().move(150, 90);
  QTest::qWait(20);
  w().showMaximized();
  QTest::qWait(20);
  w().showNormal();
  QTest::qWait(20);
  ASSERT_FALSE(w().isMaximized());
  EXPECT_TRUE(w().close());
  const std::string restored = ReadBytes(SettingsPath());
  EXPECT_NE(restored.find("Left=150\n"), std::string::npos) << restored;
  EXPECT_NE(restored.find("Top=90\n"), std::string::npos) << restored;
}

TEST_F(MainWindowTest, MaximisingStretchesOnlyTheTopLineAndTheTabStrip) {
  Open();
  const QRect list = w().ListBox1->geometry();
  const QRect edit = w().Edit1->geometry();
  w().showMaximized();
  QTest::qWait(20);
  ASSERT_TRUE(w().isMaximized());
  const QWidget* client = w().centralWidget();
  // Proves that there was room to stretch into; otherwise the unchanged lists below would prove
  // nothing.
  EXPECT_GT(client->width(), ComputeLayout(w().MeasureLayoutUnit()).window_width);
  EXPECT_EQ(w().Bevel1->width(), client->width());
  EXPECT_EQ(w().TabStrip->geometry(), QRect(0, client->height() - 24, client->width(), 24));
  EXPECT_EQ(w().ListBox1->geometry(), list);
  EXPECT_EQ(w().Edit1->geometry(), edit);
  w().showNormal();
  QTest::qWait(20);
  const MainLayout layout = ComputeLayout(w().MeasureLayoutUnit());
  EXPECT_EQ(w().frameGeometry().size(), QSize(layout.window_width, layout.window_height));
}

TEST_F(MainWindowTest, AnUnwritableSettingsFileKeepsTheWindowOpen) {
  // A folder where the settings file should be cannot be written as a file.
  std::filesystem::create_directory(SettingsPath());
  Open();
  // Starts as true so that only a refused `close()` can make it false.
  bool closed = true;
  const std::vector<SeenBox> seen = RunClosingModals([&] { closed = w().close(); });
  EXPECT_FALSE(closed);
  EXPECT_TRUE(w().isVisible());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Zelvora 95");
  EXPECT_EQ(seen[0].text, "Unable to write to zelvora.ini.");
}

TEST_F(MainWindowTest, FileExitClosesThroughTheSameClose) {
  Open();
  w().Exit->trigger();
  EXPECT_FALSE(w().isVisible());
  // The settings file did not exist before, so its content shows that the menu item went through
  // the close that saves, and did not merely hide the window.
  EXPECT_NE(ReadBytes(SettingsPath()).find("Direction=English-German"), std::string::npos);
}

TEST_F(MainWindowTest, AtTheSessionsEndTheWindowClosesWithoutWritingSettings) {
  Open();
  // This close must succeed without leaving a file. The folder is fresh and nothing else writes
  // there, so the missing file is proof that saving was skipped.
  w().form().set_session_ending(true);
  EXPECT_TRUE(w().close());
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

}  // namespace
}  // namespace zelvora

namespace zelvora {
namespace {

// What the window offers beyond its bound behaviour, none of it changing that.
class WindowExtrasTest : public MainWindowTest {
 protected:
  // The base constructor has already written `e_g.lib`; this writes over it, which works because
  // no window has read it yet. The number of entries and the headwords stay the same, so the base
  // fixture's counts still hold.
  WindowExtrasTest() {
    // The first English-German entry has a line far longer than the translation list.
    std::vector<DictionaryEntry> entries = GeneratedEntries(kEnglishGermanCount);
    entries[0].lines = {{kLongLine}, {"short"}};
    DictionaryWriter::Write(dir_.File("e_g.lib"), entries);
  }
  static constexpr const char* kLongLine =
      "a line of a translation that runs on far beyond the right edge of the translation list, "
      "so that the list cuts it off";
};

QString ToolTipOver(QListWidget* list, int row) {
  QToolTip::hideText();  // hides after a moment
  // A tooltip still visible from the call before would be taken for the answer to this one, so the
  // helper waits until it is gone. An empty result means that the row showed none.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  const QRect rect = list->visualItemRect(list->item(row));
  // Close to the row's left end the point lies within the viewport however wide the row is.
  const QPoint at(rect.left() + 10, rect.center().y());
  QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(WindowExtrasTest, AClippedRowShowsItsWholeTextAsATooltip) {
  Open();
  ASSERT_EQ(w().ListBox2->count(), 2);
  EXPECT_EQ(ToolTipOver(w().ListBox2, 0), QString(kLongLine));
  EXPECT_EQ(ToolTipOver(w().ListBox2, 1), "") << "a row that fits shows none";
  EXPECT_EQ(ToolTipOver(w().ListBox1, 0), "") << "a short headword shows none";
}

// Opens the translation list's context menu over `row`, and when it shows runs `in_menu` on
// it and closes it; returns the captions it showed, a separator as "".
QStringList TranslationMenuOver(QListWidget* list, int row,
                                const std::function<void(QMenu*)>& in_menu) {
  QStringList captions;
  // The timer has to be set before the event is sent: `sendEvent` below does not return until the
  // menu is closed, and the timer fires inside the menu's own event loop. For the same reason the
  // lambda may refer to the local `captions`. If no menu opens, the list stays empty and the
  // caller's comparison fails.
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->isVisible()) captions << action->text();
    }
    // Triggering an action from code does not close the menu, so it is closed explicitly;
    // otherwise its event loop would go on running.
    in_menu(menu);
    menu->close();
  });
  const QRect rect = list->visualItemRect(list->item(row));
  QContextMenuEvent request(QContextMenuEvent::Mouse, rect.center(),
                            list->viewport()->mapToGlobal(rect.center()));
  QApplication::sendEvent(list->viewport(), &request);
  return captions;
}

// A caption that matches no visible action does nothing and reports nothing, so the caller has to
// check the effect.
void Trigger(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (action->isVisible() && action->text() == caption) action->trigger();
  }
}

TEST_F(WindowExtrasTest, TranslationMenuCopiesTheLineOrTheWholeEntry) {
  Open();
  const struct {
    const char* caption;
    int row;
    QString clipboard;
    QString look_up;
  } cases[] = {
      {"Copy", 0, kLongLine, QString("Look up ") + kLongLine},
      {"Copy", 1, "short", "Look up short"},
      {"Copy entry", 1, QString(kLongLine) + "\nshort", "Look up short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " on row " + std::to_string(c.row));
    // Cleared for each case, so that text copied by the previous one cannot pass for this one's.
    QApplication::clipboard()->clear();
    const QStringList captions =
        TranslationMenuOver(w().ListBox2, c.row, [&](QMenu* menu) { Trigger(menu, c.caption); });
    EXPECT_EQ(captions, (QStringList{"Copy", "Copy entry", "", c.look_up}));
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
    EXPECT_EQ(w().ListBox2->currentRow(), -1) << "the menu selects nothing";
  }
}

TEST_F(WindowExtrasTest, CtrlCCopiesTheSelectedTranslationLine) {
  Open();
  QApplication::clipboard()->setText("kept");
  QTest::keyClick(w().ListBox2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "kept") << "no line is selected";
  // The row is selected through the logic's control, not the widget, so the copy also shows that
  // the widget takes over the selection.
  w().form().ListBox2.SetItemIndex(1);
  QTest::keyClick(w().ListBox2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "short");
}

// "Look up TERM" goes to the other direction through the tab and types the term into the
// search box, as a user would.
TEST_F(WindowExtrasTest, TranslationMenuLooksATermUpInTheOtherDirection) {
  Open();
  ASSERT_EQ(w().TabSet1->currentIndex(), 0);
  TranslationMenuOver(w().ListBox2, 1, [](QMenu* menu) { Trigger(menu, "Look up short"); });
  EXPECT_EQ(w().TabSet1->currentIndex(), 1);
  EXPECT_EQ(state().CurrentDirection, 1);
  // The typed term stays in the box as it is, although the generated dictionary has no such
  // headword: the search moves the lists but does not write over the text.
  EXPECT_EQ(w().Edit1->text(), "short");
  EXPECT_EQ(w().form().Edit1.Text(), "short");
}

TEST_F(WindowExtrasTest, WheelOverTheHeadwordListMovesTheScrollBar) {
  Open();
  // Down and Up: entry 0 is current and shown, so the scroll bar moves the list freely (the
  // first move after the start-up's direction change brings the list back to the top).
  QTest::keyClick(w().Edit1, Qt::Key_Down);
  QTest::keyClick(w().Edit1, Qt::Key_Up);
  // One notch moves the list by three rows, and the steps add up: 3, then 3 + 6 = 9, then 9 - 3 =
  // 6. Five notches back would give 6 - 15 = -9, which stops at 0.
  const struct {
    int notches;  // positive: towards the end
    int top;
  } steps[] = {{1, 3}, {2, 9}, {-1, 6}, {-5, 0}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.notches);
    const QPoint at = w().ListBox1->viewport()->rect().center();
    QWheelEvent wheel(at, w().ListBox1->viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, -120 * s.notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(w().ListBox1->viewport(), &wheel);
    // The scroll bar's user move: the list follows, the current entry stays, its row is
    // selected while it is in the list, the focus is back in the search box.
    EXPECT_EQ(w().ScrollBar1->value(), s.top);
    EXPECT_EQ(Top(), s.top);
    EXPECT_EQ(state().CurrentIndex, 0);
    EXPECT_EQ(w().ListBox1->currentRow(), s.top == 0 ? 0 : -1);
    EXPECT_EQ(QApplication::focusWidget(), w().Edit1);
  }
}

TEST_F(WindowExtrasTest, TheScrollBarAndTheTranslationListShowTheirFocus) {
  Open();
  const auto frame_of = [](QWidget* widget) {
    for (QObject* child : widget->children()) {
      // The frame is looked for among the widget's direct children. The null result below is cast
      // to the same pointer type because both returns of the lambda must agree for its type to be
      // deduced.
      if (auto* frame = dynamic_cast<FocusFrame*>(child)) return frame;
    }
    return static_cast<FocusFrame*>(nullptr);
  };
  for (QWidget* widget :
       {static_cast<QWidget*>(w().ScrollBar1), static_cast<QWidget*>(w().ListBox2)}) {
    SCOPED_TRACE(widget->objectName().toStdString());
    FocusFrame* frame = frame_of(widget);
    ASSERT_NE(frame, nullptr);
    // Taken while the search box still has the focus, as the picture to compare with: being
    // visible is not enough, the frame must also change what is painted.
    const QImage unfocused = widget->grab().toImage();
    EXPECT_FALSE(frame->isVisible());
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(widget->grab().toImage(), unfocused) << "the frame is drawn";
    w().Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(frame->isVisible());
  }
}

}  // namespace
}  // namespace zelvora
