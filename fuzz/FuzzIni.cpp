// Fuzz target for INI text: any bytes, read as UTF-16 code units (low byte
// first), are parsed by TStrIniFile and by a plain reference model
// (TIniModel.h), and both must agree on everything they answer.
//
// The units up to the first NUL are the INI text (parsing stops there); the
// units after it drive a sequence of reads and writes on both documents,
// with names taken from the document itself, case-changed variants and a
// few fixed ones, so that lookups mostly hit.

#include "TIniModel.h"

#include "net/TStrIniFile.h"
#include "net/ValueText.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Aborts, naming the disagreeing call, so the fuzzer records the input as a crash.
void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "TStrIniFile and the model disagree: %s\n", what);
        std::abort();
    }
}

// Compares bit patterns rather than values: a NaN equals the same NaN, while 0.0 and -0.0 differ.
bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the operation script one code unit at a time; zeros when used up.
class TScript
{
public:
    // FP and FN are the script's units and their count; FI is the next unit to read. Next gives 0
    // once the units are used up, and Text stops at the end, so it may return fewer units than
    // asked for.
    TScript(const char16_t* p, qsizetype n) : FP(p), FN(n) {}
    bool AtEnd() const { return FI >= FN; }
    unsigned Next() { return FI < FN ? FP[FI++] : 0u; }
    QString Text(qsizetype length)
    {
        QString s;
        for (qsizetype i = 0; i < length && FI < FN; ++i) {
            s += QChar(FP[FI++]);
        }
        return s;
    }

private:
    const char16_t* FP;
    qsizetype FN;
    qsizetype FI = 0;
};

// The low two bits pick the spelling: e.g. how = 6 gives 6 % 4 = 2, the lower-case name.
QString Variant(const QString& name, unsigned how)
{
    switch (how % 4) {
    case 0:
        return name;
    case 1:
        return name.toUpper();
    case 2:
        return name.toLower();
    default:
        return u' ' + name; // blanks count in lookups
    }
}

// Names come from the model, so both documents are asked the same thing. When the low two bits are
// nonzero and sections exist, an existing name is taken: e.g. u = 0x105 with three sections gives
// index 65 % 3 = 2 and spelling 1, upper case. Otherwise one case in five reads up to seven units
// of fresh text, and the rest take a fixed name, the empty one included; u = 0 gives "Hlavicka".
QString PickSection(const TIniModel& model, TScript& script)
{
    const unsigned u = script.Next();
    const QStringList names = model.ReadSections();
    static const QString fixed[] = {QStringLiteral("Hlavicka"), QStringLiteral("Objekt1"), QStringLiteral("ŠÍŘKA"),
                                    QString()};
    if (!names.isEmpty() && (u & 3) != 0) {
        return Variant(names[(u >> 2) % names.size()], u >> 8);
    }
    if ((u >> 2) % 5 == 4) {
        return script.Text(script.Next() % 8);
    }
    return fixed[(u >> 2) % 4];
}

// Picks a key exactly as PickSection picks a section, from the model's keys in that section.
QString PickKey(const TIniModel& model, const QString& section, TScript& script)
{
    const unsigned u = script.Next();
    const QStringList names = model.ReadSection(section);
    static const QString fixed[] = {QStringLiteral("Sirka"), QStringLiteral("Šířka"), QStringLiteral("ID"), QString()};
    if (!names.isEmpty() && (u & 3) != 0) {
        return Variant(names[(u >> 2) % names.size()], u >> 8);
    }
    if ((u >> 2) % 5 == 4) {
        return script.Text(script.Next() % 8);
    }
    return fixed[(u >> 2) % 4];
}

// The model keeps only strings, so each typed read from TStrIniFile must equal the model's string
// run through the ValueText conversion with the same default. A missing or non-numeric value makes
// ReadBool true, and "0" makes it false.
void CompareTyped(const TStrIniFile& ini, const TIniModel& model, const QString& s, const QString& k)
{
    const QString v = model.ReadString(s, k, QString());
    Check(ini.ReadInteger(s, k, -7) == ValueText::StrToIntDef(v, -7), "ReadInteger");
    Check(ini.ReadInt64(s, k, -7) == ValueText::StrToInt64Def(v, -7), "ReadInt64");
    Check(ini.ReadBool(s, k, true) == (ValueText::StrToIntDef(v, 1) != 0), "ReadBool");
    Check(SameDouble(ini.ReadFloat(s, k, 0.25), ValueText::StrToFloatDef(v, 0.25)), "ReadFloat");
    Check(SameDouble(ini.ReadDateTime(s, k, -3.5), ValueText::StrToDateTimeDef(v, -3.5, true)), "ReadDateTime");
    // The buffer starts as "x", so the check requires ReadBinaryStream to append the decoded bytes
    // and return their count; an empty value expects none.
    QByteArray bytes("x");
    const int n = ini.ReadBinaryStream(s, k, bytes);
    const QByteArray expected = v.isEmpty() ? QByteArray() : ValueText::HexToBin(v);
    Check(n == expected.size() && bytes == "x" + expected, "ReadBinaryStream");
}

