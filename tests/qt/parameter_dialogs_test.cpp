// The Aircraft Properties and Power Plant dialogs on real widgets.
#include "resources/parameter_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "app/document/model_reset.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "tests/qt/dialog_script.h"

namespace {

QString BoxText(int id) {
  return DialogControl<QLineEdit>(id)->text();
}

// Looks for an exact match among the labels of the active dialog, so it works only while a dialog
// is up. The text is read as UTF-8 because some expected labels hold a degree sign.
bool HasLabel(const char* text) {
  for (QLabel* label : QtActiveDialog()->findChildren<QLabel*>()) {
    if (label->text() == QString::fromUtf8(text)) return true;
  }
  return false;
}

// Replaces the box's text by typing, as a user would.
void TypeInto(int id, const char* text) {
  // The click gives the box the focus and Ctrl+A selects what it holds, so the first typed
  // character replaces it all. Without the selection, the new digits would be mixed into the old
  // number.
  QLineEdit* box = DialogControl<QLineEdit>(id);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

// Every label and check box is wide enough for its text in whatever font the dialog has.
void ExpectNoTextCutOff() {
  // QVERIFY2 returns from this helper alone when it fails: the test is marked as failed, but the
  // calling script still goes on to close its dialog.
  for (QLabel* label : QtActiveDialog()->findChildren<QLabel*>()) {
    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
  }
  for (QCheckBox* box : QtActiveDialog()->findChildren<QCheckBox*>()) {
    QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
  }
}

void PressOk() {
  QTest::mouseClick(QtDialogControl(kIdOk), Qt::LeftButton);
}

// The box as shown has pixels of the mark's red in it.
bool ShowsRedFrame(int id) {
  // The widget is rendered to an image and compared pixel by pixel. Only the exact opaque red
  // counts, so a blended or slightly different shade is not taken for the mark.
  const QImage shown = QtDialogControl(id)->grab().toImage();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixelColor(x, y) == QColor(0xd0, 0, 0)) return true;
    }
  }
  return false;
}

void PressEscape() {
  // Sent to whichever widget has the focus, as a real key press would be. A control that ignores
  // the key passes it up to its parent, and so to the dialog.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

}  // namespace

