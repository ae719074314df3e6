#pragma once

#include "form/TTermForm.h"
#include "net/TStrIniFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <memory>

// Small helpers shared by the form model's tests.
namespace FormTest {

// A picture file of the given size in a Qt format ("png", "jpeg", "bmp",
// "gif" is not writable by Qt: use TPicture::Encode for it).
inline QImage SampleImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::blue);
    p.end();
    return image;
}

inline QByteArray SampleFile(const char* format, int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(SampleImage(width, height));
    return bytes;
}

inline QByteArray SampleSvg(int width, int height)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                          "height=\"%2\"><rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"red\"/></svg>\n")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// The key names of a section, in their order.
inline QStringList KeysOf(const TStrIniFile& ini, const QString& section)
{
    QStringList keys;
    ini.ReadSection(section, keys);
    return keys;
}

// The stored lines of a section.
inline QStringList LinesOf(const TStrIniFile& ini, const QString& section)
{
    QStringList lines;
    ini.ReadSectionValues(section, lines);
    return lines;
}

// Script text written with plain line feeds, as INI text with CR LF.
inline QString Crlf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// A form of the given mode read from script text; the reading must succeed.
inline std::unique_ptr<TTermForm> Read(const QString& script, TRezimPrace mode = rpClient)
{
    auto form = std::make_unique<TTermForm>(mode);
    const TStrIniFile ini(script);
    const TReadResult result = form->NactiScriptINI(ini, QString(), false);
    if (!result) {
        ADD_FAILURE() << result.Error().toStdString();
    }
    return form;
}

// The designer's script of a form.
inline QString DesignerScript(TTermForm& form)
{
    TStrIniFile ini;
    form.GenerujScriptINI(ini, QString(), QString());
    return ini.GetString();
}

} // namespace FormTest
