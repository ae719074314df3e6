/*
 * Holds an INI document as an ordered list of sections, each an ordered list of stored lines, to
 * compare with TStrIniFile on the same inputs. SetString parses text into that list and clears
 * changed; every writing method edits the list and sets changed; the reading methods and GetString
 * give it back. All section and key lookups go through FindSection and FindLine, which compare
 * names after Fold, so case does not matter there. Values are stored escaped: WriteString doubles
 * backslashes and turns line breaks into " \n", and ReadString undoes both.
 */
#pragma once

// A deliberately plain INI document for the fuzzer to hold TStrIniFile
// against: every rule written the obvious way, with linear searches, no
// shared text and no indexes. Slow, but easy to check by reading.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TIniModel
{
public:
    // name is the header's trimmed inside; each entry of lines is either "name=value" or, where a
    // line has no '=', the trimmed line itself.
    struct TSection
    {
        QString name;
        QStringList lines;
    };

    // Strips every code unit up to 0x20 from both ends, control characters included, so "\t k \t"
    // gives "k".
    static QString Trim(QStringView s)
    {
        qsizetype b = 0;
        qsizetype e = s.size();
        while (b < e && s[b].unicode() <= 0x20) {
            ++b;
        }
        while (e > b && s[e - 1].unicode() <= 0x20) {
            --e;
        }
        return s.sliced(b, e - b).toString();
    }

    // Upper case, one code point to one code point.
    static QString Fold(QStringView s)
    {
        QString out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            char32_t c = s[i].unicode();
            // Joins a surrogate pair so a code point outside the BMP is upper-cased as one
            // character; a surrogate without its partner is passed to toUpper on its own.
            if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
                ++i;
            }
            const char32_t u = QChar::toUpper(c);
            if (QChar::requiresSurrogates(u)) {
                out += QChar(QChar::highSurrogate(u));
                out += QChar(QChar::lowSurrogate(u));
            } else {
                out += QChar(static_cast<char16_t>(u));
            }
        }
        return out;
    }

    static bool HasName(const QString& line) { return line.contains(u'='); }
    // Everything before the first '=', untrimmed; the caller must have checked HasName.
    static QString NameOf(const QString& line) { return line.left(line.indexOf(u'=')); }

    void SetString(const QString& input)
    {
        QString text;
        // Copying stops at the first NUL. A LF not preceded by CR becomes the value escape instead
        // of a line break, so "k=a\nb" stays one line "k=a \nb" and ReadString returns "a\r\nb".
        for (qsizetype i = 0; i < input.size() && input[i] != QChar(0); ++i) {
            if (input[i] == u'\n' && (i == 0 || input[i - 1] != u'\r')) {
                text += QStringLiteral(" \\n");
            } else {
                text += input[i];
            }
        }
        sections.clear();
        QStringList lines;
        QString line;
        // Only CR ends a line; a LF right after it is skipped, so CRLF counts as one break.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r') {
                lines.append(line);
                line.clear();
                if (i + 1 < text.size() && text[i + 1] == u'\n') {
                    ++i;
                }
            } else {
                line += text[i];
            }
        }
        // A last line without a break is kept; a trailing CR adds no empty line.
        if (!line.isEmpty()) {
            lines.append(line);
        }
        for (const QString& l : lines) {
            const QString s = Trim(l);
            // Blank lines and ';' lines are dropped, so they never come back from GetString.
            if (s.isEmpty() || s.startsWith(u';')) {
                continue;
            }
            // "[]" makes a section with an empty name; a repeated name makes a second section,
            // which FindSection never reaches because the first one matches.
            if (s.startsWith(u'[') && s.endsWith(u']')) {
                sections.append({Trim(QStringView(s).sliced(1, s.size() - 2)), {}});
            } else if (!sections.isEmpty()) {
                const qsizetype eq = l.indexOf(u'=');
                // The name is trimmed but the value keeps its blanks, taken from the untrimmed
                // line: "  k = v " is stored as "k= v ".
                sections.last().lines.append(eq < 0 ? s : Trim(QStringView(l).left(eq)) + u'=' + l.mid(eq + 1));
            }
        }
        changed = false;
    }

    // Every section is written as header, lines and a blank line, all ending in CRLF; an empty
    // document gives an empty string.
    QString GetString() const
    {
        QString out;
        for (const TSection& s : sections) {
            out += u'[' + s.name + u"]\r\n";
            for (const QString& l : s.lines) {
                out += l + u"\r\n";
            }
            out += u"\r\n";
        }
        return out;
    }

    qsizetype FindSection(const QString& name) const
    {
        for (qsizetype i = 0; i < sections.size(); ++i) {
            if (Fold(sections[i].name) == Fold(name)) {
                return i;
            }
        }
        return -1;
    }

    qsizetype FindLine(qsizetype section, const QString& ident) const
    {
        // section must be a valid index, as FindSection returns it.
        const QStringList& lines = sections[section].lines;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Lines without '=' never match a key.
            if (HasName(lines[i]) && Fold(NameOf(lines[i])) == Fold(ident)) {
                return i;
            }
        }
        return -1;
    }

    QString ReadString(const QString& section, const QString& ident, const QString& def) const
    {
        const qsizetype s = FindSection(section);
        const qsizetype l = s < 0 ? -1 : FindLine(s, ident);
        if (l < 0) {
            return def;
        }
        // Value is everything after the first '='. It is unescaped in the reverse of WriteString's
        // order: "C:\x" + CRLF + "y" is stored as "C:\\x \ny" and read back unchanged.
        QString v = sections[s].lines[l].mid(sections[s].lines[l].indexOf(u'=') + 1);
        v.replace(QStringLiteral(" \\n"), QStringLiteral("\r\n"));
        v.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        return v;
    }

    void WriteString(const QString& section, const QString& ident, const QString& value)
    {
        // Set even when the value written equals the stored one.
        changed = true;
        QString v = value;
        v.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        // CRLF is replaced before a lone CR, so CRLF becomes one escape, not two.
        v.replace(QStringLiteral("\r\n"), QStringLiteral(" \\n"));
        v.replace(QStringLiteral("\r"), QStringLiteral(" \\n"));
        qsizetype s = FindSection(section);
        if (s < 0) {
            // A new section takes the name exactly as passed, untrimmed.
            sections.append({section, {}});
            s = sections.size() - 1;
        }
        const qsizetype l = FindLine(s, ident);
        if (l >= 0) {
            // The line is rebuilt with ident as passed now, so its spelling replaces the one
            // stored before.
            sections[s].lines[l] = ident + u'=' + v;
        } else {
            sections[s].lines.append(ident + u'=' + v);
        }
    }

    QStringList ReadSection(const QString& section) const
    {
        QStringList names;
        const qsizetype s = FindSection(section);
        if (s >= 0) {
            for (const QString& l : sections[s].lines) {
                // A line without '=' gives an empty entry, so the list has one entry per stored
                // line.
                names.append(HasName(l) ? NameOf(l) : QString());
            }
        }
        return names;
    }

    QStringList ReadSectionValues(const QString& section) const
    {
        const qsizetype s = FindSection(section);
        // Returns the stored lines as they are, values still escaped.
        return s < 0 ? QStringList() : sections[s].lines;
    }

    QStringList ReadSections() const
    {
        QStringList names;
        for (const TSection& s : sections) {
            names.append(s.name);
        }
        return names;
    }

    bool SectionExists(const QString& section) const
    {
        const qsizetype s = FindSection(section);
        // A section without lines counts as absent here, though ReadSections still lists it.
        return s >= 0 && !sections[s].lines.isEmpty();
    }

    bool ValueExists(const QString& section, const QString& ident) const
    {
        // Because ReadSection gives an empty name for a line without '=', an empty ident matches
        // such a line.
        for (const QString& name : ReadSection(section)) {
            if (Fold(name) == Fold(ident)) {
                return true;
            }
        }
        return false;
    }

    void WriteSectionValues(const QString& section, const QStringList& lines)
    {
        changed = true;
        qsizetype s = FindSection(section);
        if (s < 0) {
            sections.append({section, {}});
            s = sections.size() - 1;
        }
        // The lines are stored as given, neither trimmed nor escaped.
        sections[s].lines = lines;
    }

    void EraseSection(const QString& section)
    {
        changed = true;
        const qsizetype s = FindSection(section);
        if (s >= 0) {
            // Only the first section with that name is removed.
            sections.removeAt(s);
        }
    }

    void EraseSections(const QString& prefix, bool rovnaSePrefixu)
    {
        changed = true;
        // An empty prefix clears everything, whatever rovnaSePrefixu says.
        if (prefix.isEmpty()) {
            sections.clear();
            return;
        }
        // Walks backwards so removeAt does not shift sections not yet visited. Unlike FindSection
        // the match is case-sensitive; rovnaSePrefixu true removes the sections starting with
        // prefix, false removes all the others.
        for (qsizetype i = sections.size() - 1; i >= 0; --i) {
            if (sections[i].name.startsWith(prefix, Qt::CaseSensitive) == rovnaSePrefixu) {
                sections.removeAt(i);
            }
        }
    }

    void DeleteKey(const QString& section, const QString& ident)
    {
        // Set even when no key was removed.
        changed = true;
        const qsizetype s = FindSection(section);
        const qsizetype l = s < 0 ? -1 : FindLine(s, ident);
        if (l >= 0) {
            sections[s].lines.removeAt(l);
        }
    }

    void Clear()
    {
        changed = true;
        sections.clear();
    }

    QList<TSection> sections;
    // Set by every writing method and cleared only by SetString.
    bool changed = false;
};
