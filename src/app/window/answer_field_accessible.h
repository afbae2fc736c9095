// What screen readers learn of the answer field.
#pragma once

#include <QAccessibleInterface>

namespace quadrel {

class AnswerField;

// The answer field as screen readers see it: an editable text in which the whole text is one run
// without attributes. Qt's own line edit reports a run of no characters at each offset; Orca
// then reads the field, as it takes the focus, without its last character ("x^" for "x^2").
QAccessibleInterface* AnswerFieldTextOf(AnswerField* field);

}  // namespace quadrel
