// Speed and memory of TStrIniFile on a realistic form script, side by side
// with two widely used INI readers (SimpleIni, inih) on the same text.
//
// The script: [Hlavicka], [DefForm], N object sections "Objekt1".."ObjektN"
// of 15 to 25 keys each, and a few browser objects whose Items value is one
// line of several hundred thousand characters. The peers get the same text
// as UTF-8, their native input.

#include "net/TStrIniFile.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#ifdef VIRODI_BENCH_SIMPLEINI
// Header-only use, as upstream ships it; UTF-8 in and out needs no converter.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#endif
#ifdef VIRODI_BENCH_INIH
#include <ini.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------
// The form script

enum class TKind
{
    Int,
    Bool,
    Text
};

// Each key's kind decides two things: which read call ReadAll makes for it, and what kind of value
// MakeScript writes for it.
struct TKeyDef
{
    const char* name;
    TKind kind;
};

// Every key the form reader asks for; the first 15 are in every object.
constexpr TKeyDef kObjectKeys[] = {
    {"Typ", TKind::Text},       {"ID", TKind::Int},         {"PoziceX", TKind::Int},    {"PoziceY", TKind::Int},
    {"Sirka", TKind::Int},      {"Vyska", TKind::Int},      {"Caption", TKind::Text},   {"Barva", TKind::Int},
    {"BarvaPisma", TKind::Int}, {"FontVyska", TKind::Int},  {"FontTucne", TKind::Bool}, {"FontKurziva", TKind::Bool},
    {"Zarovnani", TKind::Text}, {"Viditelny", TKind::Bool}, {"Povoleny", TKind::Bool},  {"Hint", TKind::Text},
    {"TabOrder", TKind::Int},   {"Hodnota", TKind::Text},   {"Format", TKind::Text},    {"MaxDelka", TKind::Int},
    {"ExitKod", TKind::Int},    {"Klavesa", TKind::Int},    {"SysName", TKind::Text},   {"WordWrap", TKind::Bool},
    {"Podtrzeny", TKind::Bool},
};
// MakeScript writes the first 15 keys of every object and then 0 to 10 more (Below(11)), so an
// object has 15 to 25 keys. ReadAll still asks for all 25, so the absent keys exercise each
// reader's default path.
constexpr int kMandatoryKeys = 15;

// These keys are read only in the browser sections, which come after the plain objects. Items must
// stay last for the lastText check in ParseAndReadAll to hold.
constexpr TKeyDef kBrowserKeys[] = {
    {"SloupceSysName", TKind::Text}, {"SloupceText", TKind::Text},
    {"SloupceSirka", TKind::Text},   {"SloupceZarovnani", TKind::Text},
    {"KeyColumn", TKind::Text},      {"ItemID", TKind::Text},
    {"Items", TKind::Text},
};

// Most captions contain Czech letters, which take two bytes each in UTF-8 but one UTF-16 unit.
// This is why the UTF-8 byte counts and the QString lengths of the script differ.
const char* const kCaptions[] = {
    "Počet kusů na paletě",
    "Šířka role (mm)",
    "Přihlášení obsluhy",
    "Výdej materiálu – linka",
    "Čárový kód štítku",
    "Příjem zboží na sklad",
    "Ukončit směnu",
    "Kontrola kvality – vzorek",
    "Zpět",
    "Uložit změny",
    "Žádost o údržbu stroje",
    "Objednávka č.",
};
// MakeScript picks a type with Below(8), so that bound must change together with the number of
// entries here.
const char* const kTypes[] = {"Label", "Button", "Edit", "CheckBox", "ComboBox", "Image", "Bevel", "DateEdit"};

// A xorshift generator with fixed shifts. The same seed always yields the same script, so every
// run and every reader sees identical text.
struct TRandom
{
    std::uint64_t state;
    std::uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // After shifting out 11 bits, the cast keeps the low 32 of the remaining 53 bits.
        return static_cast<std::uint32_t>(state >> 11);
    }
    // Returns 0 to n - 1 by taking a remainder. Below(8) never reaches 8, so it is always a valid
    // index into kTypes.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// Holds the same script twice: as a QString for TStrIniFile, and as UTF-8 for the other readers.
// It also carries the counts the benchmarks need to check what was read.
struct TScript
{
    QString text;
    std::string utf8;
    int objects = 0;
    int browsers = 0;
    qsizetype itemsLength = 0;    // UTF-16 characters of one browser's stored Items value
    qsizetype itemsUnescaped = 0; // the same after reading, each " \n" read as CR LF
    size_t itemsBytes = 0;        // the stored value as UTF-8
};

