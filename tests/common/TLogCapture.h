#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Takes what the code under test logs through Qt's logging categories while
// it lives, instead of letting it reach standard error. rules are filter
// rules in force meanwhile (e.g. "virodi.net.info=true"); the categories'
// own defaults hold for everything else. Only one capture at a time.
class TLogCapture
{
public:
    struct TLine
    {
        QString Category;
        QtMsgType Type = QtDebugMsg;
        QString Text;
    };

    explicit TLogCapture(const QString& rules = QString());
    ~TLogCapture();
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    // The lines of one category, in the order logged.
    QList<TLine> Lines(QStringView category) const;
    // Waits (running the event loop) until a line of the category contains part.
    bool WaitFor(QStringView category, QStringView part, int ms) const;
    // Everything captured, one "category type: text" per line, for failure messages.
    std::string Dump() const;

    static const char* TypeName(QtMsgType type);
};
