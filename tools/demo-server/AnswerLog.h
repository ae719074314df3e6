#pragma once

#include <QString>

class TTermForm;

// The server's log line of an operator's answer, read into the form it
// answers: form, exit object and code, parameter, scanned code, the focused
// object and the value of every input object by system name, e.g.
//   form 100 Login exit 60001/0 focus 21 | Jmeno="Novák" Heslo=*** Zapamatovat=1
// Passwords and PINs are never written; a drawing is written as its size.
namespace AnswerLog {

QString Popis(const TTermForm& aForm);

} // namespace AnswerLog