// Items: one browser row per line, cells separated by tabs; the rows are
// separated by the escaped line break " \n", so the value is one long line.
std::string MakeItems(TRandom& rnd, int rows)
{
    // The reservation assumes about 48 bytes per row. Shorter random numbers only leave some
    // reserve unused.
    std::string s;
    s.reserve(static_cast<size_t>(rows) * 48);
    for (int r = 0; r < rows; ++r) {
        // Row keys start at 100000, so every row's first cell is a distinct six-digit number.
        s += std::to_string(100000 + r);
        s += "\tPaleta ";
        s += std::to_string(rnd.Below(900) + 100);
        s += "\tŠarže ";
        s += static_cast<char>('A' + rnd.Below(26));
        s += std::to_string(rnd.Below(10000));
        s += "\t";
        s += std::to_string(rnd.Below(5000));
        s += ",";
        s += std::to_string(rnd.Below(100));
        s += "\t202612";
        s += std::to_string(10 + rnd.Below(18));
        // The C++ literal writes three characters: a space, a backslash and n. Reading each one
        // back as two characters (CR LF) makes the unescaped value one character per row shorter,
        // which is what itemsUnescaped records.
        s += " \\n";
    }
    return s;
}

TScript MakeScript(int objects, int browsers, int rowsPerBrowser)
{
    // The seed depends on the object count, so each ObjectsOnly size gets its own text, which is
    // still the same from run to run.
    TRandom rnd{0x5EEDF00DULL + static_cast<std::uint64_t>(objects)};
    std::string s;
    // Roughly 420 bytes per object plus 48 per browser row, so the string is not reallocated while
    // it grows.
    s.reserve(static_cast<size_t>(objects) * 420 + static_cast<size_t>(browsers) * rowsPerBrowser * 48);
    s += "[Hlavicka]\r\nInstanceName=ZODozuzo\r\nIDTerm=17\r\nPacketID=4711\r\nTypZpravy=3\r\n\r\n";
    // The DefForm section holds both Sirka and the non-ASCII key Šířka, each set to 1024.
    // BM_UnicodeCase looks up the latter in upper case and accepts only the value 1024.
    s += "[DefForm]\r\nID=1203\r\nSysName=VydejMaterialu\r\nCaption=Výdej materiálu na linku\r\n"
         "Sirka=1024\r\nVyska=768\r\nBarva=14078934\r\nScanner=1\r\nAutoRefreshInterval=0\r\n"
         "PopisStavu=Čeká na naskladnění\r\nŠířka=1024\r\n";
    // Browsers are written as further Objekt sections, so the declared count includes them.
    s += "PocetObjektu=" + std::to_string(objects + browsers) + "\r\n\r\n";
    for (int i = 1; i <= objects; ++i) {
        s += "[Objekt" + std::to_string(i) + "]\r\n";
        // present is between 15 and 25, and the keys are always a prefix of kObjectKeys. An object
        // never has a later key without all the earlier ones.
        const int present = kMandatoryKeys + rnd.Below(11);
        for (int k = 0; k < present; ++k) {
            const TKeyDef& key = kObjectKeys[k];
            s += key.name;
            s += '=';
            // Key 0 is Typ and key 1 is ID. ID equals the section number, so Objekt57 has ID=57.
            if (k == 0) {
                s += kTypes[rnd.Below(8)];
            } else if (k == 1) {
                s += std::to_string(i);
            } else if (key.kind == TKind::Int) {
                // Keys 7 and 8 (Barva and BarvaPisma) get a 24-bit value from 0 to 16777215. Every
                // other integer key gets 0 to 1023.
                s += std::to_string(rnd.Below(k == 7 || k == 8 ? 16777216 : 1024));
            } else if (key.kind == TKind::Bool) {
                s += rnd.Below(2) ? '1' : '0';
            } else if (k == 12) {
                // Indexing the string literal gives a single letter, L, C or R, for Zarovnani.
                s += "LCR"[rnd.Below(3)];
            } else {
                // The remaining text keys (Caption, Hint, Hodnota, Format, SysName) get a caption,
                // a space and a number from 0 to 999, for example "Zpět 42".
                s += kCaptions[rnd.Below(12)];
                s += ' ';
                s += std::to_string(rnd.Below(1000));
            }
            s += "\r\n";
        }
        s += "\r\n";
    }
    // Each browser's Items has the same row count but random numbers of varying length. These
    // variables end up holding the last browser's sizes, which matches the last Items value that
    // ReadAll sees.
    qsizetype itemsLength = 0;
    size_t itemsBytes = 0;
    for (int b = 1; b <= browsers; ++b) {
        // Browser sections are numbered after the plain objects, objects + 1 to objects +
        // browsers, and their ID matches the section number. Items is the last key of each
        // section.
        s += "[Objekt" + std::to_string(objects + b) + "]\r\nTyp=Browser\r\nID=" + std::to_string(objects + b) +
             "\r\nPoziceX=0\r\nPoziceY=120\r\nSirka=1024\r\nVyska=600\r\nCaption=Palety na skladě\r\n"
             "SloupceSysName=ID\tPaleta\tSarze\tMnozstvi\tDatum\t\r\n"
             "SloupceText=Číslo\tPaleta\tŠarže\tMnožství\tDatum\t\r\nSloupceSirka=80\t120\t120\t90\t100\t\r\n"
             "SloupceZarovnani=RLLRC\r\nKeyColumn=ID\r\nItemID=100000\r\nItems=";
        const std::string items = MakeItems(rnd, rowsPerBrowser);
        // The length is counted in UTF-16 units by decoding the UTF-8. Each Š counts as one unit
        // here but two bytes in itemsBytes.
        itemsLength = static_cast<qsizetype>(QString::fromUtf8(items).size());
        itemsBytes = items.size();
        s += items;
        s += "\r\n\r\n";
    }
    TScript script;
    script.utf8 = std::move(s);
    // QString::fromStdString decodes UTF-8, so both forms hold the same characters.
    script.text = QString::fromStdString(script.utf8);
    script.objects = objects;
    script.browsers = browsers;
    script.itemsLength = itemsLength;
    // Each row's escape becomes one character shorter when read. For 12000 rows, the unescaped
    // length is itemsLength - 12000.
    script.itemsUnescaped = itemsLength - rowsPerBrowser;
    script.itemsBytes = itemsBytes;
    return script;
}

