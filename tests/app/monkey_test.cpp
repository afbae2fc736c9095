// Thousands of random clicks, keys, typed and pasted texts on the real window, all drawn from one
// seed: QUADREL_MONKEY_SEED overrides it, QUADREL_MONKEY_STEPS the number of events. After every
// event the controls must show one of the states of the play cycle.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "app/window/qt_text.h"
#include "game/score.h"
#include "game/texts.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int DefaultSteps = 5000;
constexpr int SmallestLabelPixels = 7;  // the task and the result line shrink no further

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// Accepted characters, refused ones, umlauts, "²", and keys that arrive as control characters.
const QString Alphabet = QString::fromUtf8("abcxyzABXY0123456789 ()*+-^ ?!.,:;=/äöüÄÖÜß²³€@") +
                         QStringLiteral("\t\b\r\x1b\x7f");

enum class State { BeforeFirstTask, TaskOpen, VerdictShown, GameOver };
constexpr const char* StateNames[] = {"before the first task", "task open", "verdict shown",
                                      "game over"};

constexpr std::array<Control, 4> PlayControls = {Control::AufgabeB, Control::TestB, Control::ModusB,
                                                 Control::resetB};

// What the pupil sees of the game, and the game's own numbers.
struct Snapshot {
  std::int32_t score;
  std::uint8_t level;
  Mode mode;
  std::string task;
  QStringList texts;
  std::array<bool, 5> flags;
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private:
  // An Alt shortcut clicks its button 100 ms after the key. The monkey lets up to three events
  // pass first and then waits for that click, so that a seed replays the same run.
  struct PendingShortcut {
    QPointer<QPushButton> button;
    QElapsedTimer since;
    int eventsLeft;
  };

  const std::uint64_t seed = EnvironmentNumber("QUADREL_MONKEY_SEED", DefaultSeed);
  std::mt19937_64 random{seed};
  std::unique_ptr<TBinomF> window;
  int game = 0;
  int step = 0;
  int eventsLeftAfterGameOver = -1;
  std::deque<QString> recent;
  QString lastShortcut;
  std::optional<PendingShortcut> pendingShortcut;
  std::array<std::optional<Snapshot>, 3> beforeDisabledClick;
  QString eventViolation;  // found while an event was handled
  State state = State::BeforeFirstTask;
  std::array<int, std::size(StateNames)> visits{};
  int afterIntermediate = 0, closes = 0, gamesWon = 0, missedShortcuts = 0;

  int Draw(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Draw(100) < percent; }

