/*
 * Tests LayoutTextInRect, which splits a text into lines and gives each its text, top-left point
 * and clip rectangle, and DrawTextInRect, which paints into a rectangle. The fixture fixes one
 * font and a 100 x 40 rectangle at (10, 20). Every expected position is computed from the same
 * font metrics, so the tests hold whatever widths the platform's fonts have. Cases cover alignment
 * with margins, line breaks, the ellipsis, AlignOnlyWhenFits and what painting leaves outside the
 * rectangle.
 */
#include "ui/DrawTextInRect.h"

#include "UiTestUtil.h"

#include "form/TTxtParam.h"
#include "ui/FormFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QFont TextFont()
{
    QFont font;
    ApplyTextParam(TTxtParam(nullptr), font);
    SetFontCellHeight(font, 16);
    return font;
}

class DrawTextInRectTest : public ::testing::Test
{
protected:
    // Members initialise in declaration order, so Font must precede Metrics and Metrics must
    // precede H.
    const QFont Font = TextFont();
    const QFontMetrics Metrics{Font};
    // One line's height; each further line is expected H pixels lower.
    const int H = Metrics.height();
    // Corners (10, 20) and (109, 59): 100 x 40 pixels of room.
    const QRect Rect{10, 20, 100, 40};

    QList<TTextInRectLine> Layout(const QString& text, const TDrawTextOptions& options) const
    {
        return LayoutTextInRect(Metrics, Rect, text, options);
    }
    int Width(const QString& text) const { return Metrics.horizontalAdvance(text); }
};

} // namespace

TEST_F(DrawTextInRectTest, PlacesALineByAlignmentAndMargins)
{
    const QString text = u"Abc"_s;
    const int w = Width(text);
    struct Case
    {
        Qt::Alignment Alignment;
        int LeftMargin, TopMargin;
        QPoint Expected;
    };
    // Centred, x is 10 + (100 - w) / 2 with integer division; with margins 5 and 3 the
    // right-bottom case gives x = 10 + 95 - w + 5 = 110 - w and y = 60 - H, the same point as
    // without margins.
    const Case cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, 0, 0, {10, 20}},
        {Qt::AlignHCenter | Qt::AlignVCenter, 0, 0, {10 + (100 - w) / 2, 20 + (40 - H) / 2}},
        {Qt::AlignRight | Qt::AlignBottom, 0, 0, {10 + 100 - w, 20 + 40 - H}},
        // Margins shrink the room and shift the text.
        {Qt::AlignRight | Qt::AlignBottom, 5, 3, {10 + 95 - w + 5, 20 + 37 - H + 3}},
        {Qt::AlignLeft | Qt::AlignTop, 5, 3, {15, 23}},
    };
    for (const Case& c : cases) {
        TDrawTextOptions options;
        options.Alignment = c.Alignment;
        options.LeftMargin = c.LeftMargin;
        options.TopMargin = c.TopMargin;
        const auto lines = Layout(text, options);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].Text, text);
        EXPECT_EQ(lines[0].TopLeft, c.Expected) << int(c.Alignment) << " margins " << c.LeftMargin;
    }
}

TEST_F(DrawTextInRectTest, LineBreaksStartLinesOfOneCellHeight)
{
    TDrawTextOptions options;
    options.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // "\r\n", a lone "\r" and a lone "\n" each end one line, and the trailing "\n" adds no empty
    // fifth line.
    const auto lines = Layout(u"a\r\nb\rc\nd\n"_s, options);
    ASSERT_EQ(lines.size(), 4);
    // Taller than the room: centring gives way to the top.
    ASSERT_GE(4 * H, 40);
    const int top = 20;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].Text, QString(QChar(u'a' + i)));
        // With H = 16 the fourth line starts at 68, below the rectangle, so its clip checked next
        // shrinks to the single row 59.
        EXPECT_EQ(lines[i].TopLeft.y(), top + i * H);
        // Clipped from the line's top, never below the rectangle's bottom.
        EXPECT_EQ(lines[i].Clip, QRect(QPoint(10, std::min(top + i * H, 59)), QPoint(109, 59)));
    }
    // An empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(Layout(QString(), options).isEmpty());
}

