// What the support services read from files an administrator or a
// translator writes: a dictionary file (its lines, texts and formats), the
// formats filled with the program's arguments, and the about window's
// markup. Every input comes to an end, and nothing grows without bound.

#include "support/FormattedText.h"
#include "support/MsgFormat.h"
#include "support/TSeznamJazyku.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

QTemporaryDir* Folder()
{
    static QTemporaryDir dir;
    return &dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QDir(Folder()->path()).mkpath(QStringLiteral("Lang"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QVariantList args{7, QStringLiteral("Novák"), 2.5, -1};

    // The text as a format and as markup.
    QString formatted;
    MsgFormat::Format(text, args, formatted);
    Check(formatted.size() <= text.size() * 1000 + 1000);
    QTextDocument document;
    FormattedText::ShowFormattedText(document, text);

    // The bytes as a dictionary file, read in both modes.
    {
        QFile file(Folder()->filePath(QStringLiteral("Lang/cesky.lns")));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    TSeznamJazyku jazyky(Folder()->path());
    jazyky.KontrolaPrekladu = size % 2 == 1;
    QString error;
    const TSeznamJazyku::TSlovnik* slovnik = jazyky.GetDictionaryMsg(QStringLiteral("cesky"), QString(), &error);
    Check(slovnik || (jazyky.KontrolaPrekladu && !error.isEmpty()));
    if (slovnik) {
        for (auto it = slovnik->cbegin(); it != slovnik->cend(); ++it) {
            Check(!it.key().isEmpty());
            // A number key is plain decimal; any other is upper case.
            bool number = false;
            const int n = it.key().toInt(&number);
            Check(!number || (n > 0 && QString::number(n) == it.key()) || it.key() == it.key().toUpper());
        }
    }
    for (const int no : {1, 12, 1005, 5000}) {
        jazyky.GetMsgFormat(QStringLiteral("english"), no, args, QStringLiteral("%d %s"));
    }
    return 0;
}
