#include "GalleryPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

class OverviewPage : public QWidget
{
public:
    OverviewPage()
    {
        auto *layout = new QVBoxLayout(this);
        auto *text = new QLabel(QStringLiteral(
            "<h1>Lx Chart components</h1>"
            "<p>A chart panel with axes, legend and decorations, chart kinds for lines, areas, "
            "bars, pies, points, shapes, arrows, levels, guides, nested charts and graphs, and "
            "editors for the knowledge base of an inference engine.</p>"
            "<p>Each page of this gallery shows one part of the library.</p>"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        layout->addWidget(text);
    }
};

} // namespace

GALLERY_PAGE(OverviewPage, "00-overview", "Overview");
