// The real main window, offscreen: its place and look, the menu built from "MENU_1", the
// paint that a size change makes before it returns, and the document prompts behind close and
// Exit.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <set>

#include "app/document/document_life.h"
#include "model/outline.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_surface.h"
#include "render/minimum_size.h"
#include "render/speed_texts.h"
#include "render/status_strip.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "view/drag_state.h"

namespace {

// The menu as text: one line per entry, indented by depth, with its command and check mark.
void DumpMenu(const QList<QAction*>& actions, int depth, QString* out) {
  for (QAction* action : actions) {
    *out += QString(depth * 2, ' ');
    if (action->isSeparator()) {
      *out += "-\n";
    } else if (action->menu()) {
      *out += action->text() + (action->isEnabled() ? "" : " greyed") + "\n";
      DumpMenu(action->menu()->actions(), depth + 1, out);
    } else {
      *out += QString("%1 %2%3%4\n")
                  .arg(action->text())
                  .arg(action->data().toInt())
                  .arg(action->isChecked() ? " checked" : "")
                  .arg(action->isEnabled() ? "" : " greyed");
    }
  }
}

// Counts the paints of a widget as they happen, and keeps the pixels of the last one.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  int last_pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    last_pixels = 0;
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
      last_pixels += r.width() * r.height();
    }
    return false;
  }
};

// The template as DumpMenu writes the real menu, with the check marks it starts with and the
// items in `greyed` greyed.
QString TemplateMenu(const MenuTemplate& menu, const std::set<int>& greyed) {
  QString out;
  int depth = 0;
  for (int i = 0; i < menu.entry_count; ++i) {
    const MenuEntry& entry = menu.entries[i];
    if (entry.kind == MenuEntryKind::kEndPopup) {
      --depth;
      continue;
    }
    out += QString(depth * 2, ' ');
    if (entry.kind == MenuEntryKind::kSeparator) {
      out += "-\n";
    } else if (entry.kind == MenuEntryKind::kPopup) {
      out += QString::fromUtf8(entry.text) +
             (entry.command != 0 && greyed.count(entry.command) ? " greyed" : "") + "\n";
      ++depth;
    } else {
      out += QString("%1 %2%3%4\n")
                 .arg(QString::fromUtf8(entry.text))
                 .arg(entry.command)
                 .arg(entry.checked ? " checked" : "")
                 .arg(greyed.count(entry.command) ? " greyed" : "");
    }
  }
  return out;
}

