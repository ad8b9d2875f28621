// Help without WinHelp: the topic's text from the help the program carries, shown in a
// simple window beside the main window. It stays open while the user goes on editing; the
// keys go to its text (Page Down reads on), Escape closes it.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help/help_text.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window_ref.h"
#include "platform/qt/qt_window_placement.h"

namespace {

QPointer<QDialog> help_window;

QDialog* CreateHelpWindow() {
  QDialog* window = new QDialog(qt_main_window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName("kvn_help_window");
  auto* text = new QPlainTextEdit(window);
  text->setReadOnly(true);
  text->setObjectName("kvn_help_text");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  layout->addWidget(buttons);
  window->resize(460, 420);
  return window;
}

// The tables' lines hold a tab between their columns: one tab stop, two spaces beyond the
// widest first column, lines them up in the text's own font.
void SetTabStopForColumns(QPlainTextEdit* text, const QString& page) {
  const QFontMetrics metrics(text->font());
  int widest = 0;
  for (const QString& line : page.split('\n')) {
    const qsizetype tab = line.indexOf('\t');
    if (tab > 0) widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
  }
  if (widest > 0) text->setTabStopDistance(widest + 2 * metrics.horizontalAdvance(' '));
}

}  // namespace

void PlatformShowHelp(const char* keyword) {
  const HelpPage page = HelpPageFor(keyword);
  if (!help_window) help_window = CreateHelpWindow();
  help_window->setWindowTitle(QString::fromUtf8(page.caption));
  auto* text = help_window->findChild<QPlainTextEdit*>("kvn_help_text");
  const QString shown = QString::fromUtf8(page.text);
  SetTabStopForColumns(text, shown);
  text->setPlainText(shown);
  QtShowBesideMainWindow(help_window);
  text->setFocus();
}
