/*
 * Holds an INI document in memory as an ordered list of sections, each a name and its stored
 * lines, parsed from one text kept in FText; most parsed names and lines are views into that text
 * rather than copies. A read finds the section through a cached last hit or a section index built
 * on first use, then the line through that section's own index, and takes the text after "=",
 * unescaping it only when it holds a backslash. A write builds an "ident=escaped value" line,
 * appends the section or line when missing, and either updates the affected index in place or
 * invalidates it. Methods that touch the document take the mutex CS themselves or through the
 * method they call; the private helpers run under it. SetString and LoadFromFile replace
 * everything and clear the change flag, while writes, erases and Clear set it.
 */
#include "net/TStrIniFile.h"

#include "net/IniText.h"
#include "net/ValueText.h"

#include <QFile>
#include <QIODevice>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// A QString that points at characters owned by someone else, here the
// document's parsed text. Never handed out: callers get copies (Detached).
inline QString View(const char16_t* p, qsizetype n)
{
    // The result owns nothing: it is valid only while FText keeps these characters, and
    // isMutable() is false for it, which is how Detached tells it apart.
    return QString(QString::DataPointer::fromRawData(p, n));
}

// A copy that owns its characters: shares an ordinary string, copies a view.
inline QString Detached(const QString& s)
{
    // An ordinary string is returned as is and shared by Qt's implicit sharing; a view is copied,
    // so what a caller gets stays valid after the document is cleared or reparsed.
    return s.data_ptr().isMutable() ? s : QString(s.constData(), s.size());
}

} // namespace

TStrIniFile::TStrIniFile(const QString& text)
{
    SetString(text);
}

TStrIniFile::~TStrIniFile() = default;

void TStrIniFile::clearAll()
{
    // Parsed lines may point into FText, so the sections and the text are released together.
    FSections.clear();
    FText = QString();
    // The index and the cached last hit hold positions in FSections, which are all gone now.
    sectionsRemoved();
}

void TStrIniFile::sectionsRemoved()
{
    // Called after any erase: positions past the erased sections shift, so neither the index nor
    // the cached position may be reused.
    FSectionIndex.Invalidate();
    FLastSectionPos = -1;
}

void TStrIniFile::SetString(const QString& text)
{
    QMutexLocker lock(&CS);
    clearAll();
    // Keep the caller's text instead of copying it, unless it is borrowed
    // memory (which may go away) or mostly unused capacity.
    if (text.data_ptr().isMutable() && text.capacity() <= text.size() + text.size() / 4 + 64) {
        FText = text;
    } else {
        FText = QString(text.constData(), text.size());
    }
    parse();
    // Freshly set text counts as unchanged.
    FBylaZmenaDat = false;
}

// Splits FText into lines and sections. A CR, or CR LF, ends a line; a line
// feed without a CR before it belongs to the line and stands for " \n"; a NUL
// ends the text. Lines are views into FText wherever the stored line stands
// there unchanged; the rare others (a bare line feed, blanks before "=") get
// text of their own.
void TStrIniFile::parse()
{
    const char16_t* p = IniText::Units(FText);
    const char16_t* const end = p + FText.size();
    std::vector<QString> pending;
    pending.reserve(64);
    while (p < end) {
        const char16_t* const begin = p;
        const char16_t* eq = nullptr;
        bool bareLf = false;
        // Only the characters at which ScanLine stops are examined here; the loop records the '='
        // it meets and whether a line feed came before the CR, and stops at a CR or NUL.
        const char16_t* q = IniText::ScanLine<true>(p, end);
        while (q < end) {
            const char16_t c = *q;
            if (c == u'\r' || c == 0) {
                break;
            }
            if (c == u'=') {
                eq = q;
            } else if (c == u'\n') {
                bareLf = true;
            }
            q = eq ? IniText::ScanLine<false>(q + 1, end) : IniText::ScanLine<true>(q + 1, end);
        }
        // After a NUL, p jumps to the end, so anything behind it is never parsed.
        if (q == end || *q == 0) {
            p = end;
        } else {
            p = q + 1;
            // For "a=1\r\nb=2" the CR is at index 3; p becomes 4, which holds the line feed, and
            // moves on to 5, so CR LF ends one line, not two.
            if (p < end && *p == u'\n') {
                ++p;
            }
        }
        if (!bareLf) {
            addParsedLine(begin, q, eq, false, pending);
            continue;
        }
        // A line with a bare line feed cannot be a view: "a=x" LF "y" becomes "a=x \ny" with a
        // literal backslash and n, so the line gets text of its own.
        QString line;
        line.reserve((q - begin) + 16);
        for (const char16_t* c = begin; c < q; ++c) {
            if (*c == u'\n') {
                line += u" \\n";
            } else {
                line += QChar(*c);
            }
        }
        const char16_t* const lb = IniText::Units(line);
        const qsizetype lineEq = line.indexOf(u'=');
        // ownText is true because line is a local string that is destroyed when this iteration
        // ends.
        addParsedLine(lb, lb + line.size(), lineEq < 0 ? nullptr : lb + lineEq, true, pending);
    }
    // The lines after the last header go to the last section.
    closeSection(pending);
}

