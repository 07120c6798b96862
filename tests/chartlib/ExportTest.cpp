// Drawing a chart panel on pictures, SVG drawings, PDF documents and printers.

#include "Exception.h"
#include "LxChartClasses.h"
#include "LxChartExport.h"
#include "LxCharts.h"
#include "LxChartPanel.h"
#include "TCanvas.h"
#include "TColor.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lx;

namespace {

constexpr TColor PanelColor {0x00C0E0F0};

// A panel of a plain colour, no frame, with one thick lime line chart rising across it.
std::unique_ptr<TLxChartPanel> KnownPanel()
{
    RegisterChartClasses();
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->resize(400, 300);
    panel->SetColor(PanelColor);
    panel->SetBevelOuter(TLxChartPanel::bvNone);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetName(QStringLiteral("Rising"));
    chart->SetCaption(QStringLiteral("Rising"));
    chart->SetColor(clLime);
    chart->Pen()->SetColor(clLime);
    chart->Pen()->SetWidth(3);
    for (int x = 0; x < 10; ++x)
        chart->Values()->Add(x, x * x);
    return panel;
}

int CountDifferences(const QImage &A, const QImage &B)
{
    int count = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            count += A.pixel(x, y) != B.pixel(x, y);
    return count;
}

// Where two pictures of one size first differ; (-1, -1) when they are the same.
QPoint FirstDifference(const QImage &A, const QImage &B)
{
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

QString TextOf(const QByteArray &Bytes)
{
    return QString::fromUtf8(Bytes);
}

} // namespace

// The screen's way: the panel drawn on a canvas over a picture of its colour.
TEST(PanelExport, APictureIsWhatTheScreensDrawingGives)
{
    auto panel = KnownPanel();
    const QImage exported = PanelToImage(panel.get(), panel->size()).convertToFormat(QImage::Format_RGB32);
    QImage screen(panel->size(), QImage::Format_RGB32);
    screen.fill(ColorToQColor(PanelColor));
    {
        TCanvas canvas(&screen);
        panel->Draw(&canvas, panel->ClientRect());
    }
    ASSERT_EQ(exported.size(), QSize(400, 300));
    EXPECT_EQ(FirstDifference(exported, screen), QPoint(-1, -1));
}

TEST(PanelExport, APictureHasTheAskedSizeThePanelsColourAndTheChart)
{
    auto panel = KnownPanel();
    const QImage image = PanelToImage(panel.get(), QSize(640, 200));
    ASSERT_EQ(image.size(), QSize(640, 200));
    EXPECT_EQ(panel->size(), QSize(400, 300)) << "exporting must not resize the widget";
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, ColorToQColor(PanelColor).rgb() & 0xFFFFFF);

    panel->Charts()->Items(0)->SetVisible(false);
    const QImage withoutChart = PanelToImage(panel.get(), QSize(640, 200));
    // A 3-pixel line across a 640-pixel picture changes well over a thousand pixels.
    EXPECT_GT(CountDifferences(image, withoutChart), 1000);
}

// A zoomed chart's lines leave the chart area through every side; the export shows none of
// them past it, whichever way the points are joined.
TEST(PanelExport, AZoomedChartStaysInsideTheChartArea)
{
    for (const TLineChartStyle style : {lsStraight, lsStairStep, lsCurveInterpolation}) {
        SCOPED_TRACE(int(style));
        auto panel = KnownPanel();
        panel->Legend()->SetVisible(false);
        auto *chart = static_cast<TLxLineChart *>(panel->Charts()->Items(0));
        chart->SetLineStyle(style);
        chart->Pen()->SetWidth(7);
        chart->Values()->Clear();
        for (int x = 0; x <= 100; ++x)
            chart->Values()->Add(x, x % 2 == 0 ? 0 : 100);
        panel->Zoom(LxRect(40.5, 30, 59.5, 70), true, true);
        const QImage image = PanelToImage(panel.get(), panel->size()).convertToFormat(QImage::Format_RGB32);
        const TRect area = panel->ChartRect();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const bool lime = pixel.green() > 200 && pixel.red() < 100 && pixel.blue() < 100;
                const bool within = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
                (within ? inside : outside) += lime;
            }
        EXPECT_GT(inside, 1000) << "the chart is drawn";
        EXPECT_EQ(outside, 0);
    }
}

TEST(PanelExport, ThePngBytesDecodeToThePicture)
{
    auto panel = KnownPanel();
    const QByteArray png = PanelToPng(panel.get(), QSize(320, 240));
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage decoded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(decoded == PanelToImage(panel.get(), QSize(320, 240)).convertToFormat(QImage::Format_RGB32));
}

TEST(PanelExport, AnSvgDrawingHasTheSizeAndDrawsWithPaths)
{
    auto panel = KnownPanel();
    const QString svg = TextOf(PanelToSvg(panel.get(), QSize(500, 250)));
    EXPECT_TRUE(svg.contains(QLatin1String("<svg")));
    EXPECT_TRUE(svg.contains(QLatin1String("viewBox=\"0 0 500 250\""))) << svg.left(600).toStdString();
    EXPECT_TRUE(svg.contains(QLatin1String("<path")) || svg.contains(QLatin1String("<polyline")));
    EXPECT_TRUE(svg.contains(QLatin1String("stroke=\"#00ff00\""))) << "the chart's line";
    EXPECT_TRUE(svg.contains(QLatin1String(">Chart</text>"))) << "the header is text in the drawing";
}

