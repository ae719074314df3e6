#pragma once

#include "net/TDateTime.h"
#include "net/TNameIndex.h"

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// An INI document held in memory and converted to and from one string.
//
// Every payload exchanged with the server is one of these: the message
// header, the start-up announcement, the server's settings, form scripts,
// term data and received files. Text is kept as UTF-16 code units exactly as
// received; scrambled payloads may carry any 16-bit value, so nothing is
// validated or normalised.
//
// Sections and lines keep their order; duplicates are kept and every lookup
// finds the first one. Names match by Unicode upper-case folding. Values are
// stored escaped: a backslash as two, a line break inside a value as " \n".
//
// A parsed document keeps the text it was given (shared, not copied) and its
// lines point into it; only lines written later own their text. Lookups go
// through hash indexes of the folded names, built on first use.
//
// One instance may be shared between threads: every operation holds the
// instance's recursive lock for its whole duration.
class TStrIniFile
{
public:
    enum class TEncoding
    {
        Ansi,
        UTF8,
        UTF16LE,
        UTF16BE
    };

    explicit TStrIniFile(const QString& text = QString());
    ~TStrIniFile();
    TStrIniFile(const TStrIniFile&) = delete;
    TStrIniFile& operator=(const TStrIniFile&) = delete;

    // Replaces the content by the parse of text. CR or CR LF ends a line; a
    // bare line feed stands for a line break inside a value; a NUL ends the text.
    void SetString(const QString& text);
    // Every section as "[name]", its stored lines and an empty line, each
    // followed by CR LF.
    QString GetString() const;

    // A byte-order mark selects UTF-8 or UTF-16, without one the locale's
    // 8-bit encoding is used; in a file every line end ends a line. Errors
    // (missing file, no access) return false with a message and leave the
    // content unchanged.
    bool LoadFromFile(const QString& fileName, QString* error = nullptr);
    // Writes GetString in the encoding, after its byte-order mark (none for
    // Ansi), every line ending in CR LF. A failure leaves the old file as it was.
    bool SaveToFile(const QString& fileName, TEncoding encoding = TEncoding::Ansi, QString* error = nullptr) const;
    void UpdateFile() {}
    void Clear();

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    qint64 ReadInt64(const QString& section, const QString& ident, qint64 def) const;
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    double ReadFloat(const QString& section, const QString& name, double def) const;
    TDateTime ReadDate(const QString& section, const QString& name, TDateTime def) const;
    TDateTime ReadDateTime(const QString& section, const QString& name, TDateTime def) const;
    TDateTime ReadTime(const QString& section, const QString& name, TDateTime def) const;
    // Appends the decoded bytes to value and returns their number.
    int ReadBinaryStream(const QString& section, const QString& name, QByteArray& value) const;
    // Writes the decoded bytes at the device's current position; returns their number.
    int ReadBinaryStream(const QString& section, const QString& name, QIODevice& value) const;

    // The names of the section's lines, an empty text for a free line.
    void ReadSection(const QString& section, QStringList& strings) const;
    void ReadSections(QStringList& strings) const;
    // The section's lines as stored, values escaped.
    void ReadSectionValues(const QString& section, QStringList& strings) const;
    // An empty section counts as missing.
    bool SectionExists(const QString& section) const;
    // True when a line name as ReadSection lists it matches ident.
    bool ValueExists(const QString& section, const QString& ident) const;

    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteInt64(const QString& section, const QString& ident, qint64 value);
    void WriteBool(const QString& section, const QString& ident, bool value);
    void WriteFloat(const QString& section, const QString& name, double value);
    void WriteDate(const QString& section, const QString& name, TDateTime value);
    void WriteDateTime(const QString& section, const QString& name, TDateTime value);
    void WriteTime(const QString& section, const QString& name, TDateTime value);
    void WriteBinaryStream(const QString& section, const QString& name, const QByteArray& value);
    // Stores the device's bytes from its current position to its end.
    void WriteBinaryStream(const QString& section, const QString& name, QIODevice& value);
    // Replaces the section's lines by strings as they are, neither escaped nor checked.
    void WriteSectionValues(const QString& section, const QStringList& strings);

    void EraseSection(const QString& section);
    // Empty prefix: everything. Otherwise removes the sections that begin with
    // the prefix (case-sensitive) when rovnaSePrefixu, the others when not.
    void EraseSections(const QString& prefix, bool rovnaSePrefixu);
    void DeleteKey(const QString& section, const QString& ident);

    // Set by every change, cleared by SetString.
    bool BylaZmenaDat() const;
    void SetBylaZmenaDat(bool value);

    static QString EscapeValue(const QString& value);
    static QString UnescapeValue(QStringView raw);

private:
    // A section and its stored lines: key lines "name=escaped value" and free
    // lines. A parsed line or name is a view into FText, a written one has
    // text of its own. A line's name ends at its first "=", found on demand.
    struct TSection
    {
        QString name;
        std::vector<QString> lines;
        mutable TNameIndex index; // of the line names
    };

    void parse();
    void addParsedLine(const char16_t* begin, const char16_t* end, const char16_t* eq, bool ownText,
                       std::vector<QString>& pending);
    void closeSection(std::vector<QString>& pending);
    void clearAll();
    void sectionsRemoved();

    qsizetype findSection(QStringView name) const;
    qsizetype findLine(const TSection& section, QStringView ident, QStringView* name = nullptr) const;
    qsizetype appendSection(const QString& name);
    bool findValue(QStringView section, QStringView ident, QStringView& raw) const;
    bool readValue(QStringView section, QStringView ident, QString& buffer, QStringView& value) const;

    mutable QRecursiveMutex CS;
    QString FText; // the parsed text; never modified, so views into it stay valid
    std::vector<TSection> FSections;
    mutable TNameIndex FSectionIndex;
    // The section found by the last lookup: reading a form reads many keys
    // of one section in a row.
    mutable QString FLastSection;
    mutable qsizetype FLastSectionPos = -1;
    bool FBylaZmenaDat = false;
};
