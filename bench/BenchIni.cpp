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
constexpr int kMandatoryKeys = 15;

constexpr TKeyDef kBrowserKeys[] = {
    {"SloupceSysName", TKind::Text}, {"SloupceText", TKind::Text},
    {"SloupceSirka", TKind::Text},   {"SloupceZarovnani", TKind::Text},
    {"KeyColumn", TKind::Text},      {"ItemID", TKind::Text},
    {"Items", TKind::Text},
};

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
const char* const kTypes[] = {"Label", "Button", "Edit", "CheckBox", "ComboBox", "Image", "Bevel", "DateEdit"};

struct TRandom
{
    std::uint64_t state;
    std::uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 11);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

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
    std::string s;
    s.reserve(static_cast<size_t>(rows) * 48);
    for (int r = 0; r < rows; ++r) {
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
        s += " \\n";
    }
    return s;
}

TScript MakeScript(int objects, int browsers, int rowsPerBrowser)
{
    TRandom rnd{0x5EEDF00DULL + static_cast<std::uint64_t>(objects)};
    std::string s;
    s.reserve(static_cast<size_t>(objects) * 420 + static_cast<size_t>(browsers) * rowsPerBrowser * 48);
    s += "[Hlavicka]\r\nInstanceName=ZODozuzo\r\nIDTerm=17\r\nPacketID=4711\r\nTypZpravy=3\r\n\r\n";
    s += "[DefForm]\r\nID=1203\r\nSysName=VydejMaterialu\r\nCaption=Výdej materiálu na linku\r\n"
         "Sirka=1024\r\nVyska=768\r\nBarva=14078934\r\nScanner=1\r\nAutoRefreshInterval=0\r\n"
         "PopisStavu=Čeká na naskladnění\r\nŠířka=1024\r\n";
    s += "PocetObjektu=" + std::to_string(objects + browsers) + "\r\n\r\n";
    for (int i = 1; i <= objects; ++i) {
        s += "[Objekt" + std::to_string(i) + "]\r\n";
        const int present = kMandatoryKeys + rnd.Below(11);
        for (int k = 0; k < present; ++k) {
            const TKeyDef& key = kObjectKeys[k];
            s += key.name;
            s += '=';
            if (k == 0) {
                s += kTypes[rnd.Below(8)];
            } else if (k == 1) {
                s += std::to_string(i);
            } else if (key.kind == TKind::Int) {
                s += std::to_string(rnd.Below(k == 7 || k == 8 ? 16777216 : 1024));
            } else if (key.kind == TKind::Bool) {
                s += rnd.Below(2) ? '1' : '0';
            } else if (k == 12) {
                s += "LCR"[rnd.Below(3)];
            } else {
                s += kCaptions[rnd.Below(12)];
                s += ' ';
                s += std::to_string(rnd.Below(1000));
            }
            s += "\r\n";
        }
        s += "\r\n";
    }
    qsizetype itemsLength = 0;
    size_t itemsBytes = 0;
    for (int b = 1; b <= browsers; ++b) {
        s += "[Objekt" + std::to_string(objects + b) + "]\r\nTyp=Browser\r\nID=" + std::to_string(objects + b) +
             "\r\nPoziceX=0\r\nPoziceY=120\r\nSirka=1024\r\nVyska=600\r\nCaption=Palety na skladě\r\n"
             "SloupceSysName=ID\tPaleta\tSarze\tMnozstvi\tDatum\t\r\n"
             "SloupceText=Číslo\tPaleta\tŠarže\tMnožství\tDatum\t\r\nSloupceSirka=80\t120\t120\t90\t100\t\r\n"
             "SloupceZarovnani=RLLRC\r\nKeyColumn=ID\r\nItemID=100000\r\nItems=";
        const std::string items = MakeItems(rnd, rowsPerBrowser);
        itemsLength = static_cast<qsizetype>(QString::fromUtf8(items).size());
        itemsBytes = items.size();
        s += items;
        s += "\r\n\r\n";
    }
    TScript script;
    script.utf8 = std::move(s);
    script.text = QString::fromStdString(script.utf8);
    script.objects = objects;
    script.browsers = browsers;
    script.itemsLength = itemsLength;
    script.itemsUnescaped = itemsLength - rowsPerBrowser;
    script.itemsBytes = itemsBytes;
    return script;
}

