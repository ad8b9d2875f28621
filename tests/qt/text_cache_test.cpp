// The rendered texts' cache: what every paint draws stays rendered however many other texts come
// and go (a drag changes a few at each move), what no paint draws any more goes, and each
// rendering is for its own text, colour, background and font.
#include "platform/qt/text_cache.h"

#include <QGuiApplication>
#include <QtTest>
#include <memory>
#include <string>

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

std::shared_ptr<const RenderedText> Find(const std::string& text, Colour colour = kBlack,
                                         bool opaque = true, const QFont& font = QFont()) {
  return FindRenderedText(font, text, colour, opaque);
}

}  // namespace

class TextCacheTest : public QObject {
  Q_OBJECT

 private slots:
  // As the Performance window's fifty texts at every move of a drag, beside a new live text:
  // the kept ones are never rendered again.
  void aTextOfEveryPaintStaysWhileOthersComeAndGo() {
    const std::shared_ptr<const RenderedText> kept = Find("Max speed = 244");
    for (int move = 0; move < 1000; ++move) {
      QCOMPARE(Find("Max speed = 244").get(), kept.get());
      Find("Vertex 1: " + std::to_string(move));
    }
  }

  void aTextNoPaintDrawsAnyMoreGoes() {
    std::weak_ptr<const RenderedText> gone = Find("Min speed = 61");
    for (int move = 0; move < 1000; ++move) Find("Point " + std::to_string(move));
    QVERIFY(gone.expired());
    QVERIFY(Find("Min speed = 61"));  // and is rendered again when it comes back
  }

  void eachRenderingIsForItsOwnTextColourBackgroundAndFont() {
    const std::shared_ptr<const RenderedText> plain = Find("Thrust");
    QFont bold;
    bold.setBold(true);
    const std::shared_ptr<const RenderedText> others[] = {
        Find("Thrust "), Find("thrust"), Find("Thrust", Rgb(192, 0, 0)),
        Find("Thrust", kBlack, false), Find("Thrust", kBlack, true, bold)};
    for (const std::shared_ptr<const RenderedText>& other : others) {
      QVERIFY(other.get() != plain.get());
    }
    QCOMPARE(Find("Thrust").get(), plain.get());
    QCOMPARE(Find("Thrust", kBlack, true, bold).get(), others[4].get());
    QVERIFY(others[3]->cell.width == 0);  // drawn transparent: no cell of its own
    QVERIFY(plain->cell.width > 0);
  }
};

QTEST_MAIN(TextCacheTest)
#include "text_cache_test.moc"
