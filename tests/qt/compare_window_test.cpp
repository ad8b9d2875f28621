// Comparing on the editor's real window: Compare With... through Qt's file dialog, the ghost on
// the shown picture, the title, the greyed items, and the Differences dialog's rows.
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "document/document.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "view/comparison.h"

namespace {

// Drives one comparison from start to stop against a second model file written to a temporary
// folder. Before each test the setup clears the global comparison, opens a fresh editor window and
// writes that file; the test then picks it through the menu and checks title, menu items, pixels
// and listed rows. Dialog scripts must be queued before the command that opens the dialog, because
// the trigger returns only once the dialog has closed.
constexpr QRgb kGhost = qRgb(0, 160, 160);

// The leading :: is needed, since inside this namespace the one-argument overload hides the global
// function.
void ChooseInFileDialog(const QString& path) {
  ::ChooseInFileDialog("Compare With", "*.fmd", path);
}

QImage Shown() {
  QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
  // RGB32 pixels read back with full alpha, as qRgb builds them, so they compare directly with
  // kGhost.
  return area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The default model with a wider wing (tips at y = +-140) and a heavier airframe.
QByteArray OtherModel() {
  QFile file(QString(KVN_TEST_DATA_DIR) + "/default_v2.fmd");
  // An empty result makes the size check on the write in init() fail, so a missing data file stops
  // the test there.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray text = file.readAll();
  text.replace("airframe_weight 5000", "airframe_weight 6000");
  text.replace("\r\n-24 118\r\n-72 118\r\n-24 -118\r\n-72 -118\r\n",
               "\r\n-24 140\r\n-72 140\r\n-24 -140\r\n-72 -140\r\n");
  return text;
}

}  // namespace

class CompareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }

  void init() {
    ClearComparison();
    QVERIFY(OpenEditorWindow());
    QVERIFY(project_.isValid());
    CopyPath(document.project_dir, (project_.path() + "/").toLocal8Bit().constData());
    other_ = project_.filePath("other.fmd");
    QFile file(other_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(OtherModel()) > 0);
  }

  void cleanup() {
    CloseEditorWindow();
    ClearComparison();
  }

  void ghostTitleAndDifferences() {
    QVERIFY(!Command(kCommandStopComparing)->isEnabled());
    QVERIFY(!Command(kCommandDifferences)->isEnabled());
    const QImage plain = Shown();
    ChooseInFileDialog(other_);
    Command(kCommandCompareWith)->trigger();
    QVERIFY(comparison.active);
    QVERIFY(Command(kCommandStopComparing)->isEnabled());
    QVERIFY(Command(kCommandDifferences)->isEnabled());
    QVERIFY(QtCurrentMainWindow()->windowTitle().endsWith(" - compared with other.fmd"));
    QCOMPARE(document.dirty, 0);

    // The ghost's wing tip, 22 units beyond the outline's, in teal; the outline's tip as ever.
    const QImage ghosted = Shown();
    const int tip_y = ModelToScreenY(140);
    // Stays 2 units inside the tip's ends at x -72 and -24, where other edges join it.
    for (int x = ModelToScreenX(-70); x <= ModelToScreenX(-26); ++x) {
      QCOMPARE(ghosted.pixel(x, tip_y), kGhost);
      QCOMPARE(ghosted.pixel(x, ModelToScreenY(118)), plain.pixel(x, ModelToScreenY(118)));
    }

    QStringList rows;
    QString name;
    // A failed check returns from the script alone; WhenDialogShown then ends the dialog, and the
    // row count below fails too.
    WhenDialogShown([&rows, &name] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("Differences"));
      name = DialogControl<QLabel>(kIdComparedName)->text();
      auto* list = DialogControl<QListWidget>(kIdDifferenceList);
      QVERIFY(list);
      for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
      DialogControl<QPushButton>(kIdOk)->click();
    });
    Command(kCommandDifferences)->trigger();
    QCOMPARE(name, "Compared with " + other_);
    // One weight, four moved vertices and two speeds. Vertex rows divide model units by 24: 118 /
    // 24 gives 4.92 and 140 / 24 gives 5.83.
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows[0], QString("Dry Weight: this 5000, other 6000"));
    QCOMPARE(rows[1], QString("Vertex 8: this -1.00, 4.92; other -1.00, 5.83"));
    QCOMPARE(rows[4], QString("Vertex 11: this -3.00, -4.92; other -3.00, -5.83"));
    QVERIFY(rows[5].startsWith("Max speed: this "));
    QVERIFY(rows[6].startsWith("Min speed: this "));

    Command(kCommandStopComparing)->trigger();
    QVERIFY(!Command(kCommandDifferences)->isEnabled());
    QCOMPARE(Shown(), plain);
  }

 private:
  QTemporaryDir project_;
  QString other_;
};

QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
