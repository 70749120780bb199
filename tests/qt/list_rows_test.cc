// The lists' rows on the screen: the kept text layouts paint exactly what Qt's own item
// painting paints, rows written over in place show what the logic holds, and a key paints
// each list once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/cached_text_delegate.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/main_window.h"
#include "bindings/qt/qt_text.h"
#include "dictionary/dictionary_writer.h"
#include "first_difference.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::GeneratedHeadword;
using zelvora::testing::TempDir;

// The main window's list font.
QFont ListFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct PaintCase {
  const char* name;
  std::vector<QString> rows;
  int row_height;
  int selected;  // -1: none
  bool focused;
};

TEST(CachedTextDelegateTest, PaintsTheRowsAsQtsItemPaintingDoes) {
  const QString wide = QStringLiteral(
      "(nursery rhyme)  -  \u201EAlle meine Entchen\u201C (Kinderlied), far wider than the list");
  const std::vector<PaintCase> cases = {
      {"plain rows", {"Haus", "house", "Hausaufgabe", "Hausboot"}, 15, -1, false},
      {"selected row", {"Haus", "house", "Hausaufgabe", "Hausboot"}, 15, 1, false},
      {"selected row with the focus", {"Haus", "house", "Hausaufgabe"}, 15, 2, true},
      {"focus on an unselected list", {"Haus", "house"}, 15, -1, true},
      {"rows wider than the list", {wide, "kurz", wide + wide}, 15, 0, true},
      {"rows lower than the font", {"Haus", wide, "\u00C4rger \u00DF \u20AC \u2122"}, 14, 1, false},
      {"empty rows", {"", "x", ""}, 15, 0, true},
      {"Windows-1252 letters",
       {"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF", "\u0192\u2020\u2030"},
       15,
       1,
       false},
  };
  for (const PaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    QListWidget list;
    list.setFont(ListFont());
    list.setUniformItemSizes(true);
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    list.setLineWidth(2);
    list.resize(180, 120);
    for (const QString& text : c.rows) {
      auto* item = new QListWidgetItem(text);
      item->setSizeHint(QSize(0, c.row_height));
      list.addItem(item);
    }
    if (c.selected >= 0) list.setCurrentRow(c.selected);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    if (c.focused) {
      list.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
      list.setFocus();
      ASSERT_TRUE(list.hasFocus());
    }
    const QImage expected = Grab(list);

    auto* delegate = new CachedTextDelegate(&list);
    list.setItemDelegate(delegate);
    EXPECT_EQ(FirstDifference(Grab(list), expected), "same") << "laid out afresh";
    EXPECT_EQ(FirstDifference(Grab(list), expected), "same") << "from the kept layouts";
    EXPECT_GT(delegate->kept(), 0u);

    // The rows moved by one, as Down moves the list: texts laid out before, on other rows.
    list.insertItem(0, QStringLiteral("Anfang"));
    list.item(0)->setSizeHint(QSize(0, c.row_height));
    const QImage moved = Grab(list);
    list.setItemDelegate(nullptr);
    list.setItemDelegate(new QStyledItemDelegate(&list));
    EXPECT_EQ(FirstDifference(moved, Grab(list)), "same") << "rows moved";
  }
}

TEST(CachedTextDelegateTest, KeepsABoundedNumberOfLayouts) {
  QListWidget list;
  list.setFont(ListFont());
  auto* delegate = new CachedTextDelegate(&list);
  list.setItemDelegate(delegate);
  list.resize(180, 60);
  list.addItem(QString());
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  for (std::size_t i = 0; i < 3 * CachedTextDelegate::kMaxKept; ++i) {
    list.item(0)->setText(QString::number(i));
    list.grab();
    ASSERT_LE(delegate->kept(), CachedTextDelegate::kMaxKept);
  }
}

