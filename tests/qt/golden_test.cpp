// The default model's picture at 100 % in metres, pixel for pixel against the stored one, except
// inside the text boxes: fonts differ from machine to machine, the drawing must not.
// KVN_WRITE_GOLDEN=1 writes the stored picture anew (after a deliberate change, checked by eye).
#include <QImage>
#include <QtTest>

#include "app/model_reset.h"
#include "model/flight_model.h"
#include "platform/qt/qt_surface.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int kWidth = 464;
constexpr int kHeight = 496;
const char* const kGoldenPath = KVN_TEST_DATA_DIR "/default_view_464x496.png";

// Where texts stand, with room for a font somewhat wider or taller than this machine's: the
// two speeds at (12, 10) and (12, 30), and the inside of the status strip (its three texts).
const QRect kTextBoxes[] = {
    QRect(10, 8, 160, 20),
    QRect(10, 28, 160, 20),
    QRect(5, 469, 453, 21),
};

bool InTextBox(int x, int y) {
  for (const QRect& box : kTextBoxes) {
    if (box.contains(x, y)) return true;
  }
  return false;
}

}  // namespace

class GoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultModelMatchesTheStoredPicture() {
    ResetModel();
    drag_state.selected_point = 0;
    display_options = kInitialDisplayOptions;
    const QImage picture = RenderClientArea(kWidth, kHeight);
    if (qEnvironmentVariableIntValue("KVN_WRITE_GOLDEN") == 1) {
      QVERIFY(picture.save(kGoldenPath));
      QSKIP("wrote the stored picture");
    }
    const QImage golden = QImage(kGoldenPath).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!golden.isNull(), kGoldenPath);
    QCOMPARE(golden.size(), picture.size());
    int differing = 0;
    QString first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (InTextBox(x, y) || picture.pixel(x, y) == golden.pixel(x, y)) continue;
        if (differing++ == 0) {
          first = QString("(%1, %2): %3, stored %4")
                      .arg(x)
                      .arg(y)
                      .arg(picture.pixel(x, y), 8, 16)
                      .arg(golden.pixel(x, y), 8, 16);
        }
      }
    }
    QVERIFY2(differing == 0,
             qPrintable(QString("%1 pixels differ, first at %2").arg(differing).arg(first)));
  }
};

QTEST_MAIN(GoldenTest)
#include "golden_test.moc"
