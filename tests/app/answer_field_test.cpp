// The answer field's rules on the real window: the characters it refuses, superscript digits
// typed as powers, and its length.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include "window_fixture.h"

using namespace quadrel;
using namespace quadrel::testing;

class AnswerFieldTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void characterFilter() {
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QTest::keyClicks(edit, "3a");
    QCOMPARE(edit->text(), U("3a"));
    QTest::keyClicks(edit, "?");
    QCOMPARE(edit->text(), U("3a"));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QTest::keyClicks(edit, U("Xy^,."));
    QCOMPARE(edit->text(), U("3aXy^"));
    QCOMPARE(Sounds().size(), 2);

    // A paste ending in two refused characters costs both; one followed by an accepted one stays.
    edit->clear();
    QGuiApplication::clipboard()->setText(U("2a+b?!"));
    edit->paste();
    QCOMPARE(edit->text(), U("2a+b"));
    QCOMPARE(Sounds().size(), 2);
    QGuiApplication::clipboard()->setText(U("ä:b"));
    edit->paste();
    QCOMPARE(edit->text(), U("2a+bä:b"));
    QVERIFY(Sounds().isEmpty());

    // Typing in front of the placeholder's question mark costs the question mark.
    edit->setReadOnly(true);
    edit->setText(U("Eingabe?"));
    edit->setReadOnly(false);
    QCOMPARE(edit->text(), U("Eingabe?"));
    edit->setCursorPosition(7);
    QTest::keyClicks(edit, "x");
    QCOMPARE(edit->text(), U("Eingabex"));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});

    // A character outside the basic plane goes whole.
    edit->setText(U("a\U0001F600"));
    QCOMPARE(edit->text(), U("a"));
  }

  // The German keyboard's dead key "^" composes "^" and "2" into "²" (an input method's
  // commit); AltGr+2 types "²" as a key press. Either way the pupil meant a power.
  void superscriptDigitsTypeAPower_data() {
    QTest::addColumn<bool>("composed");
    QTest::addColumn<QString>("superscript");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dead key ^ then 2") << true << U("²") << U("x^2");
    QTest::newRow("dead key ^ then 0") << true << U("⁰") << U("x^0");
    QTest::newRow("AltGr+2") << false << U("²") << U("x^2");
    QTest::newRow("AltGr+3") << false << U("³") << U("x^3");
    QTest::newRow("superscript 1") << false << U("¹") << U("x^1");
    QTest::newRow("superscript 9") << false << U("⁹") << U("x^9");
  }

  void superscriptDigitsTypeAPower() {
    QFETCH(bool, composed);
    QFETCH(QString, superscript);
    QFETCH(QString, expected);
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QTest::keyClicks(edit, "x");
    if (composed) {
      QInputMethodEvent commit;
      commit.setCommitString(superscript);
      QCoreApplication::sendEvent(edit, &commit);
    } else {
      QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, superscript, Qt::NoModifier);
    }
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), 3);
    QVERIFY(Sounds().isEmpty());
  }

  // Only the keyboard is translated: a pasted or written "²" is refused like any other.
  void pastedSuperscriptIsRefused() {
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QGuiApplication::clipboard()->setText(U("x²"));
    edit->selectAll();
    edit->paste();
    QCOMPARE(edit->text(), U("x"));
    window->ShowText(Control::EingabeE, "y²");
    QCOMPARE(edit->text(), U("y"));
    QCOMPARE(Sounds().size(), 2);
    // While the field is read-only, "²" enters nothing.
    edit->selectAll();
    TypeAndEnter(*window, "a");
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, U("²"), Qt::NoModifier);
    QCOMPARE(edit->text(), U("a"));
  }

  // The field takes at most 10,000 characters; what would go beyond is cut with one beep.
  void answerFieldTakesTenThousandCharacters() {
    const struct {
      const char* name;
      QString before;
      QString pasted;
      QString after;
      int beeps;
    } cases[] = {
        {"a paste within the limit", U("a+"), QString(9'998, u'b'), U("a+") + QString(9'998, u'b'),
         0},
        {"a paste beyond the limit", U("a+"), QString(1'000'000, u'b') + U("?"),
         U("a+") + QString(9'998, u'b'), 1},
        {"a paste into a full field", QString(10'000, u'c'), U("d"), QString(10'000, u'c'), 1},
        {"a paste cut after a refused character", QString(9'999, u'c'), U("?d"),
         QString(9'999, u'c'), 2},
    };
    for (const auto& c : cases) {
      Enter();
      auto* edit = W<QLineEdit>("EingabeE");
      edit->setText(c.before);
      edit->end(false);
      Sounds();
      QGuiApplication::clipboard()->setText(c.pasted);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(edit->text() == c.after, c.name);
      QVERIFY2(Sounds().size() == c.beeps, c.name);
      Enter();
    }
    // Typing at the limit beeps and changes nothing; a full field is judged like any answer.
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    edit->setText(QString(10'000, u'a'));
    Sounds();
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), QString(10'000, u'a'));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    Enter();
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<AnswerFieldTest>(argc, argv); }

#include "answer_field_test.moc"
