#include "net/TStrIniFile.h"

#include "net/ValueText.h"

#include <QFile>
#include <QMutexLocker>
#include <QStringConverter>

namespace {

QString NameOfLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

QStringView TrimControls(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && IsBlank(s[b])) {
        ++b;
    }
    while (e > b && IsBlank(s[e - 1])) {
        --e;
    }
    return s.mid(b, e - b);
}

} // namespace

TStrIniFile::TStrIniFile(const QString& text)
{
    SetString(text);
}

TStrIniFile::~TStrIniFile()
{
    for (TSection* s : FSections) {
        delete s;
    }
}

void TStrIniFile::invalidateSections()
{
    FSectionIndexValid = false;
    FSectionIndex.clear();
}

void TStrIniFile::SetString(const QString& input)
{
    QMutexLocker lock(&CS);
    // A bare line feed is a line break inside a value; CR LF ends a line.
    QString text;
    text.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c == u'\0') {
            break;
        }
        if (c == u'\n' && (i == 0 || input[i - 1] != u'\r')) {
            text += QStringLiteral(" \\n");
        } else {
            text += c;
        }
    }

    for (TSection* s : FSections) {
        delete s;
    }
    FSections.clear();
    invalidateSections();

    TSection* current = nullptr;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const QStringView line = QStringView(text).mid(pos, end - pos);
        pos = end;
        if (pos < n && text[pos] == u'\r') {
            ++pos;
        }
        if (pos < n && text[pos] == u'\n') {
            ++pos;
        }

        const QStringView s = TrimControls(line);
        if (s.isEmpty() || s[0] == u';') {
            continue;
        }
        if (s[0] == u'[' && s[s.size() - 1] == u']') {
            auto* section = new TSection;
            section->name = s.mid(1, s.size() - 2).trimmed().toString();
            FSections.push_back(section);
            current = section;
            continue;
        }
        if (!current) {
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            current->lines.append(s.toString());
        } else {
            current->lines.append(line.left(eq).trimmed() + u'=' + line.mid(eq + 1));
        }
    }
    FBylaZmenaDat = false;
}

QString TStrIniFile::GetString() const
{
    QMutexLocker lock(&CS);
    qsizetype size = 0;
    for (const TSection* s : FSections) {
        size += s->name.size() + 6;
        for (const QString& l : s->lines) {
            size += l.size() + 2;
        }
    }
    QString out;
    out.reserve(size);
    for (const TSection* s : FSections) {
        out += u'[';
        out += s->name;
        out += u"]\r\n";
        for (const QString& l : s->lines) {
            out += l;
            out += u"\r\n";
        }
        out += u"\r\n";
    }
    return out;
}

bool TStrIniFile::LoadFromFile(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        auto decode = QStringDecoder(QStringConverter::Utf16LE);
        text = decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        auto decode = QStringDecoder(QStringConverter::Utf16BE);
        text = decode(bytes.mid(2));
    } else {
        text = QString::fromLocal8Bit(bytes);
    }
    // In a file any line end ends a line; join them again with CR LF.
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            joined += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else if (c == u'\n') {
            joined += u"\r\n";
        } else {
            joined += c;
        }
    }
    SetString(joined);
    return true;
}

bool TStrIniFile::SaveToFile(const QString& fileName, TEncoding encoding, QString* error) const
{
    const QString text = GetString();
    QByteArray bytes;
    switch (encoding) {
    case TEncoding::Ansi:
        bytes = text.toLocal8Bit();
        break;
    case TEncoding::UTF8:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TEncoding::UTF16LE: {
        auto encode = QStringEncoder(QStringConverter::Utf16LE);
        bytes = QByteArray("\xFF\xFE") + QByteArray(encode(text));
        break;
    }
    case TEncoding::UTF16BE: {
        auto encode = QStringEncoder(QStringConverter::Utf16BE);
        bytes = QByteArray("\xFE\xFF") + QByteArray(encode(text));
        break;
    }
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

void TStrIniFile::Clear()
{
    QMutexLocker lock(&CS);
    for (TSection* s : FSections) {
        delete s;
    }
    FSections.clear();
    invalidateSections();
    FBylaZmenaDat = true;
}

const TStrIniFile::TSection* TStrIniFile::findSection(const QString& name) const
{
    if (!FSectionIndexValid) {
        FSectionIndex.clear();
        FSectionIndex.reserve(static_cast<qsizetype>(FSections.size()));
        for (int i = static_cast<int>(FSections.size()) - 1; i >= 0; --i) {
            FSectionIndex.insert(FSections[i]->name.toUpper(), i);
        }
        FSectionIndexValid = true;
    }
    const auto it = FSectionIndex.constFind(name.toUpper());
    return it == FSectionIndex.constEnd() ? nullptr : FSections[it.value()];
}

TStrIniFile::TSection* TStrIniFile::findSection(const QString& name)
{
    return const_cast<TSection*>(static_cast<const TStrIniFile*>(this)->findSection(name));
}

int TStrIniFile::findLine(const TSection& section, const QString& ident) const
{
    if (!section.indexValid) {
        section.index.clear();
        section.index.reserve(section.lines.size());
        for (int i = static_cast<int>(section.lines.size()) - 1; i >= 0; --i) {
            const QString& l = section.lines[i];
            const qsizetype eq = l.indexOf(u'=');
            if (eq >= 0) {
                section.index.insert(l.left(eq).toUpper(), i);
            }
        }
        section.indexValid = true;
    }
    return section.index.value(ident.toUpper(), -1);
}

QString TStrIniFile::EscapeValue(const QString& value)
{
    QString s = value;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" \\n"));
    s.replace(u'\r', QStringLiteral(" \\n"));
    return s;
}