const TScript& FormScript()
{
    // Built on the first call: main calls it to print the sizes, and the benchmarks then reuse the
    // same text.
    static const TScript script = MakeScript(2000, 4, 12000);
    return script;
}

// One script per object count, built on first request. std::map nodes do not move on insertion, so
// references returned earlier stay valid.
const TScript& ObjectsOnly(int objects)
{
    static std::map<int, TScript> scripts;
    auto it = scripts.find(objects);
    if (it == scripts.end()) {
        it = scripts.emplace(objects, MakeScript(objects, 0, 0)).first;
    }
    return it->second;
}

// The key names, prepared once, for each kind of reader.
template <class TName>
struct TKeyNames
{
    // Each vector has the same order as kObjectKeys and kBrowserKeys, respectively. ReadAll uses
    // one index k for both a name and its kind.
    std::vector<TName> object;
    std::vector<TName> browser;
};

// Each name is converted to the reader's own name type once, so the timed reads include no
// conversion.
template <class TName, class FromUtf8>
TKeyNames<TName> MakeKeyNames(FromUtf8 fromUtf8)
{
    TKeyNames<TName> names;
    for (const TKeyDef& k : kObjectKeys) {
        names.object.push_back(fromUtf8(k.name));
    }
    for (const TKeyDef& k : kBrowserKeys) {
        names.browser.push_back(fromUtf8(k.name));
    }
    return names;
}

// Every read result is added here so that no read can be optimised away. The key count is also
// reported as a counter.
struct TReadSum
{
    std::int64_t numbers = 0;
    std::int64_t characters = 0;
    std::int64_t keys = 0;
    // The length of the last text read: the browser keys end with Items and
    // the browsers come last, so after a whole read it is the last Items.
    std::int64_t lastText = 0;
};

// Heap bytes in use, from the C library's own accounting (Qt's strings
// allocate with malloc, so operator new alone would miss them).
std::int64_t HeapInUse()
{
    // uordblks counts bytes in use in the heap arenas, and hblkhd counts bytes in mmap'ed blocks.
    // Large allocations, such as a long Items string, are counted in the latter.
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<std::int64_t>(mi.uordblks + mi.hblkhd);
}

// ---------------------------------------------------------------------------
// The readers under test, each behind the same small adapter: parse the
// script, read one integer, Boolean or text the way its users do (a text is
// copied out, as a QString is), and say what a whole Items value looks like.

struct TOurs
{
    // This name becomes the last part of each registered benchmark name. TSummaryReporter looks
    // results up by these exact names.
    static constexpr const char* kName = "Ours";
    using TDoc = TStrIniFile;
    using TName = QString;

    static std::unique_ptr<TDoc> Parse(const TScript& script) { return std::make_unique<TDoc>(script.text); }
    static TName Section(int i) { return u"Objekt"_s + QString::number(i); }
    static TName Name(const char* utf8) { return QString::fromUtf8(utf8); }
    static long Integer(const TDoc& d, const TName& s, const TName& k, int def) { return d.ReadInteger(s, k, def); }
    static bool Boolean(const TDoc& d, const TName& s, const TName& k) { return d.ReadBool(s, k, false); }
    // ReadString returns a QString of its own, which is the copy the reader's users make. Only its
    // length is kept.
    static std::int64_t Text(const TDoc& d, const TName& s, const TName& k) { return d.ReadString(s, k, {}).size(); }
    // Read back with each " \n" as CR LF.
    static std::int64_t WholeItems(const TScript& script) { return script.itemsUnescaped; }
    // Two bytes per UTF-16 unit. BM_Memory compares the memory held against this figure.
    static double TextBytes(const TScript& script) { return static_cast<double>(script.text.size()) * 2; }
    // A text of its own that the caller drops at once, so that whatever the
    // document keeps of it, shared or copied, counts as held.
    static std::unique_ptr<TDoc> ParseOwnCopy(const TScript& script)
    {
        // Building from a pointer and a size allocates a new buffer instead of sharing the
        // implicitly shared data of script.text.
        return std::make_unique<TDoc>(QString(script.text.constData(), script.text.size()));
    }
    // Returns the length of the whole written text in UTF-16 units. BM_Write reports it as units
    // per second.
    static size_t Write(const TDoc& d) { return static_cast<size_t>(d.GetString().size()); }
};

