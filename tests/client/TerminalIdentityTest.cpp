// The machine number of the terminal key, on machines with and without an
// identifier of their own (a container or a minimal root has none).

#include "client/TerminalIdentity.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kSystemdId = u"4c4c4544004a3510804bc4c04f4d4e32"_s;
const QString kDBusId = u"0f1e2d3c4b5a69788796a5b4c3d2e1f0"_s;

struct TIdFiles
{
    QTemporaryDir Dir;

    // Writes the file, or leaves it missing for a null content.
    QString Path(const QString& name, const QString& content)
    {
        const QString path = Dir.filePath(name);
        if (!content.isNull()) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content.toLatin1());
        }
        return path;
    }
};

TEST(TerminalIdentityTest, MachineIdComesFromTheFirstFileThatHoldsOne)
{
    struct TCase
    {
        const char* Why;
        QString Systemd; // null: the file is missing
        QString DBus;
        QString Expected; // the identifier folded, or null for none
    };
    const QString missing;
    const TCase cases[] = {
        {"systemd's identifier wins", kSystemdId + u'\n', kDBusId + u'\n', kSystemdId},
        {"only D-Bus has one", missing, kDBusId + u'\n', kDBusId},
        {"an empty systemd file, as images ship it", u""_s, kDBusId, kDBusId},
        {"systemd before its first boot", u"uninitialized\n"_s, kDBusId, kDBusId},
        {"upper-case digits and blanks around them", u"  "_s + kSystemdId.toUpper() + u" \n"_s, missing,
         kSystemdId.toUpper()},
        {"a short identifier is none", u"abc123\n"_s, missing, QString()},
        {"a line too long is none", kSystemdId + kSystemdId, missing, QString()},
        {"no file at all", missing, missing, QString()},
    };
    for (const TCase& c : cases) {
        TIdFiles files;
        const QStringList paths = {files.Path(u"machine-id"_s, c.Systemd), files.Path(u"dbus-id"_s, c.DBus)};
        const QString expected =
            c.Expected.isNull() ? QString() : TerminalIdentity::FoldMachineId(c.Expected.toLatin1());
        EXPECT_EQ(TerminalIdentity::MachineIdFromFiles(paths), expected) << c.Why;
    }
}

TEST(TerminalIdentityTest, FoldedIdentifierIsEightUpperCaseDigits)
{
    // FNV-1a of "a" is E40C292C.
    EXPECT_EQ(TerminalIdentity::FoldMachineId("a"), u"E40C292C"_s);
    EXPECT_EQ(TerminalIdentity::FoldMachineId(""), QString());
}

TEST(TerminalIdentityTest, GeneratedIdentifierIsKeptAcrossRestarts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"ZRVirodi32.conf"_s);
    const QRegularExpression eightDigits(u"^[0-9A-F]{8}$"_s);

    QString first;
    {
        QSettings settings(file, QSettings::IniFormat);
        first = TerminalIdentity::KeptTerminalId(settings);
    }
    EXPECT_TRUE(eightDigits.match(first).hasMatch()) << first.toStdString();
    {
        // The program started again: a new settings object on the same file.
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(TerminalIdentity::KeptTerminalId(settings), first);
    }

    // A value someone edited into nonsense is replaced once, and then kept.
    for (const QString& bad : {u"xyz"_s, u"1234567"_s, u"123456789"_s, u"GGGGGGGG"_s}) {
        QString replaced;
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(u"TerminalId"_s, bad);
            replaced = TerminalIdentity::KeptTerminalId(settings);
        }
        EXPECT_TRUE(eightDigits.match(replaced).hasMatch()) << bad.toStdString();
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(TerminalIdentity::KeptTerminalId(settings), replaced) << bad.toStdString();
    }
}

TEST(TerminalIdentityTest, EveryMachineHasANumber)
{
    // Whatever this machine offers (an identifier, or none in a minimal
    // root), the key's machine part is never empty and does not change.
    const QString number = TerminalIdentity::MachineSerialText();
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}$"_s).match(number).hasMatch()) << number.toStdString();
    EXPECT_EQ(TerminalIdentity::MachineSerialText(), number);
}

} // namespace
