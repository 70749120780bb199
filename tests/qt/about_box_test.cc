/*
 * Shows one About box again and again under real Qt event loops and checks its layout, word
 * counts, keyboard handling, button drawing and download page. The fixture feeds the box from an
 * array the tests can change, points XDG_RUNTIME_DIR at a temporary directory, and records the
 * paths to be opened instead of handing them to the desktop. Most tests go through ShowModal,
 * which queues their steps before the blocking exec call, so the steps run while the box is open
 * and OK then ends it. Values seen during a showing are copied out and compared after it.
 */
#include "bindings/qt/about_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bindings/qt/error_box.h"
#include "modal_watch.h"
#include "shell/download_page.h"
#include "support/temp_dir.h"

namespace zelvora {
namespace {

using zelvora::testing::ReadBytes;
using zelvora::testing::RunClosingModals;
using zelvora::testing::TempDir;

// One box serves a whole test, so repeated showings within a test also check that nothing is left
// over from the showing before.
class AboutBoxTest : public ::testing::Test {
 protected:
  // The box is a member and so is built before this runs. The redirected directory still takes
  // effect, because the box looks up the variable when the download button is clicked.
  void SetUp() override {
    SetErrorBoxTitle("Zelvora 95");
    // The value is copied, as the pointer from getenv may not outlive the setenv call below. An
    // unset variable is kept as an empty string, which TearDown turns back into unset.
    old_runtime_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    box_.set_page_opener([this](const std::string& path) { opened_.push_back(path); });
  }
  void TearDown() override {
    if (old_runtime_.empty()) {
      ::unsetenv("XDG_RUNTIME_DIR");
    } else {
      ::setenv("XDG_RUNTIME_DIR", old_runtime_.c_str(), 1);
    }
  }

  // Shows the box modally as the main window's About command does and runs `inside` while it
  // is open; the box is then closed with OK.
  int ShowModal(const std::function<void()>& inside) {
    // The timer must be queued before exec, which blocks until the box closes. An ASSERT that
    // fails in `inside` leaves only that lambda, so the OK click still follows and exec returns.
    QTimer::singleShot(0, &box_, [&] {
      inside();
      box_.OKButton->click();
    });
    return box_.exec();
  }