#ifdef VIRODI_BENCH_SIMPLEINI
struct TSimpleIni
{
    static constexpr const char* kName = "SimpleIni";
    using TDoc = CSimpleIniA;
    using TName = std::string;

    static std::unique_ptr<TDoc> Parse(const TScript& script)
    {
        // The argument true makes SimpleIni treat the data as UTF-8.
        auto doc = std::make_unique<TDoc>(true);
        // The data is passed with an explicit length, so the string needs no terminator for this
        // call.
        doc->LoadData(script.utf8.data(), script.utf8.size());
        return doc;
    }
    static TName Section(int i) { return "Objekt" + std::to_string(i); }
    static TName Name(const char* utf8) { return utf8; }
    static long Integer(const TDoc& d, const TName& s, const TName& k, int def)
    {
        // Returns the default when the section or key is missing. ReadAll passes -1 as that
        // default.
        return d.GetLongValue(s.c_str(), k.c_str(), def);
    }
    static bool Boolean(const TDoc& d, const TName& s, const TName& k)
    {
        // The script stores Booleans as 1 or 0, so any nonzero integer counts as true.
        return d.GetLongValue(s.c_str(), k.c_str(), 0) != 0;
    }
    static std::int64_t Text(const TDoc& d, const TName& s, const TName& k)
    {
        // GetValue returns a pointer into the document. Copying it into a std::string matches the
        // copy that TOurs::Text gets.
        const std::string value = d.GetValue(s.c_str(), k.c_str(), "");
        return static_cast<std::int64_t>(value.size());
    }
    // SimpleIni returns the raw stored text without unescaping, so a whole Items value has the
    // UTF-8 byte length.
    static std::int64_t WholeItems(const TScript& script) { return static_cast<std::int64_t>(script.itemsBytes); }
    static double TextBytes(const TScript& script) { return static_cast<double>(script.utf8.size()); }
    static std::unique_ptr<TDoc> ParseOwnCopy(const TScript& script) { return Parse(script); } // it copies its input
    static size_t Write(const TDoc& d)
    {
        std::string out;
        // Save writes the whole document into the string, and its size is returned as the written
        // units.
        d.Save(out);
        return out.size();
    }
};
#endif

#ifdef VIRODI_BENCH_INIH
// A callback parser: the caller keeps the values, here in a hash map keyed
// by the lower-cased section and name, as inih's own C++ reader does.
struct TInih
{
    static constexpr const char* kName = "inih";
    using TName = std::string;

    struct TDoc
    {
        // Maps the combined key of a section and a name to the value's text, filled while inih
        // parses.
        std::unordered_map<std::string, std::string> values;

        const std::string* Find(const std::string& section, const std::string& name) const
        {
            const auto it = values.find(Key(section.c_str(), name.c_str()));
            return it == values.end() ? nullptr : &it->second;
        }
    };

    // The 0x1F separator keeps section "a" with name "bc" apart from "ab" with "c". std::tolower
    // changes ASCII letters only in the default C locale, so the bytes of Š or Í stay as they are.
    static std::string Key(const char* section, const char* name)
    {
        std::string key = section;
        key += '\x1F';
        key += name;
        for (char& c : key) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return key;
    }

    static int Handler(void* user, const char* section, const char* name, const char* value)
    {
        // If a key repeats, the later value replaces the earlier one. Returning 1 tells inih to go
        // on parsing.
        static_cast<TDoc*>(user)->values.insert_or_assign(Key(section, name), value);
        return 1;
    }