TEST_F(DrawTextInRectTest, EllipsisCutsTheLongestPrefixThatFits)
{
    const QString sentence = u"The quick brown fox jumps over the lazy dog"_s;
    TDrawTextOptions options;
    options.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    options.Ellipsis = true;
    // A sentence, the sentence 40 times, and alternating wide and narrow letters, so the cut falls
    // at different points.
    for (const QString& text : {sentence, sentence.repeated(40), u"Wi"_s.repeated(9)}) {
        const auto lines = Layout(text, options);
        ASSERT_EQ(lines.size(), 1);
        const QString cut = lines[0].Text;
        ASSERT_TRUE(cut.endsWith(u"..."_s)) << text.size();
        const QString rest = cut.chopped(3);
        EXPECT_TRUE(text.startsWith(rest));
        EXPECT_LE(Width(cut), 100);
        // One more character plus the dots must overflow 100 pixels, which makes the kept prefix
        // the longest that fits.
        EXPECT_GT(Width(text.left(rest.size() + 1) + u"..."_s), 100) << text.size();
        EXPECT_EQ(lines[0].TopLeft.x(), 10);
    }

    // Too narrow for any character: the dots alone.
    EXPECT_EQ(LayoutTextInRect(Metrics, QRect(0, 0, 5, 20), sentence, options)[0].Text, u"..."_s);

    // Blank lines are never cut; nor is anything without the ellipsis option.
    const QString blanks(60, u' ');
    EXPECT_EQ(Layout(blanks, options)[0].Text, blanks);
    options.Ellipsis = false;
    EXPECT_EQ(Layout(sentence, options)[0].Text, sentence);
}

TEST_F(DrawTextInRectTest, AlignOnlyWhenItFitsKeepsWideLinesAtTheLeft)
{
    const QString wide = u"Abcdefghijklmnopqrstuvwxyz"_s;
    const QString narrow = u"Ab"_s;
    ASSERT_GT(Width(wide), 100);
    struct Case
    {
        bool AlignOnlyWhenFits, Ellipsis;
        QString Text;
        QString ExpectedText;
        int ExpectedX;
    };
    // With AlignOnlyWhenFits off, a wide right-aligned line starts left of 10, since 100 -
    // Width(wide) is negative.
    const Case cases[] = {
        // Always aligned: a wide line sticks out on the left.
        {false, false, wide, wide, 10 + 100 - Width(wide)},
        // Right alignment alone never cuts.
        {false, true, wide, wide, 10 + 100 - Width(wide)},
        {true, false, wide, wide, 10},
        {true, false, narrow, narrow, 10 + 100 - Width(narrow)},
    };
    for (const Case& c : cases) {
        TDrawTextOptions options;
        options.Alignment = Qt::AlignRight | Qt::AlignTop;
        options.AlignOnlyWhenFits = c.AlignOnlyWhenFits;
        options.Ellipsis = c.Ellipsis;
        const auto lines = Layout(c.Text, options);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].Text, c.ExpectedText);
        EXPECT_EQ(lines[0].TopLeft.x(), c.ExpectedX) << c.AlignOnlyWhenFits << c.Ellipsis << c.Text.size();
    }

    // The list view's cells: cut, and the cut line (now narrower) aligned.
    TDrawTextOptions list;
    list.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    list.Ellipsis = true;
    list.AlignOnlyWhenFits = true;
    const auto lines = Layout(wide, list);
    ASSERT_TRUE(lines[0].Text.endsWith(u"..."_s));
    const int w = Width(lines[0].Text);
    // At exactly 100 pixels both branches give 10, so any cut line that fits is expected at 110 -
    // w.
    EXPECT_EQ(lines[0].TopLeft.x(), w < 100 ? 10 + 100 - w : 10);
}

TEST_F(DrawTextInRectTest, FillsTheRectangleAndDrawsNothingOutsideIt)
{
    // The image is larger than Rect on every side, so anything painted outside it would show.
    QImage image(140, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter canvas(&image);
        canvas.setFont(Font);
        canvas.setPen(Qt::black);
        // The brush is expected to fill the whole rectangle behind the text.
        canvas.setBrush(QColor(Qt::yellow));
        TDrawTextOptions options;
        options.Alignment = Qt::AlignLeft | Qt::AlignTop;
        // Five lines are taller than the room and wider than it.
        DrawTextInRect(canvas, Rect, u"WWWWWWWWWWWWWWWWWW\nW\nW\nW\nW"_s, options);
    }
    EXPECT_EQ(UiTest::InkBox(image, Qt::white), Rect);
    // A pixel just inside the bottom-right corner must show the brush colour.
    EXPECT_EQ(UiTest::Pixel(image, 108, 58), QColor(Qt::yellow));
    const QRect ink = UiTest::InkBox(image, Qt::yellow, Rect);
    EXPECT_TRUE(Rect.contains(ink));
    EXPECT_GE(ink.right(), 105) << "the wide first line runs to the edge";
    EXPECT_GE(ink.bottom(), 55) << "the third line is cut at the bottom";
}