// Entries with one to five translation lines, in pairs of the same number, so that the
// translation list grows, shrinks or keeps its number of rows from one entry to the next.
std::vector<DictionaryEntry> EntriesOfSeveralLines(int count) {
  std::vector<DictionaryEntry> entries;
  for (int i = 0; i < count; ++i) {
    DictionaryEntry entry{GeneratedHeadword(i), {}};
    for (int line = 0; line <= (i / 2 * 3) % 5; ++line) {
      entry.lines.push_back({"t" + std::to_string(i) + " line " + std::to_string(line)});
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class ListRowsTest : public ::testing::Test {
 protected:
  ListRowsTest() {
    SetErrorBoxTitle("Zelvora 95");
    DictionaryWriter::Write(dir_.File("e_g.lib"), EntriesOfSeveralLines(60));
    DictionaryWriter::Write(dir_.File("g_e.lib"), EntriesOfSeveralLines(40));
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    window_ = std::make_unique<TForm1>(dir_.File("zelvora.ini"));
    window_->form().Open();  // the window at its own size, every list on it
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  ~ListRowsTest() override {
    window_.reset();
    std::filesystem::current_path(old_cwd_);
  }

  // Each list widget holds exactly the control's rows and selection, from its first row.
  void ExpectListsShowTheControls() {
    const std::pair<BoundListWidget*, const ListBox*> lists[] = {
        {window_->ListBox1, &window_->form().ListBox1},
        {window_->ListBox2, &window_->form().ListBox2}};
    for (const auto& [widget, control] : lists) {
      SCOPED_TRACE(control->name());
      ASSERT_EQ(widget->count(), static_cast<int>(control->Items().size()));
      for (int row = 0; row < widget->count(); ++row) {
        EXPECT_EQ(widget->item(row)->text(), ToQString(control->Items()[row])) << row;
      }
      EXPECT_EQ(widget->currentRow(), control->ItemIndex());
      EXPECT_EQ(widget->selectedItems().size(), control->ItemIndex() < 0 ? 0 : 1);
      EXPECT_EQ(widget->verticalScrollBar()->value(), 0);
    }
  }

  TempDir dir_;
  std::filesystem::path old_cwd_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(ListRowsTest, RowsWrittenOverInPlaceShowWhatTheLogicHolds) {
  QTest::keyClicks(window_->Edit1, "b");
  ExpectListsShowTheControls();
  // Down through the list and beyond its last row: the translation grows and shrinks, the
  // headword list moves; Up back, PgDn, End and Home.
  const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown,
                          Qt::Key_Down, Qt::Key_Up,   Qt::Key_End,  Qt::Key_Home};
  for (Qt::Key key : keys) {
    SCOPED_TRACE(key);
    QTest::keyClick(window_->Edit1, key);
    ExpectListsShowTheControls();
  }
  // The translation list scrolled down by the user starts at its first row for the next entry.
  window_->ListBox2->verticalScrollBar()->setValue(
      window_->ListBox2->verticalScrollBar()->maximum());
  QTest::keyClick(window_->Edit1, Qt::Key_Down);
  ExpectListsShowTheControls();
}

TEST_F(ListRowsTest, AKeyPaintsEachListOnce) {
  QTest::keyClicks(window_->Edit1, "b");
  QTest::qWait(20);
  struct KeyCase {
    const char* name;
    Qt::Key key;
  };
  // Rows written over with as many rows as before, more, fewer; and the list moved by one.
  const KeyCase cases[] = {
      {"typed character", Qt::Key_C}, {"Down", Qt::Key_Down},     {"Down", Qt::Key_Down},
      {"Down", Qt::Key_Down},         {"PgDn", Qt::Key_PageDown}, {"Down", Qt::Key_Down},
      {"End", Qt::Key_End},           {"Up", Qt::Key_Up},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* headwords = new PaintCounter(window_->ListBox1->viewport());
    auto* translation = new PaintCounter(window_->ListBox2->viewport());
    QTest::keyClick(window_->Edit1, c.key);
    QCoreApplication::sendPostedEvents();  // the window's paint of the key
    const int headword_paints = headwords->paints;
    const int translation_paints = translation->paints;
    EXPECT_GE(headword_paints + translation_paints, 1) << "no list was painted with the key";
    QTest::qWait(50);  // every zero-time timer of the key has run
    EXPECT_EQ(headwords->paints, headword_paints) << "the headword list was painted again";
    EXPECT_EQ(translation->paints, translation_paints) << "the translation was painted again";
    delete headwords;
    delete translation;
  }
}

}  // namespace
}  // namespace zelvora
