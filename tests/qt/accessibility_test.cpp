// What Qt's accessibility (and so AT-SPI) is given: the plan view's name and description, the
// dialogs' boxes named by their labels, renamed when a label changes. The change events need an
// accessibility bridge: tests/x11/screen_reader_test.sh hears them.
#include <QLineEdit>
#include <QTest>

#include "app/editing/point_editing.h"
#include "boundary/window_services.h"
#include "dialogs/power_plant_dialog.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "view/view_state.h"

namespace {

QString NameOf(int id) {
  return DialogControl<QWidget>(id)->accessibleName();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenEditorWindow()); }
  void cleanup() { CloseEditorWindow(); }

  void ThePlanViewIsNamedAndDescribedAsItChanges() {
    QWidget* view = QtCurrentMainWindow()->drawing_area();
    QCOMPARE(view->accessibleName(), QString("Plan view"));
    QVERIFY(view->accessibleDescription().startsWith("Vertex 1: "));
    QTest::keyClick(view, Qt::Key_Tab);
    const QString selected = view->accessibleDescription();
    QVERIFY2(selected.startsWith("Vertex 2: "), qPrintable(selected));
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(view->accessibleDescription().startsWith("Vertex 2: "));
    QVERIFY(view->accessibleDescription() != selected);
  }

  void TheBoxesAreNamedByTheirLabelsAndColumnHeads() {
    QStringList names;
    WhenDialogShown([&names] {
      for (int id : {kIdNumEngines, kIdIdleThrust, kIdMaxThrust, kIdFuelWeight}) {
        names << NameOf(id);
      }
      PlatformEndDialog(kIdCancel);
    });
    OpenPowerPlantDialog();
    QCOMPARE(names, QStringList({"Number of Engines", "Thrust Produced: Idle",
                                 "Thrust Produced: Maximum", "Fuel Weight"}));
  }

  // The Point dialog's labels follow the view's units: so do its boxes' names.
  void ALabelGivenANewTextRenamesItsBox() {
    display_options.metric_units = 0;
    QString name;
    WhenDialogShown([&name] {
      name = NameOf(kIdPointXBox);
      PlatformEndDialog(kIdCancel);
    });
    EditSelectedPointPlace();
    QCOMPARE(name, QString("X (feet and inches)"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
