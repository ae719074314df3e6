#include "ui/TFormBuildContext.h"

#include "form/TTxtParam.h"
#include "ui/FormFont.h"

#include <QWidget>

#include <algorithm>

void TFormBuildContext::Register(QWidget* aControl, int aID, TFormControlKind aKind) const
{
    Controls->Add(aControl, aID, aKind);
}

int TFormBuildContext::Scale(int aValue, int aMeritko)
{
    const qint64 scaled = static_cast<qint64>(aValue) * aMeritko / 100;
    return static_cast<int>(std::clamp<qint64>(scaled, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int TFormBuildContext::PlaceControl(QWidget* aControl, int aLeft, int aTop, int aWidth, int aHeight, bool aHasFont,
                                    int aTextHeight) const
{
    if (!aControl) {
        return 0;
    }
    const int z = Meritko;
    int cellHeight = 0;
    if (aHasFont) {
        // Heights computed from a box (keypad, pad button) are held to the
        // model's largest text height, as every text height of a form is.
        cellHeight = ScaledCellHeight(std::min(aTextHeight, TTxtParam::kMaxHeight), z);
        // Controls made with their text parameters have the size already.
        const int pixelSize = PixelSizeForCellHeight(aControl->font(), cellHeight);
        if (aControl->font().pixelSize() != pixelSize) {
            QFont font = aControl->font();
            font.setPixelSize(pixelSize);
            aControl->setFont(font);
        }
    }
    aControl->setGeometry(Scale(aLeft, z), Scale(aTop, z), std::max(1, Scale(aWidth, z)),
                          std::max(1, Scale(aHeight, z)));
    return cellHeight;
}

int TFormBuildContext::ChartPointSize(int aTextHeight) const
{
    const double points = aTextHeight * static_cast<double>(Meritko) / 100.0 * 72.0 / std::max(1, MonitorPPI);
    return std::max(1, static_cast<int>(std::min(points, 10000.0)));
}