// Trims the line, drops blank and ';' lines, opens a section on a bracketed line, drops lines
// before the first header, and otherwise queues the line in pending for closeSection to move into
// the current section.
void TStrIniFile::addParsedLine(const char16_t* begin, const char16_t* end, const char16_t* eq, bool ownText,
                                std::vector<QString>& pending)
{
    // Fills a string in place; building a temporary and moving it costs a
    // store-to-load stall on every line.
    const auto setText = [ownText](QString& target, const char16_t* p, qsizetype n) {
        if (ownText) {
            target = QString(reinterpret_cast<const QChar*>(p), n);
        } else {
            // With ownText false the target is a raw view into FText and allocates nothing.
            target.data_ptr() = QString::DataPointer::fromRawData(p, n);
        }
    };
    const char16_t* b = begin;
    const char16_t* e = end;
    while (b < e && IniText::IsBlank(*b)) {
        ++b;
    }
    while (e > b && IniText::IsBlank(e[-1])) {
        --e;
    }
    // Blank and ';' comment lines are not stored, so GetString never writes them back.
    if (b == e || *b == u';') {
        return;
    }
    // Both brackets are needed after trimming, so "[a" is an ordinary line; "[ a ]" names the
    // section "a".
    if (*b == u'[' && e[-1] == u']') {
        // Queued lines must go to the previous section before the new one becomes
        // FSections.back().
        closeSection(pending);
        const char16_t* nb = b + 1;
        const char16_t* ne = e - 1;
        while (nb < ne && IniText::IsBlank(*nb)) {
            ++nb;
        }
        while (ne > nb && IniText::IsBlank(ne[-1])) {
            --ne;
        }
        FSections.emplace_back();
        setText(FSections.back().name, nb, ne - nb);
        return;
    }
    if (FSections.empty()) {
        return; // before the first section header
    }
    if (!eq) {
        setText(pending.emplace_back(), b, e - b);
        return;
    }
    const char16_t* nameEnd = eq;
    while (nameEnd > b && IniText::IsBlank(nameEnd[-1])) {
        --nameEnd;
    }
    if (nameEnd == eq) {
        // The line runs to end, not e, so blanks after the value stay: "a=1 " is stored as "a=1 ",
        // with only leading blanks dropped.
        setText(pending.emplace_back(), b, end - b);
        return;
    }
    // Blanks before "=": the stored line drops them, so it is not a piece of the text.
    QString line;
    line.reserve((nameEnd - b) + 1 + (end - eq - 1));
    line.append(reinterpret_cast<const QChar*>(b), nameEnd - b);
    line += u'=';
    line.append(reinterpret_cast<const QChar*>(eq + 1), end - eq - 1);
    pending.push_back(std::move(line));
}

void TStrIniFile::closeSection(std::vector<QString>& pending)
{
    // With no section open, pending is always empty, since addParsedLine drops lines before the
    // first header.
    if (FSections.empty() || pending.empty()) {
        return;
    }
    std::vector<QString>& lines = FSections.back().lines;
    lines.reserve(pending.size());
    std::move(pending.begin(), pending.end(), std::back_inserter(lines));
    pending.clear();
}