QPoint OnScreen(int point) {
  return QPoint(ModelToScreenX(outline[point].x), ModelToScreenY(outline[point].y));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PlatformRegisterWindowClass(kWindowClassName));
    QCOMPARE(QCoreApplication::applicationName(), QString("Korvane Model Editor"));
    QCOMPARE(qgetenv("RESOURCE_NAME"), QByteArray("Korvane Model Editor"));
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
  }

  void init() { QVERIFY(OpenEditorWindow()); }
  void cleanup() { CloseEditorWindow(); }

  void windowIsCentredWithTheEditorsLook() {
    QtMainWindow* window = QtCurrentMainWindow();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const WindowPosition at = MainWindowPosition(screen.width(), screen.height());
    QCOMPARE(window->frameGeometry(), QRect(at.x, at.y, 480, 600));
    QCOMPARE(window->windowTitle(), QString("KVN Model Editor"));
    QCOMPARE(window->drawing_area()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(window->centralWidget(), static_cast<QWidget*>(window->drawing_area()));
    QVERIFY(window->drawing_area()->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(window->drawing_area()->testAttribute(Qt::WA_NoSystemBackground));
    // The client area is what is left inside the frame below the menu bar.
    QCOMPARE(window->drawing_area()->width(), window->width());
    QCOMPARE(window->drawing_area()->height(), window->height() - window->menuBar()->height());
  }

  // What is on the screen is the renderer's picture of the default aircraft, nothing else.
  void clientAreaShowsTheRenderedView() {
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, RenderClientArea(area->width(), area->height()));
  }

  // Made smaller than the status texts need, the client area stays at the core's minimum, where
  // the widest point text still ends before the units text.
  void theClientAreaKeepsItsMinimumSize() {
    QtMainWindow* window = QtCurrentMainWindow();
    window->resize(60, 40);
    const ClientSize least = MinimumClientSize();
    QTRY_COMPARE(window->drawing_area()->size(), QSize(least.width, least.height));
    QTRY_COMPARE(view_state.panel_right, least.width - 6);
    const QFontMetrics metrics(QGuiApplication::font());
    const int point_text_end =
        view_state.panel_left + kPointTextLeft +
        metrics.horizontalAdvance(QString("Scale: click the second point"));
    QVERIFY(point_text_end < view_state.panel_right + kUnitsTextLeft);
    QVERIFY(view_state.status_top + kStatusTextInset >= kMinSpeedTop + metrics.height());
    window->resize(least.width + 50, least.height + 50);
    QTRY_COMPARE(window->drawing_area()->width(), least.width + 50);
    QVERIFY(window->drawing_area()->height() > least.height);
  }

  // The real menu is the template's, entry for entry, with its texts, commands and check
  // marks; the core greys what has nothing to act on yet.
  void menuIsBuiltFromTheTemplate() {
    const std::set<int> greyed = {kCommandStopComparing, kCommandUndo,
                                  kCommandRedo,          kCommandShowBlueprint,
                                  kCommandOpacity25,     kCommandOpacity50,
                                  kCommandOpacity75,     kCommandOpacity100,
                                  kCommandSetBlueprintScale, kCommandRemoveBlueprint,
                                  kCommandDifferences,   kCommandOpacityMenu,
                                  kCommandCompareWithSaved};
    QString menu;
    DumpMenu(QtCurrentMainWindow()->menuBar()->actions(), 0, &menu);
    QCOMPARE(menu, TemplateMenu(kMenu1, greyed));
  }

  // Every command of the menu carries the number it has always had: help files, scripts and
  // the accelerator table name them by it.
  void everyCommandCarriesItsNumber() {
    const struct {
      int command;
      int number;
    } pinned[] = {
        {kCommandHelp, 999},
        {kCommandOpen, 1001},
        {kCommandSave, 1002},
        {kCommandExit, 1003},
        {kCommandAbout, 1004},
        {kCommandNew, 1005},
        {kCommandSaveAs, 1006},
        {kCommandProperties, 1011},
        {kCommandEngine, 1012},
        {kCommandFilled, 1014},
        {kCommandVertex, 1015},
        {kCommandGrid, 1016},
        {kCommandZoom50, 1017},
        {kCommandZoom75, 1018},
        {kCommandZoom100, 1019},
        {kCommandZoom150, 1020},
        {kCommandZoom200, 1021},
        {kCommandFeet, 1022},
        {kCommandMetres, 1023},
        {kCommandUndo, 1031},
        {kCommandRedo, 1032},
        {kCommandLoadBlueprint, 1040},
        {kCommandShowBlueprint, 1041},
        {kCommandOpacity25, 1042},
        {kCommandOpacity50, 1043},
        {kCommandOpacity75, 1044},
        {kCommandOpacity100, 1045},
        {kCommandSetBlueprintScale, 1046},
        {kCommandRemoveBlueprint, 1047},
        {kCommandZoomToFit, 1050},
        {kCommandResetView, 1051},
        {kCommandZoomIn, 1052},
        {kCommandZoomOut, 1053},
        {kCommandPoint, 1033},
        {kCommandCompareWith, 1060},
        {kCommandStopComparing, 1061},
        {kCommandCompareWithSaved, 1062},
        {kCommandDifferences, 1063},
        {kCommandPerformance, 1070},
        {kCommandRulePreview, 1058},
        {kCommandRecentFile1, 1080},
        {kCommandRecentFile1 + 1, 1081},
        {kCommandRecentFile1 + 2, 1082},
        {kCommandRecentFile1 + 3, 1083},
    };
    std::set<int> items;
    for (int i = 0; i < kMenu1.entry_count; ++i) {
      if (kMenu1.entries[i].kind == MenuEntryKind::kItem) items.insert(kMenu1.entries[i].command);
    }
    std::set<int> numbers;
    for (const auto& p : pinned) {
      QCOMPARE(p.command, p.number);
      QVERIFY2(Command(p.number) != nullptr, qPrintable(QString::number(p.number)));
      numbers.insert(p.number);
    }
    QCOMPARE(numbers, items);  // a command added to the menu is pinned here too
  }

  void checkMarksChangeOnlyAsTheCommandsSay() {
    Command(kCommandMetres)->trigger();  // already checked: stays checked
    QVERIFY(Command(kCommandMetres)->isChecked());
    QCOMPARE(display_options.metric_units, 1);
    Command(kCommandFeet)->trigger();
    QVERIFY(Command(kCommandFeet)->isChecked());
    QVERIFY(!Command(kCommandMetres)->isChecked());
    QCOMPARE(display_options.metric_units, 0);

    Command(kCommandGrid)->trigger();
    QVERIFY(!Command(kCommandGrid)->isChecked());
    QCOMPARE(display_options.show_grid, 0);
    Command(kCommandGrid)->trigger();
    QVERIFY(Command(kCommandGrid)->isChecked());

    Command(kCommandZoom200)->trigger();
    QCOMPARE(view_state.zoom, 2.0f);
    for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
      QCOMPARE(Command(command)->isChecked(), command == kCommandZoom200);
    }
    Command(kCommandNew)->trigger();
    QCOMPARE(view_state.zoom, 1.0f);
    for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
      QCOMPARE(Command(command)->isChecked(), command == kCommandZoom100);
    }
    QVERIFY(Command(kCommandFeet)->isChecked());  // New leaves the units alone

    // An item whose command leaves its mark alone keeps it when chosen.
    PlatformCheckMenuItem(kCommandHelp, 1);
    Command(kCommandHelp)->trigger();
    QVERIFY(Command(kCommandHelp)->isChecked());
  }

  void sizeChangePaintsBeforeItReturns() {
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    PaintCounter counter;
    area->installEventFilter(&counter);
    area->resize(470, 200);
    QVERIFY(counter.paints >= 1);
    QCOMPARE(area->backing_image().size(), QSize(470, 200));
    QCOMPARE(view_state.panel_right, 464);
    QCOMPARE(view_state.status_bottom, 194);
    area->removeEventFilter(&counter);
  }

  // A drag moves the point; while it moves (Rule Preview off) only the marker's and the live
  // text's areas are put on the screen, and the release repaints everything.
  void dragMovesAPointShowingOnlyWhatChanged() {
    Command(kCommandRulePreview)->trigger();
    QVERIFY(!Command(kCommandRulePreview)->isChecked());
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    const QPoint start = OnScreen(7);
    PaintCounter counter;
    area->installEventFilter(&counter);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(drag_state.selected_point, 7);
    QTest::qWait(int(kDragDelayMs) + 20);
    QTest::mouseMove(area, start + QPoint(0, 10));
    QVERIFY(counter.paints >= 1);
    const int all_pixels = area->width() * area->height();
    QVERIFY(counter.last_pixels > 0 && counter.last_pixels < all_pixels / 20);
    QCOMPARE(document.dirty, 1);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 10));
    QCOMPARE(counter.last_pixels, all_pixels);
    QCOMPARE(drag_state.drag_active, 0);
    area->removeEventFilter(&counter);
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, RenderClientArea(area->width(), area->height()));
    Command(kCommandRulePreview)->trigger();
    QVERIFY(Command(kCommandRulePreview)->isChecked());
  }

  // A real double-click arrives as press, release, double-click, release; the Aircraft
  // Properties dialog opens at the second release.
  void leftDoubleClickOpensThePropertiesDialog() {
    QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
    const QPoint at = OnScreen(0);
    QString caption;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!QtActiveDialog());
    WhenDialogShown([&caption] {
      caption = QtActiveDialog()->windowTitle();
      DialogControl<QPushButton>(kIdCancel)->click();
    });
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(caption, QString("Aircraft Properties"));
    QCOMPARE(drag_state.pending_properties, 0);
  }

  void closeAsksAboutChanges() {
    document.dirty = 1;
    AnswerPrompt(QMessageBox::Cancel);
    QtCurrentMainWindow()->close();
    QVERIFY(QtCurrentMainWindow());
    QVERIFY(QtCurrentMainWindow()->isVisible());

    AnswerPrompt(QMessageBox::No);
    QtCurrentMainWindow()->close();
    QVERIFY(!QtCurrentMainWindow());  // destroyed; the loop was told to end
  }

  void closeWithoutChangesDoesNotAsk() {
    QPointer<QtMainWindow> window = QtCurrentMainWindow();
    window->close();
    QVERIFY(!QtCurrentMainWindow());
    QVERIFY(window.isNull() || !window->isVisible());
  }

  // Exit ends the message loop with 0 and leaves the window in place; Cancel keeps it going.
  void exitQuitsTheLoopWithoutDestroyingTheWindow() {
    QTimer::singleShot(0, [] { Command(kCommandExit)->trigger(); });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(QtCurrentMainWindow() && QtCurrentMainWindow()->isVisible());

    document.dirty = 1;
    AnswerPrompt(QMessageBox::Cancel);
    QTimer::singleShot(0, [] { Command(kCommandExit)->trigger(); });
    QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);

    // Ctrl+Q is Exit, with its question.
    AnswerPrompt(QMessageBox::No);
    QTimer::singleShot(0, [] {
      QTest::keyClick(QtCurrentMainWindow()->drawing_area(), Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  void helpShowsTheModelIndex() {
    Command(kCommandHelp)->trigger();
    auto* help = QtCurrentMainWindow()->findChild<QWidget*>("kvn_help_window");
    QVERIFY(help && help->isVisible());
    QVERIFY(help->windowTitle().contains("Model Index"));
    auto* text = help->findChild<QPlainTextEdit*>("kvn_help_text");
    QVERIFY(text->toPlainText().contains("Save current changes?"));
    QVERIFY(!QApplication::activeModalWidget());  // the editor goes on meanwhile
    help->close();
  }

  // A warning belongs to the window it is about: the dialog running, else the main window. It is
  // modal (its owner takes no keys, so no second warning can come to wait beside it) and a
  // child of its owner, which the window manager keeps it above.
  void warningIsModalToTheWindowItBelongsTo() {
    QStringList owners;
    auto check_box = [&owners] {
      QMessageBox* box = ShownWarning();
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("KVN Model Editor: Warning"));
      QCOMPARE(QApplication::activeModalWidget(), box);
      owners << (box->parentWidget() == QtCurrentMainWindow() ? "main window"
                 : box->parentWidget() == QtActiveDialog()    ? "dialog"
                                                               : "other");
      box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, check_box);
    ShowWarning("Could not read model file 'x.fmd'");
    WhenDialogShown([&check_box] {
      QTimer::singleShot(0, check_box);
      ShowWarning("The distance must be a number above zero.");
      PlatformEndDialog(0);
    });
    Command(kCommandAbout)->trigger();
    QCOMPARE(owners, QStringList({"main window", "dialog"}));
  }

  // The About box shows its lines; OK closes it, and so do Escape and the close button.
  void aboutShowsItsLinesAndClosesEveryWay() {
    bool checked = false;
    WhenDialogShown([&checked] {
      QDialog* about = QtActiveDialog();
      QVERIFY(about);
      QCOMPARE(about->windowTitle(), QString("KVN Model Editor"));
      QStringList lines;
      for (QLabel* label : about->findChildren<QLabel*>()) {
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        lines << label->text();
      }
      QCOMPARE(lines, QStringList({"KVN Flight Model Editor", "Version 1.21"}));
      checked = true;
      DialogControl<QPushButton>(kIdOk)->click();
    });
    Command(kCommandAbout)->trigger();
    QVERIFY(checked);
    QVERIFY(!QtActiveDialog());
    bool closed = false;
    WhenDialogShown([&closed] {
      QDialog* about = QtActiveDialog();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      closed = !about->isVisible();
    });
    Command(kCommandAbout)->trigger();
    QVERIFY(closed);
    closed = false;
    WhenDialogShown([&closed] {
      QDialog* about = QtActiveDialog();
      about->close();  // the caption's close button, Alt+F4
      closed = !about->isVisible();
    });
    Command(kCommandAbout)->trigger();
    QVERIFY(closed);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
