// A soak of the real Qt window (offscreen): random user actions on the widgets themselves
// (keys to whichever widget has the focus, clicks on rows and tabs, scroll bar actions, menu
// choices), and after every action the browsing state's invariants checked on the widgets
// against an independent reader of the same files.
//
// Environment: ZELVORA_SOAK_ACTIONS (default 3000), ZELVORA_SOAK_SEED (default 1),
// ZELVORA_SOAK_DATA (a folder with e_g.lib and g_e.lib, for instance the full compiled
// dictionaries; without it, generated dictionaries of 20,000 and 30,000 entries).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "bindings/qt/bound_widgets.h"
#include "bindings/qt/error_box.h"
#include "bindings/qt/main_window.h"
#include "bindings/qt/qt_text.h"
#include "dictionary/dictionary_reader.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "window_session.h"

namespace zelvora {
namespace {

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// Closes every modal box that opens and counts them: with intact files none may open.
class ModalCounter {
 public:
  ModalCounter() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++count_;
        modal->close();
      }
    });
    timer_.start(5);
  }
  int count() const { return count_; }

 private:
  QTimer timer_;
  int count_ = 0;
};

std::vector<std::string> Rows(const QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(ToCp1252(list.item(i)->text()));
  return rows;
}

class Soak {
 public:
  Soak(TForm1& window, unsigned seed) : w_(window), random_(seed) {
    reader_.SetFileName(kEnglishGerman, "e_g.lib");
    reader_.SetFileName(kGermanEnglish, "g_e.lib");
    reader_.ReadWordCounts();
  }

  // One random action of a user, on the widgets.
  std::string Act() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) focused = w_.Edit1;
    static const Qt::Key kNavigation[] = {Qt::Key_Up,       Qt::Key_Down,     Qt::Key_PageUp,
                                          Qt::Key_PageDown, Qt::Key_Home,     Qt::Key_End,
                                          Qt::Key_Escape,   Qt::Key_Backspace};
    switch (Pick(12)) {
      case 0:
      case 1:
      case 2: {  // a letter, the German ones included, sent as the key with its text
        static const std::pair<Qt::Key, const char16_t*> kTyped[] = {
            {Qt::Key_A, u"a"},
            {Qt::Key_E, u"e"},
            {Qt::Key_H, u"h"},
            {Qt::Key_N, u"n"},
            {Qt::Key_S, u"s"},
            {Qt::Key_T, u"t"},
            {Qt::Key_Z, u"z"},
            {Qt::Key_B, u"b"},
            {Qt::Key_R, u"r"},
            {Qt::Key_Adiaeresis, u"\u00e4"},
            {Qt::Key_Odiaeresis, u"\u00f6"},
            {Qt::Key_Udiaeresis, u"\u00fc"},
            {Qt::Key_ssharp, u"\u00df"},
            {Qt::Key_Space, u" "},
            {Qt::Key_Minus, u"-"},
            {Qt::Key_Q, u"Q"}};
        const auto& [key, text] = kTyped[Pick(std::size(kTyped))];
        QTest::sendKeyEvent(QTest::Press, focused, key, QString::fromUtf16(text), {});
        QTest::sendKeyEvent(QTest::Release, focused, key, QString::fromUtf16(text), {});
        return "type";
      }
      case 3:
      case 4: {
        const Qt::Key key = kNavigation[Pick(std::size(kNavigation))];
        QTest::keyClick(focused, key);
        return "key " + std::to_string(key);
      }
      case 5: {
        const int row = Pick(w_.ListBox1->count() + 1);
        if (row < w_.ListBox1->count()) {
          QTest::mouseClick(w_.ListBox1->viewport(), Qt::LeftButton, {},
                            w_.ListBox1->visualItemRect(w_.ListBox1->item(row)).center());
        }
        return "click row " + std::to_string(row);
      }
      case 6: {
        static const QAbstractSlider::SliderAction kMoves[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const auto move = kMoves[Pick(std::size(kMoves))];
        w_.ScrollBar1->triggerAction(move);
        return "scroll " + std::to_string(move);
      }
      case 7: {  // the thumb dragged somewhere
        w_.ScrollBar1->setSliderPosition(Pick(w_.ScrollBar1->maximum() + 1));
        w_.ScrollBar1->triggerAction(QAbstractSlider::SliderMove);
        return "thumb";
      }
      case 8: {
        const int tab = Pick(2);
        QTest::mouseClick(w_.TabSet1, Qt::LeftButton, {}, w_.TabSet1->tabRect(tab).center());
        return "tab " + std::to_string(tab);
      }
      case 9:
        (Pick(2) == 0 ? w_.EnglishGerman : w_.GermanEnglish)->trigger();
        return "menu";
      case 10:
        QTest::mouseClick(w_.Edit1, Qt::LeftButton);
        return "click search box";
      default:
        if (w_.ListBox2->count() > 0) {
          QTest::mouseClick(w_.ListBox2->viewport(), Qt::LeftButton, {},
                            w_.ListBox2->visualItemRect(w_.ListBox2->item(0)).center());
        }
        return "click translation";
    }
  }

  // The invariants of the browsing state, on the widgets.
  void Check() {
    const MainForm& form = w_.form();
    const BrowsingState& s = form.state();
    const int d = s.CurrentDirection;
    const std::int32_t count = s.WordCount.at(d);
    const std::int32_t top = s.WindowTop.at(d);
    ASSERT_TRUE(d == 0 || d == 1);
    visited_.insert({d, top});
    shown_.insert({d, s.LastShownIndex});
    EXPECT_EQ(w_.TabSet1->currentIndex(), d);
    EXPECT_EQ(w_.EnglishGerman->isChecked(), d == 0);
    EXPECT_EQ(w_.GermanEnglish->isChecked(), d == 1);
    ASSERT_GE(top, 0);
    ASSERT_LE(top, count - kListRows);
    ASSERT_GE(s.CurrentIndex, 0);
    ASSERT_LT(s.CurrentIndex, count);
    // The list shows the twelve headwords from its position, as the file holds them.
    ASSERT_EQ(Rows(*w_.ListBox1), testing::Collect([&](const auto& sink) {
                reader_.ReadHeadwordWindow(d, top, sink);
              }));
    EXPECT_EQ(w_.ListBox1->currentRow(), form.ListBox1.ItemIndex());
    EXPECT_EQ(w_.ScrollBar1->maximum(), count - kListRows);
    EXPECT_EQ(w_.ScrollBar1->value(), form.ScrollBar1.Position());
    EXPECT_EQ(ToCp1252(w_.Edit1->text()), form.Edit1.Text());
    // The translation on display is the entry last shown.
    if (s.LastShownIndex >= 0) {
      EXPECT_EQ(Rows(*w_.ListBox2), testing::Collect([&](const auto& sink) {
                  reader_.ReadEntryLines(d, s.LastShownIndex, sink);
                }));
    }
  }

  // How much of the dictionaries the actions reached: list positions and entries shown.
  std::size_t positions_visited() const { return visited_.size(); }
  std::size_t entries_shown() const { return shown_.size(); }

 private:
  int Pick(std::size_t n) { return static_cast<int>(random_() % n); }

  TForm1& w_;
  std::mt19937 random_;
  DictionaryReader reader_;
  std::set<std::pair<int, std::int32_t>> visited_;
  std::set<std::pair<int, std::int32_t>> shown_;
};