// Each test sets up the global model, hands a script to WhenDialogShown, and only then opens the
// dialog. Every script ends with OK or Escape, so that the open call can return and the lines
// after it can check what was left in the model.
class ParameterDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function. The model and document are globals shared by all
  // tests, so edits stored by one would otherwise reach the next. Version 2 leaves the newer
  // fields usable, and a cleared dirty flag lets a test see whether OK set it.
  void init() {
    ResetModel();
    document.format_version = 2;
    document.dirty = 0;
  }

  // Each starts in its first box with the text selected: a number typed at once replaces it.
  void propertiesShowsTheModelWithFocusInItsFirstBox() {
    // Chosen to show rounding: the box gives 0.567 as 0.57.
    flight_model.uc_drag = 0.567f;
    flight_model.biplane = 1;
    WhenDialogShown([] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("Aircraft Properties"));
      QCOMPARE(QApplication::focusWidget(), QtDialogControl(kIdDryWeight));
      QCOMPARE(DialogControl<QLineEdit>(kIdDryWeight)->selectedText(), QString("5000"));
      QCOMPARE(BoxText(kIdDryWeight), QString("5000"));
      QCOMPARE(BoxText(kIdUcDrag), QString("0.57"));
      QCOMPARE(BoxText(kIdMaxCeiling), QString("64000"));
      QCOMPARE(DialogControl<QCheckBox>(kIdBiplane)->text(), QString("Biplane"));
      QVERIFY(DialogControl<QCheckBox>(kIdBiplane)->isChecked());
      QVERIFY(!DialogControl<QCheckBox>(kIdAutopilot)->isChecked());
      QVERIFY(HasLabel("Dry Weight") && HasLabel("0.3 - 3.0") && HasLabel(" °"));
      QVERIFY(QtDialogControl(kIdCargo)->isEnabled());
      ExpectNoTextCutOff();
      PressEscape();
    });
    OpenPropertiesDialog();
  }

  void propertiesGreysTheNewFileFieldsOfAnOldFile() {
    // Overrides the version set in init, and must come before the dialog opens.
    document.format_version = 1;
    WhenDialogShown([] {
      for (int id : {kIdCargo, kIdHighSpeed, kIdMaxCeiling, kIdAutopilot}) {
        QVERIFY(!QtDialogControl(id)->isEnabled());
      }
      QVERIFY(QtDialogControl(kIdDryWeight)->isEnabled());
      QVERIFY(QtDialogControl(kIdEjector)->isEnabled());
      PressEscape();
    });
    OpenPropertiesDialog();
  }

  void typingAndOkChangeTheModel() {
    WhenDialogShown([] {
      TypeInto(kIdDryWeight, "7000");
      // The cargo is a whole number in the model: 12.9 is stored as 12, cut off and not rounded to
      // 13.
      TypeInto(kIdCargo, "12.9");
      TypeInto(kIdAirframeDrag, "3.25");
      QTest::mouseClick(QtDialogControl(kIdFlaps), Qt::LeftButton);
      PressOk();
    });
    OpenPropertiesDialog();
    QCOMPARE(flight_model.airframe_weight, 7000);
    QCOMPARE(flight_model.cargo_load, 12);
    QCOMPARE(flight_model.airframe_drag, 3.25f);
    QCOMPARE(flight_model.flaps, 0);
    QCOMPARE(document.dirty, 1);
  }

  void escapeCancelsTheEdits() {
    WhenDialogShown([] {
      TypeInto(kIdDryWeight, "7000");
      PressEscape();
    });
    OpenPropertiesDialog();
    QCOMPARE(flight_model.airframe_weight, 5000);
    QCOMPARE(document.dirty, 0);
  }

  void powerPlantShowsTheEngineAndItsEnabling() {
    flight_model.reheat = 1;
    WhenDialogShown([] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("Power Plant"));
      QCOMPARE(QApplication::focusWidget(), QtDialogControl(kIdNumEngines));
      // Compared with the box's own text, so the test holds whatever engine count the reset model
      // has.
      QCOMPARE(DialogControl<QLineEdit>(kIdNumEngines)->selectedText(),
               DialogControl<QLineEdit>(kIdNumEngines)->text());
      QCOMPARE(BoxText(kIdRestartHeight), QString("50000"));
      QVERIFY(!DialogControl<QCheckBox>(kIdProp)->isChecked());
      QVERIFY(DialogControl<QCheckBox>(kIdJet)->isChecked());
      QVERIFY(QtDialogControl(kIdAfterburner)->isEnabled());
      QVERIFY(QtDialogControl(kIdAfterburnerThrust)->isEnabled());
      QVERIFY(!QtDialogControl(kIdMaxVectorAngle)->isEnabled());
      QVERIFY(HasLabel("Number of Engines:") && HasLabel("0 - 120°"));
      ExpectNoTextCutOff();
      PressEscape();
    });
    OpenPowerPlantDialog();
  }

  void propGreysTheAfterburnerAtOnceAndEscapeUndoesIt() {
    WhenDialogShown([] {
      QTest::mouseClick(QtDialogControl(kIdProp), Qt::LeftButton);
      QVERIFY(!QtDialogControl(kIdAfterburner)->isEnabled());
      QVERIFY(!QtDialogControl(kIdVectoredThrust)->isEnabled());
      QVERIFY(!DialogControl<QCheckBox>(kIdJet)->isChecked());
      // The choice reaches the model while the dialog is still open, before any OK. Escape
      // therefore has to put the old value back, which the check for 1 after the dialog closes
      // proves.
      QCOMPARE(flight_model.jet_engine, 0);
      QTest::mouseClick(QtDialogControl(kIdProp), Qt::LeftButton);  // stays chosen
      QVERIFY(DialogControl<QCheckBox>(kIdProp)->isChecked());
      PressEscape();
    });
    OpenPowerPlantDialog();
    QCOMPARE(flight_model.jet_engine, 1);
    QCOMPARE(document.dirty, 0);
  }

  void powerPlantOkStoresTypedFigures() {
    WhenDialogShown([] {
      TypeInto(kIdNumEngines, "2");
      // Exponent notation is accepted: 1e4 is stored as 10000.
      TypeInto(kIdRestartHeight, "1e4");
      QTest::mouseClick(QtDialogControl(kIdAfterburner), Qt::LeftButton);
      QVERIFY(QtDialogControl(kIdAfterburnerThrust)->isEnabled());
      PressOk();
    });
    OpenPowerPlantDialog();
    QCOMPARE(flight_model.num_engines, 2);
    QCOMPARE(flight_model.restart_alt, 10000);
    QCOMPARE(flight_model.reheat, 1);
    QCOMPARE(document.dirty, 1);
  }

  // A box whose text OK would change gets a red frame and a tip at once while typed into, shown
  // under it; the mark goes when the text is one OK keeps.
  void aBoxIsMarkedAsTypedAndTheMarkGoes() {
    flight_model.reheat = 1;  // the afterburner box is usable
    WhenDialogShown([] {
      QLineEdit* afterburner = DialogControl<QLineEdit>(kIdAfterburnerThrust);
      QVERIFY(!ShowsRedFrame(kIdAfterburnerThrust));
      // The afterburner's limits follow the maximum thrust as typed, not the 3000 still in the
      // model. With 5000 the range is 5000 to 7500, so 9000 would become 7500 and is marked, while
      // 7000 fits and clears the mark.
      TypeInto(kIdMaxThrust, "5000");
      TypeInto(kIdAfterburnerThrust, "9000");
      const QString tip = "0 - 500000 lb: OK makes it 7500 (from the maximum thrust to 1.5 x it)";
      QCOMPARE(afterburner->toolTip(), tip);
      QVERIFY(ShowsRedFrame(kIdAfterburnerThrust));
      // The tip window appears and goes through the event loop, so these checks retry for a while,
      // whereas the box's own toolTip text is expected to be right at once.
      QTRY_COMPARE(QToolTip::text(), tip);
      TypeInto(kIdAfterburnerThrust, "7000");
      QCOMPARE(afterburner->toolTip(), QString());
      QVERIFY(!ShowsRedFrame(kIdAfterburnerThrust));
      QTRY_VERIFY(!QToolTip::isVisible());
      TypeInto(kIdIdleThrust, "x");
      QCOMPARE(DialogControl<QLineEdit>(kIdIdleThrust)->toolTip(),
               QString("0 - 500000 lb: OK makes it 0"));
      PressEscape();
    });
    OpenPowerPlantDialog();
    QCOMPARE(flight_model.thrust, 3000);  // cancelled
  }
};

// Supplies a main that creates the QApplication the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ParameterDialogsTest)
#include "parameter_dialogs_test.moc"