const TScript& FormScript()
{
    static const TScript script = MakeScript(2000, 4, 12000);
    return script;
}

const TScript& ObjectsOnly(int objects)
{
    static std::map<int, TScript> scripts;
    auto it = scripts.find(objects);
    if (it == scripts.end()) {
        it = scripts.emplace(objects, MakeScript(objects, 0, 0)).first;
    }
    return it->second;
}

// Names prepared once, so that the repeated-read loops measure lookups only.
struct TNames
{
    std::vector<QString> sections;
    std::vector<std::string> sectionsUtf8;
    std::vector<QString> keys;
    std::vector<std::string> keysUtf8;
    std::vector<QString> browserKeys;
    std::vector<std::string> browserKeysUtf8;
};

const TNames& Names(int sections)
{
    static std::map<int, TNames> cache;
    auto it = cache.find(sections);
    if (it != cache.end()) {
        return it->second;
    }
    TNames n;
    for (int i = 1; i <= sections; ++i) {
        n.sections.push_back(u"Objekt"_s + QString::number(i));
        n.sectionsUtf8.push_back("Objekt" + std::to_string(i));
    }
    for (const TKeyDef& k : kObjectKeys) {
        n.keys.push_back(QString::fromUtf8(k.name));
        n.keysUtf8.emplace_back(k.name);
    }
    for (const TKeyDef& k : kBrowserKeys) {
        n.browserKeys.push_back(QString::fromUtf8(k.name));
        n.browserKeysUtf8.emplace_back(k.name);
    }
    return cache.emplace(sections, std::move(n)).first->second;
}

// ---------------------------------------------------------------------------
// Reading every key the form reader knows, as the form model does

struct TReadSum
{
    std::int64_t numbers = 0;
    std::int64_t characters = 0;
    std::int64_t keys = 0;
    // The length of the last text read: the browser keys end with Items and
    // the browsers come last, so after a whole read it is the last Items.
    std::int64_t lastText = 0;
};

void ReadObject(const TStrIniFile& ini, const QString& section, const std::vector<QString>& keys, const TKeyDef* defs,
                TReadSum& sum)
{
    for (size_t k = 0; k < keys.size(); ++k) {
        switch (defs[k].kind) {
        case TKind::Int:
            sum.numbers += ini.ReadInteger(section, keys[k], -1);
            break;
        case TKind::Bool:
            sum.numbers += ini.ReadBool(section, keys[k], false) ? 1 : 0;
            break;
        case TKind::Text:
            sum.lastText = ini.ReadString(section, keys[k], QString()).size();
            sum.characters += sum.lastText;
            break;
        }
        ++sum.keys;
    }
}

TReadSum ReadAll(const TStrIniFile& ini, int objects, int browsers)
{
    const TNames& names = Names(objects + browsers);
    TReadSum sum;
    for (int i = 0; i < objects + browsers; ++i) {
        const QString section = u"Objekt"_s + QString::number(i + 1);
        ReadObject(ini, section, names.keys, kObjectKeys, sum);
        if (i >= objects) {
            ReadObject(ini, section, names.browserKeys, kBrowserKeys, sum);
        }
    }
    return sum;
}

// Heap bytes in use, from the C library's own accounting (Qt's strings
// allocate with malloc, so operator new alone would miss them).
std::int64_t HeapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<std::int64_t>(mi.uordblks + mi.hblkhd);
}