    static std::unique_ptr<TDoc> Parse(const TScript& script)
    {
        auto doc = std::make_unique<TDoc>();
        // inih reads up to the terminating null, which is why c_str() is passed.
        ini_parse_string(script.utf8.c_str(), &Handler, doc.get());
        return doc;
    }
    static TName Section(int i) { return "Objekt" + std::to_string(i); }
    static TName Name(const char* utf8) { return utf8; }
    static long Integer(const TDoc& d, const TName& s, const TName& k, int def)
    {
        const std::string* v = d.Find(s, k);
        if (!v) {
            return def;
        }
        char* end = nullptr;
        // A value counts only if strtol consumed it entirely. For example, "12a" or an empty value
        // returns def. Base 0 also accepts a 0x prefix.
        const long n = std::strtol(v->c_str(), &end, 0);
        return end > v->c_str() && *end == '\0' ? n : def;
    }
    static bool Boolean(const TDoc& d, const TName& s, const TName& k) { return Integer(d, s, k, 0) != 0; }
    static std::int64_t Text(const TDoc& d, const TName& s, const TName& k)
    {
        const std::string* v = d.Find(s, k);
        // The value is copied as the other readers do, and a missing key gives an empty copy.
        const std::string value = v ? *v : std::string();
        return static_cast<std::int64_t>(value.size());
    }
    static std::int64_t WholeItems(const TScript& script) { return static_cast<std::int64_t>(script.itemsBytes); }
    static double TextBytes(const TScript& script) { return static_cast<double>(script.utf8.size()); }
    static std::unique_ptr<TDoc> ParseOwnCopy(const TScript& script) { return Parse(script); }
};
#endif

// Every key the form reader knows, for every object, as the form model reads it.
template <class P>
TReadSum ReadAll(const typename P::TDoc& doc, int objects, int browsers)
{
    // The names are built once per reader type, on the first call, and then shared by every later
    // call.
    static const TKeyNames<typename P::TName> names = MakeKeyNames<typename P::TName>(&P::Name);
    TReadSum sum;
    const auto readObject = [&](const typename P::TName& section, const std::vector<typename P::TName>& keys,
                                const TKeyDef* defs) {
        for (size_t k = 0; k < keys.size(); ++k) {
            switch (defs[k].kind) {
            case TKind::Int:
                sum.numbers += P::Integer(doc, section, keys[k], -1);
                break;
            case TKind::Bool:
                sum.numbers += P::Boolean(doc, section, keys[k]) ? 1 : 0;
                break;
            case TKind::Text:
                // Each text key overwrites lastText. After a full read, it therefore holds the
                // length of the last browser's Items value.
                sum.lastText = P::Text(doc, section, keys[k]);
                sum.characters += sum.lastText;
                break;
            }
            // Missing keys count too. The form script gives 2000 x 25 + 4 x (25 + 7) = 50128
            // lookups per read.
            ++sum.keys;
        }
    };
    // Browser sections are read first with the object keys and then with the browser keys, as the
    // form reader does.
    for (int i = 1; i <= objects + browsers; ++i) {
        const typename P::TName section = P::Section(i);
        readObject(section, names.object, kObjectKeys);
        if (i > objects) {
            readObject(section, names.browser, kBrowserKeys);
        }
    }
    return sum;
}

void SetRate(benchmark::State& state, const char* name, double perIteration, bool invert = false)
{
    // The total is perIteration times the number of iterations. kIsRate divides it by the elapsed
    // time, giving units per second. kInvert turns that into seconds per unit, so "ns/key"
    // actually holds seconds, and the summary multiplies it by 1e9.
    state.counters[name] = benchmark::Counter(perIteration * static_cast<double>(state.iterations()),
                                              invert ? benchmark::Counter::kIsRate | benchmark::Counter::kInvert
                                                     : benchmark::Counter::kIsRate);
}

// ---------------------------------------------------------------------------
// The measurements, the same for every reader

template <class P>
void BM_Parse(benchmark::State& state)
{
    // Only parsing is timed. chars/s uses the UTF-16 length for every reader, even though the
    // other readers parse UTF-8 bytes.
    const TScript& script = FormScript();
    for (auto _ : state) {
        const auto doc = P::Parse(script);
        benchmark::DoNotOptimize(doc.get());
    }
    SetRate(state, "chars/s", static_cast<double>(script.text.size()));
}

template <class P>
void BM_ParseAndReadAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    TReadSum sum;
    for (auto _ : state) {
        const auto doc = P::Parse(script);
        // The sum from the last iteration feeds the counters after the loop.
        sum = ReadAll<P>(*doc, script.objects, script.browsers);
        benchmark::DoNotOptimize(sum);
    }
    SetRate(state, "chars/s", static_cast<double>(script.text.size()));
    state.counters["keys"] = static_cast<double>(sum.keys);
    // The value is 1 only when the last text read has the whole Items length, in each reader's own
    // unit: unescaped UTF-16 for Ours, raw bytes for the others.
    state.counters["items_whole"] = sum.lastText == P::WholeItems(script) ? 1 : 0;
}

