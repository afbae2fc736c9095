// Playing the real window: tasks, answers and their verdicts, the mode, and clicks that come
// while a handler runs.
#include <QApplication>
#include <QTest>

#include "game/score.h"
#include "window_fixture.h"

using namespace quadrel;
using namespace quadrel::testing;

class PlayTest : public WindowFixture {
  Q_OBJECT

  void PostClick(const char* name) { quadrel::testing::PostClick(W(name)); }

 private slots:
  void enterStartsATaskAndTestsTheAnswer() {
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QVERIFY(!W("AufgabeB")->isEnabled());
    QVERIFY(!W("ModusB")->isEnabled());
    QVERIFY(W("TestB")->isEnabled());
    QVERIFY(W("resetB")->isEnabled());
    auto* edit = W<QLineEdit>("EingabeE");
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), U("Eingabe?"));
    QCOMPARE(edit->selectedText(), U("Eingabe?"));
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(Text("MeldungL"), U("Eingabe von ^ für \"hoch\"; Zahlen immer als erster Faktor"));
    QCOMPARE(FontColour("MeldungL"), QColor(0, 0, 255));
    QCOMPARE(Text("AufgabeL"), QString::fromStdString(window->Cycle().CurrentTask().TaskText));
    QCOMPARE(Text("ZwischenL"), U("Multipliziere aus!"));
    // The task in words, and with the first task of the game the hint.
    QCOMPARE(Heard(), (QList<QStringList>{{U("Multipliziere aus!"), Formula(Text("AufgabeL")),
                                           U("Eingabe von Dach für hoch. Zahlen immer als erster "
                                             "Faktor.")}}));

    // Enter with the placeholder unchanged does nothing at all.
    Enter();
    QVERIFY(Sounds().isEmpty());
    QVERIFY(Heard().isEmpty());
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(Text("PunkteZL"), U("0"));
    QCOMPARE(FontColour("PunkteZL"), QColor(128, 0, 128));

    // The first key replaces the selected placeholder; Enter judges the answer.
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Sounds(), QList<Sound>{Sound::Ok});
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QCOMPARE(FontColour("MeldungL"), QColor(62, 224, 0));
    QCOMPARE(Text("ZwischenL"), QString::fromStdString("= " + SolutionOf(*window)));
    QCOMPARE(Text("PunkteZL"), QString::number(window->Cycle().Score()));
    QCOMPARE(FontColour("PunkteTL"), QColor(62, 224, 0));
    QCOMPARE(Heard(), (QList<QStringList>{{U("Lösung wurde als richtig erkannt!"),
                                           Formula(Text("ZwischenL")),
                                           "Punkte: " + Text("PunkteZL") + '.'}}));
    QVERIFY(edit->isReadOnly());
    QVERIFY(!W("TestB")->isEnabled());
    // The focus stayed in the field, so the next Enter opens the next task.
    Enter();
    QVERIFY(W("TestB")->isEnabled());
  }

  void emptyAnswerIsWrong() {
    W<QPushButton>("AufgabeB")->click();
    W<QPushButton>("resetB")->click();
    QCOMPARE(Text("EingabeE"), QString());
    QVERIFY(Sounds().isEmpty());  // clearing beeps nothing
    QTest::mouseClick(W("TestB"), Qt::LeftButton);
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
    QCOMPARE(FontColour("MeldungL"), QColor(255, 0, 0));
    QCOMPARE(FontColour("PunkteZL"), QColor(255, 0, 0));
    QCOMPARE(Text("ZwischenL"), QString::fromStdString("= " + SolutionOf(*window)));
    // Tested by mouse: the focus leaves the disabled test button for the default button.
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QVERIFY(W("TestB")->isEnabled());
  }

  // After a wrong answer a screen reader hears the pupil's own answer in words, then the
  // solution.
  void wrongAnswerIsReadBack() {
    struct Case {
      const char* typed;
      const char* heard;
    };
    for (const Case& c : {Case{"a", "Deine Eingabe: a."}, Case{"", "Deine Eingabe: leer."},
                          Case{"3(x-y)^2",
                               "Deine Eingabe: 3 mal Klammer auf x minus y Klammer zu "
                               "hoch 2."}}) {
      Enter();
      Heard();
      W<QLineEdit>("EingabeE")->setText(U(c.typed));
      Enter();
      QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
      QCOMPARE(Heard(), (QList<QStringList>{{U("Lösung wird als falsch angesehen!"), U(c.heard),
                                             Formula(Text("ZwischenL")), U("Punkte: 0.")}}));
    }
  }

  void intermediateThenFinal() {
    // A task with a prefactor: play until level 4, where the prefactor is at least 2.
    while (window->Cycle().Level() < 4) {
      Enter();
      W<QLineEdit>("EingabeE")->setText(QString::fromStdString(SolutionOf(*window)));
      Enter();
    }
    Enter();
    QVERIFY(Text("ZwischenL").endsWith(U(" (Zwischenergebnis-Eingabe ist erlaubt)")));
    Sounds();
    Heard();
    const std::int32_t before = window->Cycle().Score();
    TypeAndEnter(*window, IntermediateOf(*window));
    QCOMPARE(Sounds(), QList<Sound>{Sound::Ok});
    QCOMPARE(Text("MeldungL"), U("Zwischenergebnis o.k., bitte weiter...!"));
    QCOMPARE(Heard(),
             (QList<QStringList>{
                 {U("Zwischenergebnis o.k., bitte weiter...!"),
                  "Deine Eingabe: " + Formula(QString::fromStdString(IntermediateOf(*window))),
                  Said("Punkte: " + Text("PunkteZL"))}}));
    QCOMPARE(FontColour("MeldungL"), QColor(0, 255, 0));
    QVERIFY(Text("ZwischenL").startsWith(U("= ")));
    QCOMPARE(Text("EingabeE"), U("Eingabe?"));
    QCOMPARE(W<QLineEdit>("EingabeE")->selectedText(), U("Eingabe?"));
    QCOMPARE(window->Cycle().Score(), before);
    QVERIFY(W("TestB")->isEnabled());
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QVERIFY(window->Cycle().Score() > before);
  }

  // The test button's handler gives back what it found, as the announcement does.
  void testGivesBackItsVerdict() {
    auto* edit = W<QLineEdit>("EingabeE");
    const auto answer = [edit](const std::string& text) {
      edit->setText(QString::fromStdString(text));
    };
    Enter();
    QCOMPARE(window->TestBClick(), Verdict::NotJudged);  // the placeholder unchanged
    answer("a");
    QCOMPARE(window->TestBClick(), Verdict::Wrong);
    // A task with a prefactor: play until level 4, where the prefactor is at least 2.
    while (window->Cycle().Level() < 4) {
      Enter();
      answer(SolutionOf(*window));
      QCOMPARE(window->TestBClick(), Verdict::Final);
    }
    Enter();
    answer(IntermediateOf(*window));
    QCOMPARE(window->TestBClick(), Verdict::Intermediate);
  }

  void modeSwitch() {
    QTest::mouseClick(W("ModusB"), Qt::LeftButton);
    QCOMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QCOMPARE(Text("ZwischenL"), U("Faktorisiere so weit wie sinnvoll!"));
    QVERIFY(window->Cycle().CurrentTask().Mode == Mode::Factorise);
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QTest::mouseClick(W("ModusB"), Qt::LeftButton);
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    // The last task and verdict stay on screen.
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
  }

  void clicksDuringAYieldAreDropped() {
    PostClick("ModusB");
    PostClick("AufgabeB");
    W<QPushButton>("AufgabeB")->click();
    QCoreApplication::processEvents();
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    QVERIFY(window->Cycle().CurrentTask().Mode == Mode::Multiply);
    QVERIFY(W("TestB")->isEnabled());

    W<QLineEdit>("EingabeE")->setText(U("a+b"));
    PostClick("TestB");
    QCoreApplication::postEvent(W("EingabeE"),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    W<QPushButton>("TestB")->click();
    QCoreApplication::processEvents();
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});  // judged once
    QVERIFY(W("AufgabeB")->isEnabled());
  }

  void closingDuringAYieldEndsCleanly() {
    PostClick("EndeB");
    W<QPushButton>("AufgabeB")->click();
    QVERIFY(!window->isVisible());
    QVERIFY(W("TestB")->isEnabled());  // the handler ran to its end
    QVERIFY(!window->Cycle().Running());
  }

  void wholeGameByKeyboard() {
    bool sawTopLevel = false;
    int tasks = 0;
    while (window->Cycle().Level() <= 7) {
      QVERIFY(++tasks < 400);
      Enter();
      QStringList task = {Said(Text("ZwischenL")), Formula(Text("AufgabeL"))};
      if (tasks == 1) task << U("Eingabe von Dach für hoch. Zahlen immer als erster Faktor.");
      QCOMPARE(Heard(), QList<QStringList>{task});
      const std::uint8_t level = window->Cycle().Level();
      TypeAndEnter(*window, SolutionOf(*window));
      QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
      // A screen reader hears the verdict, the solution, the score, a new level and the end.
      QStringList heard = {U("Lösung wurde als richtig erkannt!"), Formula(Text("ZwischenL")),
                           Said("Punkte: " + Text("PunkteZL"))};
      if (window->Cycle().Level() != level) heard << Said(Text("LevelL"));
      if (window->Cycle().Level() >= 7 && level < 7) heard << U("Modus per Zufall.");
      if (W("ExitMemo")->isVisible()) {
        heard << U("Spielende.");
        for (const QString& line : Text("ExitMemo").split(u'\n')) {
          if (!line.trimmed().isEmpty()) heard << Said(line);
        }
        // Spelled out on screen, a word in speech.
        heard[heard.indexOf(U("W a h n s i n n !"))] = U("Wahnsinn!");
      }
      QCOMPARE(Heard(), QList<QStringList>{heard});
      QCOMPARE(Text("LevelL"), QString::fromStdString(LevelName(window->Cycle().Level())));
      if (window->Cycle().Level() == 7) {
        sawTopLevel = true;
        QVERIFY(!W("ModusB")->isEnabled());
        QCOMPARE(Text("ModusB"), U("Modus per Zufall"));
        QCOMPARE(Text("LevelL"), U("Weltmeisterschaft"));
      }
    }
    QVERIFY(sawTopLevel);
    QVERIFY(W("ExitMemo")->isVisible());
    QCOMPARE(Text("LevelL"), U("Niveau: undefiniert"));
    for (const char* off : {"AufgabeB", "TestB", "ModusB", "resetB"})
      QVERIFY2(!W(off)->isEnabled(), off);
    // Help and dedication still work; Enter now ends the program.
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(W("WidmungsMemo")->isVisible());
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(W("ExitMemo")->isVisible());
    Enter();
    QVERIFY(!window->isVisible());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<PlayTest>(argc, argv); }

#include "play_test.moc"
