// Reference windows for the key-press-to-pixels figures: what Qt itself costs on the same X
// server, without any dictionary, measured by the same probe as the viewer.
//
// Usage: zelvora_qt_reference_window edit|square
//   edit    a lone line edit in Qt's default style: the toolkit's own edit box echoing a key.
//   square  a window that fills a 20 x 20 square in another colour on every key press: the
//           toolkit's way from a key event to pixels with next to nothing painted.
// The window's title is "qt-reference-<mode>".
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class SquareWindow : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent*) override {
    dark_ = !dark_;
    update(kSquare);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(kSquare, dark_ ? Qt::black : Qt::white);
  }

 private:
  static constexpr QRect kSquare{10, 10, 20, 20};
  bool dark_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "";
  QWidget* window = nullptr;
  if (std::strcmp(mode, "edit") == 0) {
    window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLineEdit);
    layout->addStretch();
  } else if (std::strcmp(mode, "square") == 0) {
    window = new SquareWindow;
  } else {
    std::fprintf(stderr, "usage: zelvora_qt_reference_window edit|square\n");
    return 2;
  }
  window->setWindowTitle(QStringLiteral("qt-reference-") + QString::fromLatin1(mode));
  window->resize(400, 300);
  window->show();
  const int status = app.exec();
  delete window;
  return status;
}