QString TStrIniFile::GetString() const
{
    QMutexLocker lock(&CS);
    // The first pass sums the exact length so the result is allocated once and left uninitialized;
    // the second pass must write exactly that many characters.
    qsizetype size = 0;
    for (const TSection& s : FSections) {
        // For section "a" with the line "x=1" the total is 1 + 6 + 3 + 2 = 12: "[a]" CR LF, "x=1"
        // CR LF, and CR LF.
        size += s.name.size() + 6; // "[" name "]" CR LF, and the empty line after the section
        for (const QString& l : s.lines) {
            size += l.size() + 2;
        }
    }
    QString out(size, Qt::Uninitialized);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    const auto put = [&w](const QString& s) {
        std::memcpy(w, s.constData(), static_cast<size_t>(s.size()) * sizeof(char16_t));
        w += s.size();
    };
    const auto crlf = [&w] {
        *w++ = u'\r';
        *w++ = u'\n';
    };
    for (const TSection& s : FSections) {
        *w++ = u'[';
        put(s.name);
        *w++ = u']';
        crlf();
        for (const QString& l : s.lines) {
            put(l);
            crlf();
        }
        // Each section, an empty one included, is followed by an empty line.
        crlf();
    }
    return out;
}

bool TStrIniFile::LoadFromFile(const QString& fileName, QString* error)
{
    QMutexLocker lock(&CS);
    QFile file(fileName);
    // On any failure the document is left as it was: clearAll runs only after the whole file has
    // been read.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    QString text = IniText::DecodeFileBytes(bytes);
    // In a file every line end ends a line, a bare line feed included: join
    // the lines again with CR LF, so that parsing sees no bare line feed.
    text = IniText::WithCrLfLineEnds(std::move(text));
    clearAll();
    FText = std::move(text);
    parse();
    // A loaded file counts as unchanged.
    FBylaZmenaDat = false;
    return true;
}

bool TStrIniFile::SaveToFile(const QString& fileName, TEncoding encoding, QString* error) const
{
    QMutexLocker lock(&CS);
    // Every line of the file ends in CR LF, also where a written value or
    // line brought a lone CR or line feed of its own.
    const QString text = IniText::WithCrLfLineEnds(GetString());
    QByteArray bytes;
    // Only the Unicode encodings get a byte order mark; Ansi uses the local 8-bit codec without
    // one.
    switch (encoding) {
    case TEncoding::Ansi:
        bytes = text.toLocal8Bit();
        break;
    case TEncoding::UTF8:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TEncoding::UTF16LE:
        bytes = QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
        break;
    case TEncoding::UTF16BE:
        bytes = QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text));
        break;
    }
    // Written beside the old file and renamed over it, so that a full disk
    // never leaves half a file behind.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    // Any failure before or at commit leaves the error text first, then cancelWriting discards
    // what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        file.cancelWriting();
        return false;
    }
    return true;
}

void TStrIniFile::Clear()
{
    QMutexLocker lock(&CS);
    clearAll();
    // Unlike clearAll, this is a change of the data and sets the flag.
    FBylaZmenaDat = true;
}

qsizetype TStrIniFile::findSection(QStringView name) const
{
    // Repeated lookups of one section, as in a run of reads from it, skip the index entirely.
    if (FLastSectionPos >= 0 && name == FLastSection) {
        return FLastSectionPos;
    }
    const auto nameOf = [this](qsizetype i, QStringView& n) {
        n = FSections[static_cast<size_t>(i)].name;
        return true;
    };
    if (!FSectionIndex.IsValid()) {
        // The index is built on first use after an invalidation, from the names nameOf gives by
        // position.
        FSectionIndex.Build(static_cast<qsizetype>(FSections.size()), nameOf);
    }
    const qsizetype pos = FSectionIndex.Find(name, nameOf);
    if (pos >= 0) {
        // Our own copy, reusing its buffer: the caller's string may be borrowed memory.
        FLastSection.resize(name.size());
        std::copy(name.begin(), name.end(), FLastSection.begin());
        FLastSectionPos = pos;
    }
    return pos;
}