namespace {

// A panel of a line chart of Count values in a colour each, a zigzag over 0..100.
std::unique_ptr<TLxChartPanel> ColouredZigzagPanel(int Count)
{
    RegisterChartClasses();
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->SetColor(clWhite);
    panel->SetBevelOuter(TLxChartPanel::bvNone);
    panel->Legend()->SetVisible(false);
    panel->Header()->SetVisible(false);
    auto *chart = Create<TLxLineChart>(panel.get());
    TChartOptions options = chart->Options();
    options.Exclude(coLabelEachPoint);
    chart->SetOptions(options);
    for (int i = 0; i < Count; ++i)
        chart->Values()->Add({double(i), 50 + 40 * std::sin(i * 0.01) + (i % 7) * 1.5});
    return panel;
}

// The top and bottom ink of each column of the chart area (-1 for a column without ink).
std::vector<std::pair<int, int>> InkPerColumn(const QImage &Image, const TRect &Area)
{
    std::vector<std::pair<int, int>> columns;
    for (int x = Area.Left + 1; x < Area.Right - 1; ++x) {
        int top = -1, bottom = -1;
        for (int y = Area.Top + 1; y < Area.Bottom - 1; ++y) {
            const QRgb c = Image.pixel(x, y);
            // the line's colours, not the grey grid
            const bool ink = qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
            if (ink) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        columns.push_back({top, bottom});
    }
    return columns;
}

} // namespace

// A line of many values in a colour each, written as SVG, draws what a picture of the SVG's
// resolution shows of each pixel column, not a segment per value: the document stays small
// and its picture covers the same pixels as the chart drawn on pixels.
TEST(PanelExport, AnSvgOfADenseLineInManyColoursHoldsWhatItsResolutionShows)
{
    const QSize size(400, 300);
    auto panel = ColouredZigzagPanel(100000);
    const QByteArray svg = PanelToSvg(panel.get(), size);
    EXPECT_LT(svg.size(), 2 * 1024 * 1024) << svg.size();
    const QImage onPixels = PanelToImage(panel.get(), size).convertToFormat(QImage::Format_RGB32);
    QImage fromSvg(size, QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    {
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        QPainter painter(&fromSvg);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    const TRect area = panel->ChartRect();
    ASSERT_GT(area.Width(), 100);
    const auto expected = InkPerColumn(onPixels, area);
    const auto actual = InkPerColumn(fromSvg, area);
    int alike = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        alike += std::abs(expected[i].first - actual[i].first) <= 2
                 && std::abs(expected[i].second - actual[i].second) <= 2;
    EXPECT_GE(alike, int(expected.size()) * 95 / 100) << alike << " of " << expected.size();

    // A sparse line in many colours keeps a segment per value.
    auto sparse = ColouredZigzagPanel(50);
    const QString sparseSvg = TextOf(PanelToSvg(sparse.get(), size));
    EXPECT_GE(sparseSvg.count(QLatin1String("<polyline")) + sparseSvg.count(QLatin1String("<path")), 49);
}

TEST(PanelExport, APdfDocumentHasOnePageOfThePictureSize)
{
    auto panel = KnownPanel();
    // 960 x 480 pixels of 96 dots per inch are 720 x 360 points.
    const QByteArray pdf = PanelToPdf(panel.get(), QSize(960, 480));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 720.000000 360.000000]")) << pdf.left(2000).toStdString();
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

TEST(PanelExport, APrinterPrintsThePanelOnItsPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    auto panel = KnownPanel();
    PrintPanel(panel.get(), &printer);
    EXPECT_EQ(printer.resolution(), 96);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}

TEST(PanelExport, SavingWritesTheFileOfEachFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto panel = KnownPanel();
    const struct
    {
        const char *Name;
        void (*Save)(TLxChartPanel *, const QString &, QSize);
        const char *Start;
    } formats[] = {
        {"chart.png", SavePanelToPng, "\x89PNG"},
        {"chart.svg", SavePanelToSvg, "<?xml"},
        {"chart.pdf", SavePanelToPdf, "%PDF"},
    };
    for (const auto &format : formats) {
        SCOPED_TRACE(format.Name);
        const QString fileName = dir.filePath(QString::fromLatin1(format.Name));
        format.Save(panel.get(), fileName, QSize(200, 100));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(format.Start));
    }
}

TEST(PanelExport, AFileThatCannotBeWrittenIsReportedByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto panel = KnownPanel();
    const QString fileName = dir.filePath(QStringLiteral("no/such/folder/chart.png"));
    try {
        SavePanelToPng(panel.get(), fileName, QSize(100, 100));
        ADD_FAILURE() << "saved";
    } catch (const Exception &Error) {
        EXPECT_TRUE(Error.Message().contains(fileName)) << Error.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(PanelExport, AnEmptySizeIsRefused)
{
    auto panel = KnownPanel();
    for (const QSize size : {QSize(0, 100), QSize(100, 0), QSize(-5, 10)}) {
        EXPECT_THROW(PanelToImage(panel.get(), size), Exception);
        EXPECT_THROW(PanelToSvg(panel.get(), size), Exception);
        EXPECT_THROW(PanelToPdf(panel.get(), size), Exception);
    }
}
