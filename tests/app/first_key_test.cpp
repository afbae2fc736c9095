// The keys a pupil presses into the answer field: nothing but the answer's own characters
// reaches it, and a read-only field keeps the answer that was judged.
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

// Drives the answer field of a real window with key presses and input-method commits, then checks
// the text it holds and the error sounds it caused. QtTest runs init before each test function or
// data row, so each starts with a new window and a task already open. The spy on SoundPlayed
// collects sounds until ErrorBeeps counts and clears them. Declaring the metatype lets the spy's
// QVariant arguments be read back as Sound.
Q_DECLARE_METATYPE(quadrel::Sound)

class FirstKeyTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;
  std::unique_ptr<QSignalSpy> sounds;

  QLineEdit* Edit() { return Find<QLineEdit>(*window, "EingabeE"); }
  // Counts the error sounds since the last clear and empties the spy, so a second call in a row
  // returns 0. Other sounds are dropped uncounted.
  int ErrorBeeps() {
    int beeps = 0;
    for (const QList<QVariant>& call : *sounds)
      beeps += call.at(0).value<Sound>() == Sound::IconError;
    sounds->clear();
    return beeps;
  }
  // Delivers the text as an input method commits it, with no key event, so a filter on key presses
  // alone would miss it.
  static void Compose(QWidget* target, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(target, &commit);
  }
  // Sends a single press that carries only text: Key_unknown keeps the result from depending on a
  // key code.
  static void TypeText(QWidget* target, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, text, Qt::NoModifier);
  }

 private slots:
  void initTestCase() { qRegisterMetaType<Sound>(); }

  void init() {
    window = std::make_unique<TBinomF>(Random(11));
    sounds = std::make_unique<QSignalSpy>(window.get(), &TBinomF::SoundPlayed);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Return);  // a task, "Eingabe?" selected in the field
    QCOMPARE(Edit()->selectedText(), U("Eingabe?"));
    QVERIFY(Edit()->hasFocus());
    // Opening the task may have played sounds; the tests count only their own.
    sounds->clear();
  }

  void cleanup() {
    sounds.reset();
    window.reset();
  }

  void altLetterWithoutAnEnabledButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+A, its button disabled") << U("EingabeE") << int(Qt::Key_A);
    QTest::newRow("Alt+M, its button disabled") << U("EingabeE") << int(Qt::Key_M);
    QTest::newRow("Alt+W, no button") << U("EingabeE") << int(Qt::Key_W);
    QTest::newRow("Alt+2, no button") << U("EingabeE") << int(Qt::Key_2);
    QTest::newRow("Alt+W on a button") << U("TestB") << int(Qt::Key_W);
  }

  // The key types nothing and is refused with the error sound; the placeholder stays selected,
  // so the next key replaces it.
  void altLetterWithoutAnEnabledButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QWidget* target = Find(*window, focus.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(Edit()->text(), U("Eingabe?"));
    QCOMPARE(ErrorBeeps(), 1);
    QCOMPARE(window->Cycle().Mode(), Mode::Multiply);
    // The remaining checks type into the field, so they apply only to rows where it has the focus.
    if (target != Edit()) return;
    QCOMPARE(Edit()->selectedText(), U("Eingabe?"));
    QTest::keyClicks(Edit(), QStringLiteral("x"));
    QCOMPARE(Edit()->text(), U("x"));
  }

  void readOnlyFieldKeepsTheAnswer_data() {
    QTest::addColumn<bool>("composed");
    QTest::addColumn<QString>("text");
    QTest::newRow("dead key ^ then 2") << true << U("²");
    QTest::newRow("an input method's letter") << true << U("b");
    QTest::newRow("AltGr+2") << false << U("²");
    QTest::newRow("a letter") << false << U("b");
  }

  void readOnlyFieldKeepsTheAnswer() {
    QFETCH(bool, composed);
    QFETCH(QString, text);
    TypeAndEnter(*window, "a");
    QVERIFY(Edit()->isReadOnly());
    const QString judged = Edit()->text();
    Edit()->setFocus();
    // Puts the caret at the end with nothing selected, so a character let through would lengthen
    // the text and show in the comparison.
    Edit()->end(false);
    composed ? Compose(Edit(), text) : TypeText(Edit(), text);
    QCOMPARE(Edit()->text(), judged);
  }

  void superscriptAtTheLengthLimit_data() {
    QTest::addColumn<bool>("composed");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    // The limit is 10,000 characters and "²" becomes two: 9,998 + 2 just fits, while 9,999 + 2
    // would be one too many, so nothing goes in and one error sounds.
    QTest::newRow("room for both, typed") << false << 9'998 << U("^2") << 0;
    QTest::newRow("room for both, composed") << true << 9'998 << U("^2") << 0;
    QTest::newRow("room for one, typed") << false << 9'999 << QString() << 1;
    QTest::newRow("room for one, composed") << true << 9'999 << QString() << 1;
    QTest::newRow("full, typed") << false << 10'000 << QString() << 1;
  }

  // "^" and its digit go in together or not at all.
  void superscriptAtTheLengthLimit() {
    QFETCH(bool, composed);
    QFETCH(int, before);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    const QString text(before, u'x');
    Edit()->setText(text);
    Edit()->end(false);
    sounds->clear();
    composed ? Compose(Edit(), U("²")) : TypeText(Edit(), U("²"));
    QCOMPARE(Edit()->text(), text + after);
    QCOMPARE(ErrorBeeps(), beeps);
  }

  // Over a selection there is room: the selected text goes.
  void superscriptReplacesTheSelectionAtTheLimit() {
    Edit()->setText(QString(10'000, u'x'));
    Edit()->setSelection(0, 2);
    TypeText(Edit(), U("³"));
    // Two selected characters go and two come in: 10,000 - 2 + 2 is the limit again, so no error
    // sounds.
    QCOMPARE(Edit()->text(), U("^3") + QString(9'998, u'x'));
    QCOMPARE(ErrorBeeps(), 0);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<FirstKeyTest>(argc, argv); }

#include "first_key_test.moc"