void SetTextCounters(benchmark::State& state, qsizetype characters)
{
    state.counters["chars/s"] = benchmark::Counter(
        static_cast<double>(characters) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// ---------------------------------------------------------------------------
// TStrIniFile

void BM_Ours_Parse(benchmark::State& state)
{
    const TScript& script = FormScript();
    TStrIniFile ini;
    for (auto _ : state) {
        ini.SetString(script.text);
        benchmark::ClobberMemory();
    }
    SetTextCounters(state, script.text.size());
}

void BM_Ours_ParseAndReadAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    TReadSum sum;
    for (auto _ : state) {
        TStrIniFile ini(script.text);
        sum = ReadAll(ini, script.objects, script.browsers);
        benchmark::DoNotOptimize(sum);
    }
    SetTextCounters(state, script.text.size());
    state.counters["keys"] = static_cast<double>(sum.keys);
    state.counters["items_whole"] = sum.lastText == script.itemsUnescaped ? 1 : 0;
}

void BM_Ours_Parse_Objects(benchmark::State& state)
{
    const TScript& script = ObjectsOnly(static_cast<int>(state.range(0)));
    TStrIniFile ini;
    for (auto _ : state) {
        ini.SetString(script.text);
        benchmark::ClobberMemory();
    }
    SetTextCounters(state, script.text.size());
}

void BM_Ours_ParseAndReadAll_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TScript& script = ObjectsOnly(objects);
    TReadSum sum;
    for (auto _ : state) {
        TStrIniFile ini(script.text);
        sum = ReadAll(ini, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns/key"] = benchmark::Counter(static_cast<double>(sum.keys) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Ours_ReadAll_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TScript& script = ObjectsOnly(objects);
    const TStrIniFile ini(script.text);
    TReadSum sum = ReadAll(ini, objects, 0); // indexes warm
    for (auto _ : state) {
        sum = ReadAll(ini, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns/key"] = benchmark::Counter(static_cast<double>(sum.keys) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same few hundred keys over and over, as a refresh loop does.
constexpr size_t kRepeatInt[] = {1, 2, 3, 4, 5, 7}; // ID, PoziceX, PoziceY, Sirka, Vyska, Barva
constexpr size_t kRepeatText[] = {0, 6, 12};        // Typ, Caption, Zarovnani

template <bool Strings>
void OursRepeatedReads(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TStrIniFile ini(script.text);
    const TNames& names = Names(script.objects);
    std::int64_t sum = 0;
    std::int64_t reads = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const QString& section = names.sections[static_cast<size_t>(i * 17 % script.objects)];
            if constexpr (Strings) {
                for (const size_t k : kRepeatText) {
                    sum += ini.ReadString(section, names.keys[k], QString()).size();
                }
                reads += std::size(kRepeatText);
            } else {
                for (const size_t k : kRepeatInt) {
                    sum += ini.ReadInteger(section, names.keys[k], 0);
                }
                reads += std::size(kRepeatInt);
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["reads/s"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}

void BM_Ours_RepeatedReadInteger(benchmark::State& state)
{
    OursRepeatedReads<false>(state);
}

void BM_Ours_RepeatedReadString(benchmark::State& state)
{
    OursRepeatedReads<true>(state);
}

void BM_Ours_GetString(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TStrIniFile ini(script.text);
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = ini.GetString();
        size = text.size();
        benchmark::DoNotOptimize(size);
    }
    SetTextCounters(state, size);
}

// Writing a whole form script key by key, as the server's script writer does.
void BM_Ours_WriteAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TStrIniFile source(script.text);
    const TNames& names = Names(script.objects);
    std::vector<std::vector<QString>> values(static_cast<size_t>(script.objects));
    for (int i = 0; i < script.objects; ++i) {
        for (const QString& key : names.keys) {
            values[static_cast<size_t>(i)].push_back(
                source.ReadString(names.sections[static_cast<size_t>(i)], key, QString()));
        }
    }
    std::int64_t writes = 0;
    for (auto _ : state) {
        TStrIniFile ini;
        for (int i = 0; i < script.objects; ++i) {
            for (size_t k = 0; k < names.keys.size(); ++k) {
                ini.WriteString(names.sections[static_cast<size_t>(i)], names.keys[k],
                                values[static_cast<size_t>(i)][k]);
            }
        }
        writes += static_cast<std::int64_t>(script.objects) * static_cast<std::int64_t>(names.keys.size());
        benchmark::DoNotOptimize(&ini);
    }
    state.counters["writes/s"] = benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kIsRate);
}

// Memory held by a parsed and fully read document (indexes built), against
// the size of the text it was made from. The document gets a text of its own
// that the caller then drops, so whatever the document keeps of it, shared or
// copied, counts.
void BM_Ours_Memory(benchmark::State& state)
{
    const TScript& script = state.range(0) ? ObjectsOnly(static_cast<int>(state.range(0))) : FormScript();
    std::int64_t held = 0;
    for (auto _ : state) {
        const std::int64_t before = HeapInUse();
        TStrIniFile* ini = nullptr;
        {
            const QString text(script.text.constData(), script.text.size());
            ini = new TStrIniFile(text);
        }
        benchmark::DoNotOptimize(ReadAll(*ini, script.objects, script.browsers));
        held = HeapInUse() - before;
        delete ini;
    }
    const double textBytes = static_cast<double>(script.text.size()) * 2;
    state.counters["text_bytes"] = textBytes;
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["held/text"] = static_cast<double>(held) / textBytes;
}

// Names that differ in non-ASCII case must still match: ŠÍŘKA is Šířka.
void BM_Ours_UnicodeCase(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TStrIniFile ini(script.text);
    int found = 0;
    for (auto _ : state) {
        found = ini.ReadInteger(u"DEFFORM"_s, u"ŠÍŘKA"_s, -1) == 1024 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["unicode_case_ok"] = found;
}

// ---------------------------------------------------------------------------
// SimpleIni

#ifdef VIRODI_BENCH_SIMPLEINI

void SimpleIniReadObject(const CSimpleIniA& ini, const char* section, const std::vector<std::string>& keys,
                         const TKeyDef* defs, TReadSum& sum)
{
    for (size_t k = 0; k < keys.size(); ++k) {
        switch (defs[k].kind) {
        case TKind::Int:
            sum.numbers += ini.GetLongValue(section, keys[k].c_str(), -1);
            break;
        case TKind::Bool:
            sum.numbers += ini.GetLongValue(section, keys[k].c_str(), 0) != 0 ? 1 : 0;
            break;
        case TKind::Text: {
            // Callers keep their own copy, as with a QString.
            const std::string value = ini.GetValue(section, keys[k].c_str(), "");
            sum.lastText = static_cast<std::int64_t>(value.size());
            sum.characters += sum.lastText;
            break;
        }
        }
        ++sum.keys;
    }
}

TReadSum SimpleIniReadAll(const CSimpleIniA& ini, int objects, int browsers)
{
    const TNames& names = Names(objects + browsers);
    TReadSum sum;
    for (int i = 0; i < objects + browsers; ++i) {
        const std::string section = "Objekt" + std::to_string(i + 1);
        SimpleIniReadObject(ini, section.c_str(), names.keysUtf8, kObjectKeys, sum);
        if (i >= objects) {
            SimpleIniReadObject(ini, section.c_str(), names.browserKeysUtf8, kBrowserKeys, sum);
        }
    }
    return sum;
}

void BM_SimpleIni_Parse(benchmark::State& state)
{
    const TScript& script = FormScript();
    for (auto _ : state) {
        CSimpleIniA ini(true);
        ini.LoadData(script.utf8.data(), script.utf8.size());
        benchmark::DoNotOptimize(&ini);
    }
    SetTextCounters(state, script.text.size());
}

void BM_SimpleIni_ParseAndReadAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    TReadSum sum;
    for (auto _ : state) {
        CSimpleIniA ini(true);
        ini.LoadData(script.utf8.data(), script.utf8.size());
        sum = SimpleIniReadAll(ini, script.objects, script.browsers);
        benchmark::DoNotOptimize(sum);
    }
    SetTextCounters(state, script.text.size());
    state.counters["keys"] = static_cast<double>(sum.keys);
    state.counters["items_whole"] = static_cast<size_t>(sum.lastText) == script.itemsBytes ? 1 : 0;
}

void BM_SimpleIni_ParseAndReadAll_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TScript& script = ObjectsOnly(objects);
    TReadSum sum;
    for (auto _ : state) {
        CSimpleIniA ini(true);
        ini.LoadData(script.utf8.data(), script.utf8.size());
        sum = SimpleIniReadAll(ini, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns/key"] = benchmark::Counter(static_cast<double>(sum.keys) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SimpleIni_RepeatedReadInteger(benchmark::State& state)
{
    const TScript& script = FormScript();
    CSimpleIniA ini(true);
    ini.LoadData(script.utf8.data(), script.utf8.size());
    const TNames& names = Names(script.objects);
    std::int64_t sum = 0;
    std::int64_t reads = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const std::string& section = names.sectionsUtf8[static_cast<size_t>(i * 17 % script.objects)];
            for (int k = 1; k < 7; ++k) {
                sum += ini.GetLongValue(section.c_str(), names.keysUtf8[static_cast<size_t>(k)].c_str(), 0);
            }
        }
        reads += 600;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["reads/s"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}

void BM_SimpleIni_GetString(benchmark::State& state)
{
    const TScript& script = FormScript();
    CSimpleIniA ini(true);
    ini.LoadData(script.utf8.data(), script.utf8.size());
    size_t size = 0;
    for (auto _ : state) {
        std::string out;
        ini.Save(out);
        size = out.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_SimpleIni_Memory(benchmark::State& state)
{
    const TScript& script = FormScript();
    std::int64_t held = 0;
    for (auto _ : state) {
        const std::int64_t before = HeapInUse();
        auto* ini = new CSimpleIniA(true);
        ini->LoadData(script.utf8.data(), script.utf8.size());
        benchmark::DoNotOptimize(SimpleIniReadAll(*ini, script.objects, script.browsers));
        held = HeapInUse() - before;
        delete ini;
    }
    // SimpleIni copies its input, so what it holds is all of it.
    state.counters["text_bytes"] = static_cast<double>(script.utf8.size());
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["held/text"] = static_cast<double>(held) / static_cast<double>(script.utf8.size());
}

void BM_SimpleIni_UnicodeCase(benchmark::State& state)
{
    const TScript& script = FormScript();
    CSimpleIniA ini(true);
    ini.LoadData(script.utf8.data(), script.utf8.size());
    int found = 0;
    for (auto _ : state) {
        found = ini.GetLongValue("DEFFORM", "ŠÍŘKA", -1) == 1024 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["unicode_case_ok"] = found;
}

#endif // VIRODI_BENCH_SIMPLEINI

// ---------------------------------------------------------------------------
// inih: a callback parser; the caller keeps the values, here in a hash map
// keyed by the lower-cased section and name, as its own C++ reader does.

#ifdef VIRODI_BENCH_INIH

struct TInihStore
{
    std::unordered_map<std::string, std::string> values;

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
        auto* self = static_cast<TInihStore*>(user);
        self->values.insert_or_assign(Key(section, name), value);
        return 1;
    }

    const std::string* Find(const std::string& section, const std::string& name) const
    {
        const auto it = values.find(Key(section.c_str(), name.c_str()));
        return it == values.end() ? nullptr : &it->second;
    }

    long Integer(const std::string& section, const std::string& name, long def) const
    {
        const std::string* v = Find(section, name);
        if (!v) {
            return def;
        }
        char* end = nullptr;
        const long n = std::strtol(v->c_str(), &end, 0);
        return end > v->c_str() && *end == '\0' ? n : def;
    }
};

TInihStore InihParse(const TScript& script)
{
    TInihStore store;
    ini_parse_string(script.utf8.c_str(), &TInihStore::Handler, &store);
    return store;
}

TReadSum InihReadAll(const TInihStore& ini, int objects, int browsers)
{
    const TNames& names = Names(objects + browsers);
    TReadSum sum;
    auto readObject = [&](const std::string& section, const std::vector<std::string>& keys, const TKeyDef* defs) {
        for (size_t k = 0; k < keys.size(); ++k) {
            switch (defs[k].kind) {
            case TKind::Int:
                sum.numbers += ini.Integer(section, keys[k], -1);
                break;
            case TKind::Bool:
                sum.numbers += ini.Integer(section, keys[k], 0) != 0 ? 1 : 0;
                break;
            case TKind::Text: {
                const std::string* v = ini.Find(section, keys[k]);
                const std::string value = v ? *v : std::string();
                sum.lastText = static_cast<std::int64_t>(value.size());
                sum.characters += sum.lastText;
                break;
            }
            }
            ++sum.keys;
        }
    };
    for (int i = 0; i < objects + browsers; ++i) {
        const std::string section = "Objekt" + std::to_string(i + 1);
        readObject(section, names.keysUtf8, kObjectKeys);
        if (i >= objects) {
            readObject(section, names.browserKeysUtf8, kBrowserKeys);
        }
    }
    return sum;
}

void BM_Inih_Parse(benchmark::State& state)
{
    const TScript& script = FormScript();
    for (auto _ : state) {
        TInihStore store = InihParse(script);
        benchmark::DoNotOptimize(&store);
    }
    SetTextCounters(state, script.text.size());
}

void BM_Inih_ParseAndReadAll(benchmark::State& state)
{
    const TScript& script = FormScript();
    TReadSum sum;
    for (auto _ : state) {
        const TInihStore store = InihParse(script);
        sum = InihReadAll(store, script.objects, script.browsers);
        benchmark::DoNotOptimize(sum);
    }
    SetTextCounters(state, script.text.size());
    state.counters["keys"] = static_cast<double>(sum.keys);
    state.counters["items_whole"] = static_cast<size_t>(sum.lastText) == script.itemsBytes ? 1 : 0;
}

void BM_Inih_ParseAndReadAll_Objects(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const TScript& script = ObjectsOnly(objects);
    TReadSum sum;
    for (auto _ : state) {
        const TInihStore store = InihParse(script);
        sum = InihReadAll(store, objects, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns/key"] = benchmark::Counter(static_cast<double>(sum.keys) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Inih_RepeatedReadInteger(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TInihStore store = InihParse(script);
    const TNames& names = Names(script.objects);
    std::int64_t sum = 0;
    std::int64_t reads = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const std::string& section = names.sectionsUtf8[static_cast<size_t>(i * 17 % script.objects)];
            for (int k = 1; k < 7; ++k) {
                sum += store.Integer(section, names.keysUtf8[static_cast<size_t>(k)], 0);
            }
        }
        reads += 600;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["reads/s"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}

void BM_Inih_UnicodeCase(benchmark::State& state)
{
    const TScript& script = FormScript();
    const TInihStore store = InihParse(script);
    int found = 0;
    for (auto _ : state) {
        found = store.Integer("DEFFORM", "ŠÍŘKA", -1) == 1024 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["unicode_case_ok"] = found;
}

#endif // VIRODI_BENCH_INIH

} // namespace

BENCHMARK(BM_Ours_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_ParseAndReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_Parse_Objects)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_ParseAndReadAll_Objects)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_ReadAll_Objects)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_RepeatedReadInteger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ours_RepeatedReadString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ours_GetString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_WriteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_Memory)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Ours_UnicodeCase);
#ifdef VIRODI_BENCH_SIMPLEINI
BENCHMARK(BM_SimpleIni_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleIni_ParseAndReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleIni_ParseAndReadAll_Objects)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleIni_RepeatedReadInteger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleIni_GetString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimpleIni_Memory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SimpleIni_UnicodeCase);
#endif
#ifdef VIRODI_BENCH_INIH
BENCHMARK(BM_Inih_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inih_ParseAndReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inih_ParseAndReadAll_Objects)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inih_RepeatedReadInteger)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inih_UnicodeCase);
#endif

// ---------------------------------------------------------------------------
// A summary of the goals, computed from this very run.

namespace {

class TSummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            // The run's own name without a fixed iteration count.
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations:"));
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
        const auto ms = [this](const char* name) { return Seconds(name) * 1e3; };
        const auto ratio = [this](const char* peer, const char* ours) {
            return Seconds(peer) > 0 && Seconds(ours) > 0 ? Seconds(peer) / Seconds(ours) : 0.0;
        };
        const auto perKey = [this](const std::string& name) {
            char text[64];
            std::snprintf(text, sizeof text, " %.1f / %.1f / %.1f", Counter(name + "/2000", "ns/key") * 1e9,
                          Counter(name + "/4000", "ns/key") * 1e9, Counter(name + "/8000", "ns/key") * 1e9);
            return std::string(text);
        };
        std::printf("\nSummary (CPU time, same run; -1 where a peer is missing)\n");
        std::printf("  parse, million chars/s:      ours %.0f (goal >= 500), SimpleIni %.0f, inih %.0f\n",
                    Counter("BM_Ours_Parse", "chars/s") / 1e6, Counter("BM_SimpleIni_Parse", "chars/s") / 1e6,
                    Counter("BM_Inih_Parse", "chars/s") / 1e6);
        std::printf("  parse + full read, ms:       ours %.2f, SimpleIni %.2f (%.2fx, goal >= 2.5x), inih %.2f "
                    "(%.2fx, goal >= 5x)\n",
                    ms("BM_Ours_ParseAndReadAll"), ms("BM_SimpleIni_ParseAndReadAll"),
                    ratio("BM_SimpleIni_ParseAndReadAll", "BM_Ours_ParseAndReadAll"), ms("BM_Inih_ParseAndReadAll"),
                    ratio("BM_Inih_ParseAndReadAll", "BM_Ours_ParseAndReadAll"));
        std::printf("  repeated reads, million/s:   ours ReadInteger %.1f, ReadString %.1f (goal >= 10); SimpleIni "
                    "%.1f, inih %.1f\n",
                    Counter("BM_Ours_RepeatedReadInteger", "reads/s") / 1e6,
                    Counter("BM_Ours_RepeatedReadString", "reads/s") / 1e6,
                    Counter("BM_SimpleIni_RepeatedReadInteger", "reads/s") / 1e6,
                    Counter("BM_Inih_RepeatedReadInteger", "reads/s") / 1e6);
        std::printf("  writing the text back, ms:   ours GetString %.2f, SimpleIni Save %.2f\n",
                    ms("BM_Ours_GetString"), ms("BM_SimpleIni_GetString"));
        std::printf("  memory held / text:          ours %.2f (goal <= 2; %.2f for objects only), SimpleIni %.2f\n",
                    Counter("BM_Ours_Memory/0", "held/text"), Counter("BM_Ours_Memory/2000", "held/text"),
                    Counter("BM_SimpleIni_Memory", "held/text"));
        std::printf("  parse+read ns per key, 2000 / 4000 / 8000 objects:\n    ours%s\n    SimpleIni%s\n    inih%s\n",
                    perKey("BM_Ours_ParseAndReadAll_Objects").c_str(),
                    perKey("BM_SimpleIni_ParseAndReadAll_Objects").c_str(),
                    perKey("BM_Inih_ParseAndReadAll_Objects").c_str());
        std::printf("  Items read whole (%lld characters): ours %.0f, SimpleIni %.0f, inih %.0f\n",
                    static_cast<long long>(FormScript().itemsLength), Counter("BM_Ours_ParseAndReadAll", "items_whole"),
                    Counter("BM_SimpleIni_ParseAndReadAll", "items_whole"),
                    Counter("BM_Inih_ParseAndReadAll", "items_whole"));
        std::printf("  ŠÍŘKA finds Šířka: ours %.0f, SimpleIni %.0f, inih %.0f\n",
                    Counter("BM_Ours_UnicodeCase", "unicode_case_ok"),
                    Counter("BM_SimpleIni_UnicodeCase", "unicode_case_ok"),
                    Counter("BM_Inih_UnicodeCase", "unicode_case_ok"));
    }

private:
    struct TResult
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const TScript& script = FormScript();
    std::printf("Form script: %lld characters (%zu bytes as UTF-8), %d objects, %d browsers with Items of %lld "
                "characters\n",
                static_cast<long long>(script.text.size()), script.utf8.size(), script.objects, script.browsers,
                static_cast<long long>(script.itemsLength));
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