template <class P>
void BM_ParseAndReadAll_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TScript& script = ObjectsOnly(objects);
    TReadSum sum;
    for (auto _ : state) {
        const auto doc = P::Parse(script);
        sum = ReadAll<P>(*doc, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    // ns/key staying the same at 2000, 4000 and 8000 objects shows that lookup cost does not grow
    // with the document's size.
    SetRate(state, "ns/key", static_cast<double>(sum.keys), true);
}

// The same few hundred keys over and over, as a refresh loop does.
constexpr size_t kRepeatInt[] = {1, 2, 3, 4, 5, 7}; // ID, PoziceX, PoziceY, Sirka, Vyska, Barva
constexpr size_t kRepeatText[] = {0, 6, 12};        // Typ, Caption, Zarovnani

template <class P, bool Strings = false>
void BM_RepeatedReads(benchmark::State& state)
{
    const TScript& script = FormScript();
    const auto doc = P::Parse(script);
    std::vector<typename P::TName> sections;
    for (int i = 0; i < 100; ++i) {
        // The remainder is taken before adding 1. With 2000 objects, i = 99 gives 1683 % 2000 + 1
        // = Objekt1684. Since 99 x 17 is below 2000, all 100 sections differ.
        sections.push_back(P::Section(1 + i * 17 % script.objects));
    }
    std::vector<typename P::TName> keys;
    // The template flag chooses between the six integer keys and the three text keys. That gives
    // 600 or 300 reads per iteration across the 100 sections.
    for (const size_t k : Strings ? std::vector<size_t>(std::begin(kRepeatText), std::end(kRepeatText))
                                  : std::vector<size_t>(std::begin(kRepeatInt), std::end(kRepeatInt))) {
        keys.push_back(P::Name(kObjectKeys[k].name));
    }
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (const auto& section : sections) {
            for (const auto& key : keys) {
                if constexpr (Strings) {
                    sum += P::Text(*doc, section, key);
                } else {
                    sum += P::Integer(*doc, section, key, 0);
                }
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    SetRate(state, "reads/s", static_cast<double>(sections.size() * keys.size()));
}

template <class P>
void BM_Write(benchmark::State& state)
{
    // The document is parsed once outside the loop, so only writing it out is timed.
    const auto doc = P::Parse(FormScript());
    size_t size = 0;
    for (auto _ : state) {
        size = P::Write(*doc);
        benchmark::DoNotOptimize(size);
    }
    // The units are QChars for Ours and bytes for SimpleIni, so the two rates are not in the same
    // unit.
    SetRate(state, "units/s", static_cast<double>(size));
}

// Memory held by a parsed and fully read document (indexes built), against
// the size of the text it was made from; 0 is the form script, N a script
// of N objects without browsers (short lines only).
template <class P>
void BM_Memory(benchmark::State& state)
{
    // Argument 0 selects the form script with the long Items lines. Any other argument selects a
    // script with that many objects and no browsers.
    const TScript& script = state.range(0) ? ObjectsOnly(static_cast<int>(state.range(0))) : FormScript();
    std::int64_t held = 0;
    for (auto _ : state) {
        const std::int64_t before = HeapInUse();
        auto doc = P::ParseOwnCopy(script);
        benchmark::DoNotOptimize(ReadAll<P>(*doc, script.objects, script.browsers));
        // The memory is measured before the document is freed, so it includes the parsed text and
        // whatever ReadAll made the document build. ReadSum itself holds no heap memory.
        held = HeapInUse() - before;
        doc.reset();
    }
    state.counters["held_bytes"] = static_cast<double>(held);
    // For example, a held/text value of 2 means the document holds twice the text's own size,
    // which is the goal's limit.
    state.counters["held/text"] = static_cast<double>(held) / P::TextBytes(script);
}

// Names that differ in non-ASCII case must still match: ŠÍŘKA is Šířka.
template <class P>
void BM_UnicodeCase(benchmark::State& state)
{
    const auto doc = P::Parse(FormScript());
    // The section name differs from the stored one in ASCII case only. The key differs in the case
    // of non-ASCII letters, so it matches only if case folding goes beyond ASCII.
    const typename P::TName section = P::Name("DEFFORM");
    const typename P::TName key = P::Name("ŠÍŘKA");
    bool found = false;
    for (auto _ : state) {
        found = P::Integer(*doc, section, key, -1) == 1024;
        benchmark::DoNotOptimize(found);
    }
    state.counters["unicode_case_ok"] = found ? 1 : 0;
}

// ---------------------------------------------------------------------------
// TStrIniFile alone

// Parsing into one document again and again, as the connection does.
void BM_SetString_Objects(benchmark::State& state)
{
    const TScript& script = ObjectsOnly(static_cast<int>(state.range(0)));
    // One document is reused, and each SetString replaces the previous contents.
    TStrIniFile ini;
    for (auto _ : state) {
        ini.SetString(script.text);
        // ClobberMemory makes the compiler treat everything SetString wrote as observed, so that
        // work cannot be dropped.
        benchmark::ClobberMemory();
    }
    SetRate(state, "chars/s", static_cast<double>(script.text.size()));
}

// Reading with the indexes already built.
void BM_ReadAllWarm_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TStrIniFile ini(ObjectsOnly(objects).text);
    // The first read before the loop builds the indexes, so the loop measures only warm reads.
    TReadSum sum = ReadAll<TOurs>(ini, objects, 0);
    for (auto _ : state) {
        sum = ReadAll<TOurs>(ini, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    SetRate(state, "ns/key", static_cast<double>(sum.keys), true);
}

// Writing a whole form script key by key, as the server's script writer does.
void BM_WriteAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TStrIniFile source(script.text);
    std::vector<QString> sections;
    std::vector<QString> keys;
    std::vector<QString> values;
    // The values are gathered once: 2000 x 25 = 50000 reads. Missing keys give empty strings, and
    // those are written as well.
    for (int i = 1; i <= script.objects; ++i) {
        sections.push_back(TOurs::Section(i));
    }
    for (const TKeyDef& k : kObjectKeys) {
        keys.push_back(QString::fromUtf8(k.name));
    }
    for (const QString& section : sections) {
        for (const QString& key : keys) {
            values.push_back(source.ReadString(section, key, QString()));
        }
    }
    for (auto _ : state) {
        // A new document each iteration means every WriteString adds a key instead of overwriting
        // one from the previous pass.
        TStrIniFile ini;
        size_t v = 0;
        for (const QString& section : sections) {
            for (const QString& key : keys) {
                ini.WriteString(section, key, values[v++]);
            }
        }
        benchmark::DoNotOptimize(&ini);
    }
    SetRate(state, "writes/s", static_cast<double>(values.size()));
}

template <class P>
void RegisterReader()
{
    const std::string name = P::kName;
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark(("Parse/" + name).c_str(), BM_Parse<P>)->Unit(unit);
    benchmark::RegisterBenchmark(("ParseAndReadAll/" + name).c_str(), BM_ParseAndReadAll<P>)->Unit(unit);
    benchmark::RegisterBenchmark(("ParseAndReadAll_Objects/" + name).c_str(), BM_ParseAndReadAll_Objects<P>)
        ->Arg(2000)
        ->Arg(4000)
        ->Arg(8000)
        ->Unit(unit);
    benchmark::RegisterBenchmark(("RepeatedReadInteger/" + name).c_str(), BM_RepeatedReads<P>)
        ->Unit(benchmark::kMicrosecond);
    // The requires-expression registers Write only for adapters that have one. TInih has none, so
    // its summary entry stays missing.
    if constexpr (requires(const typename P::TDoc& d) { P::Write(d); }) {
        benchmark::RegisterBenchmark(("Write/" + name).c_str(), BM_Write<P>)->Unit(unit);
    }
    benchmark::RegisterBenchmark(("Memory/" + name).c_str(), BM_Memory<P>)
        ->Arg(0)
        ->Arg(2000)
        ->Iterations(3)
        ->Unit(unit);
    // No unit is set here, so the time is reported in the library's default unit. Only the counter
    // matters for this test.
    benchmark::RegisterBenchmark(("UnicodeCase/" + name).c_str(), BM_UnicodeCase<P>);
}

void RegisterAll()
{
    RegisterReader<TOurs>();
    // Text reads repeated in a loop are measured for TStrIniFile only, and the summary reads this
    // run by its exact name.
    benchmark::RegisterBenchmark("RepeatedReadString/Ours", BM_RepeatedReads<TOurs, true>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SetString_Objects/Ours", BM_SetString_Objects)
        ->Arg(2000)
        ->Arg(4000)
        ->Arg(8000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAllWarm_Objects/Ours", BM_ReadAllWarm_Objects)
        ->Arg(2000)
        ->Arg(4000)
        ->Arg(8000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WriteAll/Ours", BM_WriteAll)->Unit(benchmark::kMillisecond);
#ifdef VIRODI_BENCH_SIMPLEINI
    // The other readers are registered only when they are compiled in. The summary shows -1 or 0
    // for any reader that has no results.
    RegisterReader<TSimpleIni>();
#endif
#ifdef VIRODI_BENCH_INIH
    RegisterReader<TInih>();
#endif
}

} // namespace

// ---------------------------------------------------------------------------
// A summary of the goals, computed from this very run.

namespace {

class TSummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Single runs, or the median of repeated ones.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Failed runs are skipped, as are aggregates other than the median, such as the mean
            // or standard deviation.
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) {
                continue;
            }
            // The run's own name without a fixed iteration count.
            std::string name = run.run_name.str();
            // If the suffix is absent, find returns npos and substr keeps the whole name.
            name = name.substr(0, name.find("/iterations:"));
            // A later run with the same name replaces the earlier entry.
            TResult& r = FResults[name];
            // CPU time: the build machine is shared, so wall time carries other
            // processes' load; both sides of every ratio are measured alike.
            r.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) {
                r.counters[name] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const
    {
        const auto ms = [this](const std::string& name) { return Seconds(name) * 1e3; };
        const auto ratio = [this](const std::string& test, const char* peer) {
            const double ours = Seconds(test + "/Ours");
            const double other = Seconds(test + "/" + peer);
            // The ratio is the other reader's time divided by ours, so a value above 1 means ours
            // is faster. For example, 10 ms against 4 ms gives 2.50x. It is 0 when either result
            // is missing.
            return ours > 0 && other > 0 ? other / ours : 0.0;
        };
        const auto perKey = [this](const char* reader) {
            const std::string name = std::string("ParseAndReadAll_Objects/") + reader;
            char text[64];
            // The counter holds seconds per key, so multiplying by 1e9 prints nanoseconds per key
            // at each of the three sizes.
            std::snprintf(text, sizeof text, "%.1f / %.1f / %.1f", Counter(name + "/2000", "ns/key") * 1e9,
                          Counter(name + "/4000", "ns/key") * 1e9, Counter(name + "/8000", "ns/key") * 1e9);
            return std::string(text);
        };
        // arg is appended after the reader's name, as in "Memory/Ours/0", to match names that
        // carry a benchmark argument.
        const auto three = [this](const std::string& test, const char* counter, double scale,
                                  const std::string& arg = std::string()) {
            char text[96];
            std::snprintf(text, sizeof text, "ours %.2f, SimpleIni %.2f, inih %.2f",
                          Counter(test + "/Ours" + arg, counter) * scale,
                          Counter(test + "/SimpleIni" + arg, counter) * scale,
                          Counter(test + "/inih" + arg, counter) * scale);
            return std::string(text);
        };
        std::printf("\nSummary (CPU time, one run, medians when repeated; -1 where a reader is missing)\n");
        std::printf("  parse, million chars/s: %s (goal >= 500)\n", three("Parse", "chars/s", 1e-6).c_str());
        std::printf("  parse + full read, ms: ours %.2f, SimpleIni %.2f, inih %.2f\n", ms("ParseAndReadAll/Ours"),
                    ms("ParseAndReadAll/SimpleIni"), ms("ParseAndReadAll/inih"));
        std::printf("    ours faster by %.2fx than SimpleIni (goal >= 2.5x), %.2fx than inih (goal >= 5x)\n",
                    ratio("ParseAndReadAll", "SimpleIni"), ratio("ParseAndReadAll", "inih"));
        std::printf("  repeated ReadInteger, million/s: %s; ours ReadString %.1f (goal >= 10)\n",
                    three("RepeatedReadInteger", "reads/s", 1e-6).c_str(),
                    Counter("RepeatedReadString/Ours", "reads/s") * 1e-6);
        std::printf("  writing the text back, ms: ours %.2f, SimpleIni %.2f\n", ms("Write/Ours"),
                    ms("Write/SimpleIni"));
        std::printf("  memory held / text, form script: %s (goal <= 2)\n",
                    three("Memory", "held/text", 1, "/0").c_str());
        std::printf("  memory held / text, objects only: %s\n", three("Memory", "held/text", 1, "/2000").c_str());
        std::printf("  parse + read, ns per key at 2000 / 4000 / 8000 objects (goal: flat):\n"
                    "    ours %s; SimpleIni %s; inih %s\n",
                    perKey("Ours").c_str(), perKey("SimpleIni").c_str(), perKey("inih").c_str());
        std::printf("  whole Items value read (%lld characters): %s\n",
                    static_cast<long long>(FormScript().itemsLength),
                    three("ParseAndReadAll", "items_whole", 1).c_str());
        std::printf("  ŠÍŘKA finds Šířka: %s\n", three("UnicodeCase", "unicode_case_ok", 1).c_str());
    }

private:
    struct TResult
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

    // A missing run gives 0 seconds. Counter instead returns -1 for either a missing run or a
    // missing counter.
    double Seconds(const std::string& name) const
    {
        const auto it = FResults.find(name);
        return it == FResults.end() ? 0 : it->second.seconds;
    }

    double Counter(const std::string& name, const std::string& counter) const
    {
        const auto it = FResults.find(name);
        if (it == FResults.end()) {
            return -1;
        }
        const auto c = it->second.counters.find(counter);
        return c == it->second.counters.end() ? -1 : c->second;
    }

    std::map<std::string, TResult> FResults;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // An argument the library does not recognise ends the program with status 1 before anything is
    // built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The form script is built and described before any benchmark runs. Because it is static,
    // every later benchmark reuses it.
    const TScript& script = FormScript();
    std::printf("Form script: %lld characters (%zu bytes as UTF-8), %d objects, %d browsers with Items of %lld "
                "characters\n",
                static_cast<long long>(script.text.size()), script.utf8.size(), script.objects, script.browsers,
                static_cast<long long>(script.itemsLength));
    // The benchmarks are registered at run time with names built from each adapter's kName, so
    // this must happen before RunSpecifiedBenchmarks.
    RegisterAll();
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The summary is printed after all runs, from the results the reporter collected while they
    // were reported.
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
