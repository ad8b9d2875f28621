// A blueprint on the editor's real window, as a user traces a drawing: Load Blueprint through
// Qt's file dialog, Set Scale by two clicks and a typed distance, Save As, New, Open, and the
// drawing back where it was; the model file is byte for byte what it is without a blueprint.
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "document/document.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "view/blueprint.h"
#include "view/drag_state.h"

namespace {

// Qt's own file dialog, not one of the editor's templates: found and answered as it comes up.
void ChooseInFileDialog(const QString& path) {
  ::ChooseInFileDialog("Load Blueprint", "*.png *.jpg *.jpeg *.bmp", path);
}

void TypeInto(int id, const QString& text) {
  auto* box = DialogControl<QLineEdit>(id);
  QVERIFY(box);
  box->selectAll();
  QTest::keyClicks(box, text);
}

QImage Shown() {
  QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
  return area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint At(double mx, double my) {
  return QPoint(ModelToScreenX(int32_t(mx)), ModelToScreenY(int32_t(my)));
}

}  // namespace

class BlueprintWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }

  void init() {
    QVERIFY(OpenEditorWindow());
    QVERIFY(project_.isValid());
    CopyPath(document.project_dir, (project_.path() + "/").toLocal8Bit().constData());
    // A drawing: blue on its left half, black on its right, 666 x 222 pixels.
    QImage drawing(666, 222, QImage::Format_RGB32);
    drawing.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 222; ++y) {
      for (int x = 333; x < 666; ++x) drawing.setPixel(x, y, qRgb(0, 0, 0));
    }
    QVERIFY(QDir(project_.path()).mkpath("drawings"));
    picture_ = project_.filePath("drawings/plan.png");
    QVERIFY(drawing.save(picture_));
  }

  void cleanup() { CloseEditorWindow(); }

  void traceSaveReopenAndFindTheDrawingWhereItWas() {
    QVERIFY(!Command(kCommandSetBlueprintScale)->isEnabled());  // greyed without a blueprint
    QVERIFY(!Command(kCommandRemoveBlueprint)->isEnabled());
    ChooseInFileDialog(picture_);
    Command(kCommandLoadBlueprint)->trigger();
    QVERIFY(blueprint.picture);
    QVERIFY(Command(kCommandSetBlueprintScale)->isEnabled());
    QVERIFY(Command(kCommandRemoveBlueprint)->isEnabled());
    QVERIFY(Command(kCommandShowBlueprint)->isChecked());
    // Its width is the fuselage's 333 units; at 50 % blue shows as (127, 127, 255).
    QCOMPARE(blueprint.scale, 0.5);
    QCOMPARE(Shown().pixel(At(-100, 40)), qRgb(127, 127, 255));
    QCOMPARE(Shown().pixel(At(100, 40)), qRgb(127, 127, 127));

    // Set Scale: the picture's half-way line (model x 0) and its right edge (166.5) are 10
    // metres apart, so the picture grows by 240 / 166.5 about the first point.
    Command(kCommandSetBlueprintScale)->trigger();
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    QTest::mouseClick(area, Qt::LeftButton, {}, At(0, 60));
    QString warning;
    bool asked_again = false;
    WhenDialogShown([&] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("Set Scale"));
      TypeInto(kIdDistanceBox, "ten");  // not a distance: warned, and asked again
      CloseNextWarning(&warning);
      DialogControl<QPushButton>(kIdOk)->click();
      asked_again = QtActiveDialog() && QtActiveDialog()->isVisible();
      TypeInto(kIdDistanceBox, "10");
      DialogControl<QPushButton>(kIdOk)->click();
    });
    QTest::mouseClick(area, Qt::LeftButton, {}, At(166, 60));
    QCOMPARE(blueprint_edit.scale_clicks, 0);
    QCOMPARE(warning, QString("The distance must be a number above zero."));
    QVERIFY(asked_again);
    const double grown = 240.0 / 166.0;
    QVERIFY(qAbs(blueprint.scale - 0.5 * grown) < 0.01);
    QCOMPARE(document.dirty, 1);

    // Shift+left drag moves it 20 pixels right, picking no point.
    const double centre_x = blueprint.centre_x;
    const int32_t selected = drag_state.selected_point;
    QTest::mousePress(area, Qt::LeftButton, Qt::ShiftModifier, At(-50, 0));
    QTest::mouseMove(area, At(-50, 0) + QPoint(20, 0));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::ShiftModifier, At(-50, 0) + QPoint(20, 0));
    QCOMPARE(blueprint.centre_x, centre_x + 20);
    QCOMPARE(drag_state.selected_point, selected);
    const Blueprint traced = blueprint;
    const QImage before = Shown();

    WhenDialogShown([] {
      TypeInto(kIdNameBox, "traced");
      DialogControl<QPushButton>(kIdOk)->click();
    });
    Command(kCommandSaveAs)->trigger();
    QVERIFY(QFile::exists(project_.filePath("traced.fmd.blueprint")));
    Command(kCommandNew)->trigger();
    QVERIFY(!blueprint.present);
    WhenDialogShown([] {
      auto* list = DialogControl<QListWidget>(kIdOpenFileList);
      list->setCurrentItem(list->findItems("traced.fmd", Qt::MatchExactly).value(0));
      DialogControl<QPushButton>(kIdOk)->click();
    });
    Command(kCommandOpen)->trigger();
    QVERIFY(blueprint.picture);
    QCOMPARE(blueprint.scale, traced.scale);
    QCOMPARE(blueprint.centre_x, traced.centre_x);
    QCOMPARE(blueprint.centre_y, traced.centre_y);
    QCOMPARE(Shown(), before);

    // The model file is what the same model saves without a blueprint.
    Command(kCommandRemoveBlueprint)->trigger();
    WhenDialogShown([] {
      TypeInto(kIdNameBox, "plain");
      DialogControl<QPushButton>(kIdOk)->click();
    });
    Command(kCommandSaveAs)->trigger();
    QFile a(project_.filePath("traced.fmd")), b(project_.filePath("plain.fmd"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    QVERIFY(!QFile::exists(project_.filePath("plain.fmd.blueprint")));
  }

  // Escape ends Set Scale before its second click; nothing changes.
  // A picture dropped on the window from a file manager is the blueprint, as Load Blueprint
  // makes it; the drop's own event is over before the core loads it.
  void aDroppedPictureIsTheBlueprint() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture_)});
    QtMainWindow* window = QtCurrentMainWindow();
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
    QVERIFY(!blueprint.present);
    QTRY_VERIFY(blueprint.present);
    QCOMPARE(blueprint.width, 666);
    QCOMPARE(window->windowTitle(), QString("KVN Model Editor *"));
  }

  void escapeCancelsSetScale() {
    ChooseInFileDialog(picture_);
    Command(kCommandLoadBlueprint)->trigger();
    Command(kCommandSetBlueprintScale)->trigger();
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    QTest::mouseClick(area, Qt::LeftButton, {}, At(0, 60));
    QTest::keyClick(QtCurrentMainWindow(), Qt::Key_Escape);
    QCOMPARE(blueprint_edit.scale_clicks, 0);
    QCOMPARE(blueprint.scale, 0.5);
  }

 private:
  QTemporaryDir project_;
  QString picture_;
};

QTEST_MAIN(BlueprintWindowTest)
#include "blueprint_window_test.moc"