  TempDir runtime_;
  std::string old_runtime_;
  // Index 0 is the English-German count and index 1 the German-English one; at() throws for any
  // other direction.
  std::array<std::int32_t, 2> counts_{123456, 0};
  std::vector<std::string> opened_;
  // Declared after the counts and the path list that its callbacks use, so it is destroyed before
  // them.
  TAboutBox box_{[this](int direction) { return counts_.at(direction); }};
};

TEST_F(AboutBoxTest, ComponentsHaveTheirPlacesAndTexts) {
  EXPECT_EQ(box_.windowTitle(), "About");
  EXPECT_EQ(box_.size(), QSize(350, 280));
  EXPECT_EQ(box_.minimumSize(), box_.maximumSize()) << "a dialog frame cannot be resized";
  EXPECT_FALSE(box_.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(box_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(box_.windowFlags() & Qt::WindowCloseButtonHint);

  // Geometries are relative to the parent given in the row. A null text means no caption is
  // checked. The two count labels are expected empty, since their numbers are written only at a
  // showing.
  const struct {
    QWidget* widget;
    QWidget* parent;
    QRect geometry;
    const char* text;
  } expected[] = {
      {box_.Panel1, &box_, {8, 8, 332, 233}, nullptr},
      {box_.OKButton, &box_, {263, 247, 77, 27}, "OK"},
      {box_.ProgramIcon, box_.Panel1, {24, 24, 33, 33}, nullptr},
      {box_.Label1, box_.Panel1, {88, 8, 185, 16}, "Zelvora 95"},
      {box_.Label2, box_.Panel1, {88, 24, 153, 16}, "Version 2.3, 15.11.1996"},
      {box_.Label3, box_.Panel1, {88, 40, 113, 16}, "English-German:"},
      {box_.N_EG, box_.Panel1, {216, 40, 97, 16}, ""},
      {box_.Label5, box_.Panel1, {88, 56, 113, 16}, "German-English:"},
      {box_.N_GE, box_.Panel1, {216, 56, 97, 16}, ""},
      {box_.Button1, &box_, {8, 247, 201, 27}, "Download latest version..."},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.widget->objectName().toStdString());
    EXPECT_EQ(e.widget->parentWidget(), e.parent);
    EXPECT_EQ(e.widget->geometry(), e.geometry);
    if (e.text == nullptr) continue;
    if (auto* label = qobject_cast<QLabel*>(e.widget)) {
      EXPECT_EQ(label->text(), e.text);
    } else if (auto* button = qobject_cast<QPushButton*>(e.widget)) {
      EXPECT_EQ(button->text(), e.text);
    }
  }
  EXPECT_TRUE(box_.OKButton->isDefault());
  EXPECT_FALSE(box_.OKButton->icon().isNull()) << "the OK glyph";
  EXPECT_TRUE(box_.OKButton->font().bold());
  EXPECT_EQ(box_.OKButton->font().pixelSize(), 12);
  ASSERT_NE(box_.ProgramIcon->pixmap().isNull(), true) << "the program icon";
  EXPECT_EQ(box_.ProgramIcon->pixmap().size(), QSize(32, 32));
  // The 32 pixel icon is stretched to fill its 33 pixel label.
  EXPECT_TRUE(box_.ProgramIcon->hasScaledContents());
}

// The counts change between showings of the same box, so a text written once at construction would
// fail. Negative and largest 32-bit values are printed as they are, without grouping.
TEST_F(AboutBoxTest, EveryShowingWritesTheCountsAfresh) {
  const struct {
    std::int32_t english_german, german_english;
    const char *eg_text, *ge_text;
  } cases[] = {
      {123456, 0, "123456 words", "0 words"},
      {12, -7, "12 words", "-7 words"},
      {2147483647, 449000, "2147483647 words", "449000 words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eg_text);
    counts_ = {c.english_german, c.german_english};
    QString eg, ge;
    ShowModal([&] {
      eg = box_.N_EG->text();
      ge = box_.N_GE->text();
    });
    EXPECT_EQ(eg, c.eg_text);
    EXPECT_EQ(ge, c.ge_text);
  }
}

TEST_F(AboutBoxTest, OkButtonHasTheFocusAndTabGoesToTheDownloadButton) {
  QWidget* first = nullptr;
  QWidget* after_tab = nullptr;
  QWidget* after_second_tab = nullptr;
  ShowModal([&] {
    // QApplication reports a focus widget only while one of its windows is active, so the
    // activation has to be awaited first.
    box_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box_));
    first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(first, Qt::Key_Tab);
    after_tab = QApplication::focusWidget();
    ASSERT_NE(after_tab, nullptr);
    QTest::keyClick(after_tab, Qt::Key_Tab);
    after_second_tab = QApplication::focusWidget();
  });
  EXPECT_EQ(first, box_.OKButton);
  EXPECT_EQ(after_tab, box_.Button1);
  // With two tab stops, the second Tab wraps round to OK.
  EXPECT_EQ(after_second_tab, box_.OKButton);
}

TEST_F(AboutBoxTest, EnterPressesOkAndTheCloseBoxEndsTheShowingToo) {
  // The key goes to the box itself, not to a button, so it reaches OK as the default button.
  QTimer::singleShot(0, &box_, [&] { QTest::keyClick(&box_, Qt::Key_Return); });
  EXPECT_EQ(box_.exec(), QDialog::Accepted);
  EXPECT_FALSE(box_.isVisible());
  QTimer::singleShot(0, &box_, [&] { box_.close(); });
  EXPECT_EQ(box_.exec(), QDialog::Rejected);
  EXPECT_FALSE(box_.isVisible()) << "hidden, not destroyed";
}

// Which keys end the showing: Enter presses the focused push button, OK when no other
// button has the focus; Esc does nothing, as the box has no Cancel.
TEST_F(AboutBoxTest, KeysPressTheFocusedButtonAndEscDoesNothing) {
  struct Case {
    const char* what;
    bool download_focused;
    Qt::Key key;
    bool still_shown;
    int pages_opened;
  };
  const Case cases[] = {
      {"Enter on OK", false, Qt::Key_Return, false, 0},
      {"keypad Enter on OK", false, Qt::Key_Enter, false, 0},
      {"Enter on the download button", true, Qt::Key_Return, true, 1},
      {"Space on the download button", true, Qt::Key_Space, true, 1},
      {"Esc with OK focused", false, Qt::Key_Escape, true, 0},
      {"Esc with the download button focused", true, Qt::Key_Escape, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so that pages_opened counts this case's key alone.
    opened_.clear();
    bool still_shown = false;
    ShowModal([&] {
      box_.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&box_));
      // Each showing is expected to begin with the focus on OK, so a single Tab reaches the
      // download button; the assertion below confirms it.
      if (c.download_focused) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      ASSERT_EQ(focused, c.download_focused ? static_cast<QWidget*>(box_.Button1)
                                            : static_cast<QWidget*>(box_.OKButton));
      QTest::keyClick(focused, c.key);
      // Read before the box may be shown again, which would hide the key's effect.
      still_shown = box_.isVisible();
      if (!still_shown) box_.show();  // so that the OK click that ends ShowModal has a box
    });
    EXPECT_EQ(still_shown, c.still_shown);
    EXPECT_EQ(static_cast<int>(opened_.size()), c.pages_opened);
  }
}

// The OK glyph stands 2 pixels from the button's left edge, and the caption is centred in
// the room right of the glyph.
TEST_F(AboutBoxTest, OkGlyphAtTheMarginAndCaptionCentredInTheRest) {
  GlyphButton& ok = *box_.OKButton;
  box_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
  const QImage drawn = ok.grab().toImage();
  // What the button draws apart from its bevel: compare with the same button drawn bare.
  const QIcon glyph = ok.icon();
  const QString caption = ok.text();
  // Removing the glyph and caption leaves only the button's own drawing, so any pixel that differs
  // belongs to one of them. Both are put back before CaptionRect is asked.
  ok.setIcon(QIcon());
  ok.setText(QString());
  const QImage bare = ok.grab().toImage();
  ok.setIcon(glyph);
  ok.setText(caption);
  ASSERT_EQ(drawn.size(), bare.size());
  // The top three and bottom three rows are left out of the comparison.
  const auto column_differs = [&](int x) {
    for (int y = 3; y < drawn.height() - 3; ++y) {
      if (drawn.pixel(x, y) != bare.pixel(x, y)) return true;
    }
    return false;
  };
  // Stays -1 if no column in the left half differs, which fails the check below, as 2 + inset is
  // at least 2.
  int first = -1;
  for (int x = 0; x < drawn.width() / 2 && first < 0; ++x) {
    if (column_differs(x)) first = x;
  }
  // The glyph's own image may begin with transparent columns.
  const QImage glyph_image = glyph.pixmap(ok.iconSize()).toImage();
  // Counts the fully transparent columns on the left. With one such column, the first drawn column
  // is expected at 3.
  int inset = 0;
  while (inset < glyph_image.width()) {
    bool opaque = false;
    for (int y = 0; y < glyph_image.height(); ++y)
      opaque |= qAlpha(glyph_image.pixel(inset, y)) > 0;
    if (opaque) break;
    ++inset;
  }
  EXPECT_EQ(first, 2 + inset) << "the glyph begins 2 pixels from the left edge";
  const QRect text = ok.CaptionRect();
  const int glyph_right = 2 + ok.iconSize().width();
  // QRect::right() is the last column inside, hence the extra 1. An odd remainder cannot be split
  // evenly: in a 77 pixel button with an 18 pixel glyph, a 30 pixel caption leaves 27, or 13 and
  // 14.
  EXPECT_LE(std::abs((text.left() - glyph_right) - (ok.width() - text.right() - 1)), 1)
      << "the caption is centred between the glyph and the right edge";
  box_.hide();
}

TEST_F(AboutBoxTest, DownloadButtonWritesThePageAndOpensItEveryTime) {
  const std::string page = runtime_.path() + "/homepage.htm";
  std::string expected;
  for (std::string_view line : DownloadPageLines()) expected += std::string(line) + "\r\n";
  ShowModal([&] {
    QTest::mouseClick(box_.Button1, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(page), expected);
    // With the page deleted, only a fresh write by the second click can bring it back.
    std::filesystem::remove(page);
    QTest::mouseClick(box_.Button1, Qt::LeftButton);
    EXPECT_TRUE(box_.isVisible()) << "the box stays open";
  });
  EXPECT_EQ(ReadBytes(page), expected);
  EXPECT_EQ(opened_, (std::vector<std::string>{page, page}));
}

// The directory named here is never created, so writing the page fails before anything is opened.
TEST_F(AboutBoxTest, AFailedWriteShowsTheErrorAndKeepsTheBoxUsable) {
  ::setenv("XDG_RUNTIME_DIR", (runtime_.path() + "/gone").c_str(), 1);
  std::vector<testing::SeenBox> seen;
  bool still_shown = false;
  ShowModal([&] {
    // The error box opens on top of the About box from within the click, so it has to be closed
    // for the steps to go on.
    seen = RunClosingModals([&] { QTest::mouseClick(box_.Button1, Qt::LeftButton); });
    still_shown = box_.isVisible();
  });
  ASSERT_EQ(seen.size(), 1u);
  // The title is the one SetUp gave to SetErrorBoxTitle.
  EXPECT_EQ(seen[0].title, "Zelvora 95");
  EXPECT_EQ(seen[0].text, "Invalid filename.");
  EXPECT_EQ(seen[0].owner_name, "AboutBox") << "the box whose event failed owns it";
  EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(seen[0].buttons, std::vector<QString>{"OK"});
  EXPECT_TRUE(still_shown);
  EXPECT_TRUE(opened_.empty()) << "the desktop is not asked to open a page that failed";
}

}  // namespace
}  // namespace zelvora