QString TStrIniFile::UnescapeValue(QStringView raw)
{
    if (!raw.contains(u'\\')) {
        return raw.toString();
    }
    QString s = raw.toString();
    s.replace(QStringLiteral(" \\n"), QStringLiteral("\r\n"));
    s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return s;
}

QString TStrIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    QMutexLocker lock(&CS);
    const TSection* s = findSection(section);
    if (!s) {
        return def;
    }
    const int i = findLine(*s, ident);
    if (i < 0) {
        return def;
    }
    const QString& line = s->lines[i];
    return UnescapeValue(QStringView(line).mid(line.indexOf(u'=') + 1));
}

int TStrIniFile::ReadInteger(const QString& section, const QString& ident, int def) const
{
    const QString v = ReadString(section, ident, QString());
    return ValueText::StrToIntDef(v, def);
}

qint64 TStrIniFile::ReadInt64(const QString& section, const QString& ident, qint64 def) const
{
    const QString v = ReadString(section, ident, QString());
    return ValueText::StrToInt64Def(v, def);
}

bool TStrIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TStrIniFile::ReadFloat(const QString& section, const QString& name, double def) const
{
    return ValueText::StrToFloatDef(ReadString(section, name, QString()), def);
}

TDateTime TStrIniFile::ReadDateTime(const QString& section, const QString& name, TDateTime def) const
{
    return ValueText::StrToDateTimeDef(ReadString(section, name, QString()), def, true);
}

TDateTime TStrIniFile::ReadDate(const QString& section, const QString& name, TDateTime def) const
{
    const TDateTime v = ReadDateTime(section, name, def);
    return std::trunc(v);
}

TDateTime TStrIniFile::ReadTime(const QString& section, const QString& name, TDateTime def) const
{
    const TDateTime v = ReadDateTime(section, name, def);
    return v - std::trunc(v);
}

int TStrIniFile::ReadBinaryStream(const QString& section, const QString& name, QByteArray& value) const
{
    const QString text = ReadString(section, name, QString());
    if (text.isEmpty()) {
        return 0;
    }
    const QByteArray bytes = ValueText::HexToBin(text);
    value.append(bytes);
    return static_cast<int>(bytes.size());
}

void TStrIniFile::ReadSection(const QString& section, QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    const TSection* s = findSection(section);
    if (!s) {
        return;
    }
    strings.reserve(s->lines.size());
    for (const QString& l : s->lines) {
        strings.append(NameOfLine(l));
    }
}

void TStrIniFile::ReadSections(QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    for (const TSection* s : FSections) {
        strings.append(s->name);
    }
}

void TStrIniFile::ReadSectionValues(const QString& section, QStringList& strings) const
{
    QMutexLocker lock(&CS);
    strings.clear();
    if (const TSection* s = findSection(section)) {
        strings = s->lines;
    }
}

bool TStrIniFile::SectionExists(const QString& section) const
{
    QMutexLocker lock(&CS);
    const TSection* s = findSection(section);
    return s && !s->lines.isEmpty();
}

bool TStrIniFile::ValueExists(const QString& section, const QString& ident) const
{
    QMutexLocker lock(&CS);
    const TSection* s = findSection(section);
    return s && findLine(*s, ident) >= 0;
}

void TStrIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    TSection* s = findSection(section);
    if (!s) {
        s = new TSection;
        s->name = section;
        FSections.push_back(s);
        invalidateSections();
    }
    const QString line = ident + u'=' + EscapeValue(value);
    const int i = findLine(*s, ident);
    if (i >= 0) {
        s->lines[i] = line;
    } else {
        s->lines.append(line);
    }
    s->indexValid = false;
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

void TStrIniFile::WriteSectionValues(const QString& section, const QStringList& strings)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    TSection* s = findSection(section);
    if (!s) {
        s = new TSection;
        s->name = section;
        FSections.push_back(s);
        invalidateSections();
    }
    s->lines = strings;
    s->indexValid = false;
}

void TStrIniFile::EraseSection(const QString& section)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    const TSection* s = findSection(section);
    if (!s) {
        return;
    }
    for (auto it = FSections.begin(); it != FSections.end(); ++it) {
        if (*it == s) {
            delete *it;
            FSections.erase(it);
            break;
        }
    }
    invalidateSections();
}

void TStrIniFile::EraseSections(const QString& prefix, bool rovnaSePrefixu)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    if (prefix.isEmpty()) {
        for (TSection* s : FSections) {
            delete s;
        }
        FSections.clear();
        invalidateSections();
        return;
    }
    for (int i = static_cast<int>(FSections.size()) - 1; i >= 0; --i) {
        const bool begins = FSections[i]->name.startsWith(prefix, Qt::CaseSensitive);
        if (begins == rovnaSePrefixu) {
            delete FSections[i];
            FSections.erase(FSections.begin() + i);
        }
    }
    invalidateSections();
}

void TStrIniFile::DeleteKey(const QString& section, const QString& ident)
{
    QMutexLocker lock(&CS);
    FBylaZmenaDat = true;
    TSection* s = findSection(section);
    if (!s) {
        return;
    }
    const int i = findLine(*s, ident);
    if (i >= 0) {
        s->lines.removeAt(i);
        s->indexValid = false;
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
