#include "ui/BarvaColor.h"

#include "form/TFormTypes.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {

// Windows system colour indexes and the palette roles that play their part.
struct TSystemColorRole
{
    int Index;
    QPalette::ColorRole Role;
};

constexpr TSystemColorRole kSystemColorRoles[] = {
    {4, QPalette::Window},           // menu
    {5, QPalette::Base},             // window
    {7, QPalette::WindowText},       // menu text
    {8, QPalette::Text},             // window text
    {13, QPalette::Highlight},       // highlight
    {14, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Button},          // button face
    {16, QPalette::Dark},            // button shadow
    {18, QPalette::ButtonText},      // button text
    {20, QPalette::Light},           // button highlight
    {21, QPalette::Shadow},          // 3-D dark shadow
    {22, QPalette::Midlight},        // 3-D light
    {23, QPalette::ToolTipText},     // info text
    {24, QPalette::ToolTipBase},     // info background
    {26, QPalette::Link},            // hot light
};

} // namespace

QColor BarvaToColor(int aBarva)
{
    const unsigned high = static_cast<unsigned>(aBarva) >> 24;
    if (high != 0xFF && high != 0x80) {
        return BarvaToQColor(aBarva);
    }
    const int index = aBarva & 0xFF;
    QPalette::ColorRole role = QPalette::Window;
    for (const TSystemColorRole& entry : kSystemColorRoles) {
        if (entry.Index == index) {
            role = entry.Role;
            break;
        }
    }
    QColor color = QGuiApplication::palette().color(QPalette::Active, role);
    color.setAlpha(255);
    return color;
}

void SetControlColour(QWidget& aControl, QPalette::ColorRole aRole, const QColor& aColour)
{
    QPalette palette = aControl.palette();
    palette.setColor(aRole, aColour);
    aControl.setPalette(palette);
}
