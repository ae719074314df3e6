#pragma once

#include <QProxyStyle>

// The style of the form area: the parts that Qt draws at fixed sizes grow
// with the zoom and the terminal as the form's texts do, so that a gloved
// finger can hit them. In the form area (and in the drop-down lists and
// popups of its controls):
//
// - scroll bars are one touch size wide, their handles at least as long;
// - the rows of a combo box's list are at least one touch size high;
// - the drop-down button of combo boxes and date pickers and the arrows of
//   time pickers are one touch size wide (at most half the control);
// - list-view header sections are at least one touch size high;
// - check-box and radio indicators and header sort markers grow in step.
//
// One touch size is about 9 mm: 34 pixels at 96 DPI on a terminal of
// 240 x 320 at zoom 100 %. It grows with the zoom, with the monitor's density
// (the same 9 mm take more pixels) and with the terminal's size (a server
// draws the forms of a larger terminal larger), whichever of the last two
// asks for more.
//
// One object serves the whole application (Install); outside a form area it
// answers exactly as the style it wraps. A form area is a widget marked with
// SetTouchSize; everything inside it, popups of its controls included,
// takes that size.
class TFormTouchStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormTouchStyle)

public:
    // 9 mm at 96 DPI.
    static constexpr int kTouchSize = 34;
    // The terminal the touch size is given for, and the most a larger
    // terminal multiplies it by.
    static constexpr int kBaseShortSide = 240;
    static constexpr int kBaseLongSide = 320;
    static constexpr double kMaxTerminalFactor = 2.0;

    // aBase: the style to wrap (taken over); null wraps a new instance of
    // the application's current style.
    explicit TFormTouchStyle(QStyle* aBase = nullptr);

    // The application's style made a TFormTouchStyle, once; later calls
    // return the same object.
    static TFormTouchStyle* Install();

    // The touch size in pixels at zoom aMeritko (per cent) on a monitor of
    // aPPI pixels per inch, for a terminal whose form is aTerminal (at zoom
    // 100) in size.
    static int TouchSize(int aMeritko, int aPPI, QSize aTerminal);

    // Makes aArea a form area of touch size aSize (0: an ordinary area
    // again) and lets every widget in it lay itself out anew.
    static void SetTouchSize(QWidget* aArea, int aSize);
    // The touch size that applies to aWidget: that of the form area it lies
    // in (a popup lies where its owner does); 0 outside any form area.
    static int TouchSizeOf(const QWidget* aWidget);

    // Check-box and radio indicators, and header sort markers, for a touch size.
    static int IndicatorSize(int aTouchSize) { return aTouchSize * 3 / 5; }
    static int SortMarkerSize(int aTouchSize) { return aTouchSize / 3; }

    int pixelMetric(PixelMetric aMetric, const QStyleOption* aOption = nullptr,
                    const QWidget* aWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType aType, const QStyleOption* aOption, const QSize& aSize,
                           const QWidget* aWidget) const override;
    QRect subControlRect(ComplexControl aControl, const QStyleOptionComplex* aOption, SubControl aSubControl,
                         const QWidget* aWidget) const override;
};