// Runs at most 64 steps. Each step reads an operation and a section name before any other units;
// ops 0-1 and 5-7 take two and three of the sixteen values, which weights reads and writes.
void RunScript(TStrIniFile& ini, TIniModel& model, TScript& script)
{
    for (int step = 0; step < 64 && !script.AtEnd(); ++step) {
        const unsigned op = script.Next() % 16;
        const QString s = PickSection(model, script);
        switch (op) {
        case 0:
        case 1: {
            const QString k = PickKey(model, s, script);
            Check(ini.ReadString(s, k, QStringLiteral("-")) == model.ReadString(s, k, QStringLiteral("-")),
                  "ReadString");
            break;
        }
        case 2:
            CompareTyped(ini, model, s, PickKey(model, s, script));
            break;
        case 3: {
            // Pre-filled so that the check catches a list that is appended to instead of replaced.
            QStringList names{QStringLiteral("stale")};
            ini.ReadSection(s, names);
            Check(names == model.ReadSection(s), "ReadSection");
            ini.ReadSectionValues(s, names);
            Check(names == model.ReadSectionValues(s), "ReadSectionValues");
            break;
        }
        case 4: {
            const QString k = PickKey(model, s, script);
            Check(ini.SectionExists(s) == model.SectionExists(s), "SectionExists");
            Check(ini.ValueExists(s, k) == model.ValueExists(s, k), "ValueExists");
            break;
        }
        case 5:
        case 6:
        case 7: {
            const QString k = PickKey(model, s, script);
            // The value takes up to 23 units.
            const QString v = script.Text(script.Next() % 24);
            ini.WriteString(s, k, v);
            model.WriteString(s, k, v);
            break;
        }
        case 8: {
            QStringList lines;
            // Up to three lines of up to eleven units each.
            for (unsigned i = script.Next() % 4; i > 0; --i) {
                lines.append(script.Text(script.Next() % 12));
            }
            ini.WriteSectionValues(s, lines);
            model.WriteSectionValues(s, lines);
            break;
        }
        case 9:
            ini.EraseSection(s);
            model.EraseSection(s);
            break;
        case 10: {
            // The prefix is the first 0 to 3 characters of the section name; the next unit's low
            // bit gives rovna.
            const QString prefix = s.left(static_cast<qsizetype>(script.Next() % 4));
            const bool rovna = script.Next() & 1;
            ini.EraseSections(prefix, rovna);
            model.EraseSections(prefix, rovna);
            break;
        }
        case 11: {
            const QString k = PickKey(model, s, script);
            ini.DeleteKey(s, k);
            model.DeleteKey(s, k);
            break;
        }
        case 12:
            // Only one unit value in eight clears, which keeps emptied documents rare.
            if (script.Next() % 8 == 0) {
                ini.Clear();
                model.Clear();
            }
            break;
        case 13: {
            // Through the text and back, as a message travels.
            const QString text = ini.GetString();
            Check(text == model.GetString(), "GetString");
            ini.SetString(text);
            model.SetString(text);
            break;
        }
        case 14: {
            QStringList names;
            ini.ReadSections(names);
            Check(names == model.ReadSections(), "ReadSections");
            break;
        }
        default: {
            // Op 15: the model stores the same bytes as hex text under "Bin".
            QBuffer buffer;
            buffer.setData(script.Text(script.Next() % 6).toUtf8());
            buffer.open(QIODevice::ReadOnly);
            ini.WriteBinaryStream(s, QStringLiteral("Bin"), buffer);
            model.WriteString(s, QStringLiteral("Bin"), ValueText::BinToHex(buffer.data()));
            break;
        }
        }
        // Checked after every step, reads included, so a read must not set the change flag.
        Check(ini.BylaZmenaDat() == model.changed, "BylaZmenaDat");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two bytes make one unit, low byte first, e.g. 0x41 0x00 gives 'A'; an odd last byte is
    // dropped.
    const qsizetype units = static_cast<qsizetype>(size / 2);
    QString input(units, Qt::Uninitialized);
    char16_t* w = reinterpret_cast<char16_t*>(input.data());
    for (qsizetype i = 0; i < units; ++i) {
        w[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }

    // Both parse the whole input, script units included.
    TStrIniFile ini(input);
    TIniModel model;
    model.SetString(input);
    const QString text = ini.GetString();
    Check(text == model.GetString(), "GetString after parsing");

    // A parsed document written out reads back as the same document.
    const TStrIniFile again(text);
    Check(again.GetString() == text, "GetString after reparsing");

    // The script is everything after the first NUL, e.g. "[A]" NUL "xyz" gives three units;
    // without a NUL no script runs.
    const qsizetype nul = input.indexOf(QChar(0));
    if (nul >= 0) {
        TScript script(w + nul + 1, units - nul - 1);
        RunScript(ini, model, script);
        Check(ini.GetString() == model.GetString(), "GetString after the script");
    }
    return 0;
}
