// The default model's picture at 100 % in metres, pixel for pixel against the stored one, except
// inside the text boxes: fonts differ from machine to machine, the drawing must not.
// KVN_WRITE_GOLDEN=1 writes the stored picture anew (after a deliberate change, checked by eye).
#include <QImage>
#include <QtTest>

#include "app/document/model_reset.h"
#include "model/flight_model.h"
#include "platform/qt/qt_surface.h"
#include "tests/surface/surface_rules.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int kWidth = kDefaultPictureWidth;
constexpr int kHeight = kDefaultPictureHeight;
const char* const kGoldenPath = KVN_TEST_DATA_DIR "/default_view_464x496.png";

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
        if (InDefaultPictureTextBox(x, y) || picture.pixel(x, y) == golden.pixel(x, y)) continue;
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