  QWidget* W(Control control) const { return window->Widget(control); }
  QPushButton* B(Control control) const { return static_cast<QPushButton*>(W(control)); }
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(W(Control::EingabeE)); }
  QLabel* L(Control control) const { return static_cast<QLabel*>(W(control)); }
  QString Text(Control control) const { return TextOf(W(control)); }
  QWindow* Handle() const { return window->windowHandle(); }
  bool TaskIsOpen() const { return W(Control::TestB)->isEnabled(); }

  void Log(const QString& action) {
    recent.push_back(action);
    if (recent.size() > 16) recent.pop_front();
  }

  // Enough to replay a failure: the seed, where the run was, and what came last.
  QString Where() const {
    QString where = QStringLiteral("seed %1 (QUADREL_MONKEY_SEED), game %2, step %3")
                        .arg(seed)
                        .arg(game)
                        .arg(step);
    if (!lastShortcut.isEmpty()) where += QStringLiteral("; last shortcut ") + lastShortcut;
    return where + QStringLiteral("; last events: ") +
           QStringList(recent.begin(), recent.end()).join(QStringLiteral(" | "));
  }

  Snapshot Take() const {
    const PlayCycle& cycle = window->Cycle();
    Snapshot s{cycle.Score(), cycle.Level(), cycle.Mode(), cycle.CurrentTask().TaskText, {}, {}};
    for (Control c : {Control::AufgabeL, Control::ZwischenL, Control::MeldungL, Control::EingabeE,
                      Control::PunkteZL, Control::LevelL, Control::ModusB}) {
      s.texts << Text(c);
    }
    for (std::size_t i = 0; i < PlayControls.size(); ++i) {
      s.flags[i] = W(PlayControls[i])->isEnabled();
    }
    s.flags[4] = Edit()->isReadOnly();
    return s;
  }

  // A click that reaches a play button after it was disabled (an Alt shortcut's click comes
  // 100 ms late) must change nothing. Qt emits `released` just before `clicked`, so the first
  // slot sees the window before the window's own handler runs, the second after it.
  void WatchDisabledClicks() {
    for (std::size_t i = 0; i < beforeDisabledClick.size(); ++i) {
      QPushButton* button = B(PlayControls[i]);
      connect(button, &QAbstractButton::released, this, [this, button, i] {
        beforeDisabledClick[i].reset();
        if (!button->isEnabled()) beforeDisabledClick[i] = Take();
      });
      connect(button, &QAbstractButton::clicked, this, [this, button, i] {
        if (beforeDisabledClick[i] && !(Take() == *beforeDisabledClick[i]) &&
            eventViolation.isEmpty()) {
          eventViolation =
              button->objectName() + QStringLiteral(" acted on a click while disabled");
        }
        beforeDisabledClick[i].reset();
      });
    }
  }

  bool NewCycle() {
    // As at a new start: the old window is gone before the new one is built.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++game;
    eventsLeftAfterGameOver = -1;
    pendingShortcut.reset();
    beforeDisabledClick = {};
    window = std::make_unique<TBinomF>(Random(seed * 1000 + static_cast<std::uint64_t>(game)));
    WatchDisabledClicks();
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
  }

  // Esc, Alt+E and Enter after the game end the program; the monkey starts it again at once.
  bool KeepOpen() {
    QCoreApplication::processEvents();
    if (window->isVisible()) return true;
    ++closes;
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
  }

  // Waits for a pending shortcut's click once its events have passed, or now.
  bool SettleShortcut(bool now) {
    if (!pendingShortcut || (!now && pendingShortcut->eventsLeft-- > 0)) return true;
    // Before 100 ms its click cannot have come, whatever else has clicked the button meanwhile.
    if (pendingShortcut->button && pendingShortcut->since.elapsed() < 100) {
      QSignalSpy clicked(pendingShortcut->button.data(), &QAbstractButton::clicked);
      if (!clicked.wait(1000)) ++missedShortcuts;
    }
    pendingShortcut.reset();
    return KeepOpen();
  }

  QPoint PointIn(Control control) {
    const QRect r = W(control)->geometry().adjusted(2, 2, -2, -2);
    return {r.left() + Draw(r.width()), r.top() + Draw(r.height())};
  }

  // A click where the pupil's mouse would be: whatever lies on top there receives it.
  void ClickAt(QPoint at, bool twice = false) {
    if (twice) {
      QTest::mouseDClick(Handle(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
      QTest::mouseClick(Handle(), Qt::LeftButton, Qt::NoModifier, at);
    }
  }

  // Keys go to the focus widget, as the window passes them on, shortcuts included; the window
  // repaints once per event rather than once per key.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focus = QApplication::focusWidget()) {
      QTest::keyClick(focus, key, modifiers);
    } else {
      QTest::keyClick(Handle(), key, modifiers);
    }
  }

  bool Type(const QString& text) {
    for (QChar ch : text) {
      Qt::Key key = Qt::Key_unknown;
      if (ch == u'\x7f') {
        key = Qt::Key_Delete;
      } else if (ch.unicode() < 0x7f) {
        key = QTest::asciiToKey(static_cast<char>(ch.unicode()));
      }
      if (QWidget* focus = QApplication::focusWidget()) {
        QTest::sendKeyEvent(QTest::Click, focus, key, QString(ch), Qt::NoModifier);
      } else {
        QTest::sendKeyEvent(QTest::Click, Handle(), key, QString(ch), Qt::NoModifier);
      }
      if (!window->isVisible() && !KeepOpen()) return false;
    }
    return KeepOpen();
  }

  QString RandomText(int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text += Alphabet.at(Draw(static_cast<int>(Alphabet.size())));
    return text;
  }

  // From 1,000 to 100,000 characters, each order of magnitude as often.
  int LongLength() {
    return static_cast<int>(1000 * std::pow(100.0, std::uniform_real_distribution<>()(random)));
  }

  QString Pasted() {
    switch (Draw(8)) {
      case 0:
        return QString(LongLength(), QLatin1Char("a+(b?"[Draw(5)]));
      case 1:
        return RandomText(LongLength());
      case 2:
        return QString::fromUtf8("2a+b\U0001F600");  // outside the basic plane
      default:
        return RandomText(1 + Draw(40));
    }
  }

  std::string Answer() { return Chance(30) ? IntermediateOf(*window) : SolutionOf(*window); }

  // One kind of random event. It answers false if the window could not be shown again, and
  // nothing if it does not apply at the moment; then the next kind in the table takes the roll.
  using Action = std::optional<bool> (MonkeyTest::*)();
  struct WeightedAction {
    int perMille;
    Action act;
  };

  // One random event; false if the window could not be shown again.
  bool Act() {
    static constexpr WeightedAction actions[] = {
        // Many events come from the play itself, so that games get won.
        {220, &MonkeyTest::AnswerTask},
        {80, &MonkeyTest::OpenTask},
        {150, &MonkeyTest::ClickAnyControl},
        {120, &MonkeyTest::PressKey},
        {50, &MonkeyTest::PressEditingShortcut},
        {20, &MonkeyTest::PressAltShortcut},
        {140, &MonkeyTest::TypeText},
        {80, &MonkeyTest::PasteText},
        {139, &MonkeyTest::PostClicksThenPlay},
        {1, &MonkeyTest::Wait},
    };
    int roll = Draw(1000);
    for (const WeightedAction& action : actions) {
      roll -= action.perMille;
      if (roll >= 0) continue;
      if (const std::optional<bool> shown = (this->*action.act)()) return *shown;
    }
    return KeepOpen();
  }

  std::optional<bool> AnswerTask() {
    if (!TaskIsOpen()) return std::nullopt;
    const std::string answer = Answer();
    Log(QStringLiteral("answer \"%1\"").arg(QString::fromStdString(answer)));
    ClickAt(PointIn(Control::EingabeE));
    Key(Qt::Key_A, Qt::ControlModifier);
    if (!Type(QString::fromStdString(answer))) return false;
    Key(Chance(80) ? Qt::Key_Return : Qt::Key_Enter);
    return KeepOpen();
  }

  std::optional<bool> OpenTask() {
    if (!W(Control::AufgabeB)->isEnabled()) return std::nullopt;
    Log(QStringLiteral("new task"));
    if (Chance(50)) {
      ClickAt(PointIn(Control::AufgabeB));
    } else {
      Key(Qt::Key_Return);
    }
    return KeepOpen();
  }

  std::optional<bool> ClickAnyControl() {
    const auto control = static_cast<Control>(Draw(ControlCount));
    const QPoint at = PointIn(control);
    const bool twice = Chance(10);
    Log(QStringLiteral("%1 %2 at %3,%4")
            .arg(twice ? "double-click" : "click", W(control)->objectName())
            .arg(at.x())
            .arg(at.y()));
    ClickAt(at, twice);
    return KeepOpen();
  }

  std::optional<bool> PressKey() {
    static constexpr Qt::Key keys[] = {
        Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab,
        Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Home,   Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageDown};
    const Qt::Key key = keys[Draw(std::size(keys))];
    QWidget* focus = QApplication::focusWidget();
    const QString on = focus != nullptr ? focus->objectName() : QStringLiteral("nothing");
    Log(QStringLiteral("key 0x%1 on %2").arg(key, 0, 16).arg(on));
    // Esc ends the program from the input field or a button, and from nowhere else.
    const bool ends = qobject_cast<QPushButton*>(focus) != nullptr || focus == Edit();
    const bool endPending = pendingShortcut && pendingShortcut->button == B(Control::EndeB);
    Key(key);
    if (key == Qt::Key_Escape && window->isVisible() == ends && !endPending) {
      eventViolation =
          QStringLiteral("Esc on %1 %2 the window").arg(on, ends ? "did not close" : "closed");
    }
    return KeepOpen();
  }

  std::optional<bool> PressEditingShortcut() {
    static constexpr Qt::Key editing[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_Y,
                                          Qt::Key_X, Qt::Key_C, Qt::Key_V};
    const Qt::Key key = editing[Draw(std::size(editing))];
    Log(QStringLiteral("Ctrl+%1").arg(QChar(key)));
    Key(key, Qt::ControlModifier);
    return KeepOpen();
  }

  std::optional<bool> PressAltShortcut() {
    static constexpr Qt::Key shortcuts[] = {Qt::Key_A, Qt::Key_T, Qt::Key_M,
                                            Qt::Key_D, Qt::Key_H, Qt::Key_E};
    if (!SettleShortcut(true)) return false;
    const Qt::Key key = shortcuts[Draw(std::size(shortcuts))];
    lastShortcut = QStringLiteral("Alt+%1 at step %2").arg(QChar(key)).arg(step);
    Log(QStringLiteral("Alt+%1").arg(QChar(key)));
    for (Control c :
         {Control::AufgabeB, Control::TestB, Control::ModusB, Control::HilfeB, Control::EndeB}) {
      const QString accelerator = QStringLiteral("&") + QChar(key);
      if (B(c)->isEnabled() && B(c)->text().contains(accelerator, Qt::CaseInsensitive)) {
        pendingShortcut = PendingShortcut{B(c), {}, Draw(4)};
        pendingShortcut->since.start();
      }
    }
    Key(key, Qt::AltModifier);
    return KeepOpen();
  }

  std::optional<bool> TypeText() {
    const QString text = RandomText(1 + Draw(12));
    Log(QStringLiteral("type \"%1\"").arg(text));
    return Type(text);
  }

  std::optional<bool> PasteText() {
    const QString text = Pasted();
    QGuiApplication::clipboard()->setText(text);
    const bool byKey = Chance(50);
    Log(QStringLiteral("paste %1 characters%2").arg(text.size()).arg(byKey ? " by Ctrl+V" : ""));
    if (byKey) {
      Key(Qt::Key_V, Qt::ControlModifier);
    } else if (!Edit()->isReadOnly()) {
      Edit()->paste();  // the context menu's entry; paste() itself would ignore read-only
    }
    return KeepOpen();
  }

  // Clicks queued before a play handler starts arrive while it yields.
  std::optional<bool> PostClicksThenPlay() {
    QStringList targets;
    for (int i = 1 + Draw(4); i > 0; --i) {
      const Control control =
          Chance(70) ? PlayControls[static_cast<std::size_t>(Draw(PlayControls.size()))]
                     : static_cast<Control>(Draw(ControlCount));
      const QPoint at = PointIn(control);
      if (QWidget* top = window->childAt(at)) {
        PostClick(top, top->mapFrom(window.get(), at));
        targets << top->objectName();
      }
    }
    if (Chance(20)) {
      QCoreApplication::postEvent(Edit(),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
      targets << QStringLiteral("Return");
    }
    const bool test = TaskIsOpen();
    Log(QStringLiteral("posted %1, then %2").arg(targets.join(u','), test ? "TestB" : "AufgabeB"));
    if (test && Chance(50)) Edit()->setText(QString::fromStdString(Answer()));
    ClickAt(PointIn(test ? Control::TestB : Control::AufgabeB));
    return KeepOpen();
  }

  // Time passes: a pending shortcut's click comes, however slow the machine.
  std::optional<bool> Wait() {
    Log(QStringLiteral("wait"));
    if (!SettleShortcut(true)) return false;
    QTest::qWait(150);
    return KeepOpen();
  }

  // The first broken rule, or empty; sets `state` when the controls show one.
  QString Violation() {
    if (!eventViolation.isEmpty()) return std::exchange(eventViolation, {});
    const PlayCycle& cycle = window->Cycle();
    if (cycle.Running()) return QStringLiteral("a play handler still runs between events");
    if (cycle.Score() < 0) return QStringLiteral("negative score %1").arg(cycle.Score());
    if (cycle.Level() != LevelForScore(cycle.Score())) {
      return QStringLiteral("level %1 at score %2").arg(cycle.Level()).arg(cycle.Score());
    }
    if (Text(Control::PunkteZL) != QString::number(cycle.Score())) {
      return QStringLiteral("PunkteZL shows %1 at score %2")
          .arg(Text(Control::PunkteZL))
          .arg(cycle.Score());
    }
    if (Text(Control::LevelL) != Q(LevelName(cycle.Level()))) {
      return QStringLiteral("LevelL shows %1 at level %2")
          .arg(Text(Control::LevelL))
          .arg(cycle.Level());
    }
    const QString modeCaption = Q(cycle.Level() >= TopLevel         ? text::RandomModeCaption
                                  : cycle.Mode() == Mode::Factorise ? text::FactoriseModeCaption
                                                                    : text::MultiplyModeCaption);
    if (Text(Control::ModusB) != modeCaption) {
      return QStringLiteral("ModusB reads %1, not %2").arg(Text(Control::ModusB), modeCaption);
    }
    for (std::size_t i = 0; i < ControlCount; ++i) {
      const auto control = static_cast<Control>(i);
      if (std::find(PlayControls.begin(), PlayControls.end(), control) == PlayControls.end() &&
          !W(control)->isEnabled()) {
        return W(control)->objectName() + QStringLiteral(" is disabled");
      }
    }
    // The task and the result line shrink their font until the whole text shows.
    for (Control c : {Control::AufgabeL, Control::ZwischenL}) {
      const QFontMetrics metrics(L(c)->font());
      if (metrics.horizontalAdvance(Text(c)) > L(c)->width() &&
          L(c)->font().pixelSize() > SmallestLabelPixels) {
        return L(c)->objectName() + QStringLiteral(" cuts off \"%1\"").arg(Text(c));
      }
    }

    const bool aufgabe = W(Control::AufgabeB)->isEnabled(), test = W(Control::TestB)->isEnabled(),
               modus = W(Control::ModusB)->isEnabled(), reset = W(Control::resetB)->isEnabled(),
               readOnly = Edit()->isReadOnly(), closing = W(Control::ExitMemo)->isVisible();
    const auto on = [](bool flag) { return flag ? "on" : "off"; };
    const QString flags =
        QStringLiteral("AufgabeB %1, TestB %2, ModusB %3, resetB %4, EingabeE %5, ExitMemo %6")
            .arg(on(aufgabe), on(test), on(modus), on(reset), readOnly ? "read-only" : "editable",
                 closing ? "shown" : "hidden");
    // Enter goes to the state's default button; after the game the disabled AufgabeB may keep
    // its mark, as Enter passes it by.
    const auto defaultIsOnly = [&](Control expected) {
      for (Control c : {Control::AufgabeB, Control::TestB, Control::ModusB, Control::resetB,
                        Control::EndeB, Control::HilfeB}) {
        const bool allowed =
            c == expected || (c == Control::AufgabeB && expected == Control::EndeB);
        if (B(c)->isDefault() != (c == expected) && !(allowed && B(c)->isDefault())) {
          return B(c)->objectName() + (B(c)->isDefault() ? QStringLiteral(" is the default")
                                                         : QStringLiteral(" is not the default"));
        }
      }
      return QString();
    };
    const QString meldung = Text(Control::MeldungL);
    const QString task = QString::fromStdString(cycle.CurrentTask().TaskText);
    QString defaultError;

    if (!aufgabe && test && !modus && reset && !readOnly && !closing) {
      state = State::TaskOpen;
      if (meldung == Q(text::IntermediateVerdict)) {
        ++afterIntermediate;
      } else if (meldung != Q(text::Hint)) {
        return QStringLiteral("task open with MeldungL \"%1\"").arg(meldung);
      }
      if (Text(Control::AufgabeL) != task) return QStringLiteral("AufgabeL is not the open task");
      if (cycle.Level() < TopLevel && cycle.Mode() != cycle.CurrentTask().Mode) {
        return QStringLiteral("ModusB names another mode than the open task's");
      }
      defaultError = defaultIsOnly(Control::TestB);
    } else if (aufgabe && !test && !reset && readOnly && !closing) {
      state = Text(Control::AufgabeL).isEmpty() ? State::BeforeFirstTask : State::VerdictShown;
      if (state == State::BeforeFirstTask) {
        if (cycle.Score() != 0 || !modus || !Edit()->text().isEmpty() || !meldung.isEmpty() ||
            !Text(Control::ZwischenL).isEmpty()) {
          return QStringLiteral("no task yet, but not the start-up state: ") + flags;
        }
      } else {
        if (modus != (cycle.Level() < TopLevel)) {
          return QStringLiteral("verdict at level %1 with ").arg(cycle.Level()) + flags;
        }
        if (meldung != Q(text::FinalVerdict) && meldung != Q(text::WrongVerdict)) {
          return QStringLiteral("verdict with MeldungL \"%1\"").arg(meldung);
        }
        if (!Text(Control::ZwischenL).startsWith(Q(text::ResultPrefix))) {
          return QStringLiteral("verdict without the result in ZwischenL");
        }
        if (Text(Control::AufgabeL) != task) return QStringLiteral("AufgabeL is not the last task");
      }
      defaultError = defaultIsOnly(Control::AufgabeB);
    } else if (!aufgabe && !test && !modus && !reset && readOnly && closing) {
      state = State::GameOver;
      if (meldung != Q(text::FinalVerdict)) {
        return QStringLiteral("game over with MeldungL \"%1\"").arg(meldung);
      }
      defaultError = defaultIsOnly(Control::EndeB);
    } else {
      return QStringLiteral("the controls show no state of the play cycle: ") + flags;
    }
    if (!defaultError.isEmpty()) return defaultError + QStringLiteral(" in ") + flags;
    if ((state == State::GameOver) != (cycle.Level() > TopLevel)) {
      return QStringLiteral("level %1 in state %2")
          .arg(cycle.Level())
          .arg(StateNames[static_cast<int>(state)]);
    }
    return {};
  }

 private slots:
  void initTestCase() { QVERIFY(NewCycle()); }

  void randomEvents() {
    const auto steps = static_cast<int>(EnvironmentNumber("QUADREL_MONKEY_STEPS", DefaultSteps));
    for (step = 1; step <= steps; ++step) {
      QVERIFY2(Act() && SettleShortcut(false),
               qPrintable(QStringLiteral("the window did not come back; ") + Where()));
      const QString violation = Violation();
      QVERIFY2(violation.isEmpty(), qPrintable(violation + QStringLiteral("; ") + Where()));
      ++visits[static_cast<std::size_t>(state)];
      // A won game stays on screen for a few events, then the program starts anew.
      if (state == State::GameOver && eventsLeftAfterGameOver < 0) {
        ++gamesWon;
        eventsLeftAfterGameOver = 5 + Draw(30);
      }
      if (eventsLeftAfterGameOver >= 0 && eventsLeftAfterGameOver-- == 0) {
        Log(QStringLiteral("new start"));
        QVERIFY(NewCycle());
      }
    }
    qInfo(
        "seed %llu: %d games won; events in each state %d, %d, %d, %d (%d of them after an "
        "intermediate result); %d closes; %d shortcut clicks missed",
        static_cast<unsigned long long>(seed), gamesWon, visits[0], visits[1], visits[2], visits[3],
        afterIntermediate, closes, missedShortcuts);
    // A full run reaches every state, so the checks above were not idle.
    if (steps >= DefaultSteps) {
      for (std::size_t i = 0; i < visits.size(); ++i) QVERIFY2(visits[i] > 0, StateNames[i]);
      QVERIFY(afterIntermediate > 0);
      QVERIFY(closes > 0);
    }
  }

  void cleanupTestCase() { window.reset(); }
};

int main(int argc, char* argv[]) { return RunWindowTests<MonkeyTest>(argc, argv); }

#include "monkey_test.moc"
