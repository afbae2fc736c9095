// The fixture of the window test programs: a fresh window for each test, shown and active, with
// the sounds it asks for and the messages it hands to screen readers.
#pragma once

#include <QSignalSpy>
#include <memory>

#include "app/window/announcer.h"
#include "game/spoken_formula.h"
#include "window_driver.h"

Q_DECLARE_METATYPE(quadrel::Sound)

namespace quadrel::testing {

// A test program's class derives from it and adds its tests as private slots.
class WindowFixture : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<TBinomF> window;
  std::unique_ptr<QSignalSpy> sounds;
  std::unique_ptr<QSignalSpy> announced;

  template <typename T = QWidget>
  T* W(const char* name) {
    return Find<T>(*window, name);
  }
  QString Text(const char* name) { return TextOf(W(name)); }
  QColor FontColour(const char* name) { return W(name)->palette().color(QPalette::WindowText); }
  // The sounds since the last call.
  QList<Sound> Sounds() {
    QList<Sound> all;
    for (const QList<QVariant>& call : *sounds) all << call.at(0).value<Sound>();
    sounds->clear();
    return all;
  }
  // The messages for the screen reader since the last call, each as its lines.
  QList<QStringList> Heard() {
    QList<QStringList> all;
    for (const QList<QVariant>& call : *announced) all << call.at(0).toString().split(u'\n');
    announced->clear();
    return all;
  }
  // A shown text as a line of such a message: blanks shrunk, ending in a mark that makes a pause.
  static QString Said(const QString& shown) {
    const QString line = shown.simplified();
    return QStringLiteral(".,:;!?").contains(line.back()) ? line : line + u'.';
  }
  // A shown formula as a line of such a message: in words.
  static QString Formula(const QString& shown) {
    return Said(QString::fromStdString(SpokenFormula(shown.toStdString())));
  }
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

 private slots:
  void initTestCase() { qRegisterMetaType<Sound>(); }

  void init() {
    window = std::make_unique<TBinomF>(Random(77));
    sounds = std::make_unique<QSignalSpy>(window.get(), &TBinomF::SoundPlayed);
    announced =
        std::make_unique<QSignalSpy>(window->findChild<Announcer*>(), &Announcer::Announced);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Score and level, spoken once as the window takes the focus.
    QCOMPARE(Heard(), (QList<QStringList>{{U("Punkte 0."), U("Einstiegsniveau.")}}));
  }

  void cleanup() {
    announced.reset();
    sounds.reset();
    window.reset();
  }
};

}  // namespace quadrel::testing