TEST(WindowSoakTest, RandomUserActionsKeepTheBrowsingStateConsistentOnTheWidgets) {
  testing::TempDir dir;
  std::string data = std::getenv("ZELVORA_SOAK_DATA") ? std::getenv("ZELVORA_SOAK_DATA") : "";
  if (data.empty()) {
    DictionaryWriter::Write(dir.File("e_g.lib"), testing::GeneratedEntries(20000));
    DictionaryWriter::Write(dir.File("g_e.lib"), testing::GeneratedEntries(30000));
    data = dir.path();
  }
  const long actions = EnvNumber("ZELVORA_SOAK_ACTIONS", 3000);
  const auto seed = static_cast<unsigned>(EnvNumber("ZELVORA_SOAK_SEED", 1));
  testing::CurrentFolder in_data(data);
  SetErrorBoxTitle("Zelvora 95");
  ModalCounter modals;
  TForm1 window(dir.File("zelvora.ini"));
  window.form().Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  Soak soak(window, seed);
  soak.Check();

  const auto start = std::chrono::steady_clock::now();
  std::string last;
  for (long i = 0; i < actions; ++i) {
    last = soak.Act();
    soak.Check();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "after action " << i << " (" << last << "), seed " << seed;
      break;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(modals.count(), 0) << "an error box opened on intact files";
  // The walk must have gone places for its checks to mean anything.
  EXPECT_GT(soak.positions_visited(), static_cast<std::size_t>(actions / 50));
  EXPECT_GT(soak.entries_shown(), static_cast<std::size_t>(actions / 50));
  std::printf(
      "soak: %ld actions in %.1f s (seed %u, %d and %d entries), %zu list positions, "
      "%zu entries shown\n",
      actions, seconds, seed, window.form().state().WordCount[0],
      window.form().state().WordCount[1], soak.positions_visited(), soak.entries_shown());
}

}  // namespace
}  // namespace zelvora

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
