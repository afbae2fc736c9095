#include "app/window/announcer.h"

#include <QAccessible>

#include "app/window/accessibility.h"

namespace quadrel {

namespace {

// Space, tab, line and page breaks: the blanks of plain ASCII text.
bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The non-empty parts of a line between gaps of two or more blanks.
QStringList SplitAtWideGaps(const QString& line) {
  QStringList groups;
  qsizetype start = 0;
  for (qsizetype i = 0; i < line.size();) {
    if (!IsBlank(line[i])) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < line.size() && IsBlank(line[end])) ++end;
    if (end - i >= 2) {
      if (i > start) groups << line.sliced(start, i - start);
      start = end;
    }
    i = end;
  }
  if (line.size() > start) groups << line.sliced(start);
  return groups;
}

// Single letters with a blank after each, as in "W a h n s i n n !", spell a word; a screen
// reader would read them out letter by letter. Such a run of three or more letters, with one
// closing mark, is closed up to the word; two or more blanks between words count as one.
QString CloseLetterSpacing(const QString& line) {
  QStringList groups = SplitAtWideGaps(line);
  for (QString& group : groups) {
    const QStringList words = group.split(u' ');
    const auto spelled = [&words] {
      for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].size() != 1) return false;
        const QChar c = words[i].front();
        if (!c.isLetter() && !(i == words.size() - 1 && c.isPunct())) return false;
      }
      return words.size() >= 3;
    };
    if (spelled()) group = words.join(QString());
  }
  return groups.join(u' ');
}

}  // namespace

QString SpokenForm(const QString& line) {
  QString spoken = CloseLetterSpacing(line.trimmed());
  // A line break is no pause in speech; a mark at the end of each line is.
  if (!spoken.isEmpty() && !QStringLiteral(".,:;!?").contains(spoken.back())) spoken += u'.';
  return spoken;
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 0, 0);  // covers no pixel of the window
  hide();
}

void Announcer::Announce(const QStringList& lines) {
  QStringList spoken;
  for (const QString& line : lines) {
    const QString words = SpokenForm(line);
    if (!words.isEmpty()) spoken << words;
  }
  const QString message = spoken.join(u'\n');
  // The change of name keeps the screen reader's copy of the name current; it is not spoken,
  // as screen readers speak name changes only of the focused object. Appearing is, so the
  // widget, still showing the last message, hides and shows again.
  setAccessibleName(message);
  hide();
  show();
  emit Announced(message);
}

}  // namespace quadrel