qsizetype TStrIniFile::findLine(const TSection& section, QStringView ident, QStringView* name) const
{
    const auto nameOf = [&section](qsizetype i, QStringView& n) {
        // The section index and the cached hit stay valid across line edits; only this section's
        // index depends on its lines.
        return IniText::LineName(section.lines[static_cast<size_t>(i)], n);
    };
    if (!section.index.IsValid()) {
        section.index.Build(static_cast<qsizetype>(section.lines.size()), nameOf);
    }
    // name receives the found line's name as stored, which findValue needs to cut the value off.
    return section.index.Find(ident, nameOf, name);
}

qsizetype TStrIniFile::appendSection(const QString& name)
{
    FSections.emplace_back();
    // A copy, so the new name never points at the caller's memory.
    FSections.back().name = Detached(name);
    const qsizetype pos = static_cast<qsizetype>(FSections.size()) - 1;
    // The new section is only appended, so the index is extended instead of rebuilt.
    FSectionIndex.Added(pos, [this](qsizetype i, QStringView& n) {
        n = FSections[static_cast<size_t>(i)].name;
        return true;
    });
    return pos;
}

bool TStrIniFile::findValue(QStringView section, QStringView ident, QStringView& raw) const
{
    const qsizetype s = findSection(section);
    if (s < 0) {
        return false;
    }
    const TSection& sec = FSections[static_cast<size_t>(s)];
    QStringView name;
    const qsizetype l = findLine(sec, ident, &name);
    if (l < 0) {
        return false;
    }
    // For "port=80" the name has 4 characters and the value starts at 5: "80", still escaped and
    // pointing into the stored line.
    raw = QStringView(sec.lines[static_cast<size_t>(l)]).sliced(name.size() + 1);
    return true;
}

bool TStrIniFile::readValue(QStringView section, QStringView ident, QString& buffer, QStringView& value) const
{
    QStringView raw;
    if (!findValue(section, ident, raw)) {
        return false;
    }
    // Values without a backslash are used in place without allocating; otherwise buffer owns the
    // unescaped text, so value stays valid while buffer lives.
    if (raw.contains(u'\\')) {
        buffer = UnescapeValue(raw);
        value = buffer;
    } else {
        value = raw;
    }
    return true;
}

QString TStrIniFile::EscapeValue(const QString& value)
{
    // Only a backslash or a CR makes escaping necessary; any other value is returned shared.
    if (!value.contains(u'\\') && !value.contains(u'\r')) {
        return value;
    }
    QString out;
    out.reserve(value.size() + 16);
    IniText::AppendEscaped(out, value);
    return out;
}

QString TStrIniFile::UnescapeValue(QStringView raw)
{
    return IniText::Unescaped(raw);
}

QString TStrIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    QMutexLocker lock(&CS);
    QStringView raw;
    // Unlike the typed reads, this always returns a new string, never a view into the document.
    return findValue(section, ident, raw) ? UnescapeValue(raw) : def;
}

int TStrIniFile::ReadInteger(const QString& section, const QString& ident, int def) const
{
    QMutexLocker lock(&CS);
    QString buffer;
    QStringView value;
    return readValue(section, ident, buffer, value) ? ValueText::StrToIntDef(value, def) : def;
}

qint64 TStrIniFile::ReadInt64(const QString& section, const QString& ident, qint64 def) const
{
    QMutexLocker lock(&CS);
    QString buffer;
    QStringView value;
    return readValue(section, ident, buffer, value) ? ValueText::StrToInt64Def(value, def) : def;
}

bool TStrIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    // Any integer other than 0 is true; the default goes in as 1 or 0.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TStrIniFile::ReadFloat(const QString& section, const QString& name, double def) const
{
    QMutexLocker lock(&CS);
    QString buffer;
    QStringView value;
    return readValue(section, name, buffer, value) ? ValueText::StrToFloatDef(value, def) : def;
}

TDateTime TStrIniFile::ReadDateTime(const QString& section, const QString& name, TDateTime def) const
{
    QMutexLocker lock(&CS);
    QString buffer;
    QStringView value;
    return readValue(section, name, buffer, value) ? ValueText::StrToDateTimeDef(value, def, true) : def;
}

