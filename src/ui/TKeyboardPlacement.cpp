/*
 * Keeps the placement of the two on-screen keyboard panels in the user's native settings store,
 * one group per panel. Load fills each panel not yet shown from its group, bounded by the form's
 * client area, and clears its first-showing flag; Save writes back only panels whose flag is
 * cleared, so a panel never shown keeps its stored values.
 */
#include "ui/TKeyboardPlacement.h"

#include "net/ValueText.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A panel's settings group and its default size in pixels.
struct TPanel
{
    QString Group;
    int DefaultHeight;
    int DefaultWidth;
};

const TPanel FullPanel{u"Keyboard"_s, 220, 746};
const TPanel NumPanel{u"KeyboardNum"_s, 214, 203};

QSettings OpenSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Borvek"_s, u"ZRVirodi32"_s);
}

int StoredValue(const QSettings& settings, const QString& key, int def)
{
    const QVariant v = settings.value(key);
    // A missing key gives def; otherwise the trimmed text goes to StrToIntDef with def as its
    // fallback.
    return v.isValid() ? ValueText::StrToIntDef(v.toString().trimmed(), def) : def;
}

void LoadPanel(const QSettings& settings, const TPanel& panel, TKeyboardPanelPlacement& p, QSize client)
{
    if (!p.FPrvniZobrazeni) {
        return;
    }
    const QString g = panel.Group + u'/';
    // A stored size of 0 or less would leave a panel nobody can see or grab
    // for good, since it is stored again at shutdown.
    const auto size = [&](const QString& key, int def) {
        const int v = StoredValue(settings, g + key, def);
        return v > 0 ? v : def;
    };
    // Example: client 800 x 600, nothing stored, full panel: Height 220, Width 746, Top 600 - 220
    // = 380, Left (800 - 746) / 2 = 27.
    p.Height = std::min(client.height(), size(u"Height"_s, panel.DefaultHeight));
    p.Width = std::min(client.width(), size(u"Width"_s, panel.DefaultWidth));
    // A negative stored position becomes 0; one past the client area is kept.
    p.Top = std::max(0, StoredValue(settings, g + u"Top"_s, client.height() - p.Height));
    p.Left = std::max(0, StoredValue(settings, g + u"Left"_s, (client.width() - p.Width) / 2));
    p.FPrvniZobrazeni = false;
}

void SavePanel(QSettings& settings, const TPanel& panel, const TKeyboardPanelPlacement& p)
{
    if (p.FPrvniZobrazeni) {
        return;
    }
    settings.beginGroup(panel.Group);
    // Decimal text, which StoredValue reads back.
    settings.setValue(u"Height"_s, QString::number(p.Height));
    settings.setValue(u"Width"_s, QString::number(p.Width));
    settings.setValue(u"Top"_s, QString::number(p.Top));
    settings.setValue(u"Left"_s, QString::number(p.Left));
    settings.endGroup();
}

} // namespace

void LoadKeyboardPlacement(TKeyboardPlacement& placement, QSize formClientSize)
{
    const QSettings settings = OpenSettings();
    LoadPanel(settings, FullPanel, placement.Keyboard, formClientSize);
    LoadPanel(settings, NumPanel, placement.KeyboardNum, formClientSize);
}

void SaveKeyboardPlacement(const TKeyboardPlacement& placement)
{
    QSettings settings = OpenSettings();
    SavePanel(settings, FullPanel, placement.Keyboard);
    SavePanel(settings, NumPanel, placement.KeyboardNum);
}