TDateTime TStrIniFile::ReadDate(const QString& section, const QString& name, TDateTime def) const
{
    // TDateTime keeps days in the integer part and the time in the fraction: for 45000.75 the date
    // is 45000 and ReadTime gives 0.75.
    return std::trunc(ReadDateTime(section, name, def));
}

TDateTime TStrIniFile::ReadTime(const QString& section, const QString& name, TDateTime def) const
{
    const TDateTime v = ReadDateTime(section, name, def);
    return v - std::trunc(v);
}

int TStrIniFile::ReadBinaryStream(const QString& section, const QString& name, QByteArray& value) const
{
    QMutexLocker lock(&CS);
    QString buffer;
    QStringView text;
    // A missing or empty value returns 0 and leaves value untouched; otherwise the bytes are
    // appended, not replacing what value held.
    if (!readValue(section, name, buffer, text) || text.isEmpty()) {
        return 0;
    }
    const QByteArray bytes = ValueText::HexToBin(text);
    value.append(bytes);
    return static_cast<int>(bytes.size());
}

int TStrIniFile::ReadBinaryStream(const QString& section, const QString& name, QIODevice& value) const
{
    QByteArray bytes;
    const int n = ReadBinaryStream(section, name, bytes);
    // A device that takes fewer bytes than were read gives 0.
    return n > 0 && value.write(bytes) != bytes.size() ? 0 : n;
}

void TStrIniFile::ReadSection(const QString& section, QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    const qsizetype s = findSection(section);
    if (s < 0) {
        return;
    }
    const TSection& sec = FSections[static_cast<size_t>(s)];
    strings.reserve(static_cast<qsizetype>(sec.lines.size()));
    QStringView name;
    for (const QString& l : sec.lines) {
        // A line without a name gives an empty entry, so the list has one entry for each line.
        strings.append(IniText::LineName(l, name) ? name.toString() : QString());
    }
}

void TStrIniFile::ReadSections(QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    strings.reserve(static_cast<qsizetype>(FSections.size()));
    for (const TSection& s : FSections) {
        strings.append(Detached(s.name));
    }
}

void TStrIniFile::ReadSectionValues(const QString& section, QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    const qsizetype s = findSection(section);
    if (s < 0) {
        return;
    }
    const TSection& sec = FSections[static_cast<size_t>(s)];
    strings.reserve(static_cast<qsizetype>(sec.lines.size()));
    for (const QString& l : sec.lines) {
        // The stored lines as they are, values still escaped.
        strings.append(Detached(l));
    }
}

bool TStrIniFile::SectionExists(const QString& section) const
{
    QMutexLocker lock(&CS);
    const qsizetype s = findSection(section);
    // A section that exists but holds no lines counts as absent.
    return s >= 0 && !FSections[static_cast<size_t>(s)].lines.empty();
}

// Built on the section's line names as ReadSection lists them, where a free
// line has the empty name.
bool TStrIniFile::ValueExists(const QString& section, const QString& ident) const
{
    QMutexLocker lock(&CS);
    const qsizetype s = findSection(section);
    if (s < 0) {
        return false;
    }
    const TSection& sec = FSections[static_cast<size_t>(s)];
    if (findLine(sec, ident) >= 0) {
        return true;
    }
    QStringView name;
    // An empty ident also matches a line that has no name at all.
    return ident.isEmpty() && std::any_of(sec.lines.begin(), sec.lines.end(),
                                          [&name](const QString& l) { return !IniText::LineName(l, name); });
}

void TStrIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    QMutexLocker lock(&CS);
    // The flag is set even when the written value equals the stored one.
    FBylaZmenaDat = true;
    qsizetype s = findSection(section);
    if (s < 0) {
        s = appendSection(section);
    }
    TSection& sec = FSections[static_cast<size_t>(s)];
    QString line;
    // The ident goes in as given; only the value is escaped.
    line.reserve(ident.size() + 1 + value.size());
    line += ident;
    line += u'=';
    IniText::AppendEscaped(line, value);
    const qsizetype found = findLine(sec, ident);
    if (found >= 0) {
        // The found line's name matches ident, so the index stays right.
        sec.lines[static_cast<size_t>(found)] = std::move(line);
        return;
    }
    sec.lines.push_back(std::move(line));
    // The line is only appended, so the index is extended instead of rebuilt.
    sec.index.Added(static_cast<qsizetype>(sec.lines.size()) - 1, [&sec](qsizetype i, QStringView& n) {
        return IniText::LineName(sec.lines[static_cast<size_t>(i)], n);
    });
}

void TStrIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TStrIniFile::WriteInt64(const QString& section, const QString& ident, qint64 value)
{
    WriteString(section, ident, QString::number(value));
}

void TStrIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    // Written as "1" or "0", which ReadBool reads back.
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TStrIniFile::WriteFloat(const QString& section, const QString& name, double value)
{
    WriteString(section, name, ValueText::FloatToStr(value));
}

void TStrIniFile::WriteDate(const QString& section, const QString& name, TDateTime value)
{
    WriteString(section, name, ValueText::DateToStr(value));
}

void TStrIniFile::WriteDateTime(const QString& section, const QString& name, TDateTime value)
{
    WriteString(section, name, ValueText::DateTimeToStr(value));
}

void TStrIniFile::WriteTime(const QString& section, const QString& name, TDateTime value)
{
    WriteString(section, name, ValueText::TimeToStr(value));
}

void TStrIniFile::WriteBinaryStream(const QString& section, const QString& name, const QByteArray& value)
{
    WriteString(section, name, ValueText::BinToHex(value));
}

void TStrIniFile::WriteBinaryStream(const QString& section, const QString& name, QIODevice& value)
{
    // Reads from the device's current position to its end.
    WriteBinaryStream(section, name, value.readAll());
}

void TStrIniFile::WriteSectionValues(const QString& section, const QStringList& strings)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    qsizetype s = findSection(section);
    if (s < 0) {
        s = appendSection(section);
    }
    TSection& sec = FSections[static_cast<size_t>(s)];
    // The lines are stored as given, without escaping; their names may all differ now, so the
    // index is dropped.
    sec.lines.clear();
    sec.lines.reserve(static_cast<size_t>(strings.size()));
    for (const QString& line : strings) {
        sec.lines.push_back(Detached(line));
    }
    sec.index.Invalidate();
}

void TStrIniFile::EraseSection(const QString& section)
{
    QMutexLocker lock(&CS);
    // The flag is set even when no such section exists.
    FBylaZmenaDat = true;
    const qsizetype s = findSection(section);
    if (s >= 0) {
        FSections.erase(FSections.begin() + s);
        sectionsRemoved();
    }
}

void TStrIniFile::EraseSections(const QString& prefix, bool rovnaSePrefixu)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    // An empty prefix clears every section whichever way rovnaSePrefixu is set.
    if (prefix.isEmpty()) {
        clearAll();
        return;
    }
    const auto removed = std::remove_if(FSections.begin(), FSections.end(), [&](const TSection& s) {
        // With prefix "Kasa" and sections "Kasa1" and "Sklad", true removes "Kasa1" and false
        // removes "Sklad"; the match is case-sensitive.
        return s.name.startsWith(prefix, Qt::CaseSensitive) == rovnaSePrefixu;
    });
    if (removed != FSections.end()) {
        FSections.erase(removed, FSections.end());
        sectionsRemoved();
    }
}

void TStrIniFile::DeleteKey(const QString& section, const QString& ident)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    const qsizetype s = findSection(section);
    if (s < 0) {
        return;
    }
    TSection& sec = FSections[static_cast<size_t>(s)];
    const qsizetype l = findLine(sec, ident);
    if (l >= 0) {
        // The lines after it shift down by one, so positions in the index no longer hold.
        sec.lines.erase(sec.lines.begin() + l);
        sec.index.Invalidate();
    }
}

bool TStrIniFile::BylaZmenaDat() const
{
    QMutexLocker lock(&CS);
    return FBylaZmenaDat;
}

void TStrIniFile::SetBylaZmenaDat(bool value)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = value;
}
